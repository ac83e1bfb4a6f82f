import QtQuick
import QtQuick.Layouts

// Takes up the free space of its layout row or column.
Item {
    implicitWidth: 1
    implicitHeight: 1
    Layout.fillWidth: true
    Layout.fillHeight: true
}
