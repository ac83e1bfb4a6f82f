/*
 * Builds the ordered list of steps that drives the application and a simulated reader through
 * their screens for screenshots. The step builders return data only: a step's act lambda clicks,
 * types or changes the reader's state when it is played, and its until condition tells when the
 * screen has settled. The steps share one running window and one reader, so page, window size,
 * cuvette and reader status carry over from one step to the next. A step therefore relies on what
 * its predecessors left behind, and moving or removing one can break later ones. The last function
 * joins these groups with the ones built elsewhere into one scenario.
 */
#include "pimrosescenario.h"

#include "componentpages.h"
#include "data/protocol/stepsmodel.h"
#include "protocolcontroller.h"
#include "readoutcontroller.h"
#include "resultscenario.h"
#include "scenarioplayer.h"
#include "setupscenario.h"
#include "tools/readersim/readersimulator.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace screenshots {
namespace {

// The reader answers discovery once the plug-in's timer has asked and the
// device manager lists it at its next poll (every 2 s); opening it takes a
// few exchanges more.
constexpr auto reader_timeout = 30s;

// The simulated reader's entry in the readout page's device list, or an item
// inside it.
QString reader_entry(const QString& inner = {})
{
    return readoutDeviceEntry(QLatin1String(simulated_reader_serial), inner);
}

// The opening tour runs from the welcome page through the four main pages, numbered 0 protocols, 1
// readout, 2 results and 3 home in pageShown. It ends on the readout page with the reader listed
// and current, which is where readout_steps() picks up. The first step has no act because the
// welcome page is already showing.
std::vector<Step> shell_steps()
{
    return {
        {.page = QStringLiteral("welcome"),
         .state = QStringLiteral("settings"),
         .until = allOf({waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0),
                         condition(QStringLiteral("the language box shows a language"),
                                   [] {
                                       // The box may not exist yet when the condition is asked, so
                                       // null counts as not ready. An index of -1 means that a
                                       // combo box has no selection; 0 is already a valid
                                       // language.
                                       const QObject* box = object(QStringLiteral("languageBox"));
                                       return box != nullptr && box->property("currentIndex").toInt() >= 0;
                                   })})},
        // This build offers one device model, so "Next" goes straight on.
        {.page = QStringLiteral("protocols"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("welcomeNext")); },
         .until = pageShown(0)},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("navReadout")); },
         .until = pageShown(1)},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("navResults")); },
         .until = pageShown(2)},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("navHome")); },
         .until = pageShown(3)},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("navigation-collapsed"),
         .act = [] { click(QStringLiteral("navCollapse")); },
         .until = allOf({waitFor(QStringLiteral("viewNavigationPane"), "expanded", false),
                         waitFor(QStringLiteral("viewNavigationPane"), "width", 58)})},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-listed"),
         .act =
             [] {
                 // This is the second click on the same toggle. The step before left the pane
                 // collapsed at width 58, so this click opens it again, and the condition waits
                 // for the full 160 so that the picture does not catch the pane halfway.
                 click(QStringLiteral("navCollapse"));
                 click(QStringLiteral("navReadout"));
             },
         .until = allOf({pageShown(1), waitFor(QStringLiteral("viewNavigationPane"), "width", 160),
                         condition(QStringLiteral("the readout page's device list holds the simulated reader"),
                                   [] { return readerOpened(QLatin1String(simulated_reader_serial)); }),
                         waitFor(reader_entry(), "current", true),
                         waitFor(reader_entry(QStringLiteral("deviceImageArea")), "opacity", 1),
                         waitFor(QStringLiteral("readoutStack"), "currentIndex", 1)}),
         .timeout = reader_timeout,
         .look = cardShadowVisible(reader_entry(QStringLiteral("deviceCard")))},
    };
}

