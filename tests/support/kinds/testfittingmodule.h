#pragma once

#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/record/uuidtext.h"

#include <functional>
#include <optional>

namespace orv::test {

// What the assay kinds answer for their fitting-parameter module: the
// writable form adds one with a fresh id when there is none, the read-only
// form never does.
inline orv::foundation::data::module::v2::FittingParameters&
ensure_fitting_module(std::optional<orv::foundation::data::module::v2::FittingParameters>& module)
{
    if (!module) {
        module.emplace();
        module->id = orv::foundation::data::record::random_uuid();
    }
    return *module;
}

inline std::optional<std::reference_wrapper<const orv::foundation::data::module::v2::FittingParameters>>
optional_fitting_module(const std::optional<orv::foundation::data::module::v2::FittingParameters>& module)
{
    if (!module)
        return std::nullopt;
    return std::cref(*module);
}

} // namespace orv::test
