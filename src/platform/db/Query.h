#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <deque>
#include <exception>
#include <set>
#include <memory>
#include <optional>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}  // namespace Firebird

namespace platform::db {

namespace fb {
class Status;
}

enum class FieldType {
    Unknown, SmallInt, Integer, BigInt, Numeric, Float, Double,
    Char, VarChar, Date, Time, Timestamp, TextBlob, BinaryBlob, Boolean, Null
};

// What the statement says of one output column, and where its value lies in
// a fetched row.
struct ColumnInfo {
    QString name;      // the alias the statement gives it
    QString relation;  // table it comes from, when it is a plain column
    QString origin;    // column name in that table
    FieldType type = FieldType::Unknown;
    unsigned sqlType = 0;
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charset = 0;
    bool nullable = true;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    bool isVirtual = false;  // a client-side value (lookup, calculated), not in the result
};

// The date a null date reads as, as in every Windows-era system.
QDate zeroDate();

class Query;

// A field of the query's current row. Cheap to copy: it is the query and a
// column index. Null reads as 0, empty text, the zero date or false.
class Field {
public:
    Field(const Query* query, int index) : query_(query), index_(index) {}

    const ColumnInfo& info() const;
    const QString& name() const { return info().name; }
    int index() const { return index_; }

    bool isNull() const;
    QVariant value() const;  // invalid QVariant for null
    QString asString() const;
    int asInteger() const;
    qint64 asInt64() const;
    double asDouble() const;
    // The exact value of a NUMERIC or DECIMAL column, decoded from its
    // scaled integer; columns of more than four places round half up to
    // four. Integer columns convert exactly, text parses as SQL ("1234.5")
    // or else Brazilian text ("1.234,5"), and a text that is no number
    // throws platform::ConversionError. FLOAT and DOUBLE PRECISION are the
    // one inexact path: the binary value rounded half up to four places
    // (Decimal::fromDouble). Null reads as 0; a value beyond the Decimal's
    // range throws its error.
    platform::Decimal asDecimal() const;
    bool asBoolean() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    QTime asTime() const;
    QByteArray asBytes() const;

private:
    const Query* query_;
    int index_;
};

enum LocateOption { LocateCaseInsensitive = 1, LocatePartialKey = 2 };

// A statement with its SQL as lines, named parameters (":name") and a
// buffered, scrollable result. open() fetches the first row; further rows
// come as the cursor moves or at fetchAll(). Exec runs a statement that
// returns no rows; the texts "commit", "commit retain" and "rollback" act on
// the query's transaction instead of reaching the engine.
class Query {
public:
    explicit Query(Database* database = nullptr, Transaction* transaction = nullptr);
    virtual ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setDatabase(Database* database);
    Database* database() const { return database_; }
    void setTransaction(Transaction* transaction);
    // The transaction set, or the database's default one.
    Transaction* transaction() const;

    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }
    void setSql(const QString& text);
    QString sqlText() const { return sql_.size() == 1 ? sql_.front() : sql_.join(QLatin1Char('\n')); }

    // A condition every row of the result meets, kept apart from the
    // statement's text: the statement runs as a derived table,
    //   select * from (<statement>) <alias> where (<condition>)
    // so nothing the text holds (its own where, order by or union, typed
    // literals, comments) decides where the condition goes, and a new text
    // set by setSql keeps it. The condition names the statement's columns
    // through `alias` and must come from the program, never from typed
    // text; an empty condition removes it. The statement's order holds: the
    // derived table's rows are only filtered.
    void setRowRestriction(const QString& alias, const QString& condition);
    const QString& rowRestriction() const { return restriction_; }
    const QString& rowRestrictionAlias() const { return restrictionAlias_; }
    // The text prepared: the statement, wrapped by the row restriction.
    QString statementText() const;

