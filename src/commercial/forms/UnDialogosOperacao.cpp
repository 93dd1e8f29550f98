#include "commercial/forms/UnDialogosOperacao.h"

#include "commercial/forms/UnNFComercioComponentes.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresPessoa.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QValidator>
#include <QVBoxLayout>

using commercial::forms::componentes::botao;
using commercial::forms::componentes::edit;

namespace {

// Text typed in capitals, as the boxes of plates and states take it.
class ValidadorMaiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

// A caption with the red mark of a required field.
QLabel* rotuloObrigatorio(const QString& texto, QWidget* campo)
{
    auto* l = new QLabel(texto + QStringLiteral(" <span style=\"color:red\">*</span>"));
    l->setTextFormat(Qt::RichText);
    l->setToolTip(QStringLiteral("Informação obrigatória"));
    l->setBuddy(campo);
    return l;
}

int larguraLetras(const QWidget* w, int letras) { return w->fontMetrics().horizontalAdvance(QLatin1Char('M')) * letras; }

}  // namespace

// --- export details ---------------------------------------------------------------------------------

TfrmDetalhesExportacao::TfrmDetalhesExportacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetalhesExportacao"));
    setWindowTitle(QStringLiteral("Informações para Exportação"));
    lkEstadoEmbarque = commercial::forms::componentes::lista("lkEstadoEmbarque");
    lkEstadoEmbarque->setMaxVisibleItems(8);
    lkEstadoEmbarque->setMinimumWidth(larguraLetras(this, 18));
    mskLocalEmbarque = edit("mskLocalEmbarque");
    mskLocalEmbarque->setMaxLength(20);
    mskLocalEmbarque->setMinimumWidth(larguraLetras(this, 18));
    mskNoRegistroExportacao = edit("mskNoRegistroExportacao");
    mskNoRegistroExportacao->setMaxLength(12);
    mskNoRegistroExportacao->setMaximumWidth(larguraLetras(this, 12));
    auto* form = new QFormLayout;
    auto* rotuloEstado = rotuloObrigatorio(QStringLiteral("&Estado do Embarque"), lkEstadoEmbarque);
    form->addRow(rotuloEstado, lkEstadoEmbarque);
    form->addRow(rotuloObrigatorio(QStringLiteral("&Local do Embarque"), mskLocalEmbarque), mskLocalEmbarque);
    auto* indireta = new QGroupBox(QStringLiteral("Exportação Indireta"));
    auto* fi = new QFormLayout(indireta);
    fi->addRow(QStringLiteral("Nº &Registro de Exportação ( RE )"), mskNoRegistroExportacao);
    BitBtn1 = botao("BitBtn1", QStringLiteral("&Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(indireta);
    v->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmDetalhesExportacao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shell::runGuarded([this] {
        auto& tr = commercial::transacaoGeral();
        lkEstadoEmbarque->clear();
        lkEstadoEmbarque->addItem(QStringLiteral("<Nenhum>"), QString());
        for (const auto& [sigla, nome] : commercial::EstadosEmbarque(tr))
            lkEstadoEmbarque->addItem(nome, sigla);
        const commercial::DetalhesExportacao d = commercial::LeDetalhesExportacao(tr, iidNFComercio);
        iidStNf = d.situacao;
        lkEstadoEmbarque->setCurrentIndex(std::max(0, lkEstadoEmbarque->findData(d.estado)));
        mskLocalEmbarque->setText(d.local);
        mskNoRegistroExportacao->setText(d.registro);
        if (iidStNf > 1) {
            // No longer open: shown, not changed.
            for (QWidget* w : std::initializer_list<QWidget*>{lkEstadoEmbarque, mskLocalEmbarque, mskNoRegistroExportacao}) {
                w->setEnabled(false);
                w->setFocusPolicy(Qt::NoFocus);
            }
            mskLocalEmbarque->setReadOnly(true);
            mskNoRegistroExportacao->setReadOnly(true);
            BitBtn1->setFocus();
        } else {
            lkEstadoEmbarque->setFocus();
        }
    });
}

void TfrmDetalhesExportacao::done(int resultado)
{
    // Every close of an open operation stores what the boxes hold.
    if (iidStNf == 1) {
        commercial::DetalhesExportacao d;
        d.estado = lkEstadoEmbarque->currentData().toString();
        d.local = mskLocalEmbarque->text();
        d.registro = mskNoRegistroExportacao->text();
        if (commercial::ExportacaoIncompleta(d))
            platform::ui::showWarning(commercial::MensagemExportacaoIncompleta());
        bool gravou = false;
        shell::runGuarded([&] {
            commercial::GravaDetalhesExportacao(iidNFComercio, d);
            gravou = true;
        });
        if (!gravou)
            return;
        iidStNf = 0;  // stored once
    }
    QDialog::done(resultado);
}

// --- serial number ----------------------------------------------------------------------------------

TfrmAlterarSerieDetalhesTecnicos::TfrmAlterarSerieDetalhesTecnicos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAlterarSerieDetalhesTecnicos"));
    setWindowTitle(QStringLiteral("Nº de Série"));
    edtNoSerie = edit("edtNoSerie");
    edtNoSerie->setMaxLength(20);
    edtNoSerie->setValidator(new ValidadorMaiusculas(edtNoSerie));
    edtNoSerie->setMinimumWidth(larguraLetras(this, 20));
    btnVoltar = botao("btnVoltar", QStringLiteral("&Salvar"));
    BitBtn1 = botao("BitBtn1", QStringLiteral("&Fechar"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Nº de Série"), edtNoSerie);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnVoltar);
    botoes->addWidget(BitBtn1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(botoes);
    connect(btnVoltar, &QPushButton::clicked, this, [this] { salva(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { QDialog::reject(); });
}

void TfrmAlterarSerieDetalhesTecnicos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shell::runGuarded([this] {
        edtNoSerie->setText(commercial::LeNumeroSerie(commercial::transacaoTelas(), idNfComercioSerie));
        edtNoSerie->setFocus();
        edtNoSerie->selectAll();
    });
}

void TfrmAlterarSerieDetalhesTecnicos::salva()
{
    shell::runGuarded([this] {
        commercial::GravaNumeroSerie(idNfComercioSerie, edtNoSerie->text());
        accept();
    });
}

void TfrmAlterarSerieDetalhesTecnicos::reject()
{
    // Esc is "&Salvar".
    salva();
}

// --- carrier and plate ------------------------------------------------------------------------------

TfrmAlterarPlacaVeiculoNF::TfrmAlterarPlacaVeiculoNF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAlterarPlacaVeiculoNF"));
    setWindowTitle(QStringLiteral("Alterar o Transportador e Placa do Veículo"));
    edtTransportador = edit("edtTransportador");
    edtTransportador->setReadOnly(true);
    edtTransportador->setFocusPolicy(Qt::NoFocus);
    edtTransportador->setMinimumWidth(larguraLetras(this, 24));
    btnPesquisarTransportador = botao("btnPesquisarTransportador", QStringLiteral("&Pesquisar Transportador"));
    btnApagarTransportador = botao("btnApagarTransportador", QStringLiteral("&Apagar Transportador"));
    mskPlacaVeiculo = edit("mskPlacaVeiculo");
    mskPlacaVeiculo->setMaxLength(7);
    mskPlacaVeiculo->setValidator(new ValidadorMaiusculas(mskPlacaVeiculo));
    mskPlacaVeiculo->setMaximumWidth(larguraLetras(this, 8));
    mskUFPlaca = edit("mskUFPlaca");
    mskUFPlaca->setMaxLength(2);
    mskUFPlaca->setValidator(new ValidadorMaiusculas(mskUFPlaca));
    mskUFPlaca->setMaximumWidth(larguraLetras(this, 3));
    lblTransportador = new QLabel(QStringLiteral("Transportador"));
    auto* transportador = new QHBoxLayout;
    transportador->addWidget(edtTransportador, 1);
    transportador->addWidget(btnPesquisarTransportador);
    transportador->addWidget(btnApagarTransportador);
    auto* placa = new QHBoxLayout;
    placa->addWidget(mskPlacaVeiculo);
    auto* rotuloUf = new QLabel(QStringLiteral("&UF"));
    rotuloUf->setBuddy(mskUFPlaca);
    placa->addWidget(rotuloUf);
    placa->addWidget(mskUFPlaca);
    placa->addStretch();
    auto* rotuloPlaca = new QLabel(QStringLiteral("Placa &Veículo"));
    rotuloPlaca->setBuddy(mskPlacaVeiculo);
    auto* form = new QFormLayout;
    form->addRow(lblTransportador, transportador);
    form->addRow(rotuloPlaca, placa);
    btnOk = botao("btnOk", QStringLiteral("&OK"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(botoes);
    connect(btnPesquisarTransportador, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            const int escolhido = SelecionaPessoa(QStringLiteral("T"));
            if (escolhido == 0)
                return;
            it_iidTransportador = escolhido;
            edtTransportador->setText(RetornaNomePesquisaPessoa(escolhido).trimmed());
        });
    });
    connect(btnApagarTransportador, &QPushButton::clicked, this, [this] {
        it_iidTransportador = 0;
        edtTransportador->clear();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (Ok())
                accept();
        });
    });
}

