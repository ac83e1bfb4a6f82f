#pragma once

#include "data/protocol/baseprotocol.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {

// The regression settings a test protocol may have.
struct TestRegression
{
    orv::foundation::math::FittingAlgorithm algorithm = orv::foundation::math::FittingAlgorithm::None;
    orv::foundation::math::FittingWeightMode weight_mode = orv::foundation::math::FittingWeightMode::Unit;
    std::vector<orv::foundation::data::module::v2::FittingParameter> parameters;
};

// Everything a test protocol stores or answers; tests set it directly.
struct TestProtocolState
{
    orv::foundation::data::common::v1::CommonProtocolData common;
    std::optional<orv::foundation::data::module::v1::KineticConfig> kinetic;
    std::optional<TestRegression> regression;
    data::protocol::Evaluation evaluation = data::protocol::Evaluation::NoEvaluation;
    data::protocol::Analysis analysis = data::protocol::Analysis::NoAnalysis;
    bool starred = false;
    bool fresh = false;
    bool use_blank_correction = false;
    bool meta_with_blank = false;
    bool meta_with_dilution = false;
    bool meta_with_standard = false;
    bool meta_standard_predefined = false;
    std::string measurement_unit;
    std::string evaluation_unit;
    QString protocol_method;
    QString protocol_container;
    // Without one: enabled, no name, a formula with a fresh id whose blank
    // correction follows use_blank_correction.
    std::optional<data::protocol::BaseProtocol::Criterion> default_criterion;
    // The device-parameter rows of the synopsis, appended as they are.
    std::vector<data::MetaRow> parameter_meta;
};

// A protocol kind for tests of the protocol base: it keeps the kinds'
// contracts over state that the tests set. Like every kind it is meant to be
// owned by a shared pointer.
class TestProtocol : public data::protocol::BaseProtocol
{
public:
    static constexpr const char* default_type_key = "orv.test.protocol";

    explicit TestProtocol(std::string type_key = default_type_key);
    ~TestProtocol() override;

    static std::shared_ptr<TestProtocol> create(std::string type_key = default_type_key);
    // A protocol with regression settings of `algorithm` and its parameter template.
    static std::shared_ptr<TestProtocol> with_regression(orv::foundation::math::FittingAlgorithm algorithm);

    TestProtocolState state;

    CommonProtocolData& common_data() override;
    const CommonProtocolData& common_data() const override;
    std::shared_ptr<BaseProtocol> clone() override;
    data::protocol::Evaluation evaluation() const override;
    // Emit their change signal on a change only.
    void set_evaluation(data::protocol::Evaluation evaluation) override;
    data::protocol::Analysis analysis() const override;
    void set_analysis(data::protocol::Analysis analysis) override;
    bool use_blank_correction() const override;
    FittingAlgorithm fitting_algorithm() const override;
    FittingWeightMode fitting_weight_mode() const override;
    std::string measurement_unit() const override;
    std::string evaluation_unit() const override;
    std::optional<KineticConfig>& kinetic_config_data() override;
    const std::optional<KineticConfig>& kinetic_config_data() const override;
    void append_parameter_meta(std::vector<data::MetaRow>& rows) const override;
    bool meta_with_blank() const override;
    bool meta_with_dilution() const override;
    bool meta_with_standard() const override;
    bool meta_standard_predefined() const override;
    Criterion default_validation_criterion() const override;
    std::optional<std::reference_wrapper<FittingParameterList>> fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<const FittingParameterList>> fitting_parameters_ref() const override;
    bool set_fitting_algorithm_impl(FittingAlgorithm algorithm) override;
    bool set_fitting_weight_mode_impl(FittingWeightMode mode) override;
    bool& starred_data() override;
    const bool& starred_data() const override;
    WorkflowSteps default_workflow_steps_module() const override;
    QString q_protocol_method() const override;
    QString q_protocol_container() const override;
    bool q_is_new_impl() const override;
    void q_set_new_impl(bool is_new) override;

private:
    std::string m_type_key;
};

} // namespace orv::test