// These steps start with the reader listed on the readout page. They put a cuvette in and take it
// out again, drop and restore the initialized flag, then make a protocol and select it. The
// cuvette must be out before the uncalibrated state, and the flag must be back to true at the end,
// since the readouts that follow measure on this reader.
std::vector<Step> readout_steps()
{
    return {
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("cuvette-in"),
         .act = [] { reader().insertCuvette(); },
         .until = allOf({waitFor(reader_entry(QStringLiteral("occupiedMark")), "checked", true),
                         waitFor(reader_entry(QStringLiteral("deviceImageLayer-inside")), "opacity", 1)}),
         .look = cardShadowVisible(reader_entry(QStringLiteral("deviceCard")))},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("cuvette-out"),
         .act = [] { reader().removeCuvette(); },
         .until = allOf({waitFor(reader_entry(QStringLiteral("occupiedMark")), "checked", false),
                         waitFor(reader_entry(QStringLiteral("deviceImageLayer-beside")), "opacity", 1),
                         waitFor(reader_entry(QStringLiteral("deviceImageLayer-inside")), "opacity", 0)})},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-uncalibrated"),
         .act =
             [] {
                 // The status is read, changed in one field and written back whole, so the other
                 // fields keep what the simulator holds. Setting a freshly made status here would
                 // reset them as well.
                 auto status = reader().status();
                 status.initialized = false;
                 reader().setStatus(status);
             },
         .until = allOf({waitFor(reader_entry(QStringLiteral("readoutDeviceManager")), "visible", true),
                         waitFor(reader_entry(QStringLiteral("deviceImageLayer-beside")), "opacity", 0)}),
         .look = cardShadowVisible(reader_entry(QStringLiteral("deviceCard")))},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-calibrated"),
         .act =
             [] {
                 // Undoes the step before. The link to the device manager disappearing from the
                 // entry is the sign that the page has taken in the change.
                 auto status = reader().status();
                 status.initialized = true;
                 reader().setStatus(status);
             },
         .until = waitFor(reader_entry(QStringLiteral("readoutDeviceManager")), "visible", false)},
        // A new protocol lacks its wavelength; clicking it in the readout
        // page's list shows why it cannot run. The protocol controller makes
        // it as the protocol page's "New" does.
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("protocol-listed"),
         .act = [] { ProtocolController::create(nullptr, nullptr)->create_protocol(); },
         .until = waitFor(QStringLiteral("protocolSelector/documentEntry0"), "visible", true)},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("protocol-errors"),
         .act = [] { click(QStringLiteral("protocolSelector/documentEntry0")); },
         .until = allOf({waitFor(QStringLiteral("chooseProtocolPrompt"), "visible", false),
                         waitFor(QStringLiteral("protocolSelector/documentEntry0"), "current", true),
                         condition(QStringLiteral("the error list shows the protocol's errors"),
                                   [] {
                                       // A count above zero is enough here, so the step does not
                                       // depend on how many errors a new protocol has. A missing
                                       // list counts as not yet shown.
                                       const QObject* list = object(QStringLiteral("protocolErrorList"));
                                       return list != nullptr && list->property("count").toInt() > 0;
                                   })})},
    };
}

