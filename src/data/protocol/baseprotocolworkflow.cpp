// The workflow steps and assay validation criteria of BaseProtocol.
#include "data/protocol/baseprotocol.h"

#include "data/protocol/baseprotocolprivate.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QString>

#include <algorithm>
#include <type_traits>
#include <variant>

namespace data::protocol {

namespace detail {

namespace {

using orv::foundation::logging::detail::logger;
using AssayValidationModule = orv::foundation::data::module::v1::AssayValidation;

// An add may pad a list with at most this many default entries; a larger gap
// (in practice a negative index from the views) is refused instead of
// exhausting memory.
constexpr std::size_t max_list_padding = 10'000;

bool padding_within_limit(std::size_t index, std::size_t size)
{
    return index <= size || index - size <= max_list_padding;
}

// Inserts before `index`; at or past the end, pads with `make_default()`
// entries up to `index` first.
template <typename Entry, typename MakeDefault>
void insert_padded(std::vector<Entry>& entries, std::size_t index, Entry entry, MakeDefault make_default)
{
    if (index < entries.size()) {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
        return;
    }
    entries.reserve(index + 1);
    while (entries.size() < index)
        entries.push_back(make_default());
    entries.push_back(std::move(entry));
}

bool is_custom_step(const BaseProtocol::Step& step)
{
    return std::holds_alternative<BaseProtocol::WorkflowSteps::Custom>(step.as_variant());
}

// The name of a readout or timer step; none for a custom step.
std::string* base_step_name(BaseProtocol::Step& step)
{
    return std::visit(
        [](auto& alternative) -> std::string* {
            if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, BaseProtocol::WorkflowSteps::Custom>)
                return nullptr;
            else
                return &alternative.name;
        },
        step.as_variant());
}

// Whether a step's name is one the protocols' step rules give in the current
// language: "Readout", "Timer" or "Kinetic", alone or followed by " #<n>".
// Any other name is the user's.
bool is_generated_step_name(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    for (const char* id : {"workflow-readout-step", "workflow-timer-step", "workflow-kinetic-readout-step"}) {
        const QString word = qtTrId(id);
        if (text == word)
            return true;
        const QString numbered = word + QStringLiteral(" #");
        if (text.size() > numbered.size() && text.startsWith(numbered)) {
            const QStringView number = QStringView(text).mid(numbered.size());
            if (std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }))
                return true;
        }
    }
    return false;
}

// A kept step whose name the step rule gave takes the name the rule gives it
// now ("Readout" becomes "Readout #1" once a second readout follows); a name
// the user gave stays, as does the rest of the step. Whether it changed.
bool adopt_generated_name(BaseProtocol::Step& kept, BaseProtocol::Step& base)
{
    std::string* name = base_step_name(kept);
    std::string* wanted = base_step_name(base);
    if (!name || !wanted || *name == *wanted || !is_generated_step_name(*name))
        return false;
    *name = *wanted;
    return true;
}

const std::vector<BaseProtocol::Step>& no_workflow_steps()
{
    static const std::vector<BaseProtocol::Step> empty;
    return empty;
}

constexpr const char* missing_workflow_module = "Missing workflow module.";
constexpr const char* missing_validation_to_edit = "Missing assay_validation.";
constexpr const char* removal_out_of_range = "Index for removal is out of range. Nothing removed!";
constexpr const char* update_out_of_range = "Index for update is out of range. Nothing updated!";
constexpr const char* insertion_out_of_range = "Index for insertion is out of range. Nothing added!";
constexpr const char* missing_validation_to_read = "Missing validation module.";

void log_list_error(const char* message)
{
    logger(log_c_app())->error(message);
}

// Whether `index` names an entry of `entries` (null while the list's module
// is missing); logs `missing_module` or `out_of_range` when it does not.
template <typename Entry>
bool names_entry(const std::vector<Entry>* entries, std::size_t index, const char* missing_module,
                 const char* out_of_range)
{
    if (!entries) {
        log_list_error(missing_module);
        return false;
    }
    if (index >= entries->size()) {
        log_list_error(out_of_range);
        return false;
    }
    return true;
}

} // namespace

