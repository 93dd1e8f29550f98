#include "data/forms/DataForms.h"

#include "data/forms/UnCadastroImpressoras.h"
#include "data/forms/UnNumDocumento.h"
#include "data/forms/UnCadastroParametros.h"
#include "platform/ui/Messages.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace data::forms {

std::optional<QString> FilasImpressaoSistema::escolheImpressora(const QString& atual)
{
    QPrinter printer;
    if (!atual.isEmpty() && QPrinterInfo::availablePrinterNames().contains(atual))
        printer.setPrinterName(atual);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Selecionar Impressora"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (platform::ui::execDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    // A model prints on a queue of the system; the file output is none.
    const QString nome = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    if (nome.isEmpty())
        return std::nullopt;
    return nome;
}

void installFilasImpressaoSistema()
{
    static FilasImpressaoSistema filas;
    data::setFilasImpressao(&filas);
}

void installDataForms()
{
    shell::registerForm(QStringLiteral("TfrmCadastroImpressoras"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroImpressoras(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroModeloDuplicata"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroModeloDuplicata(parent); });
    shell::registerForm(QStringLiteral("TfrmNumDocumento"), [](QWidget* parent) -> QWidget* { return new TfrmNumDocumento(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroParametros"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroParametros(parent); });
}

}  // namespace data::forms
