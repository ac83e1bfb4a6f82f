#pragma once

#include "data/protocol/baseprotocol.h"
#include "data/protocol/undecided/v3/undecidedprotocoldata.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace data::protocol::undecided {

namespace detail {
struct UndecidedProtocolPrivate;
}

// The protocol before its device model is chosen: only what every protocol
// has (identity, texts, workflow steps, validation criteria, lock, star).
// Every device question gets a fixed empty answer, and device settings
// (evaluation, analysis, fitting) are dropped silently. Meant to be owned by
// a shared pointer.
// The base is named in full: the QML type information matches base names as written.
class UndecidedProtocol : public data::protocol::BaseProtocol
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Record = v3::UndecidedProtocolData;

    // The document type key; the protocol's module urns are formed from it.
    static constexpr const char* type_key = "orv.undecided.protocol";

    // A new protocol: type Undecided, no workflow steps, marked new.
    UndecidedProtocol();
    // A protocol over a stored record, so not new unless the record says so.
    explicit UndecidedProtocol(const Record& record);
    explicit UndecidedProtocol(Record&& record);
    UndecidedProtocol(const UndecidedProtocol& other);
    UndecidedProtocol(UndecidedProtocol&& other);
    // Replace the record only: no log line, signal or time stamp.
    UndecidedProtocol& operator=(const UndecidedProtocol& other);
    UndecidedProtocol& operator=(UndecidedProtocol&& other);
    ~UndecidedProtocol() override;

    // Throw std::bad_weak_ptr when no shared pointer owns the protocol.
    std::shared_ptr<UndecidedProtocol> shared_ptr();
    std::weak_ptr<UndecidedProtocol> weak_ptr();

    // A copy of the record, as the document store writes it.
    Record data() const;

    CommonProtocolData& common_data() override;
    const CommonProtocolData& common_data() const override;
    // A new protocol over a copy of the record: same id, star and new flag.
    std::shared_ptr<BaseProtocol> clone() override;

    Evaluation evaluation() const override;
    void set_evaluation(Evaluation evaluation) override;
    Analysis analysis() const override;
    void set_analysis(Analysis analysis) override;
    bool use_blank_correction() const override;
    FittingAlgorithm fitting_algorithm() const override;
    FittingWeightMode fitting_weight_mode() const override;
    std::string measurement_unit() const override;
    std::string evaluation_unit() const override;
    // Room for the base to write a kinetic module into; never stored, and
    // never read back: kinetic_config() is null, so the protocol stays Endpoint.
    std::optional<KineticConfig>& kinetic_config_data() override;
    const std::optional<KineticConfig>& kinetic_config_data() const override;
    KineticConfig* kinetic_config() override;
    const KineticConfig* kinetic_config() const override;
    // Disabled, unlike the device models' criterion.
    Criterion default_validation_criterion() const override;
    std::optional<std::reference_wrapper<FittingParameterList>> fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<const FittingParameterList>> fitting_parameters_ref() const override;
    bool set_fitting_algorithm_impl(FittingAlgorithm algorithm) override;
    bool set_fitting_weight_mode_impl(FittingWeightMode mode) override;
    bool& starred_data() override;
    const bool& starred_data() const override;
    // A fresh id, no urn (the base fills it in) and no steps.
    WorkflowSteps default_workflow_steps_module() const override;
    QString q_protocol_method() const override;
    QString q_protocol_container() const override;
    bool q_is_new_impl() const override;
    void q_set_new_impl(bool is_new) override;

private:
    friend struct detail::UndecidedProtocolPrivate;
    std::unique_ptr<detail::UndecidedProtocolPrivate> d;
};

// The protocol in log lines: its name, a blank and its id in braces.
std::string format_as(const UndecidedProtocol& protocol);

} // namespace data::protocol::undecided
