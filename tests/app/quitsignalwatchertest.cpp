/*
 * Raises real signals in the test process and checks that each becomes one quit_requested emission
 * carrying its number, even when the signal came before the watcher existed.
 */
#include "quitsignalwatcher.h"

#include "signalwait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(QuitSignalWatcher, TurnsEachQuitSignalIntoOneRequest)
{
    QuitSignalWatcher watcher;
    QSignalSpy requests(&watcher, &QuitSignalWatcher::quit_requested);
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        requests.clear();
        ASSERT_EQ(::raise(signal_number), 0);
        ASSERT_TRUE(orv::test::wait_for_count(requests));
        // Gives a surplus second request time to arrive before the exact count.
        orv::test::settle_quietly();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.front().front().toInt(), signal_number);
    }
}

TEST(QuitSignalWatcher, RequestsBeforeTheWatcherWaitForIt)
{
    // Without a handler, SIGTERM's default action would end the test process at the raise.
    QuitSignalWatcher::install_handlers();
    ASSERT_EQ(::raise(SIGTERM), 0);

    QuitSignalWatcher watcher;
    QSignalSpy requests(&watcher, &QuitSignalWatcher::quit_requested);
    ASSERT_TRUE(orv::test::wait_for_count(requests));
    EXPECT_EQ(requests.front().front().toInt(), SIGTERM);
}

} // namespace