    // Named parameters. A statement that defines routines (procedures,
    // triggers, blocks) keeps its ":variables" and takes no parameters.
    // An amount goes exactly as QVariant::fromValue(platform::Decimal): into
    // an integer, NUMERIC or DECIMAL parameter as its scaled integer, rounded
    // half up to the parameter's scale (as the engine does with a literal);
    // into a text parameter as SQL text ("1234.5"). A number that does not
    // fit its parameter goes as text, for the engine to refuse in its words.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    QStringList paramNames();
    void clearParams() { paramValues_.clear(); }

    // A forward-only query keeps one row: each next() replaces the current
    // row with the following one, so a walk over any number of rows holds
    // one row's memory. It cannot scroll back, and a transaction that ends
    // while its cursor is open closes it where it stands (the rows not yet
    // read are gone). Set before open().
    void setForwardOnly(bool on) { forwardOnly_ = on; }
    bool forwardOnly() const { return forwardOnly_; }

    // A result whose first fetch fails is closed again and the error raised;
    // a fetch that fails later closes the query too (its rows are dropped).
    // A fetch that fails while the transaction drains the result before it
    // ends keeps the rows read before it: the failure is raised to whoever
    // reads past them, and the query then closes.
    //
    // A select writes when the engine calls it something else (a select
    // for update, a procedure executed, a statement with "returning"), when
    // it has a lock clause ("with lock"), or when it reads from a procedure
    // or calls a function that writes (Database::writingRoutines): it runs
    // on the query's own transaction, never on the reader, and marks that
    // transaction as holding work, so it is not ended as idle. A select whose
    // routines write only into the transaction's own temporary tables runs
    // there too, but leaves it idle (Transaction::markScratch): it ends with
    // the action, and the routine's next run finds its tables empty.
    void open();
    void close();
    bool isOpen() const { return open_; }
    void fetchAll();
    // Fetches up to count more rows without moving; false when none remain.
    bool fetchMoreRows(int count);
    void exec();
    int rowsAffected() const { return rowsAffected_; }
    // The engine's plan of the statement, prepared if it is not yet, in its
    // detailed form: one line a step, naming each table read and how
    // ("Table \"T\" as \"A\" Full Scan", "... Access By ID").
    QString plan();

    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    bool isEmpty() const;
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    int currentRow() const { return current_; }
    // Rows fetched so far: exact once every row has been fetched.
    int recordCount() const { return int(rows_.size()); }
    bool allFetched() const { return cursor_ == nullptr && !pendingError_; }

    bool locate(const QString& fieldNames, const QVariantList& values, int options = 0);
    bool locate(const QString& fieldName, const QVariant& value, int options = 0)
    {
        return locate(fieldName, QVariantList{value}, options);
    }

    int fieldCount() const { return int(columns_.size()); }
    const std::vector<ColumnInfo>& columns() const { return columns_; }
    Field field(int index) const { return Field(this, index); }
    Field fieldByName(const QString& name) const;
    std::optional<Field> findField(const QString& name) const;
    int fieldIndex(const QString& name) const;  // -1 when absent

    // Value of a column in any buffered row, for grids and the editable layer.
    QVariant valueAt(int row, int column) const;
    // The row fields read: the current one, or the row being calculated.
    int activeRow() const { return readRowOverride_ >= 0 ? readRowOverride_ : current_; }
    // Changes whenever the query opens or closes (caches of lookups watch it).
    int generation() const { return generation_; }

    // Releases the prepared statement (on disconnect and on SQL change).
    void unprepare();
    // Called by the transaction before it ends: the cursor is drained so the
    // rows stay readable. Never throws: a failure waits for the reader.
    void finishCursor();

protected:
    // On for the datasets: the result is read on the attachment's reader
    // when the transaction has nothing of its own to show it (see open()).
    void setReadsApart(bool on) { readsApart_ = on; }
    // Hooks for the editable layer built on top.
    virtual void beforeOpen() {}
    virtual void afterOpen() {}
    virtual void afterClose() {}
    virtual void afterScroll() {}
    virtual void beforeScroll() {}
    virtual QVariant virtualValue(int row, int column) const { return QVariant(); }

