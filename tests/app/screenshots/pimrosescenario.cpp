#include "pimrosescenario.h"

#include "readoutcontroller.h"
#include "tools/readersim/fault.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace screenshots {
namespace {

// The reader answers discovery once the plug-in's timer has asked and the
// device manager lists it at its next poll (every 2 s); opening it takes a
// few exchanges more.
constexpr auto reader_timeout = 30s;

// Whether the readout page's device list holds the simulated reader, opened.
bool simulated_reader_listed()
{
    const QAbstractItemModel* devices = ReadoutController::create(nullptr, nullptr)->devices();
    const int serial_role = devices->roleNames().key("serial", -1);
    const int open_role = devices->roleNames().key("open", -1);
    for (int row = 0; row < devices->rowCount(); ++row) {
        const QModelIndex index = devices->index(row, 0);
        if (index.data(serial_role).toString() == QLatin1String(simulated_reader_serial)
            && index.data(open_role).toBool())
            return true;
    }
    return false;
}

// The simulated reader's entry in the readout page's device list, or an item
// inside it.
QString reader_entry(const QString& inner = {})
{
    const QString entry = QStringLiteral("readoutDevice-") + QLatin1String(simulated_reader_serial);
    return inner.isEmpty() ? entry : entry + QLatin1Char('/') + inner;
}

// The workspace shows page `index` of its stack: 0 protocols, 1 readout,
// 2 results, 3 home.
Condition page_shown(int index)
{
    return allOf({waitFor(QStringLiteral("workspace"), "visible", true),
                  waitFor(QStringLiteral("mainViewStack"), "currentIndex", index)});
}

std::vector<Step> shell_steps()
{
    return {
        {.page = QStringLiteral("welcome"),
         .state = QStringLiteral("settings"),
         .until = allOf({waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0),
                         condition(QStringLiteral("the language box shows a language"),
                                   [] {
                                       const QObject* box = object(QStringLiteral("languageBox"));
                                       return box != nullptr && box->property("currentIndex").toInt() >= 0;
                                   })})},
        // This build offers one device model, so "Next" goes straight on.
        {.page = QStringLiteral("protocols"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("welcomeNext")); },
         .until = page_shown(0)},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("navReadout")); },
         .until = page_shown(1)},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("navResults")); },
         .until = page_shown(2)},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("navHome")); },
         .until = page_shown(3)},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("navigation-collapsed"),
         .act = [] { click(QStringLiteral("navCollapse")); },
         .until = allOf({waitFor(QStringLiteral("viewNavigationPane"), "expanded", false),
                         waitFor(QStringLiteral("viewNavigationPane"), "width", 58)})},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-listed"),
         .act =
             [] {
                 click(QStringLiteral("navCollapse"));
                 click(QStringLiteral("navReadout"));
             },
         .until = allOf({page_shown(1), waitFor(QStringLiteral("viewNavigationPane"), "width", 160),
                         condition(QStringLiteral("the readout page's device list holds the simulated reader"),
                                   simulated_reader_listed),
                         waitFor(reader_entry(), "current", true),
                         waitFor(reader_entry(QStringLiteral("deviceImageArea")), "opacity", 1),
                         waitFor(QStringLiteral("readoutStack"), "currentIndex", 1)}),
         .timeout = reader_timeout,
         .look = cardShadowVisible(reader_entry(QStringLiteral("deviceCard")))},
    };
}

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
                 auto status = reader().status();
                 status.initialized = true;
                 reader().setStatus(status);
             },
         .until = waitFor(reader_entry(QStringLiteral("readoutDeviceManager")), "visible", false)},
    };
}

// The simulated reader's entry in the home page's device manager, or an item
// inside it.
QString manager_entry(const QString& inner = {})
{
    const QString entry = QStringLiteral("deviceManagerEntry-") + QLatin1String(simulated_reader_serial);
    return inner.isEmpty() ? entry : entry + QLatin1Char('/') + inner;
}

// Accepts the entry's report dialog with a file in a temporary folder, as a
// person choosing a place would.
void accept_report_dialog()
{
    static const QTemporaryDir folder;
    QObject* dialog = object(manager_entry(QStringLiteral("diagnosticsFileDialog")));
    if (!dialog)
        throw StepFailure(QStringLiteral("no report dialog"));
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(QDir(folder.path()).filePath(QStringLiteral("report.txt"))));
    QMetaObject::invokeMethod(dialog, "accept");
}

void set_reader_state(bool initialized, std::uint8_t error)
{
    auto status = reader().status();
    status.initialized = initialized;
    status.error = error;
    reader().setStatus(status);
}

std::vector<Step> home_steps()
{
    namespace readersim = orv::tools::readersim;
    return {
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("one-reader"),
         .act = [] { click(QStringLiteral("navHome")); },
         .until = allOf({page_shown(3), waitFor(manager_entry(), "open", true),
                         waitFor(manager_entry(QStringLiteral("deviceInitialize")), "visible", true)}),
         .look = cardShadowVisible(QStringLiteral("deviceManagerContainer"))},
        // The reader answers its first field late, so the bar rests on the
        // first of its steps for a while.
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("diagnostics-running"),
         .act =
             [] {
                 click(manager_entry(QStringLiteral("deviceDiagnostics")));
                 reader().setDataDelay(4s);
                 reader().injectFault(readersim::Fault::DataLate, readersim::wire::DataRead);
                 click(manager_entry(QStringLiteral("diagnosticsRun")));
                 accept_report_dialog();
             },
         .until = allOf({waitFor(manager_entry(QStringLiteral("diagnosticsProgress")), "visible", true),
                         waitFor(manager_entry(QStringLiteral("diagnosticsProgress")), "value", 1)})},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("reader-warnings"),
         .act = [] { set_reader_state(false, 8); },
         .until = allOf({waitFor(manager_entry(QStringLiteral("diagnosticsPanel")), "visible", false),
                         waitFor(manager_entry(QStringLiteral("notInitializedWarning")), "visible", true),
                         waitFor(manager_entry(QStringLiteral("deviceErrorWarning")), "visible", true)}),
         .timeout = 15s},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("reader-needs-device-manager"),
         .act =
             [] {
                 set_reader_state(false, 0);
                 click(QStringLiteral("navReadout"));
             },
         .until = allOf({page_shown(1), waitFor(reader_entry(QStringLiteral("readoutDeviceManager")), "visible", true),
                         waitFor(reader_entry(QStringLiteral("deviceErrorPane")), "visible", false)})},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("reader-pointed-out"),
         .act = [] { click(reader_entry(QStringLiteral("readoutDeviceManager"))); },
         .until = allOf({page_shown(3), waitFor(manager_entry(QStringLiteral("borderFlash")), "running", true)})},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("reader-ready"),
         .act = [] { set_reader_state(true, 0); },
         .until = allOf({waitFor(manager_entry(QStringLiteral("borderFlash")), "running", false),
                         waitFor(manager_entry(QStringLiteral("notInitializedWarning")), "visible", false)})},
    };
}

} // namespace

Scenario pimrose_scenario()
{
    Scenario scenario;
    scenario.reader = orv::tools::readersim::SimulatedReader::Identity{
        QString::fromLatin1(simulated_reader_serial), QStringLiteral("screenshot-reader"), 7311};
    scenario.steps = shell_steps();
    for (Step& step : readout_steps())
        scenario.steps.push_back(std::move(step));
    for (Step& step : home_steps())
        scenario.steps.push_back(std::move(step));
    return scenario;
}

} // namespace screenshots
