#include "wholestoryscenario.h"

#include "protocolcontroller.h"
#include "resultcontroller.h"

#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>

namespace screenshots {
namespace {

// The reader is listed at the device manager's next poll (every 2 s) once the
// bus answers, and opening it takes a few exchanges more.
constexpr auto reader_timeout = 30s;
// Download, transfer to the bootloader, reboots and reconnection.
constexpr auto update_timeout = 180s;

const QString protocol_name = QStringLiteral("Nitrate endpoint");
const QString release_note = QStringLiteral("Steadier readings and a faster start.");
// The entry statuses of the running readout's list.
constexpr int waiting_for_cuvette = 1;
constexpr int waiting_for_removal = 4;

// Where the story saves its CSV file: a folder of its own for the program's
// run.
const QTemporaryDir& export_folder()
{
    static const QTemporaryDir folder;
    return folder;
}

QString reader_entry(const QString& inner = {})
{
    return readoutDeviceEntry(QLatin1String(story_reader_serial), inner);
}

QString manager_entry(const QString& inner = {})
{
    return deviceManagerEntry(QLatin1String(story_reader_serial), inner);
}

QVariant current_protocol_property(const char* name)
{
    const QObject* protocol = ProtocolController::create(nullptr, nullptr)->current_protocol();
    return protocol != nullptr ? protocol->property(name) : QVariant();
}

QString current_assay_name()
{
    const QObject* assay = ResultController::create(nullptr, nullptr)->current_assay();
    return assay != nullptr ? assay->property("name").toString() : QString();
}

// The CSV file the save dialog proposes: the assay's name in the story's
// folder.
QString csv_path()
{
    return export_folder().filePath(current_assay_name() + QStringLiteral(".csv"));
}

// Whether the button is its dialog button box's accepting one: its attached
// DialogButtonBox object tells the role (0, the accept role).
bool accepts(const QQuickItem& button)
{
    for (const QObject* child : button.children()) {
        const QVariant role = child->property("buttonRole");
        if (role.isValid() && role.toInt() == 0)
            return true;
    }
    return false;
}

// The shown, enabled accepting button nearest around the named item: the
// first found below the item's closest ancestor that holds one.
QQuickItem* accepting_button_near(const QString& anchor)
{
    auto* item = qobject_cast<QQuickItem*>(object(anchor));
    for (QQuickItem* scope = item; scope != nullptr; scope = scope->parentItem()) {
        QList<QQuickItem*> pending = scope->childItems();
        while (!pending.isEmpty()) {
            QQuickItem* candidate = pending.takeFirst();
            if (candidate->inherits("QQuickAbstractButton") && candidate->isVisible() && candidate->isEnabled()
                && accepts(*candidate))
                return candidate;
            pending.append(candidate->childItems());
        }
    }
    return nullptr;
}

// Clicks the save dialog's accepting button where it is shown. It has no
// name, and Qt 6.4's own dialog labels it "Open" even when saving: it is
// found by its role beside the dialog's file name field.
void click_save_button()
{
    QQuickItem* button = accepting_button_near(QStringLiteral("fileNameTextField"));
    if (button == nullptr)
        throw StepFailure(QStringLiteral("the save dialog shows no accepting button"));
    button->setObjectName(QStringLiteral("fileDialogAcceptButton"));
    click(QStringLiteral("fileDialogAcceptButton"));
}

// The header of the samples' table in the CSV file, and its title line.
const QStringList csv_sample_header = {QStringLiteral("Name"), QStringLiteral("Readout")};
const QString csv_sample_title = QStringLiteral("Sample");

// Reads the saved CSV file with python3's csv module, as a spreadsheet or a
// script would: the samples' table must have the expected header and one row
// per measurement, the measured optical density in it as the results page
// shows it.
void check_csv_file(int measurements, const QString& od)
{
    static const char* const script = R"(
import csv, sys
path, title, header, rows, od = sys.argv[1], sys.argv[2], sys.argv[3].split('|'), int(sys.argv[4]), sys.argv[5]
with open(path, newline='', encoding='utf-8') as f:
    lines = list(csv.reader(f))
titles = [i for i, line in enumerate(lines) if line == [title]]
if not titles:
    sys.exit('no table titled %r in %r' % (title, lines))
found = lines[titles[0] + 1] if titles[0] + 1 < len(lines) else []
if found != header:
    sys.exit('header %r, expected %r' % (found, header))
body = []
for line in lines[titles[0] + 2:]:
    if not any(field.strip() for field in line):
        break
    body.append(line)
if len(body) != rows:
    sys.exit('%d rows, expected %d: %r' % (len(body), rows, body))
if not any(od in line for line in body):
    sys.exit('no row holds the optical density %s: %r' % (od, body))
print('CSV file %s: header %s, rows %r' % (path, found, body))
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), csv_path(), csv_sample_title,
                  csv_sample_header.join(QLatin1Char('|')), QString::number(measurements), od});
    if (!python.waitForFinished(30000))
        throw StepFailure(QStringLiteral("python3 did not read the CSV file: ") + python.errorString());
    const QString output = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        throw StepFailure(QStringLiteral("the CSV file does not hold the readout: ") + output);
    std::fputs(qPrintable(output + QLatin1Char('\n')), stdout);
}

