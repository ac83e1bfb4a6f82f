import QtQuick
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// An entry of the workspace's navigation column: flat in the foreground
// colour, a filled accent pill while its page is the one shown. The text is
// left-aligned beside the icon; the kit button's tooltip is kept as it is.
// 160 wide, or as wide as a longer title needs.
L.Button {
    id: control

    required property bool active

    implicitWidth: Math.max(160, leftPadding + rightPadding + contentItem.implicitWidth)
    implicitHeight: 40
    radius: 10
    spacing: 30
    flat: true
    highlighted: control.active
    labelItem.horizontalAlignment: Text.AlignLeft
    Material.accent: control.active ? L.Theme.accent : L.Theme.foreground
    // The style makes a flat button's background transparent; the active
    // entry's text takes the theme's background colour on its pill.
    Material.background: L.Theme.background
    // Beside the entry, where it covers none of the column's other entries.
    toolTip.x: control.width + 5
    toolTip.y: (control.height - toolTip.height) / 2
}
