#include "shared/UnSegredo.h"

#include "shared/UnWeb.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <sodium.h>

#include <stdexcept>

namespace {

const QLatin1String kPrefixoSegredo("$enc1$");

struct ChaveSegredos {
    QMutex mutex;
    QString arquivo;  // set by tests; empty: the default
    QString carregadoDe;
    QByteArray chave;
};

ChaveSegredos& chaveSegredos()
{
    static ChaveSegredos c;
    return c;
}

QString arquivoChavePadrao()
{
    const QString indicado = shared::settingValue(QStringLiteral("Segredos/ArquivoChave"));
    if (!indicado.isEmpty())
        return indicado;
    return QFileInfo(shared::programIni()).absoluteDir().filePath(QStringLiteral("chave-segredos.key"));
}

void iniciaSodiumSegredos()
{
    if (sodium_init() < 0)
        throw std::runtime_error("Não foi possível iniciar a biblioteca de criptografia.");
}

// The installation's key, read once per file; created (owner-only) when
// `cria` and the file does not exist.
QByteArray chaveInstalacao(bool cria)
{
    ChaveSegredos& c = chaveSegredos();
    QMutexLocker lock(&c.mutex);
    const QString arquivo = c.arquivo.isEmpty() ? arquivoChavePadrao() : c.arquivo;
    if (c.carregadoDe == arquivo && c.chave.size() == qsizetype(crypto_secretbox_KEYBYTES))
        return c.chave;
    iniciaSodiumSegredos();
    QFile f(arquivo);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                QStringLiteral("Não foi possível ler o arquivo de chave dos segredos \"%1\".").arg(arquivo).toStdString());
        const QByteArray lida = f.readAll();
        if (lida.size() != qsizetype(crypto_secretbox_KEYBYTES))
            throw std::runtime_error(
                QStringLiteral("O arquivo de chave dos segredos \"%1\" está danificado.").arg(arquivo).toStdString());
        c.chave = lida;
    } else {
        if (!cria)
            throw std::runtime_error(QStringLiteral("O arquivo de chave dos segredos \"%1\" não foi encontrado nesta estação. "
                                                    "Copie-o da estação que gravou a senha.")
                                         .arg(arquivo)
                                         .toStdString());
        QByteArray nova(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
        randombytes_buf(nova.data(), size_t(nova.size()));
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QSaveFile s(arquivo);
        if (!s.open(QIODevice::WriteOnly) || s.write(nova) != nova.size()
            || !s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !s.commit())
            throw std::runtime_error(
                QStringLiteral("Não foi possível criar o arquivo de chave dos segredos \"%1\".").arg(arquivo).toStdString());
        c.chave = nova;
    }
    c.carregadoDe = arquivo;
    return c.chave;
}

}  // namespace

namespace shared {

bool segredoCifrado(const QString& guardado)
{
    return guardado.startsWith(kPrefixoSegredo);
}

QString cifraSegredo(const QString& texto)
{
    if (texto.isEmpty() || segredoCifrado(texto))
        return texto;
    const QByteArray chave = chaveInstalacao(true);
    const QByteArray claro = texto.toUtf8();
    QByteArray saida(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + claro.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(saida.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(claro.constData()),
                          static_cast<unsigned long long>(claro.size()), nonce,
                          reinterpret_cast<const unsigned char*>(chave.constData()));
    return kPrefixoSegredo + QString::fromLatin1(saida.toBase64());
}

QString decifraSegredo(const QString& guardado)
{
    if (!segredoCifrado(guardado))
        return guardado;
    const QByteArray dados = QByteArray::fromBase64(guardado.mid(kPrefixoSegredo.size()).toLatin1());
    const qsizetype minimo = qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    const QByteArray chave = chaveInstalacao(false);
    QByteArray claro(std::max<qsizetype>(dados.size() - minimo, 0), Qt::Uninitialized);
    const auto* nonce = reinterpret_cast<const unsigned char*>(dados.constData());
    if (dados.size() < minimo
        || crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()), nonce + crypto_secretbox_NONCEBYTES,
                                      static_cast<unsigned long long>(dados.size() - qsizetype(crypto_secretbox_NONCEBYTES)),
                                      nonce, reinterpret_cast<const unsigned char*>(chave.constData()))
               != 0)
        throw std::runtime_error(QStringLiteral("A senha guardada não pode ser lida com a chave desta estação (\"%1\"). "
                                                "Copie o arquivo de chave da estação que a gravou, ou informe a senha novamente.")
                                     .arg(arquivoChaveSegredos())
                                     .toStdString());
    return QString::fromUtf8(claro);
}

void setArquivoChaveSegredos(const QString& caminho)
{
    ChaveSegredos& c = chaveSegredos();
    QMutexLocker lock(&c.mutex);
    c.arquivo = caminho;
    c.carregadoDe.clear();
    c.chave.clear();
}

QString arquivoChaveSegredos()
{
    ChaveSegredos& c = chaveSegredos();
    QMutexLocker lock(&c.mutex);
    return c.arquivo.isEmpty() ? arquivoChavePadrao() : c.arquivo;
}

}  // namespace shared
