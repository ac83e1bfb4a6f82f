// The assay persistence manager over the real assay data manager on a
// temporary database: exported assays import again, the two import modes on
// the assay list, the embedded protocol kept as the file holds it, files
// that are no assay, mutated files, and exports of kinds without an exporter.

#include "persistencetestsupport.h"

#include "app/testassay.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace assay_persistence_manager_test {

namespace support = orv::test::persistence_support;
using ::data::assay::pimrose::PimroseAssay;
using ::data::persistence::ImportMode;
using support::assay_record;
using support::AssayRecord;
using support::id_text;

// Drives the assay persistence manager through whole round trips: a record is written to a file,
// imported, and then compared in the list model and in the database. The fixture adds two
// shortcuts, one that exports a record and returns the file's path and one that imports a path.
// The tests use a fixed id and time, so a changed id or a kept document can be told by plain
// comparison. Several tests also check that the protocol list and the temporary folder are left
// untouched.
const std::string assay_id = "00000000-0000-4000-8000-00000000a001";
const std::string ten_o_clock = "2026-05-01 10:00:00.000000";

// The record's JSON without the parts a new identity changes.
nlohmann::json without_identity(const AssayRecord& record)
{
    // Comparing the serialised form covers every written member without naming it, so a newly
    // added member is compared too. Erasing works on the top level only, so the id of the embedded
    // protocol stays in the comparison.
    nlohmann::json json = nlohmann::json::parse(orv::foundation::data::Serializer<AssayRecord>::serialize(record));
    json.erase("id");
    json.erase("last_modified");
    return json;
}

class AssayPersistenceManagerTest : public support::PersistenceFixture
{
protected:
    // The assay exported through the assay manager to `name` (no extension).
    QString exported(const QString& name, const AssayRecord& record)
    {
        // The assay takes a copy, so the caller's record stays available to compare with the
        // import.
        const PimroseAssay assay{AssayRecord(record)};
        // These must be EXPECT: the fatal ASSERT macros return without a value and do not compile
        // in a function that returns a QString. After a failed export the path is still returned,
        // so callers that depend on the file check for it.
        EXPECT_TRUE(assay_manager->export_entity(assay, temp.fs_path() / name.toStdString()));
        EXPECT_TRUE(assay_manager->last_error().isEmpty());
        // The manager adds the extension to the path it is given; the first test also checks that
        // no file with the bare name is left.
        return temp.file(name + ".orv1a");
    }
    std::shared_ptr<::data::assay::BaseAssay> import(const QString& path, ImportMode mode)
    {
        return assay_manager->import(path.toStdString(), mode);
    }
};

