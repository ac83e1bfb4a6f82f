#pragma once

#include "data/assay/baseassay.h"
#include "data/protocol/stepsmodel.h"
#include "devices/device.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QState;
class QStateMachine;

namespace readout {

namespace detail {
class BaseSignalHelper;
class BaseWorkflowPrivate;
} // namespace detail

// The base of every device workflow. A subclass builds a state machine that
// drives the device and fills the assay, and installs it with set_workflow();
// the base owns and starts the machine, records the device in the assay,
// turns the device's signals into state-machine events, offers error states
// with retry, and holds everything the readout view shows. The view acts only
// through the slots.
class BaseWorkflow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(data::protocol::StepsModel* stepsModel READ q_steps_model CONSTANT FINAL)
    Q_PROPERTY(int step READ step NOTIFY step_changed FINAL)
    Q_PROPERTY(int currentSubStep READ current_sub_step NOTIFY current_sub_step_changed FINAL)
    Q_PROPERTY(QStringList subSteps READ sub_steps NOTIFY sub_steps_changed FINAL)
    Q_PROPERTY(int subStepCount READ sub_step_count NOTIFY sub_step_count_changed FINAL)
    Q_PROPERTY(QString currentSubStepDescription READ current_sub_step_description NOTIFY
                   current_sub_step_description_changed FINAL)
    Q_PROPERTY(bool nextStepAvailable READ next_step_available NOTIFY next_step_available_changed FINAL)
    Q_PROPERTY(float progress READ progress NOTIFY progress_changed FINAL)
    Q_PROPERTY(bool needsConfirmation READ needs_confirmation NOTIFY needs_confirmation_changed FINAL)
    Q_PROPERTY(data::assay::BaseAssay* assay READ assay_ptr CONSTANT FINAL)
    Q_PROPERTY(QDateTime timerEndTime READ timer_end_time NOTIFY timer_end_time_changed FINAL)
    Q_PROPERTY(QDateTime timerStartTime READ timer_start_time NOTIFY timer_start_time_changed FINAL)
    Q_PROPERTY(quint64 timerTotalSeconds READ timer_total_seconds NOTIFY timer_total_seconds_changed FINAL)
    Q_PROPERTY(bool isTimerInfinite READ is_timer_infinite NOTIFY timer_infinite_changed FINAL)
    Q_PROPERTY(QDateTime subTimerEndTime READ sub_timer_end_time NOTIFY sub_timer_end_time_changed FINAL)
    Q_PROPERTY(QDateTime subTimerStartTime READ sub_timer_start_time NOTIFY sub_timer_start_time_changed FINAL)
    Q_PROPERTY(quint64 subTimerTotalSeconds READ sub_timer_total_seconds NOTIFY sub_timer_total_seconds_changed
                   FINAL)
    Q_PROPERTY(bool isKinetic READ is_kinetic CONSTANT FINAL)
    Q_PROPERTY(bool isKineticStartable READ is_kinetic_startable NOTIFY is_kinetic_startable_changed FINAL)
    Q_PROPERTY(bool error READ error NOTIFY error_changed FINAL)
    Q_PROPERTY(QString errorTitle READ error_title NOTIFY error_title_changed FINAL)
    Q_PROPERTY(QString errorDescription READ error_description NOTIFY error_description_changed FINAL)
    Q_PROPERTY(bool errorRecoverable READ error_recoverable NOTIFY error_recoverable_changed FINAL)
    Q_PROPERTY(bool skipMeasurements READ skip_measurements WRITE set_skip_measurements NOTIFY
                   skip_measurements_changed FINAL)

public:
    // Throws std::runtime_error when the assay's protocol is missing or is not
    // an application protocol. The device must outlive the workflow.
    BaseWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> assay);
    // A workflow whose machine still runs marks the assay Aborted and resets
    // the device.
    ~BaseWorkflow() override;

    const data::protocol::StepsModel* steps_model_ptr() const;
    // The same model for the views, which take no const model: it is built
    // over the assay's const protocol and refuses every edit itself.
    data::protocol::StepsModel* q_steps_model() const;
    int step() const;
    int current_sub_step() const;
    QStringList sub_steps() const;
    int sub_step_count() const;
    QString current_sub_step_description() const;
    // The stored flag, but false while an error is shown.
    bool next_step_available() const;
    float progress() const;
    bool needs_confirmation() const;
    data::assay::BaseAssay* assay_ptr() const;
    QDateTime timer_end_time() const;
    QDateTime timer_start_time() const;
    quint64 timer_total_seconds() const;
    bool is_timer_infinite() const;
    QDateTime sub_timer_end_time() const;
    QDateTime sub_timer_start_time() const;
    quint64 sub_timer_total_seconds() const;
    bool is_kinetic() const;
    bool is_kinetic_startable() const;
    bool error() const;
    QString error_title() const;
    QString error_description() const;
    bool error_recoverable() const;
    bool skip_measurements() const;
    // The installed machine (null before set_workflow), for inspection.
    const QStateMachine* state_machine() const;

