import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The options of the protocol's fitting method: forcing the constant term of
// a polynomial to zero and the weighting of the points. The selectors show
// the protocol's values only while the component is visible, so a hidden one
// shows no selection and never writes.
ColumnLayout {
    id: control
    objectName: "fittingCurveOptions"

    required property BaseProtocol protocol

    readonly property int fittingMode: control.shown() ? control.protocol.fittingMode : Protocol.NoFitting
    readonly property bool polynomial: fittingMode === Protocol.LinearRegression
                                       || fittingMode === Protocol.QuadraticRegression
                                       || fittingMode === Protocol.CubicRegression
    readonly property bool weighted: fittingMode !== Protocol.NoFitting
                                     && fittingMode !== Protocol.PointToPoint
                                     && fittingMode !== Protocol.NaturalSplineInterpolation

    spacing: L.Theme.spacing

    // Whether the selectors show the protocol's values: only while visible,
    // and only under a regression analysis, the only one with fitting
    // settings. The analysis is asked in the same evaluation as the value, so
    // a binding run before the visibility follows a new protocol never reads
    // a setting that the protocol lacks.
    function shown() {
        return control.visible && control.protocol !== null && control.protocol.analysis === Protocol.Regression
    }

    RowLayout {
        objectName: "forceZeroRow"
        Layout.fillWidth: true
        spacing: L.Theme.spacing
        visible: control.polynomial

        L.CheckBox {
            id: forceZeroCheckBox
            objectName: "forceZeroCheckBox"
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            checked: control.shown() && control.protocol.forceZeroIntercept
            onToggled: {
                if (control.protocol)
                    control.protocol.forceZeroIntercept = checked
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                Layout.fillWidth: true
                //% "Force constant term to zero"
                text: qsTrId("evaluation-force-zero-intercept")
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                color: L.Theme.shadedForeground
                //% "Forces the constant term of the equation to zero, making the calibration curve pass through the origin."
                text: qsTrId("help-evaluation-force-zero-intercept")
            }
        }
    }

    RowLayout {
        objectName: "weightingRow"
        Layout.fillWidth: true
        spacing: L.Theme.spacing
        visible: control.weighted

        Label {
            //% "Weighting"
            text: qsTrId("evaluation-weight-mode")
        }

        L.ComboBox {
            id: weightModeComboBox
            objectName: "weightModeComboBox"
            model: [
                //% "None (equal weights)"
                { name: qsTrId("weight-mode-unit") },
                //% "1/y"
                { name: qsTrId("weight-mode-inverse-y") },
                //% "1/y²"
                { name: qsTrId("weight-mode-inverse-y-squared") }
            ]
            textRole: "name"
            // Read again when the list is rebuilt (a switch of the language
            // makes new texts): the box then falls back to its first entry.
            currentIndex: {
                void model
                return control.shown() ? (control.protocol.fittingWeightMode ?? 0) : -1
            }
            onActivated: index => {
                if (control.protocol)
                    control.protocol.fittingWeightMode = index
            }
        }

        L.Spacer {
            Layout.fillWidth: true
        }
    }
}
