#pragma once

#include "foundation/data/module/v1/workflowsteps.h"
#include "readout/baseworkflow.h"
#include "readout/readoutsmodel.h"
#include "readout/workflowclock.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>

class QAbstractState;
class QFinalState;
class QState;
class QStateMachine;

namespace data::assay::pimrose {
class PimroseAssay;
}

namespace data::protocol {
class BaseProtocol;
}

namespace readout::detail {
class RemoveLastEntryTransition;
}

namespace readout::pimrose {

namespace detail {
struct PimroseWorkflowPrivate;
}

// The base of the single-sample (cuvette) workflows: the readouts model over
// the assay, the live text of the value being measured, the device
// configuration for the protocol's wavelength, and the builders of the
// recurring machine fragments (the wait-measure-wait group of one cuvette, the
// chain of custom steps, the timer step). A subclass builds its machine from
// them and installs it.
class PimroseWorkflow : public BaseWorkflow
{
    Q_OBJECT
    Q_PROPERTY(readout::ReadoutsModel* measurementModel READ measurement_model_ptr CONSTANT FINAL)
    Q_PROPERTY(QString transientMeasurementValue READ transient_measurement_value NOTIFY
                   transient_measurement_value_changed FINAL)

public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;
    using StepList = std::list<Step>;

    // Throws like BaseWorkflow. Values and timers run on `clock`.
    PimroseWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                    std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    // With the device open, its feature errors are cleared and its auto mode
    // switched back on.
    ~PimroseWorkflow() override;

    ReadoutsModel* measurement_model();
    ReadoutsModel* measurement_model_ptr() const;
    data::assay::pimrose::PimroseAssay* assay() const;
    QString transient_measurement_value() const;
    // Formats the value as the live text; announced only when the text changes.
    void set_transient_value(float value);

public slots:
    // Asks the machine to take back the last entry, by the number of samples
    // measured in the current round.
    void delete_last_measurement();

signals:
    void transient_measurement_value_changed();

protected:
    // The states of one cuvette measurement; `removal` is null without
    // cuvette detection.
    struct WaitMeasureWait
    {
        QState* group = nullptr;
        QState* waiting = nullptr;
        QState* removal = nullptr;
    };

    // The states a custom chain made and how many steps it took.
    struct CustomChain
    {
        QState* first = nullptr;
        QState* last = nullptr;
        std::size_t count = 0;
    };

    void reset_device_configuration() override;
    void set_initial_device_configuration() override;
    QString meta_device_configuration() const override;
    void update_error_message() override;

    const WorkflowClock& clock() const;
    std::shared_ptr<data::assay::pimrose::PimroseAssay> shared_assay() const;

    // An error state titled `title_id`, offering retry while the device is
    // calibrated and measures absorbance. The caller adds it to its machine.
    QState* make_error_state_for(QState* state, const char* title_id);
    void add_set_next_available_on_enter(QAbstractState* state, bool available);
    // Writes "measurements-start-time" (local time) unless the assay holds
    // one, and only while the device reports no error.
    void add_start_time_meta();
    // Writes "measurements-end-time" (local time) while the device reports no error.
    void add_end_time_meta();

    // One cuvette measurement of `label` inside `parent`, going on to `next`
    // (the group repeats when it is null).
    WaitMeasureWait make_wait_measure_wait_states(ReadoutsModel::WellLabelType label, QState* parent,
                                                  QState* next, bool cuvette_detection);
    WaitMeasureWait make_wait_measure_wait_states(const ReadoutsModel::EntryLabel& label, QState* parent,
                                                  QState* next, bool cuvette_detection);
    // Takes the custom steps at the front of `steps` into a chain of states
    // added to `machine`, indexed from `first_index`.
    CustomChain make_custom_chain_and_take_steps(StepList& steps, QStateMachine* machine, std::size_t first_index);
    // The copy of the protocol's step list that the builders consume.
    static StepList step_list(const data::protocol::BaseProtocol& protocol);
    // The machine's top-level final state; when the machine finishes, the
    // assay's workflow state becomes Finished.
    QFinalState* add_finished_state(QStateMachine* machine);
    // The machine starts with the chain (when it has steps), which leads to `state`.
    static void start_with_chain(QStateMachine* machine, const CustomChain& chain, QState* state);
    // Where the readout goes when it finishes: the chain (which then leads to
    // `finished`), or `finished` itself.
    static QAbstractState* continue_with_chain(const CustomChain& chain, QFinalState* finished);
    // A wait of `wait` on the shared step timer, ended early by next_step.
    // The caller adds it to its machine.
    QState* make_timer_step(std::chrono::seconds wait);
    // The action of a press that starts a measurement and enters `measuring`:
    // it starts the reader's measurement, or, while a reader plugged in again
    // is still announcing its features, waits for its measurement feature and
    // starts it then. Leaving `measuring` drops a start still waiting.
    std::function<void()> make_measurement_start(QState* measuring);

private:
    friend class readout::detail::RemoveLastEntryTransition;

    WaitMeasureWait build_wait_measure_wait(QState* parent, QState* next, bool cuvette_detection,
                                            std::function<void()> add_entry);

    std::unique_ptr<detail::PimroseWorkflowPrivate> d;
};

} // namespace readout::pimrose
