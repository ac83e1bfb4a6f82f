// The protocol persistence manager over real data managers on a temporary
// database: exported files import again, the two import modes, the signature
// rule, bad files that change nothing, mutated files that never crash, and
// exports that fail.

#include "persistencetestsupport.h"

#include "data/protocol/undecided/undecidedprotocol.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace persistence_manager_test {

namespace support = orv::test::persistence_support;
using ::data::persistence::ImportMode;
using ::data::persistence::ProtocolPersistenceManager;
using ::data::protocol::pimrose::PimroseProtocol;
using support::id_text;
using support::protocol_record;
using support::ProtocolRecord;

// Tests compare this text with what id_text gives for the parsed id, so it has to keep that form:
// lowercase hex digits with dashes.
const std::string first_id = "00000000-0000-4000-8000-000000000001";
// The hour sits at characters 11 and 12, which a test below cuts out with substr to name its
// files.
const std::string ten_o_clock = "2026-05-01 10:00:00.000000";

class PersistenceManagerTest : public support::PersistenceFixture
{
protected:
    // The protocol exported through the manager to `name` (no extension).
    QString exported(const QString& name, const std::string& id = first_id,
                     const std::string& last_user_modified = ten_o_clock)
    {
        // The protocol is a local object that never enters the model, so exporting leaves the list
        // and the database empty for the import that follows.
        const PimroseProtocol protocol(protocol_record(id, last_user_modified));
        EXPECT_TRUE(manager->export_entity(protocol, temp.fs_path() / name.toStdString()));
        EXPECT_TRUE(manager->last_error().isEmpty());
        // The manager adds the extension itself: it is given "p" and writes "p.orv1p", which is
        // the path returned here.
        return temp.file(name + ".orv1p");
    }
    std::shared_ptr<::data::protocol::BaseProtocol> import(const QString& path, ImportMode mode)
    {
        return manager->import(path.toStdString(), mode);
    }
};

TEST(PersistenceManagerExtension, NormalizedExtensionPutsOneDotInFront)
{
    EXPECT_EQ(ProtocolPersistenceManager::normalized_extension("orv1a"), ".orv1a");
    EXPECT_EQ(ProtocolPersistenceManager::normalized_extension(".orv1a"), ".orv1a");
    // An empty extension stays empty instead of turning into a lone dot.
    EXPECT_EQ(ProtocolPersistenceManager::normalized_extension(""), "");
}

