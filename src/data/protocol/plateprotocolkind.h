#pragma once

// What the protocols of the plate readers share beyond PlateProtocol: the
// analysis rules (none, or a regression through the record's evaluation
// module), the single readout step and the copying of their records.

#include "data/protocol/plateprotocol.h"

#include <spdlog/logger.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data::protocol::plate_kind {

// The "app" logger, to which the plate protocols write every line.
std::shared_ptr<spdlog::logger> plate_protocol_log();

// The enumerator's name, or its number for a value outside the enumeration.
std::string evaluation_text(Evaluation evaluation);
std::string analysis_text(Analysis analysis);

// One readout step named with the current translation of "workflow-readout-step".
std::vector<BaseProtocol::Step> single_readout_step();

// Quantitative under a regression, NoEvaluation otherwise.
Evaluation evaluation_of(const BaseProtocol& protocol);

// Any evaluation but NoEvaluation selects the regression; logged, and
// announced only through the analysis change.
void set_evaluation(BaseProtocol& protocol, Evaluation evaluation);

// Anything but NoAnalysis installs the regression settings kept from when
// the protocol last left its regression, or else a copy of
// `regression_template`; NoAnalysis removes them (kept while the protocol
// object lives). Then `steps` become the base workflow steps (or the kept
// ones return), analysis_changed is emitted and the document is marked
// modified. Nothing for the current analysis.
void set_analysis(BaseProtocol& protocol, std::optional<PlateProtocol::RegressionConfig>& evaluation,
                  Analysis analysis, const PlateProtocol::RegressionConfig& regression_template,
                  std::vector<BaseProtocol::Step> steps);

// The record with a component object of its own for every component, so that
// two protocols never edit one component.
template <typename Record>
Record with_own_components(Record record)
{
    for (auto* list : {&record.known_components, &record.unknown_components, &record.control_components})
        for (auto& component : *list)
            if (component)
                component = std::make_shared<PlateProtocol::Component>(*component);
    return record;
}

} // namespace data::protocol::plate_kind
