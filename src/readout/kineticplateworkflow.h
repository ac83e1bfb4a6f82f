#pragma once

#include "data/assay/plateassay.h"
#include "foundation/util/timepoint.h"
#include "readout/baseworkflow.h"
#include "readout/workflowclock.h"

#include <functional>
#include <memory>

class QAbstractState;
class QState;

namespace data::protocol {
class BaseProtocol;
}

namespace readout {

namespace detail {
class KineticPlateWorkflowPrivate;
}

// The base of the kinetic plate workflows: the timing of a run (its start,
// its end and the interval grid from the start on, each cycle starting at
// the first grid point after the previous one ended) and the states that run
// the first cycle and then repeat it until the end. A subclass supplies what
// one cycle measures and stores its values under
// current_kinetic_scheduled_start().
class KineticPlateWorkflow : public BaseWorkflow
{
    Q_OBJECT

public:
    using TimePoint = orv::foundation::util::timepoint;
    // Builds one cycle inside its first argument, leads its last state to the
    // second and returns its first state.
    using CycleFactory = std::function<QState*(QState*, QAbstractState*)>;

    // Throws like BaseWorkflow. The protocol's interval (at least 1 s) and
    // duration are read here; times and timers come from `clock`.
    KineticPlateWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::PlateAssay> assay,
                         std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~KineticPlateWorkflow() override;

protected:
    // True: the run starts as soon as the kinetic part is entered; false: it
    // waits for measure().
    virtual bool automatic_measurement() const = 0;

    // "kinetic-initial" and "kinetic-repeated" inside `parent`, leading to
    // `after`; returns "kinetic-initial". `make_cycle` is called twice.
    QState* make_kinetic_states(QState* parent, QAbstractState* after, CycleFactory make_cycle);
    // Sets the run's start time to now unless it is set.
    void ensure_kinetic_start_time();
    // The grid time of the running cycle.
    TimePoint current_kinetic_scheduled_start() const;
    // Stops the interval timer and clears the sub-timer times.
    void reset_kinetic_interval_timer();
    // Shows the protocol's timing before the run: no times yet, the
    // interval (at least 1 s) on the sub-timer, the duration on the timer (0
    // when infinite or unset).
    void show_kinetic_settings();
    // The end of the machine: the next step opens and the assay is Finished.
    void finish_kinetic_readout();
    data::assay::PlateAssay* plate_assay();
    const data::assay::PlateAssay* plate_assay() const;
    const data::protocol::BaseProtocol* base_protocol() const;
    const WorkflowClock& clock() const;

private:
    friend class detail::KineticPlateWorkflowPrivate;

    std::unique_ptr<detail::KineticPlateWorkflowPrivate> d;
};

} // namespace readout
