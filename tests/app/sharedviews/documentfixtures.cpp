/*
 * Builds test documents in one temporary folder and hands each back as a file URL, or an empty URL
 * when a step of making it fails. The extension below puts a DocumentFixtures object into an
 * engine's root context, where QML calls it. Signing goes to the ProtocolSigner, which works in
 * the same folder, so the files last only as long as the fixtures object.
 */
#include "documentfixtures.h"

#include "app/appservices.h"
#include "data/documentdatamanagers.h"
#include "documentarchive.h"
#include "foundation/data/datamanager.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/persistence/zipbasepersistor.h"
#include "platereadertypes.h"
#include "protocolsigner.h"
#include "viewrig.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUuid>

namespace orv::test {

namespace {

// The plate reader's protocols beside the single-sample ones, which this
// build's start-up alone registers: their well tables are the tables the
// cells edit.
const ViewRigExtension document_fixtures_extension([](QQmlEngine& engine, ViewRig& rig) {
    offer_plate_reader_types(rig, {::data::ApplicationSettings::ProtocolType::Fendrix});
    // The context property does not own the object; the rig does, as its parent, and deletes it
    // together with the temporary folder.
    engine.rootContext()->setContextProperty(QStringLiteral("documentFixtures"),
                                             new DocumentFixtures(&rig));
});

} // namespace

DocumentFixtures::DocumentFixtures(QObject* parent)
    : QObject(parent), m_signer(std::make_unique<ProtocolSigner>())
{
}

DocumentFixtures::~DocumentFixtures() = default;

QUrl DocumentFixtures::file_url(const QString& name) const
{
    return QUrl::fromLocalFile(m_folder.filePath(name));
}

QUrl DocumentFixtures::signed_copy(const QUrl& file, const QString& color)
{
    return m_signer->signed_copy(file, color, m_folder.path());
}

QUrl DocumentFixtures::logo_file(const QString& name, const QString& color) const
{
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(QColor(color));
    const QString path = m_folder.filePath(name + QStringLiteral(".png"));
    return image.save(path, "PNG") ? QUrl::fromLocalFile(path) : QUrl();
}

QUrl DocumentFixtures::assay_file(const QString& name) const
{
    using namespace document_archive;
    // With exceptions off, a missing or broken template gives a discarded value instead of
    // throwing, which the check below turns into an empty URL.
    nlohmann::json content = nlohmann::json::parse(
        read_bytes(QStringLiteral(ORV_SHAREDVIEWS_GOLDEN_DIR "/pimrose_assay_v9.json")).toStdString(), nullptr, false);
    if (content.is_discarded())
        return {};
    // A new identifier for each file keeps two assays made from the one template distinct.
    content["id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    orv::foundation::data::persistence::ZipBasePersistor::Meta meta;
    meta.version = 1;
    meta.type = "com.orvane.pimrose";
    meta.generator = {"Pimrose", "2026.6.0.1"};
    // The folder is emptied first, so that only the two parts written below are packed: the name
    // "a" packs "assay-a" into "a.orv1a".
    const QString folder = fresh_folder(m_folder.path(), QStringLiteral("assay-") + name);
    if (!write_bytes(folder + QStringLiteral("/meta.json"),
                     QByteArray::fromStdString(
                         orv::foundation::data::persistence::ZipBasePersistor::meta_to_json(meta)))
        || !write_bytes(folder + QStringLiteral("/content.json"), QByteArray::fromStdString(content.dump())))
        return {};
    const QString archive = m_folder.filePath(name + QStringLiteral(".orv1a"));
    return pack(folder, archive) ? QUrl::fromLocalFile(archive) : QUrl();
}

} // namespace orv::test
