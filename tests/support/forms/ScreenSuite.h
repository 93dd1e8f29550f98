#pragma once

// What the screen tests share: a copy of the template database, the main
// window made and shown as the program makes it, screens opened through the
// registry as the menu opens them, toolbar clicks, scripted messages and a
// second workstation on the same database.

#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QStringList>
#include <memory>

namespace testsupport {

// Another workstation: its own attachment and transaction on the same
// database. What it wrote is committed when it goes.
struct OutraEstacao {
    explicit OutraEstacao(const QString& path);
    ~OutraEstacao();
    void exec(const QString& sql);
    platform::db::Database db;
    platform::db::Transaction tr{&db};
};

// The ini files the program reads, written into `pasta`: the program ini
// naming the server ini, which names the database. Returns the program
// ini's path.
QString escreveArquivosIni(const QString& database, const QString& pasta);

// Shows the main window as the program shows it: its show connects through
// the ini files (written into `pasta`, naming the database) and hides the
// toolbar.
void mostraJanelaPrincipal(TfrmMenuPrincipal& mw, const QString& database, const QString& pasta);

// Deferred deletes run now (a closed screen is gone afterwards).
void liberaFechadas();

// A key of a button clicks it as a mouse would, a moment later: waits until
// every click a key started has landed, however busy the machine is.
void esperaCliques();

// The texts of the messages shown since the script was last cleared.
QStringList mensagens();

class ScreenSuite : public DatabaseSuite {
protected:
    // A fresh work folder, a main window (not shown) whose program ini lies
    // in it, logged in as the administrator (group -1, every right), and no
    // message shown yet.
    void SetUp() override;
    // The main window goes, with every screen; closed screens are freed.
    void TearDown() override;

    // The folder's name under the test's work folder.
    virtual QString nomePasta() const { return QStringLiteral("telas"); }

    void mostra() { mostraJanelaPrincipal(*mw, databasePath(), pasta); }
    // Opens the screen registered under the class as the menu does.
    QWidget* abre(const QString& classe, const char* modo = nullptr) { return mw->AbreTelaRegistrada(classe, modo); }
    // Clicks a button and serves what the click left queued.
    static void clica(QAbstractButton* botao);
    // The answer the next question of the system gets.
    static void responde(int botao) { platform::ui::Script::queueAnswer(botao); }
    // Runs a statement on a second workstation and commits it.
    void naOutraEstacao(const QString& sql) const;

    QString programaIni() const { return pasta + QStringLiteral("/programa.ini"); }

    QString pasta;
    std::unique_ptr<TfrmMenuPrincipal> mw;
};

}  // namespace testsupport
