#pragma once

#include "data/assay/baseevaluationgraph.h"

#include <memory>
#include <string>

namespace data::assay {

class PlateAssay;

namespace detail {
struct PlateEvaluationGraphPrivate;

// Whether the assay is one of the 96-well fluorescence reader (document
// type Fendrix): its tables show fluorescence, every other plate assay's
// absorbance.
bool is_fendrix_plate_assay(const PlateAssay& assay);

// A time offset of a kinetic table: "mm:ss" when the whole run (`total_ms`)
// is shorter than an hour, else "hh:mm:ss" with the hours not wrapped at a
// day. Minutes and seconds are those within the hour and the minute; every
// field has at least two digits.
std::string format_duration(long long elapsed_ms, long long total_ms);
} // namespace detail

// The evaluation graph of a plate assay: a "Measurements" source reading the
// assay's wells at every settle, the evaluation chain of the protocol's
// analysis, and the assay validation last. Wired once, in the constructor,
// with the protocol's settings of that moment.
class PlateEvaluationGraph : public BaseEvaluationGraph
{
public:
    // Throws std::runtime_error when the assay's protocol is lost (see
    // PlateAssay::plate_protocol()).
    explicit PlateEvaluationGraph(std::shared_ptr<PlateAssay> assay);
    // Releases the builder and its assay, then the nodes and the graph.
    ~PlateEvaluationGraph() override;

private:
    std::unique_ptr<detail::PlateEvaluationGraphPrivate> d;
};

} // namespace data::assay
