#include "app/testprotocol.h"

#include "foundation/math/fittingdispatch.h"

#include <utility>

namespace orv::test {

TestProtocol::TestProtocol(std::string type_key) : BaseProtocol(type_key), m_type_key(std::move(type_key)) {}

TestProtocol::~TestProtocol() = default;

std::shared_ptr<TestProtocol> TestProtocol::create(std::string type_key)
{
    return std::make_shared<TestProtocol>(std::move(type_key));
}

std::shared_ptr<TestProtocol> TestProtocol::with_regression(orv::foundation::math::FittingAlgorithm algorithm)
{
    auto protocol = create();
    protocol->state.analysis = data::protocol::Analysis::Regression;
    protocol->state.regression = TestRegression{
        algorithm, orv::foundation::math::FittingWeightMode::Unit,
        orv::foundation::data::module::v2::from_math_parameters(orv::foundation::math::parameter_template(algorithm))};
    return protocol;
}

TestProtocol::CommonProtocolData& TestProtocol::common_data()
{
    return state.common;
}

const TestProtocol::CommonProtocolData& TestProtocol::common_data() const
{
    return state.common;
}

std::shared_ptr<data::protocol::BaseProtocol> TestProtocol::clone()
{
    auto copy = std::make_shared<TestProtocol>(m_type_key);
    copy->state = state;
    return copy;
}

data::protocol::Evaluation TestProtocol::evaluation() const
{
    return state.evaluation;
}

void TestProtocol::set_evaluation(data::protocol::Evaluation evaluation)
{
    if (evaluation == state.evaluation)
        return;
    state.evaluation = evaluation;
    emit evaluation_changed(evaluation);
}

data::protocol::Analysis TestProtocol::analysis() const
{
    return state.analysis;
}

void TestProtocol::set_analysis(data::protocol::Analysis analysis)
{
    if (analysis == state.analysis)
        return;
    state.analysis = analysis;
    emit analysis_changed(analysis);
}

bool TestProtocol::use_blank_correction() const
{
    return state.use_blank_correction;
}

TestProtocol::FittingAlgorithm TestProtocol::fitting_algorithm() const
{
    return state.regression ? state.regression->algorithm : FittingAlgorithm::None;
}

TestProtocol::FittingWeightMode TestProtocol::fitting_weight_mode() const
{
    return state.regression ? state.regression->weight_mode : FittingWeightMode::Unit;
}

std::string TestProtocol::measurement_unit() const
{
    return state.measurement_unit;
}

std::string TestProtocol::evaluation_unit() const
{
    return state.evaluation_unit;
}

std::optional<TestProtocol::KineticConfig>& TestProtocol::kinetic_config_data()
{
    return state.kinetic;
}

const std::optional<TestProtocol::KineticConfig>& TestProtocol::kinetic_config_data() const
{
    return state.kinetic;
}

void TestProtocol::append_parameter_meta(std::vector<data::MetaRow>& rows) const
{
    rows.insert(rows.end(), state.parameter_meta.begin(), state.parameter_meta.end());
}

bool TestProtocol::meta_with_blank() const
{
    return state.meta_with_blank;
}

bool TestProtocol::meta_with_dilution() const
{
    return state.meta_with_dilution;
}

bool TestProtocol::meta_with_standard() const
{
    return state.meta_with_standard;
}

bool TestProtocol::meta_standard_predefined() const
{
    return state.meta_standard_predefined;
}

TestProtocol::Criterion TestProtocol::default_validation_criterion() const
{
    if (state.default_criterion)
        return *state.default_criterion;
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

bool& TestProtocol::starred_data()
{
    return state.starred;
}

const bool& TestProtocol::starred_data() const
{
    return state.starred;
}

TestProtocol::WorkflowSteps TestProtocol::default_workflow_steps_module() const
{
    WorkflowSteps module;
    module.urn = workflow_steps_urn();
    return module;
}

QString TestProtocol::q_protocol_method() const
{
    return state.protocol_method;
}

QString TestProtocol::q_protocol_container() const
{
    return state.protocol_container;
}

bool TestProtocol::q_is_new_impl() const
{
    return state.fresh;
}

void TestProtocol::q_set_new_impl(bool is_new)
{
    state.fresh = is_new;
}

} // namespace orv::test
