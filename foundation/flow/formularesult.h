#pragma once

#include "foundation/math/formula.h"

#include <expected>
#include <vector>

namespace orv::foundation::flow {

// One entry of a formula node's results: a value of the node's type or the
// formula's error.
template <typename T>
using FormulaResult = std::expected<T, math::Formula::Error>;

template <typename T>
using FormulaResults = std::vector<FormulaResult<T>>;

using FormulaEnvironments = std::vector<math::Formula::Environment>;

// Converts one value() outcome to T: a value of another type gives the type
// error, an error passes unchanged.
template <typename T>
FormulaResult<T> to_formula_result(const std::expected<math::Formula::Value, math::Formula::Error>& outcome)
{
    if (!outcome)
        return std::unexpected(outcome.error());
    if (const T* value = std::get_if<T>(&*outcome))
        return *value;
    return std::unexpected(math::Formula::Error{math::Formula::Error::Kind::WrongType, -1, {}, 0});
}

} // namespace orv::foundation::flow
