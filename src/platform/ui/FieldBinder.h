#pragma once

#include "platform/db/DataSet.h"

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
// left or the row is posted.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    explicit FieldBinder(db::DataSource* source, QObject* parent = nullptr);

    void bind(QLineEdit* edit, const QString& field);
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
    // Writes every editor that holds a change into its field.
    void commitAll();
    // Writes the editors' changes, runs `action` on the row and shows the
    // row again, also when the action fails (its exception goes on).
    void runOnRow(const std::function<void()>& action);

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        std::function<void()> show;
        std::function<void()> commit;
        bool dirty = false;
        bool locked = false;
    };
    db::DataSet* dataSet() const { return source_ ? source_->dataSet() : nullptr; }
    void startEdit(Binding& b);
    static void commitIfDirty(Binding& b);
    void write(const QString& field, const QVariant& value);
    QVariant parseText(const QString& field, const QString& text) const;

    QPointer<db::DataSource> source_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    bool showing_ = false;
};

}  // namespace platform::ui
