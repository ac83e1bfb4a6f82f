#pragma once

#include "timeouts.h"

#include <QSignalSpy>
#include <QtCore/qtestsupport_core.h>

#include <chrono>

namespace orv::test {

// Waits until the spy has seen at least `count` emissions, counting those that
// already happened. Returns whether it got there in time.
inline bool wait_for_count(QSignalSpy& spy, qsizetype count = 1,
                           std::chrono::milliseconds timeout = signal_timeout)
{
    return QTest::qWaitFor([&] { return spy.size() >= count; },
                           static_cast<int>(timeout.count()));
}

// Waits until `condition` holds, processing events meanwhile.
template <typename Condition>
bool wait_for(Condition condition, std::chrono::milliseconds timeout = signal_timeout)
{
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

// Processes events for the quiet period, to check that nothing more arrives.
inline void settle_quietly(std::chrono::milliseconds period = quiet_period)
{
    QTest::qWait(static_cast<int>(period.count()));
}

} // namespace orv::test
