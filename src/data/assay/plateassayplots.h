#pragma once

// The kinetic and regression plots of the plate reader assays (Kelvant,
// Fendrix), which differ only in their y axis.

#include "data/assay/plateassay.h"
#include "data/protocol/plateprotocol.h"
#include "foundation/plot/plot.h"

#include <QString>

#include <memory>

namespace data::assay::plots {

// The y axis of both plots of a plate kind: a translation id and a unit.
struct PlateYAxis
{
    const char* title_id = nullptr;
    QString unit;
};

// One curve per well (more when more entries come) over the time of each
// reading in the protocol's duration unit; follows kinetic_result_changed().
// Empty, with an error line, for an endpoint protocol.
std::unique_ptr<orv::foundation::plot::Plot> make_plate_kinetic_plot(const PlateAssay& assay,
                                                                     const data::protocol::PlateProtocol& protocol,
                                                                     const PlateYAxis& y_axis);

// The concentration curve, the samples and, unless the parameters are
// predefined, the standards over the standards' unit. Empty, with an error
// line, without regression analysis.
std::unique_ptr<orv::foundation::plot::Plot>
make_plate_regression_plot(const PlateAssay& assay, std::shared_ptr<const data::protocol::PlateProtocol> protocol,
                           const PlateYAxis& y_axis);

} // namespace data::assay::plots
