/*
 * Puts the fluorescence readout settings on top of the plate protocol: the readout getters and
 * setters work directly on the readout module inside the record that the template layer holds. A
 * new protocol copies its readout module from templates built once per run, and the same templates
 * supply the regression when the analysis changes. The setters share one path: compare, store,
 * log, signal, mark as modified. The text helpers turn settings into translation ids or plain text
 * for the parameter rows, and the operator at the end matches a stored filter set with one from a
 * device.
 */
#include "data/protocol/fendrix/fendrixprotocol.h"

#include "appversion.h"
#include "data/protocol/platekindprotocolimpl.h"
#include "data/protocol/plateprotocolkind.h"
#include "devices/valuerecords.h"
#include "foundation/data/record/uuidtext.h"

#include <QVariantMap>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

// Compiles the template layer's members for this protocol in this source file, where
// platekindprotocolimpl.h is included.
template class data::protocol::PlateKindProtocol<data::protocol::fendrix::FendrixProtocol,
                                               data::protocol::fendrix::v3::FendrixProtocolData>;

namespace data::protocol::fendrix {

namespace detail {

// The modules a protocol receives when it needs one, built once per run: every
// module made from one of them during a run carries the same id.
struct FendrixDefaultModules
{
    FendrixProtocol::ReadoutConfig readout;
    PlateProtocol::RegressionConfig regression;
};

const FendrixDefaultModules& fendrix_default_modules()
{
    // A function-local static is initialised on the first call, and only once even if several
    // threads arrive together, so the random ids are drawn then and stay the same until the
    // program ends.
    static const FendrixDefaultModules modules = [] {
        const std::string key = FendrixProtocol::type_key;
        FendrixDefaultModules made;
        made.readout.id = orv::foundation::data::record::random_uuid();
        // With the key "orv.fdx.protocol" this gives "orv.fdx.protocol.readout"; changing the key
        // therefore changes the urns of newly made modules.
        made.readout.urn = fmt::format("{}.readout", key);
        // A new protocol starts without a filter set, which the parameter rows show as "---".
        made.readout.filter_sets.clear();
        // The "sensitive" preset of the views.
        made.readout.integrationtime_milliseconds = 2000;
        made.readout.autostart = false;
        made.readout.orientation = FendrixProtocol::Orientation::Auto;
        made.regression.id = orv::foundation::data::record::random_uuid();
        made.regression.urn = fmt::format("{}.workflow.regression", key);
        made.regression.fitting_algorithm = orv::foundation::data::module::v1::FittingAlgorithm::None;
        made.regression.predefined_parameters = false;
        made.regression.weight_mode = orv::foundation::data::module::v1::FittingWeightMode::Unit;
        return made;
    }();
    return modules;
}

std::string fendrix_filter_set_text(const FendrixProtocol::FilterSet& set)
{
    return fmt::format("Ex {}-{} nm, Em {}-{} nm", set.excitation_wavelength_lower_bound,
                       set.excitation_wavelength_upper_bound, set.measurement_wavelength_lower_bound,
                       set.measurement_wavelength_upper_bound);
}

// The translation id of a preset integration time, or the time in ms.
std::string fendrix_integration_time_text(std::uint16_t milliseconds)
{
    // Only exact values count as presets: 2000 gives an id, 2001 gives "2001 ms". QT_TRID_NOOP
    // merely marks the id for translation and returns it unchanged, so the caller receives either
    // an id or finished text.
    switch (milliseconds) {
    case 100: return QT_TRID_NOOP("integration-preset-rapid");
    case 2000: return QT_TRID_NOOP("integration-preset-sensitive");
    case 20000: return QT_TRID_NOOP("integration-time-ultra-sensitive");
    default: return fmt::format("{} ms", milliseconds);
    }
}

std::string fendrix_orientation_text(FendrixProtocol::Orientation orientation)
{
    switch (orientation) {
    case FendrixProtocol::Orientation::Top: return QT_TRID_NOOP("workflow-orientation-top");
    case FendrixProtocol::Orientation::Bottom: return QT_TRID_NOOP("workflow-orientation-bottom");
    // Auto lands here together with any stored number outside the enumeration, so an unknown
    // orientation is shown as automatic.
    default: return QT_TRID_NOOP("workflow-orientation-auto");
    }
}

} // namespace detail

FendrixProtocol::FendrixProtocol() : PlateKindProtocol(Record{})
{
    // The base is built over an empty record first and its fields are then filled in directly. The
    // setters are bypassed, so the new values trigger none of their change signals.
    auto& common = *stored_record().common;
    common.type = orv::foundation::data::common::v1::Type::Fendrix;
    common.generator = {"Fendrix", app_version};
    stored_record().fresh = true;
    stored_record().readout_config = detail::fendrix_default_modules().readout;
    set_base_workflow_steps(plate_kind::single_readout_step());
}

void FendrixProtocol::set_analysis(Analysis analysis)
{
    // The switching itself is done by the helper shared by the plate kinds; this class only
    // supplies its evaluation slot, its regression template and its single readout step.
    plate_kind::set_analysis(*this, stored_record().evaluation, analysis, detail::fendrix_default_modules().regression,
                             plate_kind::single_readout_step());
}

std::string FendrixProtocol::measurement_unit() const
{
    return "RFU";
}

void FendrixProtocol::append_parameter_meta(std::vector<data::MetaRow>& rows) const
{
    const auto& config = stored_record().readout_config;
    // Only the first filter set is shown, even if several are stored; protocol_filter_sets_text
    // gives them all. The check for an empty list must come first, as front() on an empty vector
    // is undefined.
    const std::string filter_set =
        config.filter_sets.empty() ? std::string("---") : detail::fendrix_filter_set_text(config.filter_sets.front());
    rows.push_back({"parameters", QT_TRID_NOOP("flu-filter-set"), filter_set, data::MetaRow::Kind::Text});
    rows.push_back({"parameters", QT_TRID_NOOP("flu-integration-time"),
                    detail::fendrix_integration_time_text(config.integrationtime_milliseconds),
                    data::MetaRow::Kind::Text});
    rows.push_back({"parameters", QT_TRID_NOOP("flu-readout-orientation"),
                    detail::fendrix_orientation_text(config.orientation),
                    data::MetaRow::Kind::Text});
    append_measurement_method_meta(rows);
    // The row itself says that automatic measurement is on: its text is empty, and with autostart
    // off there is no row at all.
    if (config.autostart)
        rows.push_back({"parameters", QT_TRID_NOOP("auto-measure"), std::string(), data::MetaRow::Kind::Check});
}

QString FendrixProtocol::q_protocol_method() const
{
    // Translated at the time of the call, unlike the parameter rows, which carry untranslated ids.
    return qtTrId("protocol-type-fluorescence");
}

std::vector<FendrixProtocol::FilterSet> FendrixProtocol::filter_sets() const
{
    return stored_record().readout_config.filter_sets;
}

void FendrixProtocol::set_filter_sets(const std::vector<FilterSet>& filter_sets)
{
    auto& stored = stored_record().readout_config.filter_sets;
    // Writing back the same value must neither signal nor mark the protocol as modified, and the
    // other setters keep this rule too. The vectors compare in order, so the same sets in another
    // order count as a change. The new value is stored before the signal, so a directly connected
    // slot already reads it.
    if (stored == filter_sets)
        return;
    stored = filter_sets;
    plate_kind::plate_protocol_log()->debug("Setting readout filter sets of protocol {} to {} sets.", *this,
                                            filter_sets.size());
    emit filter_sets_changed();
    mark_modified();
}

QVariantList FendrixProtocol::filter_sets_qml() const
{
    // The maps are copies in stored order: changing one in QML leaves the protocol as it is, and a
    // change has to go through set_filter_set.
    QVariantList list;
    for (const auto& set : stored_record().readout_config.filter_sets) {
        QVariantMap map;
        map.insert(QStringLiteral("excitation_lower"), QVariant::fromValue(set.excitation_wavelength_lower_bound));
        map.insert(QStringLiteral("excitation_upper"), QVariant::fromValue(set.excitation_wavelength_upper_bound));
        map.insert(QStringLiteral("measurement_lower"), QVariant::fromValue(set.measurement_wavelength_lower_bound));
        map.insert(QStringLiteral("measurement_upper"), QVariant::fromValue(set.measurement_wavelength_upper_bound));
        list.push_back(map);
    }
    return list;
}

void FendrixProtocol::set_filter_set(uint16_t excitation_lower, uint16_t excitation_upper, uint16_t measurement_lower,
                                     uint16_t measurement_upper)
{
    FilterSet set;
    set.excitation_wavelength_lower_bound = excitation_lower;
    set.excitation_wavelength_upper_bound = excitation_upper;
    set.measurement_wavelength_lower_bound = measurement_lower;
    set.measurement_wavelength_upper_bound = measurement_upper;
    // Going through the list setter keeps its comparison, signal and modified mark. With two sets
    // stored, one call leaves a single set.
    set_filter_sets({set});
}

std::uint16_t FendrixProtocol::integration_time_milliseconds() const
{
    return stored_record().readout_config.integrationtime_milliseconds;
}

void FendrixProtocol::set_integration_time_milliseconds(std::uint16_t milliseconds)
{
    // A reference into the record, so the assignment below changes the stored setting itself.
    // Every 16-bit value is accepted, from 0 to 65535 ms.
    auto& stored = stored_record().readout_config.integrationtime_milliseconds;
    if (stored == milliseconds)
        return;
    stored = milliseconds;
    plate_kind::plate_protocol_log()->debug("Setting readout integration time of protocol {} to {}ms.", *this,
                                            milliseconds);
    emit integration_time_changed(milliseconds);
    mark_modified();
}

bool FendrixProtocol::automatic_measurement() const
{
    return stored_record().readout_config.autostart;
}

void FendrixProtocol::set_automatic_measurement(bool autostart)
{
    auto& stored = stored_record().readout_config.autostart;
    if (stored == autostart)
        return;
    stored = autostart;
    plate_kind::plate_protocol_log()->debug("Setting readout autostart of protocol {} to {}.", *this, autostart);
    emit automatic_measurement_changed(autostart);
    mark_modified();
}

FendrixProtocol::Orientation FendrixProtocol::orientation() const
{
    return stored_record().readout_config.orientation;
}

void FendrixProtocol::set_orientation(Orientation orientation)
{
    auto& stored = stored_record().readout_config.orientation;
    if (stored == orientation)
        return;
    stored = orientation;
    // Logged as a number, so a value outside the enumeration still appears as it was stored.
    plate_kind::plate_protocol_log()->debug("Setting orientation of protocol {} to {}.", *this,
                                            static_cast<int>(orientation));
    emit orientation_changed(orientation);
    mark_modified();
}

std::string format_as(const FendrixProtocol& protocol)
{
    // Doubled braces print as one literal brace, so the id ends up inside braces after the name.
    // fmt finds format_as by the argument's type, which lets the log calls above pass *this
    // directly.
    return fmt::format("{} {{{}}}", protocol.name(), orv::foundation::data::record::uuid_text(protocol.id()));
}

std::string filter_set_text(const FendrixProtocol::FilterSet& set)
{
    return detail::fendrix_filter_set_text(set);
}

std::string protocol_filter_sets_text(const FendrixProtocol& protocol)
{
    std::vector<std::string> texts;
    // filter_sets() returns a copy, which the loop keeps alive until it ends. Without any set the
    // joined text is empty, not "---".
    for (const auto& set : protocol.filter_sets())
        texts.push_back(detail::fendrix_filter_set_text(set));
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace data::protocol::fendrix

namespace orv::foundation::data::module::v1 {

bool operator==(const FluorescenceFilterSet& protocol_set, const orv::devices::FluorescenceMeasurement_filterset& device_set)
{
    // All four bounds must match exactly, without tolerance: 485-495 nm and 485-496 nm are
    // different excitations. The operator sits in the namespace of the protocol's filter set so
    // that argument-dependent lookup finds it from other namespaces.
    return protocol_set.excitation_wavelength_lower_bound == device_set.excitationWavelengthLowerBound() &&
           protocol_set.excitation_wavelength_upper_bound == device_set.excitationWavelengthUpperBound() &&
           protocol_set.measurement_wavelength_lower_bound == device_set.measurementWavelengthLowerBound() &&
           protocol_set.measurement_wavelength_upper_bound == device_set.measurementWavelengthUpperBound();
}

} // namespace orv::foundation::data::module::v1
