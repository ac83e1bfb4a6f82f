#pragma once

#include "data/metarow.h"
#include "data/protocol/protocolenums.h"
#include "data/protocol/restrictionpolicy.h"
#include "foundation/data/common/commonbaseimpl.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/module/v1/assayvalidation.h"
#include "foundation/data/module/v1/kineticconfig.h"
#include "foundation/data/module/v1/workflowsteps.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/protocol/baseprotocolimpl.h"
#include "foundation/math/fittingalgorithm.h"
#include "foundation/math/fittingweightmode.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <fmt/format.h>

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace data {
class FittingsParametersAccessor;
}

namespace data::protocol {

namespace detail {
struct BaseProtocolPrivate;

// The foundation's document operations over the common protocol record.
using BaseProtocolFoundation = orv::foundation::data::protocol::v1::BaseProtocolImpl<
    orv::foundation::data::common::v1::CommonProtocolData, orv::foundation::data::protocol::v1::BaseProtocol,
    orv::foundation::data::common::v1::CommonBaseImpl<orv::foundation::data::common::v1::CommonProtocolData,
                                                      orv::foundation::data::protocol::v1::BaseProtocol>>;
} // namespace detail

// The editable protocol, the part every device model shares: measurement
// method with kinetic timing, fitting settings, starred and new flags,
// workflow steps and assay validation criteria. Every change of stored data
// emits its own signal first, then touches the document and emits
// storable_data_changed(); a setter given the stored value does nothing.
// The device-model kinds own the record and give the operations marked pure.
// moc and the QML type tools are shown the meta-object base itself: the
// foundation's template layers in between add no meta-object, and a base
// named through a template is one the type information cannot follow.
#ifdef Q_MOC_RUN
class BaseProtocol : public orv::foundation::data::protocol::v1::BaseProtocol
#else
class BaseProtocol : public detail::BaseProtocolFoundation
#endif
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Declared here, beside its signal, for every kind: the moc of Qt 6.4
    // cannot take a base class's signal with an argument as a kind's NOTIFY.
    Q_PROPERTY(bool starred READ starred WRITE set_starred NOTIFY starred_changed FINAL)
    Q_PROPERTY(bool isNew READ q_is_new WRITE q_set_new NOTIFY is_new_changed FINAL)
    Q_PROPERTY(data::protocol::MeasurementMethod measurementMethod READ measurement_method WRITE set_measurement_method NOTIFY measurement_method_changed FINAL)
    Q_PROPERTY(bool isKinetic READ is_kinetic NOTIFY measurement_method_changed FINAL)
    Q_PROPERTY(data::protocol::Evaluation evaluation READ evaluation WRITE set_evaluation NOTIFY evaluation_changed FINAL)
    Q_PROPERTY(data::protocol::Analysis analysis READ analysis WRITE set_analysis NOTIFY analysis_changed FINAL)
    Q_PROPERTY(qint64 kineticIntervalValue READ kinetic_interval_value WRITE set_kinetic_interval_value NOTIFY kinetic_interval_value_changed FINAL)
    Q_PROPERTY(data::protocol::TimeUnit kineticIntervalUnit READ kinetic_interval_unit WRITE set_kinetic_interval_unit NOTIFY kinetic_interval_unit_changed FINAL)
    Q_PROPERTY(qint64 kineticDurationValue READ kinetic_duration_value WRITE set_kinetic_duration_value NOTIFY kinetic_duration_value_changed FINAL)
    Q_PROPERTY(data::protocol::TimeUnit kineticDurationUnit READ kinetic_duration_unit WRITE set_kinetic_duration_unit NOTIFY kinetic_duration_unit_changed FINAL)
    Q_PROPERTY(bool kineticInfiniteDuration READ kinetic_infinite_duration WRITE set_kinetic_infinite_duration NOTIFY kinetic_infinite_duration_changed FINAL)
    Q_PROPERTY(QString analysisTrid READ analysis_trid NOTIFY analysis_trid_changed FINAL)
    Q_PROPERTY(QString evaluationTrid READ evaluation_trid NOTIFY evaluation_trid_changed FINAL)
    Q_PROPERTY(QString protocolMethod READ q_protocol_method CONSTANT FINAL)
    Q_PROPERTY(QString protocolContainer READ q_protocol_container CONSTANT FINAL)
    Q_PROPERTY(bool useBlankCorrection READ use_blank_correction NOTIFY use_blank_correction_changed FINAL)
    Q_PROPERTY(data::protocol::FittingMode fittingMode READ q_fitting_mode WRITE q_set_fitting_mode NOTIFY fitting_mode_changed FINAL)
    Q_PROPERTY(QString fittingFormulaSource READ q_fitting_formula_source NOTIFY fitting_formula_source_changed FINAL)
    Q_PROPERTY(bool forceZeroIntercept READ q_force_zero_intercept WRITE q_set_force_zero_intercept NOTIFY force_zero_intercept_changed FINAL)
    Q_PROPERTY(data::protocol::WeightMode fittingWeightMode READ q_fitting_weight_mode WRITE q_set_fitting_weight_mode NOTIFY fitting_weight_mode_changed FINAL)
    Q_PROPERTY(bool locked READ locked NOTIFY locked_changed FINAL)

public:
    using CommonProtocolData = orv::foundation::data::common::v1::CommonProtocolData;
    using KineticConfig = orv::foundation::data::module::v1::KineticConfig;
    using WorkflowSteps = orv::foundation::data::module::v1::WorkflowSteps;
    using Step = WorkflowSteps::Step;
    using Criterion = orv::foundation::data::module::v1::AssayValidation::Criterion;
    using FittingParameterList = std::vector<orv::foundation::data::module::v2::FittingParameter>;
    using FittingAlgorithm = orv::foundation::math::FittingAlgorithm;
    using FittingWeightMode = orv::foundation::math::FittingWeightMode;

