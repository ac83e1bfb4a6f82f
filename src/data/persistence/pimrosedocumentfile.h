#pragma once

// The file type id and format version that Pimrose protocol and assay files
// share: only the manager that reads a file and the file's content tell the
// two kinds apart.

#include <string>

namespace data::persistence {

inline const std::string pimrose_document_type = "com.orvane.pimrose";
inline constexpr int pimrose_document_version = 1;

} // namespace data::persistence
