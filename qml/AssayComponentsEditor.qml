import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The assay components of a plate protocol as coloured tiles in three lists
// (known, unknown, control), one of them selected, and beside them the
// selected component's setting and table. Each list obeys its category's lock
// key: hidden hides the list, read-only disables the setting and the table.
Item {
    id: editor
    objectName: "assayComponentsEditor"

    required property BaseProtocol protocol

    readonly property var unknownComponentsModel: componentsModel("unknownComponentsModel")
    readonly property var knownComponentsModel: componentsModel("knownComponentsModel")
    readonly property var controlComponentsModel: componentsModel("controlComponentsModel")

    readonly property RestrictionPolicy knownPolicy: policyOf(Protocol.AssayKnownComponents)
    readonly property RestrictionPolicy unknownPolicy: policyOf(Protocol.AssayUnknownComponents)
    readonly property RestrictionPolicy controlPolicy: policyOf(Protocol.AssayControlComponents)

    // The list that holds the selection, in the order unknown, known, control.
    readonly property var currentList: unknownList.currentIndex >= 0 ? unknownList
                                     : knownList.currentIndex >= 0 ? knownList
                                     : controlList.currentIndex >= 0 ? controlList : null
    readonly property Item current: currentList ? currentList.currentItem : null
    readonly property string currentComponentUuid: uuidOfCurrent()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    function componentsModel(name) {
        const model = protocol ? protocol[name] : null
        return model ? model : emptyModel
    }

    function policyOf(key) {
        return protocol ? protocol.restriction_policy(key) : null
    }

    function uuidOfCurrent() {
        if (!currentList)
            return ""
        const model = currentList.sourceModel
        if (!model || typeof model.index !== "function")
            return ""
        const uuid = model.data(model.index(currentList.currentIndex, 0), WellDataComponentModel.IdRole)
        return uuid === undefined || uuid === null ? "" : String(uuid)
    }

    function categoryDetailEditable(category) {
        if (!protocol)
            return true
        switch (category) {
        case WellDataComponentModel.Known:
            return !(knownPolicy && knownPolicy.read_only)
        case WellDataComponentModel.Unknown:
            return !(unknownPolicy && unknownPolicy.read_only)
        case WellDataComponentModel.Control:
            return !(controlPolicy && controlPolicy.read_only)
        }
        return true
    }

    function clearComponentSelection() {
        knownList.currentIndex = -1
        unknownList.currentIndex = -1
        controlList.currentIndex = -1
    }

    function selectComponentByUuid(uuid) {
        if (uuid === currentComponentUuid)
            return
        for (const list of [knownList, unknownList, controlList]) {
            const model = list.sourceModel
            if (!model || typeof model.rowCount !== "function")
                continue
            for (let row = 0; row < model.rowCount(); ++row) {
                if (uuid !== "" && model.data(model.index(row, 0), WellDataComponentModel.IdRole) === uuid) {
                    clearComponentSelection()
                    list.currentIndex = row
                    return
                }
            }
        }
        clearComponentSelection()
    }

    function selectRow(list, row) {
        clearComponentSelection()
        list.currentIndex = row
    }

    // A new protocol clears the selection once the event loop turns, after
    // the lists took the new protocol's models.
    onProtocolChanged: clearSelectionTimer.restart()

    Timer {
        id: clearSelectionTimer
        interval: 0
        onTriggered: editor.clearComponentSelection()
    }

    ListModel { id: emptyModel }

    // A component's tile that carries what the detail area needs.
    component ComponentRowDelegate: AssayComponentButton {
        required property int index
        required property int category
        required property var config
        required property var table
        required property string component_id

        objectName: "componentTile"
        selected: ListView.isCurrentItem
    }

    // A titled list of component tiles.
    component ComponentListView: ColumnLayout {
        id: listColumn

        required property string title
        required property var sourceModel
        property bool columnVisible: true
        property alias currentIndex: listView.currentIndex
        readonly property alias currentItem: listView.currentItem
        readonly property alias listView: listView

        signal tileClicked(int row)

        visible: columnVisible && listView.contentHeight > 0
        spacing: 4
        Layout.fillHeight: false

        Label {
            objectName: "listTitle"
            text: listColumn.title
            color: L.Theme.shadedForeground
        }

        ListView {
            id: listView
            objectName: "listView"
            implicitWidth: contentItem.childrenRect.width
            implicitHeight: contentHeight
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
            spacing: 4
            interactive: false
            currentIndex: -1
            model: listColumn.sourceModel
            delegate: ComponentRowDelegate {
                onClicked: listColumn.tileClicked(index)
            }
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: L.Theme.spacing

        ColumnLayout {
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 140
            spacing: L.Theme.spacing

            ComponentListView {
                id: knownList
                objectName: "knownComponentsList"
                //% "Known"
                title: qsTrId("assay-components-known")
                sourceModel: editor.knownComponentsModel
                columnVisible: editor.protocol !== null && !(editor.knownPolicy && editor.knownPolicy.hidden)
                onTileClicked: row => editor.selectRow(knownList, row)
            }
            ComponentListView {
                id: unknownList
                objectName: "unknownComponentsList"
                //% "Unknown"
                title: qsTrId("assay-components-unknown")
                sourceModel: editor.unknownComponentsModel
                columnVisible: editor.protocol !== null && !(editor.unknownPolicy && editor.unknownPolicy.hidden)
                onTileClicked: row => editor.selectRow(unknownList, row)
            }
            ComponentListView {
                id: controlList
                objectName: "controlComponentsList"
                //% "Control"
                title: qsTrId("assay-components-control")
                sourceModel: editor.controlComponentsModel
                columnVisible: editor.protocol !== null && !(editor.controlPolicy && editor.controlPolicy.hidden)
                onTileClicked: row => editor.selectRow(controlList, row)
            }
            L.Spacer {}
        }

        L.Divider {
            objectName: "componentsDivider"
            orientation: Qt.Vertical
            visible: knownList.visible || unknownList.visible || controlList.visible
        }

        ColumnLayout {
            Layout.fillHeight: true
            spacing: L.Theme.spacing

            Loader {
                id: configLoader
                objectName: "configLoader"
                readonly property var config: editor.current ? editor.current.config : null
                readonly property bool detailEditable: editor.current !== null
                                                       && editor.categoryDetailEditable(editor.current.category)
                visible: status === Loader.Ready
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? implicitHeight : 0
                sourceComponent: config instanceof B0WellDataComponentConfigObject ? b0CheckBox
                               : config instanceof SubtractionWellDataComponentConfigObject ? subtractCheckBox
                               : null
            }

            Loader {
                id: tableLoader
                objectName: "tableLoader"
                readonly property var table: editor.current ? editor.current.table : null
                active: editor.current !== null
                visible: status === Loader.Ready
                Layout.fillHeight: true
                Layout.maximumWidth: implicitWidth
                sourceComponent: {
                    if (!editor.current)
                        return null
                    switch (editor.current.category) {
                    case WellDataComponentModel.Known:
                        return standardsTable
                    case WellDataComponentModel.Unknown:
                        return samplesTable
                    }
                    return null
                }
            }

            L.Spacer {}
        }

        L.Spacer {}
    }

    Component {
        id: b0CheckBox
        L.CheckBox {
            objectName: "configCheckBox"
            //% "Calculate %B0"
            text: qsTrId("assay-components-config-b0")
            enabled: configLoader.detailEditable
            checked: configLoader.config ? configLoader.config.applyB0 === true : false
            onToggled: if (configLoader.config) configLoader.config.applyB0 = checked
        }
    }

    Component {
        id: subtractCheckBox
        L.CheckBox {
            objectName: "configCheckBox"
            //% "Subtract average measured value from all other measurements"
            text: qsTrId("assay-components-config-subtract")
            enabled: configLoader.detailEditable
            checked: configLoader.config ? configLoader.config.subtract === true : false
            onToggled: if (configLoader.config) configLoader.config.subtract = checked
        }
    }

    Component {
        id: standardsTable
        TableEditor {
            objectName: "componentTableEditor"
            model: tableLoader.table
            delegate: StandardsInputTableDelegate {}
            // As wide as the table's columns inside the frame's padding.
            implicitWidth: tableView.contentWidth + 2 * L.Theme.padding
            editingEnabled: editor.categoryDetailEditable(WellDataComponentModel.Known)
        }
    }

    Component {
        id: samplesTable
        TableEditor {
            objectName: "componentTableEditor"
            model: tableLoader.table
            delegate: SamplesInputTableDelegate {}
            // As wide as the table's columns inside the frame's padding.
            implicitWidth: tableView.contentWidth + 2 * L.Theme.padding
            editingEnabled: editor.categoryDetailEditable(WellDataComponentModel.Unknown)
        }
    }
}
