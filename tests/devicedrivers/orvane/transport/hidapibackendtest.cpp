// The hidapi back end called from two threads at once, as the reconnect
// thread's search and the main thread's device poll or an adapter's open do.
// No USB device is needed: every call still reaches the library's start-up
// and its process-wide error text, which a failed open replaces.
#include "devicedrivers/orvane/hidapibackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using orv::devices::orvane::HidapiBackend;

constexpr int TURNS = 20'000;
constexpr quint16 VID = 0x0483;
constexpr quint16 PID = 0xAB12;

TEST(HidapiBackend, EnumeratingAndOpeningFromTwoThreadsAtOnceIsSafe)
{
    HidapiBackend backend;
    std::atomic<int> missingOpened = 0;
    std::atomic<bool> go = false;

    std::thread search([&] {
        while (!go)
            std::this_thread::yield();
        for (int turn = 0; turn < TURNS; ++turn)
            (void)backend.enumerate(VID, PID);
    });
    std::thread opener([&] {
        while (!go)
            std::this_thread::yield();
        for (int turn = 0; turn < TURNS; ++turn) {
            // Neither device exists: both opens fail and set the library's
            // error text.
            if (turn % 2 == 0 ? backend.openPath("/dev/orv-no-such-hidraw") != nullptr
                              : backend.open(VID, PID, QStringLiteral("ORV-NONE")) != nullptr)
                ++missingOpened;
        }
    });
    go = true;
    search.join();
    opener.join();

    EXPECT_EQ(missingOpened, 0);
}

} // namespace
