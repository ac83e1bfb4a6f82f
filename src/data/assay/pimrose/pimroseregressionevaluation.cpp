// The regression evaluation of a Pimrose assay: the standard curve, fitted
// to the standards or taken from the protocol's parameters, the back-fit
// chains of standards and samples and the listing of the blanks.
#include "data/assay/pimrose/pimroseevaluationgraphprivate.h"
#include "data/assay/pimrose/pimroseevaluationhelpers.h"
#include "data/fittingsparametersaccessor.h"
#include "foundation/flow/fitter.h"
#include "foundation/flow/functiongenerator.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/transform.h"
#include "foundation/logging/logger.h"
#include "foundation/math/fittingoptions.h"
#include "foundation/math/fittingparameter.h"
#include "logcategories.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data::assay::pimrose::detail {

namespace regression_evaluation_detail {

namespace flow = orv::foundation::flow;
namespace math = orv::foundation::math;
using RegressionEntries = PimroseEvaluationGraphPrivate::Entries;
using RegressionFilter = flow::Transform<RegressionEntries, RegressionEntries>;
using ParameterList = std::vector<math::FittingParameter>;
using CurveFunction = std::function<double(double)>;
using Values = std::vector<double>;

// Puts the chain in front of the node's name: "Samples" and "Filter" give "Samples: Filter", so
// the nodes of the two back-fit chains can be told apart.
std::string regression_node_name(std::string_view chain, const char* node)
{
    return fmt::format("{}: {}", chain, node);
}

// Columns of the samples table after its name and readout, which the blanks
// table (one readout column) fills with empty ones to line up with it: the
// corrected reading with a blank, then the dilution or, with standards, the
// empty column under the standards' concentration, then the concentration.
unsigned long blanks_filler_count(const data::protocol::pimrose::PimroseProtocol& protocol)
{
    // Starts at one for the concentration, which is there with any switches. With a blank and a
    // dilution the count is 3, and name and readout make it 5, the width of the samples'
    // backfit_header; a column added there has to be counted here too.
    unsigned long count = 1;
    if (protocol.with_blank())
        ++count;
    // Dilution and empty column share one place, so both switches together still add one.
    if (protocol.with_dilution() || protocol.with_standard())
        ++count;
    return count;
}

// The header of a back-fitted table, from the protocol's switches now.
std::vector<std::string> backfit_header(const data::protocol::pimrose::PimroseProtocol& protocol, data::LabelType type)
{
    // The titles have to follow the cell order of make_backfit_result_table_with_optional_raw.
    // With a blank, "readout" stands over the raw value and "corrected" over the subtracted one.
    std::vector<std::string> header{"name", "readout"};
    if (protocol.with_blank())
        header.emplace_back("corrected");
    // At most one title is added here. For samples the dilution is checked before the standards,
    // so the empty title appears only with standards and without dilution; it keeps the
    // concentration in the same column as in the standards table.
    if (type == data::LabelType::Standard)
        header.emplace_back("standard concentration");
    else if (type == data::LabelType::Sample && protocol.with_dilution())
        header.emplace_back("dilution");
    else if (type == data::LabelType::Sample && protocol.with_standard())
        header.emplace_back();
    header.emplace_back("concentration");
    return header;
}

// The rows of a back-fitted table with the protocol's dilution, standards
// and unit as they are now.
data::ResultRows backfit_rows(const PimroseAssay& assay, const RegressionEntries& entries, const Values& concentrations,
                              const std::optional<RegressionEntries>& raw)
{
    const auto protocol = assay.protocol();
    // With std::nullopt for `raw` the table has no separate column for the uncorrected reading, so
    // the chain passes raw entries only when it was built with a blank.
    return make_backfit_result_table_with_optional_raw(entries, concentrations, protocol->with_dilution(),
                                                       protocol->with_standard(), protocol->evaluation_unit(), raw);
}

} // namespace regression_evaluation_detail

