#pragma once

#include "data/protocol/baseprotocol.h"
#include "kinds/testprotocolkind.h"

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
struct TestProtocolState : TestKindState
{
    std::optional<TestRegression> regression;
    bool use_blank_correction = false;
    bool meta_standard_predefined = false;
    std::string evaluation_unit;
    // Without one: enabled, no name, a formula with a fresh id whose blank
    // correction follows use_blank_correction.
    std::optional<data::protocol::BaseProtocol::Criterion> default_criterion;
    // The device-parameter rows of the synopsis, appended as they are.
    std::vector<data::MetaRow> parameter_meta;
};

class TestProtocol;
using TestProtocolBase = TestProtocolKind<TestProtocol, data::protocol::BaseProtocol, TestProtocolState>;

// A protocol kind for tests of the protocol base: it keeps the kinds'
// contracts over state that the tests set. Like every kind it is meant to be
// owned by a shared pointer.
class TestProtocol : public TestProtocolBase
{
public:
    static constexpr const char* default_type_key = "orv.test.protocol";

    explicit TestProtocol(std::string type_key = default_type_key);
    ~TestProtocol() override;

    static std::shared_ptr<TestProtocol> create(std::string type_key = default_type_key);
    // A protocol with regression settings of `algorithm` and its parameter template.
    static std::shared_ptr<TestProtocol> with_regression(orv::foundation::math::FittingAlgorithm algorithm);

    bool use_blank_correction() const override;
    FittingAlgorithm fitting_algorithm() const override;
    FittingWeightMode fitting_weight_mode() const override;
    std::string evaluation_unit() const override;
    void append_parameter_meta(std::vector<data::MetaRow>& rows) const override;
    bool meta_standard_predefined() const override;
    Criterion default_validation_criterion() const override;
    std::optional<std::reference_wrapper<FittingParameterList>> fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<const FittingParameterList>> fitting_parameters_ref() const override;
    bool set_fitting_algorithm_impl(FittingAlgorithm algorithm) override;
    bool set_fitting_weight_mode_impl(FittingWeightMode mode) override;
};

} // namespace orv::test
