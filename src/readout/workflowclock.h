#pragma once

#include "foundation/util/timepoint.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <memory>

namespace readout {

// A single-shot timer of a workflow: started for an interval, it times out
// once unless it is stopped or started again first.
class WorkflowTimer : public QObject
{
    Q_OBJECT

public:
    WorkflowTimer() = default;
    ~WorkflowTimer() override = default;

    // (Re)starts the timer; a negative interval counts as 0.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool is_active() const = 0;

signals:
    void timeout();
};

// The time source of the workflows and the readouts model: the current time
// and the single-shot timers of timer steps and kinetic intervals. The system
// clock drives the application; tests pass a clock of their own to run in
// virtual time.
class WorkflowClock
{
public:
    virtual ~WorkflowClock() = default;

    virtual orv::foundation::util::timepoint now() const = 0;
    // A new timer without parent; `precise` asks for millisecond accuracy.
    virtual std::unique_ptr<WorkflowTimer> make_timer(bool precise) const = 0;

    // now() as a UTC date-time with millisecond precision.
    QDateTime now_utc() const;

    // The clock of the application: the system time and event-loop timers.
    static std::shared_ptr<WorkflowClock> system();
};

// A time point as a UTC date-time with millisecond precision.
QDateTime to_utc_date_time(const orv::foundation::util::timepoint& time);
orv::foundation::util::timepoint to_timepoint(const QDateTime& time);

} // namespace readout
