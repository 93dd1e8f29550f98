#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform::db {
class Transaction;
}

// The copy of the database sent to support: packed into an AES-256 zip under
// a password made for this upload alone (shown to the user, never mailed,
// logged or stored), uploaded only over an encrypted connection, and the
// download link mailed to the support mailbox.
//
// Settings (all empty by default, nothing built in):
//   Suporte/EnderecoEnvio  folder address of the upload ("ftps://..." or
//                          "sftp://..."); a plain "ftp://" is refused
//   Suporte/UsuarioEnvio, Suporte/SenhaEnvio  the upload account
//   Suporte/ServidorEmail  SMTP server ("host" or "host:port", implicit TLS)
//   Suporte/EmailSuporte, Suporte/SenhaEmail  sender mailbox and its password
//   Suporte/EmailDestino   recipients, separated by "," or ";"

// "<first 10 chars of the firm>_V<version>_BD<script>.rar", blanks made
// "_", accents removed (the archive is a zip all the same, as support's
// tools take it).
QString NomeArquivoEnvioBanco(const QString& nmEmpresa, const QString& versaoErp, const QString& scriptRodado);
// The server folder of one upload: 32 random hex digits, so that its link
// cannot be guessed.
QString NomePastaEnvioBanco();
// A fresh password for one archive, from the system's secure generator.
QString GeraSenhaEnvio();
// Only "ftps://" and "sftp://" addresses with a host.
bool EnderecoEnvioSeguro(const QString& url);
// Packs the files (without their folders) into a zip whose entries are
// encrypted with AES-256 under the password. Empty on success, else what
// failed.
QString CompactaComSenha(const QString& destino, const QStringList& arquivos, const QString& senha);

// What the archive holds: the database copy, then the update folder's copy
// of the program file when that folder holds one.
QStringList ArquivosEnvioBanco(const QString& copiaBanco);

struct ResultadoEnvioBanco {
    bool enviado = false;  // the archive reached the server
    QString senha;         // the archive's password, for the user's eyes only
    QString arquivo;       // the archive's name
    QString pasta;         // the server folder made for it
};

// The whole upload: finds the database file (the server ini's
// "Database/name" beside it), copies and packs it into a temporary folder
// (always removed) with the update folder's copy of the program file,
// uploads and mails the link; the progress steps once after each of its
// eight steps (find, clear, copy, pack, upload, two deletes, mail).
// Every refusal and failure is told through the message gate; the password
// never is. The server folder gets a random name.
ResultadoEnvioBanco EnviaBancoDados(const QString& nmEmpresa);

// The firm's name the upload is named after (parameter row 1, trimmed);
// empty without it.
QString NomeEmpresaEnvio(platform::db::Transaction& tr);
