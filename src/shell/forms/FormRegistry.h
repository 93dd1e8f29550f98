#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace shell {

// How a screen is created, registered under its class name
// ("TfrmRegiaoVenda") by the area that owns it, at start-up. The main
// window's menu and toolbar open screens through this list, so the shell
// never includes a higher area; a screen nobody registered is not
// available yet.
using FormFactory = std::function<QWidget*(QWidget* parent)>;

void registerForm(const QString& className, FormFactory factory);
void unregisterForm(const QString& className);
// The factory of the class (case-insensitive), or an empty one.
FormFactory formFactory(const QString& className);
// Every registered class, as it was registered, sorted.
QStringList registeredForms();

}  // namespace shell
