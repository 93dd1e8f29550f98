#pragma once

#include <QString>

namespace platform::db {
class Database;
}

// User passwords: kept only as salted Argon2id hashes (libsodium's
// crypto_pwhash_str), checked in the program, never compared in SQL.

namespace shell {

// Work factor of new hashes. Interactive is the only one the program uses;
// Minimum exists so that tests which create many hashes stay fast.
enum class PasswordHashCost { Interactive, Minimum };
void setPasswordHashCost(PasswordHashCost cost);

// A new salted hash of the password (an "$argon2id$..." text of under 128
// characters). Throws std::runtime_error when the library cannot hash.
QString hashPassword(const QString& password);

// True when the password matches the stored hash; an empty or malformed
// hash matches nothing.
bool verifyPassword(const QString& password, const QString& storedHash);

// The limit of failed logins: a name that failed `tentativas` times within
// the last `minutos` minutes is refused until the oldest of them leaves the
// window. The failures are rows of SIS_TENTATIVA_LOGIN, counted by the
// database's clock, so neither a restart nor another workstation resets
// them. Each call runs in a short transaction of its own on `database`.
struct LimiteLogin {
    int tentativas = 5;
    int minutos = 15;
};
bool loginBloqueado(platform::db::Database& database, const QString& nome, const LimiteLogin& limite = {});
void registraFalhaLogin(platform::db::Database& database, const QString& nome, const LimiteLogin& limite = {});
void limpaFalhasLogin(platform::db::Database& database, const QString& nome);
// The message of a refused name.
QString textoLoginBloqueado(const LimiteLogin& limite = {});

}  // namespace shell