    ~BaseProtocol() override;

    // The record of the kind, through which the foundation's operations work.
    CommonProtocolData& edit_record() override;
    const CommonProtocolData& record() const override;

    // The kind's common protocol record.
    virtual CommonProtocolData& common_data() = 0;
    virtual const CommonProtocolData& common_data() const = 0;
    virtual std::shared_ptr<BaseProtocol> clone() = 0;

    // Kinetic exactly when kinetic_config() gives a module.
    virtual MeasurementMethod measurement_method() const;
    // Kinetic writes the default kinetic module (interval 30 s, duration
    // 30 min) and resets the analysis; Endpoint drops the module and brings
    // back the analysis that the switch to kinetic reset, with its settings.
    virtual void set_measurement_method(MeasurementMethod method);
    // The setters emit their change signal when the value changes.
    virtual Evaluation evaluation() const = 0;
    virtual void set_evaluation(Evaluation evaluation) = 0;
    virtual Analysis analysis() const = 0;
    virtual void set_analysis(Analysis analysis) = 0;

    // The steps of the protocol's workflow-steps module (an empty list, logged,
    // without the module).
    virtual const std::vector<Step>& workflow_steps() const;
    // Inserts before `index`; an index at or past the end pads the list with
    // default custom steps up to it.
    virtual void add_workflow_step(std::size_t index, const Step& step);
    virtual void remove_workflow_step(std::size_t index);
    virtual void update_workflow_step(std::size_t index, const Step& step);
    // Moves `count` steps from `start_index` before the step at `end_index`
    // (counted before the move). Refused (false, no signal) without the module,
    // for a block holding the last step, an end index not below the count, an
    // empty block and an end index strictly inside the block.
    virtual bool move_workflow_steps(std::size_t start_index, std::size_t count, std::size_t end_index);

    // Whether blank values are subtracted; the kind emits use_blank_correction_changed.
    virtual bool use_blank_correction() const = 0;
    // None and Unit without regression settings.
    virtual FittingAlgorithm fitting_algorithm() const = 0;
    virtual FittingWeightMode fitting_weight_mode() const = 0;
    virtual std::string measurement_unit() const = 0;
    virtual std::string evaluation_unit() const = 0;
    // Whether the current analysis keeps an evaluation unit, asked before
    // reading one where the analysis may lack it; true here.
    virtual bool has_evaluation_unit() const;
    virtual std::optional<KineticConfig>& kinetic_config_data() = 0;
    virtual const std::optional<KineticConfig>& kinetic_config_data() const = 0;
    // The kinetic module when it is present, else null.
    virtual KineticConfig* kinetic_config();
    virtual const KineticConfig* kinetic_config() const;
    // The kind's device-parameter rows of the synopsis; nothing here.
    virtual void append_parameter_meta(std::vector<data::MetaRow>& rows) const;
    virtual bool meta_with_blank() const;
    virtual bool meta_with_dilution() const;
    virtual bool meta_with_standard() const;
    virtual bool meta_standard_predefined() const;
    // The criterion that fills gaps in the criteria list.
    virtual Criterion default_validation_criterion() const = 0;
    // Empty when the kind has no regression settings.
    virtual std::optional<std::reference_wrapper<FittingParameterList>> fitting_parameters_ref() = 0;
    virtual std::optional<std::reference_wrapper<const FittingParameterList>> fitting_parameters_ref() const = 0;
    // Store the value; true only when the stored value changed.
    virtual bool set_fitting_algorithm_impl(FittingAlgorithm algorithm) = 0;
    virtual bool set_fitting_weight_mode_impl(FittingWeightMode mode) = 0;
    virtual bool& starred_data() = 0;
    virtual const bool& starred_data() const = 0;
    // A new module: a fresh id, workflow_steps_urn() as urn, no steps.
    virtual WorkflowSteps default_workflow_steps_module() const = 0;
    // Translated names of the measurement method and the container.
    virtual QString q_protocol_method() const = 0;
    virtual QString q_protocol_container() const = 0;
    // The flag of a protocol the user has just created.
    virtual bool q_is_new_impl() const = 0;
    virtual void q_set_new_impl(bool is_new) = 0;

