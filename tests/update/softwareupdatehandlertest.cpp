/*
 * Drives the update handler with an updater whose status the test sets by hand, then with the
 * Linux one, and checks status, change signals and log lines. A refresh goes from the handler to
 * the updater; a status set on the updater comes back as the handler's status and its
 * statusChanged signal. The scripted updater answers when the test says so, while the Linux
 * updater answers from the event loop, so its tests wait for a number of signals.
 */
#include "update/abstractupdater.h"
#include "update/linuxupdater.h"
#include "update/softwareupdatehandler.h"

#include "logcapture.h"
#include "signalwait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using update::SoftwareUpdateHandler;
using Status = SoftwareUpdateHandler::UpdateStatus;

// An updater whose answers the test gives.
class ScriptedUpdater : public update::AbstractUpdater
{
public:
    void refresh(bool silent) override
    {
        // No answer follows by itself: the status stays CheckInProgress until the test sets
        // another, so the time in between can be checked.
        last_silent = silent;
        setStatus(SoftwareUpdateHandler::CheckInProgress);
    }
    void execute() override { ++executions; }

    bool last_silent = false;
    int executions = 0;
};

// Takes the first argument of each recorded signal in order of emission, so a comparison also
// shows a signal too many.
QList<Status> statuses(const QSignalSpy& spy)
{
    QList<Status> result;
    for (const auto& arguments : spy)
        result.append(arguments.at(0).value<Status>());
    return result;
}

class UpdateHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The status lines are debug lines of the "app" category.
        if (!spdlog::get("app"))
            spdlog::register_logger(std::make_shared<spdlog::logger>("app"));
        // A new spdlog logger starts at info, which would drop the debug lines counted below. The
        // registry is shared by the whole process and refuses a second logger of the same name,
        // hence the check above.
        spdlog::get("app")->set_level(spdlog::level::trace);
        capture = std::make_unique<orv::test::LogCapture>();
    }

    // The order of these members matters: the handler is built from the updater, and the spies
    // need both objects.
    std::shared_ptr<ScriptedUpdater> updater = std::make_shared<ScriptedUpdater>();
    SoftwareUpdateHandler handler{updater};
    QSignalSpy updater_spy{updater.get(), &update::AbstractUpdater::statusChanged};
    QSignalSpy handler_spy{&handler, &SoftwareUpdateHandler::statusChanged};
    std::unique_ptr<orv::test::LogCapture> capture;
};

TEST_F(UpdateHandlerTest, SilentCheckWithoutNewerVersion)
{
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::NoUpdateAvailable);
    handler.refresh(true);
    EXPECT_TRUE(updater->last_silent);
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::CheckInProgress);
    updater->setStatus(SoftwareUpdateHandler::NoUpdateAvailable);

    const QList<Status> expected{SoftwareUpdateHandler::CheckInProgress, SoftwareUpdateHandler::NoUpdateAvailable};
    EXPECT_EQ(statuses(updater_spy), expected);
    EXPECT_EQ(statuses(handler_spy), expected);
    // The log shows the number of the status, 2 for CheckInProgress and 0 for NoUpdateAvailable,
    // so renumbering the enum breaks these expectations.
    EXPECT_EQ(capture->count(spdlog::level::debug, "Update status changed to: 2"), 1);
    EXPECT_EQ(capture->count(spdlog::level::debug, "Update status changed to: 0"), 1);
}

TEST_F(UpdateHandlerTest, SecondRefreshBeforeTheAnswerLogsButDoesNotSignal)
{
    handler.refresh();
    EXPECT_FALSE(updater->last_silent);
    handler.refresh(true);
    // The status was already CheckInProgress at the second refresh: two log lines, but one signal.
    EXPECT_EQ(statuses(handler_spy), QList<Status>{SoftwareUpdateHandler::CheckInProgress});
    EXPECT_EQ(capture->count(spdlog::level::debug, "Update status changed to: 2"), 2);
}

TEST_F(UpdateHandlerTest, FoundUpdateStaysThroughExecute)
{
    handler.refresh(false);
    updater->setStatus(SoftwareUpdateHandler::UpdateAvailable);
    handler.execute();
    EXPECT_EQ(updater->executions, 1);
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::UpdateAvailable);
    EXPECT_EQ(statuses(handler_spy),
              (QList<Status>{SoftwareUpdateHandler::CheckInProgress, SoftwareUpdateHandler::UpdateAvailable}));
}

TEST_F(UpdateHandlerTest, ErrorStaysUntilTheNextRefresh)
{
    handler.refresh(true);
    updater->setStatus(SoftwareUpdateHandler::Error);
    // Neither clears the error nor signals; the second CheckInProgress in the list comes from the
    // refresh that follows.
    handler.execute();
    EXPECT_EQ(handler.status(), SoftwareUpdateHandler::Error);
    handler.refresh(true);
    EXPECT_EQ(statuses(handler_spy), (QList<Status>{SoftwareUpdateHandler::CheckInProgress, SoftwareUpdateHandler::Error,
                                                    SoftwareUpdateHandler::CheckInProgress}));
}

TEST_F(UpdateHandlerTest, LinuxUpdaterAnswersNoUpdateFromTheEventLoopAndLogsOnce)
{
    auto linux_updater = std::make_shared<update::LinuxUpdater>();
    SoftwareUpdateHandler linux_handler(linux_updater);
    QSignalSpy spy(&linux_handler, &SoftwareUpdateHandler::statusChanged);

    linux_handler.refresh(true);
    // The answer is queued: only the check has started so far.
    EXPECT_EQ(statuses(spy), QList<Status>{SoftwareUpdateHandler::CheckInProgress});
    ASSERT_TRUE(orv::test::wait_for_count(spy, 2));
    EXPECT_EQ(linux_handler.status(), SoftwareUpdateHandler::NoUpdateAvailable);

    linux_handler.refresh(false);
    // The spy is not cleared in between, so two signals for each of the two refreshes make four.
    ASSERT_TRUE(orv::test::wait_for_count(spy, 4));
    linux_handler.execute();
    EXPECT_EQ(linux_handler.status(), SoftwareUpdateHandler::NoUpdateAvailable);
    EXPECT_EQ(capture->count(spdlog::level::info, "Application updates are not offered on Linux"), 1);
}

TEST(UpdateHandlerPlatformTest, DefaultHandlerUsesTheOneLinuxUpdater)
{
    SoftwareUpdateHandler first;
    SoftwareUpdateHandler second;
    // Listens to the second handler while the first one refreshes: the two signals arrive only if
    // both handlers share an updater.
    QSignalSpy spy(&second, &SoftwareUpdateHandler::statusChanged);
    first.refresh(true);
    ASSERT_TRUE(orv::test::wait_for_count(spy, 2));
    EXPECT_EQ(second.status(), SoftwareUpdateHandler::NoUpdateAvailable);
    EXPECT_EQ(update::LinuxUpdater::instance(), update::LinuxUpdater::instance());
}

} // namespace
