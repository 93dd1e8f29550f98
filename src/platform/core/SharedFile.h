#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Files the program writes on folders other people can write too: the
// server's data folder and everything under it (logs, outboxes, exchange
// folders, exports). Whoever can write such a folder can put a symbolic
// link where the program expects its file or its folder; a write that
// followed it would land wherever the link points (a user's own files).
// These routines never follow one: the folder and the file are opened
// without following a link, and a link met in either place is refused,
// with nothing written anywhere. Every writer of such a file goes through
// them.
namespace platform {

// The roots of the share (the server's data folder): under one of them
// every folder of a file's path, from the root down, is opened without
// following a link, so a link planted in a folder above the file's own is
// refused as well. The root itself may be reached through links (the
// administrator's mounts). Outside every root only the file's folder and
// the file are checked.
void setSharedRootSource(std::function<QStringList()> source);

// The message of a refusal (or a failure), to show the user.
// "<path> é um link simbólico e não foi gravado ..."
QString linkRefusedText(const QString& path);

// Replaces the whole file (or creates it) by `data`: written to a new file
// of its own beside it and moved over the name in one rename, so readers
// see the old or the new contents. A file being replaced keeps its
// permissions. False (and `error` set) when the folder or the file is a
// link, the name is no regular file, or the write fails.
bool writeFileNoFollow(const QString& path, const QByteArray& data, QString* error = nullptr);

// Appends `data` to the file, created when missing; `headerIfNew` goes
// first when the file is empty. Same refusals.
bool appendFileNoFollow(const QString& path, const QByteArray& data, QString* error = nullptr,
                        const QByteArray& headerIfNew = {});

// Moves a finished file of the caller's (`temporary`, in the same folder)
// over `path`, unless `path` or its folder is a link. The temporary file
// is removed when it is refused.
bool replaceNoFollow(const QString& temporary, const QString& path, QString* error = nullptr);

}  // namespace platform