// The blank, standards and dilution switches are read while the nodes are built and decide which
// of them exist, so a later change of a switch does not alter the wiring. The producers and the
// table lambdas ask the protocol again when they run.
void PimroseEvaluationGraphPrivate::create_regression_evaluation(MeasurementsSource& measurements)
{
    namespace helpers = regression_evaluation_detail;
    namespace flow = orv::foundation::flow;
    namespace math = orv::foundation::math;
    auto& nodes_graph = graph->evaluation_graph();
    const EntriesPort& raw = measurements.output<0>();

    // Points at the raw port until a subtraction node exists, so the wiring below is the same with
    // and without a blank.
    const EntriesPort* corrected = &raw;
    if (assay->protocol()->with_blank()) {
        // Has to work on the whole list, ahead of the filters by label type, because these would
        // remove the blank entry that it subtracts. A blank of 0.05 turns a sample's 0.85 into
        // 0.80.
        auto& subtraction = keep(std::make_unique<helpers::RegressionFilter>(
            nodes_graph, &make_single_blank_substracted_measurements, "Blank Substraction"));
        subtraction.input<0>().do_set_source(raw);
        corrected = &subtraction.output<0>();
    }

    // One source feeds both the fitter and the function generator, so fitted parameters are turned
    // into a curve with the same algorithm that produced them. Its producer is set after the
    // branches below.
    auto& method = keep(std::make_unique<flow::Source<math::FittingAlgorithm>>(nodes_graph, "Fitting Method"));
    auto& options = keep(std::make_unique<flow::Source<math::FittingOptions>>(nodes_graph, "Fitting Options"));
    // Holds the assay rather than its protocol or a weight mode, so the mode is looked up when the
    // producer runs.
    options.producer = [held = assay] { return math::FittingOptions{held->protocol()->fitting_weight_mode()}; };
    auto& generator = keep(std::make_unique<flow::FunctionGenerator>(nodes_graph, "Image Function Generator"));
    auto& parameter_sink = keep(std::make_unique<flow::Sink<helpers::ParameterList>>(
        nodes_graph,
        [held = assay](const helpers::ParameterList& parameters) {
            orv::foundation::logging::detail::logger(log_c_app())
                ->debug("Fitting Parameter: {}", fmt::format("[{}]", fmt::join(parameters, ", ")));
            // Goes through the assay's accessor, not the protocol's, from which
            // protocol_parameters takes the constraints; a fit's result is therefore not written
            // over the constraints it started from.
            held->fitting_parameters()->set_parameters(parameters);
        },
        "Parameter Sink"));
    // With standards the protocol's parameters constrain the fit, without
    // them they are the curve itself.
    const auto protocol_parameters = [held = assay] { return held->protocol()->fitting_parameters()->parameters(); };

    if (assay->protocol()->with_standard()) {
        auto& standards = keep(std::make_unique<helpers::RegressionFilter>(
            nodes_graph,
            [](const Entries& entries) { return filter_measurements_by_label_type(entries, data::LabelType::Standard); },
            "Standards Filter"));
        // A point has the known concentration as x and the first reading as y, so the fitted curve
        // leads from concentration to reading and the back-fit needs its inverse.
        auto& points = keep(std::make_unique<flow::Transform<Points, Entries>>(nodes_graph, &make_standards_points,
                                                                                "Build Fitting points"));
        auto& constraints =
            keep(std::make_unique<flow::Source<helpers::ParameterList>>(nodes_graph, "Fitting Constraints"));
        constraints.producer = protocol_parameters;
        auto& fitter = keep(std::make_unique<flow::Fitter>(nodes_graph, "Fitter"));
        // The results page tells why no concentration is shown.
        fitter.set_outcome_observer([held = assay](std::optional<std::int32_t> error) { held->take_fit_outcome(error); });

        fitter.constraints().do_set_source(constraints.output<0>());
        // The curve is fitted to the same corrected readings that the back-fit chains later put
        // into its inverse. Taking the raw ones here would mix two scales and shift the
        // concentrations by the blank.
        standards.input<0>().do_set_source(*corrected);
        points.input<0>().do_set_source(standards.output<0>());
        fitter.algorithm().do_set_source(method.output<0>());
        fitter.options().do_set_source(options.output<0>());
        fitter.samples().do_set_source(points.output<0>());
        generator.parameters().do_set_source(fitter.parameters());
        parameter_sink.input<0>().do_set_source(fitter.parameters());

        // Sends the standards back through their own curve, so their table shows the known
        // concentration beside the calculated one.
        add_backfit_evaluation_chain(*corrected, raw, generator, "Standards", data::LabelType::Standard);
    } else {
        // No fit runs in this branch. The protocol's parameters go straight to the generator and
        // also to the sink, so the assay holds the parameters of its curve in both cases.
        auto& predefined =
            keep(std::make_unique<flow::Source<helpers::ParameterList>>(nodes_graph, "Fitting Parameter"));
        predefined.producer = protocol_parameters;
        generator.parameters().do_set_source(predefined.output<0>());
        parameter_sink.input<0>().do_set_source(predefined.output<0>());
    }

    method.producer = [held = assay] { return held->protocol()->fitting_algorithm(); };
    generator.algorithm().do_set_source(method.output<0>());

    // The blanks are listed uncorrected, as wide as the samples table.
    add_simple_chain(raw, "Blanks", data::LabelType::Blank, helpers::blanks_filler_count(*assay->protocol()));
    // Common to both branches, since the generator has a source of parameters either way.
    add_backfit_evaluation_chain(*corrected, raw, generator, "Samples", data::LabelType::Sample);
}

