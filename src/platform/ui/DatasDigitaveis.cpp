#include "platform/ui/DatasDigitaveis.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace platform::ui {

namespace {

// The date edit an event is for: the edit itself or the line edit inside it.
QDateTimeEdit* editDe(QObject* alvo)
{
    if (auto* edit = qobject_cast<QDateTimeEdit*>(alvo))
        return edit;
    if (qobject_cast<QLineEdit*>(alvo) && alvo->parent())
        return qobject_cast<QDateTimeEdit*>(alvo->parent());
    return nullptr;
}

class DatasDigitaveis : public QObject {
public:
    explicit DatasDigitaveis(std::function<QDate()> hoje, QObject* parent) : QObject(parent), hoje_(std::move(hoje)) {}

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::KeyPress:
            return tecla(alvo, static_cast<QKeyEvent*>(evento));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
            // A new entry: the next digit starts the date unless a section
            // is selected.
            if (digitando_ && editDe(alvo) == digitando_)
                digitando_ = nullptr;
            return false;
        default:
            return false;
        }
    }

private:
    bool tecla(QObject* alvo, const QKeyEvent* tecla)
    {
        const QString texto = tecla->text();
        if (texto.size() != 1 || (tecla->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return false;
        QDateTimeEdit* edit = editDe(alvo);
        if (!edit || edit->isReadOnly())
            return false;
        const QChar c = texto.front();
        if (c.isDigit()) {
            digito(edit);
            return false;
        }
        // A separator the toolkit would read as "go to the next section",
        // after the digits already went there.
        return c.isPunct() && digitando_ == edit && secaoInteiraSelecionada(edit) && edit->currentSectionIndex() > 0
            && edit->displayFormat().contains(c);
    }

    void digito(QDateTimeEdit* edit)
    {
        if (!edit->specialValueText().isEmpty() && edit->dateTime() == edit->minimumDateTime()) {
            const QDate inicio = hoje_ ? hoje_() : QDate();
            if (inicio.isValid() && inicio > edit->minimumDate() && inicio <= edit->maximumDate()) {
                edit->setDate(inicio);
                primeiraSecao(edit);
            }
        } else if (digitando_ != edit && !linha(edit)->hasSelectedText()) {
            primeiraSecao(edit);
        }
        digitando_ = edit;
    }

    static QLineEdit* linha(QDateTimeEdit* edit) { return edit->findChild<QLineEdit*>(); }

    static void primeiraSecao(QDateTimeEdit* edit)
    {
        edit->setCurrentSectionIndex(0);
        edit->setSelectedSection(edit->sectionAt(0));
    }

    static bool secaoInteiraSelecionada(QDateTimeEdit* edit)
    {
        const QLineEdit* l = linha(edit);
        return l && l->hasSelectedText() && l->selectedText() == edit->sectionText(edit->currentSection());
    }

    std::function<QDate()> hoje_;
    QPointer<QDateTimeEdit> digitando_;  // the edit the last digits went to, since it was entered
};

}  // namespace

void permiteDigitarDatas(std::function<QDate()> hoje)
{
    static QPointer<QObject> instalado;
    if (!qApp)
        return;
    delete instalado;
    instalado = new DatasDigitaveis(std::move(hoje), qApp);
    qApp->installEventFilter(instalado);
}

}  // namespace platform::ui
