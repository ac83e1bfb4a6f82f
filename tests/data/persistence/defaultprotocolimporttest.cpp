// The default protocols of a folder: which entries import, broken files that
// do not stop the others, and what later starts do with the same folder.

#include "persistencetestsupport.h"

#include "data/persistence/defaultprotocolimport.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace default_protocol_import_test {

namespace support = orv::test::persistence_support;
using ::data::persistence::ImportMode;
using ::data::persistence::import_protocols_from_directory;

// Fills a folder with protocol files and other entries, runs import_protocols_from_directory over
// it, and compares the listed ids with the stored documents. Each protocol is known by a small
// number that decides both its id and its time of last change, so expected sets and orders follow
// from the numbers. The last test runs the import three times on one database, the third time
// through a second registry that stands for a new start.
std::string protocol_id(int number)
{
    // The number fills the last two digits, so 5 ends in 0105. It must stay below 100, or the last
    // group of the id would grow past twelve digits.
    return "00000000-0000-4000-8000-0000000001" + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

class DefaultProtocolImportTest : public support::PersistenceFixture
{
protected:
    std::filesystem::path folder() const { return temp.fs_path() / "default_protocols"; }
    void put_protocol(const std::string& name, int number)
    {
        // The number is also the minute, so a higher number means a later change: protocol 3 is
        // from 10:03. The order after a restart depends on this.
        const std::string when = "2026-05-01 10:" + std::string(number < 10 ? "0" : "") + std::to_string(number)
                                 + ":00.000000";
        protocol_file(QString::fromStdString("default_protocols/" + name), support::protocol_record(protocol_id(number), when));
    }
    std::set<std::string> listed_ids()
    {
        // A set ignores row order, but it also merges duplicates, so the tests check a row or
        // document count beside it.
        std::set<std::string> ids;
        for (const auto& row : model().rows)
            ids.insert(support::id_text(row->id()));
        return ids;
    }
};

TEST_F(DefaultProtocolImportTest, OnlyRegularFilesEndingExactlyInTheProtocolExtensionImport)
{
    put_protocol("exact.orv1p", 1);
    put_protocol("upper.ORV1P", 2);
    put_protocol("assay-named.orv1a", 3);
    put_protocol("further.orv1p.bak", 4);
    std::filesystem::create_directories(folder() / "x.orv1p");
    // Lies outside the folder, so protocol 5 can be imported only by following the link made next.
    protocol_file("elsewhere/linked.orv1p", support::protocol_record(protocol_id(5), "2026-05-01 10:05:00.000000"));
    std::filesystem::create_symlink(temp.fs_path() / "elsewhere" / "linked.orv1p", folder() / "link.orv1p");
    support::put_file(QString::fromStdString((folder() / "broken.orv1p").string()), "not an archive");
    // A link without a target is not a regular file. It is passed over silently, which is why just
    // one warning is expected below, for the broken file.
    std::filesystem::create_symlink(temp.fs_path() / "nowhere.orv1p", folder() / "dangling.orv1p");

    orv::test::LogCapture log;
    import_protocols_from_directory(folder(), *manager, ImportMode::UpdateIfNewer);
    EXPECT_EQ(listed_ids(), (std::set<std::string>{protocol_id(1), protocol_id(5)}));
    EXPECT_EQ(stored_count(), 2u);
    // The broken file was tried and logged; the others went on.
    EXPECT_EQ(log.count(spdlog::level::warn, "Peeking at document meta data failed."), 1);
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(DefaultProtocolImportTest, MissingFolderOrFileImportsNothingAndLogsNothing)
{
    put_protocol("exact.orv1p", 1);
    orv::test::LogCapture log;
    import_protocols_from_directory(temp.fs_path() / "missing", *manager, ImportMode::UpdateIfNewer);
    // The path names a valid protocol file, but a path that is not a folder is treated like a
    // missing one, and the file itself is not imported.
    import_protocols_from_directory(folder() / "exact.orv1p", *manager, ImportMode::UpdateIfNewer);
    EXPECT_TRUE(model().rows.isEmpty());
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(DefaultProtocolImportTest, DeletedDefaultProtocolReturnsAndASecondRunChangesNothing)
{
    for (int number = 1; number <= 3; ++number)
        put_protocol("p" + std::to_string(number) + ".orv1p", number);
    import_protocols_from_directory(folder(), *manager, ImportMode::UpdateIfNewer);
    ASSERT_EQ(model().rows.size(), 3);
    // Entry number - 1 holds the document of protocol number, for comparison after the later runs.
    std::vector<std::string> stored_first;
    for (int number = 1; number <= 3; ++number)
        stored_first.push_back(stored(protocol_id(number)));

    // The user deletes one; the next run brings it back.
    const std::string deleted = support::id_text(model().rows.at(1)->id());
    // Removing the row also deletes the stored document, as the count shows, so the next run finds
    // neither and inserts the protocol with its old id.
    model().remove_rows(1, 1);
    ASSERT_EQ(stored_count(), 2u);
    import_protocols_from_directory(folder(), *manager, ImportMode::UpdateIfNewer);
    EXPECT_EQ(listed_ids().size(), 3u);
    EXPECT_EQ(stored_count(), 3u);

    // A new start loads the list latest change first; importing again keeps it.
    auto restart_registry = std::make_shared<orv::foundation::data::DataManagerRegistry>();
    // The second registry loads from the same database, so its list comes from the stored
    // documents and not from the first manager's memory.
    orv::foundation::data::register_data_manager<::data::PimroseProtocolDataManager>(
        *restart_registry, database, ::data::protocol_collection, ::data::pimrose_scope);
    const auto second = ::data::persistence::create_protocol_persistence_manager(restart_registry);
    auto& rows = ::data::find_pimrose_protocol_data_manager(*restart_registry)->data_model().rows;
    // Attached after loading and before the import, so it counts only what the import changes.
    // Added rows would not raise dataChanged; the row count covers those.
    QSignalSpy changed(&::data::find_pimrose_protocol_data_manager(*restart_registry)->data_model(),
                       &QAbstractItemModel::dataChanged);
    import_protocols_from_directory(folder(), *second, ImportMode::UpdateIfNewer);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(rows.size(), 3);
    // Rows 0, 1 and 2 must be protocols 3, 2 and 1, the latest minute first.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(support::id_text(rows.at(row)->id()), protocol_id(3 - row));
    for (int number = 1; number <= 3; ++number) {
        // The deleted protocol was written afresh by the second run, so only the other two must be
        // stored exactly as before.
        if (protocol_id(number) != deleted)
            EXPECT_EQ(stored(protocol_id(number)), stored_first.at(static_cast<std::size_t>(number - 1)));
    }
}

} // namespace default_protocol_import_test
