import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// One entry of a running single-sample readout: its kind tag, the sample's
// number, name and dilution editors, a standard's concentration, the measured
// value with its time and, while the entry waits or was just measured, a
// prompt with a start button or a delete button. A waiting entry shows its
// tag's colours inverted. The focus the page gives a new entry goes on to
// its name editor.
Item {
    id: entry
    objectName: "readoutDataDelegate"

    required property var model
    required property int type
    required property bool timerMode

    signal measurementTriggered()
    signal removeTriggered()

    readonly property int status: entry.model.status ?? ReadoutsModel.Done
    readonly property bool isPreMeasurement: status === ReadoutsModel.WaitingForCuvette
                                             || status === ReadoutsModel.WaitingForMeasurementTrigger
    readonly property bool inMeasuring: status === ReadoutsModel.Measuring
    readonly property bool isManual: status === ReadoutsModel.WaitingForMeasurementTrigger
    readonly property bool inProgress: status >= ReadoutsModel.Measuring
    readonly property bool removable: !isPreMeasurement && entry.model.removable === true && !timerMode
    readonly property bool expanded: isPreMeasurement || removable || inProgress
    readonly property bool ready: _private.ready

    readonly property bool isSample: type === ReadoutsModel.Sample
    readonly property bool withDilution: entry.model.with_dilution === true

    implicitWidth: 425
    implicitHeight: (expanded ? 100 : 55) + (withDilution ? 35 : 0)

    Component.onCompleted: _private.ready = true
    onActiveFocusChanged: {
        if (activeFocus && nameField.visible)
            nameField.forceActiveFocus()
    }

    QtObject {
        id: _private
        property bool ready: false

        function isValidDate(value) {
            return value instanceof Date && !isNaN(value.getTime())
        }

        // The live value of the entry being measured, nothing without a workflow.
        readonly property string transientValue: ReadoutController.current_workflow?.transientMeasurementValue ?? ""
        readonly property string value: entry.inMeasuring ? transientValue : (entry.model.measurement_value ?? "")
        readonly property var timestamp: entry.model.measurement_timestamp
        readonly property string time: isValidDate(timestamp) ? Qt.formatDateTime(timestamp, "hh:mm") : ""
    }

    ViewContainer {
        id: card
        objectName: "readoutDataCard"
        anchors.fill: parent
        leftPadding: L.Theme.spacing
        rightPadding: L.Theme.spacing
        topPadding: L.Theme.spacing
        bottomPadding: L.Theme.spacing
        shadow.blurRadius: 10
        shadow.opacity: 0.1

        // A waiting entry takes its tag's colours, inverted.
        Material.foreground: entry.isPreMeasurement ? wellTag.background : entry.Material.foreground
        Material.accent: entry.isPreMeasurement ? wellTag.background : entry.Material.accent
        Material.background: entry.isPreMeasurement ? wellTag.foreground : L.Theme.background

        Item {
            id: content

            RowLayout {
                id: actionRow
                objectName: "readoutActionRow"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.left: parent.left
                anchors.leftMargin: numberLabel.width + L.Theme.spacing
                opacity: entry.expanded ? 1 : 0
                height: entry.expanded ? implicitHeight : 0

                Behavior on opacity {
                    enabled: entry.ready
                    NumberAnimation {}
                }
                Behavior on height {
                    enabled: entry.ready
                    NumberAnimation {}
                }

                Label {
                    objectName: "readoutPrompt"
                    visible: entry.isPreMeasurement
                    color: wellTag.background
                    Layout.alignment: Qt.AlignTop
                    text: entry.isManual
                          //% "Measure"
                          ? qsTrId("action-measure")
                          //% "Waiting for"
                          : qsTrId("action-wait-for")
                }

                L.Spacer {}

                L.Button {
                    objectName: "readoutStart"
                    visible: entry.isManual
                    highlighted: true
                    // The fill is the card's usual colour; the icon takes the
                    // colour the card has now.
                    Material.accent: entry.Material.background
                    icon.name: "play"
                    //% "Start measurement"
                    toolTip.text: qsTrId("action-trigger-measurement")
                    Layout.preferredWidth: 45
                    Layout.preferredHeight: 30
                    onClicked: entry.measurementTriggered()
                }

                L.Button {
                    objectName: "readoutDelete"
                    visible: entry.removable
                    flat: true
                    Material.accent: L.Theme.errorForeground
                    icon.name: "trash"
                    //% "Delete measurement"
                    toolTip.text: qsTrId("action-delete-measurement")
                    Layout.preferredWidth: 45
                    Layout.preferredHeight: 30
                    onClicked: entry.removeTriggered()
                }
            }

            RowLayout {
                id: dataRow
                objectName: "readoutDataRow"
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: L.Theme.spacing

                Label {
                    id: numberLabel
                    objectName: "readoutNumber"
                    // Keeps the column's width for every kind; shown for samples.
                    opacity: entry.isSample ? 1 : 0
                    text: (entry.model.number ?? "") + "."
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: wellTag.height
                    Layout.alignment: Qt.AlignTop
                }

                WellLabelTag {
                    id: wellTag
                    type: entry.type
                    Layout.alignment: Qt.AlignTop
                }

                ColumnLayout {
                    spacing: L.Theme.padding
                    Layout.alignment: Qt.AlignTop

                    L.TextField {
                        id: nameField
                        objectName: "readoutName"
                        visible: entry.isSample
                        //% "Name"
                        placeholderText: qsTrId("sample-name")
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 25

                        // Follows the stored name except while the user types;
                        // leaving the field shows the stored name again.
                        Binding on text {
                            when: !nameField.activeFocus
                            value: entry.model.name ?? ""
                            restoreMode: Binding.RestoreNone
                        }
                        onActiveFocusChanged: if (activeFocus) selectAll()
                        onTextEdited: entry.model.name = text
                    }

                    L.TextField {
                        id: dilutionField
                        objectName: "readoutDilution"
                        visible: entry.withDilution
                        enabled: nameField.visible
                        //% "Dilution Factor"
                        placeholderText: qsTrId("dilution-factor")
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: DoubleValidator {}
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 25

                        // The stored factor as a plain number, except while
                        // the user types; leaving the field shows it again.
                        Binding on text {
                            when: !dilutionField.activeFocus
                            value: entry.model.sample_dilution === undefined ? ""
                                                                             : String(entry.model.sample_dilution)
                            restoreMode: Binding.RestoreNone
                        }
                        onActiveFocusChanged: if (activeFocus) selectAll()
                        // Only a complete number above zero is a dilution
                        // factor; anything else waits for more typing.
                        onTextEdited: {
                            if (!acceptableInput)
                                return
                            const factor = Number.fromLocaleString(Qt.locale(), text)
                            if (isFinite(factor) && factor > 0)
                                entry.model.sample_dilution = factor
                        }
                    }
                }

                L.Spacer {}

                Label {
                    id: concentrationLabel
                    objectName: "readoutConcentration"
                    visible: entry.model.with_concentration === true
                    text: L.MathUtil.formatNumber(entry.model.concentration) + " "
                          + (entry.model.concentration_unit ?? "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop

                    HoverHandler {
                        id: concentrationHover
                        enabled: concentrationLabel.truncated
                    }
                    L.ToolTip {
                        objectName: "readoutConcentrationToolTip"
                        text: concentrationLabel.text
                        visible: concentrationHover.hovered
                    }
                }

                ColumnLayout {
                    id: measurementColumn
                    spacing: 5
                    opacity: entry.isPreMeasurement ? 0 : 1
                    Layout.preferredWidth: implicitWidth
                    Layout.alignment: Qt.AlignTop | Qt.AlignRight
                    Layout.topMargin: -5

                    Behavior on opacity {
                        enabled: entry.ready
                        NumberAnimation {}
                    }

                    Label {
                        objectName: "readoutValue"
                        text: _private.value + " OD"
                        color: entry.inMeasuring ? L.Theme.shadedForeground : card.Material.foreground
                        Layout.alignment: Qt.AlignRight
                    }
                    Label {
                        objectName: "readoutTime"
                        text: _private.time
                        font: L.Theme.font.small
                        color: L.Theme.shadedForeground
                        horizontalAlignment: Text.AlignRight
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
