// The assay validation sub-graph of BaseEvaluationGraph: the protocol's
// enabled criteria evaluated against the duplicate-reduced measurements,
// written as the assay's validation table at every settle.
#include "data/assay/baseevaluationgraph.h"

#include "data/assay/baseassay.h"
#include "data/assay/baseevaluationgraphprivate.h"
#include "data/assay/blankcorrections.h"
#include "foundation/flow/batchevaluator.h"
#include "foundation/flow/sink.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace data::assay {

namespace detail::assay_validation {

namespace {

namespace flow = orv::foundation::flow;
using Criterion = data::protocol::BaseProtocol::Criterion;
using Criteria = std::vector<Criterion>;
using Entries = BaseEvaluationGraph::Entries;
using TextRows = std::vector<std::vector<std::string>>;

// The column names in the order in which validation_rows fills its cells; a column added or moved
// here has to change there too. The static list is built once, so the returned reference stays
// valid.
const std::vector<std::string>& validation_header()
{
    static const std::vector<std::string> header{"status", "name", "formula", "blank_correction"};
    return header;
}

// Asks the assay for its protocol at each call instead of keeping a copy, so every run of the
// criteria source works on the current list. Without a protocol the list is empty, and
// validation_rows then gives no rows.
Criteria protocol_criteria(const BaseAssay& assay)
{
    const auto protocol = assay.protocol_base();
    return protocol ? protocol->validation_criteria() : Criteria{};
}

Criteria enabled_criteria(const Criteria& criteria)
{
    Criteria enabled;
    // The criteria keep their relative order, because texts, environments and results are matched
    // to this list by index alone.
    std::copy_if(criteria.begin(), criteria.end(), std::back_inserter(enabled),
                 [](const Criterion& criterion) { return criterion.enabled; });
    return enabled;
}

std::vector<std::string> formula_texts(const Criteria& criteria)
{
    std::vector<std::string> texts;
    texts.reserve(criteria.size());
    for (const auto& criterion : criteria)
        texts.push_back(criterion.formula.text);
    return texts;
}

bool is_blank_entry(const LabelledMeasurements& entry)
{
    return data::label_type(entry.label) == data::LabelType::Blank;
}

// Every reading of every entry but the blanks less the blank's first value.
Entries corrected_by_single_blank(Entries entries, double blank)
{
    // Works on its own copy, so the uncorrected entries stay usable for the plain environment.
    // Blanks are skipped and keep their measured values.
    for (auto& entry : entries) {
        if (is_blank_entry(entry))
            continue;
        for (auto& reading : entry.measurements)
            reading.value -= blank;
    }
    return entries;
}

// Reading i of every entry but the blanks less the blank value i; NaN where
// the blank values are shorter or NaN.
Entries corrected_point_wise(Entries entries, const std::vector<float>& blank)
{
    for (auto& entry : entries) {
        if (is_blank_entry(entry))
            continue;
        for (std::size_t i = 0; i < entry.measurements.size(); ++i) {
            auto& value = entry.measurements[i].value;
            // The length is tested before the value is read. With blank values {0.5, NaN} and
            // readings {2.0, 2.5, 3.0} the result is {1.5, NaN, NaN}: a position without a usable
            // blank must not pass as corrected.
            if (i < blank.size() && !std::isnan(blank[i]))
                value -= static_cast<double>(blank[i]);
            else
                value = std::numeric_limits<double>::quiet_NaN();
        }
    }
    return entries;
}

// The reduced entries less the blank value that the result tables subtract,
// taken from the wells as measured.
Entries blank_corrected(const Entries& entries, const Entries& measured, bool single_blank)
{
    // An empty result means there is nothing to subtract, so the entries go back unchanged; this
    // test also guards the front() below.
    const auto blank = blank_corrections(measured);
    if (blank.empty())
        return entries;
    // With blank values {0.5, 0.75} and readings {2.0, 3.0}, the single blank gives {1.5, 2.5} and
    // the point-wise way {1.5, 2.25}.
    if (single_blank)
        return corrected_by_single_blank(entries, static_cast<double>(blank.front()));
    return corrected_point_wise(entries, blank);
}

flow::FormulaEnvironments validation_environments(const Criteria& criteria, const Entries& entries,
                                                  const Entries& measured, bool single_blank)
{
    const Entries corrected = blank_corrected(entries, measured, single_blank);
    const auto plain_environment = BaseEvaluationGraph::make_base_environment(entries);
    const auto corrected_environment = BaseEvaluationGraph::make_base_environment(corrected);
    flow::FormulaEnvironments environments;
    environments.reserve(criteria.size());
    // Environment i belongs to criterion i, so one is pushed for each criterion, whichever of the
    // two it uses.
    for (const auto& criterion : criteria)
        environments.push_back(criterion.formula.use_blank_correction ? corrected_environment : plain_environment);
    return environments;
}

TextRows validation_rows(const Criteria& criteria, const flow::FormulaResults<bool>& results)
{
    TextRows rows;
    const std::size_t count = std::min(criteria.size(), results.size());
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A result without a value is shown as "fail", just like a formula that gave false;
        // has_value() has to come first, as the result may hold nothing to dereference.
        const bool passed = results[i].has_value() && *results[i];
        rows.push_back({passed ? "pass" : "fail", criteria[i].name, criteria[i].formula.text,
                        criteria[i].formula.use_blank_correction ? "on" : "off"});
    }
    return rows;
}

} // namespace

} // namespace detail::assay_validation

