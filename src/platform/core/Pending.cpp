#include "platform/core/Pending.h"

#include <QDebug>
#include <QSet>
#include <mutex>

namespace platform {

namespace {

std::mutex& guarda()
{
    static std::mutex m;
    return m;
}
std::function<void(const QString&)>& tratador()
{
    static std::function<void(const QString&)> t;
    return t;
}
QStringList& declarados()
{
    static QStringList d;
    return d;
}
QSet<QString>& registrados()
{
    static QSet<QString> r;
    return r;
}

}  // namespace

void reachedPendingStep(const QString& name)
{
    std::function<void(const QString&)> t;
    {
        std::lock_guard<std::mutex> lock(guarda());
        if (declarados().contains(name))
            return;
        t = tratador();
        if (!t) {
            if (registrados().contains(name))
                return;
            registrados().insert(name);
        }
    }
    if (t)
        t(name);
    else
        qWarning().noquote() << "Step not built yet, skipped:" << name;
}

void setPendingStepHandler(std::function<void(const QString& name)> handler)
{
    std::lock_guard<std::mutex> lock(guarda());
    tratador() = std::move(handler);
}

PendingSteps::PendingSteps(QStringList names) : names_(std::move(names))
{
    std::lock_guard<std::mutex> lock(guarda());
    declarados() += names_;
}

PendingSteps::~PendingSteps()
{
    std::lock_guard<std::mutex> lock(guarda());
    for (const QString& n : names_)
        declarados().removeOne(n);
}

bool PendingSteps::declared(const QString& name)
{
    std::lock_guard<std::mutex> lock(guarda());
    return declarados().contains(name);
}

}  // namespace platform