TEST_F(AssayPersistenceManagerTest, ExportedAssayImportsAsNewRowsWithNewIds)
{
    const AssayRecord original = assay_record(assay_id, ten_o_clock);
    const QString path = exported("exported", original);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(temp.file("exported")));

    // Importing one file twice must give two independent rows, because AsNew assigns a fresh id
    // each time and does not look for an existing entry.
    const auto first = import(path, ImportMode::AsNew);
    ASSERT_TRUE(first);
    EXPECT_TRUE(assay_manager->last_error().isEmpty());
    const auto second = import(path, ImportMode::AsNew);
    ASSERT_TRUE(second);

    const auto& rows = assay_model().rows;
    ASSERT_EQ(rows.size(), 2);
    // New rows go to the front, so the second import is row 0. The pointers are compared, since
    // the manager hands back the very object that is listed.
    EXPECT_EQ(rows.at(0).get(), second.get());
    EXPECT_EQ(rows.at(1).get(), first.get());
    EXPECT_NE(first->id(), second->id());
    for (const auto& row : rows) {
        const AssayRecord record = row->data();
        const std::string id = id_text(record.common->id);
        // Neither row may keep the exported id, otherwise a later import of the same file could
        // collide with it.
        EXPECT_NE(id, assay_id);
        // Everything else, "created", "last_user_modified" and the embedded
        // protocol included, is as exported.
        EXPECT_EQ(without_identity(record), without_identity(original));
        EXPECT_FALSE(stored_assay(id).empty());
    }
    EXPECT_EQ(stored_assay_count(), 2u);
    // Assays leave the protocol list alone.
    EXPECT_TRUE(model().rows.isEmpty());
    EXPECT_EQ(stored_count(), 0u);
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(AssayPersistenceManagerTest, UpdateIfNewerKeepsTheIdAndReplacesTheListedAssayOnlyWhenLater)
{
    // The id is not listed yet, so UpdateIfNewer inserts a row. Unlike AsNew it keeps the id from
    // the file, which later files need in order to match this row.
    const auto inserted_first = import(exported("a", assay_record(assay_id, ten_o_clock)), ImportMode::UpdateIfNewer);
    ASSERT_TRUE(inserted_first);
    ASSERT_EQ(assay_model().rows.size(), 1);
    EXPECT_EQ(id_text(assay_model().rows.at(0)->id()), assay_id);
    const std::string stored_before = stored_assay(assay_id);
    ASSERT_FALSE(stored_before.empty());

    // Equal or older files change nothing; a later one replaces the listed
    // record in memory and the stored document stays.
    std::vector<QString> not_newer;
    for (const std::string& when : {ten_o_clock, std::string("2026-05-01 09:00:00.000000")}) {
        AssayRecord record = assay_record(assay_id, when);
        // Dropping the texts makes these files differ from the listed record, so a wrong
        // replacement would show even when the time is equal.
        record.common->texts.reset();
        // Characters 11 and 12 of the time are the hour, which gives the names same-10.orv1a and
        // same-09.orv1a.
        not_newer.push_back(assay_file(QString::fromStdString("same-" + when.substr(11, 2) + ".orv1a"), record));
    }
    AssayRecord later = assay_record(assay_id, "2026-05-01 11:00:00.000000");
    later.common->texts.reset();
    const auto replaced = expect_update_if_newer(*assay_manager, assay_model(), not_newer,
                                                 assay_file("later.orv1a", later));
    // The update changes the listed object in place, so anyone already holding the pointer sees
    // the new record.
    EXPECT_EQ(replaced.get(), inserted_first.get());
    const AssayRecord listed = assay_model().rows.at(0)->data();
    EXPECT_EQ(listed.common->last_user_modified, later.common->last_user_modified);
    EXPECT_FALSE(listed.common->texts.has_value());
    EXPECT_EQ(stored_assay(assay_id), stored_before);
}

// The signature of an assay file does not touch the protocol the assay was
// run with: its marks stay as content.json holds them.
TEST_F(AssayPersistenceManagerTest, EmbeddedProtocolKeepsItsVerificationMarksAsRead)
{
    support::ThrowawayKey key;
    struct Marks
    {
        const char* name;
        std::optional<bool> verified;
        std::optional<std::string> color;
    };
    // Set and unset marks are both covered, since an importer that filled in false or an empty
    // colour would alter the last row.
    const Marks embedded_marks[] = {
        {"verified red", true, "#ff0000"},
        {"not verified, coloured", false, "#00ff00"},
        {"no marks", std::nullopt, std::nullopt},
    };
    for (const Marks& marks : embedded_marks) {
        AssayRecord record = assay_record(assay_id, ten_o_clock);
        record.protocol.common->verified = marks.verified;
        record.protocol.common->verification_color = marks.color;
        // The signature covers these exact bytes, so the same array has to be signed and written
        // to the file; serialising again for one of the two would make the test depend on
        // identical output.
        const QByteArray content =
            QByteArray::fromStdString(orv::foundation::data::Serializer<AssayRecord>::serialize(record));

        struct Signature
        {
            const char* name;
            std::optional<std::string> signature;
            std::optional<std::string> color;
        };
        // The file's own colour differs from every colour in the marks, so a value copied from the
        // meta record into the protocol would be noticed. The last row has a genuine signature,
        // but for content with an extra space.
        const Signature signatures[] = {
            {"signed with colour", key.sign(content), "#00aa00"},
            {"unsigned", std::nullopt, "#00aa00"},
            {"signed other bytes", key.sign(content + " "), std::nullopt},
        };
        for (const Signature& signature : signatures) {
            SCOPED_TRACE(std::string(marks.name) + ", " + signature.name);
            // Built anew for each signature, so that no signature or colour carries over from the
            // case before.
            support::Meta meta = support::pimrose_meta();
            meta.signature = signature.signature;
            meta.verification_color = signature.color;
            const auto imported = import(document_file("signed.orv1a", meta, content), ImportMode::AsNew);
            ASSERT_TRUE(imported);
            // AsNew puts the import in front, so row 0 is the current case although earlier ones
            // stay listed.
            const AssayRecord listed = assay_model().rows.at(0)->data();
            EXPECT_EQ(listed.protocol.common->verified, marks.verified);
            EXPECT_EQ(listed.protocol.common->verification_color, marks.color);
            const std::string stored = stored_assay(id_text(listed.common->id));
            const nlohmann::json stored_protocol = nlohmann::json::parse(stored).at("protocol");
            // value() returns the empty default when the key is absent, which matches a protocol
            // without a colour.
            EXPECT_EQ(stored_protocol.value("verification_color", std::string()), marks.color.value_or(""));
        }
    }
}

