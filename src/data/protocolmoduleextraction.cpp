/*
 * Copies modules out of a common record's variant list into plain structs of optionals. Each
 * public function supplies only its result struct and the member pointers to fill; the shared
 * template walks the list once and matches types at compile time. A field added to a struct stays
 * empty until its member pointer is also added to the matching call.
 */
#include "data/protocolmoduleextraction.h"

#include "foundation/data/common/commondata.h"

#include <type_traits>
#include <variant>

namespace data {

namespace detail_module_extraction {

template <typename Module, typename Member>
void take_if_same_type(std::optional<Member>& member, const Module& module)
{
    // The test is for the exact type, and the assignment is discarded at compile time for every
    // other pairing, so unrelated module and member types need not be assignable.
    if constexpr (std::is_same_v<Module, Member>)
        member = module;
}

// One walk over the list: every module is offered to each listed member, and a
// member of the module's type takes it, replacing an earlier one.
template <typename Result, auto... members>
Result extract_modules(const orv::foundation::data::common::v8::CommonData& record)
{
    Result result;
    for (const auto& module : record.modules) {
        // With the list [KineticConfig A, SimpleWorkflow, KineticConfig B], kinetic_config ends up
        // holding B.
        std::visit([&result](const auto& item) { (take_if_same_type(result.*members, item), ...); },
                   module.as_variant());
    }
    return result;
}

} // namespace detail_module_extraction

PimroseProtocolModules extract_pimrose_protocol_modules(const orv::foundation::data::common::v8::CommonData& record)
{
    using M = PimroseProtocolModules;
    return detail_module_extraction::extract_modules<M, &M::kinetic_config, &M::readout_config, &M::simple_workflow,
                                                     &M::cuvette_multi_readout_workflow,
                                                     &M::cuvette_regression_workflow>(record);
}

KelvantProtocolModules extract_kelvant_protocol_modules(const orv::foundation::data::common::v8::CommonData& record)
{
    using M = KelvantProtocolModules;
    return detail_module_extraction::extract_modules<M, &M::kinetic_config, &M::readout_config>(record);
}

BaseProtocolModules extract_base_protocol_modules(const orv::foundation::data::common::v8::CommonData& record)
{
    using M = BaseProtocolModules;
    return detail_module_extraction::extract_modules<M, &M::kinetic_config>(record);
}

AssayModules extract_assay_modules(const orv::foundation::data::common::v8::CommonData& record)
{
    using M = AssayModules;
    return detail_module_extraction::extract_modules<M, &M::fitting_parameters>(record);
}

} // namespace data
