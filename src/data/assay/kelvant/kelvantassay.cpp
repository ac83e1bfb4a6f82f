#include "data/assay/kelvant/kelvantassay.h"

#include "data/assay/platekindassayprivate.h"

#include <utility>

namespace data::assay::kelvant {

namespace detail {

// The y axis of both plots.
plots::PlateYAxis kelvant_y_axis()
{
    return {"axis-absorbance", QStringLiteral("OD")};
}

} // namespace detail

KelvantAssay::KelvantAssay(const protocol::kelvant::KelvantProtocol& protocol)
    : PlateAssay(std::make_shared<protocol::kelvant::KelvantProtocol>(protocol), assay_key),
      d(std::make_unique<data::assay::detail::PlateKindAssayPrivate<Record>>(
          this, data::assay::detail::new_plate_kind_record<Record>(orv::foundation::data::common::v1::Type::Kelvant,
                                                                   generator_name, protocol.data())))
{
}

ORV_DEFINE_PLATE_KIND_ASSAY_MEMBERS(KelvantAssay, protocol::kelvant::KelvantProtocol, detail::kelvant_y_axis)

} // namespace data::assay::kelvant
