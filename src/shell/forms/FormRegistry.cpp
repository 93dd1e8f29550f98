#include "shell/forms/FormRegistry.h"

#include <QHash>

namespace shell {

namespace {
QHash<QString, FormFactory>& factories()
{
    static QHash<QString, FormFactory> all;
    return all;
}
// The class names as registered, by their upper-case key.
QHash<QString, QString>& registeredNames()
{
    static QHash<QString, QString> names;
    return names;
}
}  // namespace

void registerForm(const QString& className, FormFactory factory)
{
    factories().insert(className.toUpper(), std::move(factory));
    registeredNames().insert(className.toUpper(), className);
}

void unregisterForm(const QString& className)
{
    factories().remove(className.toUpper());
    registeredNames().remove(className.toUpper());
}

QStringList registeredForms()
{
    QStringList names = registeredNames().values();
    names.sort(Qt::CaseInsensitive);
    return names;
}

FormFactory formFactory(const QString& className) { return factories().value(className.toUpper()); }

}  // namespace shell
