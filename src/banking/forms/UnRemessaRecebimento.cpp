/*
 * Builds the receivables export screen and runs the export when its confirm button is clicked. The
 * click handler passes the main connection's transaction and a progress callback to
 * banking::GeraRemessaRecebimento, then commits. On an exception it rolls back, hides the progress
 * widgets and lets the exception travel on to shell::runGuarded.
 */
#include "banking/forms/UnRemessaRecebimento.h"
#include "shared/UnDatas.h"

#include "banking/UnRemessaRecebimento.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRemessaRecebimento::TfrmRemessaRecebimento(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmRemessaRecebimento"));
    setWindowTitle(QStringLiteral("Remessa de Recebimentos"));
    auto* coluna = new QVBoxLayout(areaParametros());
    lblNota = new QLabel(QStringLiteral("Este processameto irá gerar um arquivo TXT no padrão da Equifax, para atualização do banco de"
                                        " dados de Recebimentos"));
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->setWordWrap(true);
    lblAguarde = new QLabel(QStringLiteral("Aguarde ..."));
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    // An explicit hide() keeps the label, and likewise the bar, out of sight when the form is
    // shown; btnConfirmarClick brings both up for the run.
    lblAguarde->hide();
    pbProgresso = new QProgressBar;
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->hide();
    coluna->addWidget(lblNota);
    coluna->addWidget(lblAguarde);
    coluna->addWidget(pbProgresso);
    coluna->addStretch();
    btnConfirmar->setText(QStringLiteral("&Gerar Remessa"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(420, 190);
}

void TfrmRemessaRecebimento::btnConfirmarClick()
{
    auto& tr = shared::mainConnection().IBTransaction;
    lblAguarde->show();
    pbProgresso->setValue(0);
    pbProgresso->show();
    banking::ResultadoRemessaRecebimento r;
    try {
        r = banking::GeraRemessaRecebimento(tr, banking::PastaRemessaRecebimento(), shared::hoje(), shared::agoraEmpresa(),
                                            [this](int feito, int total) {
                                                // The maximum goes first because QProgressBar
                                                // ignores a value above it: with the default of 100,
                                                // step 150 of 300 would be dropped.
                                                pbProgresso->setMaximum(total);
                                                pbProgresso->setValue(feito);
                                                // Repaints the bar while the run blocks this thread.
                                                // User input is left out, so a second click can't
                                                // start another run on the same transaction.
                                                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                            });
        // The commit sits inside the try, so a failed commit is rolled back and cleaned up like a
        // failed run.
        tr.commit();
    } catch (...) {
        tr.rollback();
        lblAguarde->hide();
        pbProgresso->hide();
        throw;
    }
    lblAguarde->hide();
    pbProgresso->hide();
    // Reached only after the commit, so a failed run leaves the path of the last successful one.
    arquivoGerado = r.arquivo;
    platform::ui::showInfo(QStringLiteral("Arquivo Gerado com sucesso. Arquivo: ") + QDir::toNativeSeparators(r.arquivo));
}

namespace banking::forms {

void installRemessaRecebimento()
{
    shell::registerForm(QStringLiteral("TfrmRemessaRecebimento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmRemessaRecebimento(parent); });
}

}  // namespace banking::forms
