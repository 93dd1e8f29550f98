#include "support/TestTransmitter.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

// test_transmitter <root> <data folder>: answers the NF-e requests of every
// company folder under the root once a second until stopped.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: test_transmitter <root> <data folder>\n");
        return 2;
    }
    testsupport::TestTransmitter transmissor(args.at(1), args.at(2));
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&transmissor] { transmissor.processa(); });
    timer.start(1000);
    return app.exec();
}
