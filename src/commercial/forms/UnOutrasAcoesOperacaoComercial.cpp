#include "commercial/forms/UnOutrasAcoesOperacaoComercial.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcoesIndividuais.h"
#include "commercial/UnRetornosDocumento.h"
#include "commercial/forms/UnDuplicarOperacaoComercial.h"
#include "commercial/forms/UnOrdemSeparacao.h"
#include "commercial/forms/UnReimprimirEtiquetaExpedicao.h"
#include "shared/UnLog.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "commercial/UnDespachoImpressao.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/ui/Messages.h"
#include "shared/UnTutorial.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPushButton* botao(const char* nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// The operation form on a document just made: opened on it when it is not
// open, else brought forward.
void mostraOperacaoGerada(int idNfComercio)
{
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), idNfComercio, false);
}

}  // namespace

TfrmOutrasAcoesOperacaoComercial::TfrmOutrasAcoesOperacaoComercial(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmOutrasAcoesOperacaoComercial"));
    setWindowTitle(QStringLiteral("Ações Individuais no Documento Selecionado"));
    auto* coluna = new QVBoxLayout(this);
    lblDocumento = new QLabel(this);
    lblDocumento->setObjectName(QStringLiteral("lblDocumento"));
    coluna->addWidget(lblDocumento);
    pc = new QTabWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    coluna->addWidget(pc);

    auto* geral = new QWidget;
    geral->setObjectName(QStringLiteral("TabSheet1"));
    auto* g = new QVBoxLayout(geral);
    BtnGerarCopias = botao("BtnGerarCopias", QStringLiteral("Duplicar Documento"), geral);
    BitBtn1 = botao("BitBtn1", QStringLiteral("Gerar Ordem de Separação"), geral);
    btRemessa = botao("btRemessa", QStringLiteral("Gerar Retorno de Remessa"), geral);
    btnBaixarEstoque = botao("btnBaixarEstoque", QStringLiteral("Baixar Estoque de Matéria-Prima"), geral);
    lblAviso = new QLabel(QStringLiteral("Aguarde..."), geral);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{BtnGerarCopias, BitBtn1, btRemessa, btnBaixarEstoque, lblAviso})
        g->addWidget(w);
    g->addStretch();
    pc->addTab(geral, QStringLiteral("1. Ações Gerais"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* n = new QVBoxLayout(TabSheet2);
    btnCriarCartaCorrecao = botao("btnCriarCartaCorrecao", QStringLiteral("Criar Carta de Correção"), TabSheet2);
    btnConsultarCartaCorrecao = botao("btnConsultarCartaCorrecao", QStringLiteral("Consultar Cartas de Correção"), TabSheet2);
    Image2 = botao("Image2", QStringLiteral("Tutorial"), TabSheet2);
    Image2->setToolTip(QStringLiteral("TUTORIAL - Como emitir uma carta de correção da NF-e (CC-e)"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnCriarCartaCorrecao, btnConsultarCartaCorrecao, Image2})
        n->addWidget(w);
    n->addStretch();
    pc->addTab(TabSheet2, QStringLiteral("2. Ações NFe"));

    auto* logistica = new QWidget;
    logistica->setObjectName(QStringLiteral("TabSheet3"));
    auto* l = new QFormLayout(logistica);
    mskCodigoRastreamento = new QLineEdit(logistica);
    mskCodigoRastreamento->setObjectName(QStringLiteral("mskCodigoRastreamento"));
    mskCodigoRastreamento->setMaxLength(13);
    btnEnviarEmail = botao("btnEnviarEmail", QStringLiteral("Enviar por E-mail"), logistica);
    BitBtn2 = botao("BitBtn2", QStringLiteral("Consultar Códigos de Rastreamento"), logistica);
    l->addRow(QStringLiteral("Código de Rastreamento:"), mskCodigoRastreamento);
    auto* linhaEmail = new QHBoxLayout;
    linhaEmail->addWidget(btnEnviarEmail);
    linhaEmail->addWidget(BitBtn2);
    linhaEmail->addStretch();
    l->addRow(linhaEmail);
    mkNrViagem = new QLineEdit(logistica);
    mkNrViagem->setObjectName(QStringLiteral("mkNrViagem"));
    mkNrViagem->setMaxLength(9);
    mkNrViagem->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), mkNrViagem));
    btGravar = botao("btGravar", QStringLiteral("Gravar Nº Evento"), logistica);
    btCancelar = botao("btCancelar", QStringLiteral("Apagar Nº Evento"), logistica);
    l->addRow(QStringLiteral("Nº Evento:"), mkNrViagem);
    auto* linhaEvento = new QHBoxLayout;
    linhaEvento->addWidget(btGravar);
    linhaEvento->addWidget(btCancelar);
    linhaEvento->addStretch();
    l->addRow(linhaEvento);
    pc->addTab(logistica, QStringLiteral("3. Logística"));

    auto* pendencias = new QWidget;
    pendencias->setObjectName(QStringLiteral("TabSheet4"));
    auto* p = new QVBoxLayout(pendencias);
    btnExcluirNulos = botao("btnExcluirNulos", QStringLiteral("Excluir documentos nulos"), pendencias);
    btnExcluirNulos->setToolTip(
        QStringLiteral("Excluir documentos marcados, sem número, com valor zero, sem movimentos financeiros e sem NF-e"));
    // No action belongs to it: it stays off rather than do nothing.
    btnExcluirNulos->setEnabled(false);
    p->addWidget(btnExcluirNulos);
    p->addStretch();
    pc->addTab(pendencias, QStringLiteral("4. Pendências"));

    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"), this);
    btnFechar->setToolTip(QStringLiteral("Alt + F"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnFechar);
    coluna->addLayout(rodape);

    const auto liga = [this](QPushButton* b, void (TfrmOutrasAcoesOperacaoComercial::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    liga(BitBtn1, &TfrmOutrasAcoesOperacaoComercial::BitBtn1Click);
    liga(btnCriarCartaCorrecao, &TfrmOutrasAcoesOperacaoComercial::btnCriarCartaCorrecaoClick);
    liga(btnConsultarCartaCorrecao, &TfrmOutrasAcoesOperacaoComercial::btnConsultarCartaCorrecaoClick);
    liga(btnEnviarEmail, &TfrmOutrasAcoesOperacaoComercial::btnEnviarEmailClick);
    liga(btGravar, &TfrmOutrasAcoesOperacaoComercial::btGravarClick);
    liga(btCancelar, &TfrmOutrasAcoesOperacaoComercial::btCancelarClick);
    liga(btnFechar, &TfrmOutrasAcoesOperacaoComercial::btnFecharClick);
    liga(BtnGerarCopias, &TfrmOutrasAcoesOperacaoComercial::BtnGerarCopiasClick);
    liga(btRemessa, &TfrmOutrasAcoesOperacaoComercial::btRemessaClick);
    liga(btnBaixarEstoque, &TfrmOutrasAcoesOperacaoComercial::btnBaixarEstoqueClick);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        commercial::AbreTelaOperacao(QStringLiteral("TfrmReimprimirEtiquetaExpedicao"),
                                     {{QStringLiteral("iidNfComercio"), iId_Nf_Comercio}}, false);
    });
    connect(Image2, &QPushButton::clicked, this,
            [] { AbreTutorialFormulario(QStringLiteral("frmOutrasAcoesOperacaoComercial"), 1); });
    resize(560, 320);
}