    bool is_kinetic() const;

    // Kinetic timing. Values count in their preferred unit (seconds divided by
    // the unit's seconds, truncated toward zero). Without a kinetic module
    // every call logs and getters give 0, Seconds or false.
    qint64 kinetic_interval_value() const;
    TimeUnit kinetic_interval_unit() const;
    qint64 kinetic_duration_value() const;
    TimeUnit kinetic_duration_unit() const;
    bool kinetic_infinite_duration() const;
    void set_kinetic_interval_value(qint64 value);
    // Keeps the number shown and changes its meaning: 90 s become 90 min.
    void set_kinetic_interval_unit(TimeUnit unit);
    void set_kinetic_duration_value(qint64 value);
    void set_kinetic_duration_unit(TimeUnit unit);
    void set_kinetic_infinite_duration(bool enable);
    // The interval in seconds.
    std::int64_t kinetic_interval() const;
    // The duration in seconds; 0 for an infinite duration.
    std::optional<std::int64_t> kinetic_duration() const;

    // The accessor of the protocol's fitting parameters (units empty), made
    // on first use; its changes mark the document modified.
    FittingsParametersAccessor* fitting_parameters();
    const FittingsParametersAccessor* fitting_parameters() const;
    std::weak_ptr<FittingsParametersAccessor> fitting_parameters_ptr();
    std::weak_ptr<const FittingsParametersAccessor> fitting_parameters_ptr() const;
    // A changed algorithm replaces the parameters by its template.
    void set_fitting_algorithm(FittingAlgorithm algorithm);
    void set_fitting_weight_mode(FittingWeightMode mode);
    FittingMode q_fitting_mode() const;
    void q_set_fitting_mode(FittingMode mode);
    WeightMode q_fitting_weight_mode() const;
    void q_set_fitting_weight_mode(WeightMode mode);
    // The name of the fitting equation's picture ("poly1", "4pl", ...), or empty.
    QString q_fitting_formula_source() const;
    // Whether the intercept of a polynomial fit is bound to exactly 0.
    bool q_force_zero_intercept() const;
    void q_set_force_zero_intercept(bool enabled);

    bool starred() const;
    void set_starred(bool starred);
    bool q_is_new() const;

    // Translation ids of the analysis and the evaluation; empty for others.
    QString analysis_trid() const;
    QString evaluation_trid() const;

    // Adds, keeps and removes readout and timer steps so that they follow
    // `base` in type; custom steps always stay.
    void set_base_workflow_steps(std::vector<Step> base);

    // What an analysis change resets is kept while this object lives (never
    // stored), and returning to that analysis brings it back. A kind's
    // set_analysis keeps the module it removes with keep_analysis, installs
    // take_kept_module's module (when there is one) in place of the default
    // one, and ends with finish_analysis_change.
    void keep_analysis(Analysis leaving, std::any module);
    // Empty when nothing is kept for `entering`.
    std::any take_kept_module(Analysis entering);
    // Rebuilds the base workflow steps for `base`, or brings back the steps
    // kept for `entering`; emits analysis_changed; gives back the validation
    // formulas the reset emptied; marks the document modified.
    void finish_analysis_change(Analysis leaving, Analysis entering, std::vector<Step> base);
    // Whether leaving the current analysis would reset settings that the
    // editing lock keeps: the protocol is locked and has an analysis, and its
    // evaluation settings, workflow or validation criteria are read-only or
    // hidden. The model never refuses such a change itself; the views do.
    Q_INVOKABLE bool analysis_reset_locked() const;

