/*
 * Finds what is missing or doubtful in a protocol, and what a device cannot measure, and gives the
 * findings as translated texts keyed by type. Small checks for each protocol kind feed the detect
 * functions, and the overloads for BaseProtocol choose the kind by its dynamic type. A
 * ProtocolError watches one protocol through a weak pointer: the signals joined in
 * connect_error_sources make it run the error and warning detection again from scratch and then
 * announce the result. Device errors stand apart; they are worked out when asked for and are not
 * held by a ProtocolError.
 */
#include "data/protocol/protocolerror.h"

#include "data/fittingsparametersaccessor.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/standardsmodel.h"
#include "devices/device.h"
#include "devices/valuerecords.h"
#include "utility/languagechange.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace data::protocol {

namespace detail {

namespace protocol_error_checks {

// The same for every kind: a regression needs a fitting method.
bool regression_lacks_fitting_method(const BaseProtocol& protocol)
{
    // NoFitting is -1 while 0 is PointToPoint, so the mode has to be compared with the enumerator
    // and not tested for zero.
    return protocol.analysis() == Analysis::Regression && protocol.q_fitting_mode() == FittingMode::NoFitting;
}

bool lacks_concentration(const data::KnownLabel& standard)
{
    // The labels of a plate carry NaN where the table has no number, so this one test covers a
    // missing cell as well as an infinite value. A concentration of 0 is accepted.
    return !std::isfinite(standard.concentration);
}

// A regression over a standard well whose concentration is missing, not a
// number or infinite: no curve can be fitted through it.
bool plate_standard_lacks_concentration(const PlateProtocol& protocol)
{
    if (protocol.analysis() != Analysis::Regression)
        return false;
    // Only standards placed in a well are seen; a known component that the layout does not use
    // cannot raise the error.
    const auto labels = protocol.assigned_labels();
    // A well without an assigned component has an empty label, and samples and controls are labels
    // of other types; both are passed over.
    return std::any_of(labels.begin(), labels.end(), [](const auto& label) {
        const auto* standard = label ? std::get_if<data::KnownLabel>(&*label) : nullptr;
        return standard && lacks_concentration(*standard);
    });
}

// The wavelengths in nm that the device's absorbance descriptor offers; an
// unreadable descriptor offers none.
QList<int> offered_absorbance_wavelengths(const orv::devices::Device& device)
{
    return orv::devices::integerList(device.descriptor(orv::devices::Device::DF_AbsorbanceMeasurement))
        .value_or(QList<int>{});
}

// A device that offers no wavelength suits no wavelength.
bool wavelength_not_offered(const QList<int>& offered, int wavelength)
{
    return offered.isEmpty() || !offered.contains(wavelength);
}

// The filter sets of the device's fluorescence descriptor, held as the
// descriptor record or as a plain hash; anything else offers none.
QList<orv::devices::FluorescenceMeasurement_filterset> offered_filter_sets(const orv::devices::Device& device)
{
    using Descriptor = orv::devices::FluorescenceMeasurement_descriptor;
    const QVariant descriptor = device.descriptor(orv::devices::Device::DF_FluorescenceMeasurement);
    if (descriptor.metaType() == QMetaType::fromType<Descriptor>())
        return descriptor.value<Descriptor>().filterSets();
    // toHash gives an empty hash for a variant that cannot be turned into one, so the descriptor
    // is then built from no entries.
    return Descriptor(descriptor.toHash()).filterSets();
}

// Neither the order nor further sets of the device matter: a protocol with sets A and B fits a
// device offering B, C and A, but not one offering only A and C. An empty `filter_sets` gives
// true, so the caller has to deal with that case itself.
bool offers_every_filter_set(const orv::devices::Device& device,
                             const std::vector<orv::foundation::data::module::v1::FluorescenceFilterSet>& filter_sets)
{
    const auto offered = offered_filter_sets(device);
    return std::all_of(filter_sets.begin(), filter_sets.end(), [&offered](const auto& filter_set) {
        return std::any_of(offered.begin(), offered.end(),
                           [&filter_set](const auto& device_set) { return filter_set == device_set; });
    });
}

} // namespace protocol_error_checks

namespace pimrose {

bool check_wavelength_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    // Zero and negative values stand for no wavelength. The device check below passes over the
    // same values, so an unset wavelength is reported as missing and not as incompatible too.
    return protocol.wavelength() <= 0;
}

bool check_fitting_method_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    return protocol_error_checks::regression_lacks_fitting_method(protocol);
}

