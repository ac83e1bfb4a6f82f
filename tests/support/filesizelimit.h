#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <stdexcept>

namespace orv::test {

// While the object lives, no file of this process can grow past `bytes`:
// a write that would fails (EFBIG) the way it fails on a full file system
// (ENOSPC), while files can still be created, renamed and removed. Works for
// any user, root included, without a mount of its own. The signal that the
// kernel sends on such a write is ignored meanwhile, so the write returns
// its error instead of ending the process.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            throw std::runtime_error("getrlimit(RLIMIT_FSIZE) failed");
        m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            std::signal(SIGXFSZ, m_old_handler);
            throw std::runtime_error("setrlimit(RLIMIT_FSIZE) failed");
        }
    }
    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_old_handler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_old_handler)(int) = SIG_DFL;
};

// No file can grow by a single byte: a full file system.
class FullFileSystem : public ScopedFileSizeLimit
{
public:
    FullFileSystem()
        : ScopedFileSizeLimit(0)
    {
    }
};

// On a full file system, `write` to a new file and over `earlier_file` must
// report failure (return false) and leave the files of `folder`, and every
// byte of the earlier file, as they were.
inline void expect_full_file_system_keeps_earlier_file(const QString& folder, const QString& new_file,
                                                       const QString& earlier_file,
                                                       const std::function<bool(const QString& target)>& write)
{
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray earlier = contents(earlier_file);
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& target : {new_file, earlier_file}) {
        SCOPED_TRACE(target.toStdString());
        {
            const FullFileSystem full;
            EXPECT_FALSE(write(target));
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
        EXPECT_EQ(contents(earlier_file), earlier);
    }
}

} // namespace orv::test
