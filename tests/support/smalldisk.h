#pragma once

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace orv::test {

// A file system of 2 MB mounted on `folder` for this thread (in a mount
// namespace of its own, so nothing outside sees it), which the test fills
// up and frees again. Null when the system does not allow the mount.
class SmallDisk
{
public:
    static std::unique_ptr<SmallDisk> mount_on(const std::string& folder)
    {
        if (::unshare(CLONE_NEWNS) != 0)
            return nullptr;
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return nullptr;
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") != 0)
            return nullptr;
        return std::unique_ptr<SmallDisk>(new SmallDisk(folder));
    }
    ~SmallDisk()
    {
        free();
        ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Takes every free byte of the file system.
    void fill() { fill_leaving(0); }
    // Takes the free bytes of the file system but about `bytes` (to the block).
    void fill_leaving(std::uint64_t bytes)
    {
        std::FILE* filler = std::fopen(filler_path().c_str(), "ab");
        ASSERT_NE(filler, nullptr);
        std::setvbuf(filler, nullptr, _IONBF, 0);
        const std::vector<char> block(4096, 'x');
        while (free_bytes() > bytes && std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
        }
        std::fclose(filler);
    }
    void free() { std::remove(filler_path().c_str()); }

    std::uint64_t free_bytes() const
    {
        struct statvfs status{};
        if (::statvfs(m_folder.c_str(), &status) != 0)
            return 0;
        return std::uint64_t{status.f_bavail} * status.f_frsize;
    }

private:
    explicit SmallDisk(std::string folder)
        : m_folder(std::move(folder))
    {
    }
    std::string filler_path() const { return m_folder + "/filler"; }

    std::string m_folder;
};

} // namespace orv::test
