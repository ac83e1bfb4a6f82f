#pragma once

// What this process has read, to show that a refused file was never read.

#include <cstdint>
#include <fstream>
#include <string>

namespace orv::test {

// Bytes the process has read so far through read calls, from any file.
inline std::uint64_t bytes_read_by_process()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

} // namespace orv::test
