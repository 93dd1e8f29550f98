#include "platform/db/DataSet.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <optional>

namespace platform::db {

namespace {

bool isEmptyValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

QString lookupKey(const QVariantList& values)
{
    QStringList parts;
    for (const QVariant& v : values)
        parts << ((!v.isValid() || v.isNull()) ? QStringLiteral("\x01") : v.toString());
    return parts.join(QChar(0x1f));
}

// Whether a column's value differs from the one read. Values of different
// kinds count as different (writing an unchanged value again is harmless;
// missing a change is not), and so does null against anything else.
bool differs(const QVariant& a, const QVariant& b)
{
    const bool nullA = !a.isValid() || a.isNull();
    const bool nullB = !b.isValid() || b.isNull();
    if (nullA || nullB)
        return nullA != nullB;
    return !(a == b);
}

// Whether the dataset holds the column's values as platform::Decimal: the
// NUMERIC and DECIMAL columns of up to four places (see setExactNumbers).
bool heldAsDecimal(const ColumnInfo& c)
{
    return !c.isVirtual && c.type == FieldType::Numeric && c.scale < 0 && c.scale >= -platform::Decimal::places;
}

// A value the program writes into such a column, as the Decimal the column
// holds: a double by its exact binary value rounded half up to four places,
// integers exactly, text in SQL or Brazilian form. A value that is no number
// (or out of the Decimal's range) stays as given, for the engine to refuse.
QVariant asHeldDecimal(const QVariant& value)
{
    using platform::Decimal;
    if (!value.isValid() || value.isNull() || value.metaType() == QMetaType::fromType<Decimal>())
        return value;
    try {
        switch (value.typeId()) {
        case QMetaType::Double: case QMetaType::Float:
            return QVariant::fromValue(Decimal::fromDouble(value.toDouble()));
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
        case QMetaType::UShort: case QMetaType::Long:
            return QVariant::fromValue(Decimal::fromInt64(value.toLongLong()));
        case QMetaType::QString: {
            std::optional<Decimal> d = Decimal::parseSql(value.toString().trimmed());
            if (!d)
                d = Decimal::parseBrazilian(value.toString());
            return d ? QVariant::fromValue(*d) : value;
        }
        default:
            return value;
        }
    } catch (const std::exception&) {
        return value;
    }
}

}  // namespace

// --- FieldDef ---------------------------------------------------------------

QString FieldDef::originTable() const
{
    static const QRegularExpression re(QStringLiteral("^\"?([^\".]+)\"?\\."));
    const auto m = re.match(origin);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QString FieldDef::originColumn() const
{
    static const QRegularExpression re(QStringLiteral("\\.\"?([^\".]+)\"?$"));
    const auto m = re.match(origin);
    return m.hasMatch() ? m.captured(1).toUpper() : name.toUpper();
}

// --- DataSet ----------------------------------------------------------------

DataSet::DataSet(Database* database, Transaction* transaction) : Query(database, transaction)
{
    // Amounts are held exactly from the read to the write.
    setExactNumbers(true);
    // A grid's rows are read as far as it shows them, whatever commits
    // around it.
    setReadsApart(true);
}

DataSet::~DataSet()
{
    for (DataSource* s : std::vector<DataSource*>(sources_))
        s->dataSet_ = nullptr;
}

FieldDef& DataSet::addField(const FieldDef& def)
{
    defs_.push_back(def);
    return defs_.back();
}

const FieldDef* DataSet::findFieldDef(const QString& name) const
{
    for (const FieldDef& d : defs_)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

FieldDef& DataSet::fieldDef(const QString& name)
{
    for (FieldDef& d : defs_)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return d;
    throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(objectName, name));
}

std::vector<int> DataSet::visibleColumns() const
{
    std::vector<int> out;
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].visible && i < defColumn_.size() && defColumn_[i] >= 0)
            out.push_back(defColumn_[i]);
    return out;
}

void DataSet::showFields(const std::vector<std::pair<QString, QString>>& fields)
{
    if (isOpen())
        throw DatabaseError(QStringLiteral("%1: the fields a grid shows are chosen before it opens").arg(objectName));
    // The update statements keep finding rows by the key declared first,
    // wherever the grid's order puts it.
    if (key_.isEmpty())
        key_ = keyField();
    std::vector<FieldDef> ordered;
    ordered.reserve(defs_.size());
    for (const auto& [name, title] : fields) {
        auto it = std::find_if(defs_.begin(), defs_.end(), [&](const FieldDef& d) {
            return d.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it == defs_.end())
            throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(objectName, name));
        it->visible = true;
        it->displayLabel = title;
        ordered.push_back(std::move(*it));
        defs_.erase(it);
    }
    const size_t shown = ordered.size();
    for (FieldDef& d : defs_) {
        d.visible = false;
        ordered.push_back(std::move(d));
    }
    // A key the grid does not show stays the first field, where the record
    // toolbar looks for it.
    const auto key = std::find_if(ordered.begin() + std::ptrdiff_t(shown), ordered.end(), [](const FieldDef& d) {
        return d.kind == FieldKind::Data;
    });
    if (!key_.isEmpty() && key != ordered.end() && key->originColumn() == key_)
        std::rotate(ordered.begin(), key, key + 1);
    defs_ = std::move(ordered);
}

