import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// The multi-line input: the text field's filled, rounded box and floating
// placeholder, growing with its lines.
T.TextArea {
    id: control

    // Tab and Shift+Tab move the focus on instead of typing a tab character,
    // for areas that hold running text rather than tabulated lines.
    property bool tabChangesFocus: false

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset)

    leftPadding: 15
    rightPadding: 15
    topPadding: 10
    bottomPadding: 10
    verticalAlignment: TextEdit.AlignVCenter
    selectionColor: L.Theme.accent
    selectedTextColor: L.Theme.textColor(L.Theme.accent)

    Keys.onPressed: event => {
        if (!control.tabChangesFocus || (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab))
            return
        event.accepted = true
        const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
        const next = control.nextItemInFocusChain(forward)
        if (next && next !== control)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    L.PlaceholderRectangle {
        id: placeholder
        objectName: "placeholder"
        placeholderText: control.placeholderText
        displaced: visible && (control.length > 0 || control.activeFocus)
    }

    background: Rectangle {
        objectName: "textAreaBackground"
        implicitWidth: 200
        implicitHeight: 35
        radius: 10
        color: L.Theme.background
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? L.Theme.accent
                    : control.enabled && control.hovered ? L.Theme.mix(L.Theme.shadedForeground, L.Theme.foreground, 0.5)
                    : L.Theme.inputBorder
    }
}
