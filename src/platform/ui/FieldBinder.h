#pragma once

#include "platform/db/DataSet.h"
#include "platform/ui/FieldText.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace platform::ui {

// Ties editors to the fields of a data source's dataset: the editors show
// the current row; typing in one puts the dataset in edit (when the data
// source allows it) and the value reaches the field when the editor is
// left or the row is posted. A line edit reads and shows its text in the
// Brazilian form (FieldText.h); a text that does not read is refused where
// it was typed: the message names the field, the editor keeps the text and
// the focus, and the field keeps its value. A post (or runOnRow) that finds
// a refused text tells the same and stops by SilentAbort.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    explicit FieldBinder(db::DataSource* source, QObject* parent = nullptr);

    // `kind` says what the text holds beyond the column's type (a CPF/CNPJ,
    // a CEP).
    void bind(QLineEdit* edit, const QString& field, TextKind kind = TextKind::Automatic);
    void bind(QPlainTextEdit* edit, const QString& field);
    // A flag field: checked writes the first value, unchecked the second.
    void bind(QCheckBox* box, const QString& field, const QString& checked = QStringLiteral("S"),
              const QString& unchecked = QStringLiteral("N"));
    // A list whose items carry the field's values as their data.
    void bind(QComboBox* combo, const QString& field);

    // Locks (true) or unlocks the editors bound inside `scope` (the scope
    // itself included): a locked line edit or memo is read-only, a locked
    // check box or list disabled, whatever the row allows. The lock holds
    // across refreshes until it is lifted by another call.
    void setReadOnly(const QWidget* scope, bool readOnly);
    // Is the editor bound and locked?
    bool isReadOnly(const QWidget* editor) const;

    // Shows the current row again in every editor.
    void refresh();
    // Puts a text chosen elsewhere (a folder picked in a dialog) into a bound
    // line edit as if it had been typed there and left: the dataset enters
    // its edit, and a text the field refuses (a folder longer than its
    // column) is told and stops the caller by SilentAbort, the field keeping
    // its value.
    void enterText(QLineEdit* edit, const QString& text);
    // Writes every editor that holds a change into its field; a refused
    // text is told and stops the caller by SilentAbort.
    void commitAll();
    // Writes the editors' changes, runs `action` on the row and shows the
    // row again, also when the action fails (its exception goes on).
    void runOnRow(const std::function<void()>& action);

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        std::function<void()> show;
        // Writes the editor's value; returns why it is refused, empty when written.
        std::function<QString()> commit;
        bool dirty = false;
        bool locked = false;
    };
    db::DataSet* dataSet() const { return source_ ? source_->dataSet() : nullptr; }
    void startEdit(Binding& b);
    static QString commitIfDirty(Binding& b);
    void leave(Binding& b);
    void tellRefusal(Binding& b, const QString& refusal);
    void write(const QString& field, const QVariant& value);
    QString fieldName(const QWidget* editor, const QString& field) const;

    QPointer<db::DataSource> source_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    bool showing_ = false;
    bool refusing_ = false;
};

}  // namespace platform::ui