void TfrmOutrasAcoesOperacaoComercial::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    pc->setCurrentIndex(0);
    CarregaNfComercio();
}

void TfrmOutrasAcoesOperacaoComercial::CarregaNfComercio()
{
    const commercial::OperacaoAcoes o = commercial::LeOperacaoAcoes(iId_Nf_Comercio);
    lblDocumento->setText(o.achada ? QStringLiteral("Documento: Série %1 Nº %2 de %3 - Total: %4")
                                         .arg(o.serie, o.numero, o.emissao.toString(QStringLiteral("dd/MM/yyyy")),
                                              platform::formatFloat(o.total, QStringLiteral("###,###,##0.00")))
                                   : QString());
    mskCodigoRastreamento->setText(o.rastreamento);
    rastreamentoLido_ = o.rastreamento;
}

void TfrmOutrasAcoesOperacaoComercial::BitBtn1Click()
{
    const QStringList faltas = commercial::VerificaOrdemSeparacao(iId_Nf_Comercio);
    if (!faltas.isEmpty()) {
        TfrmLog log(this);
        log.sLog = faltas;
        log.CarregaLog();
        platform::ui::execDialog(log);
        return;
    }
    TfrmOrdemSeparacao ordem(this);
    ordem.IdNFComercio = iId_Nf_Comercio;
    ordem.CarregaCampos();
    platform::ui::execDialog(ordem);
    if (!ordem.gerou)
        return;
    mostraOperacaoGerada(ordem.ID_PROXIMA_NF);
    close();
}

void TfrmOutrasAcoesOperacaoComercial::BtnGerarCopiasClick()
{
    TfrmDuplicarOperacaoComercial duplicar(this);
    duplicar.ID_NF = iId_Nf_Comercio;
    platform::ui::execDialog(duplicar);
    if (!duplicar.duplicou)
        return;
    mostraOperacaoGerada(duplicar.ID_PROXIMA_NF);
    close();
}

void TfrmOutrasAcoesOperacaoComercial::btRemessaClick()
{
    const commercial::RetornoRemessaValidado v = commercial::VerificaRetornoRemessa(commercial::transacaoTelas(), iId_Nf_Comercio);
    const int idNovo = commercial::GeraRetornoRemessa(iId_Nf_Comercio, v, shared::logUser(), shared::hoje());
    CarregaNfComercio();
    mostraOperacaoGerada(idNovo);
}

