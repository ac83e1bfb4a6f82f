#pragma once

#include <filesystem>

namespace orv::test {

// Gives this test process private folders: a fresh temporary root holding
// HOME, the XDG data, config, state and cache folders and a 0700 runtime folder,
// so no test touches a real user's files and `ctest -j` runs stay independent.
// Also selects the offscreen platform unless the caller chose another.
// Call once, before the Qt application object exists.
void prepare_process_environment();

// The temporary root made by prepare_process_environment().
std::filesystem::path process_root();

// Removes the temporary root.
void cleanup_process_environment();

} // namespace orv::test
