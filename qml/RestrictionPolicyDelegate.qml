import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// One row of the editing-lock editor: a value's name and a three-position
// slider (0 editable, 1 read-only, 2 hidden) over the value's two flags.
Item {
    id: control

    required property BaseProtocol protocol
    // {name: text, policy: Protocol.RestrictionKey}
    required property var model
    readonly property RestrictionPolicy policy: protocol ? protocol.restriction_policy(model.policy) : null

    // Hidden wins over read-only.
    function positionOf(policy) {
        if (!policy)
            return 0
        return policy.hidden ? 2 : policy.read_only ? 1 : 0
    }

    // Read-only first, then hidden, so each position sets both flags.
    function apply(position) {
        if (!policy)
            return
        policy.read_only = position >= 1
        policy.hidden = position >= 2
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors.fill: parent

        Label {
            objectName: "restrictionRowLabel"
            text: control.model.name
            textFormat: Text.PlainText
        }

        L.Spacer {}

        L.SelectionSlider {
            id: slider
            objectName: "restrictionSlider"
            model: 3
            value: control.positionOf(control.policy)
            onMoved: {
                control.apply(Math.round(value))
                value = Qt.binding(() => control.positionOf(control.policy))
            }
        }
    }
}
