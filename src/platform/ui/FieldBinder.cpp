#include "platform/ui/FieldBinder.h"

#include "platform/core/Decimal.h"
#include "platform/ui/DataSetModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform::ui {

using db::DataSetState;

FieldBinder::FieldBinder(db::DataSource* source, QObject* parent) : QObject(parent), source_(source)
{
    connect(source, &db::DataSource::dataChanged, this, [this](int column) {
        if (showing_)
            return;
        db::DataSet* ds = dataSet();
        if (column < 0 || !ds || size_t(column) >= ds->columns().size()) {
            refresh();
            return;
        }
        // One field written by the program (a key given at the save, a
        // lookup): its editors show it, while what the user typed into
        // another editor and has not handed over yet stays for the post.
        const QString& field = ds->columns()[size_t(column)].name;
        showing_ = true;
        for (auto& b : bindings_) {
            if (b->widget && (!b->dirty || b->field.compare(field, Qt::CaseInsensitive) == 0)) {
                b->show();
                b->dirty = false;
            }
        }
        showing_ = false;
    });
    connect(source, &db::DataSource::stateChanged, this, [this] {
        if (!showing_)
            refresh();
    });
    connect(source, &db::DataSource::updateRecord, this, &FieldBinder::commitAll);
}

void FieldBinder::refresh()
{
    showing_ = true;
    for (auto& b : bindings_) {
        if (b->widget) {
            b->show();
            b->dirty = false;
        }
    }
    showing_ = false;
}

void FieldBinder::setReadOnly(const QWidget* scope, bool readOnly)
{
    if (!scope)
        return;
    for (auto& b : bindings_) {
        if (!b->widget || (b->widget != scope && !scope->isAncestorOf(b->widget)))
            continue;
        // What was typed before the lock still reaches its field.
        if (readOnly)
            commitIfDirty(*b);
        b->locked = readOnly;
        // Only the lock changes: the editor keeps what it holds, and a
        // lock applied while the binder is itself at work leaves it so.
        const bool estava = showing_;
        showing_ = true;
        if (auto* edit = qobject_cast<QLineEdit*>(b->widget.data()))
            edit->setReadOnly(readOnly || !dataSet() || !dataSet()->active() || dataSet()->fieldIndex(b->field) < 0
                              || (dataSet()->findFieldDef(b->field) && dataSet()->findFieldDef(b->field)->readOnly));
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(b->widget.data()))
            memo->setReadOnly(readOnly || !dataSet() || !dataSet()->active() || dataSet()->fieldIndex(b->field) < 0);
        else
            b->widget->setEnabled(!readOnly && dataSet() && dataSet()->active() && dataSet()->fieldIndex(b->field) >= 0);
        showing_ = estava;
    }
}

bool FieldBinder::isReadOnly(const QWidget* editor) const
{
    for (const auto& b : bindings_)
        if (b->widget == editor)
            return b->locked;
    return false;
}

void FieldBinder::commitAll()
{
    for (auto& b : bindings_)
        if (b->widget)
            commitIfDirty(*b);
}

void FieldBinder::runOnRow(const std::function<void()>& action)
{
    commitAll();
    try {
        action();
    } catch (...) {
        refresh();
        throw;
    }
    refresh();
}

void FieldBinder::commitIfDirty(Binding& b)
{
    if (!b.dirty)
        return;
    b.dirty = false;
    b.commit();
}

void FieldBinder::startEdit(Binding& b)
{
    db::DataSet* ds = dataSet();
    if (showing_ || !ds || !ds->active())
        return;
    if (ds->state() == DataSetState::Browse && source_->autoEdit) {
        // Entering the edit changes no value: the editors keep what the user typed.
        showing_ = true;
        try {
            ds->edit();
        } catch (...) {
            showing_ = false;
            throw;
        }
        showing_ = false;
    }
    b.dirty = true;
}

void FieldBinder::write(const QString& field, const QVariant& value)
{
    db::DataSet* ds = dataSet();
    if (!ds || (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert))
        return;
    showing_ = true;
    try {
        ds->setFieldValue(field, value);
    } catch (...) {
        showing_ = false;
        throw;
    }
    showing_ = false;
}

