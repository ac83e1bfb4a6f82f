#pragma once

#include "data/fittingsparametersaccessor.h"
#include "data/protocol/baseprotocol.h"
#include "data/protocol/restrictionpolicy.h"
#include "foundation/data/module/v1/restrictionpolicy.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace data::protocol::detail {

// One of the two timed spans of the kinetic module: its fields and signals.
struct KineticSpan
{
    const char* name; // "interval" or "duration", for log lines
    std::int64_t BaseProtocol::KineticConfig::*seconds;
    BaseProtocol::KineticConfig::TimeUnit BaseProtocol::KineticConfig::*unit;
    void (BaseProtocol::*value_changed)(qint64);
    void (BaseProtocol::*unit_changed)(TimeUnit);
};

// What leaving an analysis reset: the kind's module of that analysis, and
// the workflow steps and validation criteria as they were before the change
// (and the steps as the change left them).
struct KeptAnalysis
{
    std::any module;
    std::vector<BaseProtocol::Step> steps_before;
    std::vector<BaseProtocol::Step> steps_after;
    std::vector<BaseProtocol::Criterion> criteria;
};

// The state of a BaseProtocol beside its record.
struct BaseProtocolPrivate
{
    BaseProtocolPrivate(BaseProtocol* owner, std::string key);

    // The accessor over the protocol's fitting parameters, made on first use;
    // its changes mark the protocol modified.
    const std::shared_ptr<FittingsParametersAccessor>& ensure_fitting_parameters_accessor();

    // The protocol's own modules; the ensure forms add a missing one (logged).
    BaseProtocol::WorkflowSteps* workflow_module() const;
    BaseProtocol::WorkflowSteps& ensure_workflow_module();
    orv::foundation::data::module::v1::AssayValidation* validation_module() const;
    orv::foundation::data::module::v1::AssayValidation& ensure_validation_module();

    // The kinetic module, or null with the error line.
    BaseProtocol::KineticConfig* kinetic_module() const;
    // A stored unit outside the three counts as Seconds, reported once.
    TimeUnit readable_unit(BaseProtocol::KineticConfig::TimeUnit stored);
    qint64 kinetic_value(const KineticSpan& span);
    TimeUnit kinetic_unit(const KineticSpan& span);
    void set_kinetic_value(const KineticSpan& span, qint64 value);
    void set_kinetic_unit(const KineticSpan& span, TimeUnit unit);

    // Replaces the steps by `steps`, announcing the rows from the first that
    // differs; false when nothing changed.
    bool replace_workflow_steps(std::vector<BaseProtocol::Step> steps);
    // Gives back the validation formulas that a reset emptied.
    void restore_emptied_criteria(const std::vector<BaseProtocol::Criterion>& kept);

    // The protocol's restriction record, or null; finding creates nothing.
    orv::foundation::data::module::v1::RestrictionPolicy* restriction_record() const;
    // The record, added (fresh id, no password, no marks; logged) when missing.
    orv::foundation::data::module::v1::RestrictionPolicy& ensure_restriction_record();
    // The accessor the restriction objects work through, made on first use.
    const RestrictionPolicy::ProtocolAccessor& ensure_restriction_accessor();

    BaseProtocol* protocol;
    std::string type_key;
    std::string workflow_steps_urn;
    std::string kinetic_urn;
    std::string assay_validation_urn;
    std::string restriction_policy_urn;
    std::shared_ptr<FittingsParametersAccessor> fitting_parameters;
    // A kinetic module with a unit outside the three is reported once per
    // protocol object.
    bool damaged_unit_reported = false;
    std::optional<RestrictionPolicy::ProtocolAccessor> restriction_accessor;
    // Owns the restriction objects handed to the views, one per key.
    std::unordered_map<RestrictionKey, std::shared_ptr<RestrictionPolicy>> restriction_policy_objects;
    // Not stored: kept while this object lives, so that returning to an
    // analysis (or from kinetic to endpoint) brings back what was reset.
    std::map<Analysis, KeptAnalysis> kept_analyses;
    // The analysis that the switch to kinetic reset.
    std::optional<Analysis> analysis_before_kinetic;
};

// The first module of the list whose urn equals `urn` byte for byte; null
// when there is none or the list is absent.
template <typename Module>
Module* find_module(std::optional<std::vector<Module>>& modules, const std::string& urn)
{
    if (!modules)
        return nullptr;
    for (Module& module : *modules) {
        if (module.urn == urn)
            return &module;
    }
    return nullptr;
}

template <typename Module>
const Module* find_module(const std::optional<std::vector<Module>>& modules, const std::string& urn)
{
    return find_module(const_cast<std::optional<std::vector<Module>>&>(modules), urn);
}

// Appends `module` (which takes `urn` when its own is empty), creating the
// list when it is absent; returns the appended module.
template <typename Module>
Module& add_module(std::optional<std::vector<Module>>& modules, Module module, const std::string& urn)
{
    if (module.urn.empty())
        module.urn = urn;
    if (!modules)
        modules.emplace();
    modules->push_back(std::move(module));
    return modules->back();
}

} // namespace data::protocol::detail
