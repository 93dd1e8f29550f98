#include "stock/forms/UnImportacaoEstoquePrevisto.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "stock/UnEstoquePrevistoFabricante.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

TFrmParImportacaoEstoqPrevisto::TFrmParImportacaoEstoqPrevisto(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("FrmParImportacaoEstoqPrevisto"));
    setWindowTitle(QStringLiteral("Importar Estoque Previsto do Fabricante"));
    btnConfirmar->setText(QStringLiteral("&Importar"));
    pastaDownload = platform::joinPath(platform::programFolder(), QStringLiteral("Downloads"));

    auto* layout = new QVBoxLayout(areaParametros());
    PageControl1 = new QTabWidget(areaParametros());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    tbsParametros = new QWidget(PageControl1);
    tbsParametros->setObjectName(QStringLiteral("tbsParametros"));
    auto* f1 = new QFormLayout(tbsParametros);
    lkFabricante = new QComboBox(tbsParametros);
    lkFabricante->setObjectName(QStringLiteral("lkFabricante"));
    lkFabricante->setMinimumContentsLength(32);
    f1->addRow(QStringLiteral("Fa&bricante"), lkFabricante);
    PageControl1->addTab(tbsParametros, QStringLiteral("&1.Parâmetros Gerais"));

    tbsFTP = new QWidget(PageControl1);
    tbsFTP->setObjectName(QStringLiteral("tbsFTP"));
    auto* f2 = new QFormLayout(tbsFTP);
    edServidor = new QLineEdit(tbsFTP);
    edServidor->setObjectName(QStringLiteral("edServidor"));
    edServidor->setMaxLength(250);
    f2->addRow(QStringLiteral("&Servidor FTP"), edServidor);
    edConta = new QLineEdit(tbsFTP);
    edConta->setObjectName(QStringLiteral("edConta"));
    edConta->setMaxLength(250);
    f2->addRow(QStringLiteral("&Nome da Conta"), edConta);
    edSenha = new QLineEdit(tbsFTP);
    edSenha->setObjectName(QStringLiteral("edSenha"));
    edSenha->setEchoMode(QLineEdit::Password);
    edSenha->setMaxLength(100);
    f2->addRow(QStringLiteral("S&enha"), edSenha);
    spPorta = new QLineEdit(tbsFTP);
    spPorta->setObjectName(QStringLiteral("spPorta"));
    spPorta->setMaxLength(5);
    spPorta->setValidator(new QIntValidator(0, 99999, spPorta));
    spPorta->setMaximumWidth(80);
    f2->addRow(QStringLiteral("&Portar FTP"), spPorta);
    btConectar = new QPushButton(QStringLiteral("&Testar Conexão"), tbsFTP);
    btConectar->setObjectName(QStringLiteral("btConectar"));
    auto* linhaBotao = new QHBoxLayout;
    linhaBotao->addWidget(btConectar);
    linhaBotao->addStretch(1);
    f2->addRow(QString(), linhaBotao);
    lblSemTls = new QLabel(QStringLiteral("Este servidor está liberado sem criptografia: a senha trafega sem proteção."), tbsFTP);
    lblSemTls->setObjectName(QStringLiteral("lblSemTls"));
    lblSemTls->setWordWrap(true);
    lblSemTls->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblSemTls->hide();
    f2->addRow(QString(), lblSemTls);
    PageControl1->addTab(tbsFTP, QStringLiteral("&2.FTP"));

    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->hide();
    if (auto* linha = qobject_cast<QBoxLayout*>(Panel1->layout()->itemAt(1)->layout()))
        linha->insertWidget(0, Gauge1, 1);

    connect(edServidor, &QLineEdit::textChanged, this, [this] { atualizaAvisoSemTls(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0)
            lkFabricante->setFocus();
    });
    connect(btConectar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btConectarClick(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(edServidor, edConta);
    setTabOrder(edConta, edSenha);
    setTabOrder(edSenha, spPorta);
    setTabOrder(spPorta, btConectar);
    resize(560, 300);
    shell::runGuarded([this] { CarregaParametrosFTP(); });
}

void TFrmParImportacaoEstoqPrevisto::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    PageControl1->setCurrentIndex(0);
    lkFabricante->setFocus();
}

void TFrmParImportacaoEstoqPrevisto::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    shell::runGuarded([this] {
        const int atual = lkFabricante->currentData().isValid() ? lkFabricante->currentData().toInt() : 0;
        lkFabricante->clear();
        for (const stock::FabricantePrevisao& f : stock::ListaFabricantesPrevisao()) {
            lkFabricante->addItem(f.nome, f.id);
            lkFabricante->setItemData(lkFabricante->count() - 1, f.codigo, Qt::UserRole + 1);
        }
        lkFabricante->setCurrentIndex(atual ? lkFabricante->findData(atual) : -1);
    });
}

bool TFrmParImportacaoEstoqPrevisto::FormClose()
{
    if (!TfrmParametroProcessamento::FormClose())
        return false;
    shell::runGuarded([this] { GravaParametrosFTP(); });
    return true;
}

