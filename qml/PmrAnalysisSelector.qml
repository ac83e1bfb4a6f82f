import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// The evaluation method of a single-sample protocol and, for a quantitative
// evaluation, its analysis method. The bars show the protocol's values only
// while the selector is visible. A choice that would reset settings a locked
// protocol keeps is refused with a warning.
Item {
    id: selector
    objectName: "pmrAnalysisSelector"

    required property PimroseProtocol protocol
    readonly property bool isQuantitative: protocol !== null && protocol.evaluation === Protocol.Quantitative
    readonly property bool bound: visible && protocol !== null

    // A choice that leaves the current analysis resets it, which a locked
    // protocol may have to keep.
    function resetAllowed(chosen, current) {
        return chosen === current || lockedResetWarning.allowsReset()
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: L.Theme.spacing

        RowLayout {
            spacing: L.Theme.spacing

            Label {
                //% "Evaluation Method"
                text: qsTrId("evaluation-method")
            }

            L.SelectionBar {
                objectName: "evaluationBar"
                model: [
                    //% "None"
                    { name: qsTrId("evaluation-method-none"), value: Protocol.NoEvaluation },
                    //% "Quantitative"
                    { name: qsTrId("evaluation-method-quantitative"), value: Protocol.Quantitative }
                ]
                textRole: "name"
                valueRole: "value"
                // A Binding element: the bar sets its index itself on a click.
                Binding on currentIndex {
                    value: selector.bound ? selector.protocol.evaluation : -1
                }
                onActivated: index => {
                    if (!selector.bound)
                        return
                    if (!selector.resetAllowed(model[index].value, selector.protocol.evaluation)) {
                        currentIndex = selector.protocol.evaluation
                        return
                    }
                    selector.protocol.evaluation = model[index].value
                }
            }
        }

        RowLayout {
            objectName: "analysisRow"
            spacing: L.Theme.spacing
            visible: selector.isQuantitative

            Label {
                //% "Analysis Method"
                text: qsTrId("analysis-method")
            }

            L.SelectionBar {
                objectName: "analysisBar"
                model: [
                    //% "Direct"
                    { name: qsTrId("analysis-method-direct"), value: Protocol.Direct },
                    //% "Regression"
                    { name: qsTrId("analysis-method-regression"), value: Protocol.Regression }
                ]
                textRole: "name"
                valueRole: "value"
                // A Binding element: the bar sets its index itself on a click.
                Binding on currentIndex {
                    value: selector.bound ? selector.protocol.analysis - 1 : -1
                }
                onActivated: index => {
                    if (!selector.bound)
                        return
                    if (!selector.resetAllowed(model[index].value, selector.protocol.analysis)) {
                        currentIndex = selector.protocol.analysis - 1
                        return
                    }
                    selector.protocol.analysis = model[index].value
                }
            }
        }

        LockedResetWarning {
            id: lockedResetWarning
            Layout.fillWidth: true
            protocol: selector.protocol
        }
    }
}
