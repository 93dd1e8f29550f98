#include "exchange/forms/UnCapturaCTeTelas.h"
#include "shared/UnDatas.h"

#include "exchange/UnCapturaCTe.h"
#include "exchange/forms/UnConhecimentoTransporteTerceiros.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using platform::ui::Icon;

// ---- run window ------------------------------------------------------------------

TfrmImportacaoCte::TfrmImportacaoCte(const QString& pasta, QWidget* parent) : QDialog(parent), pasta_(pasta)
{
    setObjectName(QStringLiteral("frmImportacaoCte"));
    setWindowTitle(QStringLiteral("Importação de Xml de CTe"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    auto* aguarde = new QLabel(QStringLiteral("Aguarde o processamento…"), this);
    QFont f = aguarde->font();
    f.setBold(true);
    aguarde->setFont(f);
    l->addWidget(aguarde);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    l->addWidget(ProgressBar1);
    resize(460, 100);
}

void TfrmImportacaoCte::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!iniciado_) {
        iniciado_ = true;
        QTimer::singleShot(1000, this, [this] { PImportacaoXml(); });
    }
}

void TfrmImportacaoCte::closeEvent(QCloseEvent* event)
{
    // Not while a run is going on.
    if (rodando_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TfrmImportacaoCte::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && rodando_)
        return;
    QDialog::keyPressEvent(event);
}

void TfrmImportacaoCte::PImportacaoXml()
{
    if (executou)
        return;
    executou = true;
    rodando_ = true;
    try {
        exchange::CapturaCTe captura(pasta_);
        resumo = captura.executa([this](int feitos, int total) {
            ProgressBar1->setRange(0, std::max(1, total));
            ProgressBar1->setValue(feitos);
            ProgressBar1->repaint();
        });
    } catch (const std::exception& e) {
        rodando_ = false;
        platform::ui::messageBox(QString::fromUtf8(e.what()), Icon::Error);
        reject();
        return;
    }
    rodando_ = false;
    for (const QString& m : exchange::MensagensResumoCTe(resumo))
        platform::ui::messageBox(m, m.startsWith(QLatin1String("A seguir")) ? Icon::Warning : Icon::Information);
    if (resumo.emErros > 0)
        shared::openDesktopUrl(QUrl::fromLocalFile(QDir(pasta_).filePath(QStringLiteral("Erros"))));
    accept();
}

// ---- parameter form ---------------------------------------------------------------

TfrmImportarCteXml::TfrmImportarCteXml(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmImportarCteXml"));
    setWindowTitle(QStringLiteral("Capturar CT-e de Terceiros via XML"));
    btnConfirmar->setText(QStringLiteral("&Capturar CT-e"));
    btnConfirmar->setMinimumWidth(btnConfirmar->sizeHint().width() + 8);
    auto* raiz = new QVBoxLayout(areaParametros());

    auto* rotulo = new QLabel(QStringLiteral("&Pasta para a leitura do XML"), areaParametros());
    raiz->addWidget(rotulo);
    edPastaXml = new QLineEdit(areaParametros());
    edPastaXml->setObjectName(QStringLiteral("edPastaXml"));
    rotulo->setBuddy(edPastaXml);
    btnAlterarPastaLeituraXML = new QToolButton(areaParametros());
    btnAlterarPastaLeituraXML->setObjectName(QStringLiteral("btnAlterarPastaLeituraXML"));
    btnAlterarPastaLeituraXML->setText(QStringLiteral("..."));
    btnAlterarPastaLeituraXML->setToolTip(QStringLiteral("Alterar a pasta de leitura do XML"));
    btnAlterarPastaLeituraXML->setFocusPolicy(Qt::StrongFocus);
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(edPastaXml, 1);
    linhaPasta->addWidget(btnAlterarPastaLeituraXML);
    raiz->addLayout(linhaPasta);

    auto* botoes = new QHBoxLayout;
    btnAbrirPasta = new QPushButton(QStringLiteral("&Abrir Pasta de Leitura"), areaParametros());
    btnAbrirPasta->setObjectName(QStringLiteral("btnAbrirPasta"));
    btnConsultarListaCTe = new QPushButton(QStringLiteral("C&onsultar CT-e Importados no Dia"), areaParametros());
    btnConsultarListaCTe->setObjectName(QStringLiteral("btnConsultarListaCTe"));
    botoes->addWidget(btnAbrirPasta);
    botoes->addWidget(btnConsultarListaCTe);
    botoes->addStretch(1);
    raiz->addLayout(botoes);

    auto* instrucoes = new QGroupBox(QStringLiteral("INSTRUÇÕES"), areaParametros());
    instrucoes->setObjectName(QStringLiteral("gbInstrucoes"));
    auto* ti = new QVBoxLayout(instrucoes);
    for (const char* linha :
         {"1. Copie todos os arquivos XML dos CT-e desejados para a pasta de leitura.",
          "2. Clique no botão Capturar CT-e e aguarde o final do processamento.",
          "3. Para consultar os CT-e capturados, utilize a rotina de CT-e de Terceiros.",
          "4. Os XML capturados sem erros serão movidos  para a pasta Lidos e não precisam ser tratados.",
          "5. Caso tenha algum erro, o XML será movido para a pasta Erros e precisa ser tratado.",
          "6. Na pasta Erro será gerado um arquivo TXT com o mesmo nome do XML, contendo os erros que precisam ser tratados.",
          "7. Abra este arquivo TXT e faça o tratamento de todos os erros mostrados.",
          "8. Depois disso, exclua o arquivo TXT e mova o arquivo XML novamente para a pasta de leitura.",
          "9. Faça novamente a captura dos CT-e até que todos os erros sejam resolvidos."}) {
        auto* l = new QLabel(QString::fromUtf8(linha), instrucoes);
        l->setWordWrap(true);
        ti->addWidget(l);
    }
    raiz->addWidget(instrucoes);
    raiz->addStretch(1);

    QWidget::setTabOrder(edPastaXml, btnAlterarPastaLeituraXML);
    QWidget::setTabOrder(btnAlterarPastaLeituraXML, btnAbrirPasta);
    QWidget::setTabOrder(btnAbrirPasta, btnConsultarListaCTe);
    QWidget::setTabOrder(btnConsultarListaCTe, btnConfirmar);
    QWidget::setTabOrder(btnConfirmar, btnFechar);

    connect(edPastaXml, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { edPastaXmlExit(); }); });
    connect(btnAlterarPastaLeituraXML, &QToolButton::clicked, this,
            [this] { shell::runGuarded([this] { btnAlterarPastaLeituraXMLClick(); }); });
    connect(btnAbrirPasta, &QPushButton::clicked, this, [this] { btnAbrirPastaClick(); });
    connect(btnConsultarListaCTe, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultarListaCTeClick(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(680, 430);
}

void TfrmImportarCteXml::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    edPastaXml->setText(exchange::PastaLeituraCTe(shared::mainConnection().IBT_Gen));
}

