import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// A check box with its label and, below the label, its wrapped help text.
// The host binds `checked` and stores the user's choice on `toggled`.
GridLayout {
    id: setting

    property alias checked: checkBox.checked
    property alias checkBoxName: checkBox.objectName
    property string label
    property string help

    signal toggled(bool checked)

    columns: 2
    columnSpacing: L.Theme.spacing
    rowSpacing: 0

    L.CheckBox {
        id: checkBox
        onToggled: setting.toggled(checked)
    }

    Label {
        Layout.fillWidth: true
        text: setting.label
    }

    Item {
        implicitWidth: 1
    }

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: setting.Material.hintTextColor
        text: setting.help
    }
}
