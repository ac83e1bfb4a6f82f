import QtQuick

// The workspace's home page; the page stack sizes it.
Item {
    id: page
    objectName: "homeView"
}