bool check_fitting_standards_undefined_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    // Without standards the curve comes from the fitting parameters, which
    // check_fitting_parameter_error looks at instead.
    if (protocol.analysis() != Analysis::Regression || !protocol.with_standard())
        return false;
    const auto standards = protocol.standards();
    // An empty list gives false here; that case belongs to check_fitting_standards_empty_error,
    // which has its own text.
    return std::any_of(standards.begin(), standards.end(), protocol_error_checks::lacks_concentration);
}

bool check_fitting_standards_empty_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    return protocol.analysis() == Analysis::Regression && protocol.with_standard() && protocol.standards().empty();
}

bool check_fitting_parameter_error(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    using Parameter = orv::foundation::math::FittingParameter;
    // The reverse of the condition in the standards checks: parameters have to be filled in only
    // when no standards are there to fit them from.
    if (protocol.analysis() != Analysis::Regression || protocol.with_standard())
        return false;
    const auto parameters = protocol.fitting_parameters()->parameters();
    return std::any_of(parameters.begin(), parameters.end(), [](const Parameter& parameter) {
        // Only base and limit parameters must have a value; one of another type may stay empty
        // without an error.
        if (parameter.type != Parameter::Type::Base && parameter.type != Parameter::Type::Limit)
            return false;
        if (!parameter.value)
            return true;
        // Values of the other kinds pass.
        const double* number = std::get_if<double>(&*parameter.value);
        // Only NaN counts as missing here. An infinite number passes, unlike in the concentration
        // of a standard.
        return number && std::isnan(*number);
    });
}

bool check_wavelength_missmatch_error(const data::protocol::pimrose::PimroseProtocol& protocol,
                                      const std::shared_ptr<orv::devices::Device>& device)
{
    // Without a device there is nothing to compare with, and an unset wavelength is already an
    // error of the protocol itself.
    if (!device || protocol.wavelength() < 1)
        return false;
    return protocol_error_checks::wavelength_not_offered(
        protocol_error_checks::offered_absorbance_wavelengths(*device), protocol.wavelength());
}

} // namespace pimrose

namespace kvt {

bool check_wavelength_error(const data::protocol::kelvant::KelvantProtocol& protocol)
{
    const std::vector<int> wavelengths = protocol.wavelengths();
    // The list must not be empty and each entry must be at least 1, so {450, 0} is an error
    // although 450 alone would do.
    return wavelengths.empty()
        || std::any_of(wavelengths.begin(), wavelengths.end(), [](int wavelength) { return wavelength < 1; });
}

bool check_fitting_method_error(const data::protocol::kelvant::KelvantProtocol& protocol)
{
    return protocol_error_checks::regression_lacks_fitting_method(protocol);
}

bool check_fitting_standards_undefined_error(const data::protocol::kelvant::KelvantProtocol& protocol)
{
    return protocol_error_checks::plate_standard_lacks_concentration(protocol);
}

bool check_wavelength_missmatch_error(const data::protocol::kelvant::KelvantProtocol& protocol,
                                      const std::shared_ptr<orv::devices::Device>& device)
{
    // An incomplete selection is left to the protocol's own errors, so the device is not blamed
    // for it. Past this line the list has at least one entry and all entries are positive.
    if (!device || check_wavelength_error(protocol))
        return false;
    const QList<int> offered = protocol_error_checks::offered_absorbance_wavelengths(*device);
    const std::vector<int> wavelengths = protocol.wavelengths();
    // One wavelength that is not offered is enough: {450, 620} does not fit a device that offers
    // 405 and 450.
    const bool signal_mismatch = std::any_of(wavelengths.begin(), wavelengths.end(), [&offered](int wavelength) {
        return protocol_error_checks::wavelength_not_offered(offered, wavelength);
    });
    // A reference exists only beside a single signal wavelength.
    const int reference = protocol.reference_wavelength();
    // A reference below 1 means that none is set. With the signal {450}, the reference 620 and a
    // device offering 405 and 450, this is true although the signal itself fits; with the signals
    // {405, 450} the same reference is ignored.
    const bool reference_mismatch = wavelengths.size() == 1 && reference >= 1
        && protocol_error_checks::wavelength_not_offered(offered, reference);
    return signal_mismatch || reference_mismatch;
}

} // namespace kvt

