#pragma once

// The program as main() starts it, for the tests that open its screens: a
// database made as --cria-banco makes it, the first password typed at the
// start-up form, and the program's own start-up (programa::inicia) making
// the main window, the data modules and their rules, and connecting as the
// window shows, on a 1366x768 office screen.

#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <memory>

namespace telas {

// The offscreen platform draws on an office screen of 1366x768: set before
// the application starts (a static initialiser of the test program).
bool usaTelaEscritorio();

// The whole office screen as the user sees it: the main window and the
// windows over it, each where it stands (1366x768).
QImage fotoTela(const QWidget& principal);

// What the walk of the main window's menu found.
struct PercursoMenu {
    QStringList abertas;      // the entries that opened their screen
    QStringList aParte;       // entries that open no screen here, with why
    QStringList falhas;       // error screens, error boxes and warnings-log lines, by entry
};

// A screen the walk of the registered screens opened: the screen and the
// sub-window holding it (null for a window of its own, as a modal one).
struct TelaAberta {
    QPointer<QWidget> tela;
    QPointer<QMdiSubWindow> sub;
};

class ProgramaSuite : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite() { abreBancoSuite(true); }
    QString nomePasta() const override { return QStringLiteral("telas-programa"); }
    // A suite whose cases commit through the screens rows its other cases
    // read or count starts each case on a database of its own, fresh from
    // the installation, so that its cases pass in any order.
    virtual bool bancoPorCaso() const { return false; }

    // The first password, then the program's start-up; the main window shown.
    void SetUp() override;
    void TearDown() override;

    // The user the first login made.
    int usuario() const { return usuario_; }

    // Every entry of the main window's menu tree (or only those named, as
    // "Comércio > Operações Comerciais"), triggered as a click does, its
    // screen (or the dialog it runs) closed before the next.
    PercursoMenu percorreMenu(const QStringList& somente = {});

    // Every registered screen opened as the program opens it (its menu
    // entry when it has one, else as its callers open it), `cadaTela` run on
    // it while it is open (on a modal one and on a dialog a screen runs as
    // it opens, while it runs), then everything closed. What a screen asks
    // or says as it opens is noted, not failed. The classes that opened
    // nothing, with what they said.
    QStringList percorreTelasRegistradas(const std::function<void(const TelaAberta&, const QString& classe)>& cadaTela);

    // Closes every sub-window and window the screens opened, whatever they ask.
    void fechaTudo();

    // The lines of the warnings log of the data folder.
    QStringList linhasAvisos() const;

    // The visible window (or widget) of the class, if one is open.
    template <class T>
    T* ativa()
    {
        QApplication::processEvents();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }

    // The office screen saved as <nome>.png in the suite's folder, and as
    // <suite folder>-<nome>.png in the folder ERP_TELAS_PNG names when set.
    void foto(const QString& nome) const;

    // Tab from the first control reaches the target button, and every
    // control passed lies whole on the office screen.
    static void percorreComTab(QWidget* primeiro, QPushButton* alvo);

private:
    int usuario_ = 0;
    QString pastaDados_;  // the server ini's folder, where the warnings log lies
};

}  // namespace telas
