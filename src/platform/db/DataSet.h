#pragma once

#include "platform/db/Query.h"

#include <QObject>
#include <functional>
#include <initializer_list>
#include <optional>

namespace platform::db {

class DataSet;
class DataSource;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class FieldKind { Data, Lookup, Calculated };
enum class UpdateStatus { Unmodified = 0, Modified, Inserted, Deleted };

// A declared field: what the system's forms and rules know of a column (or
// of a client-side lookup or calculated value).
struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Data;
    QString origin;  // "TABLE"."COLUMN"
    FieldType type = FieldType::VarChar;
    int size = 20;
    int precision = 15;
    int scale = 0;
    bool required = false;
    bool visible = true;
    bool readOnly = false;
    QString displayLabel;
    int displayWidth = 0;
    QString displayFormat;
    QString editFormat;
    QString editMask;
    int tag = 0;
    // Lookup fields: this row's key fields ("A;B"), the dataset and its key
    // and result fields.
    QString keyFields;
    Query* lookupDataSet = nullptr;
    QString lookupKeyFields;
    QString lookupResultField;

    bool isNumeric() const
    {
        return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::BigInt
               || type == FieldType::Numeric || type == FieldType::Float || type == FieldType::Double;
    }
    // Floating, currency and fixed-decimal fields (the ones that take masks).
    bool isDecimal() const { return type == FieldType::Numeric || type == FieldType::Float || type == FieldType::Double; }
    QString displayName() const { return displayLabel.isEmpty() ? name : displayLabel; }
    QString originTable() const;
    QString originColumn() const;
};

// An editable dataset: a query with declared fields, states, events in the
// framework's order and cached updates applied through insert, modify,
// delete and refresh statements generated from the declared fields.
class DataSet : public Query {
public:
    explicit DataSet(Database* database = nullptr, Transaction* transaction = nullptr);
    ~DataSet() override;

    QString objectName;  // the system's name ("IBQ_Pessoas"), for messages and rights

    // --- declared fields ---------------------------------------------------
    FieldDef& addField(const FieldDef& def);
    FieldDef& fieldDef(const QString& name);
    const FieldDef* findFieldDef(const QString& name) const;
    const std::vector<FieldDef>& fieldDefs() const { return defs_; }
    // The declared fields that a grid shows, in order.
    std::vector<int> visibleColumns() const;
    // Shows only the named fields, in the order given, under the titles
    // given ({name, title}); the others stay declared and hidden. Before
    // the dataset opens.
    void showFields(const std::vector<std::pair<QString, QString>>& fields);

    // --- state and editing -------------------------------------------------
    DataSetState state() const { return state_; }
    bool active() const { return isOpen(); }
    bool modified() const { return modified_; }
    void append() { insert(); }
    void insert();
    void edit();
    void post();
    // Asks the editors bound to the row being edited or inserted to hand
    // over what they hold (a post does it first).
    void updateRecord();
    void cancel();
    void remove();  // Delete
    void refresh();
    void refreshRecord();
    // Sets a field of the current row (the dataset must be in edit or insert).
    void setFieldValue(const QString& name, const QVariant& value);
    void setFieldValue(int column, const QVariant& value);
    QVariant fieldValue(const QString& name) const { return fieldByName(name).value(); }
    // The value the field had when the row was read, while the row is being
    // posted (BeforePost to AfterPost); empty for an inserted row.
    QVariant oldValue(const QString& name) const;

    // --- cached updates ----------------------------------------------------
    bool cachedUpdates = true;
    bool forcedRefresh = false;
    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    // Applies the cached changes inside the dataset's transaction, all or
    // nothing (a savepoint undoes the partial work of a failure; the cache
    // then stays as it was).
    void applyUpdates();
    void cancelUpdates();