namespace fdx {

bool check_filter_set_error(const data::protocol::fendrix::FendrixProtocol& protocol)
{
    return protocol.filter_sets().empty();
}

bool check_fitting_method_error(const data::protocol::fendrix::FendrixProtocol& protocol)
{
    return protocol_error_checks::regression_lacks_fitting_method(protocol);
}

bool check_fitting_standards_undefined_error(const data::protocol::fendrix::FendrixProtocol& protocol)
{
    return protocol_error_checks::plate_standard_lacks_concentration(protocol);
}

bool check_filter_set_mismatch_error(const data::protocol::fendrix::FendrixProtocol& protocol,
                                     const std::shared_ptr<orv::devices::Device>& device)
{
    const auto filter_sets = protocol.filter_sets();
    // Must come before the feature test, or a protocol without filter sets would be called
    // incompatible with every device that lacks fluorescence.
    if (!device || filter_sets.empty())
        return false;
    // A device without the feature is a mismatch at once, and its descriptor is not read.
    if (!device->hasFeature(orv::devices::Device::DF_FluorescenceMeasurement))
        return true;
    return !protocol_error_checks::offers_every_filter_set(*device, filter_sets);
}

} // namespace fdx

// The state of a ProtocolError beside its object.
struct ProtocolErrorPrivate
{
    // The owner is still being constructed when this runs, so its address is only stored and
    // nothing is called on it.
    explicit ProtocolErrorPrivate(ProtocolError* owner) : q(owner) {}

    // Replaces both sets as a whole, so an entry whose cause is gone disappears by itself. While
    // the protocol lives, error_updated is emitted each time, even if the sets came out the same.
    // Once it is gone, the sets are cleared and the signal is sent only if there was something to
    // clear.
    void refresh()
    {
        // The locked pointer also keeps the protocol alive while the slots of error_updated run,
        // should one of them release the last other reference.
        if (const auto alive = protocol.lock()) {
            // Both sets are renewed before the signal, so a slot never reads new errors beside old
            // warnings.
            errors = detect_protocol_errors(*alive);
            warnings = detect_protocol_warnings(*alive);
            emit q->error_updated();
        } else if (!errors.isEmpty() || !warnings.isEmpty()) {
            errors.clear();
            warnings.clear();
            emit q->error_updated();
        }
    }

    void connect_protocol(BaseProtocol& alive)
    {
        // With `q` as the context the connections also end with the owner. The handles are kept
        // because a change of protocol has to cut them while the owner lives on.
        connections = connect_error_sources(alive, q, [this] { refresh(); });
    }

    void disconnect_protocol()
    {
        // Disconnecting a connection whose sender is already destroyed does nothing, so this also
        // works after the old protocol has expired.
        for (const auto& connection : connections)
            QObject::disconnect(connection);
        connections.clear();
    }

    // The owner holds this object through `d`, so the plain pointer stays valid for as long as
    // this object exists.
    ProtocolError* q;
    ProtocolErrors errors;
    ProtocolErrors warnings;
    // Weak, so that showing errors does not keep a protocol alive; that it has expired is noticed
    // at the next refresh.
    std::weak_ptr<BaseProtocol> protocol;
    // Every connection made for the bound protocol, its accessor and its model.
    std::vector<QMetaObject::Connection> connections;
};

namespace {

void insert_protocol_error(ProtocolErrors& errors, ProtocolError::Type type, const char* id)
{
    // The text is translated here and stored in the language of the moment, which is why a change
    // of language has to run the detection again.
    errors.insert(type, qtTrId(id));
}

// Every device incompatibility is one General entry.
ProtocolErrors protocol_device_error_if(bool incompatible, const char* id)
{
    // An empty result means that no mismatch was found, which includes having no device to compare
    // with.
    ProtocolErrors errors;
    if (incompatible)
        insert_protocol_error(errors, ProtocolError::Type::General, id);
    return errors;
}

} // namespace

} // namespace detail

