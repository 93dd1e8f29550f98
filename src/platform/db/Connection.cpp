#include "platform/db/Connection.h"
#include "platform/db/EscritaForcada.h"

#include "platform/core/Latin1.h"
#include "platform/db/Query.h"

#include "platform/db/FbApi.h"
#include <ibase.h>

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

using namespace Firebird;

namespace platform::db {

namespace fb {

IMaster* master()
{
    static IMaster* m = fb_get_master_interface();
    return m;
}

IUtil* util()
{
    static IUtil* u = master()->getUtilInterface();
    return u;
}

void Status::check()
{
    if (!failed())
        return;
    char buffer[2048];
    util()->formatStatus(buffer, sizeof buffer, &wrapper_);
    const intptr_t* errors = wrapper_.getErrors();
    long gds = (errors && errors[0] == isc_arg_gds) ? long(errors[1]) : 0;
    ISC_STATUS legacy[20] = {};
    for (int i = 0; i < 19 && errors && errors[i] != isc_arg_end; ++i)
        legacy[i] = errors[i];
    const int sqlCode = int(isc_sqlcode(legacy));
    const QString text = QString::fromLatin1(buffer).trimmed();
    wrapper_.init();
    throw DatabaseError(text, gds, sqlCode);
}

}  // namespace fb

bool DatabaseError::isLockConflict() const
{
    // A write that waited for a held row ends with deadlock and update
    // conflict; other waits that run out of time report the lock time-out.
    return gdsCode_ == isc_lock_conflict || gdsCode_ == isc_lock_timeout || gdsCode_ == isc_update_conflict
        || gdsCode_ == isc_deadlock || message_.contains(QLatin1String("lock conflict"), Qt::CaseInsensitive)
        || message_.contains(QLatin1String("lock time-out"), Qt::CaseInsensitive);
}

bool DatabaseError::isUpdateConflict() const
{
    return isLockConflict() || message_.contains(kRowChangedMessage);
}

bool DatabaseError::isForeignKeyViolation() const
{
    return gdsCode_ == isc_foreign_key || message_.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive);
}

