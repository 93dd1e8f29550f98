#include "exchange/forms/UnCapturaNFeTelas.h"
#include "shared/UnDatas.h"

#include "commercial/forms/UnPesquisaOperacaoComercial.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "exchange/UnConversaoImportacao.h"
#include "exchange/UnItensCapturaNFe.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using platform::ui::Icon;

// ---- run window ------------------------------------------------------------------

TFXmlCompra::TFXmlCompra(const QString& pasta, exchange::OpcoesCaptura opcoes, QWidget* parent)
    : QDialog(parent), pasta_(pasta), opcoes_(std::move(opcoes))
{
    setObjectName(QStringLiteral("FXmlCompra"));
    setWindowTitle(QStringLiteral("Importação de Xml"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    auto* aguarde = new QLabel(QStringLiteral("Aguarde o processamento"), this);
    QFont f = aguarde->font();
    f.setBold(true);
    aguarde->setFont(f);
    l->addWidget(aguarde);
    l->addWidget(new QLabel(QStringLiteral("Processando o arquivo:"), this));
    lblNomeArquivo = new QLabel(this);
    lblNomeArquivo->setObjectName(QStringLiteral("lblNomeArquivo"));
    lblNomeArquivo->setWordWrap(true);
    l->addWidget(lblNomeArquivo);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Tipo de Documento: "), this));
    lblTipoDocumento = new QLabel(this);
    lblTipoDocumento->setObjectName(QStringLiteral("lblTipoDocumento"));
    tipo->addWidget(lblTipoDocumento, 1);
    l->addLayout(tipo);
    resize(560, 140);
}

void TFXmlCompra::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!iniciado_) {
        iniciado_ = true;
        QTimer::singleShot(1000, this, [this] { PImportacaoXml(); });
    }
}

void TFXmlCompra::closeEvent(QCloseEvent* event)
{
    // Not while a run is going on.
    if (rodando_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TFXmlCompra::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && rodando_)
        return;
    QDialog::keyPressEvent(event);
}

void TFXmlCompra::PImportacaoXml()
{
    if (executou)
        return;
    executou = true;
    rodando_ = true;
    exchange::DecisoesImportacao* decisoes = exchange::decisoesImportacao();
    try {
        if (!decisoes)
            throw std::runtime_error("As telas de decisão da captura não estão disponíveis.");
        exchange::CapturaNFe captura(pasta_, opcoes_, *decisoes);
        resumo = captura.executa([this](const QString& arquivo, const QString& tipo) {
            lblNomeArquivo->setText(QDir::toNativeSeparators(QDir(pasta_).filePath(arquivo)));
            lblTipoDocumento->setText(tipo);
            lblNomeArquivo->repaint();
            lblTipoDocumento->repaint();
        });
    } catch (const std::exception& e) {
        rodando_ = false;
        platform::ui::messageBox(QString::fromUtf8(e.what()), Icon::Error);
        reject();
        return;
    }
    rodando_ = false;
    const QStringList mensagens = exchange::MensagensResumo(resumo);
    for (const QString& m : mensagens)
        platform::ui::messageBox(m, Icon::Information);
    if (resumo.arquivos > 0) {
        if (resumo.emErros > 0)
            shared::openDesktopUrl(QUrl::fromLocalFile(QDir(pasta_).filePath(QStringLiteral("Erros"))));
        if (resumo.avisosLidos > 0)
            shared::openDesktopUrl(QUrl::fromLocalFile(QDir(pasta_).filePath(QStringLiteral("Lidos"))));
    }
    accept();
}

// ---- parameter form ---------------------------------------------------------------

