#pragma once

// The first bytes of every kind of compressed stream that libarchive can
// recognise, and a PATH whose first folder holds stand-ins for the matching
// decompression programs. Each stand-in leaves a marker file when it starts, so
// a test sees whether opening a file from outside started any program.

#include "scopedenv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <string>
#include <vector>

namespace orv::test {

struct FilterSignature
{
    const char* filter;
    QByteArray signature;
};

// One row per filter libarchive bids for, lrzip, grzip and lzop being those it
// can only decode through an outside program.
inline const std::vector<FilterSignature>& filterSignatures()
{
    static const std::vector<FilterSignature> rows{
        {"lrzip", QByteArray("LRZI\x00\x06", 6) + QByteArray(18, '\0')},
        {"grzip", QByteArray("GRZipII\x00\x02\x04:)", 12)},
        {"lzop", QByteArray("\x89LZO\x00\r\n\x1a\n\x10\x30\x20\xa0\x09\x40\x01\x05\x03\x00\x00", 21)},
        {"lzip", QByteArray("LZIP\x01\x0c", 6)},
        {"lz4", QByteArray("\x04\x22\x4d\x18\x64\x40\xa7", 7)},
        {"lz4 legacy", QByteArray("\x02\x21\x4c\x18", 4)},
        {"zstd", QByteArray("\x28\xb5\x2f\xfd", 4)},
        {"xz", QByteArray("\xfd"
                          "7zXZ\x00\x00\x04\xe6\xd6\xb4\x46",
                          12)},
        {"lzma", QByteArray("\x5d\x00\x00\x80\x00\xff\xff\xff\xff\xff\xff\xff\xff\x00", 14)},
        {"gzip", QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10)},
        {"bzip2", QByteArray("BZh91AY&SY", 10)},
        {"compress", QByteArray("\x1f\x9d\x90", 3)},
    };
    return rows;
}

// Puts stand-in decompressors first on PATH while it lives, in "bin" below
// `folder`; their markers go to "markers" below it.
class FakeDecompressors
{
public:
    explicit FakeDecompressors(const QString& folder)
        : m_markers(QDir(folder).filePath(QStringLiteral("markers")))
        , m_path("PATH", pathWithStandIns(folder))
    {
    }

    // The programs started so far, by name.
    QStringList startedPrograms() const
    {
        return QDir(m_markers).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

private:
    std::string pathWithStandIns(const QString& folder) const
    {
        static constexpr const char* programs[] = {"lrzip", "grzip", "lzop",  "lzip",  "lz4",
                                                   "zstd",  "xz",    "gzip",  "bzip2", "compress"};
        const QString bin = QDir(folder).filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QDir().mkpath(m_markers);
        for (const char* program : programs) {
            QFile script(QDir(bin).filePath(QString::fromLatin1(program)));
            if (script.open(QIODevice::WriteOnly)) {
                script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n")
                                 .arg(QDir(m_markers).filePath(QString::fromLatin1(program)))
                                 .toUtf8());
                script.close();
            }
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const char* previous = std::getenv("PATH");
        return bin.toStdString() + (previous ? std::string(":") + previous : std::string());
    }

    QString m_markers;
    ScopedEnv m_path;
};

} // namespace orv::test