// The reader's default protocol with the given properties, set in order,
// and, when asked, a step that waits ten minutes after the readout, run on
// the simulated reader as the readout page starts it.
using Properties = std::vector<std::pair<const char*, QVariant>>;
// Must be called with a reader whose default protocol can be loaded, and from a step's act, since
// it throws StepFailure when there is no protocol or the readout does not start. The order of the
// properties matters to callers, because setting one may change others.
void run_protocol(const Properties& properties, bool timed_step = false)
{
    auto* readout = ReadoutController::create(nullptr, nullptr);
    readout->set_default_device_protocol();
    data::protocol::BaseProtocol* protocol = readout->current_protocol_ptr();
    if (protocol == nullptr)
        throw StepFailure(QStringLiteral("the reader offers no default protocol"));
    // Properties are written by name through the meta-object system, so a misspelt name gives no
    // compile error; setProperty would just add a dynamic property and the protocol would keep its
    // own value.
    for (const auto& [name, value] : properties)
        protocol->setProperty(name, value);
    if (timed_step) {
        using data::protocol::StepsModel;
        // The model edits the same protocol object that the controller holds, so the added step is
        // in place before the workflow starts. The model itself is needed only within this block.
        StepsModel steps(protocol->shared_ptr());
        // The row count is taken before the insertion and so becomes the index of the new last
        // step: with two steps present, row is 2 and the new step lands at row 2, after the
        // others. Counting afterwards would point one past it.
        const int row = steps.rowCount();
        steps.add_step(StepsModel::CustomStep, static_cast<size_t>(row));
        steps.setData(steps.index(row, 0), QStringLiteral("Incubate"), StepsModel::Name);
        steps.setData(steps.index(row, 0), true, StepsModel::WaitTimeEnabled);
        // The wait is given in seconds, so 600 makes the ten minutes. That is long enough for the
        // countdown to be still running when its picture is due, and a later step aborts it.
        steps.setData(steps.index(row, 0), 600, StepsModel::WaitTimeInSec);
    }
    // The start gives no result here; a missing workflow afterwards is what shows that it failed.
    // The protocol's error list then goes into the message, so that a failed run names its cause.
    readout->start_workflow();
    if (readout->current_workflow() == nullptr)
        throw StepFailure(QStringLiteral("the readout did not start: ")
                          + readout->current_protocol_errors_list().join(QStringLiteral("; ")));
}

// The status of the entry in row `row` of the running readout's list.
Condition entry_status(int row, int status)
{
    // Row 0 is the sample being worked on. When a measured cuvette is taken out, row 0 waits for
    // the next one and a second row is there too, which is why the steps keep asking about row 0.
    return waitFor(QStringLiteral("readoutEntry%1").arg(row), "status", status);
}

// A cuvette goes in and the reader measures it by itself: a live reading of
// half the value, then the value.
void measure_cuvette(double od)
{
    using orv::tools::readersim::ReaderSimulator;
    // The readings must be queued before the cuvette goes in, because the insertion sets off the
    // measurement. With od 0.5 the queue holds 0.25 marked as not final, then 0.5 marked as final,
    // and the entry ends up showing 0.500 OD.
    reader().queuePmrReadings({ReaderSimulator::readingOfOd(od / 2, false), ReaderSimulator::readingOfOd(od, true)});
    reader().insertCuvette();
}

