#pragma once

#include <QString>

#include <filesystem>

namespace utility {

// The file-system path of a local file name, in the encoding the file system
// uses; empty for an empty name.
std::filesystem::path local_file_path(const QString& local_file);

} // namespace utility
