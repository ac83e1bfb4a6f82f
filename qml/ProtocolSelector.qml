import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// The measurement type and container type of a protocol. An undecided
// protocol takes its device model from the user's choice (the controller
// converts it and makes the result current); a typed protocol only shows
// its model's types, disabled.
ColumnLayout {
    id: protocolSelector
    objectName: "protocolSelector"

    property BaseProtocol protocol: null

    readonly property var methodModel: ProtocolController.protocolMethodModel
    readonly property var containerModel: ProtocolController.protocolContainerModel
    readonly property bool undecided: protocol instanceof UndecidedProtocol
    readonly property bool typed: protocol !== null && !undecided

    // The measurement type chosen for an undecided protocol, -1 before.
    property int chosenMethod: -1
    // The bars take plain arrays; these follow the models' rows.
    property int methodRevision: 0
    property int containerRevision: 0
    readonly property var methodRows: rowsOf(methodModel, methodRevision,
                                             {measurementType: ProtocolTypeModel.MeasurementTypeRole})
    readonly property var containerRows: rowsOf(containerModel, containerRevision,
                                                {containerType: ProtocolTypeModel.ContainerTypeRole,
                                                 protocolType: ProtocolTypeModel.ProtocolTypeRole})

    function rowsOf(model, revision, roles) {
        const rows = []
        if (!model)
            return rows
        for (let row = 0; row < model.rowCount(); ++row) {
            const entry = {}
            for (const name in roles)
                entry[name] = model.data(model.index(row, 0), roles[name])
            rows.push(entry)
        }
        return rows
    }

    // The row of the first entry whose role holds exactly `text`, else -1.
    function rowMatching(model, role, text) {
        if (!model || !text || model.rowCount() === 0)
            return -1
        const hits = model.match(model.index(0, 0), role, text, 1, Qt.MatchExactly)
        return hits.length > 0 ? hits[0].row : -1
    }

    // Typed protocols show their own types; an undecided one shows the
    // user's choice of measurement type and no container yet.
    function syncIndexes() {
        const typed = protocol !== null && !(protocol instanceof UndecidedProtocol)
        if (typed) {
            methodBar.currentIndex = rowMatching(methodModel, ProtocolTypeModel.MeasurementTypeRole,
                                                 protocol.protocolMethod)
            containerBar.currentIndex = rowMatching(containerModel, ProtocolTypeModel.ContainerTypeRole,
                                                    protocol.protocolContainer)
        } else {
            methodBar.currentIndex = chosenMethod
            containerBar.currentIndex = -1
        }
    }

    function showProtocolTypes() {
        const typed = protocol !== null && !(protocol instanceof UndecidedProtocol)
        chosenMethod = -1
        if (containerModel)
            containerModel.method = typed ? protocol.protocolMethod : ""
        syncIndexes()
    }

    function chooseMethod(index) {
        if (!(protocol instanceof UndecidedProtocol) || index < 0 || !containerModel)
            return
        chosenMethod = index
        containerModel.method = methodRows[index].measurementType
        if (containerModel.count === 1)
            ProtocolController.set_current_protocol_type(containerRows[0].protocolType)
    }

    function chooseContainer(index) {
        if (!(protocol instanceof UndecidedProtocol) || index < 0)
            return
        ProtocolController.set_current_protocol_type(containerRows[index].protocolType)
    }

    visible: protocol !== null && methodModel !== null
    spacing: L.Theme.spacing

    onProtocolChanged: showProtocolTypes()
    Component.onCompleted: showProtocolTypes()
    // A bar given new rows resets its index: shown again once the rows are in.
    onMethodRowsChanged: Qt.callLater(syncIndexes)
    onContainerRowsChanged: Qt.callLater(syncIndexes)

    Connections {
        target: protocolSelector.methodModel
        function onModelReset() { ++protocolSelector.methodRevision }
        function onRowsInserted() { ++protocolSelector.methodRevision }
        function onRowsRemoved() { ++protocolSelector.methodRevision }
        function onDataChanged() { ++protocolSelector.methodRevision }
        function onLayoutChanged() { ++protocolSelector.methodRevision }
    }

    Connections {
        target: protocolSelector.containerModel
        function onModelReset() { ++protocolSelector.containerRevision }
        function onRowsInserted() { ++protocolSelector.containerRevision }
        function onRowsRemoved() { ++protocolSelector.containerRevision }
        function onDataChanged() { ++protocolSelector.containerRevision }
        function onLayoutChanged() { ++protocolSelector.containerRevision }
    }

    RowLayout {
        objectName: "protocolMethodRow"
        visible: protocolSelector.methodModel !== null
        spacing: L.Theme.spacing

        Label {
            //% "Measurement Type"
            text: qsTrId("measurement-type-label")
        }
        L.SelectionBar {
            id: methodBar
            objectName: "protocolMethodBar"
            enabled: protocolSelector.undecided
            textRole: "measurementType"
            valueRole: "measurementType"
            model: protocolSelector.methodRows
            onActivated: index => protocolSelector.chooseMethod(index)
            // The list moves its index by itself when its rows change.
            onCurrentIndexChanged: Qt.callLater(protocolSelector.syncIndexes)
        }
    }

    RowLayout {
        objectName: "protocolContainerRow"
        visible: protocolSelector.containerModel !== null && protocolSelector.containerRows.length > 0
        spacing: L.Theme.spacing

        Label {
            //% "Container Type"
            text: qsTrId("container-type-label")
        }
        L.SelectionBar {
            id: containerBar
            objectName: "protocolContainerBar"
            enabled: protocolSelector.undecided
            textRole: "containerType"
            valueRole: "protocolType"
            model: protocolSelector.containerRows
            onActivated: index => protocolSelector.chooseContainer(index)
            onCurrentIndexChanged: Qt.callLater(protocolSelector.syncIndexes)
        }
    }
}