ProtocolErrors detect_protocol_errors(const pimrose::PimroseProtocol& protocol)
{
    namespace checks = detail::pimrose;
    using Type = ProtocolError::Type;
    ProtocolErrors errors;
    if (checks::check_wavelength_error(protocol))
        detail::insert_protocol_error(errors, Type::NoWavelength, "protocol-error-no-wavelength");
    if (checks::check_fitting_method_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingMethodUndefined, "protocol-error-no-fitting-method");
    // Both findings share one type, so at most one text is entered. They cannot both hold anyway:
    // an undefined concentration needs at least one standard, and the other check needs none.
    if (checks::check_fitting_standards_undefined_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingStandardUndefined, "protocol-error-standard-undefined");
    else if (checks::check_fitting_standards_empty_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingStandardUndefined, "protocol-error-standard-missing");
    // Applies only without standards, so this entry never stands beside FittingStandardUndefined.
    if (checks::check_fitting_parameter_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingParameterUndefined,
                                      "protocol-error-fitting-parameter-undefined");
    return errors;
}

ProtocolErrors detect_protocol_errors(const kelvant::KelvantProtocol& protocol)
{
    namespace checks = detail::kvt;
    using Type = ProtocolError::Type;
    ProtocolErrors errors;
    if (checks::check_wavelength_error(protocol))
        detail::insert_protocol_error(errors, Type::NoWavelength, "protocol-error-no-wavelength");
    if (checks::check_fitting_method_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingMethodUndefined, "protocol-error-no-fitting-method");
    if (checks::check_fitting_standards_undefined_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingStandardUndefined, "protocol-error-standard-undefined");
    return errors;
}

ProtocolErrors detect_protocol_errors(const fendrix::FendrixProtocol& protocol)
{
    namespace checks = detail::fdx;
    using Type = ProtocolError::Type;
    ProtocolErrors errors;
    // A missing filter set is entered as General, not under a type of its own as a missing
    // wavelength is.
    if (checks::check_filter_set_error(protocol))
        detail::insert_protocol_error(errors, Type::General, "no-filter-set-selected");
    if (checks::check_fitting_method_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingMethodUndefined, "protocol-error-no-fitting-method");
    if (checks::check_fitting_standards_undefined_error(protocol))
        detail::insert_protocol_error(errors, Type::FittingStandardUndefined, "protocol-error-standard-undefined");
    return errors;
}

namespace detail {

// Calls `detect` with the protocol as its own kind, the kinds tried in turn
// by their dynamic type; any other kind has no errors.
template <typename Detect>
ProtocolErrors detect_by_protocol_kind(const BaseProtocol& protocol, Detect&& detect)
{
    // `detect` gets the protocol with its concrete type, which is what lets a generic lambda reach
    // the overload for that kind.
    if (const auto* single = qobject_cast<const data::protocol::pimrose::PimroseProtocol*>(&protocol))
        return detect(*single);
    if (const auto* absorbance = qobject_cast<const data::protocol::kelvant::KelvantProtocol*>(&protocol))
        return detect(*absorbance);
    if (const auto* fluorescence = qobject_cast<const data::protocol::fendrix::FendrixProtocol*>(&protocol))
        return detect(*fluorescence);
    return {};
}

} // namespace detail

ProtocolErrors detect_protocol_errors(const BaseProtocol& protocol)
{
    // Inside the lambda the overload is chosen by the concrete kind. A kind tried in
    // detect_by_protocol_kind without an overload of its own would bind to this function again and
    // recurse without end.
    return detail::detect_by_protocol_kind(protocol,
                                           [](const auto& kind) { return detect_protocol_errors(kind); });
}

