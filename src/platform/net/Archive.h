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

// A plain (unencrypted) zip archive of the files, each entry the file's name
// without its folder and its bytes as read. Every file is read before the
// archive is written: one missing or unreadable stops it, and the text
// names that file. The archive is written under a temporary name beside
// `archive` and moved over it only when complete, so an older archive stays
// until a new one exists. Empty on success, else what failed.
QString writeZip(const QString& archive, const QStringList& files);

}  // namespace platform::net
