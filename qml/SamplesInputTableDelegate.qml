import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// A cell of a samples table: the sample's label, its identifier and its
// dilution factor. The table refuses dilutions of zero or below; the field
// then shows the stored value again.
InputTableDelegate {
    id: cell

    required property string name
    required property string identifier
    required property real dilution

    //% "Delete Sample"
    deleteToolTip: qsTrId("action-delete-sample")

    Component {
        Label {
            objectName: "rowLabel"
            text: cell.name + " " + (cell.row + 1)
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }

    Component {
        L.TextField {
            id: idEditor
            objectName: "idEditor"
            implicitWidth: 83
            Material.background: L.Theme.shadedBackground
            selectByMouse: true
            enabled: cell.tableEditingEnabled
            text: cell.identifier

            Keys.onPressed: event => cell.navigationKeyHandler(event, false)
            onActiveFocusChanged: {
                if (activeFocus)
                    cell.editorFocused(idEditor)
            }
            onEditingFinished: cell.model.identifier = text
            Component.onCompleted: cell.takeFocusWhenCurrent(idEditor)

            Connections {
                target: cell
                function onIsCurrentChanged() { cell.takeFocusWhenCurrent(idEditor) }
            }
        }
    }

    Component {
        L.TextField {
            id: dilutionEditor

            function storedText() {
                return L.MathUtil.formatNumber(cell.dilution)
            }

            objectName: "dilutionEditor"
            implicitWidth: 83
            Material.background: L.Theme.shadedBackground
            horizontalAlignment: TextInput.AlignRight
            enabled: cell.tableEditingEnabled
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            // Every number passes, so that a typed "-2" reaches the table
            // and is refused whole rather than read as 2.
            validator: DoubleValidator {
                notation: DoubleValidator.StandardNotation
            }
            text: storedText()

            Keys.onPressed: event => cell.navigationKeyHandler(event, false)
            onActiveFocusChanged: {
                if (activeFocus)
                    cell.editorFocused(dilutionEditor)
            }
            onEditingFinished: {
                let typed = NaN
                try {
                    typed = Number.fromLocaleString(Qt.locale(), text)
                } catch (error) {
                    return
                }
                cell.model.dilution = typed
                // A refused value leaves the stored one: show it again.
                if (cell.dilution !== typed)
                    text = Qt.binding(() => storedText())
            }
        }
    }
}
