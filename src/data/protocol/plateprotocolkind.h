#pragma once

// What the protocols of the plate readers share beyond PlateProtocol: the
// analysis rules (none, or a regression through the record's evaluation
// module), the single readout step and the copying of their records.

#include "data/protocol/plateprotocol.h"
#include "data/protocol/platekindprotocolmembers.h"
#include "foundation/data/record/uuidtext.h"

#include <QString>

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

// The bodies of the members that ORV_PLATE_KIND_PROTOCOL_MEMBERS declares,
// inside the protocol's namespace, over the private part
// detail::<Protocol>Private built from (protocol, record).
#define ORV_DEFINE_PLATE_KIND_PROTOCOL_MEMBERS(Protocol)                                                               \
    Protocol::Protocol(const Record& record)                                                                           \
        : PlateProtocol(type_key),                                                                                     \
          d(std::make_unique<detail::Protocol##Private>(this, plate_kind::with_own_components(record)))                \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Protocol::Protocol(Record&& record)                                                                                \
        : PlateProtocol(type_key), d(std::make_unique<detail::Protocol##Private>(this, std::move(record)))             \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Protocol::Protocol(const Protocol& other) : Protocol(other.d->record) {}                                           \
                                                                                                                       \
    Protocol::Protocol(Protocol&& other)                                                                               \
        : PlateProtocol(type_key), d(std::make_unique<detail::Protocol##Private>(this, std::move(other.d->record)))    \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Protocol& Protocol::operator=(const Protocol& other)                                                               \
    {                                                                                                                  \
        if (this != &other) {                                                                                          \
            d->record = plate_kind::with_own_components(other.d->record);                                              \
            notify_component_models_reset();                                                                           \
        }                                                                                                              \
        return *this;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Protocol& Protocol::operator=(Protocol&& other)                                                                    \
    {                                                                                                                  \
        if (this != &other) {                                                                                          \
            d->record = std::move(other.d->record);                                                                    \
            notify_component_models_reset();                                                                           \
        }                                                                                                              \
        return *this;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Protocol::~Protocol() = default;                                                                                   \
                                                                                                                       \
    std::shared_ptr<Protocol> Protocol::shared_ptr() { return std::static_pointer_cast<Protocol>(shared_from_this()); } \
    std::weak_ptr<Protocol> Protocol::weak_ptr() { return shared_ptr(); }                                              \
                                                                                                                       \
    Protocol::Record Protocol::data() const { return plate_kind::with_own_components(d->record); }                     \
                                                                                                                       \
    BaseProtocol::CommonProtocolData& Protocol::common_data() { return *d->record.common; }                            \
    const BaseProtocol::CommonProtocolData& Protocol::common_data() const { return *d->record.common; }                \
                                                                                                                       \
    std::shared_ptr<BaseProtocol> Protocol::clone() { return std::make_shared<Protocol>(d->record); }                  \
                                                                                                                       \
    Evaluation Protocol::evaluation() const { return plate_kind::evaluation_of(*this); }                               \
    void Protocol::set_evaluation(Evaluation evaluation) { plate_kind::set_evaluation(*this, evaluation); }            \
                                                                                                                       \
    Analysis Protocol::analysis() const { return d->record.evaluation ? Analysis::Regression : Analysis::NoAnalysis; } \
                                                                                                                       \
    std::optional<BaseProtocol::KineticConfig>& Protocol::kinetic_config_data() { return d->record.kinetic_config; }   \
    const std::optional<BaseProtocol::KineticConfig>& Protocol::kinetic_config_data() const                            \
    {                                                                                                                  \
        return d->record.kinetic_config;                                                                               \
    }                                                                                                                  \
                                                                                                                       \
    bool& Protocol::starred_data() { return d->record.starred; }                                                       \
    const bool& Protocol::starred_data() const { return d->record.starred; }                                           \
                                                                                                                       \
    BaseProtocol::WorkflowSteps Protocol::default_workflow_steps_module() const                                        \
    {                                                                                                                  \
        WorkflowSteps module;                                                                                          \
        module.id = orv::foundation::data::record::random_uuid();                                                      \
        module.urn = workflow_steps_urn();                                                                             \
        return module;                                                                                                 \
    }                                                                                                                  \
                                                                                                                       \
    QString Protocol::q_protocol_container() const { return qtTrId("container-type-plate-96"); }                       \
                                                                                                                       \
    bool Protocol::q_is_new_impl() const { return d->record.fresh.value; }                                             \
    void Protocol::q_set_new_impl(bool is_new) { d->record.fresh = is_new; }                                           \
                                                                                                                       \
    const PlateProtocol::Components& Protocol::known_components() const { return d->record.known_components; }         \
    const PlateProtocol::Components& Protocol::unknown_components() const { return d->record.unknown_components; }     \
    const PlateProtocol::Components& Protocol::control_components() const { return d->record.control_components; }     \
                                                                                                                       \
    int Protocol::plate_layout_row_count() const { return 8; }                                                         \
    int Protocol::plate_layout_column_count() const { return 12; }                                                     \
                                                                                                                       \
    std::optional<std::reference_wrapper<PlateProtocol::RegressionConfig>> Protocol::regression_config()               \
    {                                                                                                                  \
        if (!d->record.evaluation)                                                                                     \
            return std::nullopt;                                                                                       \
        return std::ref(*d->record.evaluation);                                                                        \
    }                                                                                                                  \
                                                                                                                       \
    std::optional<std::reference_wrapper<const PlateProtocol::RegressionConfig>> Protocol::regression_config() const   \
    {                                                                                                                  \
        if (!d->record.evaluation)                                                                                     \
            return std::nullopt;                                                                                       \
        return std::cref(*d->record.evaluation);                                                                       \
    }                                                                                                                  \
                                                                                                                       \
    PlateProtocol::Components& Protocol::mutable_known_components() { return d->record.known_components; }             \
    PlateProtocol::Components& Protocol::mutable_unknown_components() { return d->record.unknown_components; }         \
    PlateProtocol::Components& Protocol::mutable_control_components() { return d->record.control_components; }         \
    PlateProtocol::Table& Protocol::mutable_plate_layout() { return d->record.plate_layout; }                          \
    const PlateProtocol::Table& Protocol::plate_layout() const { return d->record.plate_layout; }
