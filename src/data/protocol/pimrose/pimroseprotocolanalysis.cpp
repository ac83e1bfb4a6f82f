// The analysis-dependent half of PimroseProtocol: evaluation and analysis,
// the evaluation formula, units, fitting settings, standards and the default
// validation criterion.
#include "data/protocol/pimrose/pimroseprotocol.h"

#include "data/fittingsparametersaccessor.h"
#include "data/protocol/pimrose/pimroseprotocolprivate.h"
#include "data/resulttablehelpers.h"
#include "foundation/data/module/v1/fitting.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/math/fittingdispatch.h"

#include <QMetaEnum>

#include <fmt/format.h>

#include <any>
#include <stdexcept>
#include <string>
#include <variant>

namespace data::protocol::pimrose {

namespace analysis_detail {

using StandardsTable = orv::foundation::data::module::v3::Table;

// The enumerator's name, or its number for a value outside the enumeration.
template <typename Enum>
std::string enumerator_text(Enum value)
{
    // valueToKey returns null for a number without an enumerator, and building a std::string from
    // null is undefined, so such a value falls back to its decimal number.
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return name ? std::string(name) : std::to_string(static_cast<int>(value));
}

// Tells whether the value is one of the three analyses that set_analysis has a case for. An enum
// variable can hold any number cast into it, for example one read from outside, and only such a
// value reaches the final return. A new enumerator has to be added here as well as in
// set_analysis, or it is refused as invalid.
bool is_known_analysis(Analysis analysis)
{
    switch (analysis) {
    case Analysis::NoAnalysis:
    case Analysis::Direct:
    case Analysis::Regression: return true;
    }
    return false;
}

// The cell of `row` under the header `name`; throws when the header, the cell
// or its value is missing.
const StandardsTable::Value& standard_cell(const StandardsTable& table, const std::vector<StandardsTable::Cell>& row,
                                           const std::string& name)
{
    // The column comes from the table's headers while the cells come from the row, so a row may be
    // shorter than the headers. With column 2 and a row of two cells, 2 >= 2 throws before the row
    // is indexed; a cell that is present but empty throws too.
    const std::size_t column = table.col_index(name);
    if (column >= row.size() || !row[column])
        throw std::runtime_error("Table value is missing.");
    // The reference points into the caller's row and is valid only while that row lives unchanged.
    return *row[column];
}

std::string standard_text(const StandardsTable& table, const std::vector<StandardsTable::Cell>& row,
                          const std::string& name)
{
    // No conversion is tried: a number stored in a text column is an error, not a string of its
    // digits.
    const auto* text = std::get_if<orv::foundation::data::v1::StringValue>(&standard_cell(table, row, name).as_variant());
    if (!text)
        throw std::runtime_error("Table value is not of type string.");
    return text->value;
}

float standard_number(const StandardsTable& table, const std::vector<StandardsTable::Cell>& row,
                      const std::string& name)
{
    // Only a double cell is accepted; text that happens to read as a number throws.
    const auto* number = std::get_if<orv::foundation::data::v1::DoubleValue>(&standard_cell(table, row, name).as_variant());
    if (!number)
        throw std::runtime_error("Table value is not of type double.");
    // KnownLabel holds a float, so digits beyond float precision are lost here. A stored 0.1 that
    // is read and written back through standard_row becomes about 0.1000000015.
    return static_cast<float>(number->value.value);
}

// Reads by header name, so the order of the columns does not matter here. One missing or wrongly
// typed cell throws, and the caller never gets a half-filled label. standard_row writes by
// position instead, so a row reads back correctly only when the headers are in the order name,
// short_name, concentration.
data::KnownLabel standard_from_row(const StandardsTable& table, const std::vector<StandardsTable::Cell>& row)
{
    data::KnownLabel label;
    label.name = standard_text(table, row, "name");
    label.short_name = standard_text(table, row, "short_name");
    label.concentration = standard_number(table, row, "concentration");
    return label;
}

// Name, short name and concentration, in this order, whatever the headers say.
std::vector<StandardsTable::Cell> standard_row(const data::KnownLabel& label)
{
    using orv::foundation::data::v1::DoubleValue;
    using orv::foundation::data::v1::StringValue;
    std::vector<StandardsTable::Cell> row;
    row.emplace_back(StandardsTable::Value(StringValue{label.name}));
    row.emplace_back(StandardsTable::Value(StringValue{label.short_name}));
    row.emplace_back(StandardsTable::Value(DoubleValue{static_cast<double>(label.concentration)}));
    return row;
}

} // namespace analysis_detail

// Not stored anywhere: it follows from the analysis, and Direct and Regression both count as
// Quantitative.
Evaluation PimroseProtocol::evaluation() const
{
    return analysis() == Analysis::NoAnalysis ? Evaluation::NoEvaluation : Evaluation::Quantitative;
}

void PimroseProtocol::set_evaluation(Evaluation evaluation)
{
    // This return also protects a regression. Its evaluation is already Quantitative, so asking
    // for Quantitative again leaves it alone, whereas going on would switch the protocol to
    // Direct.
    if (evaluation == this->evaluation())
        return;
    detail::pimrose_protocol_log()->debug("Setting evaluation method of protocol {} to {}.", *this,
                                          analysis_detail::enumerator_text(evaluation));
    // No signal of its own: the base answers analysis_changed with evaluation_changed.
    set_analysis(evaluation == Evaluation::NoEvaluation ? Analysis::NoAnalysis : Analysis::Direct);
}

// The analysis is not a stored value but follows from which workflow module the record holds. The
// direct module is looked at first and would win if both were present; set_analysis takes the old
// module out before it puts a new one in.
Analysis PimroseProtocol::analysis() const
{
    if (d->record.cuvette_multi_readout_workflow)
        return Analysis::Direct;
    if (d->record.cuvette_regression_workflow)
        return Analysis::Regression;
    return Analysis::NoAnalysis;
}

// Swaps the workflow module of the record. The module being left is put aside under its analysis,
// and the one kept from an earlier visit to the new analysis comes back; without a kept one the
// default module is used. Switching from Regression to Direct and back therefore restores the
// earlier regression settings.
void PimroseProtocol::set_analysis(Analysis analysis)
{
    // Without a workflow module no later call could set the protocol right:
    // a value outside the enumeration changes nothing.
    if (!analysis_detail::is_known_analysis(analysis)) {
        detail::pimrose_protocol_log()->error("Invalid analysis {} for protocol {}.", static_cast<int>(analysis),
                                              *this);
        return;
    }
    // Going on with an unchanged analysis would take out the module and run the whole change for
    // nothing.
    if (analysis == this->analysis())
        return;
    detail::pimrose_protocol_log()->debug("Setting analysis method of protocol {} to {}.", *this,
                                          analysis_detail::enumerator_text(analysis));
    // Must be read before the module is taken out, because analysis() looks at the modules in the
    // record and would give a different answer afterwards.
    const Analysis leaving = this->analysis();
    keep_analysis(leaving, d->take_workflow_module());
    // The pointer form of any_cast below gives null for an empty any or another type instead of
    // throwing, and null selects the default module. The kept value is a local, so its module can
    // be moved into the record.
    std::any kept = take_kept_module(analysis);
    auto& record = d->record;
    const auto& defaults = detail::pimrose_default_modules();
    switch (analysis) {
    case Analysis::Regression:
        // The module goes into the record first, and the parameter list is then handed over from
        // the record, since the local module has been moved from.
        if (auto* module = std::any_cast<detail::RegressionWorkflow>(&kept)) {
            record.cuvette_regression_workflow = std::move(*module);
            // The kept parameters are announced as a new list.
            fitting_parameters()->set_module_parameters(record.cuvette_regression_workflow->fitting_parameters);
        } else {
            record.cuvette_regression_workflow = defaults.regression;
            // The default module must already be in the record here: fitting_algorithm() reads the
            // method from it and would answer None without it. The parameters then match the
            // default algorithm.
            fitting_parameters()->set_parameters(orv::foundation::math::parameter_template(fitting_algorithm()));
        }
        break;
    case Analysis::Direct: {
        auto* module = std::any_cast<detail::MultiReadoutWorkflow>(&kept);
        record.cuvette_multi_readout_workflow = module ? std::move(*module) : defaults.multi;
        // Runs after the assignment, so that the record already holds the direct module, kept or
        // default.
        d->synchronise_formula();
        break;
    }
    case Analysis::NoAnalysis: {
        auto* module = std::any_cast<detail::SimpleWorkflow>(&kept);
        record.simple_workflow = module ? std::move(*module) : defaults.simple;
        break;
    }
    }
    // Comes last, when the record holds the new module and analysis() already gives the new value;
    // base_steps() is also evaluated only at this point.
    finish_analysis_change(leaving, analysis, d->base_steps());
}

// An empty string can mean an empty formula or that there is no direct module to read from.
std::string PimroseProtocol::evaluation_formula() const
{
    const auto* module = d->direct_module("evaluation_formula");
    return module ? module->evaluation_formula.text : std::string();
}

void PimroseProtocol::set_evaluation_formula(std::string text)
{
    auto* module = d->direct_module("set_evaluation_formula");
    if (!module || module->evaluation_formula.text == text)
        return;
    // Stored before the formula object is told, because text_changed calls this method again from
    // inside set_text. Storing afterwards would overwrite the stripped text with the raw one.
    module->evaluation_formula.text = text;
    detail::pimrose_protocol_log()->debug("Setting evaluation formula of protocol {} to {}.", *this, text);
    // The formula object removes white space; a changed text comes back here
    // through its text_changed and is stored in that form.
    d->formula->set_text(QString::fromStdString(text));
    // An object that held the stripped text already stays silent: the text
    // is stored without white space here instead.
    const std::string stripped = d->formula->text().toStdString();
    // Example: the object holds "A+B" and "A + B" is set. No signal comes, the record still has
    // the spaces, and the nested call stores "A+B". That call finds the object's text equal to its
    // own and goes no deeper.
    if (module->evaluation_formula.text != stripped)
        set_evaluation_formula(stripped);
    mark_modified();
}

bool PimroseProtocol::evaluation_formula_with_auto_blank() const
{
    // Without a direct module the answer is false, the same as for a switch that is off.
    const auto* module = d->direct_module("evaluation_formula_with_auto_blank");
    return module && module->evaluation_formula.use_blank_correction;
}

void PimroseProtocol::set_evaluation_formula_with_auto_blank(bool enabled)
{
    auto* module = d->direct_module("set_evaluation_formula_with_auto_blank");
    if (!module || module->evaluation_formula.use_blank_correction == enabled)
        return;
    // The record is changed before the signal, so a slot that asks the getter sees the new value,
    // and a slot that sets the same value again ends at the check above.
    module->evaluation_formula.use_blank_correction = enabled;
    detail::pimrose_protocol_log()->debug("Setting evaluation formula with auto blank of protocol {} to {}.", *this,
                                          enabled);
    emit evaluation_formula_with_auto_blank_changed();
    d->formula->set_blank_auto_processing(enabled);
    mark_modified();
}

bool PimroseProtocol::evaluation_formula_with_auto_dilution() const
{
    const auto* module = d->direct_module("evaluation_formula_with_auto_dilution");
    return module && module->evaluation_formula.use_dilution;
}

void PimroseProtocol::set_evaluation_formula_with_auto_dilution(bool enabled)
{
    auto* module = d->direct_module("set_evaluation_formula_with_auto_dilution");
    if (!module || module->evaluation_formula.use_dilution == enabled)
        return;
    module->evaluation_formula.use_dilution = enabled;
    detail::pimrose_protocol_log()->debug("Setting evaluation formula with auto dilution of protocol {} to {}.",
                                          *this, enabled);
    emit evaluation_formula_with_auto_dilution_changed();
    // The formula object keeps the opposite switch, manual processing, so the value is inverted:
    // automatic dilution on means manual processing off.
    d->formula->set_dilution_manual_processing(!enabled);
    mark_modified();
}

std::string PimroseProtocol::measurement_unit() const
{
    return "OD";
}

std::string PimroseProtocol::evaluation_unit() const
{
    // A null field reads as an empty unit; has_evaluation_unit() tells from the analysis whether a
    // unit applies at all.
    const std::string* unit = d->field(detail::unit_field, "evaluation_unit");
    return unit ? *unit : std::string();
}

bool PimroseProtocol::has_evaluation_unit() const
{
    return analysis() != Analysis::NoAnalysis;
}

void PimroseProtocol::set_evaluation_unit(std::string unit)
{
    std::string* stored = d->field(detail::unit_field, "set_evaluation_unit");
    if (!stored || *stored == unit)
        return;
    *stored = unit;
    detail::pimrose_protocol_log()->debug("Setting evaluation unit of protocol {} to {}.", *this, unit);
    d->formula->set_unit(QString::fromStdString(unit));
    // The argument is read back from the record through the getter, so the new unit has to be
    // stored before this line.
    emit evaluation_unit_changed(q_evaluation_unit());
    mark_modified();
}

QString PimroseProtocol::q_evaluation_unit() const
{
    return QString::fromStdString(evaluation_unit());
}

// Goes through the plain setter, so an unchanged unit is ignored and a changed one is announced in
// the same way.
void PimroseProtocol::q_set_evaluation_unit(const QString& unit)
{
    set_evaluation_unit(unit.toStdString());
}

BaseProtocol::FittingAlgorithm PimroseProtocol::fitting_algorithm() const
{
    // Outside a regression there is no stored method, and None is the answer rather than an error.
    // The record has its own enumeration, which is converted to the one used for the mathematics.
    const auto* module = d->regression_module("fitting_algorithm");
    return module ? orv::foundation::data::module::v1::to_math_algorithm(module->fitting_method)
                  : FittingAlgorithm::None;
}

bool PimroseProtocol::set_fitting_algorithm_impl(FittingAlgorithm algorithm)
{
    // The member pointer selects the field of the regression module to write, after conversion to
    // the record's own enumeration. The result is passed on to the caller unchanged.
    return d->store_in_regression(&detail::RegressionWorkflow::fitting_method,
                                  orv::foundation::data::module::v1::from_math_algorithm(algorithm),
                                  "set_fitting_algorithm_impl");
}

BaseProtocol::FittingWeightMode PimroseProtocol::fitting_weight_mode() const
{
    const auto* module = d->regression_module("fitting_weight_mode");
    return module ? orv::foundation::data::module::v1::to_math_weight_mode(module->weight_mode)
                  : FittingWeightMode::Unit;
}

bool PimroseProtocol::set_fitting_weight_mode_impl(FittingWeightMode mode)
{
    return d->store_in_regression(&detail::RegressionWorkflow::weight_mode,
                                  orv::foundation::data::module::v1::from_math_weight_mode(mode),
                                  "set_fitting_weight_mode_impl");
}

// The reference leads into the record's regression module. It must not be held across
// set_analysis, which takes that module out of the record.
std::optional<std::reference_wrapper<BaseProtocol::FittingParameterList>> PimroseProtocol::fitting_parameters_ref()
{
    auto& module = d->record.cuvette_regression_workflow;
    if (!module)
        return std::nullopt;
    return std::ref(module->fitting_parameters);
}

std::optional<std::reference_wrapper<const BaseProtocol::FittingParameterList>>
PimroseProtocol::fitting_parameters_ref() const
{
    const auto& module = d->record.cuvette_regression_workflow;
    if (!module)
        return std::nullopt;
    return std::cref(module->fitting_parameters);
}

// Builds the labels anew from the table on each call. Unreadable rows are left out, so positions
// in the result can differ from table rows: with row 1 unreadable, row 2 is the second label.
// remove_standard and update_standard count table rows.
std::vector<data::KnownLabel> PimroseProtocol::standards() const
{
    const auto* module = d->regression_module("standards");
    if (!module)
        return {};
    const auto& table = module->standards;
    std::vector<data::KnownLabel> labels;
    labels.reserve(table.items.size());
    for (const auto& row : table.items) {
        // The try stands inside the loop, so an unreadable row costs only itself and the rows
        // after it are still loaded.
        try {
            labels.push_back(analysis_detail::standard_from_row(table, row));
        } catch (const std::exception& error) {
            detail::pimrose_protocol_log()->error("Failure on loading stored standard: {} with error: {}",
                                                  fmt::format("[{}]", fmt::join(stringify_table_row(row), ", ")),
                                                  error.what());
        }
    }
    return labels;
}

void PimroseProtocol::add_new_standard(const data::KnownLabel& label)
{
    auto* module = d->regression_module("add_new_standard");
    if (!module)
        return;
    auto& rows = module->standards.items;
    rows.push_back(analysis_detail::standard_row(label));
    // Sent after the row is in, with the row's own index: adding to two rows gives three and
    // announces 2.
    emit standard_added(rows.size() - 1);
    mark_modified();
}

void PimroseProtocol::remove_last_standard()
{
    auto* module = d->regression_module("remove_last_standard");
    // pop_back on an empty vector is undefined, so an empty table returns here without a signal or
    // a modified mark.
    if (!module || module->standards.items.empty())
        return;
    auto& rows = module->standards.items;
    rows.pop_back();
    // After the removal the size equals the index the row had: of three rows the last had index 2,
    // and two remain.
    emit standard_removed(rows.size());
    mark_modified();
}

void PimroseProtocol::remove_standard(std::size_t index)
{
    auto* module = d->regression_module("remove_standard");
    // An index past the end changes nothing, and for an empty table that is every index.
    if (!module || index >= module->standards.items.size())
        return;
    auto& rows = module->standards.items;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    emit standard_removed(index);
    mark_modified();
}

void PimroseProtocol::update_standard(std::size_t index, const data::KnownLabel& label)
{
    auto* module = d->regression_module("update_standard");
    if (!module || index >= module->standards.items.size())
        return;
    // The whole row is replaced by the three cells of the label, so nothing of the old row is
    // carried over.
    module->standards.items[index] = analysis_detail::standard_row(label);
    mark_modified();
}

BaseProtocol::Criterion PimroseProtocol::default_validation_criterion() const
{
    Criterion criterion;
    criterion.enabled = true;
    // Each call draws a new id, so two default criteria can be told apart. Blank correction
    // follows the protocol's current setting, while dilution and concentration start switched off.
    criterion.formula.id = orv::foundation::data::record::random_uuid();
    criterion.formula.use_blank_correction = use_blank_correction();
    criterion.formula.use_dilution = false;
    criterion.formula.use_concentration = false;
    return criterion;
}

} // namespace data::protocol::pimrose