std::vector<Step> first_start_steps()
{
    return {
        {.page = QStringLiteral("welcome"),
         .state = QStringLiteral("first-start"),
         .until = allOf({waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0),
                         condition(QStringLiteral("the language box shows a language"),
                                   [] {
                                       const QObject* box = object(QStringLiteral("languageBox"));
                                       return box != nullptr && box->property("currentIndex").toInt() >= 0;
                                   })})},
        // This build offers one device model, so "Next" goes straight on.
        {.page = QStringLiteral("protocols"),
         .state = QStringLiteral("workspace"),
         .act = [] { click(QStringLiteral("welcomeNext")); },
         .until = pageShown(0)},
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("usb-reader-found"),
         .act = [] { click(QStringLiteral("navReadout")); },
         .until = allOf({pageShown(1),
                         condition(QStringLiteral("the readout page lists the USB reader, opened"),
                                   [] { return readerOpened(QLatin1String(story_reader_serial)); }),
                         waitFor(reader_entry(QStringLiteral("connectionIcon")), "name", QStringLiteral("usb")),
                         waitFor(reader_entry(), "current", true),
                         waitFor(reader_entry(QStringLiteral("deviceImageArea")), "opacity", 1),
                         // Its first status tells that it is initialised.
                         waitFor(reader_entry(QStringLiteral("initializedMark")), "name", QStringLiteral("check-circle")),
                         waitFor(reader_entry(QStringLiteral("readoutDeviceManager")), "visible", false),
                         waitFor(QStringLiteral("readoutStack"), "currentIndex", 1)}),
         .timeout = reader_timeout,
         .look = cardShadowVisible(reader_entry(QStringLiteral("deviceCard")))},
    };
}

std::vector<Step> protocol_steps()
{
    return {
        {.page = QStringLiteral("setup"),
         .state = QStringLiteral("new-protocol"),
         .act =
             [] {
                 click(QStringLiteral("navProtocols"));
                 click(QStringLiteral("protocolList/newButton"));
                 type(QStringLiteral("detailsNameField"), protocol_name);
                 key(QStringLiteral("detailsNameField"), Qt::Key_Return);
             },
         .until = allOf({pageShown(0), waitFor(QStringLiteral("detailsNameField"), "text", protocol_name),
                         waitFor(QStringLiteral("pmrWavelengthField"), "visible", true),
                         condition(QStringLiteral("the new protocol has no wavelength yet"),
                                   [] { return current_protocol_property("wavelength").toInt() <= 0; })})},
        {.page = QStringLiteral("setup"),
         .state = QStringLiteral("wavelength-set"),
         .act =
             [] {
                 type(QStringLiteral("pmrWavelengthField"), QStringLiteral("405"));
                 key(QStringLiteral("pmrWavelengthField"), Qt::Key_Return);
             },
         .until = allOf({condition(QStringLiteral("the protocol's wavelength is 405 nm"),
                                   [] { return current_protocol_property("wavelength").toInt() == 405; }),
                         waitFor(QStringLiteral("wavelengthSuggestionPopup"), "visible", false),
                         waitFor(QStringLiteral("runButton/runButton"), "enabled", true)})},
    };
}

