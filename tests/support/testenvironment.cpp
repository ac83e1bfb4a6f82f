/*
 * Builds a private folder tree for the process and points the environment variables at it. The
 * root path is shared by all functions here: it is empty until preparation has run and again after
 * cleanup.
 */
#include "testenvironment.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orv::test {
namespace {

std::filesystem::path& root()
{
    static std::filesystem::path path;
    return path;
}

void set_folder_variable(const char* name, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    ::setenv(name, folder.c_str(), 1);
}

} // namespace

void prepare_process_environment()
{
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the folder would land directly under "/".
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orv-test-XXXXXX";
    // mkdtemp() replaces the X characters in place, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create the test folder " + pattern);
    root() = pattern;

    set_folder_variable("HOME", root() / "home");
    set_folder_variable("XDG_DATA_HOME", root() / "home/.local/share");
    set_folder_variable("XDG_CONFIG_HOME", root() / "home/.config");
    set_folder_variable("XDG_STATE_HOME", root() / "home/.local/state");
    set_folder_variable("XDG_CACHE_HOME", root() / "home/.cache");
    set_folder_variable("XDG_RUNTIME_DIR", root() / "runtime");
    std::filesystem::permissions(root() / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

std::filesystem::path process_root()
{
    return root();
}

void cleanup_process_environment()
{
    // Makes a second call, or one without preparation, do nothing.
    if (root().empty())
        return;
    // With an error code, remove_all() reports a failed removal without throwing, so the test
    // result still gets returned.
    std::error_code ignored;
    std::filesystem::remove_all(root(), ignored);
    root().clear();
}

} // namespace orv::test
