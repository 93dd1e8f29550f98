#include "shell/forms/Application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// A desktop logout sends SIGTERM: the program's windows close and its loop
// ends with success, without waiting for anyone.
TEST(TerminoPorSinal, SigtermClosesTheWindowsAndEndsTheLoop)
{
    shell::instalaTerminoPorSinal();
    QWidget janela;
    janela.show();
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // a loop that the signal does not end fails here instead of hanging
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    limite.start(20000);
    const int retorno = QCoreApplication::exec();
    limite.stop();
    EXPECT_EQ(retorno, 0);
    EXPECT_FALSE(janela.isVisible());
    // The rest of this test program ends on a signal as usual.
    for (const int sinal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sinal, SIG_DFL);
}

}  // namespace
