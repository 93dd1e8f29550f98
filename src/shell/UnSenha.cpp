/*
 * Hashes and checks passwords with libsodium and counts failed logins in the database.
 * loginBloqueado counts the rows that registraFalhaLogin inserts and limpaFalhasLogin deletes, so
 * the limit holds nothing in memory. The three cut the typed name through nomeGuardado and so meet
 * on the same rows; a new query on NM_ACESSO has to do the same.
 */
#include "shell/UnSenha.h"

#include "platform/db/ShortTransaction.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>

namespace shell {

namespace {

// Read by hashPassword alone: a hash text carries its own salt and cost, so verifyPassword handles
// hashes of either cost and a change here leaves stored ones valid.
std::atomic<PasswordHashCost> g_cost{PasswordHashCost::Interactive};

void ensureSodium()
{
    // Idempotent and thread-safe; 1 means it was already initialised.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

}  // namespace

void setPasswordHashCost(PasswordHashCost cost) { g_cost = cost; }

QString hashPassword(const QString& password)
{
    ensureSodium();
    // The hash covers the UTF-8 bytes and verifyPassword encodes the same way; changing one side
    // alone would make passwords with accents stop matching.
    const QByteArray utf8 = password.toUtf8();
    const bool minimum = g_cost == PasswordHashCost::Minimum;
    const unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("password hashing failed (out of memory)");
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& password, const QString& storedHash)
{
    const QByteArray hash = storedHash.trimmed().toLatin1();
    // The buffer size counts the closing zero, so a hash text has at most 127 characters; blank or
    // longer text is refused before libsodium sees it.
    if (hash.isEmpty() || hash.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

namespace {

// The name as stored: what fits the column (a longer typed name still counts).
QString nomeGuardado(const QString& nome) { return nome.left(60); }

}  // namespace

bool loginBloqueado(platform::db::Database& database, const QString& nome, const LimiteLogin& limite)
{
    return platform::db::inShortTransaction(database, [&](platform::db::Query& q) {
        q.setSql(QStringLiteral("select count(*) from SIS_TENTATIVA_LOGIN where NM_ACESSO = :nome"
                                " and DH_TENTATIVA > dateadd(minute, cast(:menos as integer), current_timestamp)"));
        q.setParam(QStringLiteral("nome"), nomeGuardado(nome));
        q.setParam(QStringLiteral("menos"), -limite.minutos);
        q.open();
        // With the default limits, the fifth failure inside the window blocks the name.
        const bool bloqueado = !q.eof() && q.field(0).asInteger() >= limite.tentativas;
        q.close();
        return bloqueado;
    });
}

void registraFalhaLogin(platform::db::Database& database, const QString& nome, const LimiteLogin& limite)
{
    platform::db::inShortTransaction(database, [&](platform::db::Query& q) {
        // Expired rows of all names go, not just this one's. The <= complements the > of
        // loginBloqueado: with 15 minutes, a failure at 12:00:00 counts until just before 12:15:00
        // and can be deleted from then on, so under the same limit no counted row is lost.
        q.setSql(QStringLiteral("delete from SIS_TENTATIVA_LOGIN"
                                " where DH_TENTATIVA <= dateadd(minute, cast(:menos as integer), current_timestamp)"));
        q.setParam(QStringLiteral("menos"), -limite.minutos);
        q.exec();
        q.setSql(QStringLiteral("insert into SIS_TENTATIVA_LOGIN (NM_ACESSO, DH_TENTATIVA) values (:nome, current_timestamp)"));
        q.setParam(QStringLiteral("nome"), nomeGuardado(nome));
        q.exec();
        return true;
    });
}

void limpaFalhasLogin(platform::db::Database& database, const QString& nome)
{
    platform::db::inShortTransaction(database, [&](platform::db::Query& q) {
        q.setSql(QStringLiteral("delete from SIS_TENTATIVA_LOGIN where NM_ACESSO = :nome"));
        q.setParam(QStringLiteral("nome"), nomeGuardado(nome));
        q.exec();
        return true;
    });
}

QString textoLoginBloqueado(const LimiteLogin& limite)
{
    return QStringLiteral("Acesso bloqueado: foram feitas %1 tentativas de entrada sem sucesso com este usuário. "
                          "Tente novamente em %2 minutos.")
        .arg(limite.tentativas)
        .arg(limite.minutos);
}

}  // namespace shell
