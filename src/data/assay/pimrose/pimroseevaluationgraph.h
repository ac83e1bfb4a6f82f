#pragma once

#include "data/assay/baseevaluationgraph.h"

#include <memory>

namespace data::assay::pimrose {

class PimroseAssay;

namespace detail {
struct PimroseEvaluationGraphPrivate;
}

// The evaluation of a Pimrose (cuvette) assay, built once from the assay's
// protocol: a kinetic evaluation for a kinetic protocol, the evaluation
// formula over every blank, standard and sample for a direct analysis, a
// standard curve with back-fitted standards and samples for a regression
// analysis, plain listings of the blanks and samples when the protocol asks
// for no evaluation, and the assay validation last in every case. Every
// update() recomputes every chain from the assay's current readings and
// writes the results back into it.
class PimroseEvaluationGraph : public BaseEvaluationGraph
{
public:
    explicit PimroseEvaluationGraph(std::shared_ptr<PimroseAssay> assay);
    PimroseEvaluationGraph(PimroseEvaluationGraph&&) = delete;
    PimroseEvaluationGraph& operator=(PimroseEvaluationGraph&&) = delete;
    ~PimroseEvaluationGraph() override;

    // A kinetic assay's validation subtracts the blank's first value.
    bool validation_use_single_blank_for_kinetic() const override;

private:
    std::unique_ptr<detail::PimroseEvaluationGraphPrivate> d;
};

} // namespace data::assay::pimrose
