#pragma once

#include "platform/db/Error.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
}  // namespace Firebird

namespace platform::db {

class Transaction;
class Query;


struct ConnectOptions {
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString charset = QStringLiteral("ISO8859_1");
    int sqlDialect = 3;
    // Only read when a database is created; test databases turn it off.
    bool forcedWrites = true;
    // Seconds a write waits for a row another transaction holds before it
    // fails with a lock conflict (1 to 32767).
    int lockTimeout = 5;
    // Pages of the engine's cache asked for when the attachment opens the
    // database (the first attachment of a database sets its cache): 0 leaves
    // the engine's own (its configuration, 2,048 pages by default). Sent as
    // the attachment's buffers, which a classic server reads, and as the
    // attachment's DefaultDbCachePages, which the embedded engine reads (a
    // shared cache ignores the former).
    int pageBuffers = 0;
};

// The cache the program asks of the embedded engine: 16,384 pages of 8 KB
// (128 MB), enough for the stock's daily rows and their two indexes to stay
// in memory while a recalculation writes them.
inline constexpr int kEmbeddedPageBuffers = 16384;
// The most a setting may ask for: 65,536 pages (512 MB).
inline constexpr int kMaxPageBuffers = 65536;

// One attachment to one database. A connection string of "host:path" goes to
// a Firebird server; a plain file path opens the file through the embedded
// engine in this process.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void setDatabaseName(const QString& connectionString) { name_ = connectionString; }
    const QString& databaseName() const { return name_; }
    void setOptions(const ConnectOptions& options) { options_ = options; }
    const ConnectOptions& options() const { return options_; }

    void connect();
    // Ends every transaction with its end action, releases every prepared
    // statement and detaches. Harmless when not connected.
    void disconnect();
    // The same, never throwing: a failure is logged and what could not end
    // by its end action is rolled back with the attachment.
    void close() noexcept;
    bool connected() const { return attachment_ != nullptr; }

    // Creates a new database file (page size 8192, dialect 3, the given
    // default character set) and leaves it attached.
    void createDatabase(const QString& defaultCharset = QStringLiteral("ISO8859_1"));

    Transaction* defaultTransaction() const { return defaultTransaction_; }
    void setDefaultTransaction(Transaction* transaction);

    Firebird::IAttachment* handle();  // connects on demand

    // Ends, with a commit, every transaction of this attachment that is
    // idle (Transaction::idle): between two user actions nothing then holds
    // the server's oldest active transaction back. A transaction that fails
    // to end is rolled back and its failure written to the log; never
    // throws. Gives how many ended.
    int endIdleTransactions() noexcept;

    // The declared types of a table's columns ("numeric(15,2)", "varchar(60)
    // character set ISO8859_1"), read from the catalogue once per
    // attachment by whoever needs them (MergeBatch's casts) and forgotten
    // when it detaches. Keyed by the table's name in capitals.
    std::map<QString, std::map<QString, QString>>& declaredTypes() { return declaredTypes_; }

    // The procedures and functions whose run writes (an insert, update,
    // delete or merge in their source, a lock, a statement of their own or
    // an autonomous transaction, or a call of one that writes), read from
    // the catalogue once per attachment by the queries (Query::open) and
    // forgotten when a statement of this attachment changes the metadata or
    // it detaches. Names as the catalogue keeps them. Among them, `scratch`
    // holds those whose only writes go into the transaction's own temporary
    // tables (global temporary tables "on commit delete rows"), directly or
    // through the routines they call: rows that go with the transaction's
    // end, so nothing there is work to keep.
    struct RoutineWrites {
        std::set<QString> writing;
        std::set<QString> scratch;
    };
    std::optional<RoutineWrites>& writingRoutines() { return writingRoutines_; }

    // Whether the engine reads a read committed statement in a snapshot of
    // its own (read consistency, the default from Firebird 4 on, whose
    // databases have an on-disk structure of 13 or later): then a read-only
    // read committed transaction holds the oldest snapshot back as long as
    // it lasts, and the reader ends between actions like the others. Read
    // when the attachment opens; tests may set it.
    bool readConsistency() const { return readConsistency_; }
    void setReadConsistency(bool on) { readConsistency_ = on; }
    // The major version of the database's on-disk structure (12 for
    // Firebird 3, 13 for Firebird 4 and 5); 0 when not attached.
    int odsVersion() const { return odsVersion_; }

    // The attachment's reader: a read-only read committed transaction on
    // which the datasets' results are read when the transaction they belong
    // to has nothing of its own to show them and the statement writes
    // nothing (Query::open). Without read consistency (Firebird 3) the
    // engine starts such a transaction as already committed, so it holds
    // nothing back on the server and is never ended between actions: a
    // grid's result stays open on it however often the work around it
    // commits, and is read as far as the grid shows, never drained to its
    // end. With read consistency it is idle like any transaction without
    // work, and ends between actions (its results drained first). Ended on
    // disconnect.
    Transaction& readerTransaction();

    // Bookkeeping between the layer's objects.
    void attach(Transaction* t);
    void detach(Transaction* t);
    void attach(Query* q);
    void detach(Query* q);

private:
    void abandon();
    void readStructure();

