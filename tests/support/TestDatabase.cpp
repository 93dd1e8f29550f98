#include "support/TestDatabase.h"

#include "platform/db/Migrations.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "support/LinhasInstalacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace testsupport {

namespace {
QString g_suiteDatabase;
}

QString templateDatabase()
{
    QString path = qEnvironmentVariable("ERP_TEST_TEMPLATE");
    if (path.isEmpty())
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/../template.fdb");
    if (!QFileInfo::exists(path)) {
        platform::db::ConnectOptions o;
        o.forcedWrites = false;
        const QString installed = caminhoInstalado(path);
        if (!QFileInfo::exists(installed)) {
            platform::db::Database db;
            db.setDatabaseName(installed);
            db.setOptions(o);
            platform::db::MigrationRunner::openOrCreate(db);
            db.disconnect();
        }
        if (!QFile::copy(installed, path))
            throw std::runtime_error("cannot copy the installed database");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        platform::db::Database db;
        db.setDatabaseName(path);
        db.setOptions(o);
        db.connect();
        removeLinhasInstalacao(db);
        db.disconnect();
    }
    return QFileInfo(path).absoluteFilePath();
}

QString installedDatabase()
{
    const QString path = caminhoInstalado(templateDatabase());
    if (!QFileInfo::exists(path)) {
        platform::db::ConnectOptions o;
        o.forcedWrites = false;
        platform::db::Database db;
        db.setDatabaseName(path);
        db.setOptions(o);
        platform::db::MigrationRunner::openOrCreate(db);
        db.disconnect();
    }
    return path;
}

QString workBase()
{
    // Under the system's temporary folder, never the build's: a path the
    // tests write into a column does not grow with the checkout's folder.
    QString base = qEnvironmentVariable("ERP_TEST_WORK");
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/erp-tests");
    const QString processFolder = base + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
    // Each test process copies databases of its own: they go when it ends,
    // unless ERP_TEST_KEEP asks to look at them.
    struct Limpeza {
        QString pasta;
        ~Limpeza()
        {
            if (qEnvironmentVariableIsEmpty("ERP_TEST_KEEP"))
                QDir(pasta).removeRecursively();
        }
    };
    static const Limpeza limpeza{processFolder};
    return limpeza.pasta;
}

QString workFolder(const QString& name)
{
    const QString folder = workBase() + QLatin1Char('/') + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

QString freshDatabase(const QString& name) { return copiaBanco(templateDatabase(), name); }

QString freshInstalledDatabase(const QString& name) { return copiaBanco(installedDatabase(), name); }

QString copiaBanco(const QString& origem, const QString& name)
{
    const QString folder = workFolder(QStringLiteral("db-") + name);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".fdb");
    if (!QFile::copy(origem, path))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                    | QFile::ReadOther | QFile::WriteOther);
    return path;
}

void DatabaseSuite::SetUpTestSuite() { abreBancoSuite(false); }

void InstalledDatabaseSuite::SetUpTestSuite() { abreBancoSuite(true); }

void DatabaseSuite::abreBancoSuite(bool instalado)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_suite();
    const QString nome = QString::fromLatin1(info ? info->name() : "suite");
    g_suiteDatabase = instalado ? freshInstalledDatabase(nome) : freshDatabase(nome);
    auto& c = shared::mainConnection();
    c.IBDezeridi.disconnect();
    c.IBDezeridi.setDatabaseName(g_suiteDatabase);
    // A suite that meets a row another attachment holds learns it in a second.
    platform::db::ConnectOptions options;
    options.lockTimeout = 1;
    c.IBDezeridi.setOptions(options);
    c.IBDezeridi.connect();
}

void DatabaseSuite::TearDownTestSuite()
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.disconnect();
}

void DatabaseSuite::SetUp() { platform::ui::Script::install(); }

void DatabaseSuite::TearDown()
{
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0) << "answers queued but never asked for";
    auto& c = shared::mainConnection();
    // Each test leaves the database as it found it, unless it committed.
    c.IBQ_Gen.close();
    if (c.IBTransaction.active())
        c.IBTransaction.rollback();
    if (c.IBT_Gen.active())
        c.IBT_Gen.rollback();
}

QString DatabaseSuite::databasePath() { return g_suiteDatabase; }

QString readValue(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    return q.eof() ? QString() : (q.field(0).isNull() ? QStringLiteral("null") : q.field(0).asString());
}

QString readFromSecondAttachment(const QString& database, const QString& sql)
{
    platform::db::Database db;
    db.setDatabaseName(database);
    db.setOptions({});
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    q.setSql(sql);
    q.open();
    const QString value = q.eof() ? QString() : q.field(0).asString();
    q.close();
    tr.commit();
    db.disconnect();
    return value;
}

void execute(const QStringList& statements, platform::db::Database* database)
{
    platform::db::Database& db = database ? *database : shared::mainConnection().IBDezeridi;
    for (const QString& sql : statements) {
        platform::db::Query q(&db);
        q.setSql(sql);
        q.exec();
    }
}

void instalaRelogioDoAmbiente()
{
    const QString texto = qEnvironmentVariable("ERP_RELOGIO");
    if (texto.isEmpty()) {
        shared::setRelogio({});
        return;
    }
    const QDateTime inicio = QDateTime::fromString(texto, Qt::ISODate);
    if (!inicio.isValid())
        throw std::runtime_error("ERP_RELOGIO is not an ISO 8601 moment: " + texto.toStdString());
    static QElapsedTimer desde;
    if (!desde.isValid())
        desde.start();
    shared::setRelogio([inicio] { return inicio.addMSecs(desde.elapsed()).toLocalTime(); });
}

}  // namespace testsupport
