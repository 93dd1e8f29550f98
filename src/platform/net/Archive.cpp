#include "platform/net/Archive.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace platform::net {

QString writeEncryptedZip(const QString& archive, const QStringList& files, const QString& password)
{
    if (password.isEmpty())
        return QStringLiteral("no password");
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1))
        return QStringLiteral("the zip library was built without AES encryption");
    QFile::remove(archive);
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return QStringLiteral("cannot create ") + archive;
    const QByteArray key = password.toUtf8();
    QString error;
    for (const QString& path : files) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable()) {
            error = QStringLiteral("cannot read ") + path;
            break;
        }
        zip_source_t* source = zip_source_file(zip, QFile::encodeName(info.absoluteFilePath()).constData(), 0, 0);
        if (!source) {
            error = QStringLiteral("cannot read ") + path;
            break;
        }
        const zip_int64_t index = zip_file_add(zip, info.fileName().toUtf8().constData(), source,
                                               ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            error = QStringLiteral("cannot add ") + path;
            break;
        }
        if (zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_AES_256, key.constData()) != 0) {
            error = QStringLiteral("cannot encrypt ") + path;
            break;
        }
    }
    if (!error.isEmpty()) {
        zip_discard(zip);
        QFile::remove(archive);
        return error;
    }
    // The files are read and encrypted here, as the archive is written.
    if (zip_close(zip) != 0) {
        error = QStringLiteral("cannot write ") + archive + QStringLiteral(": ")
                + QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        QFile::remove(archive);
    }
    return error;
}

}  // namespace platform::net
