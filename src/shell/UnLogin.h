#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The login's reads and writes of the users (SIS_USUARIO), on the start-up
// form's test connection.

namespace shell::login {

// The statement of the login's list of users: every user with its group's
// name; the password hashes stay out of it, only whether one is set
// (ST_SENHA_DEFINIDA).
QString sqlUsuarios();

// What the login found for a name and a password.
struct ConferenciaLogin {
    bool encontrado = false;  // a user has exactly that access name (case included)
    bool confere = false;     // the password matches one of them
    int idUsuario = 0;
    int idGrupo = 0;
};
// Compares the password with the hash of each user of that access name.
ConferenciaLogin confereLogin(platform::db::Transaction& tr, const QString& usuario, const QString& senha);

// Stores the password's hash and commits.
void gravaSenha(platform::db::Transaction& tr, int idUsuario, const QString& senha);
// The same only while the user has no password, so a first-start screen
// left open never overwrites one set meanwhile; commits. False when it
// stored nothing.
bool gravaPrimeiraSenha(platform::db::Transaction& tr, int idUsuario, const QString& senha);

}  // namespace shell::login
