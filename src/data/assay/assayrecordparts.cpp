/*
 * Supplies the fitting-parameter module of a stored record, either creating it on demand or only
 * looking it up, and the error for an unusable protocol.
 */
#include "data/assay/assayrecordparts.h"

#include "foundation/data/record/uuidtext.h"

namespace data::assay::detail {

std::runtime_error missing_assay_protocol_error()
{
    return std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
}

BaseAssay::FittingParametersModule&
ensure_fitting_parameters_module(std::optional<BaseAssay::FittingParametersModule>& module)
{
    if (!module) {
        module.emplace();
        // The id is drawn just once: later calls find the module present and return it unchanged.
        module->id = orv::foundation::data::record::random_uuid();
        module->urn.clear();
        module->parameters.clear();
    }
    return *module;
}

std::optional<std::reference_wrapper<const BaseAssay::FittingParametersModule>>
present_fitting_parameters_module(const std::optional<BaseAssay::FittingParametersModule>& module)
{
    if (!module)
        return std::nullopt;
    // The wrapper refers into the caller's record and copies nothing.
    return std::cref(*module);
}

} // namespace data::assay::detail
