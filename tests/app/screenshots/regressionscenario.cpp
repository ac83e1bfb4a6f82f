/*
 * Builds the list of steps that takes one running program from its first start through a chain of
 * readouts, each ending on the results page, and closes with a look into the log for warnings. The
 * acts mix clicks on named items with direct calls to the program's controllers, and the
 * conditions ask the same controllers and items whether the state is reached. Nothing acts while
 * the list is built; the closures run later, when the player comes to their step. Protocols, the
 * last result and the scroll position carry over from step to step, so their order matters.
 */
#include "regressionscenario.h"

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/standardsmodel.h"
#include "foundation/util/locations.h"
#include "readout/pimrose/pimroseworkflow.h"
#include "readoutcontroller.h"
#include "resultcontroller.h"
#include "singlesamplereadout.h"

#include <QFile>
#include <QQuickItem>

#include <spdlog/spdlog.h>

#include <functional>
#include <memory>

namespace screenshots {
namespace {

using data::protocol::pimrose::PimroseProtocol;

// The reader is listed at the device manager's next poll (every 2 s) once it
// answers discovery.
constexpr auto reader_timeout = 30s;

// Calls the factory that QML uses for its singletons, here without an engine. It is asked anew at
// each use, so no pointer is kept between steps.
ReadoutController& readouts()
{
    return *ReadoutController::create(nullptr, nullptr);
}

// The cast gives null both when nothing runs and when the workflow is of another kind, and either
// ends the step. Callers fetch the reference afresh each time, because a workflow ends with its
// readout.
readout::pimrose::PimroseWorkflow& running_workflow()
{
    auto* workflow = qobject_cast<readout::pimrose::PimroseWorkflow*>(readouts().current_workflow());
    if (workflow == nullptr)
        throw StepFailure(QStringLiteral("no single-sample readout runs"));
    return *workflow;
}

// Measures the entry that waits with one reading of `od`.
void measure(double od)
{
    measure_waiting_entry(running_workflow(), od);
}

// Quantitative, regression, linear, with the standards 0 and 10.
void new_regression_protocol(const QString& name)
{
    PimroseProtocol& protocol = new_single_sample_protocol(name);
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.q_set_fitting_mode(data::protocol::FittingMode::LinearRegression);
    auto* standards = protocol.q_standards_model_raw();
    for (const double concentration : {0.0, 10.0}) {
        // The new row is the last one, so `rowCount() - 1` finds it whatever the table held
        // before. Column 1 takes the concentration.
        standards->append();
        standards->setData(standards->index(standards->rowCount() - 1, 1), concentration,
                           data::protocol::StandardsModel::ValueRole);
    }
}

void new_direct_protocol(const QString& name)
{
    PimroseProtocol& protocol = new_single_sample_protocol(name);
    protocol.set_analysis(data::protocol::Analysis::Direct);
    // One reading is enough for this protocol, and its formula turns a reading of 0.4 into 4.
    protocol.set_readout_count(1);
    protocol.set_evaluation_formula("OD[0]*10");
}

// Three readings: the standards, then a sample.
void measure_three()
{
    // The first two readings belong to the standards 0 and 10, which gives a slope of (0.52 -
    // 0.02) / 10 = 0.05. The sample's 0.31 then lies at (0.31 - 0.02) / 0.05 = 5.8, between the
    // standards.
    for (const double od : {0.02, 0.52, 0.31})
        measure(od);
    // Returns only once the workflow allows its next step, so a caller may end the readout
    // straight away.
    wait_for_readout([] { return running_workflow().next_step_available(); }, QStringLiteral("the readout may end"));
}

void finish_readout()
{
    click(QStringLiteral("readoutNext"));
}

// Scrolls the results page to its bottom, as a person reads the last table.
void scroll_results_to_bottom()
{
    QObject* scroll = object(QStringLiteral("resultViewContent"));
    // A missing page and a page without a content item both end as null here and share the one
    // message below.
    auto* flickable = scroll != nullptr ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
    if (flickable == nullptr)
        throw StepFailure(QStringLiteral("the results page has no scroll view"));
    // Content of 1500 in a view of 600 with origin 0 gives 900, the position at which the last
    // line touches the lower edge. Content of 400 would give -200, which is raised to 0 so that a
    // short page stays at its top.
    const qreal bottom =
        flickable->property("contentHeight").toReal() - flickable->height() + flickable->property("originY").toReal();
    flickable->setProperty("contentY", std::max<qreal>(0, bottom));
}

// The results page shows the newest assay, finished from `name`.
Condition result_of(const QString& name)
{
    // When a protocol is run again, its name already matches the assay before. The check that no
    // workflow is left is what tells a finished readout from one still running.
    return allOf({pageShown(2), waitFor(QStringLiteral("resultArea"), "visible", true),
                  condition(QStringLiteral("the current assay's protocol is \"") + name + QLatin1Char('"'), [name] {
                      const QObject* assay = ResultController::create(nullptr, nullptr)->current_assay();
                      const QObject* protocol = assay ? assay->property("protocol").value<QObject*>() : nullptr;
                      return protocol != nullptr && protocol->property("name").toString() == name
                          && readouts().current_workflow() == nullptr;
                  })});
}

Condition regression_result_of(const QString& name)
{
    return allOf({result_of(name), waitFor(QStringLiteral("regressionSection"), "visible", true),
                  waitFor(QStringLiteral("regressionPlotViewer"), "visible", true)});
}

// A regression readout from "Run" to its end; `finish` ends it, after
// whatever the person does meanwhile.
Step regression_readout(const QString& state, const QString& protocol, const std::function<void()>& finish)
{
    // `finish` is captured by value, because the act runs long after this function has returned
    // and the caller's argument is gone.
    return {.page = QStringLiteral("results"),
            .state = state,
            .act =
                [finish] {
                    run_current_protocol();
                    measure_three();
                    finish();
                },
            .until = regression_result_of(protocol),
            .timeout = 60s};
}

// The lines of the program's log in which Qt or the views warn: a view that
// lays out or binds to something already gone says so there.
QStringList qt_warnings()
{
    // Loggers may still hold lines in their buffers; without the flush the newest warnings would
    // be missing from the file.
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    QFile file(QString::fromStdString(
        (orv::foundation::util::log_file_location("Orvane/Pimrose") / "Pimrose.log").string()));
    // An unreadable log ends the step, as an empty list would pass for a run without warnings.
    if (!file.open(QIODevice::ReadOnly))
        throw StepFailure(QStringLiteral("the program's log cannot be read: ") + file.fileName());
    QStringList warnings;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Only lines of the `Qt` logger at these two levels count; warnings from other loggers are
        // passed over.
        if (line.contains(QLatin1String("[Qt] [warning]")) || line.contains(QLatin1String("[Qt] [critical]")))
            warnings.append(line);
    }
    return warnings;
}

// The names differ so that `result_of` can tell whose assay is shown. Being at namespace scope,
// they can be used in the closures below without a capture.
const QString first_regression = QStringLiteral("Linear 0 to 10");
const QString second_regression = QStringLiteral("Linear again");
const QString direct = QStringLiteral("Direct between");

} // namespace

