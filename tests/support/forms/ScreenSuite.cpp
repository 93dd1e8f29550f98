/*
 * Gives screen tests a main window on a test database and the means to drive it. SetUp() builds
 * the window without showing it; mostraJanelaPrincipal() then writes the ini files, shows the
 * window and lets its events run. Helpers drain Qt's queues so that a test's checks see the
 * finished effects of its clicks and closes.
 */
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

namespace testsupport {

OutraEstacao::OutraEstacao(const QString& path)
{
    db.setDatabaseName(path);
    db.setOptions({});
    db.setDefaultTransaction(&tr);
}

OutraEstacao::~OutraEstacao()
{
    // The commit needs the attachment, so it comes before the disconnect.
    if (tr.active())
        tr.commit();
    db.disconnect();
}

void OutraEstacao::exec(const QString& sql)
{
    platform::db::Query q(&db, &tr);
    q.setSql(sql);
    q.exec();
}

QString escreveArquivosIni(const QString& database, const QString& pasta)
{
    const QFileInfo banco(database);
    QSettings servidor(pasta + QStringLiteral("/Base.ini"), QSettings::IniFormat);
    // For /tmp/t/base.fdb the path is stored as "/tmp/t/" and the name as "base.fdb".
    servidor.setValue(QStringLiteral("Database/path"), banco.absolutePath() + QLatin1Char('/'));
    servidor.setValue(QStringLiteral("Database/name"), banco.fileName());
    // Both QSettings objects write their files at the latest when destroyed on return, so the
    // caller can read them.
    QSettings programa(pasta + QStringLiteral("/programa.ini"), QSettings::IniFormat);
    programa.setValue(QStringLiteral("IniServidor/nomearquivo"), pasta + QStringLiteral("/Base.ini"));
    return pasta + QStringLiteral("/programa.ini");
}

void mostraJanelaPrincipal(TfrmMenuPrincipal& mw, const QString& database, const QString& pasta)
{
    mw.setArquivoIniPrograma(escreveArquivosIni(database, pasta));
    mw.show();
    QApplication::setActiveWindow(&mw);
    (void)QTest::qWaitForWindowActive(&mw);
    QApplication::processEvents();
}

// Outside an event loop, processEvents() alone leaves deleteLater() requests waiting.
void liberaFechadas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void esperaCliques()
{
    // The button stays down from the key until its click has run.
    const auto algumAbaixado = [] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown())
                return true;
        return false;
    };
    // Returns as soon as no button is down; 30000 ms is only the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !algumAbaixado(); }, 30000)) << "a button stayed down";
    QCoreApplication::processEvents();
}

QStringList mensagens()
{
    QStringList texts;
    for (const platform::ui::ShownMessage& m : platform::ui::Script::shown())
        texts << m.text;
    return texts;
}

void ScreenSuite::SetUp()
{
    DatabaseSuite::SetUp();
    pasta = workFolder(nomePasta());
    mw = std::make_unique<TfrmMenuPrincipal>();
    // Only the path is set here; the file is written by mostra().
    mw->setArquivoIniPrograma(programaIni());
    mw->grupousuario = -1;
    platform::ui::Script::clearShown();
}

void ScreenSuite::TearDown()
{
    // Destroyed before the deferred deletes run, so those its destruction posts are served too.
    mw.reset();
    liberaFechadas();
    DatabaseSuite::TearDown();
}

void ScreenSuite::clica(QAbstractButton* botao)
{
    botao->click();
    QApplication::processEvents();
}

void ScreenSuite::naOutraEstacao(const QString& sql) const
{
    OutraEstacao o(databasePath());
    o.exec(sql);
}

}  // namespace testsupport