// Three readouts follow one another: a direct one with an error and a retry, one with a timed
// step, and a kinetic one. Each has to end before the next starts: the first by Finish, the second
// by Abort, the third by Stop Kinetic. The same button serves for finishing, skipping the timer
// and stopping, so the conditions check its text before a later step clicks it.
std::vector<Step> running_readout_steps()
{
    // Status values as the readout entries report them. They are compared as plain numbers through
    // the property, so they have to stay in line with the values the list's model gives out.
    constexpr int waiting_for_cuvette = 1;
    constexpr int waiting_for_removal = 4;
    // The act lambdas copy this name instead of referring to it, because they run after this
    // function has returned.
    const QString next = QStringLiteral("readoutNext");
    return {
        // A readout without protocol: the first sample waits for its cuvette.
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("direct-waiting"),
         .act = [] { click(QStringLiteral("topButton")); },
         .until = allOf({waitFor(QStringLiteral("readoutStack"), "currentIndex", 3),
                         entry_status(0, waiting_for_cuvette),
                         waitFor(QStringLiteral("readoutEntry0"), "opacity", 1)})},
        // The reader sends its live reading and holds the final one back.
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("direct-measuring"),
         .act =
             [] {
                 using orv::tools::readersim::ReaderSimulator;
                 // Just one reading is queued and it is not marked final, so the entry stays in
                 // its measuring state with 0.210 OD on show. Adding a final reading would let the
                 // entry move on before the picture.
                 reader().queuePmrReadings({ReaderSimulator::readingOfOd(0.21, false)});
                 reader().insertCuvette();
             },
         .until = allOf({entry_status(0, 3), waitFor(QStringLiteral("readoutEntry0/readoutValue"), "text",
                                                     QStringLiteral("0.210 OD"))})},
        // The reader reports an error: the pane, Abort and Retry.
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-error"),
         .act =
             [] {
                 // Sets the error alone and leaves the cuvette in, so the error arrives in the
                 // middle of the measurement begun by the step before.
                 auto status = reader().status();
                 status.error = 1;
                 reader().setStatus(status);
             },
         .until = allOf({waitFor(QStringLiteral("readoutErrorPane"), "visible", true),
                         waitFor(QStringLiteral("readoutRetry"), "visible", true),
                         waitFor(next, "visible", false)})},
        // The error is gone and the cuvette out; Retry waits for it again.
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-error-cleared"),
         .act =
             [] {
                 // Both conditions for a retry are restored here, but the retry itself waits for
                 // the next step. Its until checks the reader's entry in the device list, so Retry
                 // is clicked only after the page has seen the error go and the slot empty.
                 auto status = reader().status();
                 status.error = 0;
                 reader().setStatus(status);
                 reader().removeCuvette();
             },
         .until = allOf({waitFor(reader_entry(QStringLiteral("occupiedMark")), "checked", false),
                         waitFor(reader_entry(QStringLiteral("deviceErrorPane")), "visible", false)}),
         .timeout = reader_timeout},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("direct-retried"),
         .act = [] { click(QStringLiteral("readoutRetry")); },
         .until = allOf({waitFor(QStringLiteral("readoutErrorPane"), "visible", false),
                         entry_status(0, waiting_for_cuvette)}),
         .timeout = reader_timeout},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("direct-measured"),
         .act = [] { measure_cuvette(0.5); },
         .until = allOf({entry_status(0, waiting_for_removal),
                         waitFor(QStringLiteral("readoutEntry0/readoutValue"), "text", QStringLiteral("0.500 OD")),
                         waitFor(next, "text", QStringLiteral("Finish Readout"))})},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("direct-next-sample"),
         .act = [] { reader().removeCuvette(); },
         .until = allOf({entry_status(0, waiting_for_cuvette), waitFor(QStringLiteral("readoutEntry1"), "opacity", 1),
                         waitFor(QStringLiteral("readoutEntry1/readoutDelete"), "visible", true)})},
        // Finishing shows the results; a protocol with a timed step comes next.
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("direct-finished"),
         .act = [next] { click(next); },
         .until = pageShown(2)},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("timer-step"),
         .act =
             [] {
                 // Finishing the direct readout moved the application to the results page, so the
                 // readout page has to be opened again before the new run can be shown on it.
                 click(QStringLiteral("navReadout"));
                 run_protocol({{"automaticMeasurement", true}}, true);
                 reader().removeCuvette();
             },
         .until = allOf({pageShown(1), entry_status(0, waiting_for_cuvette)})},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("timed-readout-measured"),
         .act = [] { measure_cuvette(0.3); },
         .until = allOf({entry_status(0, waiting_for_removal), waitFor(next, "visible", true)})},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("timer-countdown"),
         .act = [next] { click(next); },
         .until = allOf({waitFor(QStringLiteral("readoutProgress"), "timerRunning", true),
                         waitFor(next, "text", QStringLiteral("Skip Timer"))})},
        // A kinetic run of a minute at 1 s intervals, started by the user.
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("kinetic-start"),
         .act =
             [] {
                 // The timed readout left its cuvette in the reader. It comes out first, then
                 // Abort ends the workflow that is still counting down, so that the kinetic run
                 // starts with an empty slot and no other readout in progress.
                 reader().removeCuvette();
                 click(QStringLiteral("readoutAbort"));
                 // Kinetic first: the method brings its own interval and duration.
                 run_protocol({{"measurementMethod", 1},
                               {"automaticMeasurement", false},
                               {"kineticIntervalUnit", 0},
                               {"kineticIntervalValue", 1},
                               {"kineticDurationUnit", 1},
                               {"kineticDurationValue", 1}});
             },
         .until = allOf({waitFor(QStringLiteral("readoutRun"), "visible", true),
                         waitFor(QStringLiteral("readoutInstruction"), "visible", true)})},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("kinetic-running"),
         .act = [] { click(QStringLiteral("readoutRun")); },
         .until = allOf({waitFor(QStringLiteral("kineticPlotLoader"), "visible", true),
                         waitFor(QStringLiteral("readoutPause"), "visible", true),
                         waitFor(next, "text", QStringLiteral("Stop Kinetic"))}),
         .timeout = reader_timeout},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("kinetic-stopped"),
         .act = [next] { click(next); },
         .until = pageShown(2),
         .timeout = reader_timeout},
    };
}

