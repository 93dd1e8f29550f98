#include "platform/db/Connection.h"

#include "platform/core/Latin1.h"
#include "platform/db/Query.h"

#include "platform/db/FbApi.h"
#include <ibase.h>

#include <algorithm>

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
    return gdsCode_ == isc_lock_conflict || gdsCode_ == isc_update_conflict || gdsCode_ == isc_deadlock
        || message_.contains(QLatin1String("lock conflict"), Qt::CaseInsensitive);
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

QByteArray connectionBlock(const QString& dbName, const ConnectOptions& o, bool create, const QString& charset)
{
    fb::Status status;
    IXpbBuilder* dpb = fb::util()->getXpbBuilder(status.get(), IXpbBuilder::DPB, nullptr, 0);
    fb::check(status);
    auto put = [&](unsigned char tag, const QString& value) {
        const QByteArray bytes = value.toUtf8();
        dpb->insertString(status.get(), tag, bytes.constData());
        fb::check(status);
    };
    if (!o.user.isEmpty())
        put(isc_dpb_user_name, o.user);
    // An embedded attachment authenticates by the process; a password is only
    // sent where one is set.
    if (!o.password.isEmpty())
        put(isc_dpb_password, o.password);
    put(isc_dpb_lc_ctype, o.charset);
    dpb->insertInt(status.get(), isc_dpb_sql_dialect, o.sqlDialect);
    fb::check(status);
    if (create) {
        dpb->insertInt(status.get(), isc_dpb_page_size, 8192);
        put(isc_dpb_set_db_charset, charset);
        if (!o.forcedWrites) {
            dpb->insertInt(status.get(), isc_dpb_force_write, 0);
            fb::check(status);
        }
    }
    QByteArray out(reinterpret_cast<const char*>(dpb->getBuffer(status.get())), int(dpb->getBufferLength(status.get())));
    dpb->dispose();
    Q_UNUSED(dbName);
    return out;
}

QByteArray fileName(const QString& name)
{
    // Paths reach the engine in the platform's encoding.
    return name.toLocal8Bit();
}

}  // namespace

Database::~Database()
{
    try {
        disconnect();
    } catch (...) {
    }
    for (Transaction* t : transactions_)
        t->setDatabase(nullptr);
    for (Query* q : queries_)
        q->setDatabase(nullptr);
}

void Database::connect()
{
    if (attachment_)
        return;
    if (name_.isEmpty())
        throw DatabaseError(QStringLiteral("Database name is missing"));
    fb::Status status;
    IProvider* provider = fb::master()->getDispatcher();
    const QByteArray dpb = connectionBlock(name_, options_, false, {});
    IAttachment* att = provider->attachDatabase(status.get(), fileName(name_).constData(), unsigned(dpb.size()),
                                                reinterpret_cast<const unsigned char*>(dpb.constData()));
    provider->release();
    fb::check(status);
    attachment_ = att;
}

void Database::createDatabase(const QString& defaultCharset)
{
    if (attachment_)
        throw DatabaseError(QStringLiteral("Database is already connected"));
    fb::Status status;
    IProvider* provider = fb::master()->getDispatcher();
    const QByteArray dpb = connectionBlock(name_, options_, true, defaultCharset);
    IAttachment* att = provider->createDatabase(status.get(), fileName(name_).constData(), unsigned(dpb.size()),
                                                reinterpret_cast<const unsigned char*>(dpb.constData()));
    provider->release();
    fb::check(status);
    attachment_ = att;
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
        } catch (...) {
            forgetHandle();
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
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_nowait};
    fb::Status status;
    ITransaction* t = att->startTransaction(status.get(), sizeof tpb, tpb);
    fb::check(status);
    handle_ = t;
}

ITransaction* Transaction::handle()
{
    start();
    return handle_;
}

void Transaction::finishCursors()
{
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
}

void Transaction::commitRetaining()
{
    if (!handle_)
        return;
    fb::Status status;
    handle_->commitRetaining(status.get());
    fb::check(status);
}

void Transaction::rollback()
{
    if (!handle_)
        return;
    finishCursors();
    fb::Status status;
    handle_->rollback(status.get());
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
    if (handle_)
        handle_->release();
    handle_ = nullptr;
}

}  // namespace platform::db
