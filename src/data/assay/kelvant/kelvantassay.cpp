#include "data/assay/kelvant/kelvantassay.h"

#include "data/assay/assayrecordparts.h"
#include "data/assay/plateassayplots.h"
#include "data/assay/platekindassayprivate.h"

#include <utility>

namespace data::assay::kelvant {

namespace detail {

struct KelvantAssayPrivate : data::assay::detail::PlateKindAssayPrivate<KelvantAssay::Record>
{
    using PlateKindAssayPrivate::PlateKindAssayPrivate;
};

// The y axis of both plots.
plots::PlateYAxis kelvant_y_axis()
{
    return {"axis-absorbance", QStringLiteral("OD")};
}

} // namespace detail

KelvantAssay::KelvantAssay(Record&& record)
    : PlateAssay(std::make_shared<protocol::kelvant::KelvantProtocol>(record.protocol), assay_key),
      d(std::make_unique<detail::KelvantAssayPrivate>(this, std::move(record)))
{
}

KelvantAssay::KelvantAssay(const protocol::kelvant::KelvantProtocol& protocol)
    : PlateAssay(std::make_shared<protocol::kelvant::KelvantProtocol>(protocol), assay_key),
      d(std::make_unique<detail::KelvantAssayPrivate>(
          this, data::assay::detail::new_plate_kind_record<Record>(orv::foundation::data::common::v1::Type::Kelvant,
                                                                   generator_name, protocol.data())))
{
}

KelvantAssay::KelvantAssay(KelvantAssay&& other)
    : PlateAssay(std::move(other)), d(std::make_unique<detail::KelvantAssayPrivate>(this, std::move(other.d->record)))
{
}

KelvantAssay& KelvantAssay::operator=(KelvantAssay&& other)
{
    if (&other == this)
        return *this;
    d->record = std::move(other.d->record);
    sync_meta_data();
    return *this;
}

KelvantAssay::~KelvantAssay() = default;

// --- BaseAssay and PlateAssay -------------------------------------------------

KelvantAssay::CommonAssayData& KelvantAssay::common_data()
{
    return *d->record.common;
}

const KelvantAssay::CommonAssayData& KelvantAssay::common_data() const
{
    return *d->record.common;
}

std::unique_ptr<orv::foundation::plot::Plot> KelvantAssay::make_kinetic_plot() const
{
    return plots::make_plate_kinetic_plot(*this, *protocol(), detail::kelvant_y_axis());
}

std::unique_ptr<orv::foundation::plot::Plot> KelvantAssay::make_regression_plot() const
{
    return plots::make_plate_regression_plot(*this, protocol(), detail::kelvant_y_axis());
}

bool KelvantAssay::is_empty() const
{
    return d->is_empty();
}

std::shared_ptr<data::protocol::BaseProtocol> KelvantAssay::protocol_base() const
{
    return protocol();
}

KelvantAssay::FittingParametersModule& KelvantAssay::assay_fitting_parameters_ref()
{
    return data::assay::detail::ensure_fitting_parameters_module(d->record.fitting_parameters);
}

std::optional<std::reference_wrapper<const KelvantAssay::FittingParametersModule>>
KelvantAssay::assay_fitting_parameters_ref() const
{
    return data::assay::detail::present_fitting_parameters_module(d->record.fitting_parameters);
}

std::optional<KelvantAssay::HeatmapConfig>& KelvantAssay::heatmap_config_data()
{
    return d->record.heatmap_config;
}

const std::optional<KelvantAssay::HeatmapConfig>& KelvantAssay::heatmap_config_data() const
{
    return d->record.heatmap_config;
}

std::optional<KelvantAssay::EndpointData>& KelvantAssay::endpoint_data()
{
    return d->record.endpoint;
}

const std::optional<KelvantAssay::EndpointData>& KelvantAssay::endpoint_data() const
{
    return d->record.endpoint;
}

std::optional<KelvantAssay::KineticData>& KelvantAssay::kinetic_data()
{
    return d->record.kinetic;
}

const std::optional<KelvantAssay::KineticData>& KelvantAssay::kinetic_data() const
{
    return d->record.kinetic;
}

// --- Protocol and record -----------------------------------------------------

std::shared_ptr<protocol::kelvant::KelvantProtocol> KelvantAssay::protocol() const
{
    auto kelvant = std::dynamic_pointer_cast<protocol::kelvant::KelvantProtocol>(
        orv::foundation::data::assay::v1::BaseAssay::protocol());
    if (!kelvant)
        throw data::assay::detail::missing_assay_protocol_error();
    return kelvant;
}

KelvantAssay::Record KelvantAssay::data() const
{
    return d->record;
}

std::shared_ptr<KelvantAssay> KelvantAssay::shared_ptr()
{
    return std::static_pointer_cast<KelvantAssay>(BaseAssay::shared_ptr());
}

std::string format_as(const KelvantAssay& assay)
{
    return data::assay::format_as(static_cast<const BaseAssay&>(assay));
}

} // namespace data::assay::kelvant
