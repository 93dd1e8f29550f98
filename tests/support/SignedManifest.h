#pragma once

#include <QByteArray>
#include <sodium.h>

namespace testsupport {

// An Ed25519 key pair of the test's own, and manifests signed with it in the
// form the release signing command writes.
struct UpdateKeys {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    UpdateKeys()
    {
        if (sodium_init() >= 0)
            crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                                reinterpret_cast<unsigned char*>(secretKey.data()));
    }
    // The body followed by "#assinatura <base64>" signed over the body.
    QByteArray sign(const QByteArray& body) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(body.constData()),
                             static_cast<unsigned long long>(body.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return body + "#assinatura " + signature.toBase64() + "\n";
    }
};

}  // namespace testsupport
