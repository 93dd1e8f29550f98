#pragma once

// The program as main() makes it after the login, for the tests that open
// every screen: the screens of every area registered, the data modules and
// the rules they install, and the main window shown on a 1366x768 office
// screen.

#include "support/forms/ScreenSuite.h"

#include <memory>

namespace telas {

// The offscreen platform draws on an office screen of 1366x768: set before
// the application starts (a static initialiser of the test program).
bool usaTelaEscritorio();

class ProgramaSuite : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite() { abreBancoSuite(true); }
    QString nomePasta() const override { return QStringLiteral("telas-programa"); }

    void SetUp() override;
    void TearDown() override;
};

}  // namespace telas
