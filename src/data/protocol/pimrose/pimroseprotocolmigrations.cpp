/*
 * Lifts stored protocol records step by step to version 8. The public functions only ask
 * migrate_to for a target version, and the work is done by the Migrator specialisations at the
 * end, one for each pair of neighbouring versions. Such a step logs, makes a lifted copy of the
 * common record, rewrites modules where the version calls for it and lets next_protocol_record
 * build the result. Rewrites work on the lifted copy and never on the argument, so a step that
 * throws leaves the stored record as it was.
 */
#include "data/protocol/pimrose/pimroseprotocolmigrations.h"

#include "data/commondatasteps.h"
#include "data/protocol/pimrose/pimrosereadoutsteps.h"
#include "data/protocol/pimrose/v7/pimroseprotocolmigration.h"
#include "data/protocol/restrictionpolicy.h"
#include "data/protocolmoduleextraction.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/record/uuidtext.h"
#include "utility/caseinsensitive.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>

namespace data::protocol::pimrose {

namespace protocol_migrations_detail {

namespace modules = orv::foundation::data::module;
namespace common = orv::foundation::data::common;

// The modules the steps look for are the ones with these urns (compared whole).
constexpr std::string_view multi_readout_workflow_urn = "orv.pmr.protocol.workflow.multi";
// Unlike the other urns here, this one is not searched for: it is given to the steps module that
// the step to version 3 creates.
constexpr std::string_view workflow_steps_urn = "orv.pmr.protocol.workflow.steps";
constexpr std::string_view assay_validation_urn = "orv.pmr.protocol.assay_validation";
constexpr std::string_view restriction_policy_urn = "orv.pmr.protocol.restriction_policy";

// The next record: the lifted common record, the star and, where both
// versions have it, the mark of a new protocol. Nothing of the freshly made
// record survives but its version literal.
template <typename To, typename From, typename Common>
To next_protocol_record(const From& from, Common lifted)
{
    // The new object brings its own common record, whose contents the next line replaces
    // completely.
    To to;
    *to.common = std::move(lifted);
    // Has to follow the assignment, which would otherwise overwrite the mark with the lifted
    // record's value.
    to.common->migrated = true;
    to.starred = from.starred;
    // Decided at compile time, for From alone. A source without the field leaves the new record's
    // default, while a target lacking a field that its source has would not compile, so the mark
    // cannot get lost unnoticed.
    if constexpr (requires { from.fresh; })
        to.fresh = from.fresh;
    return to;
}

// The first module of kind `Module` with the urn, or null; later ones with the
// same urn are not looked at.
template <typename Module, typename ModuleList>
Module* first_module_with_urn(ModuleList& modules, std::string_view urn)
{
    for (auto& module : modules) {
        // Kind and urn must both match; a module of another kind gives null here and is passed
        // over. The result points into the list, so it must not be used after modules have been
        // added to the list.
        auto* held = std::get_if<Module>(&module.as_variant());
        if (held && held->urn == urn)
            return held;
    }
    return nullptr;
}

// The steps of a direct readout as the first multi-readout workflow sets it
// up, or a single readout without one. The stored count is document input:
// one above the bound would make millions of steps, so it is refused before
// any is made; a count of 1 or less (negative included) is one readout.
modules::v1::WorkflowSteps default_workflow_steps(common::v3::CommonData& lifted)
{
    // These values stand when no multi-readout workflow is found: one readout and no waiting time.
    std::size_t readouts = 1;
    std::chrono::seconds wait{0};
    const auto* multi =
        first_module_with_urn<modules::v2::CuvetteMultiReadoutWorkflow>(lifted.modules, multi_readout_workflow_urn);
    if (multi) {
        // Checked on the stored signed number, before any conversion; a count equal to the limit
        // is still accepted.
        if (multi->readout_count > max_readout_count)
            throw std::runtime_error(fmt::format("Protocol {} stores a readout count of {}, above the limit of {}.",
                                                 orv::foundation::data::record::uuid_text(lifted.id),
                                                 multi->readout_count, max_readout_count));
        // The lower bound is applied before the cast, since a negative number cast to size_t would
        // become huge. Stored counts of -3 and 0 give 1, and 4 stays 4.
        readouts = static_cast<std::size_t>(std::max(multi->readout_count, 1));
        wait = std::chrono::seconds(multi->wait_time_seconds);
    }
    modules::v1::WorkflowSteps steps;
    steps.urn = workflow_steps_urn;
    steps.steps = direct_readout_steps(readouts, wait);
    return steps;
}

// A formula of a protocol before version 5 meant the first standard and the
// first dilution by their bare names and applied its corrections itself.
void name_first_standard_and_dilution(modules::v1::AnnotatedFormula& formula)
{
    // The replacement contains the word it replaces, so this may run only once for a formula:
    // "sample / STANDARD" becomes "sample / Standard_1", but a second run would make
    // "Standard_1_1" of it. The step from version 4 to 5 is the only place that calls it.
    utility::replace_all_case_insensitive(formula.text, "Standard", "Standard_1");
    utility::replace_all_case_insensitive(formula.text, "DILUTION", "DILUTION[0]");
    formula.use_blank_correction = false;
    formula.use_dilution = false;
}

// The same renaming as for validation criteria, followed by the input switches, which only the
// workflow has.
void migrate_multi_readout_formula(modules::v3::CuvetteMultiReadoutWorkflow& workflow)
{
    name_first_standard_and_dilution(workflow.evaluation_formula);
    // The inputs a formula names must be measured; a switch that is on stays on.
    const std::string& text = workflow.evaluation_formula.text;
    // The words are given in lower case while the renamed text holds "Standard_1" and
    // "DILUTION[0]", so these tests depend on contains ignoring case. A formula naming only the
    // standard switches on with_standard and leaves the other two as they were.
    workflow.with_blank = workflow.with_blank || utility::contains(text, "blank");
    workflow.with_standard = workflow.with_standard || utility::contains(text, "standard");
    workflow.with_dilution = workflow.with_dilution || utility::contains(text, "dilution");
}

// The three lookups are independent of each other, and a module that is absent is skipped, not
// created. A protocol without a restriction policy therefore gets no hidden measurement method
// from this step.
void migrate_formulas_and_lock(common::v5::CommonData& lifted)
{
    if (auto* multi = first_module_with_urn<modules::v3::CuvetteMultiReadoutWorkflow>(lifted.modules,
                                                                                      multi_readout_workflow_urn))
        migrate_multi_readout_formula(*multi);
    if (auto* validation = first_module_with_urn<modules::v1::AssayValidation>(lifted.modules, assay_validation_urn))
        for (auto& criterion : validation->criteria)
            name_first_standard_and_dilution(criterion.formula);
    if (auto* policy = first_module_with_urn<modules::v1::RestrictionPolicy>(lifted.modules, restriction_policy_urn))
        policy->set_value_hidden(restriction_key_name(RestrictionKey::MeasurementMethod), true);
}

} // namespace protocol_migrations_detail

// The target is the very next version, so migrate_to runs exactly one Migrator here. The same
// holds for the other single-step functions below.
v2::PimroseProtocolData migrate_embedded_pimrose_protocol_v1_step(const v1::PimroseProtocolData& protocol)
{
    return orv::foundation::data::migrate_to<v2::PimroseProtocolData>(protocol);
}

v3::PimroseProtocolData migrate_embedded_pimrose_protocol_v2_step(const v2::PimroseProtocolData& protocol)
{
    return orv::foundation::data::migrate_to<v3::PimroseProtocolData>(protocol);
}

v4::PimroseProtocolData migrate_embedded_pimrose_protocol_v3_step(const v3::PimroseProtocolData& protocol)
{
    return orv::foundation::data::migrate_to<v4::PimroseProtocolData>(protocol);
}

v5::PimroseProtocolData migrate_embedded_pimrose_protocol_v4_step(const v4::PimroseProtocolData& protocol)
{
    return orv::foundation::data::migrate_to<v5::PimroseProtocolData>(protocol);
}

v6::PimroseProtocolData migrate_embedded_pimrose_protocol_v5_step(const v5::PimroseProtocolData& protocol)
{
    return orv::foundation::data::migrate_to<v6::PimroseProtocolData>(protocol);
}

v7::PimroseProtocolData migrate_embedded_pimrose_protocol_v6_step(const v6::PimroseProtocolData& protocol)
{
    return orv::foundation::data::migrate_to<v7::PimroseProtocolData>(protocol);
}

// The last step, which ends at the version that migrate_pimrose_protocol_to_current also aims for.
v8::PimroseProtocolData migrate_pimrose_protocol_v7_step(const v7::PimroseProtocolData& protocol)
{
    return orv::foundation::data::migrate_to<v8::PimroseProtocolData>(protocol);
}

v8::PimroseProtocolData migrate_pimrose_protocol_to_current(const PimroseProtocolVersions& stored)
{
    // The held version is known only at run time. The lambda is compiled for each version the
    // variant can hold, so each one needs an unbroken chain of NextVersion and Migrator up to
    // version 8. A held version 6 runs the step to 7 and then the step to 8.
    return std::visit(
        [](const auto& record) { return orv::foundation::data::migrate_to<v8::PimroseProtocolData>(record); },
        stored.as_variant());
}

} // namespace data::protocol::pimrose