int DataSet::columnOf(const QString& name) const
{
    const int c = fieldIndex(name);
    if (c < 0)
        throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(objectName, name));
    return c;
}

void DataSet::beforeOpen()
{
    if (BeforeOpen)
        BeforeOpen(*this);
}

// Declared fields find their columns; without declarations the result's
// columns become the fields.
void DataSet::bindDeclaredColumns()
{
    if (defs_.empty()) {
        for (const ColumnInfo& c : columns()) {
            FieldDef d;
            d.name = c.name;
            if (!c.relation.isEmpty())
                d.origin = QStringLiteral("\"%1\".\"%2\"").arg(c.relation, c.origin);
            d.type = c.type;
            d.size = c.type == FieldType::Char || c.type == FieldType::VarChar ? int(c.length) : 0;
            d.scale = -c.scale;
            d.required = !c.nullable;
            defs_.push_back(d);
        }
    }
    defColumn_.assign(defs_.size(), -1);
    for (size_t i = 0; i < defs_.size(); ++i) {
        const FieldDef& d = defs_[i];
        if (d.kind == FieldKind::Data) {
            const int c = fieldIndex(d.name);
            if (c < 0)
                throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(objectName, d.name));
            defColumn_[i] = c;
        } else {
            const int existing = fieldIndex(d.name);
            if (existing >= 0 && columns()[size_t(existing)].isVirtual) {
                defColumn_[i] = existing;
                continue;
            }
            ColumnInfo c;
            c.name = d.name.toUpper();
            c.type = d.type;
            addVirtualColumn(c);
            defColumn_[i] = fieldCount() - 1;
        }
    }
}

void DataSet::afterOpen()
{
    try {
        bindDeclaredColumns();
    } catch (...) {
        close();
        throw;
    }
    deleted_.clear();
    editRow_ = -1;
    modified_ = false;
    setState(DataSetState::Browse);
    if (AfterOpen)
        AfterOpen(*this);
}

void DataSet::afterClose()
{
    deleted_.clear();
    editRow_ = -1;
    modified_ = false;
    setState(DataSetState::Inactive);
    if (AfterClose)
        AfterClose(*this);
}

void DataSet::afterScroll()
{
    if (state_ == DataSetState::Inactive)
        return;
    if (AfterScroll)
        AfterScroll(*this);
    notifyData(-1);
}

void DataSet::beforeScroll()
{
    // Moving away posts a changed row and drops an untouched one.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        checkBrowseMode();
}

void DataSet::setState(DataSetState s)
{
    if (state_ == s)
        return;
    state_ = s;
    if (controlsDisabled_)
        return;
    for (DataSource* src : std::vector<DataSource*>(sources_))
        src->emitState();
}

void DataSet::notifyData(int column)
{
    if (controlsDisabled_)
        return;
    for (DataSource* src : std::vector<DataSource*>(sources_))
        src->emitData(column);
}

void DataSet::enableControls()
{
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        for (DataSource* src : std::vector<DataSource*>(sources_)) {
            src->emitState();
            src->emitData(-1);
        }
    }
}

void DataSet::addDataSource(DataSource* source)
{
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void DataSet::removeDataSource(DataSource* source) { std::erase(sources_, source); }

void DataSet::checkActive() const
{
    if (!isOpen())
        throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(objectName));
}

void DataSet::checkBrowseMode()
{
    checkActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        if (modified_)
            post();
        else
            cancel();
    }
}

QVariant DataSet::nextGeneratorValue()
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!plain.match(generator_.generator).hasMatch())
        throw DatabaseError(QStringLiteral("Invalid generator '%1'").arg(generator_.generator));
    Query q(database(), transaction());
    q.setSql(QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(generator_.generator).arg(generator_.increment));
    q.open();
    return q.field(0).asInt64();
}

