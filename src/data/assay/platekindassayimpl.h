/*
 * Implements the shared assay members over one stored record held through d, so a plate kind
 * supplies only its record and protocol types, its keys and its y axis. The constructors give the
 * base class a protocol object and the private part a record. The part accessors then return
 * references into that record, so a write through them changes what is_empty(), data() and the
 * plots see. Whatever needs the protocol goes through protocol(), so the plots and protocol_base()
 * throw when it does.
 */
#pragma once

// The members of PlateKindAssay, for the source file of each plate kind's
// assay, which instantiates its own after defining the y axis of its plots.

#include "data/assay/platekindassay.h"
#include "data/assay/platekindassayprivate.h"

#include <utility>

namespace data::assay {

template <typename Assay, typename Record, typename Protocol>
PlateKindAssay<Assay, Record, Protocol>::PlateKindAssay(Record&& record)
    : PlateAssay(std::make_shared<Protocol>(record.protocol), Assay::assay_key),
      d(std::make_unique<detail::PlateKindAssayPrivate<Record>>(this, std::move(record)))
{
}

// The protocol is copied into a new object, so the assay does not share the caller's, and its
// data() becomes the protocol part of the new record.
template <typename Assay, typename Record, typename Protocol>
PlateKindAssay<Assay, Record, Protocol>::PlateKindAssay(const Protocol& protocol,
                                                        orv::foundation::data::common::v1::Type type)
    : PlateAssay(std::make_shared<Protocol>(protocol), Assay::assay_key),
      d(std::make_unique<detail::PlateKindAssayPrivate<Record>>(
          this, detail::new_plate_kind_record<Record>(type, Assay::generator_name, protocol.data())))
{
}

// Moving the base leaves the other's d in place, so its record can still be moved afterwards. A
// new private part is made instead of taking over the other's pointer, because that part names its
// owner and would go on naming the other assay.
template <typename Assay, typename Record, typename Protocol>
PlateKindAssay<Assay, Record, Protocol>::PlateKindAssay(PlateKindAssay&& other)
    : PlateAssay(std::move(other)),
      d(std::make_unique<detail::PlateKindAssayPrivate<Record>>(this, std::move(other.d->record)))
{
}

template <typename Assay, typename Record, typename Protocol>
PlateKindAssay<Assay, Record, Protocol>& PlateKindAssay<Assay, Record, Protocol>::operator=(PlateKindAssay&& other)
{
    // Without this check a self-assignment would move the record onto itself, which can leave its
    // containers empty.
    if (&other == this)
        return *this;
    // Only the record inside the private part is replaced; the part itself and its owner pointer
    // stay.
    d->record = std::move(other.d->record);
    sync_meta_data();
    return *this;
}

// Defaulted here and not in the class, because unique_ptr needs the complete PlateKindAssayPrivate
// to delete it, and the class sees only a forward declaration.
template <typename Assay, typename Record, typename Protocol>
PlateKindAssay<Assay, Record, Protocol>::~PlateKindAssay() = default;

template <typename Assay, typename Record, typename Protocol>
BaseAssay::CommonAssayData& PlateKindAssay<Assay, Record, Protocol>::common_data()
{
    // Dereferenced without a check, so a record must arrive with its common part;
    // new_plate_kind_record likewise writes through it at once.
    return *d->record.common;
}

template <typename Assay, typename Record, typename Protocol>
const BaseAssay::CommonAssayData& PlateKindAssay<Assay, Record, Protocol>::common_data() const
{
    return *d->record.common;
}

template <typename Assay, typename Record, typename Protocol>
std::unique_ptr<orv::foundation::plot::Plot> PlateKindAssay<Assay, Record, Protocol>::make_kinetic_plot() const
{
    // The plot function gets a plain reference; the temporary shared pointer keeps the protocol
    // alive until the call returns.
    return plots::make_plate_kinetic_plot(*this, *protocol(), y_axis());
}

template <typename Assay, typename Record, typename Protocol>
std::unique_ptr<orv::foundation::plot::Plot> PlateKindAssay<Assay, Record, Protocol>::make_regression_plot() const
{
    return plots::make_plate_regression_plot(*this, protocol(), y_axis());
}

template <typename Assay, typename Record, typename Protocol>
bool PlateKindAssay<Assay, Record, Protocol>::is_empty() const
{
    return d->is_empty();
}

template <typename Assay, typename Record, typename Protocol>
std::shared_ptr<data::protocol::BaseProtocol> PlateKindAssay<Assay, Record, Protocol>::protocol_base() const
{
    return protocol();
}

template <typename Assay, typename Record, typename Protocol>
BaseAssay::FittingParametersModule& PlateKindAssay<Assay, Record, Protocol>::assay_fitting_parameters_ref()
{
    // The non-const overload promises a module by plain reference, whereas the const one below can
    // report that there is none.
    return detail::ensure_fitting_parameters_module(d->record.fitting_parameters);
}

template <typename Assay, typename Record, typename Protocol>
std::optional<std::reference_wrapper<const BaseAssay::FittingParametersModule>>
PlateKindAssay<Assay, Record, Protocol>::assay_fitting_parameters_ref() const
{
    return detail::present_fitting_parameters_module(d->record.fitting_parameters);
}

template <typename Assay, typename Record, typename Protocol>
std::optional<PlateAssay::HeatmapConfig>& PlateKindAssay<Assay, Record, Protocol>::heatmap_config_data()
{
    // The optional itself is handed out, so a caller can create, replace or reset the stored part.
    return d->record.heatmap_config;
}

template <typename Assay, typename Record, typename Protocol>
const std::optional<PlateAssay::HeatmapConfig>& PlateKindAssay<Assay, Record, Protocol>::heatmap_config_data() const
{
    return d->record.heatmap_config;
}

template <typename Assay, typename Record, typename Protocol>
std::optional<PlateAssay::EndpointData>& PlateKindAssay<Assay, Record, Protocol>::endpoint_data()
{
    return d->record.endpoint;
}

template <typename Assay, typename Record, typename Protocol>
const std::optional<PlateAssay::EndpointData>& PlateKindAssay<Assay, Record, Protocol>::endpoint_data() const
{
    return d->record.endpoint;
}

template <typename Assay, typename Record, typename Protocol>
std::optional<PlateAssay::KineticData>& PlateKindAssay<Assay, Record, Protocol>::kinetic_data()
{
    return d->record.kinetic;
}

template <typename Assay, typename Record, typename Protocol>
const std::optional<PlateAssay::KineticData>& PlateKindAssay<Assay, Record, Protocol>::kinetic_data() const
{
    return d->record.kinetic;
}

template <typename Assay, typename Record, typename Protocol>
std::shared_ptr<Protocol> PlateKindAssay<Assay, Record, Protocol>::protocol() const
{
    // The qualified name is needed because this class's own protocol() hides the base's and would
    // call itself. The cast gives null both for no protocol and for one of another kind.
    auto own = std::dynamic_pointer_cast<Protocol>(orv::foundation::data::assay::v1::BaseAssay::protocol());
    if (!own)
        throw detail::missing_assay_protocol_error();
    return own;
}

template <typename Assay, typename Record, typename Protocol>
Record PlateKindAssay<Assay, Record, Protocol>::data() const
{
    return d->record;
}

template <typename Assay, typename Record, typename Protocol>
std::shared_ptr<Assay> PlateKindAssay<Assay, Record, Protocol>::shared_ptr()
{
    // The cast is not checked at run time; it relies on Assay being the class derived from this
    // instantiation.
    return std::static_pointer_cast<Assay>(BaseAssay::shared_ptr());
}

} // namespace data::assay