// Builds two branches that meet in the evaluator: measurements are reduced and labelled to make
// the environments, while the filtered criteria supply the formula texts. Its results then go
// through the rows node to the sink. Each node is made after those it reads, which fits the
// last-to-first destruction in BaseEvaluationGraphPrivate.
void BaseEvaluationGraph::add_assay_validation_to_graph(orv::foundation::flow::Source<Entries>& measurements)
{
    namespace flow = orv::foundation::flow;
    namespace validation = detail::assay_validation;
    using Criteria = std::vector<data::protocol::BaseProtocol::Criterion>;
    using TextRows = std::vector<std::vector<std::string>>;

    // The node functions capture this shared pointer, so the assay outlives them even after the
    // private part has let go of its own.
    const std::shared_ptr<BaseAssay> validated = d->assay;
    if (!validated)
        return;
    const auto protocol = validated->protocol_base();
    // Decided once, while the graph is built: with no criteria at this point no node is added, and
    // no sink writes a table.
    if (!protocol || protocol->validation_criteria_count() == 0)
        return;

    auto& reduced = add_reduce_duplicates_node(measurements.output<0>(), "Validation duplicate reduction");
    auto& labelled = add_reduced_to_label_node(reduced.output<0>(), "Validation reduced to label");

    auto& criteria = keep(std::make_unique<flow::Source<Criteria>>(evaluation_graph(), "Validation Criterion"));
    criteria.producer = [validated] { return validation::protocol_criteria(*validated); };

    auto& enabled = keep(std::make_unique<flow::Transform<Criteria, Criteria>>(
        evaluation_graph(), &validation::enabled_criteria, "Filter Enabled Criterion"));
    enabled.input<0>().do_set_source(criteria.output<0>());

    // Kinetic state and the graph's blank rule are asked at every run; the
    // rule through the private part, which follows the graph into a move.
    detail::BaseEvaluationGraphPrivate* self = d.get();
    // The blank value comes from the wells as measured (In 2), as the result
    // tables take it.
    auto& environments =
        keep(std::make_unique<flow::Transform<flow::FormulaEnvironments, Criteria, Entries, Entries>>(
            evaluation_graph(),
            [self, validated](const Criteria& enabled_criteria, const Entries& entries, const Entries& measured) {
                // Only a kinetic assay asks for the graph's blank rule; any other takes the
                // point-wise way.
                const bool single_blank =
                    validated->is_kinetic() && self->owner->validation_use_single_blank_for_kinetic();
                return validation::validation_environments(enabled_criteria, entries, measured, single_blank);
            },
            "Build Validation Environment Batch"));
    // The inputs follow the function's parameter order. Inputs 1 and 2 both carry Entries, so
    // swapping them would still compile but take the blank from the reduced series.
    environments.input<0>().do_set_source(enabled.output<0>());
    environments.input<1>().do_set_source(labelled.output<0>());
    environments.input<2>().do_set_source(measurements.output<0>());

    auto& formulas = keep(std::make_unique<flow::Transform<std::vector<std::string>, Criteria>>(
        evaluation_graph(), &validation::formula_texts, "Build Formula Batch"));
    formulas.input<0>().do_set_source(enabled.output<0>());

    auto& evaluator = keep(std::make_unique<flow::BatchEvaluator<bool>>(evaluation_graph(), "Evaluator"));
    // Texts and environments both come from the filtered list, so text i is evaluated in
    // environment i.
    evaluator.input<0>().do_set_source(formulas.output<0>());
    evaluator.input<1>().do_set_source(environments.output<0>());

    auto& rows = keep(std::make_unique<flow::Transform<TextRows, Criteria, flow::FormulaResults<bool>>>(
        evaluation_graph(), &validation::validation_rows, "Results"));
    // Has to read the filtered list, not all criteria. With A disabled and B enabled there is one
    // result, B's; paired with the full list it would appear beside A's name.
    rows.input<0>().do_set_source(enabled.output<0>());
    rows.input<1>().do_set_source(evaluator.output<0>());

    auto& sink = keep(std::make_unique<flow::Sink<TextRows>>(
        evaluation_graph(),
        [validated](const TextRows& table) {
            // When every criterion is disabled this still runs with the header and an empty table.
            validated->set_validation_result(validation::validation_header(), table);
        },
        "Results Sink"));
    sink.input<0>().do_set_source(rows.output<0>());
}

} // namespace data::assay
