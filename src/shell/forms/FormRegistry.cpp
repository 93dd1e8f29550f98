#include "shell/forms/FormRegistry.h"

#include <QHash>

namespace shell {

namespace {
QHash<QString, FormFactory>& factories()
{
    static QHash<QString, FormFactory> all;
    return all;
}
}  // namespace

void registerForm(const QString& className, FormFactory factory) { factories().insert(className.toUpper(), std::move(factory)); }

void unregisterForm(const QString& className) { factories().remove(className.toUpper()); }

FormFactory formFactory(const QString& className) { return factories().value(className.toUpper()); }

}  // namespace shell