bool DatabaseError::isUniqueViolation() const
{
    return gdsCode_ == isc_unique_key_violation || gdsCode_ == isc_no_dup
        || message_.contains(QLatin1String("PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive)
        || message_.contains(QLatin1String("attempt to store duplicate value"), Qt::CaseInsensitive);
}

namespace {

// A parameter block under construction; disposed however its building ends.
class ParameterBlock {
public:
    explicit ParameterBlock(unsigned kind)
    {
        builder_ = fb::util()->getXpbBuilder(status_.get(), kind, nullptr, 0);
        fb::check(status_);
    }
    ~ParameterBlock() { builder_->dispose(); }
    ParameterBlock(const ParameterBlock&) = delete;
    ParameterBlock& operator=(const ParameterBlock&) = delete;

    void tag(unsigned char tag)
    {
        builder_->insertTag(status_.get(), tag);
        fb::check(status_);
    }
    void integer(unsigned char tag, int value)
    {
        builder_->insertInt(status_.get(), tag, value);
        fb::check(status_);
    }
    void text(unsigned char tag, const QString& value)
    {
        const QByteArray bytes = value.toUtf8();
        builder_->insertString(status_.get(), tag, bytes.constData());
        fb::check(status_);
    }
    QByteArray bytes()
    {
        const unsigned length = builder_->getBufferLength(status_.get());
        fb::check(status_);
        const unsigned char* buffer = builder_->getBuffer(status_.get());
        fb::check(status_);
        return QByteArray(reinterpret_cast<const char*>(buffer), int(length));
    }

private:
    fb::Status status_;
    IXpbBuilder* builder_ = nullptr;
};

QByteArray connectionBlock(const ConnectOptions& o, bool create, const QString& charset,
                           std::optional<bool> forceWrite = std::nullopt)
{
    ParameterBlock dpb(IXpbBuilder::DPB);
    if (!o.user.isEmpty())
        dpb.text(isc_dpb_user_name, o.user);
    // An embedded attachment authenticates by the process; a password is only
    // sent where one is set.
    if (!o.password.isEmpty())
        dpb.text(isc_dpb_password, o.password);
    dpb.text(isc_dpb_lc_ctype, o.charset);
    dpb.integer(isc_dpb_sql_dialect, o.sqlDialect);
    if (o.pageBuffers > 0) {
        const int paginas = std::min(o.pageBuffers, kMaxPageBuffers);
        dpb.integer(isc_dpb_num_buffers, paginas);
        dpb.text(isc_dpb_config, QStringLiteral("DefaultDbCachePages = %1").arg(paginas));
    }
    if (create) {
        dpb.integer(isc_dpb_page_size, 8192);
        dpb.text(isc_dpb_set_db_charset, charset);
        if (!o.forcedWrites)
            dpb.integer(isc_dpb_force_write, 0);
    } else if (forceWrite) {
        dpb.integer(isc_dpb_force_write, *forceWrite ? 1 : 0);
    }
    return dpb.bytes();
}

// read_committed and rec_version read the latest committed version of a row;
// wait with a lock timeout makes a write that meets a row held by another
// transaction wait for its end. Without the wait, concurrent inserts of one
// primary key on a server leave rows whose insert was reported as failed.
// A transaction that must not wait (housekeeping another workstation may be
// doing) gives up at once with a lock conflict instead.
QByteArray transactionBlock(int lockTimeout, bool wait)
{
    ParameterBlock tpb(IXpbBuilder::TPB);
    // The builder writes the version byte itself.
    for (unsigned char tag : {isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version})
        tpb.tag(tag);
    if (wait) {
        tpb.tag(isc_tpb_wait);
        tpb.integer(isc_tpb_lock_timeout, std::clamp(lockTimeout, 1, 32767));
    } else {
        tpb.tag(isc_tpb_nowait);
    }
    return tpb.bytes();
}

// A read-only snapshot: every statement sees the committed state of the
// moment the transaction started.
QByteArray snapshotBlock()
{
    ParameterBlock tpb(IXpbBuilder::TPB);
    for (unsigned char tag : {isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait})
        tpb.tag(tag);
    return tpb.bytes();
}

// The reader's: read only, read committed (the engine starts it as already
// committed), never waiting.
QByteArray readerBlock()
{
    ParameterBlock tpb(IXpbBuilder::TPB);
    for (unsigned char tag : {isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait})
        tpb.tag(tag);
    return tpb.bytes();
}

QByteArray fileName(const QString& name)
{
    // Paths reach the engine in the platform's encoding.
    return name.toLocal8Bit();
}

}  // namespace

Database::~Database()
{
    close();
    // Unhooking an object erases it from these lists: walk copies.
    for (Transaction* t : std::exchange(transactions_, {}))
        t->setDatabase(nullptr);
    for (Query* q : std::exchange(queries_, {}))
        q->setDatabase(nullptr);
    defaultTransaction_ = nullptr;
}

// Lets go of an attachment that disconnect could not close: open
// transactions roll back (or are forgotten), statements are freed.
void Database::abandon()
{
    if (!attachment_)
        return;
    for (Transaction* t : std::vector<Transaction*>(transactions_)) {
        if (!t->active())
            continue;
        try {
            t->rollback();
        } catch (const std::exception& e) {
            qWarning().noquote() << "Transaction of" << name_ << "could not roll back:" << QString::fromStdString(e.what());
            t->forgetHandle();
        }
    }
    for (Query* q : std::vector<Query*>(queries_))
        q->unprepare();
    StatementReuse::release(this);
    declaredTypes_.clear();
    writingRoutines_.reset();
    fb::Status status;
    attachment_->detach(status.get());
    if (status.failed())
        attachment_->release();
    attachment_ = nullptr;
}

// The database's on-disk structure tells the engine's generation: read
// consistency came with structure 13 (Firebird 4), where it is the default
// for every read committed transaction.
void Database::readStructure()
{
    const unsigned char items[] = {isc_info_ods_version, isc_info_end};
    unsigned char buffer[32] = {};
    fb::Status status;
    odsVersion_ = 0;
    attachment_->getInfo(status.get(), sizeof items, items, sizeof buffer, buffer);
    if (status.failed()) {
        // Not told: the reader ends between actions, which holds nothing
        // back on any version.
        qWarning().noquote() << "The on-disk structure of" << name_ << "could not be read";
        readConsistency_ = true;
        return;
    }
    for (const unsigned char* p = buffer; p < buffer + sizeof buffer && *p != isc_info_end;) {
        const unsigned char item = *p++;
        if (p + 2 > buffer + sizeof buffer)
            break;
        const int length = p[0] | (p[1] << 8);
        p += 2;
        if (p + length > buffer + sizeof buffer)
            break;
        if (item == isc_info_ods_version) {
            int value = 0;
            for (int i = length - 1; i >= 0; --i)
                value = (value << 8) | p[i];
            odsVersion_ = value;
        }
        p += length;
    }
    readConsistency_ = odsVersion_ >= 13;
}

void Database::connect()
{
    if (attachment_)
        return;
    if (name_.isEmpty())
        throw DatabaseError(QStringLiteral("Database name is missing"));
    fb::Status status;
    IProvider* provider = fb::master()->getDispatcher();
    const QByteArray dpb = connectionBlock(options_, false, {});
    IAttachment* att = provider->attachDatabase(status.get(), fileName(name_).constData(), unsigned(dpb.size()),
                                                reinterpret_cast<const unsigned char*>(dpb.constData()));
    provider->release();
    fb::check(status);
    attachment_ = att;
    readStructure();
}

void setForcedWrites(const QString& connectionString, bool on, const ConnectOptions& options)
{
    fb::Status status;
    IProvider* provider = fb::master()->getDispatcher();
    const QByteArray dpb = connectionBlock(options, false, {}, on);
    IAttachment* att = provider->attachDatabase(status.get(), fileName(connectionString).constData(), unsigned(dpb.size()),
                                                reinterpret_cast<const unsigned char*>(dpb.constData()));
    provider->release();
    fb::check(status);
    att->detach(status.get());
    if (status.failed())
        att->release();
    fb::check(status);
}

void Database::createDatabase(const QString& defaultCharset)
{
    if (attachment_)
        throw DatabaseError(QStringLiteral("Database is already connected"));
    fb::Status status;
    IProvider* provider = fb::master()->getDispatcher();
    const QByteArray dpb = connectionBlock(options_, true, defaultCharset);
    IAttachment* att = provider->createDatabase(status.get(), fileName(name_).constData(), unsigned(dpb.size()),
                                                reinterpret_cast<const unsigned char*>(dpb.constData()));
    provider->release();
    fb::check(status);
    attachment_ = att;
    readStructure();
}

void Database::close() noexcept
{
    try {
        disconnect();
    } catch (const std::exception& e) {
        // Nobody to report to: the failure goes to the log, and what could
        // not end by its end action is rolled back with the attachment.
        qWarning().noquote() << "Database" << name_ << "closed with an error:" << QString::fromStdString(e.what());
        abandon();
    }
}

void Database::disconnect()
{
    if (!attachment_)
        return;
    // Transactions end with their end action first; a failure there leaves
    // the attachment in place so nothing is lost silently.
    for (Transaction* t : std::vector<Transaction*>(transactions_))
        if (t->active())
            t->end();
    for (Query* q : std::vector<Query*>(queries_))
        q->unprepare();
    StatementReuse::release(this);
    declaredTypes_.clear();
    writingRoutines_.reset();
    fb::Status status;
    attachment_->detach(status.get());
    if (status.failed()) {
        // The attachment is unusable either way (lost server, say).
        attachment_->release();
        attachment_ = nullptr;
        fb::check(status);
    }
    attachment_ = nullptr;
}

void Database::setDefaultTransaction(Transaction* transaction)
{
    defaultTransaction_ = transaction;
    if (transaction && transaction->database() != this)
        transaction->setDatabase(this);
}

IAttachment* Database::handle()
{
    connect();
    return attachment_;
}

int Database::endIdleTransactions() noexcept
{
    int ended = 0;
    if (!attachment_)
        return ended;
    for (Transaction* t : std::vector<Transaction*>(transactions_)) {
        try {
            if (t->endIfIdle())
                ++ended;
        } catch (const std::exception& e) {
            // Nothing was written on it: rolling back loses nothing.
            qWarning().noquote() << "An idle transaction of" << name_ << "could not end:" << QString::fromStdString(e.what());
            try {
                t->rollback();
            } catch (...) {
                t->forgetHandle();
            }
        }
    }
    return ended;
}

void Database::attach(Transaction* t)
{
    if (std::find(transactions_.begin(), transactions_.end(), t) == transactions_.end())
        transactions_.push_back(t);
}

void Database::detach(Transaction* t)
{
    std::erase(transactions_, t);
    if (defaultTransaction_ == t)
        defaultTransaction_ = nullptr;
}

Transaction& Database::readerTransaction()
{
    if (!reader_) {
        reader_ = std::make_unique<Transaction>(this);
        reader_->setReadOnlyCommitted(true);
    }
    return *reader_;
}

void Database::attach(Query* q)
{
    if (std::find(queries_.begin(), queries_.end(), q) == queries_.end())
        queries_.push_back(q);
}

void Database::detach(Query* q) { std::erase(queries_, q); }

// ---------------------------------------------------------------------------

Transaction::Transaction(Database* database, EndAction endAction) : endAction_(endAction)
{
    setDatabase(database);
}

Transaction::~Transaction()
{
    if (handle_) {
        try {
            end();
        } catch (const std::exception& e) {
            // Never thrown from here: the failure goes to the log, and the
            // work that could not be committed is rolled back.
            qWarning().noquote() << "Transaction ended with an error:" << QString::fromStdString(e.what());
            try {
                rollback();
            } catch (...) {
                forgetHandle();
            }
        }
    }
    if (database_)
        database_->detach(this);
}

void Transaction::setDatabase(Database* database)
{
    if (database_ == database)
        return;
    if (database_)
        database_->detach(this);
    database_ = database;
    if (database_)
        database_->attach(this);
}

void Transaction::start()
{
    if (handle_)
        return;
    if (!database_)
        throw DatabaseError(QStringLiteral("Transaction has no database"));
    IAttachment* att = database_->handle();
    const QByteArray tpb = readOnlySnapshot_    ? snapshotBlock()
                           : readOnlyCommitted_ ? readerBlock()
                                                : transactionBlock(database_->options().lockTimeout, waitForLocks_);
    fb::Status status;
    ITransaction* t = att->startTransaction(status.get(), unsigned(tpb.size()), reinterpret_cast<const unsigned char*>(tpb.constData()));
    fb::check(status);
    handle_ = t;
    written_ = false;
    scratch_ = false;
}

ITransaction* Transaction::handle()
{
    start();
    return handle_;
}

void Transaction::finishCursors()
{
    // A result that fails keeps its failure for whoever reads it past the
    // rows it gave: the commit or rollback goes on.
    for (Query* q : std::vector<Query*>(cursors_))
        q->finishCursor();
    cursors_.clear();
}

void Transaction::commit()
{
    if (!handle_)
        return;
    finishCursors();
    fb::Status status;
    handle_->commit(status.get());
    fb::check(status);
    handle_ = nullptr;
    written_ = false;
    scratch_ = false;
    ++generation_;
}

bool Transaction::readingForwardOnly() const
{
    return std::any_of(cursors_.begin(), cursors_.end(), [](const Query* q) { return q->forwardOnly(); });
}

void Transaction::commitWork()
{
    if (readingForwardOnly())
        commitRetaining();
    else
        commit();
}

void Transaction::commitRetaining()
{
    if (!handle_)
        return;
    fb::Status status;
    handle_->commitRetaining(status.get());
    fb::check(status);
    written_ = false;
    scratch_ = false;
    ++generation_;
}

bool Transaction::idle() const
{
    // Without read consistency the reader holds nothing back: it stays.
    const bool readerStays = readOnlyCommitted_ && !(database_ && database_->readConsistency());
    return handle_ && !written_ && holds_ == 0 && !readOnlySnapshot_ && !readerStays && !readingForwardOnly();
}

bool Transaction::endIfIdle()
{
    if (!idle())
        return false;
    commit();
    return true;
}

void Transaction::rollback()
{
    if (!handle_)
        return;
    finishCursors();
    fb::Status status;
    handle_->rollback(status.get());
    ++generation_;
    written_ = false;
    scratch_ = false;
    if (status.failed()) {
        // A rollback that fails (connection lost) still ends our use of it.
        handle_->release();
        handle_ = nullptr;
        fb::check(status);
    }
    handle_ = nullptr;
}

void Transaction::rollbackRetaining()
{
    if (!handle_)
        return;
    fb::Status status;
    handle_->rollbackRetaining(status.get());
    fb::check(status);
    written_ = false;
    scratch_ = false;
    ++generation_;
}

void Transaction::end()
{
    switch (endAction_) {
    case EndAction::Commit:
    case EndAction::CommitRetaining:
        commit();
        break;
    case EndAction::Rollback:
        rollback();
        break;
    }
}

void Transaction::attachCursor(Query* q)
{
    if (std::find(cursors_.begin(), cursors_.end(), q) == cursors_.end())
        cursors_.push_back(q);
}

void Transaction::detachCursor(Query* q) { std::erase(cursors_, q); }

void Transaction::forgetHandle()
{
    if (handle_) {
        handle_->release();
        ++generation_;
    }
    handle_ = nullptr;
    written_ = false;
    scratch_ = false;
}

// ---------------------------------------------------------------------------

namespace {
std::atomic<unsigned> savepointCount{0};
}

Savepoint::Savepoint(Transaction& transaction)
    : transaction_(transaction), name_("ERP_SP_" + QByteArray::number(++savepointCount))
{
    transaction_.start();
    generation_ = transaction_.generation();
    // While it lives the transaction is in use: it is not ended as idle.
    transaction_.hold();
    try {
        run("savepoint ", "");
    } catch (...) {
        transaction_.unhold();
        throw;
    }
}

Savepoint::~Savepoint()
{
    if (done_)
        return;
    try {
        undo();
    } catch (const std::exception& e) {
        qWarning().noquote() << "Savepoint" << QString::fromLatin1(name_) << "could not be undone:"
                             << QString::fromStdString(e.what());
    }
}

void Savepoint::finish()
{
    done_ = true;
    transaction_.unhold();
}

bool Savepoint::stillThere() const { return transaction_.active() && transaction_.generation() == generation_; }

void Savepoint::release()
{
    if (done_)
        return;
    finish();
    if (stillThere())
        run("release savepoint ", " only");
}

void Savepoint::undo()
{
    if (done_)
        return;
    finish();
    if (!stillThere())
        return;
    // Rolling back to a savepoint keeps it; it is released afterwards.
    run("rollback to savepoint ", "");
    run("release savepoint ", " only");
}

void Savepoint::run(const char* verb, const char* suffix)
{
    Database* db = transaction_.database();
    if (!db)
        throw DatabaseError(QStringLiteral("Transaction has no database"));
    const QByteArray sql = verb + name_ + suffix;
    fb::Status status;
    db->handle()->execute(status.get(), transaction_.handle(), unsigned(sql.size()), sql.constData(),
                          unsigned(db->options().sqlDialect), nullptr, nullptr, nullptr, nullptr);
    fb::check(status);
}

}  // namespace platform::db