stock::ParametrosFtpFabricante TFrmParImportacaoEstoqPrevisto::parametros() const
{
    stock::ParametrosFtpFabricante p;
    p.servidor = edServidor->text().trimmed();
    p.conta = edConta->text().trimmed();
    p.senha = edSenha->text().trimmed();
    p.porta = spPorta->text().trimmed().toInt();
    return p;
}

void TFrmParImportacaoEstoqPrevisto::atualizaAvisoSemTls()
{
    lblSemTls->setVisible(stock::OpcoesFtpFabricante(parametros()).allowPlainFtp);
}

void TFrmParImportacaoEstoqPrevisto::CarregaParametrosFTP()
{
    const stock::ParametrosFtpFabricante p = stock::CarregaParametrosFTP(shared::mainConnection().IBDezeridi);
    edServidor->setText(p.servidor);
    edConta->setText(p.conta);
    edSenha->setText(p.senha);
    spPorta->setText(QString::number(p.porta));
}

void TFrmParImportacaoEstoqPrevisto::GravaParametrosFTP()
{
    stock::GravaParametrosFTP(shared::mainConnection().IBDezeridi, parametros());
}

bool TFrmParImportacaoEstoqPrevisto::TestaConexaoFTP(bool mostraSucesso)
{
    const platform::net::TransferResult r = stock::TestaConexaoFTP(parametros());
    if (!r.ok) {
        platform::ui::showWarning(QStringLiteral("Não foi possível conectar ao FTP.\nVerifique sua conexão com a internet ou se "
                                                 "as configurações foram informadas corretamente"));
        return false;
    }
    if (mostraSucesso)
        platform::ui::showWarning(QStringLiteral("Conexão realizada com Sucesso"));
    return true;
}

void TFrmParImportacaoEstoqPrevisto::btConectarClick() { TestaConexaoFTP(true); }

bool TFrmParImportacaoEstoqPrevisto::ValidaParametros()
{
    const auto falta = [this](const QString& texto, QWidget* pagina, QWidget* campo) {
        platform::ui::showWarning(texto);
        PageControl1->setCurrentWidget(pagina);
        campo->setFocus();
        return false;
    };
    if (lkFabricante->currentIndex() < 0)
        return falta(QStringLiteral("Informe o Fabricante"), tbsParametros, lkFabricante);
    if (edServidor->text().trimmed().isEmpty())
        return falta(QStringLiteral("Informe o Servidor FTP."), tbsFTP, edServidor);
    if (spPorta->text().trimmed().isEmpty())
        return falta(QStringLiteral("Informe a Porta FTP."), tbsFTP, spPorta);
    if (edConta->text().trimmed().isEmpty())
        return falta(QStringLiteral("Informe o Nome da Conta."), tbsFTP, edConta);
    if (edSenha->text().trimmed().isEmpty())
        return falta(QStringLiteral("Informe a Senha do FTP,"), tbsFTP, edSenha);
    return TestaConexaoFTP(false);
}

void TFrmParImportacaoEstoqPrevisto::btnConfirmarClick()
{
    if (ValidaParametros())
        ImportaEstoquePrevisto();
}

void TFrmParImportacaoEstoqPrevisto::ImportaEstoquePrevisto()
{
    const int fabrica = lkFabricante->currentData().toInt();
    const QString codigo = lkFabricante->currentData(Qt::UserRole + 1).toString();
    QString caminho;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::net::TransferResult baixa = stock::BaixaPlanilhaPrevisao(parametros(), codigo, pastaDownload, &caminho);
    QApplication::restoreOverrideCursor();
    if (!baixa.ok) {
        // A workbook that did not arrive leaves the manufacturer's rows as they are.
        platform::ui::showWarning(QStringLiteral("O arquivo ") + stock::NomeArquivoPrevisao(codigo)
                                  + QStringLiteral(" não foi baixado do FTP.\n") + baixa.error);
        return;
    }
    struct Esconde {
        QProgressBar* g;
        ~Esconde() { g->hide(); }
    } esconde{Gauge1};
    Gauge1->setValue(0);
    Gauge1->show();
    const stock::ResultadoImportacaoPrevisao r = stock::CarregaPlanilhaEstoquePrevisto(
        shared::mainConnection().IBDezeridi, fabrica, caminho,
        [](const QString& codigoProduto) {
            return platform::ui::askYesNo(QStringLiteral("Não foi encontrado o produto ") + codigoProduto
                                          + QStringLiteral(".\nDeseja continuar a importação deste arquivo?"));
        },
        [this](int feitas, int total) {
            Gauge1->setRange(0, total);
            Gauge1->setValue(feitas);
            QApplication::processEvents();
        });
    platform::ui::messageBox(r.mensagem, r.sucesso ? platform::ui::Icon::Information : platform::ui::Icon::Warning);
}

namespace stock::forms {

void installImportacaoEstoquePrevisto()
{
    shell::registerForm(QStringLiteral("TFrmParImportacaoEstoqPrevisto"),
                        [](QWidget* parent) -> QWidget* { return new TFrmParImportacaoEstoqPrevisto(parent); });
}

}  // namespace stock::forms