public slots:
    void retry();
    void next_step();
    void confirm();
    void measure();
    // Pauses (true) or continues (false) the measurements of a kinetic run.
    void set_skip_measurements(bool enabled);
    void run_infinitly();

signals:
    void step_changed();
    void current_sub_step_changed();
    void sub_steps_changed();
    void sub_step_count_changed();
    void current_sub_step_description_changed();
    void next_step_available_changed();
    void progress_changed();
    void needs_confirmation_changed();
    void timer_end_time_changed();
    void timer_start_time_changed();
    void timer_total_seconds_changed();
    void timer_infinite_changed();
    void sub_timer_end_time_changed();
    void sub_timer_start_time_changed();
    void sub_timer_total_seconds_changed();
    void is_kinetic_startable_changed();
    void error_changed();
    void error_title_changed();
    void error_description_changed();
    void error_recoverable_changed();
    void skip_measurements_changed();

protected:
    // Called when a device feature becomes usable again during an error;
    // by default it retries.
    virtual void handle_feature_reavailability();
    // Puts the device back into its idle configuration once the machine finishes.
    virtual void reset_device_configuration() = 0;
    // Writes the configuration the readout needs: when the machine is
    // installed and when absorbance measuring comes back during an error.
    virtual void set_initial_device_configuration() = 0;
    // One line describing the device configuration, recorded in the assay.
    virtual QString meta_device_configuration() const = 0;
    // Refreshes the error description and recoverability from the device.
    virtual void update_error_message();

    // While the machine still runs: marks the assay Aborted, resets the
    // device (which drops every request still queued for it) and stops
    // listening to it. The destructor does it for a workflow that has not;
    // a subclass that writes the device's idle configuration on destruction
    // calls it first, so that the reset cannot drop that write.
    void end_running_readout();

    // Takes the machine, connects the device, records device and application
    // data in the assay, starts the machine and marks the assay Running.
    void set_workflow(std::unique_ptr<QStateMachine>&& machine);
    // A new error state (without parent, for the caller to add to its
    // machine) named after `state` with "-error": entered on a failed
    // execution or device error change inside `state`, left on retry to
    // where the workflow was. `title_id` must live as long as the workflow.
    QState* make_error_state_for(QState* state, const char* title_id, std::function<bool()> can_retry);

    detail::BaseSignalHelper* signal_helper() const;
    data::assay::BaseAssay* base_assay();
    const data::assay::BaseAssay* base_assay() const;
    orv::devices::Device* device() const;

    // Each stores the value and announces it only when it changed.
    void set_step(int step);
    void set_next_step_available(bool available);
    void set_current_sub_step(int sub_step);
    void set_current_sub_step_description(const QString& description);
    void set_needs_confirmation(bool needs_confirmation);
    void set_progress(float progress);
    void set_timer_end_time(const QDateTime& time);
    void set_timer_start_time(const QDateTime& time);
    void set_timer_total_seconds(quint64 seconds);
    void set_sub_timer_end_time(const QDateTime& time);
    void set_sub_timer_start_time(const QDateTime& time);
    void set_sub_timer_total_seconds(quint64 seconds);
    void set_kinetic_startable(bool startable);
    void set_error_title(const QString& title);
    void set_error_description(const QString& description);
    void set_error_recoverable(bool recoverable);
    // Also re-announces nextStepAvailable when the stored flag is set, since
    // its visible value follows the error.
    void set_error(bool error);
    // Replaces the list; the current sub-step and its description stay.
    void set_sub_steps(const QList<QString>& sub_steps);
    // Empties the list and resets the current sub-step and its description.
    void clear_sub_steps();
    // Only `true` has an effect: the end time is dropped and the change is
    // announced every time.
    void set_timer_infinite(bool infinite);

private:
    friend class detail::BaseWorkflowPrivate;

    void show_installation_error();

    std::unique_ptr<detail::BaseWorkflowPrivate> d;
};

} // namespace readout
