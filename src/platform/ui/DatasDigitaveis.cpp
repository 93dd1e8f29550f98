#include "platform/ui/DatasDigitaveis.h"

#include "platform/core/Messages.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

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
            if (QDateTimeEdit* edit = editDe(alvo); edit && edit == diaDe_) {
                diaDe_ = nullptr;
                diaDigitado_ = 0;
                diaRecusado_ = 0;
            }
            [[fallthrough]];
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
        if (repassando_)
            return false;
        QDateTimeEdit* edit = editDe(alvo);
        if (!edit || edit->isReadOnly())
            return false;
        const QString texto = tecla->text();
        const bool simples = texto.size() == 1 && !(tecla->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
        const QChar c = simples ? texto.front() : QChar();
        // After a refused day the digits of the same run are refused too:
        // they were typed for the day and would land in the other sections.
        if (diaRecusado_ > 0 && diaDe_ == edit) {
            if (c.isDigit()) {
                QApplication::beep();
                return true;
            }
            if (tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab && tecla->key() != Qt::Key_Return
                && tecla->key() != Qt::Key_Enter)
                diaRecusado_ = 0;
        }
        if (!simples)
            return false;
        if (c.isDigit()) {
            digito(edit);
            if (!aceitaDigitoDoDia(edit, c.digitValue()))
                return true;
            return repassa(edit, alvo, tecla);
        }
        // A separator the toolkit would read as "go to the next section",
        // after the digits already went there.
        if (c.isPunct() && digitando_ == edit && secaoInteiraSelecionada(edit) && edit->currentSectionIndex() > 0
            && edit->displayFormat().contains(c))
            return true;
        return diaDe_ == edit && c.isPunct() && repassa(edit, alvo, tecla);
    }

    // A digit for the day is kept as typed: the toolkit makes a day past
    // the end of the month shown that month's last day at once, so "31"
    // typed over November with "12" after it gave 30/12. A day no month has
    // (00, 32 and up) is refused as it is typed.
    bool aceitaDigitoDoDia(QDateTimeEdit* edit, int valor)
    {
        if (edit->currentSection() != QDateTimeEdit::DaySection)
            return true;
        if (diaDe_ != edit || secaoInteiraSelecionada(edit) || digitosDia_.size() >= 2)
            digitosDia_.clear();
        const int dia = digitosDia_.isEmpty() ? valor : digitosDia_.front().digitValue() * 10 + valor;
        ligaSaida(edit);
        diaDe_ = edit;
        if (!digitosDia_.isEmpty() && (dia == 0 || dia > 31)) {
            QApplication::beep();
            diaRecusado_ = dia;
            digitosDia_.clear();
            return false;
        }
        digitosDia_ += QChar(u'0' + valor);
        diaDigitado_ = dia;
        return true;
    }

    // The key handed on to the toolkit, then the day typed given back once
    // the digits moved past the day's section or completed the year:
    // inside a section still being typed the text would be written over.
    bool repassa(QDateTimeEdit* edit, QObject* alvo, const QKeyEvent* tecla)
    {
        const int secaoAntes = edit->currentSectionIndex();
        QKeyEvent copia(tecla->type(), tecla->key(), tecla->modifiers(), tecla->text(), tecla->isAutoRepeat(), tecla->count());
        repassando_ = true;
        QCoreApplication::sendEvent(alvo, &copia);
        repassando_ = false;
        if (diaDe_ != edit || edit->currentSection() == QDateTimeEdit::DaySection)
            return true;
        const bool anoCompleto = edit->currentSection() == QDateTimeEdit::YearSection
                                 && edit->sectionText(QDateTimeEdit::YearSection).size() == 4;
        if (edit->currentSectionIndex() != secaoAntes || anoCompleto)
            devolveDia(edit, true);
        return true;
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

    // The day typed, when the month and year now shown have it.
    void devolveDia(QDateTimeEdit* edit, bool mantemCursor)
    {
        const QDate data = edit->date();
        if (diaDigitado_ <= 0 || data.day() == diaDigitado_)
            return;
        const QDate comDia(data.year(), data.month(), diaDigitado_);
        if (!comDia.isValid() || comDia < edit->minimumDate() || comDia > edit->maximumDate())
            return;
        QLineEdit* l = linha(edit);
        const int secao = edit->currentSectionIndex();
        const int inicio = l ? l->selectionStart() : -1;
        const int tamanho = l ? l->selectionLength() : 0;
        const int cursor = l ? l->cursorPosition() : 0;
        edit->setDate(comDia);
        if (!mantemCursor || !l)
            return;
        edit->setCurrentSectionIndex(secao);
        if (inicio >= 0 && tamanho > 0)
            l->setSelection(inicio, tamanho);
        else
            l->setCursorPosition(cursor);
    }

    // Leaving the edit (or Enter) ends what was typed in it: the day typed
    // comes back, or, when the month and year left in it have no such day,
    // the edit says so and keeps the focus.
    void ligaSaida(QDateTimeEdit* edit)
    {
        if (edit->property(kLigada).toBool())
            return;
        edit->setProperty(kLigada, true);
        QObject::connect(edit, &QAbstractSpinBox::editingFinished, this, [this, edit] { saida(edit); });
    }

    void saida(QDateTimeEdit* edit)
    {
        if (diaDe_ != edit)
            return;
        devolveDia(edit, false);
        const int dia = diaDigitado_;
        const int recusado = diaRecusado_;
        const QDate data = edit->date();
        diaDe_ = nullptr;
        diaDigitado_ = 0;
        diaRecusado_ = 0;
        digitosDia_.clear();
        if (recusado <= 0 && (dia <= 0 || data.day() == dia))
            return;
        const QString nome = rotulo(edit);
        const QString em = nome.isEmpty() ? QString() : QStringLiteral(" em \"%1\"").arg(nome);
        if (recusado > 0)
            showWarning(QStringLiteral("Data inválida%1: nenhum mês tem o dia %2.").arg(em).arg(recusado, 2, 10, QLatin1Char('0')));
        else
            showWarning(QStringLiteral("Data inválida%1: %2/%3/%4 (o mês tem %5 dias).")
                            .arg(em)
                            .arg(dia, 2, 10, QLatin1Char('0'))
                            .arg(data.month(), 2, 10, QLatin1Char('0'))
                            .arg(data.year(), 4, 10, QLatin1Char('0'))
                            .arg(data.daysInMonth()));
        QPointer<QDateTimeEdit> volta(edit);
        QTimer::singleShot(0, edit, [volta] {
            if (!volta)
                return;
            volta->setFocus(Qt::OtherFocusReason);
            volta->setCurrentSection(QDateTimeEdit::DaySection);
            volta->setSelectedSection(QDateTimeEdit::DaySection);
        });
    }

    // The caption beside the edit, as the user reads it.
    static QString rotulo(const QDateTimeEdit* edit)
    {
        QString texto;
        if (QWidget* janela = edit->window())
            for (const QLabel* label : janela->findChildren<QLabel*>())
                if (label->buddy() == edit)
                    texto = label->text();
        if (texto.isEmpty() && edit->parentWidget())
            for (const QFormLayout* form : edit->parentWidget()->findChildren<QFormLayout*>())
                if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(const_cast<QDateTimeEdit*>(edit))))
                    texto = label->text();
        texto.remove(QLatin1Char('&'));
        texto = texto.trimmed();
        while (texto.endsWith(QLatin1Char(':')))
            texto = texto.chopped(1).trimmed();
        return texto;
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

    static constexpr const char* kLigada = "platform_ui_saidaDaData";

    std::function<QDate()> hoje_;
    QPointer<QDateTimeEdit> digitando_;  // the edit the last digits went to, since it was entered
    QPointer<QDateTimeEdit> diaDe_;      // the edit whose day was typed, since it was entered
    int diaDigitado_ = 0;                // that day, as typed
    int diaRecusado_ = 0;                // a day refused as it was typed there
    QString digitosDia_;                 // the digits typed into its day section so far
    bool repassando_ = false;            // a digit handed on to the toolkit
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
