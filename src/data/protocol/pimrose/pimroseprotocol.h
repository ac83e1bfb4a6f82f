#pragma once

#include "data/labels.h"
#include "data/protocol/baseprotocol.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"
#include "data/protocol/standardsmodel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data::protocol::pimrose {

namespace detail {
struct PimroseProtocolPrivate;
}

// The protocol of the single-sample absorbance reader. Its whole state is one
// stored record; every change goes straight into it, is logged, touches the
// document and ends in storable_data_changed().
//
// The analysis follows from which workflow module the record holds: the
// simple workflow (or none) for NoAnalysis, the multi-readout workflow for
// Direct, the regression workflow for Regression. That module holds the
// blank, standard and dilution switches, the readout count, the evaluation
// formula and unit, the fitting settings and the standards. A value that the
// current analysis lacks is refused with an error line and its getter gives a
// fallback. Meant to be owned by a shared pointer.
// The base is named in full: the QML type information matches base names as written.
class PimroseProtocol : public data::protocol::BaseProtocol
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // `starred` comes from BaseProtocol.
    Q_PROPERTY(int wavelength READ wavelength WRITE set_wavelength NOTIFY wavelength_changed FINAL)
    Q_PROPERTY(bool automaticMeasurement READ automatic_measurement WRITE set_automatic_measurement NOTIFY
                   automatic_measurement_changed FINAL)
    Q_PROPERTY(bool withBlank READ with_blank WRITE set_with_blank NOTIFY with_blank_changed FINAL)
    Q_PROPERTY(bool withStandard READ with_standard WRITE set_with_standard NOTIFY with_standard_changed FINAL)
    Q_PROPERTY(bool withDilution READ with_dilution WRITE set_with_dilution NOTIFY with_dilution_changed FINAL)
    Q_PROPERTY(int readoutCount READ readout_count WRITE set_readout_count NOTIFY readout_count_changed FINAL)
    Q_PROPERTY(data::protocol::formula::Formula* evaluationFormula READ q_evaluation_formula_ptr CONSTANT FINAL)
    Q_PROPERTY(QString evaluationUnit READ q_evaluation_unit WRITE q_set_evaluation_unit NOTIFY
                   evaluation_unit_changed FINAL)
    Q_PROPERTY(data::protocol::StandardsModel* standardsModel READ q_standards_model_raw CONSTANT)