BaseProtocol::WorkflowSteps* BaseProtocolPrivate::workflow_module() const
{
    return find_module(protocol->common_data().workflow_steps, workflow_steps_urn);
}

BaseProtocol::WorkflowSteps& BaseProtocolPrivate::ensure_workflow_module()
{
    if (auto* module = workflow_module())
        return *module;
    auto& module = add_module(protocol->common_data().workflow_steps, protocol->default_workflow_steps_module(),
                              workflow_steps_urn);
    logger(log_c_app())->debug("Adding initial workflowsteps to protocol {}", *protocol);
    return module;
}

AssayValidationModule* BaseProtocolPrivate::validation_module() const
{
    return find_module(protocol->common_data().assay_validations, assay_validation_urn);
}

AssayValidationModule& BaseProtocolPrivate::ensure_validation_module()
{
    if (auto* module = validation_module())
        return *module;
    auto& module = add_module(protocol->common_data().assay_validations, AssayValidationModule{},
                              assay_validation_urn);
    logger(log_c_app())->debug("Adding initial assay_validation to protocol {}", *protocol);
    return module;
}

} // namespace detail

const std::vector<BaseProtocol::Step>& BaseProtocol::workflow_steps() const
{
    const auto* module = d->workflow_module();
    if (!module) {
        detail::log_list_error(detail::missing_workflow_module);
        return detail::no_workflow_steps();
    }
    return module->steps;
}

void BaseProtocol::add_workflow_step(std::size_t index, const Step& step)
{
    const auto* existing = d->workflow_module();
    if (!detail::padding_within_limit(index, existing ? existing->steps.size() : 0)) {
        detail::log_list_error(detail::insertion_out_of_range);
        return;
    }
    // A copy: `step` may be an element of the list that grows.
    detail::insert_padded(d->ensure_workflow_module().steps, index, Step(step),
                          [] { return Step(WorkflowSteps::Custom{}); });
    orv::foundation::logging::detail::logger(log_c_app())->debug("Adding workflow step to protocol {}.", *this);
    emit workflow_step_added(index);
    mark_modified();
}

void BaseProtocol::remove_workflow_step(std::size_t index)
{
    auto* module = d->workflow_module();
    if (!detail::names_entry(module ? &module->steps : nullptr, index, detail::missing_workflow_module,
                             detail::removal_out_of_range))
        return;
    module->steps.erase(module->steps.begin() + static_cast<std::ptrdiff_t>(index));
    emit workflow_step_removed(index);
    mark_modified();
}

void BaseProtocol::update_workflow_step(std::size_t index, const Step& step)
{
    auto* module = d->workflow_module();
    if (!detail::names_entry(module ? &module->steps : nullptr, index, detail::missing_workflow_module,
                             detail::update_out_of_range))
        return;
    module->steps[index] = step;
    emit workflow_step_changed(index);
    mark_modified();
}

bool BaseProtocol::move_workflow_steps(std::size_t start_index, std::size_t count, std::size_t end_index)
{
    auto* module = d->workflow_module();
    if (!module) {
        detail::log_list_error(detail::missing_workflow_module);
        return false;
    }
    auto& steps = module->steps;
    const std::size_t size = steps.size();
    // The last step never moves and nothing moves behind it. Written without
    // start_index + count, which could wrap around.
    if (start_index >= size || end_index >= size || count == 0 || count >= size - start_index)
        return false;
    const std::size_t block_end = start_index + count;
    // An end index strictly inside the block names no place to go.
    if (end_index > start_index && end_index < block_end)
        return false;
    const auto at = [&steps](std::size_t index) { return steps.begin() + static_cast<std::ptrdiff_t>(index); };
    if (end_index > block_end)
        std::rotate(at(start_index), at(block_end), at(end_index));
    else if (end_index < start_index)
        std::rotate(at(end_index), at(start_index), at(block_end));
    // A move onto itself changes nothing and still reports the move.
    emit workflow_steps_moved(start_index, count, end_index);
    mark_modified();
    return true;
}

