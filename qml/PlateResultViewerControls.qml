import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// The heat map's scale settings: the upper and lower bound, each with a
// button that returns it to the computed bound, and the logarithmic scale.
// Everything is written into the model, which stores it with the assay.
Control {
    id: control
    objectName: "plateResultViewerControls"

    required property PlateResultModel plateResultModel

    // A bound field. It writes its text only after the user edited it since
    // taking the focus: leaving it untouched keeps the model's bound as it
    // is (computed, or an override shown rounded). Emptied, it clears the
    // bound.
    component BoundField: L.TextField {
        id: field

        required property bool upper
        required property PlateResultModel model
        property bool edited: false
        readonly property bool hasOverride: (upper ? model?.hasMaxOverride : model?.hasMinOverride) ?? false
        property alias resetButton: resetButton

        // A number as text in the application's locale, like the
        // validator's: all digits, no group separators.
        function localText(value) {
            return String(value).replace(".", Qt.locale().decimalPoint)
        }

        function finish() {
            if (!edited || !model)
                return
            edited = false
            if (text === "") {
                if (upper)
                    model.clearMaxOverride()
                else
                    model.clearMinOverride()
                return
            }
            if (!acceptableInput)
                return
            let value = NaN
            try {
                value = Number.fromLocaleString(Qt.locale(), text)
            } catch (error) {
                return
            }
            if (!isFinite(value))
                return
            if (upper)
                model.maxOverride = value
            else
                model.minOverride = value
        }

        Layout.fillWidth: true
        text: {
            if (!model)
                return ""
            if (hasOverride)
                return String(Math.round(upper ? model.maxOverride : model.minOverride))
            return localText(upper ? model.effectiveMax : model.effectiveMin)
        }
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: DoubleValidator {}
        rightPadding: resetButton.width + L.Theme.spacing

        onActiveFocusChanged: {
            if (activeFocus)
                edited = false
            else
                finish()
        }
        onTextEdited: edited = true
        // An emptied field finishes no editing by itself: its text is no
        // number.
        Keys.onReturnPressed: event => {
            finish()
            event.accepted = false
        }
        Keys.onEnterPressed: event => {
            finish()
            event.accepted = false
        }
        onEditingFinished: finish()

        L.Button {
            id: resetButton
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            flat: true
            icon.name: "arrow-u-up-left"
            //% "Reset"
            toolTip.text: qsTrId("heatmap-reset-limits")
            visible: field.hasOverride
            onClicked: {
                if (field.upper)
                    field.model.clearMaxOverride()
                else
                    field.model.clearMinOverride()
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: L.Theme.spacing

        Label {
            Layout.fillWidth: true
            //% "Scale"
            text: qsTrId("heatmap-scale-label")
            elide: Text.ElideRight
        }

        BoundField {
            objectName: "maxOverrideField"
            upper: true
            model: control.plateResultModel
            //% "Maximum"
            placeholderText: qsTrId("heatmap-upper-bound")
            resetButton.objectName: "maxOverrideReset"
        }

        BoundField {
            objectName: "minOverrideField"
            upper: false
            model: control.plateResultModel
            //% "Minimum"
            placeholderText: qsTrId("heatmap-lower-bound")
            resetButton.objectName: "minOverrideReset"
        }

        L.CheckBox {
            id: scaleSelector
            objectName: "scaleSelector"
            Layout.fillWidth: true
            //% "Logarithmic"
            text: qsTrId("axis-logarithmic")
            onToggled: {
                if (control.plateResultModel)
                    control.plateResultModel.scaleMode = checked ? PlateResultModel.Logarithmic
                                                                 : PlateResultModel.Linear
            }
        }

        Binding {
            target: scaleSelector
            property: "checked"
            value: control.plateResultModel?.scaleMode === PlateResultModel.Logarithmic
            delayed: true
        }
    }
}
