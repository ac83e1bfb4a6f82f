import QtQuick

// The workspace's readout page; the page stack sizes it.
Item {
    id: page
    objectName: "readoutView"
}
