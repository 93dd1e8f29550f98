/*
 * Collects the collection account, the return file, an optional settlement date and the credit
 * option, and hands them to banking::processaRetorno in one PedidoRetorno. FormShow fills the
 * account list, and choosing an account shows its return folder, which is also where the file
 * dialog starts. The typed or chosen path feeds the read-only file name. The execute button then
 * builds the request, reports progress through a callback and restores the cursor and the bar
 * whether the run succeeds or throws.
 */
#include "banking/forms/UnRetornoCobranca.h"
#include "shared/UnDatas.h"

#include "banking/UnRetorno.h"
#include "banking/forms/BankingForms.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns a reference to the main connection's own transaction, used here for the account list and
// the folder lookups; the form's methods neither commit nor roll it back.
platform::db::Transaction& trRetornoTela() { return shared::mainConnection().IBTransaction; }

// Makes a field that code fills with setText while the user can only select and copy from it. The
// widget belongs to pai, and nome is read as Latin-1.
QLineEdit* somenteLeituraRetornoTela(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setMinimumWidth(360);
    return e;
}

}  // namespace

TfrmProcessarRetornoCobrancaRegistrada::TfrmProcessarRetornoCobrancaRegistrada(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmProcessarRetornoCobrancaRegistrada"));
    setWindowTitle(QStringLiteral("Processar Arquivo de Retorno da Cobrança"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);

    auto* lblConta = new QLabel(QStringLiteral("&Conta de Cobrança:"), this);
    lkContaCobranca = new QComboBox(this);
    lkContaCobranca->setObjectName(QStringLiteral("lkContaCobranca"));
    lkContaCobranca->setMinimumWidth(360);
    lblConta->setBuddy(lkContaCobranca);
    g->addWidget(lblConta, 0, 0);
    g->addWidget(lkContaCobranca, 0, 1, 1, 2);

    auto* lblPasta = new QLabel(QStringLiteral("Pasta para Leitura do Arquivo de Retorno:"), this);
    edtCaminhoPasta = somenteLeituraRetornoTela(this, "edtCaminhoPasta");
    lblPasta->setBuddy(edtCaminhoPasta);
    g->addWidget(lblPasta, 1, 0);
    g->addWidget(edtCaminhoPasta, 1, 1, 1, 2);

    auto* lblArquivo = new QLabel(QStringLiteral("&Selecione o Arquivo de Retorno da Cobrança:"), this);
    fedtArquivoRetorno = new QLineEdit(this);
    fedtArquivoRetorno->setObjectName(QStringLiteral("fedtArquivoRetorno"));
    fedtArquivoRetorno->setMinimumWidth(360);
    lblArquivo->setBuddy(fedtArquivoRetorno);
    btnArquivoRetorno = new QToolButton(this);
    btnArquivoRetorno->setObjectName(QStringLiteral("btnArquivoRetorno"));
    btnArquivoRetorno->setText(QStringLiteral("..."));
    btnArquivoRetorno->setToolTip(QStringLiteral("Escolher o arquivo de retorno"));
    g->addWidget(lblArquivo, 2, 0);
    g->addWidget(fedtArquivoRetorno, 2, 1);
    g->addWidget(btnArquivoRetorno, 2, 2);

    auto* lblNome = new QLabel(QStringLiteral("Arquivo:"), this);
    edtNomeArquivo = somenteLeituraRetornoTela(this, "edtNomeArquivo");
    lblNome->setBuddy(edtNomeArquivo);
    g->addWidget(lblNome, 3, 0);
    g->addWidget(edtNomeArquivo, 3, 1, 1, 2);

    ckbDFataBaixa = new QCheckBox(QStringLiteral("Fazer a &baixa dos Títulos no dia"), this);
    ckbDFataBaixa->setObjectName(QStringLiteral("ckbDFataBaixa"));
    dtDataBaixa = new QLineEdit(this);
    dtDataBaixa->setObjectName(QStringLiteral("dtDataBaixa"));
    // With this mask a blank field reads back as "//" rather than as an empty string, which
    // BitBtn2Click can't parse as a date.
    dtDataBaixa->setInputMask(QStringLiteral("99/99/9999;_"));
    dtDataBaixa->setMinimumWidth(110);
    // Matches the unchecked box at start: toggled fires only on a change, so ckbDFataBaixaClick
    // won't have run yet.
    dtDataBaixa->setEnabled(false);
    auto* linhaBaixa = new QHBoxLayout;
    linhaBaixa->addWidget(ckbDFataBaixa);
    linhaBaixa->addWidget(dtDataBaixa);
    linhaBaixa->addStretch();
    g->addLayout(linhaBaixa, 4, 1, 1, 2);

    ckbGerarMovContaCorrente = new QCheckBox(QStringLiteral("&Gerar os créditos na conta corrente"), this);
    ckbGerarMovContaCorrente->setObjectName(QStringLiteral("ckbGerarMovContaCorrente"));
    g->addWidget(ckbGerarMovContaCorrente, 5, 1, 1, 2);

    Progresso = new QProgressBar(this);
    Progresso->setObjectName(QStringLiteral("Progresso"));
    Progresso->setValue(0);
    raiz->addWidget(Progresso);

    BitBtn2 = new QPushButton(QStringLiteral("&Executar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    raiz->addLayout(botoes);
    raiz->addStretch();

    setTabOrder(lkContaCobranca, fedtArquivoRetorno);
    setTabOrder(fedtArquivoRetorno, btnArquivoRetorno);
    setTabOrder(btnArquivoRetorno, ckbDFataBaixa);
    setTabOrder(ckbDFataBaixa, dtDataBaixa);
    setTabOrder(dtDataBaixa, ckbGerarMovContaCorrente);
    setTabOrder(ckbGerarMovContaCorrente, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);

    // currentIndexChanged also fires when code changes the index, not just the user, which is why
    // FormShow blocks signals while it rebuilds the list.
    connect(lkContaCobranca, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { lkContaCobrancaChange(); }); });
    connect(btnArquivoRetorno, &QToolButton::clicked, this,
            [this] { shell::runGuarded([this] { fedtArquivoRetornoButtonClick(); }); });
    // This handler and the next one only touch widgets and make no database call; they are
    // connected without runGuarded.
    connect(fedtArquivoRetorno, &QLineEdit::textChanged, this, [this] { fedtArquivoRetornoChange(); });
    connect(ckbDFataBaixa, &QCheckBox::toggled, this, [this] { ckbDFataBaixaClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

// Reloads the accounts each time the form is shown and keeps the earlier choice if it is still
// listed. Without access permission it stops before the query.
void TfrmProcessarRetornoCobrancaRegistrada::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    const QVariant atual = lkContaCobranca->currentData();
    // Clearing and refilling would otherwise fire lkContaCobrancaChange, with a folder lookup, for
    // passing selections. The former state is kept so that it can be put back at the end.
    const bool antes = lkContaCobranca->blockSignals(true);
    lkContaCobranca->clear();
    // The value 0 means that no account is chosen; the other methods test for it, so it must stay
    // on this entry.
    lkContaCobranca->addItem(QStringLiteral("<Selecione a conta de cobrança>"), 0);
    for (const auto& [id, nome] : banking::contasComModeloCobranca(trRetornoTela()))
        lkContaCobranca->addItem(nome, id);
    const int i = lkContaCobranca->findData(atual);
    // findData gives -1 when the earlier account is gone or on the first show, and the placeholder
    // at index 0 is then selected.
    lkContaCobranca->setCurrentIndex(i < 0 ? 0 : i);
    lkContaCobranca->blockSignals(antes);
}

void TfrmProcessarRetornoCobrancaRegistrada::lkContaCobrancaChange()
{
    const int conta = lkContaCobranca->currentData().toInt();
    // With no account chosen the folder is cleared without a query.
    edtCaminhoPasta->setText(conta == 0 ? QString() : banking::diretorioRetorno(trRetornoTela(), conta));
}

void TfrmProcessarRetornoCobrancaRegistrada::fedtArquivoRetornoButtonClick()
{
    const int conta = lkContaCobranca->currentData().toInt();
    const QString pasta = conta == 0 ? QString() : banking::diretorioRetorno(trRetornoTela(), conta);
    const QString escolhido =
        QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo de Retorno"), pasta, QStringLiteral("Todos Arquivos (*.*)"));
    // Cancelling the dialog returns an empty string, and the path already entered is kept. Setting
    // a new text fires textChanged, which refreshes edtNomeArquivo.
    if (!escolhido.isEmpty())
        fedtArquivoRetorno->setText(QDir::toNativeSeparators(escolhido));
}

void TfrmProcessarRetornoCobrancaRegistrada::fedtArquivoRetornoChange()
{
    // For " /retorno/cb01.ret " the trim and fileName() leave "cb01.ret"; an empty path, or one
    // ending in a slash, leaves the name blank.
    edtNomeArquivo->setText(QFileInfo(fedtArquivoRetorno->text().trimmed()).fileName());
}

void TfrmProcessarRetornoCobrancaRegistrada::ckbDFataBaixaClick()
{
    const bool marcado = ckbDFataBaixa->isChecked();
    dtDataBaixa->setEnabled(marcado);
    // Checking the box proposes today's date, and unchecking it clears the field, so a date typed
    // by hand is lost when the box is switched off and on again.
    dtDataBaixa->setText(marcado ? shared::hoje().toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TfrmProcessarRetornoCobrancaRegistrada::BitBtn2Click()
{
    banking::PedidoRetorno p;
    p.idConta = lkContaCobranca->currentData().toInt();
    p.conta = lkContaCobranca->currentText();
    p.arquivo = fedtArquivoRetorno->text();
    // The date is assigned only when the box is checked; otherwise dataBaixa keeps the default
    // PedidoRetorno gives it.
    if (ckbDFataBaixa->isChecked()) {
        // The mask checks digits only. 31/02/2024 fits it, yet fromString returns an invalid date
        // for it, as it does for a half-filled field.
        const QDate d = QDate::fromString(dtDataBaixa->text(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            platform::ui::refuse(QStringLiteral("Data da baixa inválida."));
        p.dataBaixa = d;
    }
    p.gerarCredito = ckbGerarMovContaCorrente->isChecked();
    p.hoje = shared::hoje();
    // The field a refusal names keeps the focus, so the clerk types it next.
    if (p.idConta == 0)
        lkContaCobranca->setFocus();
    else if (p.arquivo.trimmed().isEmpty())
        fedtArquivoRetorno->setFocus();
    p.progresso = [this](int linha, int total) {
        Progresso->setMaximum(total);
        Progresso->setValue(linha);
        QCoreApplication::processEvents();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        banking::processaRetorno(p);
    } catch (...) {
        // Override cursors are stacked, so each way out needs its own restore. Without this one
        // the wait cursor would stay over the whole application after a failure.
        QApplication::restoreOverrideCursor();
        Progresso->setValue(0);
        throw;
    }
    QApplication::restoreOverrideCursor();
    Progresso->setValue(0);
}

namespace banking::forms {

// Registers a factory under the form's class name; each call creates a new form under the parent
// it is given.
void installRetornoForms()
{
    shell::registerForm(QStringLiteral("TfrmProcessarRetornoCobrancaRegistrada"),
                        [](QWidget* parent) -> QWidget* { return new TfrmProcessarRetornoCobrancaRegistrada(parent); });
}

}  // namespace banking::forms