void DataSet::insert()
{
    checkBrowseMode();
    if (BeforeInsert)
        BeforeInsert(*this);
    const int at = currentRow() < 0 ? 0 : currentRow();
    insertRow(at);
    editRow_ = at;
    editSaved_.clear();
    editBaseline_.clear();
    setPosition(at, false, false);
    modified_ = false;
    setState(DataSetState::Insert);
    if (hasGenerator() && generator_.applyEvent == GeneratorApply::OnNewRecord)
        setRowValue(editRow_, columnOf(generator_.field), nextGeneratorValue());
    if (OnNewRecord)
        OnNewRecord(*this);
    notifyData(-1);
    if (AfterInsert)
        AfterInsert(*this);
    afterScroll();
}

void DataSet::edit()
{
    checkActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    if (currentRow() < 0)
        throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName));
    if (BeforeEdit)
        BeforeEdit(*this);
    editRow_ = currentRow();
    editSaved_ = rowValues(editRow_);
    modified_ = false;
    setState(DataSetState::Edit);
    notifyData(-1);
    if (AfterEdit)
        AfterEdit(*this);
    // What AfterEdit wrote is the rules', not the user's.
    editBaseline_ = rowValues(editRow_);
}

void DataSet::setFieldValue(const QString& name, const QVariant& value) { setFieldValue(columnOf(name), value); }

void DataSet::setFieldValue(int column, const QVariant& value)
{
    const ColumnInfo& c = columns()[size_t(column)];
    if (calcRow_ >= 0) {
        // Inside OnCalcFields: the calculated values of the row being read.
        if (c.isVirtual) {
            calcValues_[size_t(column)] = value;
            return;
        }
        throw DatabaseError(QStringLiteral("%1: Field '%2' cannot be modified").arg(objectName, c.name));
    }
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName));
    if (c.isVirtual)
        throw DatabaseError(QStringLiteral("%1: Field '%2' cannot be modified").arg(objectName, c.name));
    if (const FieldDef* d = findFieldDef(c.name); d && d->readOnly)
        throw DatabaseError(QStringLiteral("%1: Field '%2' cannot be modified").arg(objectName, d->displayName()));
    setRowValue(editRow_, column, heldAsDecimal(c) ? asHeldDecimal(value) : value);
    modified_ = true;
    notifyData(column);
}

QVariant DataSet::oldValue(const QString& name) const
{
    const int c = fieldIndex(name);
    if (c < 0 || !posting_ || postingOld_.empty())
        return QVariant();
    return postingOld_[size_t(c)];
}

void DataSet::checkRequired()
{
    for (size_t i = 0; i < defs_.size(); ++i) {
        const FieldDef& d = defs_[i];
        if (!d.required || d.kind != FieldKind::Data)
            continue;
        if (hasGenerator() && generator_.applyEvent == GeneratorApply::OnServer
            && d.name.compare(generator_.field, Qt::CaseInsensitive) == 0)
            continue;
        if (isEmptyValue(valueAt(editRow_, defColumn_[i])))
            throw DatabaseError(QStringLiteral("Field '%1' must have a value").arg(d.displayName()));
    }
}

void DataSet::updateRecord()
{
    if (!isOpen() || (state_ != DataSetState::Edit && state_ != DataSetState::Insert))
        return;
    for (DataSource* src : std::vector<DataSource*>(sources_))
        emit src->updateRecord();
}

void DataSet::post()
{
    checkActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    updateRecord();
    if (state_ == DataSetState::Insert && hasGenerator() && generator_.applyEvent == GeneratorApply::OnPost
        && isEmptyValue(valueAt(editRow_, columnOf(generator_.field))))
        setRowValue(editRow_, columnOf(generator_.field), nextGeneratorValue());

    const bool inserting = state_ == DataSetState::Insert;
    postingOld_ = inserting ? std::vector<QVariant>() : editSaved_;
    // The row as the edit left it, before BeforePost's rules write theirs.
    const std::vector<QVariant> edit = inserting ? std::vector<QVariant>() : rowValues(editRow_);
    posting_ = true;
    try {
        // A refusal (a message and the silent abort) leaves the row in its
        // state with the user's values, and takes back whatever BeforePost
        // wrote in the transaction (the change log, say).
        std::optional<Savepoint> savepoint;
        if (BeforePost && transaction())
            savepoint.emplace(*transaction());
        if (BeforePost)
            BeforePost(*this);
        checkRequired();
        // The columns this edit changed: the ones its save must find as they
        // were read. What only the rules wrote is left out of that match.
        std::vector<bool> edited(edit.size(), false);
        for (size_t c = 0; c < edit.size(); ++c)
            edited[c] = c >= editBaseline_.size() || differs(edit[c], editBaseline_[c]);
        const bool writeNow = !cachedUpdates && updateObject_;
        if (writeNow)
            writeRowNow(editRow_, inserting ? UpdateStatus::Inserted : UpdateStatus::Modified, edited);
        if (savepoint)
            savepoint->release();
        if (!writeNow && inserting) {
            setRowStatus(editRow_, int(UpdateStatus::Inserted));
        } else if (!writeNow && rowStatus(editRow_) == int(UpdateStatus::Unmodified)) {
            setRowStatus(editRow_, int(UpdateStatus::Modified));
            setRowOriginal(editRow_, editSaved_);
            setRowEdited(editRow_, std::move(edited));
        } else if (!writeNow && rowStatus(editRow_) == int(UpdateStatus::Modified)) {
            // Posted again before the apply: the edits add up.
            if (const std::vector<bool>* before = rowEdited(editRow_)) {
                for (size_t c = 0; c < edited.size() && c < before->size(); ++c)
                    edited[c] = edited[c] || (*before)[c];
                setRowEdited(editRow_, std::move(edited));
            }
        }
    } catch (...) {
        posting_ = false;
        throw;
    }
    editSaved_.clear();
    editBaseline_.clear();
    modified_ = false;
    const int row = editRow_;
    editRow_ = -1;
    setState(DataSetState::Browse);
    setPosition(row, false, false);
    notifyData(-1);
    try {
        if (AfterPost)
            AfterPost(*this);
    } catch (...) {
        posting_ = false;
        postingOld_.clear();
        throw;
    }
    posting_ = false;
    postingOld_.clear();
}

