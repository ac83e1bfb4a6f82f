import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Lumivo as L
import Orvane.Devices
import Orvane.App
import Orvane.TestSupport

// The home page in the main window over simulated USB readers: the settings
// card with its log export and update check, one device manager entry per
// reader with its actions, warnings and diagnostics report, and the way the
// readout page points a reader out.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: mainComponent
        Main {}
    }

    // Spies of the test file's own: a spy made for one test would stay
    // connected to the long-lived objects it watched after it is gone.
    SignalSpy {
        id: executedSpy
        signalName: "executed"
    }

    SignalSpy {
        id: statusSpy
        signalName: "statusChanged"
    }

    SignalSpy {
        id: flashSpy
        signalName: "runningChanged"
    }

    TestCase {
        id: testCase
        name: "HomeView"
        when: windowShown

        // Opening a reader runs its whole start-up through the driver.
        readonly property int readerTimeout: 15000
        // The entry closes its diagnostics panel 2 s after the end.
        readonly property int resetTimeout: 5000
        readonly property int dataFieldsReport: 0x0220
        property var window: null

        function initTestCase() {
            // What the application's start-up sets; the label reads it when the page is made.
            Qt.application.version = "2026.6.0.1"
        }

        function init() {
            // Every warning but the one a reader may leave when it is pulled
            // off while its heartbeat request is under way.
            failOnWarning(/^(?!Heartbeat NACK\.\.\?$)/)
            window = createTemporaryObject(mainComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            mouseClick(item("navHome"))
            tryCompare(item("mainViewStack"), "currentIndex", 3)
        }

        function cleanup() {
            for (const spy of [executedSpy, statusSpy, flashSpy]) {
                spy.target = null
                spy.clear()
            }
            window.close()
        }

        function item(name, parent) {
            const found = findChild(parent ?? window.contentItem, name)
            verify(found, name)
            return found
        }

        // The first shown item under `parent` whose text is `text` (the file
        // dialog's buttons have no names).
        function shownWithText(parent, text) {
            if (!parent || !parent.children)
                return null
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (child.visible && child.text === text)
                    return child
                const found = shownWithText(child, text)
                if (found)
                    return found
            }
            return null
        }

        // The entry of a reader once its start-up has ended.
        function startedEntry(serial) {
            if (simulator.readers.indexOf(serial) < 0)
                verify(simulator.plug(serial))
            tryVerify(() => findChild(window.contentItem, "deviceManagerEntry-" + serial) !== null, readerTimeout,
                      serial + " is listed")
            const entry = item("deviceManagerEntry-" + serial)
            tryCompare(entry, "name", "Pimrose", readerTimeout)
            tryCompare(entry, "open", true, readerTimeout)
            return entry
        }

        function unplug(serial) {
            ignoreWarning("Error while reading from USB device: device disconnected")
            ignoreWarning(/Device error: 0x8009/)
            verify(simulator.unplug(serial))
        }

        // Whether no clipping ancestor cuts the item off (a card clips its
        // content while its height animates).
        function wholeInView(target) {
            for (let ancestor = target.parent; ancestor; ancestor = ancestor.parent) {
                if (!ancestor.clip)
                    continue
                const corner = target.mapToItem(ancestor, 0, 0)
                if (corner.x < 0 || corner.y < 0 || corner.x + target.width > ancestor.width
                        || corner.y + target.height > ancestor.height)
                    return false
            }
            return true
        }

        // Clicks an item of the page once the page shows it whole: the page
        // is scrolled so that the item lies in the viewport.
        function clickInPage(target) {
            const flickable = item("homeScrollView").contentItem
            tryVerify(() => {
                const top = target.mapToItem(flickable.contentItem, 0, 0).y
                flickable.contentY = Math.max(0, Math.min(top - 100, flickable.contentHeight - flickable.height))
                return wholeInView(target)
            }, 5000, target.objectName + " is shown whole")
            mouseClick(target)
        }

        // Opens the save dialog with its folder in the test's temporary one.
        function openedDialog(button, dialogName, parent) {
            clickInPage(button)
            const dialog = item(dialogName, parent)
            tryCompare(dialog, "visible", true)
            dialog.currentFolder = homeTest.folderUrl()
            return dialog
        }

        // Types the file name into the open save dialog and clicks its button.
        function answerDialog(dialog, fileName, buttonText) {
            if (fileName !== "") {
                const field = item("fileNameTextField")
                tryCompare(field, "visible", true)
                field.forceActiveFocus()
                field.selectAll()
                keyClick(Qt.Key_Delete)
                for (const character of fileName)
                    keyClick(character)
                // Return takes the name, as a person's would.
                keyClick(Qt.Key_Return)
                if (!dialog.visible)
                    return
            }
            // The accepting button reads "Open" or "Save" by platform.
            const texts = buttonText === "Save" ? ["Save", "Open"] : [buttonText]
            let button = null
            tryVerify(() => texts.some(text => (button = shownWithText(window.contentItem, text)) !== null), 5000,
                      buttonText)
            mouseClick(button)
            tryCompare(dialog, "visible", false)
        }

        // Diagnostics on the rig's reader: a run with the reader's own
        // self-analysis, whose file the driver reads without having listed
        // the reader's files, and no section of the device type.
        function expectDiagnosticsWarnings() {
            ignoreWarning("Read request for an unknown file.")
            ignoreWarning("Device type specific diagnostics yielded no data")
        }

        function diagnosticsExecutions(spy) {
            return spy.signalArguments.filter(args => args[0] === Device.DF_Diagnostics)
        }

        function test_01_settings_card_shows_the_version_and_the_settings() {
            compare(HomeController.app_version, "2026.6.0.1")
            compare(item("appVersionLabel").text, "Current App Version 2026.6.0.1")
            for (const name of ["autoUpdateCheckBox", "languageBox", "csvOptionBar"])
                verify(item(name, item("appSettingsContainer")).visible, name)
            verify(!item("themeBox", item("appSettingsContainer")).visible)
            // The divider keeps its width on a wide card.
            verify(item("appSettingsContainer").width > 1000)
            compare(item("homeSettingsDivider").width, 600)
            compare(item("deviceManagerContainer").title, "Device Manager")
            compare(item("deviceListView").interactive, false)
        }

        function test_02_log_export_writes_the_chosen_file_with_its_suffix() {
            const dialog = openedDialog(item("homeExportLog"), "logFileExportDialog", item("homeView"))
            compare(dialog.title, "Export App Log")
            compare(dialog.nameFilters, ["Compressed Log File (*.zip)"])
            compare(dialog.defaultSuffix, "zip")
            answerDialog(dialog, "applog", "Save")
            tryVerify(() => homeTest.exists(homeTest.fileUrl("applog.zip")), 5000)
        }

        function test_03_cancelled_log_export_writes_nothing() {
            const dialog = openedDialog(item("homeExportLog"), "logFileExportDialog", item("homeView"))
            answerDialog(dialog, "cancelled", "Cancel")
            verify(!homeTest.exists(homeTest.fileUrl("cancelled.zip")))
            verify(!homeTest.exists(homeTest.fileUrl("cancelled")))
        }

        // A log export that cannot be written says so, as a failed result export does.
        function test_03a_failed_log_export_shows_the_export_failure() {
            verify(homeTest.writeFile(homeTest.fileUrl("blocker"), "a file, not a folder"))
            const dialog = openedDialog(item("homeExportLog"), "logFileExportDialog", item("homeView"))
            dialog.currentFolder = homeTest.fileUrl("blocker")
            answerDialog(dialog, "applog", "Save")
            const message = item("logExportError", item("homeView"))
            tryCompare(message, "visible", true)
            compare(message.title, "Export App Log")
            verify(message.text.startsWith("Export to '" + homeTest.fileUrl("blocker/applog")), message.text)
            verify(message.text.endsWith("' failed."), message.text)
            const box = item("buttonBox", item("homeView").Overlay.overlay)
            mouseClick(box.contentChildren[0])
            tryCompare(message, "visible", false)
            verify(!homeTest.exists(homeTest.fileUrl("blocker/applog.zip")))
        }

        function test_04_update_check_starts_the_update_handler() {
            const spy = statusSpy
            spy.target = HomeController.update_handler
            const button = item("homeCheckForUpdate")
            compare(button.text, "Check for Software Update")
            mouseClick(button)
            tryCompare(spy, "count", 2)
            compare(spy.signalArguments[0][0], 2) // CheckInProgress
        }

        // A check the user asked for answers beside the button.
        function test_04a_update_check_shows_its_answer() {
            const button = item("homeCheckForUpdate")
            const answer = item("updateCheckStatus", button.parent)
            mouseClick(button)
            tryCompare(answer, "text", "No update available")
            verify(answer.visible && answer.width > 0)
        }

        function test_05_entry_shows_the_reader() {
            const entry = startedEntry("ORV-6001")
            compare(item("deviceManagerImage", entry).width, 145)
            compare(item("deviceImage", entry).device, "pmr")
            compare(item("deviceManagerName", entry).text, "Pimrose")
            compare(item("deviceSerialValue", entry).text, "ORV-6001")
            // The reference number arrives with a read of its own after the start.
            tryVerify(() => entry.refNo !== "", readerTimeout)
            compare(item("deviceRefNoValue", entry).text, entry.refNo)
            tryVerify(() => entry.firmware !== "", readerTimeout)
            compare(item("deviceFirmwareValue", entry).text, entry.firmware)
            const icon = item("connectionIcon", entry)
            compare(icon.name, "usb")
            compare(icon.toolTip.text, "USB")
            tryCompare(item("deviceInitialize", entry), "visible", true, readerTimeout)
            tryCompare(item("deviceDiagnostics", entry), "visible", true, readerTimeout)
            verify(!item("diagnosticsPanel", entry).visible)
            for (const name of ["corruptedFirmwareWarning", "notInitializedWarning", "deviceErrorWarning"])
                verify(!item(name, entry).visible, name)
        }

        // With a reader started and nothing going on, no page runs an
        // animation (a hidden one would keep the window drawing frames).
        function test_05b_pages_at_rest_run_no_animation_data() {
            return [
                { tag: "home", button: "navHome", page: 3 },
                { tag: "protocols", button: "navProtocols", page: 0 },
                { tag: "readout", button: "navReadout", page: 1 },
                { tag: "results", button: "navResults", page: 2 },
            ]
        }

        function test_05b_pages_at_rest_run_no_animation(data) {
            startedEntry("ORV-6001")
            mouseClick(item(data.button))
            tryCompare(item("mainViewStack"), "currentIndex", data.page)
            tryVerify(() => TestSupport.running_animations(window.contentItem).length === 0, readerTimeout,
                      "animations still running: " + TestSupport.running_animations(window.contentItem))
        }

        function test_06_initialisation_calibrates_and_the_warning_goes() {
            const entry = startedEntry("ORV-6001")
            verify(homeTest.calibrationInitializes("ORV-6001"))
            verify(simulator.setStatus("ORV-6001", { initialized: false }))
            tryCompare(entry, "initialized", false, readerTimeout)
            const warning = item("notInitializedWarning", entry)
            verify(warning.visible)
            compare(item("warningLabel", warning).text,
                    "The device is no longer initialized. Please initialize the device using the button on the "
                    + "right to resume normal operation.")
            const spy = executedSpy
            spy.target = entry.device

            clickInPage(item("deviceInitialize", entry))
            // Running: the bar shows and the button waits for the end.
            verify(item("initializeProgress", entry).visible)
            verify(!item("deviceInitialize", entry).enabled)
            verify(!item("initializeDone", entry).visible)
            tryVerify(() => spy.signalArguments.some(args => args[0] === Device.DF_Calibration), readerTimeout)
            verify(spy.signalArguments.find(args => args[0] === Device.DF_Calibration)[1])
            tryCompare(entry, "initialized", true, readerTimeout)
            verify(!warning.visible)
            verify(item("deviceInitialize", entry).visible)
            tryCompare(item("initializeDone", entry), "visible", true, readerTimeout)
            compare(item("initializeDoneLabel", entry).text, "Device initialized")
            verify(!item("initializeProgress", entry).visible)
            verify(!item("initializeFailedWarning", entry).visible)
            verify(item("deviceInitialize", entry).enabled)
        }

        // A cuvette left in the slot: the driver's request to empty it is
        // shown and nothing is calibrated; with the slot empty the next run
        // calibrates.
        function test_06b_cuvette_in_the_slot_stops_initialisation_with_the_request() {
            const entry = startedEntry("ORV-6001")
            verify(homeTest.calibrationInitializes("ORV-6001"))
            verify(simulator.setStatus("ORV-6001", { initialized: false }))
            tryCompare(entry, "initialized", false, readerTimeout)
            verify(simulator.insertCuvette("ORV-6001"))
            tryCompare(entry, "occupied", 1, readerTimeout)
            const spy = executedSpy
            spy.target = entry.device
            const calibrations = () => spy.signalArguments.filter(args => args[0] === Device.DF_Calibration)

            clickInPage(item("deviceInitialize", entry))
            verify(item("initializeProgress", entry).visible)
            const failed = item("initializeFailedWarning", entry)
            tryCompare(failed, "visible", true, readerTimeout)
            compare(failed.text, "Please ensure that the slot is empty for initialization.")
            compare(calibrations().length, 1)
            verify(!calibrations()[0][1])
            verify(!item("initializeProgress", entry).visible)
            verify(!item("initializeDone", entry).visible)
            compare(entry.initialized, false)

            verify(simulator.removeCuvette("ORV-6001"))
            tryCompare(entry, "occupied", 0, readerTimeout)
            clickInPage(item("deviceInitialize", entry))
            verify(!failed.visible)
            tryCompare(item("initializeDone", entry), "visible", true, readerTimeout)
            compare(calibrations().length, 2)
            verify(calibrations()[1][1])
            tryCompare(entry, "initialized", true, readerTimeout)
        }

        function test_07_reader_error_shows_until_cleared() {
            const entry = startedEntry("ORV-6001")
            const pane = item("deviceErrorWarning", entry)
            ignoreWarning(/Device error: 0x8001/)
            verify(simulator.setStatus("ORV-6001", { error: 8 }))
            tryCompare(pane, "visible", true, readerTimeout)
            compare(pane.text, "The device reported an internal error condition.\nHardware error")

            verify(simulator.setStatus("ORV-6001", { error: 0 }))
            tryCompare(pane, "visible", false, readerTimeout)
        }

        function test_08_diagnostics_report_follows_the_steps_and_closes() {
            const entry = startedEntry("ORV-6001")
            const panel = item("diagnosticsPanel", entry)
            const button = item("diagnosticsRun", entry)
            const bar = item("diagnosticsProgress", entry)
            clickInPage(item("deviceDiagnostics", entry))
            verify(panel.visible)
            clickInPage(item("deviceDiagnostics", entry))
            verify(panel.visible)
            verify(button.visible)
            verify(!bar.visible)

            // The reader answers the field listing late, and its
            // self-analysis after the same delay, so the first step and the
            // third last a moment.
            verify(homeTest.setDataDelay("ORV-6001", 1000))
            verify(simulator.injectFault("ORV-6001", "DataLate", dataFieldsReport))
            expectDiagnosticsWarnings()
            const dialog = openedDialog(button, "diagnosticsFileDialog", entry)
            compare(dialog.title, "Export Device Diagnostic Report")
            compare(dialog.nameFilters, ["Text files (*.txt)"])
            compare(dialog.defaultSuffix, "txt")
            verify(!button.visible)
            verify(bar.visible)
            compare(bar.value, 0)
            answerDialog(dialog, "report", "Save")

            // Five steps with the reader's self-analysis.
            tryCompare(bar, "to", 5, readerTimeout)
            verify(!bar.indeterminate)
            compare(bar.value, 0)
            tryCompare(bar, "value", 2, readerTimeout)
            tryCompare(bar, "value", 5, readerTimeout)
            verify(bar.visible)
            tryCompare(panel, "visible", false, resetTimeout)
            compare(bar.value, 0)
            compare(bar.to, 1)
            const report = homeTest.text(homeTest.fileUrl("report.txt"))
            verify(report.indexOf("Device Diagnostic Report") > 0, report)
            verify(report.indexOf("index,name,value") > 0)
            verify(report.indexOf("Self-analysis of the simulated reader") > 0)

            // Opened again, the panel shows its button.
            clickInPage(item("deviceDiagnostics", entry))
            verify(button.visible)
            verify(!bar.visible)
        }

        function test_09_failed_diagnostics_closes_like_a_good_one() {
            const entry = startedEntry("ORV-6001")
            const panel = item("diagnosticsPanel", entry)
            clickInPage(item("deviceDiagnostics", entry))
            const spy = executedSpy
            spy.target = entry.device
            // The reader refuses to list its fields.
            verify(simulator.injectFault("ORV-6001", "AckFailed", dataFieldsReport))
            const dialog = openedDialog(item("diagnosticsRun", entry), "diagnosticsFileDialog", entry)
            answerDialog(dialog, "failed", "Save")

            tryCompare(panel, "visible", false, readerTimeout)
            compare(diagnosticsExecutions(spy).length, 1)
            compare(diagnosticsExecutions(spy)[0][1], false)
            const report = homeTest.text(homeTest.fileUrl("failed.txt"))
            verify(report.indexOf("An error occurred while collecting the device diagnostics report.") > 0, report)
        }

        function test_10_cancelled_or_refused_report_starts_nothing() {
            const entry = startedEntry("ORV-6001")
            const panel = item("diagnosticsPanel", entry)
            const button = item("diagnosticsRun", entry)
            const spy = executedSpy
            spy.target = entry.device
            clickInPage(item("deviceDiagnostics", entry))

            // Cancelled: the button returns, the panel closes after the reset time.
            let dialog = openedDialog(button, "diagnosticsFileDialog", entry)
            answerDialog(dialog, "", "Cancel")
            verify(button.visible)
            verify(panel.visible)
            tryCompare(panel, "visible", false, resetTimeout)

            // Below a regular file no report can be written: the button
            // returns at once and the panel stays.
            verify(homeTest.writeFile(homeTest.fileUrl("plain"), "x"))
            clickInPage(item("deviceDiagnostics", entry))
            dialog = openedDialog(button, "diagnosticsFileDialog", entry)
            answerDialog(dialog, "plain/report.txt", "Save")
            verify(button.visible)
            verify(!item("diagnosticsProgress", entry).visible)
            verify(panel.visible)
            compare(diagnosticsExecutions(spy).length, 0)
            compare(homeTest.text(homeTest.fileUrl("plain")), "x")
        }

        function test_11_closed_reader_hides_its_actions_and_panel_until_it_reopens() {
            const entry = startedEntry("ORV-6001")
            clickInPage(item("deviceDiagnostics", entry))
            const panel = item("diagnosticsPanel", entry)
            verify(panel.visible)

            unplug("ORV-6001")
            tryCompare(entry, "open", false, readerTimeout)
            verify(!panel.visible)
            verify(!item("deviceInitialize", entry).visible)
            verify(!item("deviceDiagnostics", entry).visible)
            verify(!item("notInitializedWarning", entry).visible)
            tryCompare(item("deviceErrorWarning", entry), "visible", true, readerTimeout)

            verify(simulator.plug("ORV-6001"))
            tryCompare(entry, "open", true, readerTimeout)
            tryCompare(entry, "name", "Pimrose", readerTimeout)
            tryCompare(panel, "visible", true, readerTimeout)
            tryCompare(item("deviceDiagnostics", entry), "visible", true, readerTimeout)
            entry.diagnosticsPanelVisible = false
        }

        function test_12_device_manager_request_reveals_and_flashes_the_entry() {
            const serials = ["ORV-6001", "ORV-6002", "ORV-6003", "ORV-6004", "ORV-6005"]
            const entries = serials.map(serial => startedEntry(serial))
            const target = entries[entries.length - 1]
            const scroll = item("homeScrollView")
            const flickable = scroll.contentItem
            flickable.contentY = 0
            // Below the fold at first.
            tryVerify(() => target.mapToItem(scroll, 0, 0).y > scroll.height, 5000)

            mouseClick(item("navReadout"))
            tryCompare(item("mainViewStack"), "currentIndex", 1)
            ReadoutController.current_device = target.device
            verify(simulator.setStatus("ORV-6005", { initialized: false }))
            item("deviceList").positionViewAtEnd()
            tryVerify(() => findChild(window.contentItem, "readoutDevice-ORV-6005") !== null, 5000)
            const readoutEntry = item("readoutDevice-ORV-6005")
            tryCompare(item("readoutDeviceManager", readoutEntry), "visible", true, readerTimeout)
            const flash = item("borderFlash", target)
            flashSpy.target = flash
            mouseClick(item("readoutDeviceManager", readoutEntry))

            tryCompare(item("mainViewStack"), "currentIndex", 3)
            verify(flash.running)
            tryVerify(() => {
                const top = target.mapToItem(scroll, 0, 0).y
                return top >= 0 && top + target.height <= scroll.height
            }, 5000, "the entry lies inside the viewport")
            compare(item("deviceFrame", target).border.width, 2)
            for (const other of entries.slice(0, -1))
                compare(item("deviceFrame", other).border.width, 0)

            // A second request while the flash runs changes nothing.
            ReadoutController.request_device_manager(target.device)
            compare(flashSpy.count, 1)
            tryCompare(flash, "running", false, 5000)
            compare(flashSpy.count, 2)
            compare(item("deviceFrame", target).border.width, 0)

            // A request for a device without entry changes nothing.
            const contentY = flickable.contentY
            HomeController.highlight_device(null)
            for (const entry of entries)
                verify(!item("borderFlash", entry).running)
            compare(flickable.contentY, contentY)
            verify(simulator.setStatus("ORV-6005", { initialized: true }))
        }
    }
}
