#pragma once

#include "app/testassay.h"
#include "data/assay/baseevaluationgraph.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"

#include <memory>
#include <string>
#include <utility>

namespace assay_test {

// An evaluation graph over a test assay: a "Measurements" source reading the
// assay, optionally an evaluation sink writing the number of entries as the
// sample result, then the validation sub-graph. Its answer to the kinetic
// blank rule is settable.
class TestEvaluationGraph : public data::assay::BaseEvaluationGraph
{
public:
    explicit TestEvaluationGraph(std::shared_ptr<orv::test::TestAssay> assay, bool with_evaluation_sink = false)
        : BaseEvaluationGraph(assay)
    {
        namespace flow = orv::foundation::flow;
        auto source = std::make_unique<flow::Source<Entries>>(evaluation_graph(), "Measurements");
        source->producer = [assay] { return assay->measurements(); };
        auto& measurements = *source;
        evaluation_nodes().push_back(std::move(source));
        if (with_evaluation_sink) {
            auto sink = std::make_unique<flow::Sink<Entries>>(
                evaluation_graph(),
                [assay](const Entries& entries) {
                    assay->set_result(data::LabelType::Sample, {"entries"},
                                      {{std::to_string(entries.size())}});
                },
                "Evaluation Sink");
            sink->input<0>().do_set_source(measurements.output<0>());
            evaluation_nodes().push_back(std::move(sink));
        }
        add_assay_validation_to_graph(measurements);
    }

    bool validation_use_single_blank_for_kinetic() const override { return single_blank; }

    bool single_blank = false;
};

} // namespace assay_test
