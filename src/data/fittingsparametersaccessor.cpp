/*
 * Passes every read and write of the stored list through list(), which calls the source again each
 * time, so no pointer into the list is kept between calls. The index-based methods build on
 * stored_parameter(), which folds a missing list and an index past the end into one null result.
 * Writers change the list first and emit afterwards, so a directly connected slot that reads back
 * sees the new state.
 */
#include "data/fittingsparametersaccessor.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <utility>

namespace data {

namespace {

void log_missing_fitting_parameters()
{
    orv::foundation::logging::detail::logger(log_c_app())
        ->error("Could not set math fitting parameters because the source is null.");
}

} // namespace

FittingsParametersAccessor::FittingsParametersAccessor(Source&& source, const std::string& measurement_unit,
                                                       const std::string& concentration_unit)
    : m_source(std::move(source)), m_measurement_unit(measurement_unit), m_concentration_unit(concentration_unit)
{
}

FittingsParametersAccessor::~FittingsParametersAccessor() = default;

std::optional<std::reference_wrapper<FittingsParametersAccessor::ParameterList>>
FittingsParametersAccessor::list() const
{
    // An empty callable is treated like a source that gives no list.
    return m_source ? m_source() : std::nullopt;
}

// Const, yet it gives a mutable pointer, because the list belongs to the source's owner and not to
// this object. The pointer is good only until that list is resized or replaced, so use it at once.
// With three stored parameters, index 2 gives the last one and index 3 gives null.
orv::foundation::data::module::v2::FittingParameter*
FittingsParametersAccessor::stored_parameter(std::size_t index) const
{
    const auto parameters = list();
    if (!parameters || index >= parameters->get().size())
        return nullptr;
    return &parameters->get()[index];
}

std::int64_t FittingsParametersAccessor::count() const
{
    const auto parameters = list();
    return parameters ? static_cast<std::int64_t>(parameters->get().size()) : 0;
}

std::optional<orv::foundation::math::FittingParameter> FittingsParametersAccessor::parameter(std::size_t index) const
{
    const auto* stored = stored_parameter(index);
    if (!stored)
        return std::nullopt;
    return stored->to_math();
}

std::optional<orv::foundation::data::module::v2::FittingParameter>
FittingsParametersAccessor::module_parameter(std::size_t index) const
{
    const auto* stored = stored_parameter(index);
    if (!stored)
        return std::nullopt;
    return *stored;
}

void FittingsParametersAccessor::set_parameter_value(std::size_t index, double value)
{
    auto* stored = stored_parameter(index);
    if (!stored)
        return;
    // Only the value is replaced, and it is not compared with the record's bounds.
    stored->value = orv::foundation::data::v1::DoubleValue{value};
    // `stored` must not be used after this point: a connected slot may replace the list it points
    // into.
    emit parameter_changed(index);
}

void FittingsParametersAccessor::set_parameter_bounds(std::size_t index, std::optional<double> lower,
                                                      std::optional<double> upper)
{
    auto* stored = stored_parameter(index);
    if (!stored)
        return;
    // Both bounds are written together, so a caller changing one has to pass the other again:
    // (2.0, empty) leaves a lower bound of 2 and removes any upper one.
    stored->lower_bound = lower;
    stored->upper_bound = upper;
    emit parameter_changed(index);
}

void FittingsParametersAccessor::set_parameters(const std::vector<orv::foundation::math::FittingParameter>& parameters)
{
    if (const auto stored = list())
        stored->get() = orv::foundation::data::module::v2::from_math_parameters(parameters);
    else
        log_missing_fitting_parameters();
    emit parameters_reset();
}

void FittingsParametersAccessor::set_module_parameters(const ParameterList& parameters)
{
    if (const auto stored = list()) {
        // A caller may pass the very list that the source refers to; its content is then already
        // in place and only the signal remains to be sent.
        if (&stored->get() != &parameters)
            stored->get() = parameters;
    } else {
        log_missing_fitting_parameters();
    }
    emit parameters_reset();
}

std::vector<orv::foundation::math::FittingParameter> FittingsParametersAccessor::parameters() const
{
    const auto stored = list();
    if (!stored) {
        log_missing_fitting_parameters();
        return {};
    }
    return orv::foundation::data::module::v2::to_math_parameters(stored->get());
}

FittingsParametersAccessor::ParameterList FittingsParametersAccessor::module_parameters() const
{
    const auto stored = list();
    if (!stored) {
        log_missing_fitting_parameters();
        return {};
    }
    // The return type makes this a copy, so later changes to the stored list do not reach the
    // caller.
    return stored->get();
}

std::string FittingsParametersAccessor::measurement_unit() const
{
    return m_measurement_unit;
}

std::string FittingsParametersAccessor::concentration_unit() const
{
    return m_concentration_unit;
}

} // namespace data