// The simulated reader's entry in the home page's device manager, or an item
// inside it.
QString manager_entry(const QString& inner = {})
{
    // Counterpart of reader_entry() for the home page. Both take the same serial number, so the
    // same inner name can be looked up on either page without mixing up the two entries.
    return deviceManagerEntry(QLatin1String(simulated_reader_serial), inner);
}

// Saves the report through the entry's own dialog into a temporary folder,
// as a person would: the name typed, Return pressed, the dialog accepted.
void save_report_through_dialog()
{
    // Static, so the folder outlives this call and stays until the program ends. A temporary
    // directory is deleted with its object, and a local one would vanish on return, while the
    // report may still be being written by the diagnostics that run on after it.
    static const QTemporaryDir folder;
    // The dialog is looked up when needed, so the button that opens it must have been clicked
    // first.
    QObject* dialog = object(manager_entry(QStringLiteral("diagnosticsFileDialog")));
    if (!dialog)
        throw StepFailure(QStringLiteral("no report dialog"));
    // The folder is set before the name is typed, so the plain name "report" lands in the
    // temporary folder and not in whichever folder the dialog opened with. The property takes a
    // URL, hence the conversion from a path.
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    type(QStringLiteral("fileNameTextField"), QStringLiteral("report"));
    key(QStringLiteral("fileNameTextField"), Qt::Key_Return);
    // The dialog's accepting button has no name to click it by.
    QMetaObject::invokeMethod(dialog, "accept");
}

// Scrolls the home page so that the named item's lower edge is in the
// window; true once it is.
bool scrolled_into_view(const QString& name)
{
    // Besides answering, the call moves the page, so a condition that uses it does its own
    // scrolling.
    return scrolledIntoView(QStringLiteral("homeScrollView"), name);
}

// Sets both fields at once, so that the reader never reports a mix of the old and the new state
// between two calls. The home steps go from (false, 8), with both warnings, to (false, 0), with
// the calibration hint alone, to (true, 0), ready.
void set_reader_state(bool initialized, std::uint8_t error)
{
    auto status = reader().status();
    status.initialized = initialized;
    status.error = error;
    reader().setStatus(status);
}