void BaseProtocol::set_base_workflow_steps(std::vector<Step> base)
{
    auto& steps = d->ensure_workflow_module().steps;
    // Readout and timer steps stay while they follow `base` in type; a kept
    // step keeps its own content, but for a name the step rule gave it.
    std::size_t cursor = 0;
    std::vector<std::size_t> removed;
    std::vector<std::size_t> renamed; // counted in the list after the removals
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (detail::is_custom_step(steps[index]))
            continue;
        if (cursor < base.size() && base[cursor].index() == steps[index].index()) {
            if (detail::adopt_generated_name(steps[index], base[cursor]))
                renamed.push_back(index - removed.size());
            ++cursor;
        } else {
            removed.push_back(index);
        }
    }
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(*it));
    const std::size_t first_added = steps.size();
    for (std::size_t index = cursor; index < base.size(); ++index)
        steps.push_back(std::move(base[index]));
    const std::size_t end_added = steps.size();

    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        emit workflow_step_removed(*it);
    for (const std::size_t index : renamed)
        emit workflow_step_changed(index);
    for (std::size_t index = first_added; index < end_added; ++index)
        emit workflow_step_added(index);
    if (!removed.empty() || !renamed.empty() || end_added > first_added)
        mark_modified();
}

void BaseProtocol::add_validation_criteria(std::size_t index, const Criterion& criterion)
{
    const auto* existing = d->validation_module();
    if (!detail::padding_within_limit(index, existing ? existing->criteria.size() : 0)) {
        detail::log_list_error(detail::insertion_out_of_range);
        return;
    }
    const std::string name = criterion.name;
    // Each padding criterion is made anew, so each gets a formula id of its own.
    detail::insert_padded(d->ensure_validation_module().criteria, index, Criterion(criterion),
                          [this] { return default_validation_criterion(); });
    orv::foundation::logging::detail::logger(log_c_app())
        ->debug("Adding validation criteria to protocol {} : {}.", *this, name);
    emit validation_criteria_added(index);
    mark_modified();
}

void BaseProtocol::remove_validation_criteria(std::size_t index)
{
    auto* module = d->validation_module();
    if (!detail::names_entry(module ? &module->criteria : nullptr, index, detail::missing_validation_to_edit,
                             detail::removal_out_of_range))
        return;
    module->criteria.erase(module->criteria.begin() + static_cast<std::ptrdiff_t>(index));
    emit validation_criteria_removed(index);
    mark_modified();
}

void BaseProtocol::update_validation_criteria(std::size_t index, const Criterion& criterion)
{
    auto* module = d->validation_module();
    if (!detail::names_entry(module ? &module->criteria : nullptr, index, detail::missing_validation_to_edit,
                             detail::update_out_of_range))
        return;
    module->criteria[index] = criterion;
    emit validation_criteria_updated(index);
    mark_modified();
}

std::optional<BaseProtocol::Criterion> BaseProtocol::validation_criteria(std::size_t index) const
{
    const auto* module = d->validation_module();
    if (!module) {
        detail::log_list_error(detail::missing_validation_to_read);
        return std::nullopt;
    }
    if (index >= module->criteria.size())
        return std::nullopt;
    return module->criteria[index];
}

std::vector<BaseProtocol::Criterion> BaseProtocol::validation_criteria() const
{
    const auto* module = d->validation_module();
    if (!module) {
        detail::log_list_error(detail::missing_validation_to_read);
        return {};
    }
    return module->criteria;
}

int BaseProtocol::validation_criteria_count() const
{
    const auto* module = d->validation_module();
    return module ? static_cast<int>(module->criteria.size()) : 0;
}

} // namespace data::protocol
