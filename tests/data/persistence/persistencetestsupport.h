#pragma once

// A protocol persistence manager over real data managers on a temporary
// database, with the temporary location pointed at a folder of its own, and
// document files built entry by entry (meta record, content, signature).

#include "data/documentdatamanagers.h"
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
#include <QString>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orv::test::persistence_support {

using Meta = orv::foundation::data::persistence::ZipBasePersistor::Meta;
using ProtocolRecord = ::data::protocol::pimrose::PimroseProtocol::Record;

nlohmann::json golden(const std::string& name);
// The current protocol document of the golden files with its own id and last
// user change ("2026-05-01 10:00:00.000000" form).
nlohmann::json protocol_json(const std::string& id, const std::string& last_user_modified);
ProtocolRecord protocol_record(const std::string& id, const std::string& last_user_modified);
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

    bool temporary_folder_empty() const;
    ::data::protocol::pimrose::PimroseProtocolModel& model();
    std::string stored(const std::string& id) const;
    std::uint64_t stored_count() const;

    std::shared_ptr<orv::foundation::data::Database> database;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry;
    std::shared_ptr<::data::persistence::ProtocolPersistenceManager> manager;

private:
    QByteArray m_previous_tmpdir;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace orv::test::persistence_support
