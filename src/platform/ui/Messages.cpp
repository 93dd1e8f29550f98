#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPushButton>

namespace platform::ui {

namespace {

QMessageBox::StandardButton toStandard(int b)
{
    switch (b) {
    case Ok: return QMessageBox::Ok;
    case Cancel: return QMessageBox::Cancel;
    case Yes: return QMessageBox::Yes;
    case No: return QMessageBox::No;
    case Abort: return QMessageBox::Abort;
    case Retry: return QMessageBox::Retry;
    case Ignore: return QMessageBox::Ignore;
    case YesToAll: return QMessageBox::YesToAll;
    case NoToAll: return QMessageBox::NoToAll;
    default: return QMessageBox::NoButton;
    }
}

int showMessageBox(const ShownMessage& message, int defaultButton)
{
    const QString& text = message.text;
    const QString& title = message.title;
    const Icon icon = message.icon;
    const int buttons = message.buttons;
    QMessageBox box(QApplication::activeWindow());
    // A box never shows the program's file name for a title.
    box.setWindowTitle(title.isEmpty() ? defaultTitle() : title);
    box.setText(text);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    for (int b = 1; b <= NoToAll; b <<= 1) {
        if (!(buttons & b))
            continue;
        QPushButton* button = box.addButton(toStandard(b));
        // The system's users read Portuguese captions.
        switch (b) {
        case Yes: button->setText(QStringLiteral("&Sim")); break;
        case No: button->setText(QStringLiteral("&Não")); break;
        case Cancel: button->setText(QStringLiteral("Cancelar")); break;
        case Abort: button->setText(QStringLiteral("&Abortar")); break;
        case Retry: button->setText(QStringLiteral("&Repetir")); break;
        case Ignore: button->setText(QStringLiteral("&Ignorar")); break;
        case YesToAll: button->setText(QStringLiteral("Sim p/ &Todos")); break;
        case NoToAll: button->setText(QStringLiteral("Nã&o p/ Todos")); break;
        default: break;
        }
        if (b == defaultButton)
            box.setDefaultButton(button);
    }
    // A short text leaves a narrow box whose title bar cuts the title: the
    // box is kept wide enough for the title and the bar's buttons (the
    // window manager draws the title larger than the text's font).
    if (auto* grade = qobject_cast<QGridLayout*>(box.layout())) {
        const int largura = box.fontMetrics().horizontalAdvance(title) * 3 / 2 + 120;
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grade->rowCount(), 0, 1,
                       grade->columnCount());
    }
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (int b = 1; b <= NoToAll; b <<= 1)
        if (toStandard(b) == pressed)
            return b;
    return safeAnswer(buttons);
}

}  // namespace

void installMessageBoxes() { setMessagePresenter(showMessageBox); }

int execDialog(QDialog& dialog)
{
    if (Script::installed()) {
        if (auto handler = Script::takeDialog())
            return handler(dialog);
        Script::reportUnexpected(QStringLiteral("Unexpected dialog: ") + dialog.windowTitle());
        return QDialog::Rejected;
    }
    return dialog.exec();
}

}  // namespace platform::ui
