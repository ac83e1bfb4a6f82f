// What an analysis change of a protocol resets, kept while the protocol
// object lives, so that one click on another analysis (or on kinetic) never
// loses the user's settings: returning brings them back.
#include "data/protocol/baseprotocol.h"

#include "data/protocol/baseprotocolprivate.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <variant>

namespace data::protocol {

namespace detail {

namespace {

const std::vector<BaseProtocol::Step>& steps_of(const BaseProtocol::WorkflowSteps* module)
{
    static const std::vector<BaseProtocol::Step> none;
    return module ? module->steps : none;
}

// The readout and timer steps of `steps`, in their order.
std::vector<BaseProtocol::Step> generated_steps(const std::vector<BaseProtocol::Step>& steps)
{
    std::vector<BaseProtocol::Step> generated;
    std::ranges::copy_if(steps, std::back_inserter(generated), [](const BaseProtocol::Step& step) {
        return !std::holds_alternative<BaseProtocol::WorkflowSteps::Custom>(step.as_variant());
    });
    return generated;
}

bool same_kinds(const std::vector<BaseProtocol::Step>& a, const std::vector<BaseProtocol::Step>& b)
{
    return std::ranges::equal(a, b, [](const BaseProtocol::Step& x, const BaseProtocol::Step& y) {
        return x.index() == y.index();
    });
}

} // namespace

bool BaseProtocolPrivate::replace_workflow_steps(std::vector<BaseProtocol::Step> target)
{
    auto& steps = ensure_workflow_module().steps;
    const auto differ = std::ranges::mismatch(steps, target);
    const auto first = static_cast<std::size_t>(differ.in1 - steps.begin());
    if (first == steps.size() && first == target.size())
        return false;
    const std::size_t old_size = steps.size();
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(first), steps.end());
    std::move(target.begin() + static_cast<std::ptrdiff_t>(first), target.end(), std::back_inserter(steps));
    for (std::size_t index = old_size; index > first; --index)
        emit protocol->workflow_step_removed(index - 1);
    for (std::size_t index = first; index < steps.size(); ++index)
        emit protocol->workflow_step_added(index);
    return true;
}

void BaseProtocolPrivate::restore_emptied_criteria(const std::vector<BaseProtocol::Criterion>& kept)
{
    const auto* module = validation_module();
    if (!module)
        return;
    // Criteria are found by their formula's id; only a formula that is empty
    // now gets its text back, so an edit made since then stays.
    for (const auto& before : kept) {
        if (before.formula.text.empty())
            continue;
        const auto& criteria = validation_module()->criteria;
        const auto now = std::ranges::find_if(criteria, [&before](const BaseProtocol::Criterion& criterion) {
            return criterion.formula.id == before.formula.id;
        });
        if (now == criteria.end() || !now->formula.text.empty())
            continue;
        BaseProtocol::Criterion restored = *now;
        restored.formula.text = before.formula.text;
        protocol->update_validation_criteria(static_cast<std::size_t>(now - criteria.begin()), restored);
    }
}

} // namespace detail

void BaseProtocol::keep_analysis(Analysis leaving, std::any module)
{
    auto& kept = d->kept_analyses[leaving];
    kept.module = std::move(module);
    kept.steps_before = detail::steps_of(d->workflow_module());
    kept.steps_after.clear();
    const auto* validation = d->validation_module();
    kept.criteria = validation ? validation->criteria : std::vector<Criterion>();
}

std::any BaseProtocol::take_kept_module(Analysis entering)
{
    const auto found = d->kept_analyses.find(entering);
    return found == d->kept_analyses.end() ? std::any() : std::exchange(found->second.module, std::any());
}

void BaseProtocol::finish_analysis_change(Analysis leaving, Analysis entering, std::vector<Step> base)
{
    auto returning = d->kept_analyses.extract(entering);
    // Kept steps return only where the analysis generates steps of the same
    // kinds now; a kinetic protocol generates its one kinetic step instead,
    // whatever steps an endpoint analysis kept.
    auto kept_generated = returning ? detail::generated_steps(returning.mapped().steps_before)
                                    : std::vector<Step>();
    const bool steps_return = returning && measurement_method() != MeasurementMethod::Kinetic
                              && detail::same_kinds(kept_generated, base);
    if (steps_return && detail::steps_of(d->workflow_module()) == returning.mapped().steps_after) {
        // Nobody touched the steps since the analysis was left: they come
        // back exactly, generated steps with the user's texts in their places.
        if (d->replace_workflow_steps(std::move(returning.mapped().steps_before)))
            mark_modified();
    } else {
        set_base_workflow_steps(steps_return ? std::move(kept_generated) : std::move(base));
    }
    if (const auto left = d->kept_analyses.find(leaving); left != d->kept_analyses.end())
        left->second.steps_after = detail::steps_of(d->workflow_module());
    emit analysis_changed(entering);
    if (returning)
        d->restore_emptied_criteria(returning.mapped().criteria);
    mark_modified();
}

bool BaseProtocol::analysis_reset_locked() const
{
    if (!locked() || analysis() == Analysis::NoAnalysis)
        return false;
    return std::ranges::any_of(
        std::array{RestrictionKey::EvaluationMethod, RestrictionKey::CustomWorkflow, RestrictionKey::AssayValidation},
        [this](RestrictionKey key) { return is_read_only_restriction(key) || is_hidden_restriction(key); });
}

} // namespace data::protocol
