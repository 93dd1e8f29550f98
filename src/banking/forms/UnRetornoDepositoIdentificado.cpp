/*
 * Provides two file processing screens on a common base. The base builds the path field, the file
 * picker and the confirm button, whose click calls processa(). Each subclass supplies the texts
 * and a processa() that runs its banking routine through rdUnidade, which commits on return and
 * rolls back on an exception. Result messages come after that, once the transaction is closed.
 */
#include "banking/forms/UnRetornoDepositoIdentificado.h"
#include "shared/UnDatas.h"

#include "banking/UnRetornoDepositoIdentificado.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmRetornoDepositoBase::TfrmRetornoDepositoBase(const QString& titulo, const QString& rotulo, const QString& botao, QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setWindowTitle(titulo);
    auto* coluna = new QVBoxLayout(areaParametros());
    auto* r = new QLabel(rotulo);
    edtArquivo = new QLineEdit;
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    r->setBuddy(edtArquivo);
    btnArquivo = new QToolButton;
    btnArquivo->setObjectName(QStringLiteral("btnArquivo"));
    btnArquivo->setText(QStringLiteral("..."));
    btnArquivo->setToolTip(QStringLiteral("Escolher o arquivo"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(edtArquivo, 1);
    linha->addWidget(btnArquivo);
    coluna->addWidget(r);
    coluna->addLayout(linha);
    coluna->addStretch();
    btnConfirmar->setText(botao);
    // The virtual processa() is called on a click, after construction has ended, so the subclass's
    // version runs; called straight from this constructor it would not.
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { processa(); }); });
    connect(btnArquivo, &QToolButton::clicked, this, [this] {
        // The dialog starts from the path already in the field.
        QFileDialog d(this, windowTitle(), edtArquivo->text());
        d.setFileMode(QFileDialog::ExistingFile);
        // The emptiness test protects constFirst(), which must not be called on an empty list.
        if (platform::ui::execDialog(d) == QDialog::Accepted && !d.selectedFiles().isEmpty())
            edtArquivo->setText(d.selectedFiles().constFirst());
    });
    setTabOrder(edtArquivo, btnArquivo);
    setTabOrder(btnArquivo, btnConfirmar);
    setTabOrder(btnConfirmar, btnFechar);
    resize(520, 170);
}

namespace {

// Runs acao on the main connection's transaction and returns its result once the commit has
// succeeded. A failed commit is rolled back and rethrown like a failure in acao. The callable must
// return a value, since a void result can't initialise r.
template <typename F>
auto rdUnidade(F&& acao)
{
    auto& tr = shared::mainConnection().IBTransaction;
    try {
        auto r = acao(tr);
        tr.commit();
        return r;
    } catch (...) {
        tr.rollback();
        throw;
    }
}

}  // namespace

TfrmProcessamentoRetornoIdentificadores::TfrmProcessamentoRetornoIdentificadores(QWidget* parent)
    : TfrmRetornoDepositoBase(QStringLiteral("Processamento do Retorno dos Identificadores"), QStringLiteral("&Arquivo de Retorno"),
                              QStringLiteral("&Processar Retorno"), parent)
{
    setObjectName(QStringLiteral("frmProcessamentoRetornoIdentificadores"));
}

void TfrmProcessamentoRetornoIdentificadores::processa()
{
    const banking::ResultadoRetornoIdentificadores r = rdUnidade([this](platform::db::Transaction& tr) {
        return banking::ProcessaRetornoIdentificadores(tr, edtArquivo->text().trimmed(), shared::hoje());
    });
    // One warning for each message returned, shown after the commit; with an empty list only the
    // success message appears.
    for (const QString& m : r.naoEncontrados)
        platform::ui::showWarning(m);
    platform::ui::showInfo(QStringLiteral("Arquivo processado com sucesso."));
}

TfrmProcessamentoRetornoDeposito::TfrmProcessamentoRetornoDeposito(QWidget* parent)
    : TfrmRetornoDepositoBase(QStringLiteral("Processamento do Retorno dos Depósitos"), QStringLiteral("&Arquivo de Depósito"),
                              QStringLiteral("&Processar Depósitos"), parent)
{
    setObjectName(QStringLiteral("frmProcessamentoRetornoDeposito"));
}

void TfrmProcessamentoRetornoDeposito::processa()
{
    namespace ui = platform::ui;
    const banking::ResultadoRetornoDepositos r = rdUnidade([this](platform::db::Transaction& tr) {
        // The callback asks whether to process an already processed file again. It runs inside
        // rdUnidade, so the question is on screen before the commit. No is the preselected button,
        // and any answer but Yes returns false.
        return banking::ProcessaRetornoDepositos(tr, edtArquivo->text().trimmed(), [] {
            return ui::messageBox(QStringLiteral("Arquivo já processado. Deseja processar novamente?"), ui::Icon::Question,
                                  ui::Yes | ui::No, ui::defaultTitle(), ui::No)
                   == ui::Yes;
        });
    });
    // When processado is false no message is shown, but rdUnidade has still committed, because
    // only an exception makes it roll back.
    if (r.processado)
        ui::showInfo(QStringLiteral("Arquivo processado com sucesso."));
}

namespace banking::forms {

// Registers both screens by class name; the base class is not registered, as it serves only to be
// derived from.
void installRetornoDepositoIdentificado()
{
    shell::registerForm(QStringLiteral("TfrmProcessamentoRetornoIdentificadores"),
                        [](QWidget* parent) -> QWidget* { return new TfrmProcessamentoRetornoIdentificadores(parent); });
    shell::registerForm(QStringLiteral("TfrmProcessamentoRetornoDeposito"),
                        [](QWidget* parent) -> QWidget* { return new TfrmProcessamentoRetornoDeposito(parent); });
}

}  // namespace banking::forms
