/*
 * Builds protocols and assays in C++ and hands them to QML as plain QObject pointers, through a
 * context property that is set on each engine. Two member vectors hold a shared_ptr to every
 * object handed out and are only appended to, so those pointers stay valid until the fixtures, a
 * child of the rig, are destroyed. Methods that take an object cast it first and do nothing, or
 * return null, if it has another type.
 */
#include "assayfixtures.h"

#include "data/assay/kelvant/kelvantassay.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "defaultplatecomponents.h"
#include "viewrig.h"

#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>

namespace orv::test {

namespace {

using data::protocol::kelvant::KelvantProtocol;

const ViewRigExtension assay_fixtures_extension([](QQmlEngine& engine, ViewRig& rig) {
    engine.rootContext()->setContextProperty(QStringLiteral("assayFixtures"), new AssayFixtures(&rig));
});

// The fixtures own what they hand out: the engine must not collect it.
QObject* kept_by_cpp(QObject* object)
{
    // An object without a parent that an invokable method returns would otherwise pass to the
    // JavaScript engine, whose collector could delete it while a shared_ptr still counts on it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

data::protocol::PlateProtocol* plate_protocol(QObject* object)
{
    return qobject_cast<data::protocol::PlateProtocol*>(object);
}

} // namespace

AssayFixtures::AssayFixtures(QObject* parent)
    : QObject(parent)
{
}

AssayFixtures::~AssayFixtures() = default;

QObject* AssayFixtures::kelvant_protocol(const QString& name)
{
    auto protocol = std::make_shared<KelvantProtocol>();
    protocol->set_name(name.toStdString());
    detail::ensure_default_plate_components(protocol);
    detail::add_regression_components(protocol);
    m_protocols.push_back(protocol);
    return kept_by_cpp(protocol.get());
}

void AssayFixtures::remove_control_components(QObject* protocol)
{
    auto* plate = plate_protocol(protocol);
    if (!plate)
        return;
    // The size is read anew in every round, so the index is that of the current last component:
    // three components go as 2, 1, 0.
    while (!plate->control_components().empty())
        plate->remove_control_component(plate->control_components().size() - 1);
}

void AssayFixtures::add_b0_control(QObject* protocol, const QString& name)
{
    auto* plate = plate_protocol(protocol);
    if (!plate)
        return;
    // Label, colour and table stay those of the default blank; just the name and the config are
    // replaced.
    auto component = detail::make_default_blank_component();
    component.name = name.toStdString();
    component.config = orv::foundation::data::module::v1::B0WellDataTableConfig{};
    plate->add_control_component(component);
}

void AssayFixtures::set_logo(QObject* protocol, const QString& color)
{
    auto* kelvant = qobject_cast<KelvantProtocol*>(protocol);
    if (!kelvant)
        return;
    if (color.isEmpty()) {
        kelvant->set_logo({});
        return;
    }
    QImage logo(100, 50, QImage::Format_ARGB32);
    logo.fill(QColor(color));
    kelvant->q_set_logo(logo);
}

QObject* AssayFixtures::kelvant_assay(QObject* protocol, bool verified)
{
    auto* kelvant = qobject_cast<KelvantProtocol*>(protocol);
    if (!kelvant)
        return nullptr;
    // The flag goes into the record before the copy is built from it, so the assay starts from a
    // protocol that already carries it.
    KelvantProtocol::Record record = kelvant->data();
    record.common->verified = verified;
    const KelvantProtocol copy(record);
    auto assay = std::make_shared<data::assay::kelvant::KelvantAssay>(copy);
    m_assays.push_back(assay);
    return kept_by_cpp(assay.get());
}

void AssayFixtures::add_meta_row(QObject* assay, const QString& section, const QString& name, const QString& value,
                                 int kind)
{
    auto* result = qobject_cast<data::assay::BaseAssay*>(assay);
    if (!result)
        return;
    result->add_meta_data({data::MetaRow{section.toStdString(), name.toStdString(), value.toStdString(),
                                         static_cast<data::MetaRow::Kind>(kind)}});
    result->sync_meta_data();
}

void AssayFixtures::add_protocol_meta(QObject* assay)
{
    auto* result = qobject_cast<data::assay::BaseAssay*>(assay);
    if (!result)
        return;
    result->populate_protocol_meta();
    result->sync_meta_data();
}

} // namespace orv::test
