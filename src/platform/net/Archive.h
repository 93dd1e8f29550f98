#pragma once

#include <QString>
#include <QStringList>

namespace platform::net {

// Packs files for sending: a zip archive whose entries (the files without
// their folders) are encrypted with AES-256 (the WinZip AES form that 7-Zip,
// bsdtar and the common archive programs open with the password). An
// existing archive is replaced. Empty on success, else what failed; a
// failure leaves no archive behind.
QString writeEncryptedZip(const QString& archive, const QStringList& files, const QString& password);

}  // namespace platform::net