// Value i has to belong to entry i all along the chain. This holds because the nodes that pair
// values with entries take them from the same filter output, and make_backfit_values marks an
// entry without a reading with NaN instead of dropping it. Removing or reordering entries between
// two nodes would put concentrations beside the wrong names.
void PimroseEvaluationGraphPrivate::add_backfit_evaluation_chain(const EntriesPort& measurements,
                                                                 const EntriesPort& raw,
                                                                 orv::foundation::flow::FunctionGenerator& generator,
                                                                 std::string_view name, data::LabelType type)
{
    namespace helpers = regression_evaluation_detail;
    namespace flow = orv::foundation::flow;
    auto& nodes_graph = graph->evaluation_graph();
    // Captures the type by value because the filter nodes call the lambda after this function has
    // returned.
    const auto filter_by_type = [type](const Entries& entries) {
        return filter_measurements_by_label_type(entries, type);
    };

    auto& filter = keep(std::make_unique<helpers::RegressionFilter>(nodes_graph, filter_by_type,
                                                                    helpers::regression_node_name(name, "Filter")));
    filter.input<0>().do_set_source(measurements);

    auto& backfitter = keep(std::make_unique<flow::Transform<helpers::Values, helpers::CurveFunction, Entries>>(
        nodes_graph, &make_backfit_values, helpers::regression_node_name(name, "Backfitter")));
    backfitter.input<0>().do_set_source(generator.inverse_image_function());
    backfitter.input<1>().do_set_source(filter.output<0>());
    // Names the port with the final concentrations. The dilution node below takes its place when
    // there is one, so points and table read the same values.
    const flow::OutputPort<helpers::Values>* values = &backfitter.output<0>();

    // Only samples carry a dilution; the standards' concentrations stay.
    if (type == data::LabelType::Sample && assay->protocol()->with_dilution()) {
        // The curve gives the concentration of the diluted sample, which is multiplied back here:
        // 2.5 at a dilution of 10 becomes 25, and NaN stays NaN.
        auto& dilution = keep(std::make_unique<flow::Transform<helpers::Values, helpers::Values, Entries>>(
            nodes_graph, &make_undiluted_values, helpers::regression_node_name(name, "Dilution")));
        dilution.input<0>().do_set_source(*values);
        dilution.input<1>().do_set_source(filter.output<0>());
        values = &dilution.output<0>();
    }

    // Entries without a reading give no point, so this list can be shorter than the table and its
    // indices do not match the rows.
    auto& points = keep(std::make_unique<flow::Transform<Points, helpers::Values, Entries>>(
        nodes_graph, &make_backfit_points, helpers::regression_node_name(name, "BackfitPoints")));
    points.input<0>().do_set_source(*values);
    points.input<1>().do_set_source(filter.output<0>());
    auto& points_sink = keep(std::make_unique<flow::Sink<Points>>(
        nodes_graph, [held = assay, type](const Points& curve) { held->set_fitting_result(type, curve); },
        helpers::regression_node_name(name, "Curve Points Sink")));
    points_sink.input<0>().do_set_source(points.output<0>());

    // Dilution, standards and unit are read at every run.
    const flow::OutputPort<data::ResultRows>* rows = nullptr;
    // The raw entries are a third input, and a Transform's inputs are part of its type, so the two
    // cases need separate nodes; `rows` brings them together again for the one sink.
    if (assay->protocol()->with_blank()) {
        // Selects from the raw entries by the same type and in the same order as the first filter,
        // so an entry's raw and corrected readings can meet in one row.
        auto& raw_filter = keep(std::make_unique<helpers::RegressionFilter>(
            nodes_graph, filter_by_type, helpers::regression_node_name(name, "Filter")));
        raw_filter.input<0>().do_set_source(raw);
        auto& results = keep(std::make_unique<flow::Transform<data::ResultRows, Entries, helpers::Values, Entries>>(
            nodes_graph,
            [held = assay](const Entries& entries, const helpers::Values& concentrations, const Entries& raw_entries) {
                return helpers::backfit_rows(*held, entries, concentrations, raw_entries);
            },
            helpers::regression_node_name(name, "Results")));
        results.input<0>().do_set_source(filter.output<0>());
        results.input<1>().do_set_source(*values);
        results.input<2>().do_set_source(raw_filter.output<0>());
        rows = &results.output<0>();
    } else {
        auto& results = keep(std::make_unique<flow::Transform<data::ResultRows, Entries, helpers::Values>>(
            nodes_graph,
            [held = assay](const Entries& entries, const helpers::Values& concentrations) {
                return helpers::backfit_rows(*held, entries, concentrations, std::nullopt);
            },
            helpers::regression_node_name(name, "Results")));
        results.input<0>().do_set_source(filter.output<0>());
        results.input<1>().do_set_source(*values);
        rows = &results.output<0>();
    }

    // The titles are read from the protocol when a table arrives, not when the chain is built,
    // just as backfit_rows reads the dilution and standards switches for the cells.
    auto& results_sink = keep(std::make_unique<flow::Sink<data::ResultRows>>(
        nodes_graph,
        [held = assay, type](const data::ResultRows& table) {
            held->set_result(type, helpers::backfit_header(*held->protocol(), type), table);
        },
        helpers::regression_node_name(name, "Results Sink")));
    results_sink.input<0>().do_set_source(*rows);
}

} // namespace data::assay::pimrose::detail