namespace detail {

// The distinct finite concentrations of the standards the fit is given.
std::size_t standard_count(const BaseProtocol& protocol)
{
    std::vector<float> concentrations;
    const auto collect = [&concentrations](const data::KnownLabel& standard) {
        // NaN has to be left out before sorting, because it breaks the strict ordering that
        // std::sort requires.
        if (std::isfinite(standard.concentration))
            concentrations.push_back(standard.concentration);
    };
    // The standards of a plate are read from its wells, so replicates arrive here once per well. A
    // protocol of any other kind counts 0.
    if (const auto* single = qobject_cast<const data::protocol::pimrose::PimroseProtocol*>(&protocol)) {
        for (const auto& standard : single->standards())
            collect(standard);
    } else if (const auto* plate = qobject_cast<const PlateProtocol*>(&protocol)) {
        for (const auto& label : plate->assigned_labels()) {
            if (const auto* standard = label ? std::get_if<data::KnownLabel>(&*label) : nullptr)
                collect(*standard);
        }
    }
    // std::unique only drops equal neighbours, hence the sort. The concentrations 10, 5, 10 and
    // NaN become 5, 10, 10 and count as 2.
    std::sort(concentrations.begin(), concentrations.end());
    return static_cast<std::size_t>(std::unique(concentrations.begin(), concentrations.end()) - concentrations.begin());
}

// Whether the curve is fitted to measured standards at all.
bool fits_measured_standards(const BaseProtocol& protocol)
{
    if (const auto* single = qobject_cast<const data::protocol::pimrose::PimroseProtocol*>(&protocol))
        return single->with_standard();
    // With predefined parameters the curve is given, so the number of standards on the plate does
    // not matter.
    if (const auto* plate = qobject_cast<const PlateProtocol*>(&protocol))
        return !plate->predefined_parameters();
    return false;
}

// Five coefficients are not determined by fewer than five standards.
constexpr std::size_t five_parameters = 5;

} // namespace detail

ProtocolErrors detect_protocol_warnings(const BaseProtocol& protocol)
{
    ProtocolErrors warnings;
    // The count comes last because it may have to build the labels of a whole plate. Replicates do
    // not help: eight wells with four distinct concentrations give the warning, five distinct ones
    // do not. No standards at all count as 0 and give it too.
    if (protocol.analysis() == Analysis::Regression && protocol.q_fitting_mode() == FittingMode::FivePLRegression
        && detail::fits_measured_standards(protocol) && detail::standard_count(protocol) < detail::five_parameters)
        detail::insert_protocol_error(warnings, ProtocolError::Type::FittingStandardsFew,
                                      "fitting-warning-five-parameters-few-standards");
    return warnings;
}

ProtocolErrors detect_protocol_device_errors(const pimrose::PimroseProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device)
{
    return detail::protocol_device_error_if(detail::pimrose::check_wavelength_missmatch_error(protocol, device),
                                            "device-error-incompatible-wavelength");
}

ProtocolErrors detect_protocol_device_errors(const kelvant::KelvantProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device)
{
    // A signal wavelength and a reference that are not offered lead to the same single text.
    return detail::protocol_device_error_if(detail::kvt::check_wavelength_missmatch_error(protocol, device),
                                            "device-error-incompatible-wavelength");
}

ProtocolErrors detect_protocol_device_errors(const fendrix::FendrixProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device)
{
    // The text is the same whether the device lacks fluorescence altogether or only one of the
    // filter sets.
    return detail::protocol_device_error_if(detail::fdx::check_filter_set_mismatch_error(protocol, device),
                                            "device-error-incompatible-filter-set");
}

ProtocolErrors detect_protocol_device_errors(const BaseProtocol& protocol,
                                             const std::shared_ptr<orv::devices::Device>& device)
{
    // Capturing the device by reference is enough, as the lambda is called only before this
    // function returns.
    return detail::detect_by_protocol_kind(
        protocol, [&device](const auto& kind) { return detect_protocol_device_errors(kind, device); });
}

