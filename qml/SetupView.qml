import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Orvane.Lumivo as L
import Orvane.App

// The workspace's protocol setup page: the stored protocols on the left; on
// the right the current protocol's sections, chosen by its reader model, the
// editing-lock popup and a floating bar that exports, duplicates, deletes
// (after a confirmation) or runs the protocol. Every edit is written to the
// protocol at once.
RowLayout {
    id: page
    objectName: "setupView"

    spacing: 0
    // Fills the page stack also while only the list shows: a row layout
    // without a filling child is otherwise no wider than that child.
    Layout.maximumWidth: Number.POSITIVE_INFINITY

    // Opens the save dialog on a file named after the protocol in the
    // dialog's current folder; the protocol keeps its name.
    function exportProtocol() {
        const protocol = ProtocolController.current_protocol
        //% "Untitled Protocol"
        const name = FileNames.proposedBaseName(protocol ? protocol.name : "", qsTrId("untitled-protocol-name"))
        const folder = fileExportDialog.currentFolder.toString().replace(/\/+$/, "")
        fileExportDialog.currentFile = folder + "/" + encodeURIComponent(name + "."
                                                                          + ProtocolController.protocolFileExtension)
        fileExportDialog.open()
    }

    // The width the page's cards are laid out for: the content column at the
    // window's design size of 1280 px. A narrower page scrolls sideways to
    // the rest, so that no field is cut off.
    readonly property real designContentWidth: 770

    // Scrolls the page so that the control with the keyboard focus lies in
    // view, clear of the floating action bar: Tab and Return move the focus
    // through the sections and the rows of their tables. A control the
    // pointer gave the focus to is where the person looks already: the page
    // stays, so that the click lands where it was aimed.
    function revealFocusedItem() {
        const item = page.Window.window ? page.Window.window.activeFocusItem : null
        if (!page.visible || !item || !setupViewContent.visible || !isInside(item, contentColumn)
                || !item.activeFocusOnTab || focusedByPointer(item))
            return
        const flickable = setupScroll.contentItem as Flickable
        const corner = item.mapToItem(contentColumn.parent, 0, 0)
        const covered = protocolActionPane.height + protocolActionPane.anchors.bottomMargin + L.Theme.padding
        flickable.contentY = shownStart(corner.y, item.height, flickable.contentY, flickable.height - covered,
                                        flickable.contentHeight - flickable.height)
        flickable.contentX = shownStart(corner.x, item.width, flickable.contentX, flickable.width,
                                        flickable.contentWidth - flickable.width)
    }

    // The least scroll from `start` that shows the stretch from `from` of
    // `length` in a view of `room` (its beginning wins when it is longer),
    // within 0 and `farthest`.
    function shownStart(from, length, start, room, farthest) {
        let shown = start
        if (from + length > shown + room)
            shown = from + length - room
        if (from < shown)
            shown = from
        return Math.max(0, Math.min(shown, Math.max(0, farthest)))
    }

    // Whether the pointer gave `item` the focus (a control keeps the reason).
    function focusedByPointer(item) {
        return item["focusReason"] === Qt.MouseFocusReason
    }

    // The focused control is revealed once the change that moved the focus
    // is done.
    Timer {
        id: revealTimer
        interval: 0
        onTriggered: page.revealFocusedItem()
    }

    // Whether the keyboard focus is in a cell of a table: a table that grows
    // under it moves its rows once more as it lays itself out.
    function focusInTable() {
        for (let up = page.Window.window ? page.Window.window.activeFocusItem : null; up; up = up.parent) {
            if (up.isInputTableCell === true)
                return true
        }
        return false
    }

    function isInside(item, ancestor) {
        for (let up = item; up; up = up.parent) {
            if (up === ancestor)
                return true
        }
        return false
    }

    // Whether the keyboard moved the focus into a row of a table: the page
    // then follows that row while the table grows under it.
    property bool followsTableFocus: false

    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const item = page.Window.window.activeFocusItem
            page.followsTableFocus = page.focusInTable() && item.activeFocusOnTab && !page.focusedByPointer(item)
            revealTimer.restart()
        }
    }

    function runProtocol() {
        const entry = runButton.currentIndex >= 0 ? runButton.currentValue : null
        ProtocolController.run_current_protocol(entry && entry.device ? entry.device : null)
    }

    // A protocol the user has left once shows its editors' warnings.
    onVisibleChanged: {
        if (!visible && ProtocolController.current_protocol)
            ProtocolController.current_protocol.isNew = false
    }

    FocusScope {
        id: sacrificialAnode
        objectName: "sacrificialAnode"
        Layout.preferredWidth: 0
        Layout.preferredHeight: 0
    }

    DocumentSelector {
        id: protocolSelector
        objectName: "protocolList"
        Layout.fillHeight: true
        Layout.minimumWidth: 300
        Layout.preferredWidth: 300
        //% "Protocols"
        title: qsTrId("protocols-title")
        //% "Untitled Protocol"
        defaultName: qsTrId("untitled-protocol-name")
        model: ProtocolController.protocols
        documentFromModelData: modelData => modelData.protocol
        currentDocument: ProtocolController.current_protocol
        onFilterTextChanged: ProtocolController.protocols.filter = filterText
        onSortingValueChanged: ProtocolController.protocols.sorting = sortingValue
        onItemClicked: modelData => ProtocolController.current_protocol = modelData.protocol
        // The new protocol's name takes the keys: typed blanks must not
        // press "New" again.
        onNewClicked: {
            ProtocolController.create_protocol()
            // The name field heads the page: a page scrolled down comes back
            // to it, so the person sees what they type.
            setupScroll.contentItem.contentY = setupScroll.contentItem.originY
            protocolDetails.focusName()
        }
        onImportClicked: fileImportDialog.open()

        Binding {
            target: protocolSelector
            property: "filterText"
            value: ProtocolController.protocols.filter
        }
        Binding {
            target: protocolSelector
            property: "sortingValue"
            value: ProtocolController.protocols.sorting
        }

        FileDialog {
            id: fileImportDialog
            objectName: "fileImportDialog"
            //% "Import Protocol"
            title: qsTrId("file-dialog-title-import-protocol")
            //% "Protocol"
            nameFilters: [qsTrId("file-dialog-filter-protocol") + " (*." + ProtocolController.protocolFileExtension
                          + ")"]
            onAccepted: {
                const file = FileNames.chosenFileUrl(selectedFile)
                if (ProtocolController.import_protocol(file))
                    return
                //% "Import from '%1' failed."
                importError.text = qsTrId("file-dialog-title-import-failed").arg(file.toString())
                importError.open()
            }
        }

        // Titled like the file dialog it follows: without a title the
        // dialog's header stays an empty band above the message.
        MessageDialog {
            id: importError
            objectName: "importError"
            //% "Import Protocol"
            title: qsTrId("file-dialog-title-import-protocol")
            buttons: MessageDialog.Ok
        }
    }

    Item {
        id: setupViewContent
        objectName: "setupViewContent"

        readonly property BaseProtocol protocol: ProtocolController.current_protocol

        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: protocol !== null

        ScrollView {
            id: setupScroll
            objectName: "setupScroll"
            anchors.fill: parent
            ScrollBar.vertical: L.ScrollBar {
                view: setupScroll
            }
            ScrollBar.horizontal: L.ScrollBar {
                view: setupScroll
            }
            contentWidth: contentColumn.width + 2 * L.Theme.spacing
            contentHeight: contentColumn.implicitHeight + 2 * L.Theme.spacing + protocolActionPane.height
                           + protocolActionPane.anchors.bottomMargin + L.Theme.padding

            ColumnLayout {
                id: contentColumn
                objectName: "setupContentColumn"
                x: L.Theme.spacing
                y: L.Theme.spacing
                width: Math.max(setupViewContent.width - 2 * L.Theme.spacing, page.designContentWidth)
                spacing: L.Theme.spacing

                // A row added by Return grows the page under the focused
                // field, which lies below the content until the page has
                // laid it out.
                onImplicitHeightChanged: {
                    if (page.followsTableFocus)
                        revealTimer.restart()
                }

                ProtocolDetailsSetup {
                    id: protocolDetails
                    objectName: "protocolDetails"
                    Layout.fillWidth: true
                    protocol: setupViewContent.protocol
                }

                ViewContainer {
                    objectName: "deviceParametersContainer"
                    Layout.fillWidth: true
                    //% "Device Parameters"
                    title: qsTrId("device-parameters")

                    Loader {
                        id: deviceParametersLoader
                        objectName: "deviceParametersLoader"
                        Layout.fillWidth: true
                        sourceComponent: {
                            const protocol = setupViewContent.protocol
                            if (protocol instanceof PimroseProtocol)
                                return pmrDeviceParameters
                            if (protocol instanceof KelvantProtocol)
                                return emptySection
                            if (protocol instanceof FendrixProtocol)
                                return fluDeviceParameters
                            return emptySection
                        }
                    }
                }

                Loader {
                    id: sectionsLoader
                    objectName: "sectionsLoader"
                    Layout.fillWidth: true
                    sourceComponent: {
                        const protocol = setupViewContent.protocol
                        if (protocol instanceof PimroseProtocol)
                            return pmrSections
                        if (protocol instanceof KelvantProtocol)
                            return plateSections
                        if (protocol instanceof FendrixProtocol)
                            return plateSections
                        return emptySection
                    }
                }

                Item {
                    objectName: "lockRow"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(lockRow.implicitHeight, 1)

                    RowLayout {
                        id: lockRow
                        anchors.left: parent.left

                        L.Button {
                            id: lockButton
                            objectName: "setupLockButton"
                            flat: true
                            //% "Lock Protocol"
                            text: qsTrId("action-protocol-lock")
                            icon.name: "lock"
                            onClicked: restrictionPolicyPopup.visible = !restrictionPolicyPopup.visible
                        }
                    }
                }
            }
        }

        L.GlassPopup {
            id: restrictionPolicyPopup
            objectName: "restrictionPolicyPopup"
            // The viewport: the popup stays put while the content scrolls.
            parent: setupScroll.contentItem
            readonly property real anchorX: {
                // Follows the button while the content moves or grows.
                setupScroll.contentItem.contentY
                contentColumn.width
                const viewport = parent
                return viewport ? lockButton.mapToItem(viewport, lockButton.width, 0).x + 32 : 0
            }
            x: anchorX
            y: L.Theme.verticalMargin
            width: Math.min(480, (parent ? parent.width : 0) - x - L.Theme.spacing)
            height: Math.min(implicitHeight, (parent ? parent.height : 0) - 2 * L.Theme.verticalMargin)
            padding: L.Theme.spacing
            modal: true
            dim: false
            clip: true
            focus: true

            Behavior on height { NumberAnimation {} }

            contentItem: RestrictionPolicyEditor {
                objectName: "restrictionPolicyEditor"
                protocol: setupViewContent.protocol
            }
        }

        L.GlassPane {
            id: protocolActionPane
            objectName: "protocolActionPane"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: L.Theme.spacing + L.Theme.padding
            anchors.rightMargin: L.Theme.spacing + L.Theme.padding
            anchors.bottomMargin: L.Theme.spacing
            Material.background: L.Theme.shadedBackground
            backdropSource: setupScroll
            radius: height

            RowLayout {
                id: actionRow
                objectName: "setupActionRow"
                anchors.fill: parent
                spacing: 20

                // Where the bar is too narrow for the buttons' captions, the
                // buttons show their icons alone and name themselves in a
                // tool tip: the run button keeps its caption and reader.
                readonly property bool compact: width < exportButton.captionedWidth + duplicateButton.captionedWidth
                                                + deleteButton.captionedWidth + runButton.implicitWidth + 3 * spacing

                ActionButton {
                    id: exportButton
                    compact: actionRow.compact
                    objectName: "setupExport"
                    icon.name: "export"
                    //% "Export..."
                    caption: qsTrId("action-export")
                    onClicked: page.exportProtocol()
                }
                ActionButton {
                    id: duplicateButton
                    compact: actionRow.compact
                    objectName: "setupDuplicate"
                    icon.name: "copy"
                    //% "Duplicate"
                    caption: qsTrId("action-duplicate")
                    onClicked: ProtocolController.duplicate_current_protocol()
                }
                ActionButton {
                    id: deleteButton
                    compact: actionRow.compact
                    objectName: "setupDelete"
                    flat: true
                    Material.accent: L.Theme.errorForeground
                    icon.name: "trash"
                    //% "Delete"
                    caption: qsTrId("action-delete")
                    onClicked: deleteDialog.open()
                }
                L.Spacer {}
                L.RunButton {
                    id: runButton
                    objectName: "runButton"
                    // Never squeezed: its caption and the chosen reader stay whole.
                    Layout.minimumWidth: implicitWidth
                    //% "Run"
                    actionText: qsTrId("action-run")
                    //% "Filter not supported"
                    incompatibleMessage: qsTrId("warning-incompatible-device")
                    //% "Device is busy"
                    busyMessage: qsTrId("warning-busy-device")
                    //% "Available Devices"
                    listHeaderText: qsTrId("available-devices")
                    model: ProtocolController.current_compatible_devices
                    onActionClicked: page.runProtocol()

                    Connections {
                        target: ProtocolController.current_compatible_devices
                        function onFirst_compatible_row_index_changed(index) { runButton.currentIndex = index }
                    }
                }
            }
        }

        FileDialog {
            id: fileExportDialog
            objectName: "fileExportDialog"
            fileMode: FileDialog.SaveFile
            //% "Export Protocol"
            title: qsTrId("file-dialog-title-export-protocol")
            //% "Protocol"
            nameFilters: [qsTrId("file-dialog-filter-protocol") + " (*." + ProtocolController.protocolFileExtension
                          + ")"]
            onAccepted: {
                const file = FileNames.chosenFileUrl(selectedFile)
                if (ProtocolController.export_current_protocol(file))
                    return
                //% "Export to '%1' failed."
                exportError.text = qsTrId("file-dialog-title-export-failed").arg(file.toString())
                exportError.open()
            }
        }

        // Titled like the file dialog it follows: without a title the
        // dialog's header stays an empty band above the message.
        MessageDialog {
            id: exportError
            objectName: "exportError"
            //% "Export Protocol"
            title: qsTrId("file-dialog-title-export-protocol")
            buttons: MessageDialog.Ok
        }

        DeleteConfirmationDialog {
            id: deleteDialog
            objectName: "deleteProtocolDialog"
            //% "Delete Protocol"
            title: qsTrId("delete-protocol-confirmation-title")
            documentName: setupViewContent.protocol && setupViewContent.protocol.name !== ""
                          //% "Untitled Protocol"
                          ? setupViewContent.protocol.name : qsTrId("untitled-protocol-name")
            onConfirmed: ProtocolController.delete_current_protocol()
        }
    }

    // A button of the action bar: its caption beside its icon, or its icon
    // alone with the caption as its tool tip while the bar is compact.
    component ActionButton: L.Button {
        id: actionButton

        required property string caption
        property bool compact: false
        // Its width with the caption shown.
        readonly property real captionedWidth: Math.max(120, leftPadding + icon.width + spacing
                                                             + Math.ceil(captionMetrics.advanceWidth) + rightPadding)

        text: compact ? "" : caption
        toolTip.text: compact || labelItem.truncated ? caption : ""

        TextMetrics {
            id: captionMetrics
            font: actionButton.font
            text: actionButton.caption
        }
    }

    Component {
        id: emptySection
        Item {
            objectName: "emptySection"
        }
    }

    Component {
        id: pmrDeviceParameters
        PmrDeviceParametersEditor {
            protocol: setupViewContent.protocol instanceof PimroseProtocol ? setupViewContent.protocol : null
            focusTarget: sacrificialAnode
        }
    }

    Component {
        id: fluDeviceParameters
        FluDeviceParameterEditor {
            protocol: setupViewContent.protocol instanceof FendrixProtocol ? setupViewContent.protocol : null
            focusTarget: sacrificialAnode
        }
    }

    Component {
        id: pmrSections
        ColumnLayout {
            objectName: "pmrSections"
            spacing: L.Theme.spacing

            readonly property BaseProtocol protocol: setupViewContent.protocol instanceof PimroseProtocol
                                                     ? setupViewContent.protocol : null
            readonly property RestrictionPolicy evaluationPolicy: protocol
                ? protocol.restriction_policy(Protocol.EvaluationMethod) : null

            ViewContainer {
                objectName: "pmrAnalysisContainer"
                Layout.fillWidth: true
                visible: parent.protocol !== null && parent.protocol.measurementMethod === Protocol.Endpoint
                         && !(parent.evaluationPolicy !== null && parent.evaluationPolicy.hidden)
                //% "Analysis Parameters"
                title: qsTrId("analysis-parameters")

                PmrAnalysisEditor {
                    protocol: setupViewContent.protocol instanceof PimroseProtocol ? setupViewContent.protocol : null
                }
            }
            CustomWorkflowSetup {
                Layout.fillWidth: true
                protocol: setupViewContent.protocol
            }
            AssayValidationSetup {
                Layout.fillWidth: true
                protocol: setupViewContent.protocol
            }
        }
    }

    Component {
        id: plateSections
        ColumnLayout {
            objectName: "plateSections"
            spacing: L.Theme.spacing

            AnalysisSetup {
                Layout.fillWidth: true
                protocol: setupViewContent.protocol
            }
            AssayComponentsSetup {
                id: componentsSetup
                Layout.fillWidth: true
                protocol: setupViewContent.protocol
                onCurrentComponentUuidChanged: plateLayoutSetup.selectComponent(currentComponentUuid)
            }
            PlateLayoutSetup {
                id: plateLayoutSetup
                Layout.fillWidth: true
                protocol: setupViewContent.protocol
                onSelectedComponentUuidChanged: componentsSetup.selectComponentByUuid(selectedComponentUuid)
            }
            AssayValidationSetup {
                Layout.fillWidth: true
                protocol: setupViewContent.protocol
            }
        }
    }
}
