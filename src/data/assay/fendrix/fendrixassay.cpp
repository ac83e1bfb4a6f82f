#include "data/assay/fendrix/fendrixassay.h"

#include "data/assay/assayrecordparts.h"
#include "data/assay/plateassayplots.h"
#include "data/assay/platekindassayprivate.h"

#include <utility>

namespace data::assay::fendrix {

namespace detail {

struct FendrixAssayPrivate : data::assay::detail::PlateKindAssayPrivate<FendrixAssay::Record>
{
    using PlateKindAssayPrivate::PlateKindAssayPrivate;
};

// The y axis of both plots.
plots::PlateYAxis fendrix_y_axis()
{
    return {"axis-fluorescence", QStringLiteral("RFU")};
}

} // namespace detail

FendrixAssay::FendrixAssay(Record&& record)
    : PlateAssay(std::make_shared<protocol::fendrix::FendrixProtocol>(record.protocol), assay_key),
      d(std::make_unique<detail::FendrixAssayPrivate>(this, std::move(record)))
{
}

FendrixAssay::FendrixAssay(const protocol::fendrix::FendrixProtocol& protocol)
    : PlateAssay(std::make_shared<protocol::fendrix::FendrixProtocol>(protocol), assay_key),
      d(std::make_unique<detail::FendrixAssayPrivate>(
          this, data::assay::detail::new_plate_kind_record<Record>(orv::foundation::data::common::v1::Type::Fendrix,
                                                                   generator_name, protocol.data())))
{
    // The plate view of a fluorescence run starts in this gradient.
    set_heatmap_gradient_type("Radon");
}

FendrixAssay::FendrixAssay(FendrixAssay&& other)
    : PlateAssay(std::move(other)), d(std::make_unique<detail::FendrixAssayPrivate>(this, std::move(other.d->record)))
{
}

FendrixAssay& FendrixAssay::operator=(FendrixAssay&& other)
{
    if (&other == this)
        return *this;
    d->record = std::move(other.d->record);
    sync_meta_data();
    return *this;
}

FendrixAssay::~FendrixAssay() = default;

// --- BaseAssay and PlateAssay -------------------------------------------------

FendrixAssay::CommonAssayData& FendrixAssay::common_data()
{
    return *d->record.common;
}

const FendrixAssay::CommonAssayData& FendrixAssay::common_data() const
{
    return *d->record.common;
}

std::unique_ptr<orv::foundation::plot::Plot> FendrixAssay::make_kinetic_plot() const
{
    return plots::make_plate_kinetic_plot(*this, *protocol(), detail::fendrix_y_axis());
}

std::unique_ptr<orv::foundation::plot::Plot> FendrixAssay::make_regression_plot() const
{
    return plots::make_plate_regression_plot(*this, protocol(), detail::fendrix_y_axis());
}

bool FendrixAssay::is_empty() const
{
    return d->is_empty();
}

std::shared_ptr<data::protocol::BaseProtocol> FendrixAssay::protocol_base() const
{
    return protocol();
}

FendrixAssay::FittingParametersModule& FendrixAssay::assay_fitting_parameters_ref()
{
    return data::assay::detail::ensure_fitting_parameters_module(d->record.fitting_parameters);
}

std::optional<std::reference_wrapper<const FendrixAssay::FittingParametersModule>>
FendrixAssay::assay_fitting_parameters_ref() const
{
    return data::assay::detail::present_fitting_parameters_module(d->record.fitting_parameters);
}

std::optional<FendrixAssay::HeatmapConfig>& FendrixAssay::heatmap_config_data()
{
    return d->record.heatmap_config;
}

const std::optional<FendrixAssay::HeatmapConfig>& FendrixAssay::heatmap_config_data() const
{
    return d->record.heatmap_config;
}

std::optional<FendrixAssay::EndpointData>& FendrixAssay::endpoint_data()
{
    return d->record.endpoint;
}

const std::optional<FendrixAssay::EndpointData>& FendrixAssay::endpoint_data() const
{
    return d->record.endpoint;
}

std::optional<FendrixAssay::KineticData>& FendrixAssay::kinetic_data()
{
    return d->record.kinetic;
}

const std::optional<FendrixAssay::KineticData>& FendrixAssay::kinetic_data() const
{
    return d->record.kinetic;
}

// --- Protocol and record -----------------------------------------------------

std::shared_ptr<protocol::fendrix::FendrixProtocol> FendrixAssay::protocol() const
{
    auto fendrix = std::dynamic_pointer_cast<protocol::fendrix::FendrixProtocol>(
        orv::foundation::data::assay::v1::BaseAssay::protocol());
    if (!fendrix)
        throw data::assay::detail::missing_assay_protocol_error();
    return fendrix;
}

FendrixAssay::Record FendrixAssay::data() const
{
    return d->record;
}

std::shared_ptr<FendrixAssay> FendrixAssay::shared_ptr()
{
    return std::static_pointer_cast<FendrixAssay>(BaseAssay::shared_ptr());
}

std::string format_as(const FendrixAssay& assay)
{
    return data::assay::format_as(static_cast<const BaseAssay&>(assay));
}

} // namespace data::assay::fendrix