    // Values of NUMERIC and DECIMAL columns of up to four places read as
    // platform::Decimal, exactly, instead of double (the editable layer
    // holds amounts so). Deeper scales stay double: a Decimal would round
    // them.
    void setExactNumbers(bool on) { exactNumbers_ = on; }

    // Client-side columns appended after the result's own.
    void addVirtualColumn(const ColumnInfo& column);
    void setReadRowOverride(int row) const { readRowOverride_ = row; }

    // Bookkeeping of the editable layer, kept with each row.
    int rowStatus(int row) const { return rows_[size_t(row)].status; }
    void setRowStatus(int row, int status) { rows_[size_t(row)].status = status; }
    const std::vector<QVariant>* rowOriginal(int row) const { return rows_[size_t(row)].original.get(); }
    void setRowOriginal(int row, std::vector<QVariant> values);
    void clearRowOriginal(int row) { rows_[size_t(row)].original.reset(); }
    // The columns of a changed row that its edits changed, apart from what
    // the save's own rules wrote (null: not told).
    const std::vector<bool>* rowEdited(int row) const { return rows_[size_t(row)].edited.get(); }
    void setRowEdited(int row, std::vector<bool> columns)
    {
        rows_[size_t(row)].edited = std::make_unique<std::vector<bool>>(std::move(columns));
    }
    void clearRowEdited(int row) { rows_[size_t(row)].edited.reset(); }

    // Row storage: a fetched row is a copy of the message buffer; a row the
    // editable layer changed or inserted carries its own values instead.
    int appendRow();                              // new empty row with own values
    void insertRow(int at);                       // idem, at a position
    void removeRow(int row);
    void setRowValue(int row, int column, const QVariant& value);
    std::vector<QVariant> rowValues(int row) const;
    void setRowValues(int row, std::vector<QVariant> values);
    void setCurrent(int row, bool bof, bool eof);  // moves and runs afterScroll
    void setPosition(int row, bool bof, bool eof); // moves only

private:
    friend class Field;
    struct Row {
        char* data = nullptr;                              // the fetched message (null for an inserted row)
        std::unique_ptr<std::vector<QVariant>> values;     // owned values, when set
        int status = 0;                                    // the editable layer's update status
        std::unique_ptr<std::vector<QVariant>> original;   // the row as read, once changed
        std::unique_ptr<std::vector<bool>> edited;         // see rowEdited
    };
    struct Prepared;
    friend class StatementReuse;

    void prepare();
    // What a statement's run writes: nothing, only rows of the transaction's
    // own temporary tables (through the routines it reads from), or work.
    enum class Writes { Nothing, Scratch, Work };
    void openOn(Transaction* tr, Writes writes);
    Writes statementWrites();
    Writes routinesWrite(const std::vector<QString>& names);
    static Database::RoutineWrites loadWritingRoutines(Database* database, Transaction* transaction);
    // Frees the prepared statement, or leaves it to a StatementReuse of the
    // database.
    void letGoPrepared();
    void recordPlan();
    bool fetchOne();
    void closeCursor();
    void resetResult();
    bool ensureRow(int row);
    bool runTransactionCommand(const QString& text);
    // The fetched message of a row; null for a row that carries its own
    // values (read those through ownValues). Inline: the fields read them
    // for every value.
    const char* rawRow(int row) const
    {
        if (row < 0 || row >= int(rows_.size()))
            return nullptr;
        const Row& r = rows_[size_t(row)];
        return r.values ? nullptr : r.data;
    }
    const std::vector<QVariant>* ownValues(int row) const
    {
        if (row < 0 || row >= int(rows_.size()))
            return nullptr;
        return rows_[size_t(row)].values.get();
    }
    QVariant decode(const char* row, int column) const;

