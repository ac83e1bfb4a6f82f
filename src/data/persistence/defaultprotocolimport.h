#pragma once

// The default protocols shipped beside the program, imported at every start.

#include "data/persistence/importmode.h"
#include "data/persistence/protocolpersistencemanager.h"

#include <filesystem>

namespace data::persistence {

// The folder "default_protocols" in the program's folder.
std::filesystem::path bundled_default_protocols_directory();

// Imports every regular file (links followed) of the folder whose name ends
// exactly in ".orv1p", one level deep, in the file system's order. A missing
// folder or a file given as the folder imports nothing; a file that fails to
// import is logged and the others go on.
void import_protocols_from_directory(const std::filesystem::path& path, ProtocolPersistenceManager& manager,
                                     ImportMode mode);

} // namespace data::persistence