namespace orv::foundation::data {

namespace pimrose_protocol_records = ::data::protocol::pimrose;

// The specialisations are declared in the header, and their members are defined here like those of
// ordinary classes, without a template<> line.
pimrose_protocol_records::v2::PimroseProtocolData
Migrator<pimrose_protocol_records::v1::PimroseProtocolData>::migrate(
    const pimrose_protocol_records::v1::PimroseProtocolData& from)
{
    namespace helpers = pimrose_protocol_records::protocol_migrations_detail;
    ::data::log_protocol_migration(from);
    return helpers::next_protocol_record<pimrose_protocol_records::v2::PimroseProtocolData>(
        from, ::data::migrate_common_data_v1_to_v2(*from.common));
}

pimrose_protocol_records::v3::PimroseProtocolData
Migrator<pimrose_protocol_records::v2::PimroseProtocolData>::migrate(
    const pimrose_protocol_records::v2::PimroseProtocolData& from)
{
    namespace helpers = pimrose_protocol_records::protocol_migrations_detail;
    ::data::log_protocol_migration(from);
    // The lift comes first because default_workflow_steps searches the modules of the version 3
    // common record.
    auto lifted = ::data::migrate_common_data_v2_to_v3(*from.common);
    // The steps are complete before the list grows, so the pointer used to find the workflow is no
    // longer needed when emplace_back may move the modules. A refused readout count throws here,
    // before any new protocol record exists.
    auto steps = helpers::default_workflow_steps(lifted);
    lifted.modules.emplace_back(std::move(steps));
    return helpers::next_protocol_record<pimrose_protocol_records::v3::PimroseProtocolData>(from, std::move(lifted));
}

pimrose_protocol_records::v4::PimroseProtocolData
Migrator<pimrose_protocol_records::v3::PimroseProtocolData>::migrate(
    const pimrose_protocol_records::v3::PimroseProtocolData& from)
{
    namespace helpers = pimrose_protocol_records::protocol_migrations_detail;
    ::data::log_protocol_migration(from);
    return helpers::next_protocol_record<pimrose_protocol_records::v4::PimroseProtocolData>(
        from, ::data::migrate_common_data_v3_to_v4(*from.common));
}

pimrose_protocol_records::v5::PimroseProtocolData
Migrator<pimrose_protocol_records::v4::PimroseProtocolData>::migrate(
    const pimrose_protocol_records::v4::PimroseProtocolData& from)
{
    namespace helpers = pimrose_protocol_records::protocol_migrations_detail;
    ::data::log_protocol_migration(from);
    auto lifted = ::data::migrate_common_data_v4_to_v5(*from.common);
    // Must stand between the lift and the move: it changes the modules in place, and the next line
    // gives them away.
    helpers::migrate_formulas_and_lock(lifted);
    return helpers::next_protocol_record<pimrose_protocol_records::v5::PimroseProtocolData>(from, std::move(lifted));
}

pimrose_protocol_records::v6::PimroseProtocolData
Migrator<pimrose_protocol_records::v5::PimroseProtocolData>::migrate(
    const pimrose_protocol_records::v5::PimroseProtocolData& from)
{
    namespace helpers = pimrose_protocol_records::protocol_migrations_detail;
    ::data::log_protocol_migration(from);
    // The common record 6 was never stored with a protocol: straight on to 7.
    auto lifted = ::data::migrate_common_data_v6_to_v7(::data::migrate_common_data_v5_to_v6(*from.common));
    // Built before the version's own rewrite, which then works on the common record inside the new
    // protocol. The local copy has been moved from and is not used again.
    auto to = helpers::next_protocol_record<pimrose_protocol_records::v6::PimroseProtocolData>(from, std::move(lifted));
    pimrose_protocol_records::v7::migrate_common_data(*to.common);
    return to;
}

pimrose_protocol_records::v7::PimroseProtocolData
Migrator<pimrose_protocol_records::v6::PimroseProtocolData>::migrate(
    const pimrose_protocol_records::v6::PimroseProtocolData& from)
{
    namespace helpers = pimrose_protocol_records::protocol_migrations_detail;
    ::data::log_protocol_migration(from);
    // Nothing but the common record changes, so the lifted copy goes straight into the new
    // protocol.
    return helpers::next_protocol_record<pimrose_protocol_records::v7::PimroseProtocolData>(
        from, ::data::migrate_common_data_v7_to_v8(*from.common));
}

pimrose_protocol_records::v8::PimroseProtocolData
Migrator<pimrose_protocol_records::v7::PimroseProtocolData>::migrate(
    const pimrose_protocol_records::v7::PimroseProtocolData& from)
{
    namespace helpers = pimrose_protocol_records::protocol_migrations_detail;
    ::data::log_protocol_migration(from);
    // The single modules become named fields, the lists the common protocol
    // record's; the common record itself has no step of its own here.
    auto typed = ::data::extract_pimrose_protocol_modules(*from.common);
    // Both conversions read the same unchanged argument: the typed modules were taken out above,
    // and the rest of the common record is converted here.
    auto to = helpers::next_protocol_record<pimrose_protocol_records::v8::PimroseProtocolData>(
        from, to_common_protocol_data(*from.common));
    // The moves empty only the local result of the extraction. A single module that is to survive
    // the step to version 8 needs a line here, since next_protocol_record knows nothing of these
    // fields.
    to.kinetic_config = std::move(typed.kinetic_config);
    to.readout_config = std::move(typed.readout_config);
    to.simple_workflow = std::move(typed.simple_workflow);
    to.cuvette_multi_readout_workflow = std::move(typed.cuvette_multi_readout_workflow);
    to.cuvette_regression_workflow = std::move(typed.cuvette_regression_workflow);
    return to;
}

} // namespace orv::foundation::data
