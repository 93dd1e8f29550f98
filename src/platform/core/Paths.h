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

// The warning for a settings file that holds passwords and that other
// users of the machine can read (group or others may read it); empty when
// the file is missing or only its owner can read it.
QString privateFileWarning(const QString& path);

}  // namespace platform