TEST_F(PersistenceManagerTest, ExportedProtocolImportsAsNewRowsWithNewIds)
{
    const QString path = exported("exported");
    ASSERT_TRUE(QFile::exists(path));
    // Building the record again from the same golden document, id and time gives the expected
    // values without reading the exported file back.
    const ProtocolRecord original = protocol_record(first_id, ten_o_clock);

    const auto first = import(path, ImportMode::AsNew);
    ASSERT_TRUE(first);
    EXPECT_TRUE(manager->last_error().isEmpty());
    // The same file goes in twice, because only a fresh id for each import keeps the second copy
    // from meeting the first.
    const auto second = import(path, ImportMode::AsNew);
    ASSERT_TRUE(second);

    const auto& rows = model().rows;
    ASSERT_EQ(rows.size(), 2);
    // New documents are put in front, so the second import is row 0 and the first has moved to row
    // 1.
    EXPECT_EQ(rows.at(0).get(), second.get());
    EXPECT_EQ(rows.at(1).get(), first.get());
    EXPECT_NE(first->id(), second->id());
    for (const auto& row : rows) {
        const ProtocolRecord record = row->data();
        // The id is replaced, but the creation time, the last user change and the texts must come
        // through as they were in the file.
        EXPECT_NE(id_text(record.common->id), first_id);
        EXPECT_EQ(record.common->created, original.common->created);
        EXPECT_EQ(record.common->last_user_modified, original.common->last_user_modified);
        EXPECT_EQ(record.common->texts, original.common->texts);
        // A document found under the new id shows that the import reached the database and not
        // just the list.
        EXPECT_FALSE(stored(id_text(record.common->id)).empty());
    }
    // Exactly two, one for each import: the export itself stores nothing.
    EXPECT_EQ(stored_count(), 2u);
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(PersistenceManagerTest, UpdateIfNewerInsertsUnknownIdsWithTheirOwnId)
{
    const auto imported = import(exported("p"), ImportMode::UpdateIfNewer);
    ASSERT_TRUE(imported);
    ASSERT_EQ(model().rows.size(), 1);
    // Here the id from the file is kept, since a later import can only find the listed record by
    // it.
    EXPECT_EQ(id_text(model().rows.at(0)->id()), first_id);
    EXPECT_FALSE(stored(first_id).empty());
}

TEST_F(PersistenceManagerTest, UpdateIfNewerReplacesTheListedRecordOnlyWhenTheFileIsLater)
{
    ASSERT_TRUE(import(exported("p"), ImportMode::UpdateIfNewer));
    // Kept for the last check of this test: replacing the listed record does not rewrite the
    // stored document, so this text must still match afterwards.
    const std::string stored_before = stored(first_id);

    // Equal or older files change nothing; a later one replaces the listed
    // record in memory.
    std::vector<QString> not_newer;
    // The file at 10:00 has the same time as the listed record and tests the boundary: equal is
    // not newer. The one at 09:00 is plainly older.
    for (const std::string& when : {ten_o_clock, std::string("2026-05-01 09:00:00.000000")}) {
        ProtocolRecord record = protocol_record(first_id, when);
        // Without its texts the record differs from the listed one, so a file taken by mistake
        // would show up in the serialized comparison.
        record.common->texts.reset();
        // The hour gives "same-10.orv1p" and "same-09.orv1p", so the two files do not overwrite
        // each other.
        not_newer.push_back(protocol_file(QString::fromStdString("same-" + when.substr(11, 2) + ".orv1p"), record));
    }
    ProtocolRecord later = protocol_record(first_id, "2026-05-01 11:00:00.000000");
    // A flipped flag shows that the whole record is taken over and not just its time.
    later.starred = !later.starred;
    // The helper takes row 0 as the listed document and expects a single row at the end, so the
    // first import above has to succeed before it.
    const auto listed = expect_update_if_newer(*manager, model(), not_newer, protocol_file("later.orv1p", later));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->data().common->last_user_modified, later.common->last_user_modified);
    EXPECT_EQ(listed->data().starred, later.starred);
    EXPECT_EQ(stored(first_id), stored_before);
}

TEST_F(PersistenceManagerTest, VerificationMarksComeFromTheSignatureAlone)
{
    // Has to outlive every import below, because signatures are checked against its public half
    // only while it exists.
    support::ThrowawayKey key;
    ProtocolRecord record = protocol_record(first_id, ten_o_clock);
    // The content claims to be verified and red. The meta records below name green or no colour,
    // so red in a listed record would mean that the claim was believed.
    record.common->verified = true;
    record.common->verification_color = "#ff0000";
    // The signature covers these exact bytes, and the same bytes are packed as the content entry.
    // Serializing a second time for either use would tie the test to a stable output.
    const QByteArray content =
        QByteArray::fromStdString(orv::foundation::data::Serializer<ProtocolRecord>::serialize(record));

    struct Case
    {
        const char* name;
        std::optional<std::string> signature;
        std::optional<std::string> color;
        bool verified;
    };
    // The last three cases name a colour in the meta record but have no signature, one made over
    // the content plus one space, or one that is not base64. In each the colour must be dropped
    // along with the mark.
    const Case cases[] = {
        {"signed with colour", key.sign(content), "#00aa00", true},
        {"signed without colour", key.sign(content), std::nullopt, true},
        {"unsigned", std::nullopt, "#00aa00", false},
        {"signed other bytes", key.sign(content + " "), "#00aa00", false},
        {"not base64", std::string("***"), "#00aa00", false},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        support::Meta meta = support::pimrose_meta();
        meta.signature = example.signature;
        meta.verification_color = example.color;
        // The archive is packed again under the same name in each round, and AsNew gives each
        // import its own id, so the rounds do not collide.
        const auto imported = import(document_file("signed.orv1p", meta, content), ImportMode::AsNew);
        // A missing or wrong signature does not refuse the file; it only costs the document its
        // mark.
        ASSERT_TRUE(imported);
        // Row 0 is the document just imported, as new rows go in front.
        const ProtocolRecord listed = model().rows.at(0)->data();
        if (example.verified) {
            EXPECT_EQ(listed.common->verified, std::optional<bool>(true));
            EXPECT_EQ(listed.common->verification_color, example.color);
        } else {
            // Not verified means no value at all, not a stored false, so the true from the content
            // has to be removed.
            EXPECT_FALSE(listed.common->verified.has_value());
            EXPECT_FALSE(listed.common->verification_color.has_value());
        }
    }
}

