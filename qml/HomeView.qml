import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Orvane.Lumivo as L
import Orvane.App

// The workspace's home page: a scrolling column of two cards, the
// application settings (version, update check at launch, language, CSV
// options, log export, software update check) and the device manager with
// one entry per reader found since the start. When a reader is pointed out,
// the page scrolls so that its entry is wholly in view.
Item {
    id: view
    objectName: "homeView"

    // Scrolls the page so that the entry of `device` lies wholly inside the
    // viewport (its top edge wins when the entry is taller than the viewport).
    function revealDevice(device) {
        const entry = entryOf(device)
        if (!entry)
            return
        revealedEntry = entry
        revealHold.restart()
        revealEntry(entry)
    }

    function revealEntry(entry) {
        const flickable = homeScrollView.contentItem
        const top = entry.mapToItem(homeLayout, 0, 0).y + homeLayout.y
        const bottom = top + entry.height
        let contentY = flickable.contentY
        if (bottom > contentY + flickable.height)
            contentY = bottom - flickable.height
        if (top < contentY)
            contentY = top
        const maximum = Math.max(0, flickable.contentHeight - flickable.height)
        flickable.contentY = Math.max(0, Math.min(contentY, maximum))
    }

    function entryOf(device) {
        for (let row = 0; row < deviceListView.count; ++row) {
            const entry = deviceListView.itemAtIndex(row)
            if (entry && entry.device === device)
                return entry
        }
        return null
    }

    // The entry revealed last stays wholly in view for a moment while the
    // page and its entries finish laying out after the switch (a warning
    // that appears may still grow the entry or the page).
    property Item revealedEntry: null

    Timer {
        id: revealHold
        interval: 1500
        onTriggered: view.revealedEntry = null
    }

    Connections {
        target: view.revealedEntry
        function onHeightChanged() { view.revealEntry(view.revealedEntry) }
        function onYChanged() { view.revealEntry(view.revealedEntry) }
    }

    Connections {
        target: homeLayout
        function onHeightChanged() {
            if (view.revealedEntry)
                view.revealEntry(view.revealedEntry)
        }
    }

    Connections {
        target: HomeController
        // After the entries and the page have laid themselves out for the
        // switch to this page.
        function onDevice_highlight_requested(device) { Qt.callLater(view.revealDevice, device) }
    }

    // The width the page's cards are laid out for: the column at the
    // window's design size of 1280 px. A narrower page scrolls sideways to
    // the rest, so that no control of a device entry is cut off.
    readonly property real designContentWidth: 1070

    ScrollView {
        id: homeScrollView
        objectName: "homeScrollView"
        anchors.fill: parent
        ScrollBar.vertical: L.ScrollBar {
            view: homeScrollView
        }
        ScrollBar.horizontal: L.ScrollBar {
            view: homeScrollView
        }
        contentWidth: homeLayout.width + 2 * L.Theme.spacing
        contentHeight: homeLayout.implicitHeight + 2 * L.Theme.spacing

        ColumnLayout {
            id: homeLayout
            objectName: "homeLayout"
            x: L.Theme.spacing
            y: L.Theme.spacing
            width: Math.max(view.width - 2 * L.Theme.spacing, view.designContentWidth)
            spacing: L.Theme.spacing

            // What happened to the database, still listed once its banner
            // has been closed.
            ViewContainer {
                objectName: "databaseNoticesContainer"
                //% "Database notices"
                title: qsTrId("database-notices")
                Layout.fillWidth: true
                visible: AppController.database_notices.length > 0

                ColumnLayout {
                    spacing: L.Theme.spacing

                    Repeater {
                        model: AppController.database_notices

                        NotificationBanner {
                            required property var modelData
                            required property int index

                            objectName: "databaseNotice" + index
                            Layout.fillWidth: true
                            notification: modelData
                            closable: false
                        }
                    }
                }
            }

            ViewContainer {
                objectName: "appSettingsContainer"
                //% "App Settings"
                title: qsTrId("app-settings")
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 20

                    Label {
                        objectName: "appVersionLabel"
                        //% "Current App Version %1"
                        text: qsTrId("current-app-version-label").arg(HomeController.app_version)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }

                    AppAutoUpdateSettingControl {
                        Layout.fillWidth: true
                    }

                    L.Divider {
                        objectName: "homeSettingsDivider"
                        gradiated: true
                        Layout.fillWidth: false
                        Layout.preferredWidth: 600
                    }

                    AppLanguageSettingsControl {
                        Layout.fillWidth: true
                    }

                    AppCsvOptionsSettingsControl {
                        Layout.fillWidth: true
                    }

                    AppThemeSettingsControl {
                        Layout.fillWidth: true
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 20
                    }

                    RowLayout {
                        Layout.fillWidth: true

                        L.Button {
                            objectName: "homeExportLog"
                            //% "Export App Log"
                            text: qsTrId("action-export-log")
                            icon.name: "export"
                            onClicked: logFileExportDialog.open()
                        }

                        L.Spacer {}

                        SoftwareUpdateCheck {
                            buttonName: "homeCheckForUpdate"
                            // The answer shows left of the button.
                            layoutDirection: Qt.RightToLeft
                        }
                    }
                }
            }

            ViewContainer {
                id: deviceManagerContainer
                objectName: "deviceManagerContainer"
                //% "Device Manager"
                title: qsTrId("device-manager")
                topContentPadding: 25
                leftContentPadding: -10
                rightContentPadding: -10
                bottomContentPadding: 15
                Layout.fillWidth: true

                // As high as all its entries: the page scrolls, the list never does.
                ListView {
                    id: deviceListView
                    objectName: "deviceListView"
                    interactive: false
                    implicitHeight: contentHeight
                    spacing: L.Theme.spacing
                    model: HomeController.devices
                    delegate: DeviceManagerDelegate {
                        width: ListView.view.width
                    }
                }
            }
        }
    }

    FileDialog {
        id: logFileExportDialog
        objectName: "logFileExportDialog"
        fileMode: FileDialog.SaveFile
        title: qsTrId("action-export-log")
        //% "Compressed Log File"
        nameFilters: [qsTrId("file-dialog-filter-export-log-file") + " (*.zip)"]
        defaultSuffix: "zip"
        onAccepted: {
            const file = FileNames.chosenFileUrl(selectedFile)
            if (HomeController.export_log_file(file))
                return
            //% "Export to '%1' failed."
            logExportError.text = qsTrId("file-dialog-title-export-failed").arg(file.toString())
            logExportError.open()
        }
    }

    // Titled like the file dialog it follows, as the result export's message.
    MessageDialog {
        id: logExportError
        objectName: "logExportError"
        title: qsTrId("action-export-log")
        buttons: MessageDialog.Ok
    }
}
