/*
 * Moves a plate protocol between its analyses and derives the evaluation from the analysis instead
 * of storing it. Setting an evaluation only picks the matching analysis and hands it to the
 * protocol. A change of analysis passes the regression settings through the protocol's keep: out
 * of the record under the analysis being left, then back in for the one entered, before the
 * protocol finishes the change.
 */
#include "data/protocol/plateprotocolkind.h"

#include "data/fittingsparametersaccessor.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QMetaEnum>
#include <QtGlobal>

#include <any>
#include <utility>

namespace data::protocol::plate_kind {

namespace {

template <typename Enum>
std::string plate_kind_enumerator_text(Enum value)
{
    // valueToKey gives null for a number that no enumerator has, and a std::string must not be
    // built from null; an Evaluation of 7 therefore reads "7".
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return name ? std::string(name) : std::to_string(static_cast<int>(value));
}

} // namespace

std::shared_ptr<spdlog::logger> plate_protocol_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

std::string evaluation_text(Evaluation evaluation)
{
    return plate_kind_enumerator_text(evaluation);
}

std::string analysis_text(Analysis analysis)
{
    return plate_kind_enumerator_text(analysis);
}

std::vector<BaseProtocol::Step> single_readout_step()
{
    BaseProtocol::WorkflowSteps::Readout step;
    step.name = qtTrId("workflow-readout-step").toStdString();
    return {BaseProtocol::Step(std::move(step))};
}

Evaluation evaluation_of(const BaseProtocol& protocol)
{
    // Direct counts as no evaluation too, and Qualitative is never reported, even after it was
    // used to select the regression.
    return protocol.analysis() == Analysis::Regression ? Evaluation::Quantitative : Evaluation::NoEvaluation;
}

void set_evaluation(BaseProtocol& protocol, Evaluation evaluation)
{
    if (evaluation == protocol.evaluation())
        return;
    plate_protocol_log()->debug("Setting evaluation method of protocol {} to {}.", protocol,
                                evaluation_text(evaluation));
    protocol.set_analysis(evaluation == Evaluation::NoEvaluation ? Analysis::NoAnalysis : Analysis::Regression);
}

void set_analysis(BaseProtocol& protocol, std::optional<PlateProtocol::RegressionConfig>& evaluation,
                  Analysis analysis, const PlateProtocol::RegressionConfig& regression_template,
                  std::vector<BaseProtocol::Step> steps)
{
    if (analysis == protocol.analysis())
        return;
    plate_protocol_log()->debug("Setting analysis method of protocol {} to {}.", protocol, analysis_text(analysis));
    const Analysis leaving = protocol.analysis();
    // Has to come before the reset, which would destroy the settings; an empty std::any records
    // that there were none.
    protocol.keep_analysis(leaving, evaluation ? std::any(std::move(*evaluation)) : std::any());
    // A moved-from optional still holds a value, so without the reset the record would keep hollow
    // settings under NoAnalysis.
    evaluation.reset();
    std::any kept = protocol.take_kept_module(analysis);
    if (analysis != Analysis::NoAnalysis) {
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing, which leads to the template.
        auto* config = std::any_cast<PlateProtocol::RegressionConfig>(&kept);
        evaluation = config ? std::move(*config) : regression_template;
        // Kept fitting parameters are announced as a new list.
        if (config)
            protocol.fitting_parameters()->set_module_parameters(evaluation->fitting_parameters);
    }
    // Comes last, so that whoever hears of the change already finds the new settings in the
    // record.
    protocol.finish_analysis_change(leaving, analysis, std::move(steps));
}

} // namespace data::protocol::plate_kind