public:
    using Record = v8::PimroseProtocolData;

    // The document type key; the protocol's module urns are formed from it.
    static constexpr const char* type_key = "orv.pmr.protocol";
    // The wait between two readouts of a direct analysis.
    static constexpr std::chrono::seconds readout_wait_time{300};

    // A new protocol: no analysis, endpoint, one readout step, marked new.
    PimroseProtocol();
    // A protocol over a stored or migrated record, taken unchanged (but for a
    // direct formula with white space, which is stored without it).
    explicit PimroseProtocol(const Record& record);
    explicit PimroseProtocol(Record&& record);
    // A new object over a copy of the other's record.
    PimroseProtocol(const PimroseProtocol& other);
    PimroseProtocol(PimroseProtocol&& other);
    // Replace the record only: no log line, signal or time stamp.
    PimroseProtocol& operator=(const PimroseProtocol& other);
    PimroseProtocol& operator=(PimroseProtocol&& other);
    ~PimroseProtocol() override;

    // Throw std::bad_weak_ptr when no shared pointer owns the protocol.
    std::shared_ptr<PimroseProtocol> shared_ptr();
    std::weak_ptr<PimroseProtocol> weak_ptr();

    // A copy of the record, as the document store writes it.
    Record data() const;

    CommonProtocolData& common_data() override;
    const CommonProtocolData& common_data() const override;
    // A new protocol over a copy of the record: same id, modules and new flag.
    std::shared_ptr<BaseProtocol> clone() override;

    // Turns blank measurement off afterwards, also for the current method,
    // unless the switch back to endpoint brought a kept analysis back.
    void set_measurement_method(MeasurementMethod method) override;
    // Quantitative under Direct and Regression, NoEvaluation otherwise.
    Evaluation evaluation() const override;
    // NoEvaluation selects NoAnalysis, any other value Direct.
    void set_evaluation(Evaluation evaluation) override;
    Analysis analysis() const override;
    // Starts the new analysis from the settings kept when it was last left
    // (or from its default module), keeps those of the previous one while
    // this object lives, and rebuilds the base workflow steps.
    void set_analysis(Analysis analysis) override;

    bool use_blank_correction() const override;
    FittingAlgorithm fitting_algorithm() const override;
    FittingWeightMode fitting_weight_mode() const override;
    // "OD" under every analysis.
    std::string measurement_unit() const override;
    std::string evaluation_unit() const override;
    // A direct or a regression analysis keeps a unit; no analysis has none.
    bool has_evaluation_unit() const override;
    std::optional<KineticConfig>& kinetic_config_data() override;
    const std::optional<KineticConfig>& kinetic_config_data() const override;
    void append_parameter_meta(std::vector<data::MetaRow>& rows) const override;
    bool meta_with_blank() const override;
    bool meta_with_dilution() const override;
    bool meta_with_standard() const override;
    bool meta_standard_predefined() const override;
    Criterion default_validation_criterion() const override;
    // The regression workflow's parameters; empty without that module.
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

    // Readout configuration; the default module's values (0 nm, autostart)
    // while the record has none. A setter adds the module first.
    int wavelength() const;
    void set_wavelength(int wavelength);
    bool automatic_measurement() const;
    void set_automatic_measurement(bool autostart);

    // Workflow switches, kept in the module of the current analysis.
    bool with_blank() const;
    void set_with_blank(bool on);
    bool with_standard() const;
    void set_with_standard(bool on);
    bool with_dilution() const;
    void set_with_dilution(bool on);
    // Direct only; 1 otherwise. Counts below 1 or above the readout bound
    // are refused.
    int readout_count() const;
    void set_readout_count(int count);

    // The evaluation formula of a direct analysis, stored without white space.
    std::string evaluation_formula() const;
    void set_evaluation_formula(std::string text);
    bool evaluation_formula_with_auto_blank() const;
    void set_evaluation_formula_with_auto_blank(bool enabled);
    bool evaluation_formula_with_auto_dilution() const;
    void set_evaluation_formula_with_auto_dilution(bool enabled);
    void set_evaluation_unit(std::string unit);
    QString q_evaluation_unit() const;
    void q_set_evaluation_unit(const QString& unit);

    // The standards of a regression analysis; a row that cannot be read is
    // skipped with an error line.
    std::vector<data::KnownLabel> standards() const;
    void add_new_standard(const data::KnownLabel& label);
    void remove_last_standard();
    // An index not below the number of standards does nothing.
    void remove_standard(std::size_t index);
    void update_standard(std::size_t index, const data::KnownLabel& label);

    // The editor's formula object and the standards table; the protocol keeps
    // ownership of both.
    formula::Formula* q_evaluation_formula_ptr() const;
    std::shared_ptr<formula::Formula> q_evaluation_formula() const;
    StandardsModel* q_standards_model_raw() const;

signals:
    void wavelength_changed(int wavelength);
    void automatic_measurement_changed(bool autostart);
    void with_blank_changed(bool on);
    void with_standard_changed(bool on);
    void with_dilution_changed(bool on);
    void readout_count_changed(int count);
    // Declared for the views; the wait time is never changed here.
    void wait_time_changed(long seconds);
    // Declared for the views; the formula object's text_changed announces the text.
    void evaluation_formula_changed(QString formula);
    void evaluation_unit_changed(QString formula);
    void standards_reset();
    void standard_added(size_t index);
    void standard_removed(size_t index);
    void evaluation_formula_with_auto_blank_changed();
    void evaluation_formula_with_auto_dilution_changed();

private:
    friend struct detail::PimroseProtocolPrivate;
    std::unique_ptr<detail::PimroseProtocolPrivate> d;
};

// The protocol in log lines: its name, a blank and its id in braces.
std::string format_as(const PimroseProtocol& protocol);

} // namespace data::protocol::pimrose