void TfrmImportarCteXml::pc_GravarPastaLeitura(const QString& pasta)
{
    if (pasta.trimmed() == exchange::PastaLeituraCTe(shared::mainConnection().IBT_Gen))
        return;
    exchange::GravaPastaLeituraCTe(pasta);
}

void TfrmImportarCteXml::edPastaXmlExit() { pc_GravarPastaLeitura(edPastaXml->text().trimmed()); }

void TfrmImportarCteXml::btnAlterarPastaLeituraXMLClick()
{
    const QString pasta = SelecionaPasta(QStringLiteral("Selecione a pasta desejada"), edPastaXml->text()).trimmed();
    if (pasta.isEmpty())
        return;
    pc_GravarPastaLeitura(pasta);
    edPastaXml->setText(exchange::PastaLeituraCTe(shared::mainConnection().IBT_Gen));
}

void TfrmImportarCteXml::btnAbrirPastaClick()
{
    if (!edPastaXml->text().trimmed().isEmpty())
        shared::openDesktopUrl(QUrl::fromLocalFile(edPastaXml->text().trimmed()));
}

bool TfrmImportarCteXml::fc_VerificarPastaLeitura()
{
    if (!exchange::PastaLeituraCTe(shared::mainConnection().IBT_Gen).isEmpty())
        return true;
    platform::ui::messageBox(QStringLiteral("Informe a pasta para leitura do XML do CT-e em Parâmetros Gerais."), Icon::Warning);
    return false;
}

void TfrmImportarCteXml::btnConfirmarClick()
{
    if (!fc_VerificarPastaLeitura())
        return;
    {
        TfrmImportacaoCte janela(exchange::PastaLeituraCTe(shared::mainConnection().IBT_Gen), this);
        platform::ui::execDialog(janela);
    }
    btnConsultarListaCTeClick();
}

void TfrmImportarCteXml::btnConsultarListaCTeClick()
{
    auto* mw = frmMenuPrincipal();
    if (!mw)
        return;
    QWidget* tela = nullptr;
    const QString nome = QStringLiteral("frmConhecimentoTransporteTerceiros");
    if (mw->VerificaFormAtivo(QStringLiteral("TfrmConhecimentoTransporteTerceiros"), nome)) {
        for (QWidget* w : mw->listaFormularios())
            if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
                tela = w;
    } else {
        tela = mw->AbreTelaRegistrada(QStringLiteral("TfrmConhecimentoTransporteTerceiros"), "FICHA");
    }
    if (auto* registro = qobject_cast<TfrmConhecimentoTransporteTerceiros*>(tela))
        registro->pc_MostrarIncluidosEm(shared::hoje());
}

namespace exchange::forms {

void installCapturaCTe()
{
    shell::registerForm(QStringLiteral("TfrmImportarCteXml"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportarCteXml(parent); });
}

}  // namespace exchange::forms
