#include "shared/forms/SharedForms.h"

#include "platform/ui/FieldText.h"
#include "platform/ui/Messages.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnMsg.h"
#include "shared/UnValidaDocumento.h"
#include "shared/UnWeb.h"
#include "shared/forms/UnMensagemConfirmarGenerica.h"
#include "shared/forms/UnProgressoForm.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QUrl>
#include <QPointer>

namespace shared::forms {

namespace {

void showAcknowledgement(const QString& texto)
{
    // The dialog frees itself when closed; whatever way the modal run ended,
    // nothing of it outlives this call.
    QPointer<TfrmMensagemConfirmarGenerica> dialog = new TfrmMensagemConfirmarGenerica();
    dialog->lblMensagem->setText(texto);
    platform::ui::execDialog(*dialog);
    delete dialog.data();
}

}  // namespace

void installSharedForms()
{
    platform::ui::installMessageBoxes();
    // Editors bound as CPF/CNPJ check the digits as the registers do.
    platform::ui::setDocumentCheck(
        [](const QString& numero) { return numero.size() == 11 ? ValidaCPF(numero) : ValidaCNPJAlfanumerico(numero); });
    setAcknowledgeDialog(showAcknowledgement);
    installProgressWindows();
    shared::setWorkbookOpener([](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    shared::setDesktopHooks({[](const QUrl& url) { return QDesktopServices::openUrl(url); },
                             [](const QString& text) { QGuiApplication::clipboard()->setText(text); }});
}

}  // namespace shared::forms
