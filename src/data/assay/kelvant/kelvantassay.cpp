/*
 * Compiles the shared plate assay template for the Kelvant kind and supplies what is specific to
 * it: the plots' y axis and the type value passed to the base constructor.
 */
#include "data/assay/kelvant/kelvantassay.h"

#include "data/assay/platekindassayimpl.h"

#include <utility>

namespace data::assay {

// The y axis of both plots.
template <>
plots::PlateYAxis
PlateKindAssay<kelvant::KelvantAssay, kelvant::v4::KelvantAssayData, protocol::kelvant::KelvantProtocol>::y_axis()
{
    return {"axis-absorbance", QStringLiteral("OD")};
}

// Comes after the y_axis() specialization, which has to be declared before this instantiation
// would otherwise use the general one.
template class PlateKindAssay<kelvant::KelvantAssay, kelvant::v4::KelvantAssayData, protocol::kelvant::KelvantProtocol>;

} // namespace data::assay

namespace data::assay::kelvant {

KelvantAssay::KelvantAssay(const protocol::kelvant::KelvantProtocol& protocol)
    : PlateKindAssay(protocol, orv::foundation::data::common::v1::Type::Kelvant)
{
}

std::string format_as(const KelvantAssay& assay)
{
    return data::assay::format_as(static_cast<const BaseAssay&>(assay));
}

} // namespace data::assay::kelvant
