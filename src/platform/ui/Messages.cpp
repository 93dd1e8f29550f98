#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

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

// A field left by Tab, Enter or a click: its exit checks run while the
// user goes on typing into the next one. Set as a widget loses the focus
// to another of its window, cleared when the event loop comes round again.
class TrocaDeFoco : public QObject {
public:
    explicit TrocaDeFoco(QObject* parent) : QObject(parent) {}

    bool emAndamento() const { return emAndamento_; }

    // Marked again after a box: a second message of the same exit is one
    // of the same focus change.
    void marca()
    {
        emAndamento_ = true;
        if (agendado_)
            return;
        agendado_ = true;
        QTimer::singleShot(0, this, [this] {
            agendado_ = false;
            emAndamento_ = false;
        });
    }

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusOut && alvo->isWidgetType()) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // A window or popup taking the focus (a box opening) is no
            // field left.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                marca();
        }
        return false;
    }

private:
    bool emAndamento_ = false;
    bool agendado_ = false;
};

TrocaDeFoco* trocaDeFoco()
{
    static QPointer<TrocaDeFoco> instancia;
    if (!instancia && qApp) {
        instancia = new TrocaDeFoco(qApp);
        qApp->installEventFilter(instancia);
    }
    return instancia;
}

// What the user typed ahead while a box of a field left stood over the next
// field: the characters go to that field once the box is answered, and
// never answer the box themselves (a plain "S" or "N" would choose Sim or
// Não, a blank press the focused button). Enter, Esc, Tab, the arrows and
// Alt with a letter still answer it.
class TeclasAdiantadas : public QObject {
public:
    TeclasAdiantadas(QMessageBox* caixa, QWidget* destino) : QObject(caixa), caixa_(caixa), destino_(destino)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if ((evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride) || !alvo->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(alvo);
        if (w != caixa_ && !caixa_->isAncestorOf(w))
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->text().isEmpty() || !tecla->text().front().isPrint()
            || (tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        if (evento->type() == QEvent::KeyPress)
            teclas_.push_back({tecla->key(), tecla->modifiers(), tecla->text()});
        evento->accept();
        return true;
    }

    // Once the exit check that showed the box has set the focus where it
    // wants it: the keys go to the field they were typed for when it holds
    // the focus; a check that brought the focus back to the field left
    // wants it typed again, and gets nothing of what was meant for the next.
    // The window may take a moment to get its activation back from the
    // box: while no widget holds the focus the keys wait (two seconds at
    // most).
    void entrega()
    {
        qApp->removeEventFilter(this);
        if (teclas_.empty() || !destino_)
            return;
        auto* espera = new QTimer(destino_);
        espera->setInterval(0);
        auto voltas = std::make_shared<int>(0);
        QObject::connect(espera, &QTimer::timeout, destino_, [espera, voltas, destino = destino_, teclas = teclas_] {
            QWidget* foco = QApplication::focusWidget();
            // The second turn comes after the exit check's own queued focus;
            // then, while the window waits for its activation, every 10 ms.
            if (++*voltas < 2)
                return;
            if (!foco && *voltas < 200) {
                espera->setInterval(10);
                return;
            }
            espera->deleteLater();
            espera->stop();
            if (!destino || foco != destino)
                return;
            for (const Tecla& t : teclas) {
                QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, t.tecla, t.modificadores, t.texto));
                QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyRelease, t.tecla, t.modificadores, t.texto));
            }
        });
        espera->start();
    }

private:
    struct Tecla {
        int tecla;
        Qt::KeyboardModifiers modificadores;
        QString texto;
    };
    QMessageBox* caixa_;
    QPointer<QWidget> destino_;
    std::vector<Tecla> teclas_;
};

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
    TrocaDeFoco* troca = trocaDeFoco();
    const bool deSaida = troca && troca->emAndamento();
    TeclasAdiantadas* adiantadas = deSaida ? new TeclasAdiantadas(&box, QApplication::focusWidget()) : nullptr;
    box.exec();
    if (adiantadas) {
        adiantadas->entrega();
        troca->marca();
    }
    const auto pressed = box.standardButton(box.clickedButton());
    for (int b = 1; b <= NoToAll; b <<= 1)
        if (toStandard(b) == pressed)
            return b;
    return safeAnswer(buttons);
}

}  // namespace

void installMessageBoxes()
{
    trocaDeFoco();
    setMessagePresenter(showMessageBox);
}

int execDialog(QDialog& dialog)
{
    if (Script::installed()) {
        if (auto handler = Script::takeDialog())
            return handler(dialog);
        QStringList textos;
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            if (!l->text().isEmpty())
                textos << l->text();
        for (const QPlainTextEdit* t : dialog.findChildren<QPlainTextEdit*>())
            textos << t->toPlainText();
        for (const QTextEdit* t : dialog.findChildren<QTextEdit*>())
            textos << t->toPlainText();
        Script::reportUnexpected(QStringLiteral("Unexpected dialog: ") + dialog.windowTitle() + QStringLiteral(" (")
                                 + QLatin1String(dialog.metaObject()->className()) + QStringLiteral("): ")
                                 + textos.join(QStringLiteral(" | ")).left(2000));
        return QDialog::Rejected;
    }
    return dialog.exec();
}

}  // namespace platform::ui
