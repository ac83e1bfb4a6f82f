#pragma once

// Document files are zip archives of JSON parts: the shared-view fixtures
// unpack, change and pack them with these helpers.
#include "foundation/util/ziphelper.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace orv::test::document_archive {

inline QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A fresh folder under `parent` for packing or unpacking one archive.
inline QString fresh_folder(const QString& parent, const QString& name)
{
    const QString folder = parent + QLatin1Char('/') + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

inline bool unpack(const QString& archive, const QString& folder)
{
    return orv::foundation::util::ZipHelper(folder.toStdString()).inflate(archive.toStdString());
}

inline bool pack(const QString& folder, const QString& archive)
{
    return orv::foundation::util::ZipHelper(folder.toStdString()).deflate(archive.toStdString());
}

} // namespace orv::test::document_archive