// Covers the reader's entry on the home page: diagnostics, warnings, the jump from the readout
// page and the return to ready. The reader must end initialized and without error, because the
// steps after these go on using it.
std::vector<Step> home_steps()
{
    return {
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("one-reader"),
         .act =
             [] {
                 // A page laid over the main window would cover the navigation button that is
                 // clicked below, so it goes first.
                 hide_component_page();
                 // The results page's last state leaves its export popup open.
                 if (QObject* popup = object(QStringLiteral("exportPopup")); popup && popup->property("visible").toBool()) {
                     // Closing takes a moment because of the popup's exit transition, so up to 5 s
                     // are allowed for it. The result is dropped on purpose: if the popup stays,
                     // the step's own until decides whether the home page came up.
                     QMetaObject::invokeMethod(popup, "close");
                     (void)QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 5000);
                 }
                 click(QStringLiteral("navHome"));
             },
         .until = allOf({pageShown(3), waitFor(manager_entry(), "open", true),
                         waitFor(manager_entry(QStringLiteral("deviceInitialize")), "visible", true)}),
         .look = cardShadowVisible(QStringLiteral("deviceManagerContainer"))},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("diagnostics-panel"),
         .act = [] { click(manager_entry(QStringLiteral("deviceDiagnostics"))); },
         .until = allOf({waitFor(manager_entry(QStringLiteral("diagnosticsRun")), "visible", true),
                         waitFor(QStringLiteral("deviceManagerContainer/contentHolder"), "clip", false),
                         condition(QStringLiteral("the page is scrolled to the report button"), [] {
                             // The scrolling sits in the condition and not in the act because the
                             // button becomes visible only as a result of the click. While the
                             // panel is still growing, an earlier scroll would stop short of it.
                             return scrolled_into_view(manager_entry(QStringLiteral("diagnosticsRun")));
                         })})},
        // The reader's self-analysis answers late, so the bar rests on its
        // third step for a while.
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("diagnostics-running"),
         .act =
             [] {
                 // The delay has to be set before the diagnostics start, or the answer could come
                 // before the progress bar is seen at rest. The bar's value counts from 0, so the
                 // third step is value 2.
                 reader().setDataDelay(4s);
                 click(manager_entry(QStringLiteral("diagnosticsRun")));
                 save_report_through_dialog();
             },
         .until = allOf({waitFor(manager_entry(QStringLiteral("diagnosticsProgress")), "visible", true),
                         waitFor(manager_entry(QStringLiteral("diagnosticsProgress")), "value", 2)})},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("reader-warnings"),
         .act = [] { set_reader_state(false, 8); },
         .until = allOf({waitFor(manager_entry(QStringLiteral("diagnosticsPanel")), "visible", false),
                         waitFor(manager_entry(QStringLiteral("notInitializedWarning")), "visible", true),
                         waitFor(manager_entry(QStringLiteral("deviceErrorWarning")), "visible", true),
                         waitFor(QStringLiteral("deviceManagerContainer/contentHolder"), "clip", false),
                         condition(QStringLiteral("the page is scrolled to the warnings"), [] {
                             return scrolled_into_view(manager_entry(QStringLiteral("deviceErrorWarning")));
                         })}),
         .timeout = 15s},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-needs-device-manager"),
         .act =
             [] {
                 // Clears the error but leaves the reader uninitialized. The entry then offers the
                 // way to the device manager, which the next step clicks, without the error pane.
                 set_reader_state(false, 0);
                 click(QStringLiteral("navReadout"));
             },
         .until = allOf({pageShown(1), waitFor(reader_entry(QStringLiteral("readoutDeviceManager")), "visible", true),
                         waitFor(reader_entry(QStringLiteral("deviceErrorPane")), "visible", false)})},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("reader-pointed-out"),
         .act = [] { click(reader_entry(QStringLiteral("readoutDeviceManager"))); },
         .until = allOf({pageShown(3), waitFor(manager_entry(QStringLiteral("borderFlash")), "running", true),
                         condition(QStringLiteral("the entry's border is near the accent colour"), [] {
                             // Missing objects give false rather than a failure, so the condition
                             // simply waits on. The test looks at the red channel alone: below 96
                             // of 255 the border has moved far enough from its resting colour.
                             // This lasts only for part of the flash, which is why the picture is
                             // taken at once.
                             const QObject* frame = object(manager_entry(QStringLiteral("deviceFrame")));
                             const QObject* border = frame ? frame->property("border").value<QObject*>() : nullptr;
                             return border && border->property("color").value<QColor>().red() < 0x60;
                         })}),
         .pictureAtOnce = true},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("reader-ready"),
         .act = [] { set_reader_state(true, 0); },
         .until = allOf({waitFor(manager_entry(QStringLiteral("borderFlash")), "running", false),
                         waitFor(manager_entry(QStringLiteral("notInitializedWarning")), "visible", false)})},
    };
}

