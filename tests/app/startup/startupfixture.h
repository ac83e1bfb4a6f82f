#pragma once

// The whole start-up run in the test's own process: run_program makes the
// application object, loads the main window and runs the event loop until
// the window closes. The fixture gives each test a fresh profile (log and
// data folders) and a hook that runs once the main window shows, the way a
// user acts on the running program, and that then closes the window.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

class QWindow;

namespace startup_test {

inline const char* const app_folder = "Orvane/Pimrose";

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program with these command-line arguments after its name.
    static int run(const QStringList& arguments = {});

    // What to do once the main window shows, before the fixture closes it;
    // by default nothing. Replaces the previous action.
    static void when_main_window_shown(std::function<void(QWindow& window)> action);
    // No action at all: the main window stays open (for a run that never
    // shows one).
    static void leave_main_window_open();
    // Whether an earlier run of this process made an application object.
    static bool application_made_before();
    // The Controls style of the last run, seen when its main window showed.
    static QString style_in_use();

    static QStringList log_lines();
    static bool has_line(const QStringList& lines, const QString& text);
};

} // namespace startup_test