void DataSet::cancel()
{
    checkActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    const int row = editRow_;
    if (state_ == DataSetState::Insert) {
        removeRow(row);
        const int count = recordCount();
        setPosition(count == 0 ? -1 : std::min(row, count - 1), count == 0, count == 0);
    } else {
        // Back to what the row held when the edit began: an earlier save of
        // this row may have written values other than the fetched ones.
        setRowValues(row, editSaved_);
    }
    editSaved_.clear();
    editBaseline_.clear();
    editRow_ = -1;
    modified_ = false;
    setState(DataSetState::Browse);
    notifyData(-1);
    if (AfterCancel)
        AfterCancel(*this);
}

void DataSet::remove()
{
    checkActive();
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DataSetState::Edit)
        cancel();
    const int row = currentRow();
    if (row < 0)
        throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName));
    if (BeforeDelete)
        BeforeDelete(*this);
    const int status = rowStatus(row);
    if (!cachedUpdates && updateObject_) {
        const std::vector<QVariant> values = rowValues(row);
        runStatement(deleteSql(), values, &values);
    } else if (status != int(UpdateStatus::Inserted)) {
        const std::vector<QVariant>* original = rowOriginal(row);
        deleted_.push_back({UpdateStatus::Deleted, original ? *original : rowValues(row)});
    }
    removeRow(row);
    const int count = recordCount();
    setPosition(count == 0 ? -1 : std::min(row, count - 1), count == 0, count == 0);
    notifyData(-1);
    if (AfterDelete)
        AfterDelete(*this);
    afterScroll();
}

// --- cached updates -----------------------------------------------------------

bool DataSet::updatesPending() const
{
    if (!deleted_.empty())
        return true;
    for (int r = 0; r < recordCount(); ++r)
        if (rowStatus(r) != int(UpdateStatus::Unmodified))
            return true;
    return false;
}

UpdateStatus DataSet::updateStatus() const
{
    const int r = currentRow();
    if (r < 0 || r >= recordCount())
        return UpdateStatus::Unmodified;
    return UpdateStatus(rowStatus(r));
}

QString DataSet::updateTable() const
{
    for (const FieldDef& d : defs_)
        if (d.kind == FieldKind::Data && !d.originTable().isEmpty())
            return d.originTable();
    return QString();
}

QString DataSet::keyField() const
{
    if (!key_.isEmpty())
        return key_;
    for (const FieldDef& d : defs_)
        if (d.kind == FieldKind::Data)
            return d.originColumn();
    return QString();
}

namespace {
QStringList columnsOf(const std::vector<FieldDef>& defs, const QString& table)
{
    QStringList cols;
    for (const FieldDef& d : defs)
        if (d.kind == FieldKind::Data && d.originTable() == table && !cols.contains(d.originColumn()))
            cols << d.originColumn();
    return cols;
}
}  // namespace

