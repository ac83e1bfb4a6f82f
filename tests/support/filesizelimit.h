#pragma once

#include <sys/resource.h>

#include <csignal>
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

} // namespace orv::test
