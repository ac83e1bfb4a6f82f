import QtQuick
import QtQuick.Controls
import Orvane.Lumivo as L

// The formula of a polynomial fit in one line.
Label {
    objectName: "formulaPicture"
    font: L.Theme.font.body
    textFormat: Text.PlainText
    text: "y = ax² + bx + c"
}
