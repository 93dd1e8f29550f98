#pragma once

#include <QString>

// Reversible secrets kept in the database (the passwords and tokens the
// program must hand to a server: FTP logins, app tokens) are stored
// encrypted with the installation's key, never as typed. Passwords that are
// only compared are hashed instead (shell/UnSenha.h).
//
// The key is a file of 32 random bytes, "chave-segredos.key" beside the
// program's ini (or the file the ini names under Segredos/ArquivoChave),
// readable by its owner only. The first encryption on an installation
// creates it; every workstation of the installation needs a copy of the
// same file, as it needs the ini.
namespace shared {

// The stored form of a secret: "$enc1$" + base64(nonce + box). An empty
// text stays empty; a text already stored encrypted is kept as it is.
QString cifraSegredo(const QString& texto);

// The secret as typed. A value stored before encryption (without the
// prefix) comes back as stored. A value the installation's key cannot open
// (another installation's key, a damaged text) throws std::runtime_error
// with a message that names the key file.
QString decifraSegredo(const QString& guardado);

// True when the value is in the encrypted form.
bool segredoCifrado(const QString& guardado);

// The key file (tests point it at a temporary folder); empty restores the
// default beside the program's ini.
void setArquivoChaveSegredos(const QString& caminho);
QString arquivoChaveSegredos();

}  // namespace shared
