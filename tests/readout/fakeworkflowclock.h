#pragma once

// A workflow clock in virtual time: the test moves it forward, and every
// timer that falls due on the way times out at its deadline, in order.
#include "readout/workflowclock.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace workflow_test {

class FakeWorkflowClock : public readout::WorkflowClock
{
public:
    class Timer;

    // Noon of 2026-06-01 UTC.
    FakeWorkflowClock()
        : m_state(std::make_shared<State>())
    {
        const auto day = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1};
        m_state->now = std::chrono::time_point_cast<std::chrono::microseconds>(day) + std::chrono::hours(12);
    }

    orv::foundation::util::timepoint now() const override { return m_state->now; }
    std::unique_ptr<readout::WorkflowTimer> make_timer(bool precise) const override
    {
        return std::make_unique<Timer>(m_state, precise);
    }

    // Moves the time on by `step`; each timer due on the way times out at
    // its deadline, and the events it causes are delivered before the next.
    void advance(std::chrono::milliseconds step)
    {
        const auto target = m_state->now + step;
        while (Timer* due = m_state->next_due(target)) {
            m_state->now = *due->deadline;
            due->deadline.reset();
            emit due->timeout();
            deliver_events();
        }
        m_state->now = target;
        deliver_events();
    }

    // Moves the time to the earliest deadline of a running timer and fires
    // it; false when no timer runs.
    bool fire_next()
    {
        Timer* due = m_state->next_due(orv::foundation::util::timepoint::max());
        if (!due)
            return false;
        advance(std::chrono::duration_cast<std::chrono::milliseconds>(*due->deadline - m_state->now));
        return true;
    }

    // Timers that run now.
    int active_timers() const
    {
        return static_cast<int>(std::count_if(m_state->timers.begin(), m_state->timers.end(),
                                              [](const Timer* timer) { return timer->deadline.has_value(); }));
    }
    // Whether every timer made by this clock asked for precision.
    bool all_precise() const
    {
        return std::all_of(m_state->timers.begin(), m_state->timers.end(),
                           [](const Timer* timer) { return timer->precise; });
    }

    static void deliver_events()
    {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    struct State
    {
        orv::foundation::util::timepoint now;
        std::vector<Timer*> timers;

        Timer* next_due(orv::foundation::util::timepoint limit)
        {
            Timer* best = nullptr;
            for (Timer* timer : timers) {
                if (timer->deadline && *timer->deadline <= limit && (!best || *timer->deadline < *best->deadline))
                    best = timer;
            }
            return best;
        }
    };

    class Timer : public readout::WorkflowTimer
    {
    public:
        Timer(std::shared_ptr<State> state, bool is_precise)
            : precise(is_precise)
            , m_state(std::move(state))
        {
            m_state->timers.push_back(this);
        }
        ~Timer() override { std::erase(m_state->timers, this); }

        void start(std::chrono::milliseconds interval) override
        {
            deadline = m_state->now + std::max(interval, std::chrono::milliseconds(0));
            ++starts;
            last_interval = interval;
        }
        void stop() override { deadline.reset(); }
        bool is_active() const override { return deadline.has_value(); }

        std::optional<orv::foundation::util::timepoint> deadline;
        bool precise;
        int starts = 0;
        std::chrono::milliseconds last_interval{0};

    private:
        std::shared_ptr<State> m_state;
    };

private:
    std::shared_ptr<State> m_state;
};

} // namespace workflow_test
