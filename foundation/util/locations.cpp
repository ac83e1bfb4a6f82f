#include "foundation/util/locations.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::foundation::util {
namespace {

std::filesystem::path absolute_from_environment(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || !*value)
        return {};
    std::filesystem::path path(value);
    // The XDG rules say relative values are invalid and must be ignored.
    return path.is_absolute() ? path : std::filesystem::path{};
}

std::filesystem::path home_folder()
{
    if (auto home = absolute_from_environment("HOME"); !home.empty())
        return home;

    // Without $HOME, the user database names the home folder.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result
        && result->pw_dir && result->pw_dir[0] == '/')
        return result->pw_dir;
    throw std::runtime_error("Cannot determine the home folder: $HOME is not set to an absolute "
                             "path and the user database has no home folder for this user");
}

std::filesystem::path xdg_base(const char* variable, const char* default_below_home)
{
    if (auto base = absolute_from_environment(variable); !base.empty())
        return base;
    return home_folder() / default_below_home;
}

} // namespace

std::filesystem::path data_location(std::string_view name)
{
    auto folder = xdg_base("XDG_DATA_HOME", ".local/share") / name;
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path config_location(std::string_view name)
{
    return data_location(name);
}

std::filesystem::path log_file_location(std::string_view name)
{
    return xdg_base("XDG_STATE_HOME", ".local/state") / name;
}

} // namespace orv::foundation::util
