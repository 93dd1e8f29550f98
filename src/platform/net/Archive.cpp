#include "platform/net/Archive.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cstdio>
#include <list>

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

QString writeZip(const QString& archive, const QStringList& files)
{
    // The files' bytes, read before anything is written; the list keeps each
    // buffer in place while the archive holds sources over them.
    std::list<QByteArray> contents;
    QStringList names;
    for (const QString& path : files) {
        QFile file(path);
        const QFileInfo info(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + path;
        contents.push_back(file.readAll());
        if (file.error() != QFileDevice::NoError)
            return QStringLiteral("cannot read ") + path;
        names << info.fileName();
    }
    const QFileInfo target(archive);
    const QString temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".part");
    QFile::remove(temporary);
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(temporary).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return QStringLiteral("cannot create ") + archive;
    QString error;
    auto bytes = contents.begin();
    for (int i = 0; i < names.size(); ++i, ++bytes) {
        zip_source_t* source = zip_source_buffer(zip, bytes->constData(), zip_uint64_t(bytes->size()), 0);
        if (!source) {
            error = QStringLiteral("cannot add ") + files.at(i);
            break;
        }
        if (zip_file_add(zip, names.at(i).toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            error = QStringLiteral("cannot add ") + files.at(i);
            break;
        }
    }
    if (error.isEmpty() && zip_close(zip) != 0) {
        error = QStringLiteral("cannot write ") + archive + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(zip));
    } else if (error.isEmpty()) {
        zip = nullptr;
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(archive).constData()) != 0)
            error = QStringLiteral("cannot write ") + archive;
    }
    if (!error.isEmpty()) {
        if (zip)
            zip_discard(zip);
        QFile::remove(temporary);
    }
    return error;
}

}  // namespace platform::net
