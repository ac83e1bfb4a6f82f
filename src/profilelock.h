#pragma once

#include <QLockFile>

#include <filesystem>

// One program per profile: a lock file in the profile's data folder, held
// from the start until the program ends. A second program on the same data
// folder cannot take it and must end without touching the profile. A lock
// that a program left when it was killed is taken over: the lock file names
// its process, which no longer runs.
class ProfileLock
{
public:
    explicit ProfileLock(const std::filesystem::path& data_folder);
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // False when another running program holds the profile. A lock file that
    // cannot be written at all (a read-only folder) is logged and does not
    // stop the start: the database then explains what is wrong.
    bool acquire();

    // The lock file in the data folder.
    static std::filesystem::path file_path(const std::filesystem::path& data_folder);

private:
    QLockFile m_lock;
};