std::vector<Step> readout_steps()
{
    const QString next = QStringLiteral("readoutNext");
    return {
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("waiting-for-cuvette"),
         .act = [] { click(QStringLiteral("runButton/runButton")); },
         .until = allOf({pageShown(1), waitFor(QStringLiteral("readoutStack"), "currentIndex", 3),
                         waitFor(QStringLiteral("readoutEntry0"), "status", waiting_for_cuvette),
                         waitFor(QStringLiteral("readoutEntry0"), "opacity", 1)})},
        // The person queues the reading and puts the cuvette in, as
        // `orv-reader-sim --send SOCKET queue 0.42` and `... insert` do.
        {.page = QStringLiteral("readout"),
         .state = QStringLiteral("measured"),
         .act =
             [] {
                 readerCommand(QStringLiteral("queue 0.42"));
                 readerCommand(QStringLiteral("insert"));
             },
         .until = allOf({waitFor(QStringLiteral("readoutEntry0"), "status", waiting_for_removal),
                         waitFor(QStringLiteral("readoutEntry0/readoutValue"), "text", QStringLiteral("0.420 OD")),
                         waitFor(next, "text", QStringLiteral("Finish Readout"))}),
         .timeout = reader_timeout},
        // The cuvette comes out, the next sample would wait; the person
        // finishes the readout and the results page shows its result.
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("result"),
         .act =
             [next] {
                 readerCommand(QStringLiteral("remove"));
                 if (!QTest::qWaitFor([] { return itemShown(QStringLiteral("readoutEntry1")); },
                                      static_cast<int>(state_timeout.count())))
                     throw StepFailure(QStringLiteral("the next sample did not come after the cuvette came out"));
                 click(next);
             },
         .until = allOf({pageShown(2), waitFor(QStringLiteral("resultArea"), "visible", true),
                         condition(QStringLiteral("the result is the protocol's assay"),
                                   [] { return !current_assay_name().isEmpty(); })})},
    };
}

std::vector<Step> export_steps()
{
    return {
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("export-formats"),
         .act =
             [] {
                 // The dialog opens in the story's own folder, where a person
                 // would have gone in it: typing a folder path is no part of
                 // the story.
                 QObject* dialog = object(QStringLiteral("resultView/fileExportDialog"));
                 if (dialog == nullptr)
                     throw StepFailure(QStringLiteral("no save dialog"));
                 dialog->setProperty("currentFolder", QUrl::fromLocalFile(export_folder().path()));
                 click(QStringLiteral("resultSaveAs"));
             },
         .until = waitFor(QStringLiteral("exportPopup"), "opened", true)},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("save-dialog"),
         .act = [] { click(QStringLiteral("exportFormat0")); },
         .until = allOf({waitFor(QStringLiteral("exportPopup"), "visible", false),
                         waitFor(QStringLiteral("resultView/fileExportDialog"), "visible", true),
                         condition(QStringLiteral("the dialog proposes the assay's name"), [] {
                             const QObject* field = object(QStringLiteral("fileNameTextField"));
                             return field != nullptr
                                 && field->property("text").toString() == current_assay_name() + QStringLiteral(".csv");
                         })})},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("csv-saved"),
         .act = click_save_button,
         .until = allOf({waitFor(QStringLiteral("resultView/fileExportDialog"), "visible", false),
                         condition(QStringLiteral("the CSV file is written"),
                                   [] { return QFileInfo(csv_path()).size() > 0; })}),
         .look = [](const QImage&) { check_csv_file(1, QStringLiteral("0.420")); }},
    };
}

// Whether every row of the update's step list has its height and the page is
// scrolled to the last one.
bool update_steps_in_view()
{
    const QObject* repeater = object(manager_entry(QStringLiteral("updateStepRepeater")));
    const int count = repeater != nullptr ? repeater->property("count").toInt() : 0;
    if (count == 0)
        return false;
    for (int row = 0; row < count; ++row) {
        const auto* step = qobject_cast<QQuickItem*>(object(manager_entry(QStringLiteral("updateStep-%1").arg(row))));
        if (step == nullptr || step->height() <= 0)
            return false;
    }
    return scrolledIntoView(QStringLiteral("homeScrollView"),
                            manager_entry(QStringLiteral("updateStep-%1").arg(count - 1)));
}

