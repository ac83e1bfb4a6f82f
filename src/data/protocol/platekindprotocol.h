#pragma once

// What the protocols of the plate reader models (Kelvant, Fendrix) do alike
// over their stored records: building from and copying the record, the
// record parts behind the virtual operations of BaseProtocol and
// PlateProtocol, and the analysis and evaluation rules they share. A class
// template over the kind's class and record, without a meta-object: moc reads
// no templates, so each kind is a thin Q_OBJECT class above it with its
// readout settings. The members are defined in platekindprotocolimpl.h and
// instantiated in the kind's own source file.

#include "data/protocol/plateprotocol.h"

#include <memory>

namespace data::protocol {

template <typename Protocol, typename Record>
class PlateKindProtocol : public data::protocol::PlateProtocol
{
public:
    // A protocol over a stored record; no workflow step is added.
    explicit PlateKindProtocol(const Record& record);
    explicit PlateKindProtocol(Record&& record);
    PlateKindProtocol(const PlateKindProtocol& other);
    PlateKindProtocol(PlateKindProtocol&& other);
    // Replace the whole record, then make the component models read again.
    PlateKindProtocol& operator=(const PlateKindProtocol& other);
    PlateKindProtocol& operator=(PlateKindProtocol&& other);
    ~PlateKindProtocol() override;

    // Throw std::bad_weak_ptr when no shared pointer owns the protocol.
    std::shared_ptr<Protocol> shared_ptr();
    std::weak_ptr<Protocol> weak_ptr();

    // A copy of the whole record, as the document store writes it.
    Record data() const;

    CommonProtocolData& common_data() override;
    const CommonProtocolData& common_data() const override;
    // A new protocol over a copy of the record: same id and new flag.
    std::shared_ptr<BaseProtocol> clone() override;
    // Quantitative under a regression, NoEvaluation otherwise.
    Evaluation evaluation() const override;
    void set_evaluation(Evaluation evaluation) override;
    Analysis analysis() const override;
    std::optional<KineticConfig>& kinetic_config_data() override;
    const std::optional<KineticConfig>& kinetic_config_data() const override;
    bool& starred_data() override;
    const bool& starred_data() const override;
    WorkflowSteps default_workflow_steps_module() const override;
    QString q_protocol_container() const override;
    bool q_is_new_impl() const override;
    void q_set_new_impl(bool is_new) override;

    const Components& known_components() const override;
    const Components& unknown_components() const override;
    const Components& control_components() const override;
    // 8 by 12 wells.
    int plate_layout_row_count() const override;
    int plate_layout_column_count() const override;
    std::optional<std::reference_wrapper<RegressionConfig>> regression_config() override;
    std::optional<std::reference_wrapper<const RegressionConfig>> regression_config() const override;
    Components& mutable_known_components() override;
    Components& mutable_unknown_components() override;
    Components& mutable_control_components() override;
    Table& mutable_plate_layout() override;
    const Table& plate_layout() const override;

protected:
    // The stored record, for the kind's own settings.
    Record& stored_record() { return *d; }
    const Record& stored_record() const { return *d; }

private:
    std::unique_ptr<Record> d;
};

} // namespace data::protocol
