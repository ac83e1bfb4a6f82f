#pragma once

#include "foundation/data/module/v2/fitting.h"
#include "foundation/math/fittingparameter.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data {

// The one way to read and write a document's stored fitting parameters. It
// holds no parameters: every call reaches the owner's list afresh through the
// source, converts between the stored and the fitting form, and announces
// each change so that the owner can store itself and views can refresh.
class FittingsParametersAccessor : public QObject
{
    Q_OBJECT

public:
    using ParameterList = std::vector<orv::foundation::data::module::v2::FittingParameter>;
    // The owner's list, or nothing while the owner has no fitting parameters.
    using Source = std::function<std::optional<std::reference_wrapper<ParameterList>>()>;

    // `measurement_unit` is the unit of measured (y) values, `concentration_unit`
    // that of concentrations (x).
    FittingsParametersAccessor(Source&& source, const std::string& measurement_unit,
                               const std::string& concentration_unit);
    ~FittingsParametersAccessor() override;

    // 0 when the source gives no list.
    std::int64_t count() const;
    // Empty when the source gives no list or the index is not below count().
    std::optional<orv::foundation::math::FittingParameter> parameter(std::size_t index) const;
    // The stored record itself, under the same rule. Unlike parameter(), it
    // keeps type and axis numbers that the fitting form does not know.
    std::optional<orv::foundation::data::module::v2::FittingParameter> module_parameter(std::size_t index) const;

    // The index-based writers ignore a missing list or an out-of-range index
    // silently, without a signal.
    void set_parameter_value(std::size_t index, double value);
    // An empty bound clears that bound.
    void set_parameter_bounds(std::size_t index, std::optional<double> lower, std::optional<double> upper);

    // Replace the whole list and emit parameters_reset(), also when the source
    // gives no list (which is logged and stores nothing).
    void set_parameters(const std::vector<orv::foundation::math::FittingParameter>& parameters);
    void set_module_parameters(const ParameterList& parameters);

    // Without a list these log and give an empty list.
    std::vector<orv::foundation::math::FittingParameter> parameters() const;
    ParameterList module_parameters() const;

    std::string measurement_unit() const;
    std::string concentration_unit() const;

signals:
    void parameters_reset();
    void parameter_changed(std::size_t index);

private:
    // The stored parameter at `index`, or null.
    orv::foundation::data::module::v2::FittingParameter* stored_parameter(std::size_t index) const;
    std::optional<std::reference_wrapper<ParameterList>> list() const;

    Source m_source;
    std::string m_measurement_unit;
    std::string m_concentration_unit;
};

} // namespace data
