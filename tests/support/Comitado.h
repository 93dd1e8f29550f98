#pragma once

#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QStringList>

// For rules that read on other transactions than the one a test writes on:
// the rows are committed first, and reads commit after themselves.
namespace testsupport {

inline void gravaComitado(const QStringList& sql)
{
    execute(sql);
    shared::mainConnection().IBTransaction.commit();
}

// Runs the statements on a second attachment to the suite's database and
// commits them there, leaving the main connection's transactions as they
// are: a setting saved by another screen (or workstation) meanwhile.
inline void gravaEmOutraConexao(const QStringList& sql)
{
    platform::db::Database db;
    db.setDatabaseName(shared::mainConnection().IBDezeridi.databaseName());
    db.setOptions({});
    platform::db::Transaction tr(&db);
    for (const QString& s : sql) {
        platform::db::Query q(&db, &tr);
        q.setSql(s);
        q.exec();
    }
    tr.commit();
    db.disconnect();
}

// The first column of the first row, trimmed; "<null>" for no row or null.
inline QString leComitado(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    const QString v = q.eof() || q.field(0).isNull() ? QStringLiteral("<null>") : q.field(0).asString().trimmed();
    q.close();
    if (c.IBTransaction.active())
        c.IBTransaction.commit();
    return v;
}

// The text of the last message the scripted message boxes showed.
inline QString ultimaMensagem()
{
    const auto& shown = platform::ui::Script::shown();
    return shown.empty() ? QString() : shown.back().text;
}

}  // namespace testsupport
