#pragma once

// Record work that every assay kind does alike over its own stored record.

#include "data/assay/baseassay.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace data::assay::detail {

// The error of a kind's protocol() when the assay holds no protocol of its kind.
std::runtime_error missing_assay_protocol_error();

// The record's fitting-parameter module, added first with a fresh id, no urn
// and no parameters when absent.
BaseAssay::FittingParametersModule&
ensure_fitting_parameters_module(std::optional<BaseAssay::FittingParametersModule>& module);
// The module, or nothing; never adds one.
std::optional<std::reference_wrapper<const BaseAssay::FittingParametersModule>>
present_fitting_parameters_module(const std::optional<BaseAssay::FittingParametersModule>& module);

} // namespace data::assay::detail
