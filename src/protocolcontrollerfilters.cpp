/*
 * Builds the row filters and device tests for protocols, assays, fitting parameters and readers.
 * Rows carry their objects inside a QVariant, so a filter first unpacks the object, then narrows
 * it to the wanted class, and hides the row when either step gives null. Devices are judged in two
 * stages that share the same device type tests: one by the kind of protocol, the other by what the
 * single device offers. The functions returned here own what they capture, so they can outlive the
 * call that made them; only the similar-assay one keeps the protocol itself.
 */
#include "protocolcontrollerfilters.h"

#include "data/assay/assaylistmodel.h"
#include "data/assay/baseassay.h"
#include "data/fittingparametermodel.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/plateprotocol.h"
#include "data/protocol/protocolerror.h"
#include "data/protocol/protocollistmodel.h"
#include "data/protocol/protocoltextmatch.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "devices/device.h"
#include "devices/valuerecords.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace detail {

namespace protocol_filters_detail {

using DeviceType = device::TypedDeviceModel::DeviceType;

// The QObject a pointer value holds, whatever QObject class it is stored as.
QObject* object_in_value(const QVariant& value)
{
    // The flag is set for pointers to QObject-derived classes only, so the cast below never reads
    // a number or string as a pointer. A stored null pointer passes this test and comes back as
    // null.
    if (!value.isValid() || !(value.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    // constData() gives the address of the stored pointer, not of the object, hence the extra
    // dereference. Reading a derived pointer as QObject* relies on QObject being its first base,
    // which moc requires.
    return *static_cast<QObject* const*>(value.constData());
}

bool is_single_sample(DeviceType type)
{
    return type == DeviceType::Pimrose;
}

bool is_absorbance_plate(DeviceType type)
{
    return type == DeviceType::Kelvant || type == DeviceType::KelvantAuto;
}

bool is_fluorescence_plate(DeviceType type)
{
    return type == DeviceType::Fendrix;
}

bool offers_wavelength(const QList<int>& offered, int wavelength)
{
    return !offered.isEmpty() && offered.contains(wavelength);
}

device::CompatibleDeviceModel::CompatibilityFunction single_sample_compatibility(int wavelength)
{
    return [wavelength](const orv::devices::Device* device, DeviceType type) {
        namespace checks = data::protocol::detail::protocol_error_checks;
        // The null check comes first because the last operand dereferences the device.
        return device && is_single_sample(type)
            && offers_wavelength(checks::offered_absorbance_wavelengths(*device), wavelength);
    };
}

// A negative reference means that none is needed. With wavelengths {450} and reference 620, a
// device offering {450, 620} passes and one offering only {450} fails; with reference -1 both
// pass.
device::CompatibleDeviceModel::CompatibilityFunction absorbance_plate_compatibility(std::vector<int> wavelengths,
                                                                                    int reference)
{
    return [wavelengths = std::move(wavelengths), reference](const orv::devices::Device* device, DeviceType type) {
        namespace checks = data::protocol::detail::protocol_error_checks;
        if (!device || !is_absorbance_plate(type))
            return false;
        const QList<int> offered = checks::offered_absorbance_wavelengths(*device);
        // True for an empty wavelength list, which leaves the decision to the reference alone.
        const bool all_offered = std::all_of(wavelengths.begin(), wavelengths.end(),
                                             [&offered](int wavelength) { return offers_wavelength(offered, wavelength); });
        return all_offered && (reference < 0 || offers_wavelength(offered, reference));
    };
}

device::CompatibleDeviceModel::CompatibilityFunction
fluorescence_plate_compatibility(std::vector<data::protocol::fendrix::FendrixProtocol::FilterSet> filter_sets)
{
    return [filter_sets = std::move(filter_sets)](const orv::devices::Device* device, DeviceType type) {
        namespace checks = data::protocol::detail::protocol_error_checks;
        // A matching type is not enough: the device must also report fluorescence measurement
        // before its filter sets are compared.
        if (!device || !is_fluorescence_plate(type)
            || !device->hasFeature(orv::devices::Device::DF_FluorescenceMeasurement))
            return false;
        return checks::offers_every_filter_set(*device, filter_sets);
    };
}

} // namespace protocol_filters_detail

// The order of the casts matters: PlateProtocol is tested after the reader-specific classes, so an
// object that is also one of those gets its specific kind. A null pointer and an unrecognised
// class both give None.
ProtocolKind protocol_kind(const data::protocol::BaseProtocol* protocol)
{
    if (!protocol)
        return ProtocolKind::None;
    if (dynamic_cast<const data::protocol::pimrose::PimroseProtocol*>(protocol))
        return ProtocolKind::Pimrose;
    if (dynamic_cast<const data::protocol::kelvant::KelvantProtocol*>(protocol))
        return ProtocolKind::Kelvant;
    if (dynamic_cast<const data::protocol::fendrix::FendrixProtocol*>(protocol))
        return ProtocolKind::Fendrix;
    if (dynamic_cast<const data::protocol::PlateProtocol*>(protocol))
        return ProtocolKind::Plate;
    if (dynamic_cast<const data::protocol::undecided::UndecidedProtocol*>(protocol))
        return ProtocolKind::Undecided;
    return ProtocolKind::None;
}

data::protocol::BaseProtocol* protocol_in_row_value(const QVariant& value)
{
    return qobject_cast<data::protocol::BaseProtocol*>(protocol_filters_detail::object_in_value(value));
}

bool protocol_filter_function(const QString& filter, const QModelIndex& index)
{
    using List = data::protocol::ProtocolListModel;
    const auto* protocol = protocol_in_row_value(index.data(List::ProtocolRole));
    if (!protocol)
        return false;
    // The name is taken from the row, so the search matches what the list shows.
    return data::protocol::protocol_matches_text(*protocol, index.data(List::NameRole).toString(), filter);
}

bool assay_filter_function(const QString& filter, const QModelIndex& index)
{
    using List = data::assay::AssayListModel;
    const auto* assay =
        qobject_cast<data::assay::BaseAssay*>(protocol_filters_detail::object_in_value(index.data(List::AssayRole)));
    // An empty filter text is contained in any name, so it keeps every row that holds an assay.
    return assay && index.data(List::NameRole).toString().contains(filter, Qt::CaseInsensitive);
}

bool fitting_parameter_row_filter(const QModelIndex& index)
{
    // toInt() returns 0 for a missing or non-numeric value, and 0 is also Base. Without this flag
    // such a row would be shown as an editable parameter.
    bool is_number = false;
    const int type = index.data(data::FittingParameterModel::TypeRole).toInt(&is_number);
    return is_number && (type == data::FittingParameterModel::Base || type == data::FittingParameterModel::Limit);
}

utility::SortFilterProxyModel::FilterFunction device_type_row_filter(ProtocolKind kind)
{
    namespace pf = protocol_filters_detail;
    bool (*shown)(pf::DeviceType) = nullptr;
    switch (kind) {
    case ProtocolKind::Pimrose: shown = &pf::is_single_sample; break;
    case ProtocolKind::Kelvant: shown = &pf::is_absorbance_plate; break;
    case ProtocolKind::Fendrix: shown = &pf::is_fluorescence_plate; break;
    // These kinds return at once, so the filter below is built only with a test function chosen.
    case ProtocolKind::None:
    case ProtocolKind::Plate:
    case ProtocolKind::Undecided: return [](const QModelIndex&) { return false; };
    }
    return [shown](const QModelIndex& index) {
        const QVariant type = index.data(device::TypedDeviceModel::TypeRole);
        // An invalid value would convert to a zero DeviceType, which could pass for a real type,
        // so it is rejected first.
        return type.isValid() && shown(type.value<pf::DeviceType>());
    };
}

device::CompatibleDeviceModel::CompatibilityFunction
compatibility_function(const std::shared_ptr<data::protocol::BaseProtocol>& protocol)
{
    namespace pf = protocol_filters_detail;
    // The values are read here and the protocol is not captured, so a later change to its
    // wavelengths or filter sets takes effect only through a newly built function. An empty
    // pointer fails all three casts.
    if (const auto* single = dynamic_cast<const data::protocol::pimrose::PimroseProtocol*>(protocol.get()))
        return pf::single_sample_compatibility(single->wavelength());
    if (const auto* absorbance = dynamic_cast<const data::protocol::kelvant::KelvantProtocol*>(protocol.get()))
        return pf::absorbance_plate_compatibility(absorbance->wavelengths(), absorbance->reference_wavelength());
    if (const auto* fluorescence = dynamic_cast<const data::protocol::fendrix::FendrixProtocol*>(protocol.get()))
        return pf::fluorescence_plate_compatibility(fluorescence->filter_sets());
    // Also reached by a plate protocol that is neither Kelvant nor Fendrix: no device is
    // compatible with it.
    return [](const orv::devices::Device*, pf::DeviceType) { return false; };
}

utility::SortFilterProxyModel::FilterFunction
similar_assay_predicate(std::shared_ptr<data::protocol::BaseProtocol> protocol)
{
    // Sharing ownership keeps the protocol alive as long as the filter. Changes to it count from
    // the next test of a row, but nothing here makes a model test its rows again.
    return [protocol = std::move(protocol)](const QModelIndex& index) {
        using data::protocol::Analysis;
        using data::protocol::Evaluation;
        if (!protocol || protocol->evaluation() != Evaluation::Quantitative
            || protocol->analysis() != Analysis::Regression)
            return false;
        const auto* assay = qobject_cast<data::assay::BaseAssay*>(
            protocol_filters_detail::object_in_value(index.data(data::assay::AssayListModel::AssayRole)));
        // An assay without a protocol gives null here and is hidden.
        const auto* used = assay ? assay->protocol_ptr() : nullptr;
        // Two quantitative regressions with different fitting algorithms are not similar.
        return used && used->evaluation() == protocol->evaluation() && used->analysis() == protocol->analysis()
            && used->fitting_algorithm() == protocol->fitting_algorithm();
    };
}

} // namespace detail
