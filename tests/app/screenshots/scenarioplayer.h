#pragma once

// Plays a scenario on the running application, started by its own start-up
// with the scenario's services (ScenarioServices): for each step its
// actions, then the wait for its state, then a picture of the main window
// saved as "<NN>-<page>-<state>.png" (only while ORV_SCREENSHOT_DIR names a
// folder). A step that cannot be played ends the scenario with a line on
// standard error naming the step. Either way the player then closes the main
// window, the application's own way to quit, unless the played scenario says
// what to do instead.
#include "scenario.h"
#include "scenarioservices.h"

#include <QObject>
#include <QString>


class QQmlApplicationEngine;
class QQuickWindow;

namespace screenshots {

// How a scenario ended; filled in by the player.
struct ScenarioOutcome
{
    bool finished = false;
    // The failed step's report line; empty while none failed.
    QString failure;
};

class ScenarioPlayer : public QObject
{
    Q_OBJECT

public:
    // Starts the scenario's services (the simulated reader, the update
    // service) at once, so that the application's device polling meets the
    // reader early. Belongs to the main window.
    ScenarioPlayer(const Scenario& scenario, ScenarioServices& services, QQmlApplicationEngine& engine,
                   QQuickWindow& main_window, ScenarioOutcome& outcome);
    ~ScenarioPlayer() override;

    // The player of the scenario being played, or null.
    static ScenarioPlayer* current();

    QQuickWindow& main_window() const;
    QQmlApplicationEngine& engine() const;
    // The simulated network reader's simulator; throws StepFailure without
    // one.
    orv::tools::readersim::ReaderSimulator& reader() const;
    // The answer of the simulated reader's control command; throws
    // StepFailure when the reader refuses it or there is none.
    QStringList reader_command(const QString& line) const;

public Q_SLOTS:
    // Plays every step in order inside the event loop, then closes the window
    // (or does what the scenario says instead).
    void play();

private:
    void play_step(int number, const Step& step);
    void report_failure(const QString& step_name, const QString& reason);

    const Scenario& m_scenario;
    ScenarioServices& m_services;
    QQmlApplicationEngine& m_engine;
    QQuickWindow& m_window;
    ScenarioOutcome& m_outcome;
    QString m_services_error;
};

// Runs the application's start-up with this scenario played on its main
// window and returns the program's status: 0 only when every step was played
// and the application then quit with 0. The scenario's services are prepared
// before the start-up and started when its main window has loaded.
int play_scenario(int argc, char* argv[], const Scenario& scenario);

// "<NN>-<page>-<state>": the picture name of step `number` (from 1).
QString picture_name(int number, const Step& step);

} // namespace screenshots
