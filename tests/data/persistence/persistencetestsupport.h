#pragma once

// The protocol and assay persistence managers over real data managers on a
// temporary database, with the temporary location pointed at a folder of its
// own, and document files built entry by entry (meta record, content,
// signature).

#include "data/documentdatamanagers.h"
#include "data/persistence/assaypersistencemanager.h"
#include "data/persistence/protocolpersistencemanager.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/persistence/protocolsignature.h"
#include "foundation/data/persistence/zipbasepersistor.h"

#include "tests/support/logcapture.h"
#include "tests/support/tempdir.h"

#include <botan/auto_rng.h>
#include <botan/ed25519.h>

#include <QAbstractItemModelTester>
#include <QByteArray>
#include <QSignalSpy>
#include <QString>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv::test::persistence_support {

using Meta = orv::foundation::data::persistence::ZipBasePersistor::Meta;
using ProtocolRecord = ::data::protocol::pimrose::PimroseProtocol::Record;
using AssayRecord = ::data::assay::pimrose::PimroseAssay::Record;

nlohmann::json golden(const std::string& name);
// The current protocol document of the golden files with its own id and last
// user change ("2026-05-01 10:00:00.000000" form).
nlohmann::json protocol_json(const std::string& id, const std::string& last_user_modified);
ProtocolRecord protocol_record(const std::string& id, const std::string& last_user_modified);
// The current assay document of the golden files, likewise.
AssayRecord assay_record(const std::string& id, const std::string& last_user_modified);
std::string id_text(const boost::uuids::uuid& id);
QByteArray file_bytes(const QString& path);
void put_file(const QString& path, const QByteArray& bytes);

// A meta record as this system writes it.
Meta pimrose_meta(int version = 1);

// A throwaway Ed25519 key pair: signs bytes, and lends its public key to the
// signature check while it lives.
class ThrowawayKey
{
public:
    ThrowawayKey();
    std::string sign(const QByteArray& bytes);

private:
    Botan::AutoSeeded_RNG m_rng;
    Botan::Ed25519_PrivateKey m_key;
    orv::foundation::data::persistence::ProtocolSignature::detail::ScopedVerificationKey m_override;
};

// A file that import refuses: the line it logs once and the last error it leaves.
struct RefusedFile
{
    const char* name;
    QString path;
    spdlog::level::level_enum level;
    std::string line;
    QString last_error;
};