void TfrmOutrasAcoesOperacaoComercial::btnBaixarEstoqueClick()
{
    if (platform::ui::messageBox(QStringLiteral("Este processamento irá gerar um novo documento para fazer a baixa do estoque das "
                                               "matérias-primas e produtos intermediários que estão na composição dos produtos "
                                               "do documento original.Confirma o processamento?"),
                                 platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No,
                                 platform::ui::defaultTitle(), platform::ui::No)
        != platform::ui::Yes)
        return;
    struct Aviso {
        QLabel* l;
        ~Aviso() { l->hide(); }
    } aviso{lblAviso};
    lblAviso->setText(QStringLiteral("Aguarde..."));
    lblAviso->show();
    const int idNovo = commercial::BaixaEstoqueMateriaPrima(iId_Nf_Comercio, [this](const QString& codigo) {
        lblAviso->setText(QStringLiteral("Aguarde... Calculando a composição do produto ") + codigo);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // The new document is the dialog's from now on.
    iId_Nf_Comercio = idNovo;
    CarregaNfComercio();
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso. O documento gerado será mostrado a seguir"));
    mostraOperacaoGerada(idNovo);
}

void TfrmOutrasAcoesOperacaoComercial::btnCriarCartaCorrecaoClick()
{
    commercial::VerificaCartaCorrecao(iId_Nf_Comercio);
    commercial::AbreTelaOperacao(QStringLiteral("TfrmCriarCartaCorrecao"),
                                 {{QStringLiteral("iidNfComercio"), iId_Nf_Comercio}}, true);
}

void TfrmOutrasAcoesOperacaoComercial::btnConsultarCartaCorrecaoClick()
{
    commercial::AbreTelaOperacao(QStringLiteral("TfrmConsultarCartasCorrecao"),
                                 {{QStringLiteral("iidNfComercio"), iId_Nf_Comercio}}, true);
}

void TfrmOutrasAcoesOperacaoComercial::btnEnviarEmailClick()
{
    commercial::GravaCodigoRastreamento(iId_Nf_Comercio, mskCodigoRastreamento->text());
    commercial::EnviaEmailRastreamento(iId_Nf_Comercio, shared::agoraEmpresa());
}

void TfrmOutrasAcoesOperacaoComercial::btGravarClick()
{
    commercial::GravaNumeroEvento(iId_Nf_Comercio, mkNrViagem->text());
    CarregaNfComercio();
}

void TfrmOutrasAcoesOperacaoComercial::btCancelarClick()
{
    commercial::ApagaNumeroEvento(iId_Nf_Comercio);
    CarregaNfComercio();
}

void TfrmOutrasAcoesOperacaoComercial::btnFecharClick()
{
    // Only a code changed here is written: another workstation's code stays.
    if (mskCodigoRastreamento->text().trimmed() != rastreamentoLido_)
        commercial::GravaCodigoRastreamento(iId_Nf_Comercio, mskCodigoRastreamento->text());
    close();
}

TfrmLog::TfrmLog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLog"));
    setWindowTitle(QStringLiteral("Log de Erro"));
    auto* coluna = new QVBoxLayout(this);
    reLog = new QPlainTextEdit(this);
    reLog->setObjectName(QStringLiteral("reLog"));
    reLog->setReadOnly(true);
    coluna->addWidget(reLog);
    BitBtn1 = botao("BitBtn1", QStringLiteral("&Salvar Log"), this);
    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"), this);
    btnFechar->setToolTip(QStringLiteral("Alt + F"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(600, 360);
}

void TfrmLog::CarregaLog() { reLog->setPlainText(sLog.join(QLatin1Char('\n'))); }

QString TfrmLog::BitBtn1Click()
{
    // The user's data folder: the program's folder is not the user's to write.
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        throw std::runtime_error(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta).toStdString());
    const QString arquivo =
        platform::joinPath(pasta, QStringLiteral("logErro_") + shared::agoraEmpresa().time().toString(QStringLiteral("HHmm")) + QStringLiteral(".txt"));
    QSaveFile f(arquivo);
    const QByteArray texto = reLog->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toLocal8Bit();
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) < 0 || !f.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()).toStdString());
    platform::ui::showInfo(QStringLiteral("Arquivo salvo com sucesso.\r\nLocal do arquivo: ") + arquivo);
    return arquivo;
}

namespace commercial::forms {

void installOutrasAcoesOperacao()
{
    shell::registerForm(QStringLiteral("TfrmOutrasAcoesOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmOutrasAcoesOperacaoComercial(parent); });
    installReimprimirEtiquetaExpedicao();
}

}  // namespace commercial::forms