TEST_F(AssayPersistenceManagerTest, FilesThatAreNoAssayImportNothingAndSayWhy)
{
    // A protocol exported by this system: the assay importer finds its type.
    const ::data::protocol::pimrose::PimroseProtocol protocol(
        support::protocol_record("00000000-0000-4000-8000-000000000001", ten_o_clock));
    // Written by the protocol manager, so this is a valid archive and is refused for its content
    // alone.
    ASSERT_TRUE(manager->export_entity(protocol, temp.fs_path() / "protocol"));
    const QString protocol_path = temp.file("protocol.orv1p");
    const QString unreadable =
        document_file("unreadable.orv1a", support::pimrose_meta(), "{\"derived_version\":\"99\"}");
    const QString not_zip = temp.file("text.orv1a");
    support::put_file(not_zip, "just some text");
    const QString invalid_content = qtTrId("persistence-invalid-file-content");

    // The first two files get past the meta data and fail on content, which sets an error text for
    // the user. Plain text fails earlier, while the meta data is peeked at, and there the warning
    // is logged but last_error stays empty.
    expect_refused(*assay_manager, assay_model(),
                   {
                       {"protocol file", protocol_path, spdlog::level::warn,
                        "Importing document failed with: " + invalid_content.toStdString(), invalid_content},
                       {"content that does not deserialise", unreadable, spdlog::level::warn,
                        "Importing document failed with: " + invalid_content.toStdString(), invalid_content},
                       {"not a ZIP archive", not_zip, spdlog::level::warn, "Peeking at document meta data failed.", {}},
                   });
    EXPECT_TRUE(assay_model().rows.isEmpty());
    EXPECT_EQ(stored_assay_count(), 0u);
    EXPECT_TRUE(model().rows.isEmpty());
}

TEST_F(AssayPersistenceManagerTest, MutatedFilesNeverCrash)
{
    // The seed is a valid export, so the mutations start from an archive that would import. The
    // folder check afterwards shows that failed imports leave no unpacked files behind.
    support::import_mutations(*assay_manager, assay_model(),
                              support::file_bytes(exported("seed", assay_record(assay_id, ten_o_clock))),
                              temp.file("mutated.orv1a"));
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(AssayPersistenceManagerTest, ExportOfAKindWithoutExporterIsUnsupported)
{
    const auto other_kind = orv::test::TestAssay::create();
    orv::test::LogCapture log;
    // The refusal is reported through the return value and one warning, while last_error stays
    // empty, so callers cannot rely on that text here.
    EXPECT_FALSE(assay_manager->export_entity(*other_kind, temp.fs_path() / "other"));
    EXPECT_EQ(log.count(spdlog::level::warn, "Unsupported document type for export."), 1);
    EXPECT_TRUE(assay_manager->last_error().isEmpty());
    // The pattern matches the name with any extension, so a partly written file would be found as
    // well.
    EXPECT_TRUE(QDir(temp.path()).entryList({"other*"}).isEmpty());
}

} // namespace assay_persistence_manager_test