QVariant FieldBinder::parseText(const QString& field, const QString& text) const
{
    db::DataSet* ds = dataSet();
    const db::FieldDef* def = ds ? ds->findFieldDef(field) : nullptr;
    if (text.isEmpty())
        return QVariant();
    if (!def)
        return text;
    if (def->isNumeric()) {
        QString t = text.trimmed();
        t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        // An exact column takes the typed digits as they are, never through
        // a binary value.
        if (def->type == db::FieldType::Numeric) {
            const std::optional<Decimal> exato = Decimal::parseSql(t);
            if (!exato)
                throw db::DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
            return QVariant::fromValue(*exato);
        }
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok)
            throw db::DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
        if (def->type == db::FieldType::Integer || def->type == db::FieldType::SmallInt || def->type == db::FieldType::BigInt)
            return QVariant(qint64(v));
        return v;
    }
    if (def->type == db::FieldType::Date || def->type == db::FieldType::Timestamp) {
        const QDate d = QDate::fromString(text.trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw db::DatabaseError(QStringLiteral("'%1' is not a valid date").arg(text));
        return def->type == db::FieldType::Date ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0)));
    }
    return text;
}

void FieldBinder::bind(QLineEdit* edit, const QString& field)
{
    auto b = std::make_unique<Binding>();
    Binding* raw = b.get();
    b->widget = edit;
    b->field = field;
    b->show = [this, edit, field, raw] {
        db::DataSet* ds = dataSet();
        const bool active = ds && ds->active() && ds->fieldIndex(field) >= 0;
        const db::FieldDef* def = active ? ds->findFieldDef(field) : nullptr;
        edit->setText(active ? displayText(def, ds->fieldByName(field).value()) : QString());
        if (def && def->size > 0 && !def->isNumeric())
            edit->setMaxLength(def->size);
        edit->setReadOnly(!active || (def && def->readOnly) || raw->locked);
    };
    b->commit = [this, edit, field] { write(field, parseText(field, edit->text())); };
    connect(edit, &QLineEdit::textEdited, this, [this, raw] { startEdit(*raw); });
    connect(edit, &QLineEdit::editingFinished, this, [raw] { commitIfDirty(*raw); });
    bindings_.push_back(std::move(b));
    raw->show();
}

void FieldBinder::bind(QPlainTextEdit* edit, const QString& field)
{
    auto b = std::make_unique<Binding>();
    Binding* raw = b.get();
    b->widget = edit;
    b->field = field;
    b->show = [this, edit, field, raw] {
        db::DataSet* ds = dataSet();
        const bool active = ds && ds->active() && ds->fieldIndex(field) >= 0;
        edit->setPlainText(active ? ds->fieldByName(field).asString() : QString());
        edit->setReadOnly(!active || raw->locked);
    };
    b->commit = [this, edit, field] {
        const QString t = edit->toPlainText();
        write(field, t.isEmpty() ? QVariant() : QVariant(t));
    };
    connect(edit, &QPlainTextEdit::textChanged, this, [this, raw] { startEdit(*raw); });
    bindings_.push_back(std::move(b));
    raw->show();
}

void FieldBinder::bind(QCheckBox* box, const QString& field, const QString& checked, const QString& unchecked)
{
    auto b = std::make_unique<Binding>();
    Binding* raw = b.get();
    b->widget = box;
    b->field = field;
    b->show = [this, box, field, checked, raw] {
        db::DataSet* ds = dataSet();
        const bool active = ds && ds->active() && ds->fieldIndex(field) >= 0;
        box->setChecked(active && ds->fieldByName(field).asString() == checked);
        box->setEnabled(active && !raw->locked);
    };
    b->commit = [this, box, field, checked, unchecked] { write(field, box->isChecked() ? checked : unchecked); };
    connect(box, &QCheckBox::toggled, this, [this, raw] {
        startEdit(*raw);
        commitIfDirty(*raw);
    });
    bindings_.push_back(std::move(b));
    raw->show();
}

void FieldBinder::bind(QComboBox* combo, const QString& field)
{
    auto b = std::make_unique<Binding>();
    Binding* raw = b.get();
    b->widget = combo;
    b->field = field;
    b->show = [this, combo, field, raw] {
        db::DataSet* ds = dataSet();
        const bool active = ds && ds->active() && ds->fieldIndex(field) >= 0;
        const QVariant v = active ? ds->fieldByName(field).value() : QVariant();
        int found = -1;
        for (int i = 0; i < combo->count() && v.isValid(); ++i)
            if (combo->itemData(i).toString() == v.toString())
                found = i;
        combo->setCurrentIndex(found);
        combo->setEnabled(active && !raw->locked);
    };
    b->commit = [this, combo, field] { write(field, combo->currentData()); };
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, raw] {
        startEdit(*raw);
        commitIfDirty(*raw);
    });
    bindings_.push_back(std::move(b));
    raw->show();
}

}  // namespace platform::ui
