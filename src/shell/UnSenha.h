#pragma once

#include <QString>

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

}  // namespace shell
