#include "platform/ui/FieldBinder.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/DataSetModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform::ui {

namespace {

// A bound editor the screen locked (or whose field is the program's own)
// looks locked: its background takes the window's colour, so the user does
// not type into a field that takes nothing. Unlocked it gets the palette
// back. An editor with a style sheet of its own keeps the screen's colours.
void mostraTrava(QWidget* editor, bool travado)
{
    static const char* const kPropriedade = "platform_ui_travado";
    if (!editor || !editor->styleSheet().isEmpty() || editor->property(kPropriedade).toBool() == travado)
        return;
    editor->setProperty(kPropriedade, travado);
    QPalette p = editor->palette();
    p.setBrush(QPalette::Base, travado ? p.brush(QPalette::Window) : QApplication::palette(editor).brush(QPalette::Base));
    editor->setPalette(p);
}

}  // namespace

using db::DataSetState;

namespace {

// What an emptied editor of a number writes when its column is NOT NULL
// with a number as its default (of the column or of its domain): that
// default, as an insert leaving the column out would store. Null otherwise.
QVariant emptiedNumberDefault(db::DataSet& ds, const QString& field)
{
    const int column = ds.fieldIndex(field);
    const db::FieldDef* def = ds.findFieldDef(field);
    if (column < 0 || !def || !def->isNumeric() || def->kind != db::FieldKind::Data || ds.columns()[size_t(column)].nullable
        || !ds.transaction())
        return QVariant();
    const QString table = def->originTable().isEmpty() ? ds.columns()[size_t(column)].relation : def->originTable();
    if (table.isEmpty())
        return QVariant();
    db::Query q(ds.database(), ds.transaction());
    q.setSql(QStringLiteral("select coalesce(rf.RDB$DEFAULT_SOURCE, f.RDB$DEFAULT_SOURCE) from RDB$RELATION_FIELDS rf "
                            "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                            "where rf.RDB$RELATION_NAME = :tabela and rf.RDB$FIELD_NAME = :coluna"));
    q.setParam(QStringLiteral("tabela"), table);
    q.setParam(QStringLiteral("coluna"), def->originColumn());
    q.open();
    if (q.eof() || q.field(0).isNull())
        return QVariant();
    QString text = q.field(0).asString().trimmed();
    if (text.startsWith(QLatin1String("default"), Qt::CaseInsensitive))
        text = text.mid(7).trimmed();
    const std::optional<Decimal> value = Decimal::parseSql(text);
    if (!value)
        return QVariant();
    const db::FieldType type = ds.columns()[size_t(column)].type;
    if (type == db::FieldType::SmallInt || type == db::FieldType::Integer || type == db::FieldType::BigInt)
        return QVariant(qlonglong(value->truncated()));
    return QVariant::fromValue(*value);
}

}  // namespace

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
        // What was typed before the lock still reaches its field; a refused
        // text stays in the editor for the user to see.
        if (readOnly)
            commitIfDirty(*b);
        b->locked = readOnly;
        // Only the lock changes: the editor keeps what it holds, and a
        // lock applied while the binder is itself at work leaves it so.
        const bool estava = showing_;
        showing_ = true;
        if (auto* edit = qobject_cast<QLineEdit*>(b->widget.data())) {
            edit->setReadOnly(readOnly || !dataSet() || !dataSet()->active() || dataSet()->fieldIndex(b->field) < 0
                              || (dataSet()->findFieldDef(b->field) && dataSet()->findFieldDef(b->field)->readOnly));
            mostraTrava(edit, readOnly);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(b->widget.data())) {
            memo->setReadOnly(readOnly || !dataSet() || !dataSet()->active() || dataSet()->fieldIndex(b->field) < 0);
            mostraTrava(memo, readOnly);
        }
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
    for (auto& b : bindings_) {
        if (!b->widget)
            continue;
        const QString refusal = commitIfDirty(*b);
        if (!refusal.isEmpty()) {
            tellRefusal(*b, refusal);
            throw SilentAbort{};
        }
    }
}

void FieldBinder::enterText(QLineEdit* edit, const QString& text)
{
    for (auto& b : bindings_) {
        if (b->widget != edit)
            continue;
        startEdit(*b);
        edit->setText(text);
        b->dirty = true;
        const QString refusal = commitIfDirty(*b);
        if (!refusal.isEmpty()) {
            tellRefusal(*b, refusal);
            throw SilentAbort{};
        }
        showing_ = true;
        b->show();
        showing_ = false;
        return;
    }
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

QString FieldBinder::commitIfDirty(Binding& b)
{
    if (!b.dirty)
        return QString();
    b.dirty = false;
    try {
        const QString refusal = b.commit();
        // A refused text is still a change the field has not taken.
        b.dirty = !refusal.isEmpty();
        return refusal;
    } catch (...) {
        b.dirty = true;
        throw;
    }
}

void FieldBinder::leave(Binding& b)
{
    if (refusing_)
        return;
    const bool dirty = b.dirty;
    const QString refusal = commitIfDirty(b);
    if (!refusal.isEmpty()) {
        tellRefusal(b, refusal);
        return;
    }
    // The value taken shows as the field has it ("25" becomes "25,00").
    db::DataSet* ds = dataSet();
    if (dirty && b.widget && ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert)) {
        showing_ = true;
        b.show();
        showing_ = false;
    }
}

void FieldBinder::tellRefusal(Binding& b, const QString& refusal)
{
    // The message box takes the focus: the editor's own leaving then is not
    // a second refusal.
    refusing_ = true;
    try {
        messageBox(refusal, Icon::Warning);
    } catch (...) {
        refusing_ = false;
        throw;
    }
    refusing_ = false;
    if (b.widget)
        b.widget->setFocus();
}

QString FieldBinder::fieldName(const QWidget* editor, const QString& field) const
{
    // The caption the user sees beside the editor, else the field's label.
    QString caption;
    if (editor && editor->window())
        for (const QLabel* label : editor->window()->findChildren<QLabel*>())
            if (label->buddy() == editor)
                caption = label->text();
    if (caption.isEmpty() && editor && editor->parentWidget())
        for (const QFormLayout* form : editor->parentWidget()->findChildren<QFormLayout*>())
            if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(editor))))
                caption = label->text();
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('*')))
        caption = caption.chopped(1).trimmed();
    if (!caption.isEmpty())
        return caption;
    db::DataSet* ds = dataSet();
    const db::FieldDef* def = ds ? ds->findFieldDef(field) : nullptr;
    return def ? def->displayName() : field;
}

