/*
 * Implements the operations common to the test protocol kinds by reading and writing one public
 * `state` object. A concrete kind derives from the template, passes itself as `Kind` and may
 * extend the state struct with its own fields. Setters for evaluation and analysis go through a
 * change check and a signal, whereas writing `state` directly changes the answer silently. Cloning
 * relies on everything a test can vary living in `state` or in the type key.
 */
#pragma once

#include "data/protocol/baseprotocol.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orv::test {

// What every test protocol kind stores or answers of the base-kind
// operations; tests set it directly.
struct TestKindState
{
    orv::foundation::data::common::v1::CommonProtocolData common;
    std::optional<orv::foundation::data::module::v1::KineticConfig> kinetic;
    // With this start value, setting NoEvaluation on a new protocol emits nothing.
    data::protocol::Evaluation evaluation = data::protocol::Evaluation::NoEvaluation;
    data::protocol::Analysis analysis = data::protocol::Analysis::NoAnalysis;
    bool starred = false;
    // Backs q_is_new_impl() and q_set_new_impl().
    bool fresh = false;
    bool meta_with_blank = false;
    bool meta_with_dilution = false;
    bool meta_with_standard = false;
    std::string measurement_unit;
    QString protocol_method;
    QString protocol_container;
};

// The operations a device-model kind gives every protocol class, over
// `State` (a TestKindState). `Kind` is the test class itself (for clone),
// `Protocol` the protocol class it derives from.
template <typename Kind, typename Protocol, typename State>
class TestProtocolKind : public Protocol
{
public:
    using CommonProtocolData = typename Protocol::CommonProtocolData;
    using KineticConfig = typename Protocol::KineticConfig;
    using WorkflowSteps = typename Protocol::WorkflowSteps;

    // The base is initialised before the member, so it must take a copy of the key; the move comes
    // last.
    explicit TestProtocolKind(std::string type_key) : Protocol(type_key), m_type_key(std::move(type_key)) {}

    State state;

    const std::string& type_key() const { return m_type_key; }

    CommonProtocolData& common_data() override { return state.common; }
    const CommonProtocolData& common_data() const override { return state.common; }

    // Builds the copy through the constructor of `Kind`, which must therefore accept a type key,
    // then assigns the state as a whole, so a field added to `State` is carried over without a
    // change here. Signal connections of the original are not carried over.
    std::shared_ptr<data::protocol::BaseProtocol> clone() override
    {
        auto copy = std::make_shared<Kind>(m_type_key);
        copy->state = state;
        return copy;
    }

    data::protocol::Evaluation evaluation() const override { return state.evaluation; }
    // Emit their change signal on a change only.
    void set_evaluation(data::protocol::Evaluation evaluation) override
    {
        if (evaluation == state.evaluation)
            return;
        // Stored before the signal goes out, so a directly connected slot that calls evaluation()
        // reads the new value, and one that sets the same value again stops at the check above
        // instead of recursing.
        state.evaluation = evaluation;
        // `this->` is required because the signal belongs to a base class that depends on a
        // template parameter.
        emit this->evaluation_changed(evaluation);
    }
    data::protocol::Analysis analysis() const override { return state.analysis; }
    void set_analysis(data::protocol::Analysis analysis) override
    {
        if (analysis == state.analysis)
            return;
        state.analysis = analysis;
        emit this->analysis_changed(analysis);
    }

    std::string measurement_unit() const override { return state.measurement_unit; }
    // Hands out the optional itself, so a caller can create, change or remove the config; no
    // signal is emitted here for that.
    std::optional<KineticConfig>& kinetic_config_data() override { return state.kinetic; }
    const std::optional<KineticConfig>& kinetic_config_data() const override { return state.kinetic; }
    bool meta_with_blank() const override { return state.meta_with_blank; }
    bool meta_with_dilution() const override { return state.meta_with_dilution; }
    bool meta_with_standard() const override { return state.meta_with_standard; }
    bool& starred_data() override { return state.starred; }
    const bool& starred_data() const override { return state.starred; }

    WorkflowSteps default_workflow_steps_module() const override
    {
        WorkflowSteps module;
        // The urn comes from the protocol class; the other fields keep the values the module is
        // constructed with.
        module.urn = this->workflow_steps_urn();
        return module;
    }

    QString q_protocol_method() const override { return state.protocol_method; }
    QString q_protocol_container() const override { return state.protocol_container; }
    bool q_is_new_impl() const override { return state.fresh; }
    void q_set_new_impl(bool is_new) override { state.fresh = is_new; }

private:
    std::string m_type_key;
};

} // namespace orv::test
