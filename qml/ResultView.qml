import QtQuick

// The workspace's results page; the page stack sizes it.
Item {
    id: page
    objectName: "resultView"
}