void FieldBinder::startEdit(Binding& b)
{
    db::DataSet* ds = dataSet();
    if (showing_ || !ds || !ds->active())
        return;
    if (ds->state() == DataSetState::Browse && source_->autoEdit) {
        // Entering the edit changes no value: the editors keep what the user
        // typed. On an empty dataset there is no row to edit: what is typed
        // or chosen begins a new one.
        const bool novaLinha = ds->currentRow() < 0;
        showing_ = true;
        try {
            if (novaLinha)
                ds->insert();
            else
                ds->edit();
        } catch (...) {
            showing_ = false;
            throw;
        }
        // The other editors show the new row (and what its insert rules gave it).
        if (novaLinha)
            for (auto& other : bindings_)
                if (other.get() != &b && other->widget) {
                    other->show();
                    other->dirty = false;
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
        // A lookup that names the key just chosen shows the new name (the
        // code of a model, the name of a company).
        for (auto& b : bindings_) {
            const db::FieldDef* d = b->widget && !b->dirty ? ds->findFieldDef(b->field) : nullptr;
            if (d && d->kind == db::FieldKind::Lookup
                && d->keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(field, Qt::CaseInsensitive))
                b->show();
        }
    } catch (...) {
        showing_ = false;
        throw;
    }
    showing_ = false;
}

void FieldBinder::bind(QLineEdit* edit, const QString& field, TextKind kind)
{
    auto b = std::make_unique<Binding>();
    Binding* raw = b.get();
    b->widget = edit;
    b->field = field;
    b->show = [this, edit, field, kind, raw] {
        db::DataSet* ds = dataSet();
        const bool active = ds && ds->active() && ds->fieldIndex(field) >= 0;
        const db::FieldDef* def = active ? ds->findFieldDef(field) : nullptr;
        edit->setText(active ? editorText(def, kind, ds->fieldByName(field).value()) : QString());
        if (const int length = active ? editorMaxLength(def, kind) : 0; length > 0)
            edit->setMaxLength(length);
        edit->setReadOnly(!active || (def && def->readOnly) || raw->locked);
        mostraTrava(edit, (def && def->readOnly) || raw->locked);
    };
    b->commit = [this, edit, field, kind] {
        db::DataSet* ds = dataSet();
        const TypedValue typed = readTypedText(ds ? ds->findFieldDef(field) : nullptr, kind, edit->text(), fieldName(edit, field));
        if (!typed.refusal.isEmpty())
            return typed.refusal;
        if (ds && edit->text().trimmed().isEmpty() && kind == TextKind::Automatic)
            write(field, emptiedNumberDefault(*ds, field));
        else
            write(field, typed.value);
        return QString();
    };
    connect(edit, &QLineEdit::textEdited, this, [this, raw] { startEdit(*raw); });
    connect(edit, &QLineEdit::editingFinished, this, [this, raw] { leave(*raw); });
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
        mostraTrava(edit, raw->locked);
    };
    b->commit = [this, edit, field] {
        const QString t = edit->toPlainText();
        write(field, t.isEmpty() ? QVariant() : QVariant(t));
        return QString();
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
    b->commit = [this, box, field, checked, unchecked] {
        write(field, box->isChecked() ? checked : unchecked);
        return QString();
    };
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
        for (int i = 0; i < combo->count() && v.isValid() && !v.isNull(); ++i)
            if (combo->itemData(i).toString() == v.toString())
                found = i;
        // An empty field shows the list's entry without a key ("<TODOS>",
        // "<NENHUM>"), the one whose choice saved it empty.
        if (active && (!v.isValid() || v.isNull()))
            for (int i = 0; i < combo->count() && found < 0; ++i)
                if (!combo->itemData(i).isValid())
                    found = i;
        combo->setCurrentIndex(found);
        combo->setEnabled(active && !raw->locked);
    };
    b->commit = [this, combo, field] {
        write(field, combo->currentData());
        return QString();
    };
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, raw, combo](int indice) {
        const QVariant escolhido = combo->itemData(indice);
        startEdit(*raw);
        // The new row a choice begins (its rules, or the screen's lists
        // filled again) may have shown the row's empty value in the list
        // meanwhile: the item the user chose is what the field takes.
        if (escolhido.isValid() && combo->currentData() != escolhido)
            if (const int i = combo->findData(escolhido); i >= 0)
                combo->setCurrentIndex(i);
        commitIfDirty(*raw);
    });
    bindings_.push_back(std::move(b));
    raw->show();
}

}  // namespace platform::ui