class PersistenceFixture : public TempDirTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Packs the entries into the archive at `path`.
    void pack(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries);
    // A document file of the meta record and the content bytes.
    QString document_file(const QString& name, const Meta& meta, const QByteArray& content);
    QString protocol_file(const QString& name, const ProtocolRecord& record, const Meta& meta = pimrose_meta());
    QString assay_file(const QString& name, const AssayRecord& record, const Meta& meta = pimrose_meta());

    bool temporary_folder_empty() const;
    ::data::protocol::pimrose::PimroseProtocolModel& model();
    std::string stored(const std::string& id) const;
    std::uint64_t stored_count() const;
    ::data::assay::pimrose::PimroseAssayModel& assay_model();
    std::string stored_assay(const std::string& id) const;
    std::uint64_t stored_assay_count() const;

    std::shared_ptr<orv::foundation::data::Database> database;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry;
    std::shared_ptr<::data::persistence::ProtocolPersistenceManager> manager;
    // Each file, imported in either mode, gives no entity, its line and its
    // last error, and leaves the list, the stored documents of both kinds and
    // the temporary location as they were.
    template <typename Manager, typename Model>
    void expect_refused(Manager& manager, Model& model, const std::vector<RefusedFile>& files)
    {
        const auto rows_before = model.rows.size();
        const std::uint64_t stored_before = stored_count() + stored_assay_count();
        for (const RefusedFile& file : files) {
            SCOPED_TRACE(file.name);
            for (const auto mode : {::data::persistence::ImportMode::AsNew,
                                    ::data::persistence::ImportMode::UpdateIfNewer}) {
                orv::test::LogCapture log;
                EXPECT_FALSE(manager.import(file.path.toStdString(), mode));
                EXPECT_EQ(log.count(file.level, file.line), 1);
                EXPECT_EQ(manager.last_error(), file.last_error);
                EXPECT_EQ(model.rows.size(), rows_before);
                EXPECT_EQ(stored_count() + stored_assay_count(), stored_before);
                EXPECT_TRUE(temporary_folder_empty());
            }
        }
    }

    // UpdateIfNewer against the one listed document: each file of
    // `not_newer` (as new as it or older) changes nothing, logs nothing and
    // leaves no error; `later` then puts its record into the listed entity
    // (a changed row, no new one), which is returned as listed.
    template <typename Manager, typename Model>
    auto expect_update_if_newer(Manager& manager, Model& model, const std::vector<QString>& not_newer,
                                const QString& later)
    {
        using Record = std::decay_t<decltype(model.rows.at(0)->data())>;
        const auto listed = model.rows.at(0);
        const std::string listed_record = orv::foundation::data::Serializer<Record>::serialize(listed->data());
        for (const QString& path : not_newer) {
            SCOPED_TRACE(path.toStdString());
            QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
            orv::test::LogCapture log;
            EXPECT_FALSE(manager.import(path.toStdString(), ::data::persistence::ImportMode::UpdateIfNewer));
            EXPECT_TRUE(log.messages().empty());
            EXPECT_TRUE(manager.last_error().isEmpty());
            EXPECT_EQ(changed.count(), 0);
            EXPECT_EQ(orv::foundation::data::Serializer<Record>::serialize(listed->data()), listed_record);
        }
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        const auto replaced = manager.import(later.toStdString(), ::data::persistence::ImportMode::UpdateIfNewer);
        EXPECT_EQ(replaced.get(), listed.get());
        EXPECT_EQ(model.rows.size(), 1);
        EXPECT_GE(changed.count(), 1);
        EXPECT_EQ(inserted.count(), 0);
        return listed;
    }

    std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry;
    std::shared_ptr<::data::persistence::AssayPersistenceManager> assay_manager;

private:
    QByteArray m_previous_tmpdir;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<QAbstractItemModelTester> m_assay_tester;
};

// Flipped bytes and truncations of `original`, written to `path` and
// imported as new documents into `model` through `manager`, until 300
// imports or 3 seconds have passed: each import gives a new first row, or an
// empty pointer with a logged reason, and none throws.
template <typename Manager, typename Model>
void import_mutations(Manager& manager, Model& model, const QByteArray& original, const QString& path)
{
    ASSERT_FALSE(original.isEmpty());
    std::mt19937 random(20260501);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int imports = 0;
    while (imports < 300 && std::chrono::steady_clock::now() < deadline) {
        QByteArray bytes = original;
        if (random() % 4 == 0) {
            bytes.truncate(static_cast<qsizetype>(random() % bytes.size()));
        } else {
            for (unsigned flips = 1 + random() % 4; flips > 0; --flips)
                bytes[static_cast<qsizetype>(random() % bytes.size())] ^= static_cast<char>(1 + random() % 255);
        }
        put_file(path, bytes);
        orv::test::LogCapture log;
        const auto rows_before = model.rows.size();
        decltype(manager.import(path.toStdString(), ::data::persistence::ImportMode::AsNew)) imported;
        EXPECT_NO_THROW(imported = manager.import(path.toStdString(), ::data::persistence::ImportMode::AsNew));
        if (imported) {
            EXPECT_EQ(model.rows.size(), rows_before + 1);
            EXPECT_EQ(model.rows.at(0).get(), imported.get());
        } else {
            EXPECT_EQ(model.rows.size(), rows_before);
            EXPECT_FALSE(log.messages().empty());
        }
        ++imports;
    }
    EXPECT_GT(imports, 0);
}

} // namespace orv::test::persistence_support
