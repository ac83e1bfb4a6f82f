#include "data/assay/plateevaluationgraph.h"

#include "data/assay/plateassay.h"
#include "data/assay/plateevaluationgraphprivate.h"
#include "foundation/flow/source.h"

#include <fmt/format.h>

#include <utility>

namespace data::assay {

namespace detail {

bool is_fendrix_plate_assay(const PlateAssay& assay)
{
    return assay.type() == orv::foundation::data::common::v1::CommonBase::Type::Fendrix;
}

std::string format_duration(long long elapsed_ms, long long total_ms)
{
    constexpr long long hour_ms = 3'600'000;
    const long long seconds_total = elapsed_ms / 1000;
    const long long minutes = (seconds_total - (seconds_total / 3600) * 3600) / 60;
    const long long seconds = seconds_total - (seconds_total / 60) * 60;
    // The form follows the run's length alone, so every time of one table
    // has the same form.
    if (total_ms < hour_ms)
        return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", elapsed_ms / hour_ms, minutes, seconds);
}

PlateEvaluationGraphPrivate::PlateEvaluationGraphPrivate(std::shared_ptr<PlateAssay> evaluated,
                                                         PlateEvaluationGraph* owner)
    : graph(owner), assay(std::move(evaluated))
{
    auto& source = keep(std::make_unique<orv::foundation::flow::Source<Entries>>(graph->evaluation_graph(),
                                                                                 "Measurements"));
    // A source with a producer runs at every settle: each update re-reads
    // the wells, so everything downstream is computed anew.
    source.producer = [read = assay] { return read->measurements(); };
    // Read once: a later change of the analysis takes effect with the next graph.
    add_analysis_chain(source, assay->plate_protocol()->analysis());
    graph->add_assay_validation_to_graph(source);
}

void PlateEvaluationGraphPrivate::add_analysis_chain(orv::foundation::flow::Source<Entries>& source,
                                                     data::protocol::Analysis analysis)
{
    // Regression fits and back-fits the standards; every other analysis
    // lists the readings.
    if (analysis == data::protocol::Analysis::Regression)
        add_regression_graph(source);
    else
        add_plate_no_evaluation_chain(source);
}

} // namespace detail

PlateEvaluationGraph::PlateEvaluationGraph(std::shared_ptr<PlateAssay> assay)
    : BaseEvaluationGraph(assay), d(std::make_unique<detail::PlateEvaluationGraphPrivate>(std::move(assay), this))
{
}

// The builder, declared here, goes before the base part.
PlateEvaluationGraph::~PlateEvaluationGraph() = default;

} // namespace data::assay