// Returns every connection it makes, so that the caller can cut them again. Whatever the error and
// warning checks read needs its signal here: a check that starts to use another property without
// one would show its old result until something else causes a refresh.
std::vector<QMetaObject::Connection> connect_error_sources(BaseProtocol& protocol, QObject* context,
                                                           const std::function<void()>& refresh)
{
    std::vector<QMetaObject::Connection> made;
    // `refresh` is copied into each connection, so the caller's function object need not outlive
    // this call.
    made.push_back(QObject::connect(&protocol, &BaseProtocol::analysis_changed, context, refresh));
    made.push_back(QObject::connect(&protocol, &BaseProtocol::fitting_mode_changed, context, refresh));
    // The accessor is held only while connecting; the connections do not keep it alive, and if it
    // is already gone they are left out.
    if (const auto accessor = protocol.fitting_parameters_ptr().lock()) {
        made.push_back(QObject::connect(accessor.get(), &FittingsParametersAccessor::parameter_changed, context,
                                        refresh));
        made.push_back(QObject::connect(accessor.get(), &FittingsParametersAccessor::parameters_reset, context,
                                        refresh));
    }
    if (auto* single = qobject_cast<pimrose::PimroseProtocol*>(&protocol)) {
        using pimrose::PimroseProtocol;
        made.push_back(QObject::connect(single, &PimroseProtocol::wavelength_changed, context, refresh));
        // This switch decides whether the standards or the fitting parameters are checked, so it
        // can exchange one error for another.
        made.push_back(QObject::connect(single, &PimroseProtocol::with_standard_changed, context, refresh));
        // A standard added or removed can make the standards complete or
        // empty; the edits of a standard's cells are announced by its table.
        made.push_back(QObject::connect(single, &PimroseProtocol::standard_added, context, refresh));
        made.push_back(QObject::connect(single, &PimroseProtocol::standard_removed, context, refresh));
        // The model may be null, in which case there are no cell edits to listen to.
        if (StandardsModel* model = single->q_standards_model_raw())
            made.push_back(QObject::connect(model, &QAbstractItemModel::dataChanged, context, refresh));
    }
    // A plate's standards change with their components' tables.
    if (auto* plate = qobject_cast<PlateProtocol*>(&protocol)) {
        made.push_back(QObject::connect(plate, &PlateProtocol::known_components_changed, context, refresh));
        // A predefined curve is not fitted to the standards: no warning on their count.
        made.push_back(QObject::connect(plate, &PlateProtocol::predefined_parameters_changed, context, refresh));
    }
    // A Kelvant protocol is a PlateProtocol as well, so this is a test of its own and not an
    // alternative to the one above; it needs both groups of connections.
    if (auto* absorbance = qobject_cast<kelvant::KelvantProtocol*>(&protocol)) {
        using kelvant::KelvantProtocol;
        made.push_back(QObject::connect(absorbance, &KelvantProtocol::wavelengths_changed, context, refresh));
        made.push_back(
            QObject::connect(absorbance, &KelvantProtocol::reference_wavelength_changed, context, refresh));
    }
    if (auto* fluorescence = qobject_cast<fendrix::FendrixProtocol*>(&protocol))
        made.push_back(
            QObject::connect(fluorescence, &fendrix::FendrixProtocol::filter_sets_changed, context, refresh));
    return made;
}

ProtocolError::ProtocolError() : d(std::make_unique<detail::ProtocolErrorPrivate>(this))
{
    // The stored texts do not translate themselves, so they are produced anew in the new language.
    utility::on_language_change(this, [this] { d->refresh(); });
}

ProtocolError::~ProtocolError()
{
    // The QObject base would drop the connections too, but it is destroyed only after `d`. Cutting
    // them here keeps a late signal from calling refresh on a state that no longer exists.
    d->disconnect_protocol();
}

void ProtocolError::set_protocol(std::weak_ptr<BaseProtocol> protocol)
{
    // Both protocols stay locked until the end of the call, so neither can be destroyed halfway
    // through the exchange.
    const auto old_protocol = d->protocol.lock();
    const auto new_protocol = protocol.lock();
    // Binding the same protocol again would only repeat the connections and announce an unchanged
    // result.
    if (old_protocol == new_protocol)
        return;
    // Has to happen before connect_protocol replaces the list of handles, or the old protocol
    // would go on causing refreshes with no handle left to stop them.
    d->disconnect_protocol();
    d->protocol = std::move(protocol);
    if (new_protocol)
        d->connect_protocol(*new_protocol);
    // Runs without a new protocol too, which clears the entries of the old one.
    d->refresh();
}

bool ProtocolError::has_errors() const
{
    // Warnings are not counted, so a protocol with nothing but warnings has no errors.
    return !d->errors.isEmpty();
}

bool ProtocolError::has_error(Type type) const
{
    return d->errors.contains(type);
}

QString ProtocolError::error_text(Type type) const
{
    // A type that is not present gives an empty string.
    return d->errors.value(type);
}

bool ProtocolError::has_warning(Type type) const
{
    return d->warnings.contains(type);
}

QString ProtocolError::warning_text(Type type) const
{
    // Looks only among the warnings, so a type present as an error alone gives an empty string
    // here.
    return d->warnings.value(type);
}

} // namespace data::protocol