void TfrmAlterarPlacaVeiculoNF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shell::runGuarded([this] {
        lblTransportador->setText(NomeCategoriaPessoa(QStringLiteral("TRANSPORTADORA")));
        const commercial::TransportePlaca t = commercial::LeTransportePlaca(commercial::transacaoTelas(), it_idNfComercio);
        it_iidTransportador = t.idTransportador;
        edtTransportador->setText(t.nomeTransportador);
        mskPlacaVeiculo->setText(t.placa);
        mskUFPlaca->setText(t.uf);
        mskPlacaVeiculo->setFocus();
    });
}

bool TfrmAlterarPlacaVeiculoNF::Ok()
{
    if (const auto recusa = commercial::ValidaPlacaVeiculoNF(mskPlacaVeiculo->text(), mskUFPlaca->text())) {
        platform::ui::showWarning(recusa->mensagem);
        (recusa->campoUf ? mskUFPlaca : mskPlacaVeiculo)->setFocus();
        return false;
    }
    commercial::TransportePlaca t;
    t.idTransportador = it_iidTransportador;
    t.placa = mskPlacaVeiculo->text();
    t.uf = mskUFPlaca->text();
    commercial::GravarPlacaVeiculoNF(it_idNfComercio, it_iidTransportadorAntigo, t, shared::logUser());
    return true;
}
