#pragma once

#include <QString>

namespace platform {

// Paths stored or read with either separator ("C:\Dados\", "/srv/dados/")
// become paths of this machine.
QString nativePath(const QString& path);

// Joins a folder and a name whatever separator either uses.
QString joinPath(const QString& folder, const QString& name);

// A folder ending in a separator: as it is when it ends in either; else
// with the separator of this machine, or with "\" for a folder written
// with that one alone ("C:\NFe", "\\srv\ftp"), so a folder never mixes
// the two. Empty stays empty.
QString withTrailingSeparator(const QString& folder);

// The refusal of a folder or file name longer than the field that keeps it
// (`limit` characters, the size of its column), naming the field and the
// limit; empty when it fits or the limit is unknown (0). A path is never cut
// to fit: a cut one names another folder, or none.
QString longPathRefusal(const QString& path, const QString& field, int limit);

// The folder of the running executable, with a trailing separator, unless
// another folder was set in its place (test programs running side by side
// each keep their own).
QString programFolder();
void setProgramFolder(const QString& folder);

// The first key of an ini file that holds a secret, as "Secao/Chave": a key
// with a value whose name says it is a password ("senha", "SenhaEmail",
// "password") or an account's access key or token ("Chave", "token").
// Empty when the file is missing or holds none.
QString secretKeyOf(const QString& iniPath);

// The warning for a settings file that holds a secret (secretKeyOf) and
// that other users of the machine can read (group or others may read it),
// naming the key; empty when the file is missing, holds no secret, or only
// its owner can read it.
QString privateFileWarning(const QString& path);

}  // namespace platform