// The window on a screen of 1024 x 600, as the start-up fits it there (its
// minimum lowered to the screen): each page once more at that size.
std::vector<Step> small_screen_steps()
{
    // Static, so the lambdas below can use it without capturing it, and it is still there when
    // they run long after this function has returned.
    static constexpr QSize small_screen{1024, 600};
    const auto small_window = [] {
        return condition(QStringLiteral("the window is 1024 x 600"), [] {
            // The player is asked for when the condition is checked, not when the steps are built.
            // The size must match exactly; a window held larger by a minimum size would keep the
            // step waiting until it times out.
            return ScenarioPlayer::current()->main_window().size() == small_screen;
        });
    };
    // The reference to small_window is used only while the steps are being built, so it cannot
    // outlive its target. The button's name is copied into the act, which runs later.
    const auto page_step = [&small_window](const QString& page, const QString& button, int index) {
        return Step{.page = page,
                    .state = QStringLiteral("1024x600"),
                    .act = [button] { click(button); },
                    .until = allOf({pageShown(index), small_window()})};
    };
    // Only this first step resizes the window. The others switch pages and check that the size has
    // held, so it must stay in front of them.
    std::vector<Step> steps{
        {.page = QStringLiteral("protocols"),
         .state = QStringLiteral("1024x600"),
         .act =
             [] {
                 hide_component_page();
                 QQuickWindow& shown = ScenarioPlayer::current()->main_window();
                 // The minimum is lowered before the resize, since a window does not shrink below
                 // it. Width and height are bounded separately: a minimum of 1200 x 500 would
                 // become 1024 x 500, so a side that already fits keeps its value.
                 shown.setMinimumSize(shown.minimumSize().boundedTo(small_screen));
                 shown.resize(small_screen);
                 click(QStringLiteral("navProtocols"));
             },
         .until = allOf({pageShown(0), small_window()})},
    };
    steps.push_back(page_step(QStringLiteral("readout"), QStringLiteral("navReadout"), 1));
    steps.push_back(page_step(QStringLiteral("results"), QStringLiteral("navResults"), 2));
    steps.push_back(page_step(QStringLiteral("home"), QStringLiteral("navHome"), 3));
    return steps;
}

} // namespace

// Must be called for its result alone: it builds the steps without touching the window or the
// reader, which the acts reach only when played.
Scenario pimrose_scenario()
{
    Scenario scenario;
    // The serial number is the same constant that reader_entry() and manager_entry() build their
    // item names from. A different one here would leave the reader listed under a name that no
    // step looks for.
    scenario.reader = orv::tools::readersim::SimulatedReader::Identity{
        QString::fromLatin1(simulated_reader_serial), QStringLiteral("screenshot-reader"), 7311};
    scenario.steps = shell_steps();
    // The returned vector lives until its loop ends, so its steps can be moved out instead of
    // copied. The same holds for the loops below, which keep each group's inner order.
    for (Step& step : readout_steps())
        scenario.steps.push_back(std::move(step));
    for (Step& step : running_readout_steps())
        scenario.steps.push_back(std::move(step));
    for (Step& step : result_steps())
        scenario.steps.push_back(std::move(step));
    // Follows the result steps because its first act closes the export popup that they leave open.
    for (Step& step : home_steps())
        scenario.steps.push_back(std::move(step));
    for (Step& step : setup_steps())
        scenario.steps.push_back(std::move(step));
    for (Step& step : component_page_steps())
        scenario.steps.push_back(std::move(step));
    for (Step& step : plate_layout_page_steps())
        scenario.steps.push_back(std::move(step));
    // Comes last because it leaves the window small and its minimum lowered; nothing sets them
    // back, so any group placed after it would be pictured at 1024 x 600.
    for (Step& step : small_screen_steps())
        scenario.steps.push_back(std::move(step));
    return scenario;
}

} // namespace screenshots
