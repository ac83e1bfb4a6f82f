import QtQuick
import QtQuick.Templates as T
import Orvane.Lumivo as L

// A thin, fully rounded track with a rounded accent fill that grows from a
// dot at `from` to the whole track at `to`; while indeterminate, an accent
// pill sweeps back and forth instead.
T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    background: Rectangle {
        objectName: "progressTrack"
        implicitWidth: 200
        implicitHeight: 5
        radius: height
        color: L.Theme.shadedBackground
    }

    contentItem: Item {
        implicitWidth: 5
        implicitHeight: 5

        Rectangle {
            objectName: "progressFill"
            visible: !control.indeterminate
            height: control.height
            width: Math.max(height, control.visualPosition * parent.width)
            radius: height
            color: L.Theme.accent
        }

        Item {
            objectName: "progressSweep"
            anchors.fill: parent
            visible: control.indeterminate

            Rectangle {
                id: pill
                objectName: "progressPill"
                height: control.height
                width: Math.max(control.height, control.width / 5)
                radius: height
                color: L.Theme.accent

                SequentialAnimation on x {
                    objectName: "progressSweepAnimation"
                    running: control.indeterminate
                    loops: Animation.Infinite
                    NumberAnimation {
                        from: 0
                        to: control.width - pill.width
                        duration: 2000
                        easing.type: Easing.InOutCubic
                    }
                    NumberAnimation {
                        from: control.width - pill.width
                        to: 0
                        duration: 2000
                        easing.type: Easing.InOutCubic
                    }
                }
            }
        }
    }
}
