import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// A cell of a standards table: the standard's label, its concentration and
// the table's unit, edited in row 0 and shown as a label in every other row.
InputTableDelegate {
    id: cell

    required property string name
    required property real value
    required property string unit

    //% "Delete Standard"
    deleteToolTip: qsTrId("action-delete-standard")

    Component {
        Label {
            objectName: "rowLabel"
            text: cell.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }

    Component {
        L.TextField {
            id: delegateTextField
            objectName: "delegateTextField"
            implicitWidth: contentWidth + leftPadding + rightPadding
            Material.background: L.Theme.shadedBackground
            horizontalAlignment: TextInput.AlignRight
            enabled: cell.tableEditingEnabled
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: DoubleValidator {
                notation: DoubleValidator.StandardNotation
            }
            text: L.MathUtil.formatNumber(cell.value)

            Keys.onPressed: event => cell.navigationKeyHandler(event, true)
            onActiveFocusChanged: {
                if (activeFocus)
                    cell.editorFocused(delegateTextField)
            }
            onEditingFinished: {
                try {
                    cell.model.value = Number.fromLocaleString(Qt.locale(), text)
                } catch (error) {
                    // The validator let through no number: nothing to store.
                }
            }
            Component.onCompleted: cell.takeFocusWhenCurrent(delegateTextField)

            Connections {
                target: cell
                function onIsCurrentChanged() { cell.takeFocusWhenCurrent(delegateTextField) }
            }
        }
    }

    Component {
        Item {
            implicitWidth: cell.isFirst ? unitEditor.implicitWidth : unitLabel.implicitWidth
            implicitHeight: unitEditor.implicitHeight

            L.TextField {
                id: unitEditor
                objectName: "unitEditor"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 83
                visible: cell.isFirst
                Material.background: L.Theme.shadedBackground
                enabled: cell.tableEditingEnabled
                text: cell.unit

                onActiveFocusChanged: {
                    if (activeFocus)
                        cell.editorFocused(unitEditor)
                }
                onEditingFinished: cell.model.unit = text
            }

            Label {
                id: unitLabel
                objectName: "unitLabel"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: unitEditor.leftPadding
                visible: !cell.isFirst
                text: cell.unit
                textFormat: Text.PlainText
            }
        }
    }
}
