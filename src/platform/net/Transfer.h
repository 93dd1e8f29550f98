#pragma once

#include "platform/net/Http.h"

#include <QString>
#include <QStringList>

namespace platform::net {

// Downloads and uploads through libcurl, with the same address rule as
// httpGet: https with the certificate and host name verified (plain http
// only to 127.0.0.1, which is what the tests run); no redirects.

struct TransferResult {
    bool ok = false;
    int status = 0;  // the HTTP status when the server answered
    QString error;   // the transfer's own text when not ok
    bool tooLarge = false;
    // The server was not reached, refused TLS or refused the login: nothing
    // was transferred.
    bool notConnected = false;
};

// GET of the address into a fresh temporary file beside the target (made
// exclusively, never through a link), which replaces the target only when
// the whole answer arrived with a 2xx status: a failed download leaves an
// existing target as it was. A target that is a symbolic link is refused;
// an answer over options.maxBytes is refused (tooLarge). Callers download
// into a folder of their own, never into a shared one.
TransferResult downloadToFile(const QString& url, const QString& target, const HttpOptions& options = {});

struct UploadOptions {
    QString user;
    QString password;  // handed to libcurl only, never on a command line
    QString caFile;    // empty: the system's certificate authorities
    int timeoutSeconds = 600;
    // Private keys for sftp (empty: libcurl's defaults); the host key is
    // checked against this known_hosts file (empty: ~/.ssh/known_hosts).
    QString sshKnownHosts;
    // Downloads and login checks only: a plain ftp:// session (no TLS, the password in the
    // clear) is accepted when the server offers no TLS. Callers set it only
    // where the installation allows it for that server.
    bool allowPlainFtp = false;
    // Downloads only: a file over this size is refused (0: no limit).
    qint64 maxBytes = 0;
};

// A file server as a user types it ("host", "ftp://host/", "ftps://host",
// "sftp://host"): its scheme ("ftp" when none is typed) and its host name.
// The host is empty when what was typed is not a plain host name (blanks,
// "/", "@", ":", ...), so nothing typed changes where a session goes.
struct FileServer {
    QString scheme;
    QString host;
};
FileServer parseFileServer(const QString& typed);

// The address of a file or folder on such a server: scheme://host[:port]/
// followed by the pieces, each percent-encoded, and a closing "/" for a
// folder. The port is left out when 0 or less. Empty when the host is not
// valid or a piece is "..".
QString fileServerAddress(const FileServer& server, int port, const QStringList& pieces, bool folder);

// True when an upload may go to the address: "ftps://" (implicit TLS),
// "ftp://" with TLS required before the login (explicit, AUTH TLS), or
// "sftp://". Anything else, and a plain server, is refused.
bool isAllowedUploadAddress(const QString& url);

// Stores the local file at the address (a folder address ending in "/"
// takes the file's name), making missing folders. Over FTP the session is
// protected by TLS before the login or it fails; the bytes sent must equal
// the local file's size.
TransferResult uploadFile(const QString& url, const QString& localFile, const UploadOptions& options);

// Deletes the file at the address (a file's address, not a folder's) under
// the same rules as uploadFile: the address must be allowed, and over FTP
// the session is protected by TLS before the login or nothing is sent. A
// file name holding a line break or other control character is refused.
// Fetches the file at the address (ftps://, ftp:// or sftp://) into a fresh
// temporary file beside the target, which replaces the target only when
// the whole file arrived: a failed download leaves an existing target as it
// was, and a target that is a symbolic link is refused. Over ftp:// the
// session is protected by TLS before the login unless options.allowPlainFtp.
TransferResult downloadRemoteFile(const QString& url, const QString& target, const UploadOptions& options);

TransferResult deleteRemoteFile(const QString& url, const UploadOptions& options);

// Logs in at the server of the address and leaves, transferring nothing:
// true when the server answered and took the login. The TLS rule is
// downloadRemoteFile's.
TransferResult checkRemoteLogin(const QString& url, const UploadOptions& options);

}  // namespace platform::net
