/*
 * Supplies workflows with real time and Qt timers behind the abstract clock and timer types, and
 * converts between time points and QDateTime. Callers reach the implementation through
 * WorkflowClock::system() and see just the interfaces.
 */
#include "readout/workflowclock.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace readout {

namespace workflow_clock_detail {

// A parentless single-shot QTimer.
class SystemWorkflowTimer : public WorkflowTimer
{
public:
    explicit SystemWorkflowTimer(bool precise)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
        // Forwards the inner timer's signal, so users connect to the base class alone.
        connect(&m_timer, &QTimer::timeout, this, &WorkflowTimer::timeout);
    }

    void start(std::chrono::milliseconds interval) override
    {
        // QTimer takes an int of milliseconds.
        const auto bounded = std::clamp<std::chrono::milliseconds::rep>(
            interval.count(), 0, std::numeric_limits<int>::max());
        // Out-of-range intervals are capped, not wrapped: -5 ms becomes 0, and anything above
        // 2147483647 ms (about 24 days) becomes that maximum.
        m_timer.start(static_cast<int>(bounded));
    }
    void stop() override { m_timer.stop(); }
    bool is_active() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SystemWorkflowClock : public WorkflowClock
{
public:
    orv::foundation::util::timepoint now() const override { return orv::foundation::util::current_timepoint(); }
    std::unique_ptr<WorkflowTimer> make_timer(bool precise) const override
    {
        return std::make_unique<SystemWorkflowTimer>(precise);
    }
};

} // namespace workflow_clock_detail

QDateTime WorkflowClock::now_utc() const
{
    return to_utc_date_time(now());
}

std::shared_ptr<WorkflowClock> WorkflowClock::system()
{
    // Created on the first call and shared by later callers.
    static const auto clock = std::make_shared<workflow_clock_detail::SystemWorkflowClock>();
    return clock;
}

QDateTime to_utc_date_time(const orv::foundation::util::timepoint& time)
{
    // Qt counts from the Unix epoch, so the time point's clock must too. Finer digits are cut off:
    // 1.9996 s becomes 1999 ms, and to_timepoint cannot restore them.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(millis.count(), Qt::UTC);
}

orv::foundation::util::timepoint to_timepoint(const QDateTime& time)
{
    return orv::foundation::util::timepoint(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

} // namespace readout