Scenario regression_scenario()
{
    Scenario scenario;
    // The same serial is looked for in the next step's condition, so that step waits for this very
    // reader to be opened.
    scenario.reader = orv::tools::readersim::SimulatedReader::Identity{
        QString::fromLatin1(regression_reader_serial), QStringLiteral("regression-reader"), 7311};
    scenario.steps = {
        {.page = QStringLiteral("welcome"),
         .state = QStringLiteral("first-start"),
         .until = waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0)},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-listed"),
         .act =
             [] {
                 click(QStringLiteral("welcomeNext"));
                 click(QStringLiteral("navReadout"));
             },
         .until = allOf({pageShown(1), condition(QStringLiteral("the simulated reader is opened"), [] {
                             return readerOpened(QLatin1String(regression_reader_serial));
                         })}),
         .timeout = reader_timeout},
        {.page = QStringLiteral("setup"),
         .state = QStringLiteral("regression-protocol"),
         .act = [] { new_regression_protocol(first_regression); },
         .until = waitFor(QStringLiteral("runButton/runButton"), "enabled", true)},
        // The same protocol twice: the first result, then the second over it.
        regression_readout(QStringLiteral("first-regression"), first_regression, finish_readout),
        regression_readout(QStringLiteral("second-regression"), first_regression, finish_readout),
        // The person looks at the last result, scrolled to its bottom, while
        // the readout runs, and the readout ends with the results page in view.
        regression_readout(QStringLiteral("finished-over-scrolled-results"), first_regression,
                           [] {
                               // Runs after the three readings, when the readout may end but has
                               // not. The results page has something to show because earlier steps
                               // finished their readouts.
                               click(QStringLiteral("navResults"));
                               // Scrolling has to wait for this, since the bottom is worked out
                               // from the size the page has at that moment.
                               wait_for_readout([] { return itemShown(QStringLiteral("resultArea")); },
                                          QStringLiteral("the results page shows the last assay"));
                               scroll_results_to_bottom();
                               // Ends the readout through the workflow and not by a click on
                               // `readoutNext`, so the results page stays in view while the new
                               // result comes in.
                               running_workflow().next_step();
                           }),
        // The results page scrolled down, out of view while the readout runs.
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("scrolled-down"),
         .act = scroll_results_to_bottom,
         .until = condition(QStringLiteral("the results page is scrolled down"), [] {
             // A position above 0 needs content taller than the view; if the page fitted whole,
             // the scroll would stay at 0 and the step would run out of time.
             const QObject* scroll = object(QStringLiteral("resultViewContent"));
             const auto* flickable = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
             return flickable != nullptr && flickable->property("contentY").toReal() > 0;
         })},
        regression_readout(QStringLiteral("finished-after-scrolling"), first_regression, finish_readout),
        // A direct assay in between, then another regression protocol.
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("direct-between"),
         .act =
             [] {
                 new_direct_protocol(direct);
                 run_current_protocol();
                 // A single reading, not `measure_three()`, as the direct protocol asks for one.
                 measure(0.4);
                 wait_for_readout([] { return running_workflow().next_step_available(); },
                            QStringLiteral("the readout may end"));
                 finish_readout();
             },
         .until = result_of(direct),
         .timeout = 60s},
        {.page = QStringLiteral("setup"),
         .state = QStringLiteral("second-regression-protocol"),
         .act =
             [] {
                 // The direct result is scrolled down before the page is left, so the next
                 // regression result comes to a page that was not at its top.
                 scroll_results_to_bottom();
                 new_regression_protocol(second_regression);
             },
         .until = waitFor(QStringLiteral("runButton/runButton"), "enabled", true)},
        regression_readout(QStringLiteral("regression-after-direct"), second_regression, finish_readout),
        regression_readout(QStringLiteral("regression-after-regression"), second_regression, finish_readout),
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("no-warnings"),
         .until = condition(QStringLiteral("the log holds no warning of Qt or the views"),
                            [] { return qt_warnings().isEmpty(); }),
         .look =
             [](const QImage&) {
                 // The log is read a second time to catch lines written since the condition held,
                 // and the warnings themselves become the failure's message.
                 if (const QStringList warnings = qt_warnings(); !warnings.isEmpty())
                     throw StepFailure(warnings.join(QLatin1Char('\n')));
             }},
    };
    return scenario;
}

} // namespace screenshots
