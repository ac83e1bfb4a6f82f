#include "devices/handoverreceiver.h"

#include "signalwait.h"

#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using orv::devices::HandOverReceiver;
using orv::test::wait_for;

// Calls handed over from a thread of its own; what the sender wrote before
// each call is plain memory, which the receiver's thread reads while the
// sender still runs (in a ThreadSanitizer build a hand-over it cannot see
// shows as a race on it).
TEST(HandOverReceiver, CallsFromAnotherThreadRunInTheReceiversThreadInTheirOrder)
{
    QObject context;
    HandOverReceiver receiver(&context);
    constexpr int CALLS = 50;
    std::vector<int> written(CALLS, 0);
    std::vector<int> seen;
    bool otherThread = false;

    std::thread sender([&] {
        for (int call = 0; call < CALLS; ++call) {
            written[static_cast<std::size_t>(call)] = call + 1;
            receiver.post([&, call] {
                otherThread = otherThread || QThread::currentThread() != context.thread();
                seen.push_back(written[static_cast<std::size_t>(call)]);
            });
        }
    });
    // Joined only after the calls ran: the join orders nothing they read.
    const bool allRan = wait_for([&] { return seen.size() == static_cast<std::size_t>(CALLS); });
    sender.join();

    ASSERT_TRUE(allRan);
    EXPECT_FALSE(otherThread);
    for (int call = 0; call < CALLS; ++call)
        EXPECT_EQ(seen[static_cast<std::size_t>(call)], call + 1);
}

// As with a queued call on a context object that is gone: nothing runs, and
// what the call held is let go.
TEST(HandOverReceiver, CallsStillWaitingWhenTheReceiverGoesAreDroppedWithWhatTheyHold)
{
    auto held = std::make_shared<int>(0);
    bool ran = false;
    {
        QObject context;
        auto* receiver = new HandOverReceiver(&context);
        std::thread sender([&] { receiver->post([&ran, held] { ran = true; }); });
        sender.join();
    }
    orv::test::settle_quietly();

    EXPECT_FALSE(ran);
    EXPECT_EQ(held.use_count(), 1);
}

} // namespace