    Database* database_ = nullptr;
    Transaction* transaction_ = nullptr;
    QStringList sql_;
    QString restrictionAlias_, restriction_;
    QHash<QString, QVariant> paramValues_;

    std::unique_ptr<Prepared> prepared_;
    Firebird::IResultSet* cursor_ = nullptr;
    std::unique_ptr<fb::Status> fetchStatus_;  // this query's own, reused for every row
    Transaction* cursorTransaction_ = nullptr;
    bool open_ = false;
    bool forwardOnly_ = false;
    bool readsApart_ = false;  // see open()
    bool bookkeeping_ = false;  // the layer's own catalogue read: not counted
    bool draining_ = false;     // see finishCursor()
    std::exception_ptr pendingError_;  // a failure met while drained, for the reader
    bool exactNumbers_ = false;
    int rowsAffected_ = 0;

    std::vector<ColumnInfo> columns_;
    QHash<QString, int> columnIndex_;
    unsigned rowLength_ = 0;
    bool hasBlobColumns_ = false;  // a fetch reads blobs only when there are some
    // Fetched rows live in chunks that never move, so a row is a pointer.
    char* allocateRow();
    void releaseChunks();
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::vector<size_t> chunkSizes_;
    std::vector<char> scratch_;
    size_t chunkUsed_ = 0;
    size_t chunkSize_ = 0;
    std::deque<Row> rows_;  // a deque: growing never moves nor re-touches the rows
    std::vector<QByteArray> blobs_;
    int current_ = -1;
    mutable int readRowOverride_ = -1;
    int generation_ = 0;
    bool bof_ = true;
    bool eof_ = true;
};

inline const ColumnInfo& Field::info() const { return query_->columns_[size_t(index_)]; }

// A stored procedure run with EXECUTE PROCEDURE: input parameters by name,
// output parameters read afterwards as fields. Selectable procedures are
// used in the FROM of an ordinary query instead.
class StoredProc {
public:
    explicit StoredProc(Database* database = nullptr, Transaction* transaction = nullptr);

    void setProcedureName(const QString& name);
    const QString& procedureName() const { return name_; }
    void setParam(const QString& name, const QVariant& value) { inputs_.insert(name.toUpper(), value); }
    void execProc();
    Field output(const QString& name) const { return query_.fieldByName(name); }
    Query& query() { return query_; }

private:
    QString name_;
    QStringList inputNames_;
    QHash<QString, QVariant> inputs_;
    Query query_;
};

// Quotes a text as an SQL string literal, doubling its single quotes. The one
// routine through which outside text may enter a statement's text.
QString quotedSql(const QString& text);

// While one lives, the statements that the queries of its database let go
// (a query destroyed, or given another text) stay prepared and go to the
// next query of the database that prepares the same text: a run that sends
// the same few statements for each of thousands of rows prepares each once.
// A kept statement serves one query at a time. One inside another on the
// same database adds nothing; the outermost frees what was kept, and so
// does a disconnect.
//
// Given a stash name, the outermost does not free what it kept: the
// statements wait under that name (on the same attachment, at most
// `stashLimit` of them) for the next reuse of the name, so a unit of work
// run again and again (Calcular) prepares its statements once per
// connection. A disconnect frees them.
class StatementReuse {
public:
    explicit StatementReuse(Database& database, const char* stash = nullptr);
    ~StatementReuse();
    static constexpr size_t stashLimit = 400;
    StatementReuse(const StatementReuse&) = delete;
    StatementReuse& operator=(const StatementReuse&) = delete;

    // Frees the statements kept for the database (before it detaches).
    static void release(Database* database);

    struct Pool;
    struct Stash;

private:
    friend class Query;
    static bool keep(Database* database, std::unique_ptr<Query::Prepared>& prepared);
    static std::unique_ptr<Query::Prepared> take(Database* database, const QString& text);

    Database* database_;
    bool owner_ = false;
    const char* stash_ = nullptr;
};

}  // namespace platform::db
