#pragma once

#include <filesystem>
#include <string_view>

namespace orv::foundation::util {

// The per-user folders of the application, following the XDG base directory
// rules. `name` is the application's relative folder, such as "Orvane/Pimrose";
// it is joined to the base folder as a path (an absolute name replaces it).
// A base variable that is unset, empty or relative is ignored in favour of its
// default below the home folder. When no home folder can be named (no
// absolute $HOME and no entry in the user database), std::runtime_error is
// thrown.

// $XDG_DATA_HOME (default ~/.local/share) joined with `name`; created with all
// missing parents (std::filesystem::filesystem_error when that fails).
std::filesystem::path data_location(std::string_view name);

// Configuration such as "logging.ini" lives in the same folder as the data:
// the result and the creation are those of data_location.
std::filesystem::path config_location(std::string_view name);

// $XDG_STATE_HOME (default ~/.local/state) joined with `name`. Not created:
// the log file output creates it when it opens the file.
std::filesystem::path log_file_location(std::string_view name);

} // namespace orv::foundation::util
