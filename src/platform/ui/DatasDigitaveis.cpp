#include "platform/ui/DatasDigitaveis.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QPointer>

namespace platform::ui {

namespace {

class DatasVazias : public QObject {
public:
    explicit DatasVazias(std::function<QDate()> hoje, QObject* parent) : QObject(parent), hoje_(std::move(hoje)) {}

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->text().isEmpty() || !tecla->text().front().isDigit())
            return false;
        // The keys reach the edit or the line edit inside it.
        auto* edit = qobject_cast<QDateTimeEdit*>(alvo);
        if (!edit && alvo->parent())
            edit = qobject_cast<QDateTimeEdit*>(alvo->parent());
        if (!edit || edit->isReadOnly() || edit->specialValueText().isEmpty()
            || edit->dateTime() != edit->minimumDateTime())
            return false;
        const QDate inicio = hoje_ ? hoje_() : QDate();
        if (!inicio.isValid() || inicio <= edit->minimumDate() || inicio > edit->maximumDate())
            return false;
        edit->setDate(inicio);
        edit->setCurrentSectionIndex(0);
        edit->setSelectedSection(edit->sectionAt(0));
        return false;
    }

private:
    std::function<QDate()> hoje_;
};

}  // namespace

void permiteDigitarDatasVazias(std::function<QDate()> hoje)
{
    static QPointer<QObject> instalado;
    if (!qApp)
        return;
    delete instalado;
    instalado = new DatasVazias(std::move(hoje), qApp);
    qApp->installEventFilter(instalado);
}

}  // namespace platform::ui