    // Inserts before `index`; an index at or past the end pads the list with
    // default criteria up to it.
    void add_validation_criteria(std::size_t index, const Criterion& criterion);
    void remove_validation_criteria(std::size_t index);
    void update_validation_criteria(std::size_t index, const Criterion& criterion);
    std::optional<Criterion> validation_criteria(std::size_t index) const;
    std::vector<Criterion> validation_criteria() const;
    int validation_criteria_count() const;

    // Throw std::bad_weak_ptr when no shared pointer owns the protocol.
    std::shared_ptr<BaseProtocol> shared_ptr();
    std::shared_ptr<const BaseProtocol> shared_ptr_const() const;

    std::string workflow_steps_urn() const;

    // The synopsis: the kind's parameter rows, then the "analysis" rows of
    // the kinetic timing or of the evaluation settings.
    std::vector<data::MetaRow> synopsis_meta() const;
    // The "measurement-method" row; the kinds call it among their parameter rows.
    void append_measurement_method_meta(std::vector<data::MetaRow>& rows) const;

    // The editing lock: locked while the restriction record holds a password
    // digest. The password itself is never logged or kept.
    bool locked() const;
    // True when this call locked the protocol; refused (false) for an empty
    // password and for a protocol that is already locked.
    bool lock(const std::string& password);
    // True when the protocol is unlocked afterwards; false for a wrong password.
    bool unlock(const std::string& password);
    // The marks of a setting; false without a record or an entry. Reading
    // creates nothing.
    bool is_hidden_restriction(RestrictionKey key) const;
    bool is_read_only_restriction(RestrictionKey key) const;
    // Write the mark even when it is equal and mark the document modified;
    // the model itself never refuses them, locked or not.
    void set_hidden_restriction(RestrictionKey key, bool hidden);
    void set_read_only_restriction(RestrictionKey key, bool read_only);

signals:
    void starred_changed(bool starred);
    void measurement_method_changed(data::protocol::MeasurementMethod method);
    void evaluation_changed(data::protocol::Evaluation evaluation);
    void analysis_changed(data::protocol::Analysis analysis);
    void workflow_step_changed(size_t index);
    void workflow_step_added(size_t index);
    void workflow_step_removed(size_t index);
    void workflow_steps_moved(size_t start_index, size_t count, size_t end_index);
    void validation_criteria_added(size_t index);
    void validation_criteria_removed(size_t index);
    void validation_criteria_updated(size_t index);
    void kinetic_interval_value_changed(qint64 value);
    void kinetic_interval_unit_changed(data::protocol::TimeUnit unit);
    void kinetic_duration_value_changed(qint64 value);
    void kinetic_duration_unit_changed(data::protocol::TimeUnit unit);
    void kinetic_infinite_duration_changed(bool enable);
    void is_new_changed();
    void locked_changed(bool locked);
    void use_blank_correction_changed(bool use_blank_correction);
    void fitting_mode_changed(data::protocol::FittingMode mode);
    void fitting_formula_source_changed(QString formula_source);
    void force_zero_intercept_changed(bool enabled);
    void fitting_weight_mode_changed(data::protocol::WeightMode mode);
    void analysis_trid_changed();
    void evaluation_trid_changed();

public slots:
    // Does not mark the document modified.
    void q_set_new(bool is_new);
    bool q_lock(const QString& password);
    bool q_unlock(const QString& password);
    // The object of one key, made on first use and owned by the protocol; the
    // same object on every call. It refuses changes while the protocol is locked.
    data::protocol::RestrictionPolicy* restriction_policy(data::protocol::RestrictionKey policy);

protected:
    // Only a kind's constructor makes a protocol; `type_key` names the
    // protocol's modules ("<type key>.kinetic", ...).
    explicit BaseProtocol(std::string type_key);

    // Touch the document, then ask to store it.
    void mark_modified();

private:
    friend struct detail::BaseProtocolPrivate;
    std::unique_ptr<detail::BaseProtocolPrivate> d;
};

// The protocol in log messages: its name, a blank and its id in braces.
std::string format_as(const BaseProtocol& protocol);

} // namespace data::protocol

// fmt 9 honours format_as only for enumerations: protocols of every kind get a
// formatter.
template <typename T>
struct fmt::formatter<T, char, std::enable_if_t<std::is_base_of_v<data::protocol::BaseProtocol, T>>>
    : fmt::formatter<std::string_view>
{
    // format_as is found by argument-dependent lookup, so a kind's own
    // overload is preferred to the base's.
    template <typename FormatContext>
    auto format(const T& protocol, FormatContext& ctx) const
    {
        using data::protocol::format_as;
        const std::string text = format_as(protocol);
        return fmt::formatter<std::string_view>::format(text, ctx);
    }
};
