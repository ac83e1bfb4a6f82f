/*
 * Hooks into the view rig so that a QML engine gets the Kelvant plate types and a context object
 * for preparing test data. A result is stored by finding the protocol's concrete type, taking the
 * matching assay manager from the rig's registry, putting a new row at the front and then writing
 * the fitted values. Standards go another way: straight into the protocol's own component and
 * plate layout, with no assay involved. Both calls answer false for a protocol of another type.
 */
#include "analysisfixtures.h"

#include "app/appservices.h"
#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/documentdatamanagers.h"
#include "data/fittingsparametersaccessor.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/datamanager.h"
#include "foundation/data/datamanagerregistry.h"
#include "platereadertypes.h"
#include "viewrig.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace orv::test {

namespace {

// The 96-well absorbance protocols and assays beside the single-sample ones,
// which this build's start-up alone registers.
const ViewRigExtension analysis_fixtures_extension([](QQmlEngine& engine, ViewRig& rig) {
    offer_plate_reader_types(rig, {::data::ApplicationSettings::ProtocolType::Kelvant},
                             PlateDocuments::ProtocolsAndAssays);
    // The constructor makes the rig the parent, which therefore deletes the object; the context
    // property only refers to it.
    engine.rootContext()->setContextProperty(QStringLiteral("analysisFixtures"), new AnalysisFixtures(rig));
});

// Gives the result its fitted parameter values, in the parameter list of the
// protocol's fitting method; false when the method has fewer parameters.
bool set_fitted(::data::assay::BaseAssay& assay, const ::data::protocol::BaseProtocol& protocol,
                const QVariantList& fitted)
{
    auto* parameters = assay.fitting_parameters();
    const auto* method = protocol.fitting_parameters();
    if (!parameters || !method)
        return false;
    // The assay takes over the method's parameters first, so the count below is the method's. With
    // too many values this list stays, but none of the values is written.
    parameters->set_module_parameters(method->module_parameters());
    if (parameters->count() < fitted.size())
        return false;
    // Fewer values than parameters are accepted: two values for a method of four set indices 0 and
    // 1 and leave the others as they came.
    for (qsizetype index = 0; index < fitted.size(); ++index)
        parameters->set_parameter_value(static_cast<std::size_t>(index), fitted.at(index).toDouble());
    return true;
}

} // namespace

AnalysisFixtures::AnalysisFixtures(ViewRig& rig)
    : QObject(&rig), m_rig(rig)
{
}

bool AnalysisFixtures::store_result(QObject* protocol, const QString& name, const QVariantList& fitted) const
{
    const AppServices& services = m_rig.services();
    if (const auto* single = qobject_cast<::data::protocol::pimrose::PimroseProtocol*>(protocol)) {
        const auto manager = ::data::find_pimrose_assay_data_manager(*services.assay_registry);
        if (!manager)
            return false;
        const auto assay = manager->data_model().emplace_row(0, *single);
        assay->set_name(name.toStdString());
        // The row is in the model by now, so false from here does not mean that no result was
        // added.
        return set_fitted(*assay, *single, fitted);
    }
    if (const auto* plate = qobject_cast<::data::protocol::kelvant::KelvantProtocol*>(protocol)) {
        const auto manager = ::data::find_kelvant_assay_data_manager(*services.assay_registry);
        if (!manager)
            return false;
        const auto assay = manager->data_model().emplace_row(0, *plate);
        assay->set_name(name.toStdString());
        return set_fitted(*assay, *plate, fitted);
    }
    return false;
}

bool AnalysisFixtures::place_standards(QObject* protocol, const QVariantList& concentrations) const
{
    namespace values = orv::foundation::data::v1;
    using Table = ::data::protocol::PlateProtocol::Table;
    auto* plate = qobject_cast<::data::protocol::PlateProtocol*>(protocol);
    if (!plate)
        return false;
    ::data::protocol::PlateProtocol::Component standards;
    standards.name = "Standards";
    standards.label = "ST";
    standards.config = orv::foundation::data::module::v1::StandardDataTableConfig{"mg/l"};
    standards.table.headers = {"concentration"};
    for (const QVariant& concentration : concentrations) {
        bool number = false;
        // A string that reads as a number counts as one: "2.5" gives 2.5, while "none" gives an
        // empty cell.
        const double value = concentration.toDouble(&number);
        const Table::Cell cell = number ? Table::Cell{Table::Value{values::DoubleValue{value}}} : Table::Cell{};
        standards.table.items.push_back({cell});
    }
    auto& layout = plate->mutable_plate_layout();
    layout.headers = {"component_id", "row"};
    layout.items.clear();
    // Layout row i points at standards row i through the component's id: three concentrations give
    // rows 0, 1 and 2, including the rows whose cell is empty.
    for (int row = 0; row < static_cast<int>(concentrations.size()); ++row)
        layout.items.push_back({Table::Value{values::UuidValue{standards.id}}, Table::Value{values::Int32Value{row}}});
    // Added last: the error object hears the component's arrival.
    plate->add_known_component(standards);
    return true;
}

} // namespace orv::test
