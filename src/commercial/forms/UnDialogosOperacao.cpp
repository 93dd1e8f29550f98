#include "commercial/forms/UnDialogosOperacao.h"
#include "shared/UnDatas.h"

#include "commercial/forms/UnNFComercioComponentes.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnValoresProduto.h"
#include "platform/core/Format.h"
#include "shell/UnExecutarInstrucaoSQL.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/Application.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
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

// --- indirect expenses ------------------------------------------------------------------------------

namespace {

QTableWidget* gradeDialogo(const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()));
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QTableWidgetItem* celulaTexto(const QString& texto, bool numero = false)
{
    auto* item = new QTableWidgetItem(texto);
    if (numero)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString mascaraValorDialogo()
{
    const QString m = shared::displayMasks().sMascaraValor;
    return m.isEmpty() ? QStringLiteral("###,###,##0.00") : m;
}

}  // namespace

TfrmCadastroDespesasNF::TfrmCadastroDespesasNF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCadastroDespesasNF"));
    setWindowTitle(QStringLiteral("Despesas Indiretas da Operação Comercial"));
    auto* aviso = new QLabel(QStringLiteral("Esta tela permite editar apenas as despesas indiretas, que irão agregar custo"
                                            " aos produtos mas não serão somadas no valor total do documento."));
    aviso->setWordWrap(true);
    lkProduto = commercial::forms::componentes::lista("lkProduto");
    lkProduto->setMinimumWidth(larguraLetras(this, 28));
    edtDescricao = edit("edtDescricao");
    edtDescricao->setMaxLength(50);
    edtDescricao->setMinimumWidth(larguraLetras(this, 28));
    edtValor = edit("edtValor");
    edtValor->setAlignment(Qt::AlignRight);
    edtValor->setMaximumWidth(larguraLetras(this, 10));
    edtData = edit("edtData");
    edtData->setInputMask(QStringLiteral("99/99/9999;_"));
    edtData->setMaximumWidth(larguraLetras(this, 8));
    edtComprovante = edit("edtComprovante");
    edtComprovante->setMaxLength(10);
    edtComprovante->setMaximumWidth(larguraLetras(this, 10));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Referente ao &Produto"), lkProduto);
    form->addRow(rotuloObrigatorio(QStringLiteral("&Descrição da Despesa"), edtDescricao), edtDescricao);
    form->addRow(rotuloObrigatorio(QStringLiteral("&Valor da Despesa"), edtValor), edtValor);
    form->addRow(rotuloObrigatorio(QStringLiteral("Da&ta da Despesa"), edtData), edtData);
    form->addRow(QStringLiteral("Nº &Comprovante"), edtComprovante);
    btnIncluir = botao("btnIncluir", QStringLiteral("&Incluir"));
    btnSalvar = botao("btnSalvar", QStringLiteral("&Salvar"));
    btnExcluir = botao("btnExcluir", QStringLiteral("E&xcluir"));
    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"));
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnIncluir, btnSalvar, btnExcluir})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    grdDespesas = gradeDialogo("grdDespesas", {QStringLiteral("Produto"), QStringLiteral("Descrição da Despesa"),
                                               QStringLiteral("Valor da Despesa"), QStringLiteral("Data da Despesa"),
                                               QStringLiteral("Nº Comprovante")});
    grdDespesas->setMinimumHeight(200);
    auto* v = new QVBoxLayout(this);
    v->addWidget(aviso);
    v->addLayout(form);
    v->addLayout(botoes);
    v->addWidget(grdDespesas, 1);
    resize(820, 520);
    connect(btnIncluir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Incluir(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Salvar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Excluir(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(grdDespesas, &QTableWidget::currentCellChanged, this, [this] {
        nova_ = false;
        mostraLinha();
    });
}

void TfrmCadastroDespesasNF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shell::runGuarded([this] {
        if (TfrmMenuPrincipal* mw = frmMenuPrincipal()) {
            if (grupoUsuario == 0)
                grupoUsuario = mw->grupousuario;
            // Shown to the support user, the register lists its standard
            // operations in the rights editor, so a group can be granted them.
            if (mw->codusuario == shell::kUsuarioSuporte)
                mw->IncluiObjetos(this);
        }
        const commercial::DireitosDespesasIndiretas d = commercial::DireitosDespesaIndireta(grupoUsuario);
        incluir_ = d.incluir;
        alterar_ = d.alterar;
        excluir_ = d.excluir;
        btnIncluir->setEnabled(incluir_);
        commercial::forms::componentes::carregaLista(
            lkProduto, commercial::ProdutosDespesaIndireta(commercial::transacaoTelas(), iidNfComercio),
            QStringLiteral("<TODOS>"));
        carrega();
    });
}

void TfrmCadastroDespesasNF::carrega(int manter)
{
    despesas_ = commercial::DespesasIndiretas(commercial::transacaoTelas(), iidNfComercio);
    const QSignalBlocker bloqueio(grdDespesas);
    grdDespesas->setRowCount(int(despesas_.size()));
    int atual = despesas_.empty() ? -1 : 0;
    for (int i = 0; i < int(despesas_.size()); ++i) {
        const auto& d = despesas_[size_t(i)];
        const int indice = lkProduto->findData(d.idProduto);
        grdDespesas->setItem(i, 0, celulaTexto(d.idProduto == 0 || indice < 0 ? QStringLiteral("<TODOS>")
                                                                                 : lkProduto->itemText(indice)));
        grdDespesas->setItem(i, 1, celulaTexto(d.descricao));
        grdDespesas->setItem(i, 2, celulaTexto(platform::formatFloat(d.valor.value_or(platform::Decimal()),
                                                                     QStringLiteral("###,###,##0.00")),
                                               true));
        grdDespesas->setItem(i, 3, celulaTexto(d.data.toString(QStringLiteral("dd/MM/yyyy"))));
        grdDespesas->setItem(i, 4, celulaTexto(d.comprovante));
        if (d.id == manter)
            atual = i;
    }
    grdDespesas->resizeColumnsToContents();
    grdDespesas->setCurrentCell(atual, 0);
    nova_ = despesas_.empty();
    mostraLinha();
}

void TfrmCadastroDespesasNF::mostraLinha()
{
    const int i = grdDespesas->currentRow();
    commercial::DespesaIndireta d;
    if (!nova_ && i >= 0 && i < int(despesas_.size()))
        d = despesas_[size_t(i)];
    else
        d.data = nova_ ? shared::hoje() : QDate();
    lkProduto->setCurrentIndex(std::max(0, lkProduto->findData(d.idProduto)));
    edtDescricao->setText(d.descricao);
    edtValor->setText(d.valor ? d.valor->toBrazilian(2, false) : QString());
    edtData->setText(d.data.isValid() ? d.data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    edtComprovante->setText(d.comprovante);
    const bool nova = nova_ || i < 0;
    btnExcluir->setEnabled(!nova && excluir_);
    btnSalvar->setEnabled(nova ? incluir_ : alterar_);
}

void TfrmCadastroDespesasNF::Incluir()
{
    if (!incluir_) {
        platform::ui::showWarning(QStringLiteral("Usuário sem permissão para Inserir !"));
        return;
    }
    nova_ = true;
    mostraLinha();
    lkProduto->setFocus();
}

bool TfrmCadastroDespesasNF::Salvar()
{
    commercial::DespesaIndireta d;
    const int i = grdDespesas->currentRow();
    if (!nova_ && i >= 0 && i < int(despesas_.size()))
        d.id = despesas_[size_t(i)].id;
    if (d.id == 0 ? !incluir_ : !alterar_) {
        platform::ui::showWarning(d.id == 0 ? QStringLiteral("Usuário sem permissão para Inserir !")
                                            : QStringLiteral("Usuário sem permissão para alterar !"));
        return false;
    }
    d.idProduto = lkProduto->currentData().toInt();
    d.descricao = edtDescricao->text();
    if (!edtValor->text().trimmed().isEmpty()) {
        d.valor = platform::Decimal::parseBrazilian(edtValor->text());
        if (!d.valor) {
            platform::ui::showWarning(QStringLiteral("O campo Valor da Despesa não é um número válido."));
            edtValor->setFocus();
            return false;
        }
    }
    QString dataTexto = edtData->text();
    if (!dataTexto.remove(QLatin1Char('/')).trimmed().isEmpty()) {
        d.data = QDate::fromString(edtData->text(), QStringLiteral("dd/MM/yyyy"));
        if (!d.data.isValid()) {
            platform::ui::showWarning(QStringLiteral("O campo Data da Despesa não é uma data válida."));
            edtData->setFocus();
            return false;
        }
    }
    d.comprovante = edtComprovante->text();
    if (const auto recusa = commercial::ValidaDespesaIndireta(d)) {
        platform::ui::showWarning(*recusa);
        (d.descricao.trimmed().isEmpty() ? edtDescricao : !d.valor ? edtValor : edtData)->setFocus();
        return false;
    }
    const int id = commercial::GravaDespesaIndireta(iidNfComercio, d);
    nova_ = false;
    carrega(id);
    return true;
}

void TfrmCadastroDespesasNF::Excluir()
{
    const int i = grdDespesas->currentRow();
    if (nova_ || i < 0 || i >= int(despesas_.size()))
        return;
    if (!excluir_) {
        platform::ui::showWarning(QStringLiteral("Usuário sem permissão para excluir !"));
        return;
    }
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a Exclusão deste registro?")))
        return;
    commercial::ExcluiDespesaIndireta(despesas_[size_t(i)].id);
    carrega();
}

void TfrmCadastroDespesasNF::done(int resultado)
{
    // Closing recomputes the lines' real cost, whatever the way out.
    if (!fechou_) {
        fechou_ = true;
        shell::runGuarded([this] { commercial::AtualizarCustoRealItens(iidNfComercio); });
    }
    QDialog::done(resultado);
}

// --- supplier pending entries -----------------------------------------------------------------------

TfrmEntradaPendenteFornecedor::TfrmEntradaPendenteFornecedor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEntradaPendenteFornecedor"));
    setWindowTitle(QStringLiteral("Entradas Pendentes Deste Fornecedor"));
    auto* titulo = new QLabel(QStringLiteral("Marque os documentos que foram atendidos por esta entrada de mercadorias."));
    grdDocumentos = gradeDialogo("grdDocumentos", {QStringLiteral("Marcado"), QStringLiteral("Emissão"), QStringLiteral("Série"),
                                                   QStringLiteral("Documento"), QStringLiteral("Valor"),
                                                   QStringLiteral("Ref. Fornecedor"), QStringLiteral("Nossa Ref"),
                                                   QStringLiteral("Prazo p/ Entrega"), QStringLiteral("Fase do Processo")});
    grdDocumentos->setMinimumSize(860, 240);
    ceQtdeMarcado = edit("ceQtdeMarcado");
    ceValorTotalMarcado = edit("ceValorTotalMarcado");
    for (QLineEdit* e : {ceQtdeMarcado, ceValorTotalMarcado}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(larguraLetras(this, 10));
    }
    auto* resumo = new QGroupBox(QStringLiteral("Resumo da Marcação"));
    auto* hr = new QHBoxLayout(resumo);
    hr->addWidget(new QLabel(QStringLiteral("Qtd.")));
    hr->addWidget(ceQtdeMarcado);
    hr->addWidget(new QLabel(QStringLiteral("Valor")));
    hr->addWidget(ceValorTotalMarcado);
    btnCancelarPendencia = botao("btnCancelarPendencia", QStringLiteral("&Cancelar as Entradas Pendentes Marcadas"));
    // On only with a marked document (mostraResumo).
    btnCancelarPendencia->setEnabled(false);
    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(resumo);
    rodape->addStretch();
    rodape->addWidget(btnCancelarPendencia);
    rodape->addWidget(btnFechar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(titulo);
    v->addWidget(grdDocumentos, 1);
    v->addLayout(rodape);
    connect(grdDocumentos, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 0)
            marca(linha);
    });
    connect(btnCancelarPendencia, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { CancelarPendencias(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // Space on the grid marks the current row.
    auto* espaco = new QAction(grdDocumentos);
    espaco->setShortcut(Qt::Key_Space);
    espaco->setShortcutContext(Qt::WidgetShortcut);
    grdDocumentos->addAction(espaco);
    connect(espaco, &QAction::triggered, this, [this] { marca(grdDocumentos->currentRow()); });
}

void TfrmEntradaPendenteFornecedor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Whoever keys in the purchase takes the entries it fulfils out of the
    // pending ones: the dialog asks no right of its own.
    shell::runGuarded([this] {
        if (!carrega())
            QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
    });
}

bool TfrmEntradaPendenteFornecedor::carrega()
{
    auto lidos = commercial::EntradasPendentesFornecedor(commercial::transacaoTelas(), it_iDestinatarioRemetente);
    if (lidos.empty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum Registro Encontrado!"));
        return false;
    }
    documentos_ = std::move(lidos);
    qtde_ = 0;
    valor_ = platform::Decimal();
    grdDocumentos->setRowCount(int(documentos_.size()));
    for (int i = 0; i < int(documentos_.size()); ++i) {
        const auto& d = documentos_[size_t(i)];
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Unchecked);
        grdDocumentos->setItem(i, 0, marca);
        grdDocumentos->setItem(i, 1, celulaTexto(d.emissao.toString(QStringLiteral("dd/MM/yyyy"))));
        grdDocumentos->setItem(i, 2, celulaTexto(d.serie));
        grdDocumentos->setItem(i, 3, celulaTexto(QString::number(d.numero), true));
        grdDocumentos->setItem(i, 4, celulaTexto(platform::formatFloat(d.valor, QStringLiteral("###,###,##0.00")), true));
        grdDocumentos->setItem(i, 5, celulaTexto(d.refFornecedor));
        grdDocumentos->setItem(i, 6, celulaTexto(d.nossaRef));
        grdDocumentos->setItem(i, 7, celulaTexto(d.prazoEntrega));
        grdDocumentos->setItem(i, 8, celulaTexto(d.fase));
    }
    grdDocumentos->resizeColumnsToContents();
    grdDocumentos->setCurrentCell(0, 0);
    grdDocumentos->setFocus();
    mostraResumo();
    return true;
}

void TfrmEntradaPendenteFornecedor::marca(int linha)
{
    if (linha < 0 || linha >= int(documentos_.size()))
        return;
    auto& d = documentos_[size_t(linha)];
    d.marcado = !d.marcado;
    qtde_ += d.marcado ? 1 : -1;
    valor_ += d.marcado ? d.valor : -d.valor;
    grdDocumentos->item(linha, 0)->setCheckState(d.marcado ? Qt::Checked : Qt::Unchecked);
    mostraResumo();
}

void TfrmEntradaPendenteFornecedor::mostraResumo()
{
    ceQtdeMarcado->setText(QString::number(qtde_));
    ceValorTotalMarcado->setText(platform::formatFloat(valor_, QStringLiteral(",0.00")));
    btnCancelarPendencia->setEnabled(qtde_ > 0);
}

void TfrmEntradaPendenteFornecedor::CancelarPendencias()
{
    std::vector<int> marcados;
    for (const auto& d : documentos_)
        if (d.marcado)
            marcados.push_back(d.id);
    if (marcados.empty())
        return;
    commercial::CancelaEntradasPendentes(marcados);
    accept();
}

// --- price options ----------------------------------------------------------------------------------

TfrmOpcoesPrecoOperacaoComercial::TfrmOpcoesPrecoOperacaoComercial(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpcoesPrecoOperacaoComercial"));
    setWindowTitle(QStringLiteral("Sugerir o Valor Unitário (2)"));
    auto* aviso = new QLabel(
        QStringLiteral("Clique nos botões abaixo ou na Tabela de Preço para sugerir o preço correspondente."));
    grdPrecos = gradeDialogo("grdPrecos", {QStringLiteral("Tabela de Preço"), QStringLiteral("Preço")});
    grdPrecos->setMinimumSize(460, 200);
    ceValorPrecoAtacado = edit("ceValorPrecoAtacado");
    ceValorPrecoVenda = edit("ceValorPrecoVenda");
    for (QLineEdit* e : {ceValorPrecoAtacado, ceValorPrecoVenda}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(larguraLetras(this, 10));
    }
    btnPrecoAtacado = botao("btnPrecoAtacado", QStringLiteral("Preço de &Atacado"));
    btnPrecoVarejo = botao("btnPrecoVarejo", QStringLiteral("Preço de &Varejo"));
    btnConfirmar = botao("btnConfirmar", QStringLiteral("&Confirmar"));
    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"));
    auto* fixos = new QGridLayout;
    fixos->addWidget(btnPrecoAtacado, 0, 0);
    fixos->addWidget(ceValorPrecoAtacado, 0, 1);
    fixos->addWidget(btnPrecoVarejo, 1, 0);
    fixos->addWidget(ceValorPrecoVenda, 1, 1);
    fixos->setColumnStretch(2, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(aviso);
    v->addLayout(fixos);
    v->addWidget(grdPrecos, 1);
    v->addLayout(botoes);
    const auto escolha = [this](int tipo) { return [this, tipo] { shell::runGuarded([this, tipo] { escolhe(tipo); }); }; };
    connect(btnPrecoAtacado, &QPushButton::clicked, this, escolha(1));
    connect(btnPrecoVarejo, &QPushButton::clicked, this, escolha(2));
    connect(btnConfirmar, &QPushButton::clicked, this, escolha(3));
    connect(grdPrecos, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnConfirmar->isEnabled())
            shell::runGuarded([this] { escolhe(3); });
    });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOpcoesPrecoOperacaoComercial::pc_CarregaRegistros(int idProduto, int idUsuario, int idStNf)
{
    precos_ = commercial::PrecosTabelasProduto(commercial::transacaoTelas(), idProduto, idUsuario, shared::hoje());
    const QString mascara = mascaraValorDialogo();
    grdPrecos->setRowCount(int(precos_.size()));
    for (int i = 0; i < int(precos_.size()); ++i) {
        grdPrecos->setItem(i, 0, celulaTexto(precos_[size_t(i)].tabela));
        grdPrecos->setItem(i, 1, celulaTexto(platform::formatFloat(precos_[size_t(i)].preco, mascara), true));
    }
    grdPrecos->resizeColumnsToContents();
    if (!precos_.empty())
        grdPrecos->setCurrentCell(0, 0);
    atacado_ = RetornaPrecoProdutoPorTipo(idProduto, 5);
    varejo_ = RetornaPrecoProdutoPorTipo(idProduto, 6);
    ceValorPrecoAtacado->setText(platform::formatFloat(atacado_, mascara));
    ceValorPrecoVenda->setText(platform::formatFloat(varejo_, mascara));
    const bool aberta = idStNf == 1 || idStNf == 6;
    for (QPushButton* b : {btnPrecoAtacado, btnPrecoVarejo, btnConfirmar})
        b->setEnabled(aberta);
}

void TfrmOpcoesPrecoOperacaoComercial::escolhe(int tipo)
{
    std::optional<platform::Decimal> preco;
    if (tipo == 1)
        preco = atacado_;
    else if (tipo == 2)
        preco = varejo_;
    else if (const int linha = grdPrecos->currentRow(); linha >= 0 && linha < int(precos_.size()))
        preco = precos_[size_t(linha)].preco;
    accept();
    if (preco && gravaPreco)
        gravaPreco(*preco);
}