    // What a save may change of the dataset on this side: its state, the row
    // being edited or inserted with what was typed, the cached changes. A
    // unit of work keeps it to put the dataset back after a failed save.
    struct SaveState {
        struct Row {
            int row = -1;
            int status = 0;
            std::vector<QVariant> values;
            std::optional<std::vector<QVariant>> original;
            std::optional<std::vector<bool>> edited;
        };
        bool active = false;
        int generation = -1;
        DataSetState state = DataSetState::Inactive;
        int editRow = -1;
        int current = -1;
        bool modified = false;
        std::vector<QVariant> editSaved;
        std::vector<QVariant> editBaseline;
        std::vector<Row> rows;  // the rows with a cached change, and the one being edited
        std::vector<std::vector<QVariant>> deleted;
    };
    SaveState saveState() const;
    // Puts the dataset back as it was. A dataset closed or read again since
    // is left as it is now.
    void restoreSaveState(const SaveState& saved);

    // The statements, generated from the declared fields unless set. The
    // generated modify shown here names every column; as run, it sets only
    // the columns the row's edit changed (and a row without a change is not
    // written), and finds the row by its key and the values those columns
    // had when read (blobs apart): when another workstation changed one of
    // them meanwhile, or deleted the row, nothing is written and the apply
    // fails with RowChangedError. The columns only BeforePost (or AfterEdit)
    // wrote, not the edit itself, are set but not matched: the save's own
    // rules (the last user, a default) are no change of the user's.
    void setInsertSql(const QString& sql) { insertSql_ = sql; }
    void setModifySql(const QString& sql) { modifySql_ = sql; }
    void setDeleteSql(const QString& sql) { deleteSql_ = sql; }
    void setRefreshSql(const QString& sql) { refreshSql_ = sql; }
    QString insertSql() const;
    QString modifySql() const;
    QString deleteSql() const;
    QString refreshSql() const;
    QString updateTable() const;
    // The column the update statements find a row by: the first declared
    // data field, as declared (choosing a grid's columns does not move it).
    QString keyField() const;
    bool hasUpdateObject() const { return updateObject_; }
    void setUpdateObject(bool on) { updateObject_ = on; }

    // A generator that fills the key.
    enum class GeneratorApply { OnNewRecord, OnPost, OnServer };
    struct GeneratorLink {
        QString generator;
        QString field;
        int increment = 1;
        GeneratorApply applyEvent = GeneratorApply::OnNewRecord;
    };
    void setGenerator(const GeneratorLink& link) { generator_ = link; }
    const GeneratorLink& generator() const { return generator_; }
    bool hasGenerator() const { return !generator_.generator.isEmpty(); }

    // --- events (set by the data modules) ------------------------------------
    using Handler = std::function<void(DataSet&)>;
    Handler BeforeOpen, AfterOpen, AfterClose, BeforeInsert, OnNewRecord, AfterInsert, BeforeEdit, AfterEdit,
        BeforePost, AfterPost, AfterCancel, BeforeDelete, AfterDelete, AfterScroll, OnCalcFields;

    void addDataSource(DataSource* source);
    void removeDataSource(DataSource* source);
    // Suspends the data sources' notifications (grids stay still during a loop).
    void disableControls() { ++controlsDisabled_; }
    void enableControls();

protected:
    void beforeOpen() override;
    void afterOpen() override;
    void afterClose() override;
    void afterScroll() override;
    void beforeScroll() override;
    QVariant virtualValue(int row, int column) const override;

private:
    void setState(DataSetState s);
    void notifyData(int column);
    void checkBrowseMode();
    void checkActive() const;
    void checkRequired();
    int columnOf(const QString& name) const;
    void computeCalcFields(int row) const;
    QVariant lookupValue(int row, const FieldDef& def) const;
    int runStatement(const QString& sql, const std::vector<QVariant>& values, const std::vector<QVariant>* old);
    void readBackRow(int row);
    void runInsert(int row);
    void runModify(int row, const std::vector<QVariant>* original, const std::vector<bool>* edited);
    void writeRowNow(int row, UpdateStatus status, const std::vector<bool>& edited);
    QString modifySqlFor(const std::vector<QVariant>& values, const std::vector<QVariant>& original,
                         const std::vector<bool>* edited) const;
    void bindDeclaredColumns();
    QVariant nextGeneratorValue();

