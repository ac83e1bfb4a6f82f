/*
 * Builds the records, archives and keys that the persistence tests feed to the managers, and the
 * database and managers they run against. Records start as golden JSON and pass through the
 * serializer; the document helpers turn them back into content bytes, which are laid out in a
 * folder and zipped. Set-up redirects TMPDIR before it builds the managers, so that leftovers of
 * an import can be seen in a folder of the test's own, and tear-down restores it. Protocols and
 * assays have separate registries but share one database, where collection and scope keep them
 * apart.
 */
#include "persistencetestsupport.h"

#include "foundation/data/datamanager.h"
#include "foundation/data/datastorage.h"
#include "foundation/util/ziphelper.h"

#include <botan/base64.h>
#include <botan/pubkey.h>
#include <botan/x509_key.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace orv::test::persistence_support {

// Throws instead of asserting, because a fatal gtest assertion can only be used in a function that
// returns void.
nlohmann::json golden(const std::string& name)
{
    // The folder macro must be a string literal, as it is joined to the slash at compile time.
    QFile file(QStringLiteral(ORV_PERSISTENCE_GOLDEN_DIR "/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing golden file " + name);
    return nlohmann::json::parse(file.readAll().toStdString());
}

nlohmann::json protocol_json(const std::string& id, const std::string& last_user_modified)
{
    // Read anew on each call, so changing one document never affects another.
    nlohmann::json document = golden("pimrose_protocol_v8.json");
    document["id"] = id;
    document["last_user_modified"] = last_user_modified;
    return document;
}

ProtocolRecord protocol_record(const std::string& id, const std::string& last_user_modified)
{
    // The id and time are set in the JSON and then parsed, so they take the same way into the
    // record as those of a real document.
    return orv::foundation::data::Serializer<ProtocolRecord>::deserialize(
        protocol_json(id, last_user_modified).dump());
}

AssayRecord assay_record(const std::string& id, const std::string& last_user_modified)
{
    nlohmann::json document = golden("pimrose_assay_v9.json");
    document["id"] = id;
    document["last_user_modified"] = last_user_modified;
    return orv::foundation::data::Serializer<AssayRecord>::deserialize(document.dump());
}

std::string id_text(const boost::uuids::uuid& id)
{
    return orv::foundation::data::datastorage_detail::id_text(id);
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which import_mutations rejects at its start.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put_file(const QString& path, const QByteArray& bytes)
{
    // Creates missing parent folders, so an entry name may contain subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed assertion leaves only this function: the test is marked as failed, but the caller
    // runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

Meta pimrose_meta(int version)
{
    Meta meta;
    meta.version = version;
    meta.type = "com.orvane.pimrose";
    meta.generator = {"Pimrose", "2026.6.0.1"};
    return meta;
}

// The members are built in the order of their declaration: the generator makes the key, and the
// key must exist before its public half is encoded for the override.
ThrowawayKey::ThrowawayKey() : m_key(m_rng), m_override(Botan::X509::PEM_encode(m_key)) {}

std::string ThrowawayKey::sign(const QByteArray& bytes)
{
    // "Pure" signs the message itself and not a hash of it. The result is base64 because the meta
    // record holds the signature as text.
    Botan::PK_Signer signer(m_key, m_rng, "Pure");
    return Botan::base64_encode(signer.sign_message(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                     static_cast<std::size_t>(bytes.size()), m_rng));
}

void PersistenceFixture::SetUp()
{
    m_previous_tmpdir = qgetenv("TMPDIR");
    QDir().mkpath(temp.file("tmp"));
    qputenv("TMPDIR", temp.file("tmp").toUtf8());
    database = std::make_shared<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"}, temp.fs_path() / "db");
    registry = std::make_shared<orv::foundation::data::DataManagerRegistry>();
    // Both protocol kinds share a collection and differ by scope, so stored_count sees only the
    // documents of this one.
    orv::foundation::data::register_data_manager<::data::PimroseProtocolDataManager>(
        *registry, database, ::data::protocol_collection, ::data::pimrose_scope);
    orv::foundation::data::register_data_manager<::data::UndecidedProtocolDataManager>(
        *registry, database, ::data::protocol_collection, ::data::undecided_scope);
    manager = ::data::persistence::create_protocol_persistence_manager(registry);
    assay_registry = std::make_shared<orv::foundation::data::DataManagerRegistry>();
    orv::foundation::data::register_data_manager<::data::PimroseAssayDataManager>(
        *assay_registry, database, ::data::assay_collection, ::data::pimrose_scope);
    assay_manager = ::data::persistence::create_assay_persistence_manager(assay_registry);
    // Checks the model at each change it signals, and ends the program on an inconsistency. The
    // model is found through the registry, so registration has to come first.
    m_tester = std::make_unique<QAbstractItemModelTester>(&model(),
                                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_assay_tester = std::make_unique<QAbstractItemModelTester>(
        &assay_model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
}

void PersistenceFixture::TearDown()
{
    // The testers watch models owned elsewhere, so they go while those models still exist.
    m_assay_tester.reset();
    m_tester.reset();
    qputenv("TMPDIR", m_previous_tmpdir);
}

void PersistenceFixture::pack(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries)
{
    // Lies beside "tmp" and not in it, so packing does not disturb temporary_folder_empty.
    const QString folder = temp.file("packing-" + QFileInfo(path).fileName());
    // Packing "signed.orv1p" a second time must not pick up entries from the first.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const auto& [entry, bytes] : entries)
        put_file(folder + "/" + entry, bytes);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(orv::foundation::util::ZipHelper(folder.toStdString()).deflate(path.toStdString()));
}

QString PersistenceFixture::document_file(const QString& name, const Meta& meta, const QByteArray& content)
{
    const QString path = temp.file(name);
    pack(path, {{"meta.json", QByteArray::fromStdString(
                                  orv::foundation::data::persistence::ZipBasePersistor::meta_to_json(meta))},
                {"content.json", content}});
    return path;
}

QString PersistenceFixture::protocol_file(const QString& name, const ProtocolRecord& record, const Meta& meta)
{
    return document_file(name, meta,
                         QByteArray::fromStdString(orv::foundation::data::Serializer<ProtocolRecord>::serialize(record)));
}

QString PersistenceFixture::assay_file(const QString& name, const AssayRecord& record, const Meta& meta)
{
    return document_file(name, meta,
                         QByteArray::fromStdString(orv::foundation::data::Serializer<AssayRecord>::serialize(record)));
}

bool PersistenceFixture::temporary_folder_empty() const
{
    // Hidden files count as leftovers; the dot entries are left out, as they exist in every
    // folder.
    return QDir(temp.file("tmp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

::data::protocol::pimrose::PimroseProtocolModel& PersistenceFixture::model()
{
    return ::data::find_pimrose_protocol_data_manager(*registry)->data_model();
}

std::string PersistenceFixture::stored(const std::string& id) const
{
    // The tests read an empty text as no document under this id.
    return database->load(id, ::data::protocol_collection, ::data::pimrose_scope);
}

std::uint64_t PersistenceFixture::stored_count() const
{
    return database->count(::data::protocol_collection, ::data::pimrose_scope);
}

::data::assay::pimrose::PimroseAssayModel& PersistenceFixture::assay_model()
{
    return ::data::find_pimrose_assay_data_manager(*assay_registry)->data_model();
}

std::string PersistenceFixture::stored_assay(const std::string& id) const
{
    return database->load(id, ::data::assay_collection, ::data::pimrose_scope);
}

std::uint64_t PersistenceFixture::stored_assay_count() const
{
    // Counted apart from protocols; expect_refused adds both counts, so a document stored under
    // the wrong kind is noticed too.
    return database->count(::data::assay_collection, ::data::pimrose_scope);
}

} // namespace orv::test::persistence_support
