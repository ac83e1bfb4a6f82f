#include "data/assay/fendrix/fendrixassay.h"

#include "data/assay/platekindassayimpl.h"

#include <utility>

namespace data::assay {

// The y axis of both plots.
template <>
plots::PlateYAxis
PlateKindAssay<fendrix::FendrixAssay, fendrix::v3::FendrixAssayData, protocol::fendrix::FendrixProtocol>::y_axis()
{
    return {"axis-fluorescence", QStringLiteral("RFU")};
}

template class PlateKindAssay<fendrix::FendrixAssay, fendrix::v3::FendrixAssayData, protocol::fendrix::FendrixProtocol>;

} // namespace data::assay

namespace data::assay::fendrix {

FendrixAssay::FendrixAssay(const protocol::fendrix::FendrixProtocol& protocol)
    : PlateKindAssay(protocol, orv::foundation::data::common::v1::Type::Fendrix)
{
    // The plate view of a fluorescence run starts in this gradient.
    set_heatmap_gradient_type("Radon");
}

std::string format_as(const FendrixAssay& assay)
{
    return data::assay::format_as(static_cast<const BaseAssay&>(assay));
}

} // namespace data::assay::fendrix
