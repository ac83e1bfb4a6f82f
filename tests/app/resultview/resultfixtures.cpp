/*
 * Gives QML tests of the results page a file folder and assays in chosen states. An extension
 * object puts one ResultFixtures into an engine's root context, with the rig as its parent. Plate
 * assays are built in memory, held in m_assays and passed to the rig's result controller, while
 * QML receives a bare pointer. The setters take that pointer back and write verdicts or an error
 * code into the assay.
 */
#include "resultfixtures.h"

#include "data/assay/kelvant/kelvantassay.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "defaultplatecomponents.h"
#include "resultcontroller.h"
#include "viewrig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstdint>
#include <optional>

namespace orv::test {

namespace {

const ViewRigExtension result_fixtures_extension([](QQmlEngine& engine, ViewRig& rig) {
    engine.rootContext()->setContextProperty(QStringLiteral("resultFixtures"), new ResultFixtures(rig, &rig));
});

// The fixtures own what they hand out: the engine must not collect it.
QObject* kept_by_cpp(QObject* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// One number per well of a 96-well plate, rising from well to well.
data::ResultRows plate_values(double start)
{
    // With a start of 0.1 the values run from 0.10 in well 0 to 1.05 in well 95.
    data::ResultRows rows;
    for (int well = 0; well < 96; ++well)
        rows.push_back({orv::foundation::data::v2::DoubleValue{start + 0.01 * well, std::nullopt}});
    return rows;
}

} // namespace

ResultFixtures::ResultFixtures(ViewRig& rig, QObject* parent)
    : QObject(parent)
    , m_rig(rig)
{
}

ResultFixtures::~ResultFixtures() = default;

QUrl ResultFixtures::folder() const
{
    return QUrl::fromLocalFile(m_folder.path());
}

QUrl ResultFixtures::url(const QString& name) const
{
    return QUrl::fromLocalFile(QDir(m_folder.path()).filePath(name));
}

QUrl ResultFixtures::write_file(const QString& name, const QString& text) const
{
    QFile file(QDir(m_folder.path()).filePath(name));
    // An empty URL tells the caller that the file could not be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(text.toUtf8());
    return url(name);
}

bool ResultFixtures::exists(const QUrl& url) const
{
    return QFileInfo::exists(url.toLocalFile());
}

bool ResultFixtures::rename_file(const QString& from, const QString& to) const
{
    const QDir folder(m_folder.path());
    // Equal names count as success without touching the disk. Otherwise QFile::rename refuses to
    // replace an existing target and gives false.
    return from == to || QFile::rename(folder.filePath(from), folder.filePath(to));
}

QStringList ResultFixtures::files() const
{
    return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QObject* ResultFixtures::make_plate_assay_current(const QString& name, bool measured)
{
    using data::protocol::kelvant::KelvantProtocol;
    auto protocol = std::make_shared<KelvantProtocol>();
    protocol->set_name(name.toStdString());
    // Comes before the assay is built, which takes the protocol as it is then.
    detail::ensure_default_plate_components(protocol);
    auto assay = std::make_shared<data::assay::kelvant::KelvantAssay>(*protocol);
    if (measured)
        assay->set_plate_well_result({"OD 450"}, plate_values(0.1), plate_values(0.05));
    // Keeps the assay alive for QML's bare pointer even after another one becomes current.
    m_assays.push_back(assay);
    m_rig.services().result_controller->set_current_assay(assay);
    return kept_by_cpp(assay.get());
}

void ResultFixtures::set_validation_verdicts(QObject* assay, const QVariantList& rows)
{
    auto* result = qobject_cast<data::assay::BaseAssay*>(assay);
    // Null or an object of another type is ignored.
    if (!result)
        return;
    data::assay::BaseAssay::TextRows table;
    for (const QVariant& row : rows) {
        std::vector<std::string> cells;
        for (const QVariant& cell : row.toList())
            cells.push_back(cell.toString().toStdString());
        // The blank-correction switch that the page does not show.
        cells.push_back("false");
        table.push_back(std::move(cells));
    }
    // The present header is passed back in, so only the rows change.
    result->set_validation_result(result->validation_result_header(), std::move(table));
}

void ResultFixtures::set_fitting_error(QObject* assay, int code)
{
    // Code 0 is stored as a code; -1 clears it.
    if (auto* result = qobject_cast<data::assay::BaseAssay*>(assay))
        result->set_fitting_error(code < 0 ? std::nullopt : std::optional<std::int32_t>(code));
}

} // namespace orv::test
