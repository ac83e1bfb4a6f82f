/*
 * Checks where the data, config and log folders are placed from the XDG variables, the home folder
 * or an absolute name, and which of them get created. The fixture points HOME into a temporary
 * folder, and the tests set the XDG variables on top of that where the result depends on them.
 */
#include "foundation/util/locations.h"
#include "scopedenv.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace orv::foundation::util;
using orv::test::ScopedEnv;

class Locations : public orv::test::TempDirTest
{
protected:
    std::filesystem::path home() const { return temp.fs_path() / "home"; }

    // The base class, and with it temp, is constructed before this member, so home() can already
    // be called here.
    ScopedEnv home_env{"HOME", home().string()};
};

TEST_F(Locations, FollowTheXdgVariables)
{
    ScopedEnv data("XDG_DATA_HOME", (temp.fs_path() / "data").string());
    ScopedEnv state("XDG_STATE_HOME", (temp.fs_path() / "state").string());
    EXPECT_EQ(data_location("Orvane/Pimrose"), temp.fs_path() / "data/Orvane/Pimrose");
    // Config follows XDG_DATA_HOME and shares the data folder; XDG_CONFIG_HOME plays no part in
    // the expected path.
    EXPECT_EQ(config_location("Orvane/Pimrose"), temp.fs_path() / "data/Orvane/Pimrose");
    EXPECT_EQ(log_file_location("Orvane/Pimrose"), temp.fs_path() / "state/Orvane/Pimrose");
}

TEST_F(Locations, UnsetEmptyOrRelativeVariablesFallBackBelowHome)
{
    // An empty optional unsets the variable, which is a different case from setting it to an empty
    // string. A relative path is ignored as well, instead of being resolved against the working
    // directory.
    for (const std::optional<std::string>& value : {std::optional<std::string>{}, std::optional<std::string>{""},
                                                   std::optional<std::string>{"relative/share"}}) {
        SCOPED_TRACE(value.value_or("<unset>"));
        ScopedEnv data("XDG_DATA_HOME", value);
        ScopedEnv state("XDG_STATE_HOME", value);
        EXPECT_EQ(data_location("Orvane/Pimrose"), home() / ".local/share/Orvane/Pimrose");
        EXPECT_EQ(config_location("Orvane/Pimrose"), home() / ".local/share/Orvane/Pimrose");
        EXPECT_EQ(log_file_location("Orvane/Pimrose"), home() / ".local/state/Orvane/Pimrose");
    }
}

TEST_F(Locations, DataAndConfigAreCreatedTheLogFolderIsNot)
{
    ScopedEnv data("XDG_DATA_HOME", (temp.fs_path() / "data").string());
    ScopedEnv state("XDG_STATE_HOME", (temp.fs_path() / "state").string());
    const auto folder = data_location("Orvane/Pimrose");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A second call finds it existing, and so does config_location.
    EXPECT_EQ(data_location("Orvane/Pimrose"), folder);
    EXPECT_EQ(config_location("Orvane/Pimrose"), folder);

    EXPECT_FALSE(std::filesystem::exists(log_file_location("Orvane/Pimrose")));
    // Not even the base folder for the logs appears, so a caller that writes there has to create
    // the whole path.
    EXPECT_FALSE(std::filesystem::exists(temp.fs_path() / "state"));
}

TEST_F(Locations, FolderThatCannotBeCreatedRaisesTheFileSystemError)
{
    // A regular file stands where the base folder should be, so no folder can be made below it.
    // The temporary stream closes at the end of the statement, leaving the file in place for the
    // calls.
    std::ofstream(temp.fs_path() / "file") << "x";
    ScopedEnv data("XDG_DATA_HOME", (temp.fs_path() / "file").string());
    EXPECT_THROW(data_location("Orvane/Pimrose"), std::filesystem::filesystem_error);
    EXPECT_THROW(config_location("Orvane/Pimrose"), std::filesystem::filesystem_error);
}

TEST_F(Locations, AbsoluteNameReplacesTheBaseFolder)
{
    // Joining paths with an absolute right-hand side discards the left, so the XDG variables need
    // no setting here.
    const auto elsewhere = temp.fs_path() / "elsewhere";
    EXPECT_EQ(data_location(elsewhere.string()), elsewhere);
    EXPECT_EQ(log_file_location(elsewhere.string()), elsewhere);
}

TEST_F(Locations, WithoutHomeTheUserDatabaseNamesIt)
{
    // Overrides the fixture's HOME. The log location is used because it creates nothing, which
    // keeps the user's real home folder untouched.
    ScopedEnv no_home("HOME", std::nullopt);
    ScopedEnv state("XDG_STATE_HOME", std::nullopt);
    // The test user has an entry with an absolute home folder.
    const auto folder = log_file_location("Orvane/Pimrose");
    // The folder depends on the account that runs the test, so only its form and last part are
    // checked.
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder.filename(), "Pimrose");
}

} // namespace
