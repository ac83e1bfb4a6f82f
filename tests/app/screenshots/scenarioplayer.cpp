/*
 * Plays a scenario's steps on the running application and turns the result into an exit status.
 * play_scenario() prepares the services, runs the application, and creates the player in the
 * callback that hands over the main window; a zero timer then starts play(). Each step acts, waits
 * for its state, lets the window come to rest, and is pictured, checked and saved. Trouble in a
 * step travels as an exception to play(), which records it in the shared outcome and stops there.
 * play_scenario() reads that outcome after the program has returned, so a run cut short does not
 * pass as a success.
 */
#include "scenarioplayer.h"

#include "programentry.h"
#include "screenshot.h"
#include "tools/readersim/program/controlserver.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <chrono>
#include <cstdio>

namespace screenshots {
namespace {

using Clock = std::chrono::steady_clock;

// Set only while play() works through the steps. A step's callables get no player argument, so
// code called from them finds it through current().
ScenarioPlayer* current_player = nullptr;

// How long the window may take to become the active one, which it must be
// for typed keys to reach its items.
constexpr int activation_timeout_ms = 5000;

// A window renders frames only while something changes: once it has rendered
// none for this long, its animations (ripples fading, cards folding) are
// over. A window that never rests (a busy indicator) is pictured after the
// longest wait.
constexpr auto quiet_period = std::chrono::milliseconds(150);
constexpr int longest_settling_ms = 3000;

// Waits until the window has rendered no frame for the quiet period.
void await_settled(QQuickWindow& window)
{
    // Counting starts at the call, so a window already at rest returns after about 150 ms. If its
    // last frame comes 400 ms in, the wait ends at about 550 ms.
    auto last_frame = Clock::now();
    const auto connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&last_frame] { last_frame = Clock::now(); });
    (void)QTest::qWaitFor([&last_frame] { return Clock::now() - last_frame >= quiet_period; },
                          longest_settling_ms);
    // The lambda writes to a local variable of this function, so it must not stay connected after
    // the return.
    QObject::disconnect(connection);
}

void print_line(std::FILE* stream, const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
    // Flushed line by line, so that progress shows at once when the output goes to a pipe, and
    // stays in step with the lines on standard error.
    std::fflush(stream);
}

QString seconds_since(Clock::time_point start)
{
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return QString::number(elapsed.count(), 'f', 1) + QStringLiteral(" s");
}

} // namespace

// The text is kept as UTF-8, which play() turns back with fromStdString(), so names outside ASCII
// survive the way through what().
StepFailure::StepFailure(const QString& reason)
    : std::runtime_error(reason.toStdString())
{
}

QString picture_name(int number, const Step& step)
{
    // Step 7 of page "setup" and state "protocol-list" gives "07-setup-protocol-list"; the padding
    // keeps files in step order up to 99. Page and state are filled in by one arg() call, so a
    // "%3" inside the page would not be replaced.
    return QStringLiteral("%1-%2-%3").arg(number, 2, 10, QLatin1Char('0')).arg(step.page, step.state);
}

ScenarioPlayer::ScenarioPlayer(const Scenario& scenario, ScenarioServices& services, QQmlApplicationEngine& engine,
                               QQuickWindow& main_window, ScenarioOutcome& outcome)
    : QObject(&main_window)
    , m_scenario(scenario)
    , m_services(services)
    , m_engine(engine)
    , m_window(main_window)
    , m_outcome(outcome)
{
    // A failed start is only remembered here; play() reports it under the first step's name,
    // through the same path as any other failure.
    if (!m_services.start())
        m_services_error = m_services.errorString();
    // The services' sockets go while the event loop still runs.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { m_services.stop(); });
}

ScenarioPlayer::~ScenarioPlayer()
{
    if (current_player == this)
        current_player = nullptr;
}

ScenarioPlayer* ScenarioPlayer::current()
{
    return current_player;
}

QQuickWindow& ScenarioPlayer::main_window() const
{
    return m_window;
}

QQmlApplicationEngine& ScenarioPlayer::engine() const
{
    return m_engine;
}

orv::tools::readersim::ReaderSimulator& ScenarioPlayer::reader() const
{
    if (!m_services.hasReader())
        throw StepFailure(QStringLiteral("the scenario has no simulated reader"));
    // hasReader() has already ruled out a missing reader, so null is taken to mean the one on the
    // USB bus.
    auto* simulator = m_services.networkSimulator();
    if (simulator == nullptr)
        throw StepFailure(QStringLiteral("the reader on the virtual USB bus runs in a thread of its own: give it "
                                         "commands (readerCommand)"));
    return *simulator;
}

