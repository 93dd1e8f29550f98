#include "reports/forms/UnPlanilhaArmazenagem.h"
#include "reports/UnSelecaoOperacoes.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/UnParametrosComercio.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using data::forms::PrimeiraEscolha;

namespace arm = reports::armazenagem;
namespace cm = reports::forms::comercio;

TfrmParRelPlanilhaArmazenagem::TfrmParRelPlanilhaArmazenagem(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParRelPlanilhaArmazenagem"));
    setWindowTitle(QStringLiteral("Planilha de Armazenagem"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    lkNossaEmpresa = cm::combo(a, "lkNossaEmpresa");
    lblEmpresa = cm::rotulo(a, QStringLiteral("&Nossa Zodurad"), lkNossaEmpresa);
    form->addRow(lblEmpresa, lkNossaEmpresa);

    const auto periodo = [a](QCheckBox*& caixa, const QString& texto, const char* nomeCaixa, QDateEdit*& inicial,
                             const char* nomeInicial, QDateEdit*& final, const char* nomeFinal) {
        caixa = new QCheckBox(texto, a);
        caixa->setObjectName(QLatin1String(nomeCaixa));
        inicial = cm::data(a, nomeInicial);
        final = cm::data(a, nomeFinal);
        auto* h = new QHBoxLayout;
        h->addWidget(caixa);
        h->addWidget(inicial);
        h->addWidget(new QLabel(QStringLiteral("a"), a));
        h->addWidget(final);
        h->addStretch(1);
        return h;
    };
    form->addRow(periodo(ckbEmissao, QStringLiteral("&Emissão de"), "ckbEmissao", dtEmissaoInicial, "dtEmissaoInicial", dtEmissaoFinal,
                         "dtEmissaoFinal"));
    form->addRow(periodo(ckbSaida, QStringLiteral("&Saída de"), "ckbSaida", dtSaidaInicial, "dtSaidaInicial", dtSaidaFinal,
                         "dtSaidaFinal"));
    lkRepresentante = cm::combo(a, "lkRepresentante");
    form->addRow(cm::rotulo(a, QStringLiteral("&Representante"), lkRepresentante), lkRepresentante);
    lkCliente = cm::combo(a, "lkCliente");
    form->addRow(cm::rotulo(a, QStringLiteral("&Cliente"), lkCliente), lkCliente);
    lkFaseProcesso = cm::combo(a, "lkFaseProcesso");
    form->addRow(cm::rotulo(a, QStringLiteral("Fase do Processo"), lkFaseProcesso), lkFaseProcesso);
    lkProduto = cm::combo(a, "lkProduto");
    form->addRow(cm::rotulo(a, QStringLiteral("&Produto"), lkProduto), lkProduto);
    lkTipoEstoque = cm::combo(a, "lkTipoEstoque");
    form->addRow(cm::rotulo(a, QStringLiteral("&Tipo de Estoque"), lkTipoEstoque), lkTipoEstoque);
    auto* rg = new QGroupBox(QStringLiteral("Tipo de Movimento de Estoque"), a);
    rg->setObjectName(QStringLiteral("rgTipoMovimentoEstoque"));
    auto* rgl = new QHBoxLayout(rg);
    rbEntradas = new QRadioButton(QStringLiteral("Entr&adas"), rg);
    rbSaidas = new QRadioButton(QStringLiteral("Saí&das"), rg);
    rbTodos = new QRadioButton(QStringLiteral("T&odos"), rg);
    rbTodos->setChecked(true);
    rgl->addWidget(rbEntradas);
    rgl->addWidget(rbSaidas);
    rgl->addWidget(rbTodos);
    form->addRow(rg);
    mskNomeArquivo = new QLineEdit(QStringLiteral("Planilha de Armazenagem"), a);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    form->addRow(cm::rotulo(a, QStringLiteral("No&me do Arquivo"), mskNomeArquivo), mskNomeArquivo);
    lblAguarde = new QLabel(QStringLiteral("Aguarde ..."), a);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Gauge1 = new QProgressBar(a);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    auto* progresso = new QHBoxLayout;
    progresso->addWidget(lblAguarde);
    progresso->addWidget(Gauge1, 1);
    form->addRow(progresso);
    lblAguarde->hide();
    Gauge1->hide();

    btnConfirmar->setText(QStringLiteral("&Gerar Excel"));
    btnConfirmar->setMinimumWidth(120);
    connect(ckbEmissao, &QCheckBox::toggled, this, [this] { HabilitaDatasEmissao(); });
    connect(ckbSaida, &QCheckBox::toggled, this, [this] { HabilitaDatasSaida(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkNossaEmpresa, ckbEmissao);
    setTabOrder(ckbEmissao, dtEmissaoInicial);
    setTabOrder(dtEmissaoInicial, dtEmissaoFinal);
    setTabOrder(dtEmissaoFinal, ckbSaida);
    setTabOrder(ckbSaida, dtSaidaInicial);
    setTabOrder(dtSaidaInicial, dtSaidaFinal);
    setTabOrder(dtSaidaFinal, lkRepresentante);
    setTabOrder(lkRepresentante, lkCliente);
    setTabOrder(lkCliente, lkFaseProcesso);
    setTabOrder(lkFaseProcesso, lkProduto);
    setTabOrder(lkProduto, lkTipoEstoque);
    setTabOrder(lkTipoEstoque, rbEntradas);
    setTabOrder(rbEntradas, rbSaidas);
    setTabOrder(rbSaidas, rbTodos);
    setTabOrder(rbTodos, mskNomeArquivo);
    setTabOrder(mskNomeArquivo, btnConfirmar);
    HabilitaDatasEmissao();
    HabilitaDatasSaida();
}

void TfrmParRelPlanilhaArmazenagem::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    data::forms::encheListaLookUp(lkRepresentante, QStringLiteral("IBQ_Vendedor"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkCliente, QStringLiteral("IBQ_Pessoas"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkFaseProcesso, QStringLiteral("IBQ_Situacao_Orcamento"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    data::forms::encheListaLookUp(lkProduto, QStringLiteral("IBQ_Produto"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkTipoEstoque, QStringLiteral("IBQ_TipoEstoque"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
}

void TfrmParRelPlanilhaArmazenagem::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    FormActivate();
    lblEmpresa->setText(QLatin1Char('&') + cm::categoria("NOSSA EMPRESA", "Nossa Zodurad"));
    for (QDateEdit* d : {dtEmissaoInicial, dtEmissaoFinal, dtSaidaInicial, dtSaidaFinal})
        d->setDate(shared::hoje());
    HabilitaDatasEmissao();
    HabilitaDatasSaida();
    const int empresa = RetornaEmpresaPadrao();
    if (empresa != 0)
        cm::defineChave(lkNossaEmpresa, empresa);
    lkNossaEmpresa->setFocus();
}

void TfrmParRelPlanilhaArmazenagem::HabilitaDatasEmissao()
{
    dtEmissaoInicial->setEnabled(ckbEmissao->isChecked());
    dtEmissaoFinal->setEnabled(ckbEmissao->isChecked());
}

void TfrmParRelPlanilhaArmazenagem::HabilitaDatasSaida()
{
    dtSaidaInicial->setEnabled(ckbSaida->isChecked());
    dtSaidaFinal->setEnabled(ckbSaida->isChecked());
}

arm::FiltroArmazenagem TfrmParRelPlanilhaArmazenagem::Filtro() const
{
    arm::FiltroArmazenagem f;
    f.empresa = cm::chave(lkNossaEmpresa);
    if (ckbEmissao->isChecked())
        f.emissao = reports::PeriodoOperacoes{dtEmissaoInicial->date(), dtEmissaoFinal->date()};
    if (ckbSaida->isChecked())
        f.saida = reports::PeriodoOperacoes{dtSaidaInicial->date(), dtSaidaFinal->date()};
    f.representante = cm::chave(lkRepresentante);
    f.pessoa = cm::chave(lkCliente);
    f.fase = cm::chave(lkFaseProcesso);
    f.produto = cm::chave(lkProduto);
    f.tipoEstoque = cm::chave(lkTipoEstoque);
    f.movimento = rbEntradas->isChecked() ? arm::MovimentoArmazenagem::Entradas
                  : rbSaidas->isChecked() ? arm::MovimentoArmazenagem::Saidas
                                          : arm::MovimentoArmazenagem::Todos;
    f.codusuario = shared::logUser();
    return f;
}

QString TfrmParRelPlanilhaArmazenagem::btnConfirmarClick()
{
    arm::FiltroArmazenagem f = Filtro();
    f.vendedorRestrito = cm::vendedorRestrito();
    const QString caminho = shared::workbookPath(platform::programFolder(), mskNomeArquivo->text().trimmed());
    const QString aviso = QStringLiteral("Aviso do Sistema");
    const QString semExcel =
        QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\nprograma Excel instalado nesta máquina.");
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath())) {
        platform::ui::messageBox(semExcel, platform::ui::Icon::Warning, platform::ui::Ok, aviso);
        return QString();
    }
    if (QFile::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo.\nFeche este arquivo caso esteja em uso."),
                                 platform::ui::Icon::Warning, platform::ui::Ok, aviso);
        return QString();
    }
    struct Progresso {
        TfrmParRelPlanilhaArmazenagem* f;
        ~Progresso()
        {
            f->btnConfirmar->setEnabled(true);
            f->lblAguarde->hide();
            f->Gauge1->hide();
        }
    } progresso{this};
    btnConfirmar->setEnabled(false);
    lblAguarde->show();
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    Gauge1->show();
    QCoreApplication::processEvents();

    arm::OpcoesPlanilhaArmazenagem o;
    o.mascaraQuantidade = shared::displayMasks().sMascaraQuantidade;
    o.mascaraValor = shared::displayMasks().sMascaraValor;
    o.restricao = reports::TextoRestricaoOperacoes(shared::mainConnection().IBTransaction, {f.codusuario, f.vendedorRestrito});
    o.inicio = [this](int total) { Gauge1->setRange(0, std::max(total, 1)); };
    o.avanca = [this](int linha) {
        Gauge1->setValue(linha);
        if (linha % 100 == 0)
            QCoreApplication::processEvents();
    };
    int linhas = 0;
    try {
        linhas = arm::GravaPlanilhaArmazenagem(shared::mainConnection().IBTransaction, caminho, f, o);
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::messageBox(semExcel, platform::ui::Icon::Warning, platform::ui::Ok, aviso);
        return QString();
    }
    if (linhas == 0) {
        platform::ui::messageBox(QStringLiteral("Nenhum Registro Encontrado"), platform::ui::Icon::Warning, platform::ui::Ok, aviso);
        return QString();
    }
    shared::entregaPlanilha(caminho);
    return caminho;
}

namespace reports::forms {

void installPlanilhaArmazenagem()
{
    shell::registerForm(QStringLiteral("TfrmParRelPlanilhaArmazenagem"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelPlanilhaArmazenagem(parent); });
}

}  // namespace reports::forms
