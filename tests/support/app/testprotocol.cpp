/*
 * Implements a protocol whose answers come from `state`, with neutral fallbacks where the optional
 * parts of it are absent. Regression settings exist only once `state.regression` is filled, by
 * `with_regression` or by the test itself; until then the getters report no fitting and the
 * setters refuse to change anything.
 */
#include "app/testprotocol.h"

#include "foundation/math/fittingdispatch.h"

#include <utility>

namespace orv::test {

TestProtocol::TestProtocol(std::string type_key) : TestProtocolBase(std::move(type_key)) {}

TestProtocol::~TestProtocol() = default;

std::shared_ptr<TestProtocol> TestProtocol::create(std::string type_key)
{
    return std::make_shared<TestProtocol>(std::move(type_key));
}

std::shared_ptr<TestProtocol> TestProtocol::with_regression(orv::foundation::math::FittingAlgorithm algorithm)
{
    auto protocol = create();
    // The analysis kind and the regression settings are separate fields, so both are set for the
    // protocol to be a regression one throughout.
    protocol->state.analysis = data::protocol::Analysis::Regression;
    protocol->state.regression = TestRegression{
        algorithm, orv::foundation::math::FittingWeightMode::Unit,
        orv::foundation::data::module::v2::from_math_parameters(orv::foundation::math::parameter_template(algorithm))};
    return protocol;
}

bool TestProtocol::use_blank_correction() const
{
    return state.use_blank_correction;
}

// Without regression settings this gives `None`, so callers need not check for them first.
TestProtocol::FittingAlgorithm TestProtocol::fitting_algorithm() const
{
    return state.regression ? state.regression->algorithm : FittingAlgorithm::None;
}

TestProtocol::FittingWeightMode TestProtocol::fitting_weight_mode() const
{
    return state.regression ? state.regression->weight_mode : FittingWeightMode::Unit;
}

std::string TestProtocol::evaluation_unit() const
{
    return state.evaluation_unit;
}

// Adds behind the rows already there: two rows in `rows` and three in the state make five, the
// caller's two first.
void TestProtocol::append_parameter_meta(std::vector<data::MetaRow>& rows) const
{
    rows.insert(rows.end(), state.parameter_meta.begin(), state.parameter_meta.end());
}

bool TestProtocol::meta_standard_predefined() const
{
    return state.meta_standard_predefined;
}

TestProtocol::Criterion TestProtocol::default_validation_criterion() const
{
    if (state.default_criterion)
        return *state.default_criterion;
    // Built anew on each call, so a later change of the blank correction shows in the next
    // criterion; one set in the state is returned unchanged instead.
    Criterion criterion;
    criterion.enabled = true;
    criterion.formula.use_blank_correction = use_blank_correction();
    return criterion;
}

std::optional<std::reference_wrapper<TestProtocol::FittingParameterList>> TestProtocol::fitting_parameters_ref()
{
    if (!state.regression)
        return std::nullopt;
    return std::ref(state.regression->parameters);
}

std::optional<std::reference_wrapper<const TestProtocol::FittingParameterList>>
TestProtocol::fitting_parameters_ref() const
{
    if (!state.regression)
        return std::nullopt;
    return std::cref(state.regression->parameters);
}

// True only when the stored value changes: setting the current algorithm again, or any algorithm
// without regression settings, gives false. The parameter list is not touched here.
bool TestProtocol::set_fitting_algorithm_impl(FittingAlgorithm algorithm)
{
    if (!state.regression || state.regression->algorithm == algorithm)
        return false;
    state.regression->algorithm = algorithm;
    return true;
}

bool TestProtocol::set_fitting_weight_mode_impl(FittingWeightMode mode)
{
    if (!state.regression || state.regression->weight_mode == mode)
        return false;
    state.regression->weight_mode = mode;
    return true;
}

} // namespace orv::test