QStringList ScenarioPlayer::reader_command(const QString& line) const
{
    if (!m_services.hasReader())
        throw StepFailure(QStringLiteral("the scenario has no simulated reader"));
    // A refusal comes back as ordinary answer text. Turning it into an exception ends the scenario
    // even when the step ignores the answer.
    const QStringList answer = m_services.command(line);
    if (orv::tools::readersim::isErrorAnswer(answer))
        throw StepFailure(QStringLiteral("the simulated reader refused \"%1\": %2")
                              .arg(line, answer.join(QLatin1Char(' '))));
    print_line(stdout, QStringLiteral("Simulated reader, %1: %2").arg(line, answer.join(QStringLiteral("; "))));
    return answer;
}

void ScenarioPlayer::play()
{
    current_player = this;
    const auto started = Clock::now();
    // Typed keys reach only the items of the active window, as on a desktop.
    m_window.requestActivate();
    // A timeout is only reported: steps that type nothing can still be played.
    if (!QTest::qWaitFor([this] { return m_window.isActive(); }, activation_timeout_ms))
        print_line(stdout, QStringLiteral("The main window did not become active: typed keys will not arrive"));

    int number = 0;
    for (const Step& step : m_scenario.steps) {
        ++number;
        // Catches whatever a step's own callables throw as well as StepFailure, since an exception
        // must not leave a slot that Qt's event loop called. The first failure ends the loop,
        // because later steps start from the state the earlier ones left.
        try {
            if (!m_services_error.isEmpty())
                throw StepFailure(QStringLiteral("the scenario's services did not start: ") + m_services_error);
            play_step(number, step);
        } catch (const std::exception& error) {
            report_failure(picture_name(number, step), QString::fromStdString(error.what()));
            break;
        }
    }
    // Cleared before whenPlayed runs, so current() is already null there.
    current_player = nullptr;
    if (m_outcome.failure.isEmpty()) {
        m_outcome.finished = true;
        print_line(stdout,
                   QStringLiteral("Scenario played: %1 states in %2").arg(number).arg(seconds_since(started)));
        // The callback takes over how the program ends, hence the return that skips closing the
        // window.
        if (m_scenario.whenPlayed) {
            m_scenario.whenPlayed();
            return;
        }
    }
    m_window.close();
}

void ScenarioPlayer::play_step(int number, const Step& step)
{
    const auto started = Clock::now();
    const QString name = picture_name(number, step);
    if (step.act)
        step.act();
    // Handed to the condition at every poll; after a timeout it holds what the last poll left
    // there, for the failure message.
    QString seen;
    const bool reached = QTest::qWaitFor([&] { return step.until.holds(seen); },
                                         static_cast<int>(step.timeout.count()));
    if (!reached) {
        throw StepFailure(QStringLiteral("state not reached within %1 ms: %2 (seen: %3)")
                              .arg(step.timeout.count())
                              .arg(step.until.description, seen));
    }
    // Settling takes at least the quiet period, so a step whose state would be over by then asks
    // for its picture at once.
    if (!step.pictureAtOnce)
        await_settled(m_window);
    const QImage picture = m_window.grabWindow();
    if (picture.isNull())
        throw StepFailure(QStringLiteral("the main window gave no picture"));
    // Runs before the saving: a look that throws fails the step and leaves no file for it.
    if (step.look)
        step.look(picture);
    if (!orv::test::save_screenshot(picture, name))
        throw StepFailure(QStringLiteral("the picture could not be saved"));
    print_line(stdout, QStringLiteral("%1 reached in %2").arg(name, seconds_since(started)));
}

void ScenarioPlayer::report_failure(const QString& step_name, const QString& reason)
{
    m_outcome.failure = QStringLiteral("Scenario step %1 failed: %2").arg(step_name, reason);
    print_line(stderr, m_outcome.failure);
}

int play_scenario(int argc, char* argv[], const Scenario& scenario)
{
    // Outcome and services are locals of this function because the player keeps references to
    // both, and the outcome is still read once the program has returned.
    ScenarioOutcome outcome;
    // Before the start-up, which reads the variables that lead to them.
    ScenarioServices services(scenario);
    const int status = run_program(argc, argv, [&](QQmlApplicationEngine& engine, QQuickWindow& main_window) {
        // Never deleted here: the constructor makes the main window its parent, which destroys it.
        auto* player = new ScenarioPlayer(scenario, services, engine, main_window, outcome);
        // Played once the event loop runs: the steps wait inside it.
        QTimer::singleShot(0, player, &ScenarioPlayer::play);
    });
    if (outcome.finished)
        return status;
    if (outcome.failure.isEmpty())
        print_line(stderr, QStringLiteral("The scenario did not run to its end (program status %1)").arg(status));
    // An unfinished scenario must not return 0: status 0 becomes 1, while a status of 3 stays 3.
    return status != 0 ? status : 1;
}

} // namespace screenshots
