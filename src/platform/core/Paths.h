#pragma once

#include <QString>

namespace platform {

// Paths stored or read with either separator ("C:\Dados\", "/srv/dados/")
// become paths of this machine.
QString nativePath(const QString& path);

// Joins a folder and a name whatever separator either uses.
QString joinPath(const QString& folder, const QString& name);

// The folder of the running executable, with a trailing separator, unless
// another folder was set in its place (test programs running side by side
// each keep their own).
QString programFolder();
void setProgramFolder(const QString& folder);

}  // namespace platform