TEST_F(PersistenceManagerTest, BadFilesImportNothingAndSayWhy)
{
    // Exported now but imported only at the very end, after all the refusals.
    const QString good = exported("good");
    const QByteArray good_content = QByteArray::fromStdString(
        orv::foundation::data::Serializer<ProtocolRecord>::serialize(protocol_record(first_id, ten_o_clock)));
    // The last error holds translated text, so the expected texts go through the same lookup and
    // match with or without a loaded translation.
    const QString invalid_content = qtTrId("persistence-invalid-file-content");
    const QString read_error = qtTrId("persistence-error-io-read");

    // An assay exported by this system: the protocol importer finds its type.
    const ::data::assay::pimrose::PimroseAssay exported_assay(
        support::assay_record("00000000-0000-4000-8000-00000000a001", ten_o_clock));
    // The expected refusal is the one for invalid content and not the one for an unsupported type:
    // the type id is accepted, and the import stops at the content.
    ASSERT_TRUE(assay_manager->export_entity(exported_assay, temp.fs_path() / "assay"));
    const QString assay = temp.file("assay.orv1a");
    const QString not_zip = temp.file("text.orv1p");
    support::put_file(not_zip, "just some text");
    const QString no_meta = temp.file("nometa.orv1p");
    // The content is good, so the missing meta record is the only reason to refuse this file.
    pack(no_meta, {{"content.json", good_content}});
    support::Meta other_type = support::pimrose_meta();
    other_type.type = "com.example.other";
    const QString unknown_type = document_file("other.orv1p", other_type, good_content);
    // This is valid JSON under a proper meta record, so the refusal has to come from reading it as
    // a protocol record.
    const QString unreadable = document_file("unreadable.orv1p", support::pimrose_meta(), "{\"derived_version\":\"99\"}");
    // Its content entry climbs out of the extraction folder: it is skipped.
    const QString hostile = temp.file("hostile.orv1p");
    {
        // Python writes this archive because pack first lays its entries out as files, and an
        // entry named "../../content.json" would then land outside the packing folder.
        QProcess python;
        python.start("python3", {"-c",
                                 "import sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                 "    z.writestr('meta.json', sys.argv[2])\n"
                                 "    z.writestr('../../content.json', sys.argv[3])\n",
                                 hostile, QString::fromStdString(orv::foundation::data::persistence::ZipBasePersistor::meta_to_json(support::pimrose_meta())),
                                 QString::fromUtf8(good_content)});
        // This is false if python3 cannot be started, so a machine without it fails here and not
        // with a puzzling import error.
        ASSERT_TRUE(python.waitForFinished());
        ASSERT_EQ(python.exitCode(), 0);
    }

    // The first three files are turned away by their meta record, which is logged but leaves the
    // last error empty. The other three fail later and leave the logged reason as the last error.
    // Both modes are tried, which makes twelve imports.
    expect_refused(
        *manager, model(),
        {
            {"not a ZIP archive", not_zip, spdlog::level::warn, "Peeking at document meta data failed.", {}},
            {"no meta", no_meta, spdlog::level::warn, "Peeking at document meta data failed.", {}},
            {"unknown type id", unknown_type, spdlog::level::err,
             "Unsupported document type for import: com.example.other", {}},
            {"assay file", assay, spdlog::level::warn,
             "Importing document failed with: " + invalid_content.toStdString(), invalid_content},
            {"content that does not deserialise", unreadable, spdlog::level::warn,
             "Importing document failed with: " + invalid_content.toStdString(), invalid_content},
            {"hostile archive", hostile, spdlog::level::warn,
             "Importing document failed with: " + read_error.toStdString(), read_error},
        });
    // The helper only compares with the state before it, so the absolute zeros are checked here.
    EXPECT_TRUE(model().rows.isEmpty());
    EXPECT_EQ(stored_count(), 0u);
    // From an extraction folder directly inside "tmp", two steps up is the test's own folder, so
    // the climbing entry would have landed here.
    EXPECT_FALSE(std::filesystem::exists(temp.fs_path() / "content.json"));
    // Failures leave nothing behind for the next import.
    EXPECT_TRUE(import(good, ImportMode::AsNew));
    EXPECT_TRUE(manager->last_error().isEmpty());
}