QString DataSet::insertSql() const
{
    if (!insertSql_.isEmpty())
        return insertSql_;
    const QStringList cols = columnsOf(defs_, updateTable());
    QStringList params;
    for (const QString& c : cols)
        params << QLatin1Char(':') + c;
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(updateTable(), cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

QString DataSet::modifySql() const
{
    if (!modifySql_.isEmpty())
        return modifySql_;
    QStringList sets;
    for (const QString& c : columnsOf(defs_, updateTable()))
        sets << QStringLiteral("%1 = :%1").arg(c);
    return QStringLiteral("update %1 set %2 where %3 = :OLD_%3").arg(updateTable(), sets.join(QStringLiteral(", ")), keyField());
}

// The generated modify sets only the columns this edit changed: a column
// another workstation changed meanwhile keeps its committed value. It also
// matches the values those columns had when the row was read, so a change
// another workstation made meanwhile to one of them is never overwritten:
// the row is then not found (see runModify). Empty when nothing changed.
// A statement set by hand is used as written.
QString DataSet::modifySqlFor(const std::vector<QVariant>& values, const std::vector<QVariant>& original,
                              const std::vector<bool>* edited) const
{
    if (!modifySql_.isEmpty())
        return modifySql_;
    const QString table = updateTable();
    QStringList changed;
    std::vector<FieldType> types;
    for (size_t i = 0; i < defs_.size(); ++i) {
        const FieldDef& d = defs_[i];
        if (d.kind != FieldKind::Data || d.originTable() != table || changed.contains(d.originColumn()))
            continue;
        const size_t c = size_t(defColumn_[i]);
        if (c >= values.size() || c >= original.size() || differs(values[c], original[c])) {
            changed << d.originColumn();
            // Only a value read from the column itself says what it held (a
            // select may hide a column behind an expression of its name).
            const bool read = c < columns().size() && columns()[c].relation.compare(table, Qt::CaseInsensitive) == 0
                              && columns()[c].origin.compare(d.originColumn(), Qt::CaseInsensitive) == 0;
            // A column only the save's rules wrote (the last user, a default
            // of a row never saved this way) is written but not matched:
            // another workstation's save writes it too, and that is no
            // conflict with what this user changed.
            const bool byRules = edited && c < edited->size() && !(*edited)[c];
            types.push_back(read && !byRules ? columns()[c].type : FieldType::Unknown);
        }
    }
    if (changed.isEmpty())
        return QString();
    QStringList sets;
    for (const QString& c : columnsOf(defs_, table))
        if (changed.contains(c))
            sets << QStringLiteral("%1 = :%1").arg(c);
    const QString key = keyField();
    QStringList match{QStringLiteral("%1 = :OLD_%1").arg(key)};
    for (qsizetype i = 0; i < changed.size(); ++i) {
        const QString& c = changed[i];
        if (c == key)
            continue;
        switch (types[size_t(i)]) {
        case FieldType::Unknown:
            break;
        case FieldType::TextBlob:
        case FieldType::BinaryBlob:
            // A blob cannot be compared with what was read.
            break;
        case FieldType::Time:
        case FieldType::Timestamp:
        {
            // Read to the millisecond; the engine keeps a tenth of that.
            const QString old = QStringLiteral("cast(:OLD_%1 as %2)")
                                    .arg(c, types[size_t(i)] == FieldType::Time ? QStringLiteral("time") : QStringLiteral("timestamp"));
            match << QStringLiteral("((%1 is null and %2 is null) or (%1 >= %2 and %1 < dateadd(1 millisecond to %2)))").arg(c, old);
            break;
        }
        default:
            match << QStringLiteral("%1 is not distinct from :OLD_%1").arg(c);
        }
    }
    return QStringLiteral("update %1 set %2 where %3").arg(table, sets.join(QStringLiteral(", ")), match.join(QStringLiteral(" and ")));
}

QString DataSet::deleteSql() const
{
    if (!deleteSql_.isEmpty())
        return deleteSql_;
    return QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(updateTable(), keyField());
}

QString DataSet::refreshSql() const
{
    if (!refreshSql_.isEmpty())
        return refreshSql_;
    return QStringLiteral("select %1 from %2 where %3 = :%3")
        .arg(columnsOf(defs_, updateTable()).join(QStringLiteral(", ")), updateTable(), keyField());
}

// Runs one of the update statements: a parameter takes the value of the
// field of its name, ":OLD_X" the value X had when the row was read.
// Returns the rows it touched.
int DataSet::runStatement(const QString& sql, const std::vector<QVariant>& values, const std::vector<QVariant>* old)
{
    if (sql.trimmed().isEmpty() || (updateTable().isEmpty() && insertSql_.isEmpty()))
        throw DatabaseError(QStringLiteral("%1: no update statement").arg(objectName));
    Query q(database(), transaction());
    q.setSql(sql);
    for (const QString& p : q.paramNames()) {
        const bool isOld = p.startsWith(QLatin1String("OLD_"));
        const QString name = isOld ? p.mid(4) : p;
        int c = fieldIndex(name);
        if (c < 0) {
            // A parameter named by the column of a field with another name.
            for (size_t i = 0; i < defs_.size(); ++i)
                if (defs_[i].kind == FieldKind::Data && defs_[i].originColumn() == name)
                    c = defColumn_[i];
        }
        if (c < 0)
            continue;
        const std::vector<QVariant>& source = (isOld && old) ? *old : values;
        q.setParam(p, source[size_t(c)]);
    }
    q.exec();
    return q.rowsAffected();
}

// Reads the row back as stored (forcedRefresh: what triggers wrote).
void DataSet::readBackRow(int row)
{
    Query r(database(), transaction());
    r.setSql(refreshSql());
    const int keyColumn = fieldIndex(keyField());
    r.setParam(keyField(), keyColumn >= 0 ? valueAt(row, keyColumn) : QVariant());
    r.open();
    if (!r.eof())
        for (int i = 0; i < r.fieldCount(); ++i) {
            int c = fieldIndex(r.columns()[size_t(i)].name);
            if (c >= 0)
                setRowValue(row, c, r.field(i).value());
        }
}

void DataSet::runInsert(int row)
{
    runStatement(insertSql(), rowValues(row), nullptr);
    if (forcedRefresh)
        readBackRow(row);
}

// Runs the modify of a row. The generated one finds no row when another
// workstation changed what this edit changes (or deleted the row) since the
// row was read: nothing is written and the save is refused, the row keeping
// what the user typed.
void DataSet::runModify(int row, const std::vector<QVariant>* original, const std::vector<bool>* edited)
{
    const std::vector<QVariant> values = rowValues(row);
    const QString sql = original ? modifySqlFor(values, *original, edited) : modifySql();
    if (sql.isEmpty())
        return;
    if (runStatement(sql, values, original) == 0 && original && modifySql_.isEmpty())
        throw RowChangedError();
    if (forcedRefresh)
        readBackRow(row);
}

void DataSet::writeRowNow(int row, UpdateStatus status, const std::vector<bool>& edited)
{
    if (status == UpdateStatus::Inserted)
        runInsert(row);
    else
        runModify(row, &editSaved_, &edited);
}

void DataSet::applyUpdates()
{
    checkActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        post();
    if (!updatesPending())
        return;
    if (!transaction())
        throw DatabaseError(QStringLiteral("%1: no transaction").arg(objectName));
    // On a failure the savepoint takes back everything of this apply, and the
    // cache keeps every change for another try.
    Savepoint savepoint(*transaction());
    for (const Pending& p : deleted_)
        runStatement(deleteSql(), p.original, &p.original);
    for (int r = 0; r < recordCount(); ++r) {
        const int status = rowStatus(r);
        if (status == int(UpdateStatus::Modified))
            runModify(r, rowOriginal(r), rowEdited(r));
        else if (status == int(UpdateStatus::Inserted))
            runInsert(r);
    }
    savepoint.release();
    deleted_.clear();
    for (int r = 0; r < recordCount(); ++r) {
        setRowStatus(r, int(UpdateStatus::Unmodified));
        clearRowOriginal(r);
        clearRowEdited(r);
    }
}

DataSet::SaveState DataSet::saveState() const
{
    SaveState s;
    s.active = isOpen();
    if (!s.active)
        return s;
    s.generation = generation();
    s.state = state_;
    s.editRow = editRow_;
    s.current = currentRow();
    s.modified = modified_;
    s.editSaved = editSaved_;
    s.editBaseline = editBaseline_;
    for (int r = 0; r < recordCount(); ++r) {
        const int status = rowStatus(r);
        if (status == int(UpdateStatus::Unmodified) && r != editRow_)
            continue;
        SaveState::Row row{r, status, rowValues(r), std::nullopt, std::nullopt};
        if (const auto* original = rowOriginal(r))
            row.original = *original;
        if (const auto* edited = rowEdited(r))
            row.edited = *edited;
        s.rows.push_back(std::move(row));
    }
    for (const Pending& p : deleted_)
        s.deleted.push_back(p.original);
    return s;
}

void DataSet::restoreSaveState(const SaveState& saved)
{
    // Rows only move when the dataset is read again; a rollback draining
    // the cursor adds rows at the end.
    if (!saved.active || !isOpen() || generation() != saved.generation)
        return;
    std::vector<bool> kept(size_t(recordCount()), false);
    for (const SaveState::Row& row : saved.rows) {
        if (row.row >= recordCount())
            continue;
        kept[size_t(row.row)] = true;
        setRowValues(row.row, row.values);
        setRowStatus(row.row, row.status);
        if (row.original)
            setRowOriginal(row.row, *row.original);
        else
            clearRowOriginal(row.row);
        if (row.edited)
            setRowEdited(row.row, *row.edited);
        else
            clearRowEdited(row.row);
    }
    // A row without a change before the save has none after it.
    for (int r = 0; r < recordCount(); ++r)
        if (!kept[size_t(r)] && rowStatus(r) != int(UpdateStatus::Unmodified)) {
            setRowStatus(r, int(UpdateStatus::Unmodified));
            clearRowOriginal(r);
            clearRowEdited(r);
        }
    deleted_.clear();
    for (const std::vector<QVariant>& original : saved.deleted)
        deleted_.push_back({UpdateStatus::Deleted, original});
    const bool editing = saved.state == DataSetState::Edit || saved.state == DataSetState::Insert;
    editRow_ = editing ? saved.editRow : -1;
    editSaved_ = editing ? saved.editSaved : std::vector<QVariant>();
    editBaseline_ = editing ? saved.editBaseline : std::vector<QVariant>();
    modified_ = editing && saved.modified;
    posting_ = false;
    postingOld_.clear();
    const int count = recordCount();
    const int at = editing ? saved.editRow : std::min(saved.current, count - 1);
    setPosition(at, count == 0 || at < 0, count == 0);
    setState(editing ? saved.state : DataSetState::Browse);
    notifyData(-1);
}

void DataSet::cancelUpdates()
{
    checkActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        cancel();
    for (int r = recordCount() - 1; r >= 0; --r) {
        const int status = rowStatus(r);
        if (status == int(UpdateStatus::Inserted)) {
            removeRow(r);
        } else if (status == int(UpdateStatus::Modified)) {
            if (const auto* original = rowOriginal(r))
                setRowValues(r, *original);
            setRowStatus(r, int(UpdateStatus::Unmodified));
            clearRowOriginal(r);
            clearRowEdited(r);
        }
    }
    // Deleted rows come back with the next read of the dataset.
    deleted_.clear();
    const int count = recordCount();
    setPosition(count == 0 ? -1 : std::min(std::max(currentRow(), 0), count - 1), count == 0, count == 0);
    notifyData(-1);
}

void DataSet::refresh()
{
    checkBrowseMode();
    const QString key = keyField();
    const int keyColumn = key.isEmpty() ? -1 : fieldIndex(key);
    const QVariant current = (keyColumn >= 0 && currentRow() >= 0) ? valueAt(currentRow(), keyColumn) : QVariant();
    close();
    open();
    if (current.isValid() && !locate(key, current))
        first();
}

void DataSet::refreshRecord()
{
    checkBrowseMode();
    const int row = currentRow();
    if (row < 0)
        return;
    Query r(database(), transaction());
    r.setSql(refreshSql());
    r.setParam(keyField(), valueAt(row, fieldIndex(keyField())));
    r.open();
    if (r.eof())
        return;
    // A cached change of a column read again is replaced by the stored
    // value, which is then also the one its next save matches.
    std::optional<std::vector<QVariant>> original;
    if (const auto* o = rowOriginal(row))
        original = *o;
    for (int i = 0; i < r.fieldCount(); ++i) {
        const int c = fieldIndex(r.columns()[size_t(i)].name);
        if (c < 0)
            continue;
        setRowValue(row, c, r.field(i).value());
        if (original && size_t(c) < original->size())
            (*original)[size_t(c)] = r.field(i).value();
    }
    if (original)
        setRowOriginal(row, std::move(*original));
    notifyData(-1);
}

// --- lookup and calculated fields ------------------------------------------------

QVariant DataSet::virtualValue(int row, int column) const
{
    const QString& name = columns()[size_t(column)].name;
    const FieldDef* d = findFieldDef(name);
    if (!d)
        return QVariant();
    if (d->kind == FieldKind::Lookup)
        return lookupValue(row, *d);
    // No current row (an empty dataset): nothing to compute.
    if (row < 0)
        return QVariant();
    if (calcRow_ == row)
        return calcValues_[size_t(column)];
    if (!OnCalcFields)
        return QVariant();
    computeCalcFields(row);
    const QVariant v = calcValues_[size_t(column)];
    return v;
}

void DataSet::computeCalcFields(int row) const
{
    calcValues_.assign(size_t(fieldCount()), QVariant());
    const int savedCalc = calcRow_;
    calcRow_ = row;
    setReadRowOverride(row);
    try {
        OnCalcFields(const_cast<DataSet&>(*this));
    } catch (...) {
        calcRow_ = savedCalc;
        setReadRowOverride(-1);
        throw;
    }
    calcRow_ = savedCalc;
    setReadRowOverride(-1);
}

QVariant DataSet::lookupValue(int row, const FieldDef& d) const
{
    Query* lookup = d.lookupDataSet;
    if (!lookup || !lookup->isOpen())
        return QVariant();
    QVariantList keys;
    for (const QString& k : d.keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int c = fieldIndex(k.trimmed());
        if (c < 0)
            return QVariant();
        keys << valueAt(row, c);
    }
    for (const QVariant& k : keys)
        if (!k.isValid() || k.isNull())
            return QVariant();
    LookupCache& cache = lookupCaches_[d.name.toUpper()];
    lookup->fetchAll();
    if (cache.source != lookup || cache.generation != lookup->generation() || cache.rows != lookup->recordCount()) {
        cache.index.clear();
        cache.source = lookup;
        cache.generation = lookup->generation();
        cache.rows = lookup->recordCount();
        std::vector<int> keyCols;
        for (const QString& k : d.lookupKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            keyCols.push_back(lookup->fieldIndex(k.trimmed()));
        for (int r = lookup->recordCount() - 1; r >= 0; --r) {
            QVariantList vals;
            for (int c : keyCols)
                vals << lookup->valueAt(r, c);
            cache.index.insert(lookupKey(vals), r);  // the first match wins
        }
        cache.resultColumn = lookup->fieldIndex(d.lookupResultField);
    }
    const auto it = cache.index.constFind(lookupKey(keys));
    if (it == cache.index.constEnd() || cache.resultColumn < 0)
        return QVariant();
    return lookup->valueAt(it.value(), cache.resultColumn);
}

// --- DataSource ---------------------------------------------------------------------

DataSource::~DataSource()
{
    if (dataSet_)
        dataSet_->removeDataSource(this);
}

void postAndApply(DataSet& dataSet, Transaction& transaction)
{
    Savepoint savepoint(transaction);
    try {
        dataSet.post();
        dataSet.applyUpdates();
        savepoint.release();
    } catch (...) {
        savepoint.undo();
        throw;
    }
}

void saveAsUnit(DataSet& dataSet, Transaction& transaction)
{
    UnitOfWork unit(transaction, {&dataSet});
    try {
        dataSet.post();
    } catch (...) {
        unit.leaveDataSets();
        throw;
    }
    dataSet.applyUpdates();
    unit.commit();
}

UnitOfWork::UnitOfWork(Transaction& transaction, std::initializer_list<DataSet*> dataSets) : transaction_(transaction)
{
    // What is still in the editors is part of the row to put back: without
    // it, a failed save would show the row as it was before the last typing.
    for (DataSet* ds : dataSets)
        if (ds) {
            ds->updateRecord();
            saved_.emplace_back(ds, ds->saveState());
        }
    // Until it ends the transaction is in use (its checks may read before
    // anything is written): it is not ended as idle meanwhile.
    transaction_.hold();
}

UnitOfWork::~UnitOfWork()
{
    if (done_)
        return;
    try {
        rollback();
    } catch (const std::exception& e) {
        qWarning().noquote() << "A failed save could not be undone:" << QString::fromStdString(e.what());
    } catch (...) {
        // A destructor must not throw (it would end the program): a handler
        // that stopped the restore with the silent abort has said why.
        qWarning().noquote() << "A failed save's restore was stopped by a handler";
    }
}

void UnitOfWork::commit()
{
    if (done_)
        return;
    transaction_.commitWork();
    done_ = true;
    transaction_.unhold();
}

void UnitOfWork::rollback()
{
    if (done_)
        return;
    done_ = true;
    transaction_.unhold();
    std::exception_ptr failure;
    try {
        // Retaining first: the results open on the transaction (other
        // screens') keep their cursors and read on after the undo, so none
        // of them shows a row of the failed save; the transaction then ends
        // (those results drained) unless something else still uses it.
        transaction_.rollbackRetaining();
        transaction_.endIfIdle();
    } catch (...) {
        failure = std::current_exception();
    }
    // The datasets come back whatever the rollback said: the user keeps what
    // was typed.
    for (auto& [ds, state] : saved_)
        ds->restoreSaveState(state);
    if (failure)
        std::rethrow_exception(failure);
}

void DataSource::setDataSet(DataSet* dataSet)
{
    if (dataSet_ == dataSet)
        return;
    if (dataSet_)
        dataSet_->removeDataSource(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->addDataSource(this);
    emitState();
    emitData(-1);
}

void DataSource::emitState()
{
    if (OnStateChange)
        OnStateChange(*this);
    emit stateChanged();
}

void DataSource::emitData(int column)
{
    if (OnDataChange)
        OnDataChange(*this, column);
    emit dataChanged(column);
}

}  // namespace platform::db
