import QtQuick
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// A time span as a whole number and a unit (seconds, minutes or hours). The
// number and the unit are independent: a new unit keeps the number.
Item {
    id: control

    readonly property real waitTimeWidth: 68
    property int durationValue: 0
    property int durationUnit: 0

    // The unit box's entry of the current unit, or none.
    function syncUnitIndex() {
        unitBox.currentIndex = unitBox.indexOfValue(control.durationUnit)
    }

    objectName: "timeDurationInput"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    onDurationUnitChanged: Qt.callLater(syncUnitIndex)
    Component.onCompleted: Qt.callLater(syncUnitIndex)

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 5

        L.TextField {
            id: valueField
            objectName: "durationValueField"
            Layout.preferredWidth: control.waitTimeWidth
            horizontalAlignment: TextInput.AlignRight
            text: control.durationValue
            inputMethodHints: Qt.ImhDigitsOnly
            // Plain digits (leading zeros allowed) up to the largest int;
            // no signs, no group separators.
            validator: RegularExpressionValidator {
                regularExpression: /0*([0-9]{1,9}|1[0-9]{9}|20[0-9]{8}|21[0-3][0-9]{7}|214[0-6][0-9]{6}|2147[0-3][0-9]{5}|21474[0-7][0-9]{4}|214748[0-2][0-9]{3}|2147483[0-5][0-9]{2}|21474836[0-3][0-9]|214748364[0-7])/
            }
            onEditingFinished: control.durationValue = parseInt(text, 10)
        }

        L.ComboBox {
            id: unitBox
            objectName: "durationUnitBox"
            textRole: "text"
            valueRole: "unit"
            model: [
                {
                    //% "seconds"
                    text: qsTrId("unit-seconds"),
                    unit: Protocol.Seconds
                },
                {
                    //% "minutes"
                    text: qsTrId("unit-minutes"),
                    unit: Protocol.Minutes
                },
                {
                    //% "hours"
                    text: qsTrId("unit-hours"),
                    unit: Protocol.Hours
                }
            ]
            onActivated: index => control.durationUnit = model[index].unit
            // A switch of the language rebuilds the list, and the box then
            // falls back to its first entry: show the unit again.
            onModelChanged: Qt.callLater(control.syncUnitIndex)
        }
    }
}