std::vector<Step> firmware_steps()
{
    const QString panel = manager_entry(QStringLiteral("firmwareUpdatePanel"));
    return {
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("usb-reader"),
         .act = [] { click(QStringLiteral("navHome")); },
         .until = allOf({pageShown(3), waitFor(manager_entry(), "open", true),
                         waitFor(manager_entry(QStringLiteral("connectionIcon")), "name", QStringLiteral("usb")),
                         waitFor(manager_entry(QStringLiteral("deviceFirmwareValue")), "text", QStringLiteral("1")),
                         waitFor(manager_entry(QStringLiteral("deviceCheckForUpdate")), "visible", true)})},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("update-offered"),
         .act = [] { click(manager_entry(QStringLiteral("deviceCheckForUpdate"))); },
         .until = allOf({waitFor(panel, "visible", true),
                         waitFor(manager_entry(QStringLiteral("firmwareReleaseNote")), "text", release_note),
                         waitFor(manager_entry(QStringLiteral("deviceApplyUpdate")), "visible", true),
                         waitFor(manager_entry(QStringLiteral("deviceUpdateBadge")), "visible", true),
                         condition(QStringLiteral("the page is scrolled to the update panel"), [] {
                             return scrolledIntoView(QStringLiteral("homeScrollView"),
                                                     manager_entry(QStringLiteral("deviceApplyUpdate")));
                         })}),
         .timeout = reader_timeout},
        // Pictured while its steps run, once the first is done and the list
        // is laid out in view.
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("updating"),
         .act = [] { click(manager_entry(QStringLiteral("deviceApplyUpdate"))); },
         .until = allOf({waitFor(manager_entry(), "updateInProgress", true),
                         waitFor(manager_entry(QStringLiteral("updateStepList")), "visible", true),
                         waitFor(manager_entry(QStringLiteral("updateStep-0")), "done", true),
                         acrossFrame(condition(QStringLiteral("the step list is laid out and scrolled into view"),
                                               update_steps_in_view))}),
         .timeout = update_timeout,
         .pictureAtOnce = true},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("update-succeeded"),
         .until = allOf({waitFor(manager_entry(QStringLiteral("updateSuccessPane")), "visible", true),
                         waitFor(manager_entry(), "open", true),
                         condition(QStringLiteral("the page is scrolled to the success pane"), [] {
                             return scrolledIntoView(QStringLiteral("homeScrollView"),
                                                     manager_entry(QStringLiteral("updateSuccessPane")));
                         })}),
         .timeout = update_timeout},
        // The next check finds the reader's firmware the newest: the chip
        // pops up and rests a while.
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("up-to-date"),
         .act = [] { click(manager_entry(QStringLiteral("deviceCheckForUpdate"))); },
         .until = allOf({waitFor(manager_entry(QStringLiteral("upToDateChip")), "opacity", 1),
                         waitFor(manager_entry(QStringLiteral("upToDateChip")), "scale", 1),
                         waitFor(manager_entry(QStringLiteral("deviceFirmwareValue")), "text",
                                 QString::number(story_offered_firmware)),
                         waitFor(panel, "visible", false)}),
         .timeout = reader_timeout},
    };
}

} // namespace

Scenario whole_story_scenario()
{
    Scenario scenario;
    scenario.reader = orv::tools::readersim::SimulatedReader::Identity{QString::fromLatin1(story_reader_serial)};
    scenario.readerRoad = ReaderRoad::VirtualUsb;
    scenario.updateService = UpdateOffer{story_offered_firmware, release_note};
    for (auto* part : {&first_start_steps, &protocol_steps, &readout_steps, &export_steps, &firmware_steps}) {
        for (Step& step : (*part)())
            scenario.steps.push_back(std::move(step));
    }
    return scenario;
}

} // namespace screenshots