TfrmImportarNfeXml::TfrmImportarNfeXml(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmImportarNfeXml"));
    setWindowTitle(QStringLiteral("Capturar NF-e via XML"));
    btnConfirmar->setText(QStringLiteral("&Capturar NF-e"));
    btnConfirmar->setMinimumWidth(btnConfirmar->sizeHint().width() + 8);
    auto* raiz = new QVBoxLayout(areaParametros());
    pcParametros = new QTabWidget(areaParametros());
    pcParametros->setObjectName(QStringLiteral("pcParametros"));
    raiz->addWidget(pcParametros);

    auto* geral = new QWidget;
    auto* g = new QVBoxLayout(geral);
    g->addWidget(new QLabel(QStringLiteral("Pasta para a leitura do XML"), geral));
    edPastaXml = new QLineEdit(geral);
    edPastaXml->setObjectName(QStringLiteral("edPastaXml"));
    edPastaXml->setReadOnly(true);
    btnAlterarPastaLeituraXML = new QToolButton(geral);
    btnAlterarPastaLeituraXML->setObjectName(QStringLiteral("btnAlterarPastaLeituraXML"));
    btnAlterarPastaLeituraXML->setText(QStringLiteral("..."));
    btnAlterarPastaLeituraXML->setToolTip(QStringLiteral("Alterar a pasta de leitura do XML"));
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(edPastaXml, 1);
    linhaPasta->addWidget(btnAlterarPastaLeituraXML);
    g->addLayout(linhaPasta);
    btnAbrirPasta = new QPushButton(QStringLiteral("&Abrir Pasta de Leitura"), geral);
    btnAbrirPasta->setObjectName(QStringLiteral("btnAbrirPasta"));
    g->addWidget(btnAbrirPasta, 0, Qt::AlignLeft);

    auto* financeiro = new QGroupBox(QStringLiteral("Opções para Parcelas do Financeiro"), geral);
    auto* ff = new QFormLayout(financeiro);
    lkFormaPagto = new QComboBox(financeiro);
    lkFormaPagto->setObjectName(QStringLiteral("lkFormaPagto"));
    lkContaCobranca = new QComboBox(financeiro);
    lkContaCobranca->setObjectName(QStringLiteral("lkContaCobranca"));
    ckbBaixarPagtos = new QCheckBox(QStringLiteral("Baixar automaticamente os pagamentos a vista"), financeiro);
    ckbBaixarPagtos->setObjectName(QStringLiteral("ckbBaixarPagtos"));
    auto* lbForma = new QLabel(QStringLiteral("Forma de Pa&gto"), financeiro);
    lbForma->setBuddy(lkFormaPagto);
    auto* lbConta = new QLabel(QStringLiteral("C&onta p/ Cobrança"), financeiro);
    lbConta->setBuddy(lkContaCobranca);
    ff->addRow(lbForma, lkFormaPagto);
    ff->addRow(lbConta, lkContaCobranca);
    ff->addRow(ckbBaixarPagtos);
    g->addWidget(financeiro);

    auto* datas = new QGroupBox(QStringLiteral("Opções para Data de Entrada (NF de Terceiros)"), geral);
    auto* fd = new QHBoxLayout(datas);
    rbDataXml = new QRadioButton(QStringLiteral("Capturar a data do XML"), datas);
    rbDataXml->setObjectName(QStringLiteral("rbDataXml"));
    rbDataFixa = new QRadioButton(QStringLiteral("Usar uma data fixa"), datas);
    rbDataFixa->setObjectName(QStringLiteral("rbDataFixa"));
    rbDataXml->setChecked(true);
    DateTimePicker1 = new QDateEdit(datas);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setVisible(false);
    fd->addWidget(rbDataXml);
    fd->addWidget(rbDataFixa);
    fd->addWidget(DateTimePicker1);
    fd->addStretch();
    g->addWidget(datas);

    auto* produtos = new QGroupBox(QStringLiteral("Opções para Produtos (NF Própria)"), geral);
    auto* fp = new QVBoxLayout(produtos);
    ckbIncluirProdutoNaoCadastrado =
        new QCheckBox(QStringLiteral("Incluir o produto caso o código não esteja cadastrado"), produtos);
    ckbIncluirProdutoNaoCadastrado->setObjectName(QStringLiteral("ckbIncluirProdutoNaoCadastrado"));
    fp->addWidget(ckbIncluirProdutoNaoCadastrado);
    g->addWidget(produtos);
    g->addStretch();
    pcParametros->addTab(geral, QStringLiteral("&1. Parâmetros Gerais"));

    auto* instrucoes = new QWidget;
    auto* ti = new QVBoxLayout(instrucoes);
    for (const char* linha :
         {"1.Copie os arquivos XML das NF-e para a pasta de leitura.",
          "2.Clique no botão Capturar e aguarde o final do processamento.",
          "3.Para consultar as NF-e utilize a rotina de Pesquisar Operações Comerciais.",
          "4.Os XML capturados sem erros serão movidos para a pasta Lidos.",
          "5.Os XML capturados com pendência serão movidos também para a pasta Lidos.",
          "6.Nestes casos também será gerado um arquivo TXT indicando as pendências da NF-e.",
          "7.Após resolver as pendências de cada NF-e exclua o arquivo TXT da pasta Lidos.",
          "8.Os XML que não puderem ser capturados serão movidos para a pasta Erros.",
          "9.Nestes casos também será gerado um arquivo TXT indicando os erros encontrados.",
          "10.Após o tratamento dos erros mova o XML novamente para a pasta de leitura.",
          "11.Repita estes passos até todos erros serem resolvidos."})
        ti->addWidget(new QLabel(QString::fromUtf8(linha), instrucoes));
    ti->addStretch();
    pcParametros->addTab(instrucoes, QStringLiteral("&2. Instruções"));

    connect(btnAlterarPastaLeituraXML, &QToolButton::clicked, this,
            [this] { shell::runGuarded([this] { btnAlterarPastaLeituraXMLClick(); }); });
    connect(btnAbrirPasta, &QPushButton::clicked, this, [this] { btnAbrirPastaClick(); });
    connect(rbDataXml, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
    connect(rbDataFixa, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(620, 520);
}

void TfrmImportarNfeXml::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    const data::forms::PrimeiraEscolha nenhuma{QStringLiteral("<NENHUMA>"), 0};
    data::forms::encheListaLookUp(lkFormaPagto, QStringLiteral("IBQ_TP_Pagto"), nenhuma, QStringLiteral("DS_TP_PAGTO"));
    data::forms::encheListaLookUp(lkContaCobranca, QStringLiteral("IBQ_Conta"), nenhuma, QStringLiteral("NM_CONTA"));
    edPastaXml->setText(exchange::PastaLeituraNFe(shared::mainConnection().IBT_Gen));
}

void TfrmImportarNfeXml::btnAlterarPastaLeituraXMLClick()
{
    QString pasta = SelecionaPasta(QStringLiteral("Selecione a pasta desejada"), edPastaXml->text());
    while (pasta.size() > 1 && (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'))))
        pasta.chop(1);
    if (pasta.isEmpty() || pasta == edPastaXml->text())
        return;
    exchange::GravaPastaLeituraNFe(pasta);
    edPastaXml->setText(pasta);
}

void TfrmImportarNfeXml::btnAbrirPastaClick()
{
    if (!edPastaXml->text().trimmed().isEmpty())
        shared::openDesktopUrl(QUrl::fromLocalFile(edPastaXml->text()));
}

void TfrmImportarNfeXml::RadioGroup1Click()
{
    DateTimePicker1->setVisible(rbDataFixa->isChecked());
    DateTimePicker1->setDate(shared::hoje());
}

exchange::OpcoesCaptura TfrmImportarNfeXml::opcoes() const
{
    exchange::OpcoesCaptura o;
    o.idUsuario = shared::logUser();
    o.nomeUsuario = exchange::NomeUsuarioCaptura(shared::mainConnection().IBT_Gen, o.idUsuario);
    if (rbDataFixa->isChecked())
        o.dataEntradaFixa = DateTimePicker1->date();
    o.baixarAutoPagto = ckbBaixarPagtos->isChecked();
    o.incluirProdutoNaoCadastrado = ckbIncluirProdutoNaoCadastrado->isChecked();
    o.idContaCorrente = lkContaCobranca->currentData().toInt();
    o.idFormaPagto = lkFormaPagto->currentData().toInt();
    return o;
}

void TfrmImportarNfeXml::btnConfirmarClick()
{
    const QString pasta = exchange::PastaLeituraNFe(shared::mainConnection().IBT_Gen);
    if (pasta.isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Informe a pasta para leitura do XML do NF-e em Parâmetros Gerais."), Icon::Warning);
        return;
    }
    TFXmlCompra janela(pasta, opcoes(), this);
    platform::ui::execDialog(janela);
    if (janela.resumo.capturados < 1)
        return;
    if (!platform::ui::askYesNo(QStringLiteral("Deseja consultar as NF-e importadas via XML ?")))
        return;
    auto* mw = frmMenuPrincipal();
    if (!mw)
        return;
    if (mw->VerificaFormAtivo(QStringLiteral("TfrmPesquisaOperacaoComercial"), QStringLiteral("frmPesquisaOperacaoComercial")))
        return;
    auto* pesquisa = qobject_cast<TfrmPesquisaOperacaoComercial*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmPesquisaOperacaoComercial")));
    if (!pesquisa)
        return;
    pesquisa->btnNovaPesquisaClick();
    pesquisa->cbSituacaoDocumento->setCurrentIndex(8);
    pesquisa->btnPesquisarClick();
}

namespace exchange::forms {

void installCapturaNFe()
{
    exchange::InstalaPassosCaptura();
    shell::registerForm(QStringLiteral("TfrmImportarNfeXml"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportarNfeXml(parent); });
}

}  // namespace exchange::forms
