#pragma once

// What the assays of the plate reader models (Kelvant, Fendrix) do alike over
// their stored records, written once over the record type. Each kind keeps
// one PlateKindAssayPrivate as its private part and answers the virtual
// operations of its bases through it.

#include "data/assay/assayrecordparts.h"
#include "data/assay/plateassay.h"
#include "data/assay/plateassayplots.h"
#include "data/assay/platekindassaymembers.h"
#include "foundation/data/common/commontypes.h"

#include <optional>
#include <string>
#include <utility>

namespace data::assay::detail {

// True unless an endpoint readout or a kinetic cycle is stored.
bool plate_kind_is_empty(const std::optional<PlateAssay::EndpointData>& endpoint,
                         const std::optional<PlateAssay::KineticData>& kinetic);

// The version written into the generator of a new assay: the application's.
std::string plate_kind_generator_version();

// The record of a new assay of a protocol whose record is `protocol`: a
// fresh id and time stamps, the kind's document type and generator, the
// protocol's record; every optional member empty.
template <typename Record, typename ProtocolRecord>
Record new_plate_kind_record(orv::foundation::data::common::v1::Type type, const std::string& generator_name,
                             ProtocolRecord protocol)
{
    Record record;
    record.common->type = type;
    record.common->generator.name = generator_name;
    record.common->generator.version = plate_kind_generator_version();
    record.protocol = std::move(protocol);
    return record;
}

// The stored record of a plate kind's assay and the assay it belongs to.
template <typename Record>
struct PlateKindAssayPrivate
{
    PlateKindAssayPrivate(PlateAssay* owner, Record initial) : assay(owner), record(std::move(initial)) {}

    bool is_empty() const { return plate_kind_is_empty(record.endpoint, record.kinetic); }

    PlateAssay* assay;
    Record record;
};

} // namespace data::assay::detail

// The bodies of the members that ORV_PLATE_KIND_ASSAY_MEMBERS declares,
// inside the assay's namespace; `y_axis()` names the y axis of both plots.
#define ORV_DEFINE_PLATE_KIND_ASSAY_MEMBERS(Assay, Protocol, y_axis)                                                   \
    Assay::Assay(Record&& record)                                                                                      \
        : PlateAssay(std::make_shared<Protocol>(record.protocol), assay_key),                                          \
          d(std::make_unique<data::assay::detail::PlateKindAssayPrivate<Record>>(this, std::move(record)))             \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Assay::Assay(Assay&& other)                                                                                        \
        : PlateAssay(std::move(other)),                                                                                \
          d(std::make_unique<data::assay::detail::PlateKindAssayPrivate<Record>>(this, std::move(other.d->record)))    \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Assay& Assay::operator=(Assay&& other)                                                                             \
    {                                                                                                                  \
        if (&other == this)                                                                                            \
            return *this;                                                                                              \
        d->record = std::move(other.d->record);                                                                        \
        sync_meta_data();                                                                                              \
        return *this;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Assay::~Assay() = default;                                                                                         \
                                                                                                                       \
    Assay::CommonAssayData& Assay::common_data() { return *d->record.common; }                                         \
    const Assay::CommonAssayData& Assay::common_data() const { return *d->record.common; }                             \
                                                                                                                       \
    std::unique_ptr<orv::foundation::plot::Plot> Assay::make_kinetic_plot() const                                     \
    {                                                                                                                  \
        return plots::make_plate_kinetic_plot(*this, *protocol(), y_axis());                                           \
    }                                                                                                                  \
                                                                                                                       \
    std::unique_ptr<orv::foundation::plot::Plot> Assay::make_regression_plot() const                                  \
    {                                                                                                                  \
        return plots::make_plate_regression_plot(*this, protocol(), y_axis());                                         \
    }                                                                                                                  \
                                                                                                                       \
    bool Assay::is_empty() const { return d->is_empty(); }                                                             \
                                                                                                                       \
    std::shared_ptr<data::protocol::BaseProtocol> Assay::protocol_base() const { return protocol(); }                  \
                                                                                                                       \
    Assay::FittingParametersModule& Assay::assay_fitting_parameters_ref()                                              \
    {                                                                                                                  \
        return data::assay::detail::ensure_fitting_parameters_module(d->record.fitting_parameters);                    \
    }                                                                                                                  \
                                                                                                                       \
    std::optional<std::reference_wrapper<const Assay::FittingParametersModule>>                                       \
    Assay::assay_fitting_parameters_ref() const                                                                        \
    {                                                                                                                  \
        return data::assay::detail::present_fitting_parameters_module(d->record.fitting_parameters);                   \
    }                                                                                                                  \
                                                                                                                       \
    std::optional<Assay::HeatmapConfig>& Assay::heatmap_config_data() { return d->record.heatmap_config; }             \
    const std::optional<Assay::HeatmapConfig>& Assay::heatmap_config_data() const { return d->record.heatmap_config; } \
    std::optional<Assay::EndpointData>& Assay::endpoint_data() { return d->record.endpoint; }                          \
    const std::optional<Assay::EndpointData>& Assay::endpoint_data() const { return d->record.endpoint; }              \
    std::optional<Assay::KineticData>& Assay::kinetic_data() { return d->record.kinetic; }                             \
    const std::optional<Assay::KineticData>& Assay::kinetic_data() const { return d->record.kinetic; }                 \
                                                                                                                       \
    std::shared_ptr<Protocol> Assay::protocol() const                                                                  \
    {                                                                                                                  \
        auto own = std::dynamic_pointer_cast<Protocol>(orv::foundation::data::assay::v1::BaseAssay::protocol());       \
        if (!own)                                                                                                      \
            throw data::assay::detail::missing_assay_protocol_error();                                                 \
        return own;                                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
    Assay::Record Assay::data() const { return d->record; }                                                            \
                                                                                                                       \
    std::shared_ptr<Assay> Assay::shared_ptr() { return std::static_pointer_cast<Assay>(BaseAssay::shared_ptr()); }    \
                                                                                                                       \
    std::string format_as(const Assay& assay) { return data::assay::format_as(static_cast<const BaseAssay&>(assay)); }
