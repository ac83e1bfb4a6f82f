#include "data/assay/fendrix/fendrixassay.h"

#include "data/assay/platekindassayprivate.h"

#include <utility>

namespace data::assay::fendrix {

namespace detail {

// The y axis of both plots.
plots::PlateYAxis fendrix_y_axis()
{
    return {"axis-fluorescence", QStringLiteral("RFU")};
}

} // namespace detail

FendrixAssay::FendrixAssay(const protocol::fendrix::FendrixProtocol& protocol)
    : PlateAssay(std::make_shared<protocol::fendrix::FendrixProtocol>(protocol), assay_key),
      d(std::make_unique<data::assay::detail::PlateKindAssayPrivate<Record>>(
          this, data::assay::detail::new_plate_kind_record<Record>(orv::foundation::data::common::v1::Type::Fendrix,
                                                                   generator_name, protocol.data())))
{
    // The plate view of a fluorescence run starts in this gradient.
    set_heatmap_gradient_type("Radon");
}

ORV_DEFINE_PLATE_KIND_ASSAY_MEMBERS(FendrixAssay, protocol::fendrix::FendrixProtocol, detail::fendrix_y_axis)

} // namespace data::assay::fendrix
