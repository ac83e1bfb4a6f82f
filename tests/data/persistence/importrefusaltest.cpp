// Document imports that must fail, and fail as failures: content too large to
// read and a record of the other document kind, each leaving the list and
// the stored documents as they were; and an import whose store the database
// refuses, which stays listed and is stored once the database takes it.

#include "persistencetestsupport.h"
#include "tests/support/databaseinterference.h"
#include "tests/support/processio.h"

#include "data/assay/kelvant/kelvantassay.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "foundation/data/persistence/serializabledatapersistor.h"
#include "foundation/util/ziphelper.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace import_refusal_test {

namespace support = orv::test::persistence_support;
using ::data::persistence::ImportMode;
using KelvantRecord = ::data::assay::kelvant::KelvantAssay::Record;
using ContentPersistor = orv::foundation::data::persistence::SerializableDataPersistor<support::ProtocolRecord>;

constexpr qint64 max_content = ContentPersistor::MAX_CONTENT_FILE_SIZE;
const std::string first_id = "00000000-0000-4000-8000-000000000001";
const std::string ten_o_clock = "2026-05-01 10:00:00.000000";

using orv::test::bytes_read_by_process;

// The largest document content the application writes: a kinetic assay of a
// 384-well plate read at two wavelengths in each of `cycles` cycles, with its
// two per-well result tables (raw and processed, one column per readout).
KelvantRecord large_kinetic_assay(int cycles)
{
    constexpr int wells = 384;
    constexpr int wavelengths = 2;
    ::data::assay::kelvant::KelvantAssay assay{::data::protocol::kelvant::KelvantProtocol()};
    const auto start = orv::foundation::util::timepoint{std::chrono::seconds{1'780'000'000}};
    std::vector<std::string> headers;
    ::data::ResultRows raw(wells), processed(wells);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const auto at = start + std::chrono::seconds{60 * cycle};
        for (int wavelength = 0; wavelength < wavelengths; ++wavelength) {
            ::data::assay::PlateMeasurement readout;
            headers.push_back("Cycle " + std::to_string(cycle + 1) + " / " + std::to_string(405 + 45 * wavelength));
            for (int well = 0; well < wells; ++well) {
                // Full-precision readings, as the reader delivers them.
                const double value = 0.05 + std::fmod(0.001234567891 * (well + 1) * (cycle + 3), 2.5);
                readout.values.push_back({value, at + std::chrono::milliseconds{37 * well}, "OD"});
                raw[well].push_back(orv::foundation::data::v2::DoubleValue{value, {}});
                processed[well].push_back(orv::foundation::data::v2::DoubleValue{value - 0.0498765, {}});
            }
            assay.add_kinetic_measurement(at, readout);
        }
    }
    assay.set_plate_well_result(headers, raw, processed);
    return assay.data();
}

// A protocol content of exactly `size` bytes: the stored protocol with a
// text under a member no reader knows making up the rest.
QByteArray padded_protocol_content(qint64 size)
{
    nlohmann::json document = support::protocol_json(first_id, ten_o_clock);
    document["padding"] = "";
    const auto without = static_cast<qint64>(document.dump().size());
    document["padding"] = std::string(static_cast<std::size_t>(size - without), 'x');
    return QByteArray::fromStdString(document.dump());
}

class ImportRefusalTest : public support::PersistenceFixture
{
};

TEST_F(ImportRefusalTest, ContentAboveTheBoundIsRefusedBeforeItIsRead)
{
    // The largest content the application writes opens, far below the bound.
    const KelvantRecord assay = large_kinetic_assay(100);
    orv::foundation::data::persistence::SerializableDataPersistor<KelvantRecord> plate_persistor(
        "com.orvane.kelvant", 4, ".orv1k");
    ASSERT_TRUE(plate_persistor.write(assay, temp.file("large.orv1k")));
    const QString unpacked = temp.file("large");
    ASSERT_TRUE(QDir().mkpath(unpacked));
    ASSERT_TRUE(orv::foundation::util::ZipHelper(unpacked.toStdString()).inflate(temp.fs_path() / "large.orv1k"));
    const qint64 largest = QFileInfo(QDir(unpacked).filePath("content.json")).size();
    RecordProperty("largest_content_bytes", std::to_string(largest));
    EXPECT_LT(largest * 5 / 2, max_content) << "the bound stays well above what the application writes";
    const auto read = plate_persistor.read(temp.file("large.orv1k"));
    ASSERT_TRUE(read);
    EXPECT_EQ(orv::foundation::data::Serializer<KelvantRecord>::serialize(read->record),
              orv::foundation::data::Serializer<KelvantRecord>::serialize(assay));

    // Content of the bound's size opens; one byte more is refused unread.
    const QString at_bound = document_file("at-bound.orv1p", support::pimrose_meta(), padded_protocol_content(max_content));
    EXPECT_TRUE(manager->import(at_bound.toStdString(), ImportMode::AsNew));
    ASSERT_EQ(model().rows.size(), 1);

    // 50 MB of "[0,0,...]" under a member no reader knows pack into a few
    // dozen kilobytes.
    QByteArray zeros = "[0";
    zeros.append(QByteArray(",0").repeated(25 * 1024 * 1024 - 2));
    zeros.append("]");
    QByteArray huge = QByteArray::fromStdString(support::protocol_json(first_id, ten_o_clock).dump());
    huge.chop(1);
    huge.append(",\"unknown\":").append(zeros).append('}');
    zeros.clear();

    struct Oversized
    {
        const char* name;
        QByteArray content;
    };
    const std::vector<Oversized> rows{{"one byte above the bound", padded_protocol_content(max_content + 1)},
                                      {"50 MB of zeros", huge}};
    const QString read_error = qtTrId("persistence-error-io-read");
    for (const Oversized& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = document_file(QString::fromLatin1(row.name).replace(' ', '-') + ".orv1p",
                                           support::pimrose_meta(), row.content);
        const auto archive_size = static_cast<std::uint64_t>(QFileInfo(path).size());
        const auto content_size = row.content.size();
        orv::test::LogCapture log;
        const std::uint64_t read_before = bytes_read_by_process();

        EXPECT_FALSE(manager->import(path.toStdString(), ImportMode::AsNew));

        // The archive is read twice (the meta record, then the document);
        // the unpacked content is not read at all.
        const std::uint64_t read_during_import = bytes_read_by_process() - read_before;
        RecordProperty(std::string(row.name) + " bytes read", std::to_string(read_during_import));
        RecordProperty(std::string(row.name) + " archive bytes", std::to_string(archive_size));
        EXPECT_LT(read_during_import, 2 * archive_size + 1024u * 1024u);
        EXPECT_EQ(log.count(spdlog::level::warn, fmt::format("Error reading file: the file has {} bytes, more than "
                                                             "the {} bytes it may hold",
                                                             content_size, max_content)),
                  1);
        EXPECT_EQ(manager->last_error(), read_error);
        EXPECT_EQ(log.count(spdlog::level::warn, "Importing document failed with: " + read_error.toStdString()), 1);
        EXPECT_EQ(model().rows.size(), 1);
        EXPECT_EQ(stored_count(), 1u);
        EXPECT_TRUE(temporary_folder_empty());
    }
}

TEST_F(ImportRefusalTest, EachImportTakesOnlyRecordsOfItsOwnKindInEveryVersion)
{
    struct Stored
    {
        std::string golden;
        bool assay;
        // Versions 1 to 5 of the two kinds read alike but for members the
        // other kind's reader ignores; later ones fail that reader anyway.
        bool shared_version;
    };
    std::vector<Stored> rows;
    for (int version = 1; version <= 8; ++version)
        rows.push_back({"pimrose_protocol_v" + std::to_string(version) + ".json", false, version <= 5});
    for (int version = 1; version <= 9; ++version)
        rows.push_back({"pimrose_assay_v" + std::to_string(version) + ".json", true, version <= 5});

    const QString invalid_content = qtTrId("persistence-invalid-file-content");
    for (const Stored& row : rows) {
        SCOPED_TRACE(row.golden);
        const QString path = document_file(QString::fromStdString(row.golden) + ".orv1x", support::pimrose_meta(),
                                           QByteArray::fromStdString(support::golden(row.golden).dump()));
        const auto protocols_before = model().rows.size();
        const auto assays_before = assay_model().rows.size();
        orv::test::LogCapture log;

        const bool as_protocol = manager->import(path.toStdString(), ImportMode::AsNew) != nullptr;
        const QString protocol_error = manager->last_error();
        const bool as_assay = assay_manager->import(path.toStdString(), ImportMode::AsNew) != nullptr;
        const QString assay_error = assay_manager->last_error();

        EXPECT_EQ(as_protocol, !row.assay);
        EXPECT_EQ(as_assay, row.assay);
        EXPECT_EQ(row.assay ? protocol_error : assay_error, invalid_content);
        EXPECT_EQ(model().rows.size(), protocols_before + (row.assay ? 0 : 1));
        EXPECT_EQ(assay_model().rows.size(), assays_before + (row.assay ? 1 : 0));
        EXPECT_EQ(stored_count(), static_cast<std::uint64_t>(model().rows.size()));
        EXPECT_EQ(stored_assay_count(), static_cast<std::uint64_t>(assay_model().rows.size()));
        if (row.shared_version)
            EXPECT_EQ(log.count(spdlog::level::err, row.assay ? "the document holds an assay, not a protocol"
                                                              : "the document holds a protocol, not an assay"),
                      1);
    }
}

TEST_F(ImportRefusalTest, AnImportTheDatabaseDidNotStoreStaysListedAndIsStoredLater)
{
    const QString protocol = protocol_file("p.orv1p", support::protocol_record(first_id, ten_o_clock));
    const QString assay = assay_file("a.orv1a", support::assay_record("00000000-0000-4000-8000-00000000a001", ten_o_clock));
    ASSERT_TRUE(manager->import(protocol.toStdString(), ImportMode::AsNew));
    // The busy wait ends long before the lock is released.
    database->set_busy_timeout(std::chrono::milliseconds{20});

    orv::test::DatabaseWriteLock lock((temp.fs_path() / "db" / "pmr_db.sqlite3").string());
    for (const auto mode : {ImportMode::AsNew, ImportMode::UpdateIfNewer}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto protocols_before = model().rows.size();
        const auto assays_before = assay_model().rows.size();
        orv::test::LogCapture log;
        // UpdateIfNewer meets an id that is not listed: a new row as well.
        const QString file = mode == ImportMode::AsNew ? protocol : protocol_file("other.orv1p", support::protocol_record("00000000-0000-4000-8000-000000000002", ten_o_clock));
        // The import is done; its refused store is the data manager's to
        // report and to do again.
        EXPECT_TRUE(manager->import(file.toStdString(), mode));
        EXPECT_TRUE(manager->last_error().isEmpty());
        EXPECT_EQ(log.count(spdlog::level::err, "Storing entry failed because of: database is locked"), 1);
        EXPECT_EQ(model().rows.size(), protocols_before + 1);
        EXPECT_EQ(stored_count(), 1u);

        EXPECT_TRUE(assay_manager->import(assay.toStdString(), mode));
        EXPECT_EQ(assay_model().rows.size(), assays_before + 1);
        EXPECT_EQ(stored_assay_count(), 0u);
    }

    // Once the lock is gone, the next import of each kind stores the rows
    // left behind with it.
    lock.release();
    ASSERT_TRUE(manager->import(protocol.toStdString(), ImportMode::AsNew));
    EXPECT_EQ(model().rows.size(), 4);
    EXPECT_EQ(stored_count(), 4u);
    ASSERT_TRUE(assay_manager->import(assay.toStdString(), ImportMode::AsNew));
    EXPECT_EQ(assay_model().rows.size(), 3);
    EXPECT_EQ(stored_assay_count(), 3u);
}

} // namespace import_refusal_test