TEST_F(PersistenceManagerTest, FileOfAnotherFormatVersionWithReadableContentImports)
{
    // Version 2 in place of the default 1: the version in the meta record alone does not refuse a
    // file, as long as its content can be read.
    const QString path = protocol_file("v2.orv1p", protocol_record(first_id, ten_o_clock), support::pimrose_meta(2));
    EXPECT_TRUE(import(path, ImportMode::AsNew));
    EXPECT_TRUE(manager->last_error().isEmpty());
    EXPECT_EQ(model().rows.size(), 1);
}

TEST_F(PersistenceManagerTest, WithoutDataManagerTheImportFailsWithALogLine)
{
    const QString path = exported("p");
    // The registry is empty, so the type id of the file is known but nothing is there to take the
    // document.
    const auto lonely = ::data::persistence::create_protocol_persistence_manager(
        std::make_shared<orv::foundation::data::DataManagerRegistry>());
    orv::test::LogCapture log;
    EXPECT_FALSE(lonely->import(path.toStdString(), ImportMode::AsNew));
    EXPECT_EQ(log.count(spdlog::level::err, "No data manager registered for imported document type com.orvane.pimrose"),
              1);
    // This failure is only logged; the last error stays empty, unlike after a failure to read the
    // content.
    EXPECT_TRUE(lonely->last_error().isEmpty());
}

// Flipped bytes and truncations of a valid file: every import gives a row or
// an empty pointer with a logged reason, and nothing throws.
TEST_F(PersistenceManagerTest, MutatedFilesNeverCrash)
{
    support::import_mutations(*manager, model(), support::file_bytes(exported("seed")), temp.file("mutated.orv1p"));
    // Damaged archives can fail at different stages of an import, and none of them may leave
    // extracted files behind.
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(PersistenceManagerTest, ExportOfAnUndecidedProtocolIsUnsupported)
{
    const ::data::protocol::undecided::UndecidedProtocol undecided;
    orv::test::LogCapture log;
    EXPECT_FALSE(manager->export_entity(undecided, temp.fs_path() / "undecided"));
    EXPECT_EQ(log.count(spdlog::level::warn, "Unsupported document type for export."), 1);
    EXPECT_TRUE(manager->last_error().isEmpty());
    // The pattern matches any extension, so a file written under an unexpected one would be found
    // too.
    EXPECT_TRUE(QDir(temp.path()).entryList({"undecided*"}).isEmpty());
}

TEST_F(PersistenceManagerTest, ExportBelowARegularFileFailsWithTheWriteError)
{
    // A path below a regular file cannot be created whatever rights the user has, which makes the
    // write fail on every machine.
    support::put_file(temp.file("plain"), "a file, not a folder");
    const PimroseProtocol protocol(protocol_record(first_id, ten_o_clock));
    orv::test::LogCapture log;
    EXPECT_FALSE(manager->export_entity(protocol, temp.fs_path() / "plain" / "protocol"));
    EXPECT_EQ(manager->last_error(), qtTrId("persistence-error-io-write"));
    EXPECT_EQ(log.count(spdlog::level::warn,
                        "Exporting document failed with: " + qtTrId("persistence-error-io-write").toStdString()),
              1);
    // A later success empties the last error.
    EXPECT_TRUE(manager->export_entity(protocol, temp.fs_path() / "protocol"));
    EXPECT_TRUE(manager->last_error().isEmpty());
    EXPECT_TRUE(QFile::exists(temp.file("protocol.orv1p")));
    // Neither the failed export nor the good one may leave its working files behind.
    EXPECT_TRUE(temporary_folder_empty());
}

} // namespace persistence_manager_test