    std::vector<FieldDef> defs_;
    QString key_;  // the key, kept when showFields reorders the fields
    std::vector<int> defColumn_;  // column of each declared field, after open
    DataSetState state_ = DataSetState::Inactive;
    bool modified_ = false;
    int editRow_ = -1;
    std::vector<QVariant> editSaved_;   // the row as it was when edit or insert began
    std::vector<QVariant> editBaseline_;  // the row after AfterEdit: what the user's edit starts from
    std::vector<QVariant> postingOld_;  // old values readable during a post
    bool posting_ = false;
    struct Pending {
        UpdateStatus status;
        std::vector<QVariant> original;  // for modify and delete: the row as read
    };
    std::vector<Pending> deleted_;
    QString insertSql_, modifySql_, deleteSql_, refreshSql_;
    bool updateObject_ = true;
    GeneratorLink generator_;
    std::vector<DataSource*> sources_;
    int controlsDisabled_ = 0;
    mutable int calcRow_ = -1;
    mutable std::vector<QVariant> calcValues_;
    struct LookupCache {
        const Query* source = nullptr;
        int generation = -1;
        int rows = -1;
        int resultColumn = -1;
        QHash<QString, int> index;
    };
    mutable QHash<QString, LookupCache> lookupCaches_;

    friend class DataSource;
};

// Posts the row and applies the dataset's cached changes as one unit, under
// a savepoint of `transaction`: when either fails, what the apply wrote is
// undone and the exception goes on, the dataset keeping its cache (and a
// refused post its row in edit). Nothing is committed.
void postAndApply(DataSet& dataSet, Transaction& transaction);

// Posts the row and applies the dataset's cached changes as one unit of work
// (below) on `transaction`, committed when both succeed.
void saveAsUnit(DataSet& dataSet, Transaction& transaction);

// One save of a screen as a unit of work: the datasets it posts and applies
// in `transaction`. Made before the first post; while it lives the
// transaction is not ended as idle; commit() commits the transaction and
// ends it (Transaction::commitWork). Ended without a commit (a failure passing by),
// it rolls the whole transaction back, since undoing a savepoint could leave
// part of a failed write for the next commit to keep, and puts every dataset
// back as it was when the unit began: the row being edited or inserted is in
// edit or insert again with what the user typed, the cached changes pending,
// so the next save posts (and runs its checks and logs) again. The rollback
// is retaining, so the results open on the transaction keep their cursors
// and read on after the undo; then the transaction ends when idle (those
// results drained).
class UnitOfWork {
public:
    UnitOfWork(Transaction& transaction, std::initializer_list<DataSet*> dataSets);
    ~UnitOfWork();  // undoes an unfinished unit; never throws
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    void commit();
    // Undoes the unit at once (what the destructor does).
    void rollback();
    // An undo from here on leaves the datasets as they are: a refused post
    // keeps its row as its checks left it.
    void leaveDataSets() { saved_.clear(); }

private:
    Transaction& transaction_;
    std::vector<std::pair<DataSet*, DataSet::SaveState>> saved_;
    bool done_ = false;
};

// Binds forms to a dataset: notifies state and data changes.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}
    ~DataSource() override;
    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const { return dataSet_; }
    bool autoEdit = true;

    std::function<void(DataSource&)> OnStateChange;
    std::function<void(DataSource&, int column)> OnDataChange;

signals:
    void stateChanged();
    void updateRecord();  // before a post: editors hand over what they hold
    void dataChanged(int column);  // -1: the whole row or another row

private:
    friend class DataSet;
    void emitState();
    void emitData(int column);
    DataSet* dataSet_ = nullptr;
};

}  // namespace platform::db
