#include "integrations/forms/UnParExportarDados.h"

#include "integrations/UnExportarDados.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

const char* const kTitulosContadorDiario[4] = {"Pessoas", "Operações Comerciais", "Produtos das Operações Comerciais",
                                               "Movimentos Financeiros"};

}  // namespace

TfrmParExportarDados::TfrmParExportarDados(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParExportarDados"));
    setWindowTitle(QStringLiteral("Exportar Operações Diárias"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);

    Label3 = new QLabel(
        QStringLiteral("Este processamento ira exportar para planilhas do Excel as informações que foram atualizadas após:"), area);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    layout->addWidget(Label3);
    mskDataRegistros = new QLineEdit(area);
    mskDataRegistros->setObjectName(QStringLiteral("mskDataRegistros"));
    mskDataRegistros->setReadOnly(true);
    mskDataRegistros->setFocusPolicy(Qt::NoFocus);
    mskDataRegistros->setMaxLength(19);
    mskDataRegistros->setStyleSheet(QStringLiteral("background-color: silver;"));
    mskDataRegistros->setFixedWidth(mskDataRegistros->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 16);
    layout->addWidget(mskDataRegistros);

    chkExportarApenasDocContab = new QCheckBox(QStringLiteral("Exportar &Apenas Documentos para Contabilidade"), area);
    chkExportarApenasDocContab->setObjectName(QStringLiteral("chkExportarApenasDocContab"));
    chkExportarApenasDocContab->setChecked(true);
    layout->addWidget(chkExportarApenasDocContab);

    Label2 = new QLabel(QStringLiteral("As planilhas do excel foram gravadas na pasta:"), area);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label2);
    lblPastaTransferencia = new QLabel(area);
    lblPastaTransferencia->setObjectName(QStringLiteral("lblPastaTransferencia"));
    lblPastaTransferencia->setWordWrap(true);
    layout->addWidget(lblPastaTransferencia);

    Label1 = new QLabel(QStringLiteral("Qtde de registros gerados nas planilhas:"), area);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    const char* const nomes[4] = {"lblPessoas", "lblOperacaoComercial", "lblProdutoOperacaoComercial", "lblFinanceiro"};
    QLabel** rotulos[4] = {&lblPessoas, &lblOperacaoComercial, &lblProdutoOperacaoComercial, &lblFinanceiro};
    for (int i = 0; i < 4; ++i) {
        *rotulos[i] = new QLabel(QString::fromUtf8(kTitulosContadorDiario[i]), area);
        (*rotulos[i])->setObjectName(QLatin1String(nomes[i]));
        (*rotulos[i])->setIndent(12);
        layout->addWidget(*rotulos[i]);
    }
    layout->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Exportar"));
    criaAguarde(QStringLiteral("Aguarde ..."));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(chkExportarApenasDocContab, btnConfirmar);
    resize(520, 330);
}

QLabel* TfrmParExportarDados::contador(int passo) const
{
    QLabel* const rotulos[4] = {lblPessoas, lblOperacaoComercial, lblProdutoOperacaoComercial, lblFinanceiro};
    return rotulos[passo];
}

void TfrmParExportarDados::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    mostraMarca(true);
    chkExportarApenasDocContab->setFocus();
}

void TfrmParExportarDados::mostraMarca(bool inicio)
{
    const integrations::ParametroExportacao p = integrations::LeParametroExportacaoPrograma();
    const QDateTime janela = integrations::InicioExportacao(p.ultimaExportacao);
    const bool temMarca = p.ultimaExportacao.isValid() && janela == p.ultimaExportacao;
    if (temMarca)
        mskDataRegistros->setText(p.ultimaExportacao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    // A second run in the same opening selects from the first one's start.
    if (inicio || !temMarca)
        dDataParametro = janela;
}

void TfrmParExportarDados::btnConfirmarClick()
{
    if (executando_)
        return;
    struct Fim {
        TfrmParExportarDados* f;
        ~Fim()
        {
            f->executando_ = false;
            f->btnConfirmar->setEnabled(true);
            f->btnFechar->setEnabled(true);
        }
    } fim{this};
    const Aguardando esconde(this);
    executando_ = true;
    btnConfirmar->setEnabled(false);
    btnFechar->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        contador(i)->setText(QString::fromUtf8(kTitulosContadorDiario[i]) + QStringLiteral(" - 0"));
    lblPastaTransferencia->clear();
    exibeAguarde(0);

    integrations::FiltroExportacao filtro;
    filtro.inicio = dDataParametro;
    filtro.apenasContabil = chkExportarApenasDocContab->isChecked();
    integrations::ResultadoExportacao resultado;
    try {
        resultado = integrations::ExportaDadosPrograma(filtro, [this](int passo, int linhas) {
            contador(passo)->setText(QString::fromUtf8(kTitulosContadorDiario[passo]) + QStringLiteral(" - ")
                                     + QString::number(linhas));
            if (linhas % 200 == 1)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const integrations::ExportacaoRecusada& recusa) {
        platform::ui::showWarning(QString::fromStdString(recusa.what()));
        return;
    } catch (const integrations::ErroExportacaoDados& erro) {
        platform::ui::showWarning(QStringLiteral("Erro na geração do arquivo") + QStringLiteral("\n")
                                  + QString::fromStdString(erro.what()));
        return;
    }
    for (int i = 0; i < 4; ++i)
        contador(i)->setText(QString::fromUtf8(kTitulosContadorDiario[i]) + QStringLiteral(" - ")
                             + QString::number(resultado.linhas[i]));
    lblPastaTransferencia->setText(QDir::toNativeSeparators(resultado.pasta));
    mostraMarca(false);
    platform::ui::showInfo(QStringLiteral("Processamento executado com sucesso."));
}

namespace integrations::forms {

void installExportarDadosForms()
{
    shell::registerForm(QStringLiteral("TfrmParExportarDados"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParExportarDados(parent); });
}

}  // namespace integrations::forms
