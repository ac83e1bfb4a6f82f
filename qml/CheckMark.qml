import QtQuick
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// A small state mark: a filled check circle in the good colour when checked,
// an empty circle in the ordinary foreground colour otherwise.
L.Icon {
    id: mark

    required property bool checked

    name: checked ? "check-circle" : "circle"
    weight: checked ? L.Icon.Fill : L.Icon.Regular
    color: checked ? L.Theme.goodForeground : Material.foreground
}
