import QtQuick

// The workspace's protocol setup page; the page stack sizes it.
Item {
    id: page
    objectName: "setupView"
}
