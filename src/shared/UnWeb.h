#pragma once

#include "platform/net/Http.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Web requests and downloads, the settings that name the outside addresses
// and programs, and the hook through which rules open pages and files on
// the desktop.

namespace shared {

// A setting of the program ini ("Section/Key", beside the executable), or
// the value set with setSettingValue, which wins. Every outside address,
// key, account and password is a setting with an empty default: nothing is
// built in.
QString settingValue(const QString& key);
void setSettingValue(const QString& key, const QString& value);
void clearSettingValues();
// The program ini read by settingValue (tests point it elsewhere).
void setProgramIni(const QString& path);
QString programIni();

// Request options: the certificate authorities of setting
// "Web/CertificadosCA" (empty: the system's) and the size limit of the
// kind: answers read into memory (setting "Web/LimiteRespostaMB", 16 MiB by
// default) or files downloaded (setting "Web/LimiteDownloadMB", 512 MiB by
// default). A larger answer is refused.
enum class WebKind { Answer, Download };
platform::net::HttpOptions webOptions(WebKind kind = WebKind::Answer);

// What the desktop does for the rules: open a page or a file with the
// user's application, put a text on the clipboard. The forms library
// installs the real ones; tests record the calls. Without a hook nothing
// opens and openDesktopUrl answers false.
struct DesktopHooks {
    std::function<bool(const QUrl&)> openUrl;
    std::function<void(const QString&)> copyText;
};
void setDesktopHooks(DesktopHooks hooks);
bool openDesktopUrl(const QUrl& url);
void copyToClipboard(const QString& text);

}  // namespace shared

// GET of the address into the file. The file is replaced only by a complete
// answer (2xx); on failure an existing file stays as it was. A target that
// is a symbolic link, or an answer over the download limit, is refused; the
// reason is in `erro` when given.
bool BaixaArquivoHTTPS(const QString& url, const QString& arquivo, QString* erro = nullptr);
// True when a GET of the address answers 2xx.
bool VerificaURLAcessivel(const QString& url);
// True when the server answers 200 or 302; an address without a scheme is
// tried with "https://" (there is no plain-http fall-back).
bool VerificaURLExiste(const QString& url);
// The same download as BaixaArquivoHTTPS.
bool BaixaArquivoURL(const QString& url, const QString& arquivo);
// The file server's base address (setting "Web/ServidorArquivos") when it
// answers, else the web site's (setting "Web/Site"), untested.
QString RetornaURLServidorArquivos();

// Label-printer graphic field data of a PNG file: the file is posted as a
// multipart form (part "file", type "image/png") to "/v1/graphics" of the
// label-rendering service (setting "Web/ServicoEtiquetas"), and the answer
// loses its first "^XA^FO0,0^GFA,", "^FS" and "^XZ" (letter case ignored).
// Any other answer than 200 gives "Erro: <code>" + line break + the status
// text; a service not configured, a missing file or a failed transfer give
// an "Erro: " text too, and nothing is sent.
QString ConverteImagemZPL(const QString& arquivoPng);