    QString name_;
    ConnectOptions options_;
    Firebird::IAttachment* attachment_ = nullptr;
    Transaction* defaultTransaction_ = nullptr;
    std::vector<Transaction*> transactions_;
    std::vector<Query*> queries_;
    std::map<QString, std::map<QString, QString>> declaredTypes_;
    std::optional<RoutineWrites> writingRoutines_;
    int odsVersion_ = 0;
    bool readConsistency_ = false;
    std::unique_ptr<Transaction> reader_;  // last: it unhooks itself from transactions_
};

// A transaction on one database: read_committed, rec_version, wait with the
// database's lock timeout (a write that meets a locked row waits for the
// holder to finish and fails with a lock conflict when the time runs out).
// It starts on demand, at the first statement that needs it.
class Transaction {
public:
    enum class EndAction { Commit, CommitRetaining, Rollback };

    explicit Transaction(Database* database = nullptr, EndAction endAction = EndAction::Commit);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void setDatabase(Database* database);
    Database* database() const { return database_; }
    void setEndAction(EndAction action) { endAction_ = action; }
    // Off: a write that meets a row another transaction holds fails at once
    // with a lock conflict. Read when the transaction starts.
    void setWaitForLocks(bool wait) { waitForLocks_ = wait; }
    // On: a read-only snapshot, every statement sees the database as it was
    // when the transaction started (a set of files that describe one
    // moment). Read when the transaction starts.
    void setReadOnlySnapshot(bool snapshot) { readOnlySnapshot_ = snapshot; }
    // On: read only and read committed, the reader of Database. Read when
    // the transaction starts.
    void setReadOnlyCommitted(bool on) { readOnlyCommitted_ = on; }
    EndAction endAction() const { return endAction_; }

    bool active() const { return handle_ != nullptr; }
    // Changes whenever the transaction commits or rolls back, retaining or
    // not: the savepoints made before are gone.
    unsigned generation() const { return generation_; }
    void start();
    void commit();
    // Commits the work done so far. The transaction ends (its open results
    // drained first, so they stay readable) unless a forward-only result is
    // still being read on it: then it is committed retaining, so the reading
    // goes on, and ends at a later commit or when it is idle. Commit points
    // in the middle of a routine use this, so that the transaction does not
    // outlive the work and hold the server's oldest active back. A result
    // that fails while it is drained keeps the rows read before the failure
    // and raises the failure to whoever reads past them; the work is
    // committed all the same.
    void commitWork();
    // Commits keeping the transaction (the engine's commit retaining): its
    // cursors stay open, and so does the transaction, with the oldest active
    // transaction it saw at its start. Only for a routine that reads a
    // forward-only result while committing its writes in steps.
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    // Ends the transaction by its end action (used on disconnect).
    void end();

    Firebird::ITransaction* handle();  // starts on demand

    // Writes sent since the transaction (or its last commit or rollback,
    // retaining or not) began: any statement but a plain select, a select
    // with a lock clause and a select from a procedure that writes
    // included (Query::open).
    bool hasUncommittedWork() const { return written_; }
    // Active, with nothing written, no savepoint or unit of work in
    // progress, no forward-only result being read and not a snapshot (nor
    // the reader, unless the engine has read consistency): ending it now
    // changes nothing its statements see (each one reads the latest
    // committed rows), its open results are drained and stay readable.
    bool idle() const;
    // Commits it when idle; true when it ended.
    bool endIfIdle();
    // Nothing written, no savepoint or unit of work in progress, read
    // committed and read-write: a result opened now shows the committed rows
    // only, as it would on the attachment's reader.
    bool nothingOfItsOwnToShow() const
    {
        return !written_ && !scratch_ && holds_ == 0 && !readOnlySnapshot_ && !readOnlyCommitted_;
    }

    // Bookkeeping of the layer: a statement that writes, and a savepoint or
    // unit of work that is in progress on this transaction.
    void markWritten() { written_ = true; }
    // Rows written only into the transaction's own temporary tables (a
    // select from a routine that writes nowhere else): no work to keep, so
    // the transaction is still idle and ends between actions, taking those
    // rows with it, and the routine's next run starts from none; until then
    // its results read on it, never on the reader, so they see those rows.
    void markScratch() { scratch_ = true; }
    void hold() { ++holds_; }
    void unhold() { holds_ = holds_ > 0 ? holds_ - 1 : 0; }

    void attachCursor(Query* q);
    void detachCursor(Query* q);
    void forgetHandle();

private:
    // Drains the open results so they stay readable; a result that fails
    // keeps its failure for its reader (Query::finishCursor).
    void finishCursors();
    bool readingForwardOnly() const;

    Database* database_ = nullptr;
    EndAction endAction_;
    Firebird::ITransaction* handle_ = nullptr;
    std::vector<Query*> cursors_;
    unsigned generation_ = 0;
    bool waitForLocks_ = true;
    bool readOnlySnapshot_ = false;
    bool readOnlyCommitted_ = false;
    bool written_ = false;
    bool scratch_ = false;
    int holds_ = 0;
};

// A savepoint in a transaction (started on demand). The work done after it
// is undone unless it is released: by undo(), or by the destructor when an
// exception leaves the scope first. A savepoint that a commit or rollback of
// its transaction already ended is left alone.
class Savepoint {
public:
    explicit Savepoint(Transaction& transaction);
    ~Savepoint();  // undoes an unreleased savepoint; never throws
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();
    void undo();

private:
    bool stillThere() const;
    void run(const char* verb, const char* suffix);
    void finish();

    Transaction& transaction_;
    QByteArray name_;
    unsigned generation_;
    bool done_ = false;
};

}  // namespace platform::db
