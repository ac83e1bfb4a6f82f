import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The working area: a collapsible navigation column beside a stack of the
// four pages, which switches pages when something happens elsewhere (a job
// started, a file imported, a readout finished, the device manager asked
// for), and the application's notifications above them.
Control {
    id: control
    objectName: "workspace"

    // Whether the pages not shown first wait for the window's first frame
    // with the workspace, and are then made without holding up the window:
    // the window shows its first frame sooner. Otherwise every page is made
    // with the workspace.
    property bool deferHiddenPages: false
    // Whether the pages not shown yet are to be made now.
    property bool hiddenPagesDue: !deferHiddenPages

    padding: 0

    // A page of the stack. It is made at once while it is shown (a switch to
    // a page still to be made, or under way, makes it before the switch
    // returns, so a reaction that follows the switch finds the page), else
    // once the hidden pages are due; once made, it lives as long as the
    // workspace, so every page keeps its state while hidden.
    component PageLoader: Loader {
        required property int page
        readonly property bool shown: mainViewStack.currentIndex === page
        property bool made: false

        active: made || shown || control.hiddenPagesDue
        asynchronous: control.deferHiddenPages && !shown
        onLoaded: made = true
    }

    // The window's first frame with the workspace makes the hidden pages due
    // (the application renders on its main thread, so the frame's signal
    // arrives there).
    Connections {
        target: control.Window.window
        enabled: !control.hiddenPagesDue
        function onFrameSwapped() { control.hiddenPagesDue = true }
    }

    // The pages' indices in the stack.
    QtObject {
        id: navigationTarget
        objectName: "navigationTarget"
        readonly property int protocol: 0
        readonly property int readout: 1
        readonly property int result: 2
        readonly property int home: 3
    }

    // The notifications above the pages, never over them: a banner takes
    // its room from the page, so it hides no field being edited (refused
    // stores of one cause share one banner, so there are few).
    // Placed by bindings, not by a layout, so that the banners are in place
    // as soon as they are shown.
    contentItem: Item {
        id: workspaceColumn

        Pane {
            id: notificationArea
            objectName: "notificationArea"
            width: parent.width
            height: visible ? notificationsView.height + topPadding + bottomPadding : 0
            visible: notificationsView.count > 0
            Material.background: "#00ffffff"

            ListView {
                id: notificationsView
                objectName: "notificationsView"
                anchors.left: parent.left
                anchors.right: parent.right
                height: contentHeight
                spacing: L.Theme.spacing
                interactive: false
                model: AppController.notifications

                delegate: NotificationBanner {
                    required property var modelData
                    required property int index

                    objectName: "notification" + index
                    width: ListView.view.width
                    notification: modelData
                    onCloseRequested: AppController.close_notification(index)
                }
            }
        }

        RowLayout {
            id: mainLayout
            objectName: "mainLayout"
            y: notificationArea.height
            width: parent.width
            height: parent.height - y
            spacing: 0

            Item {
                id: viewNavigationPane
                objectName: "viewNavigationPane"

                property bool expanded: true
                // The height left to the two gaps around the entries. The first
                // takes a third of it, never more than 20, the second the rest,
                // so the entries sit near the top. A positioner places them: a
                // layout would not lay itself out again when a gap computed from
                // its own height changes.
                readonly property real spareHeight: height - toggleBox.height - navigationEntries.implicitHeight
                                                    - 3 * navigationColumn.spacing

                Layout.fillHeight: true
                Layout.margins: L.Theme.padding
                // Open, as wide as its widest entry (160 unless a title needs
                // more), so that no title is cut off.
                Layout.preferredWidth: expanded ? navigationEntries.implicitWidth : 58
                Layout.maximumWidth: expanded ? navigationEntries.implicitWidth : 58

                Column {
                    id: navigationColumn
                    width: parent.width
                    spacing: 5

                    Item {
                        id: toggleBox
                        width: parent.width
                        height: collapseToggle.height + 10

                        L.Button {
                            id: collapseToggle
                            objectName: "navCollapse"
                            x: parent.width - width - 5
                            y: 5
                            width: 30
                            height: 30
                            Material.accent: L.Theme.foreground
                            icon.name: viewNavigationPane.expanded ? "caret-left" : "caret-right"
                            //% "Toggle navigation"
                            toolTip.text: qsTrId("action-collapse-navigation")
                            onClicked: viewNavigationPane.expanded = !viewNavigationPane.expanded
                        }
                    }

                    Item {
                        id: topGap
                        objectName: "navTopGap"
                        width: parent.width
                        height: Math.max(0, Math.min(20, viewNavigationPane.spareHeight / 3))
                    }

                    ColumnLayout {
                        id: navigationEntries
                        width: parent.width
                        spacing: navigationColumn.spacing

                        NavigationButton {
                            //% "Home"
                            readonly property string title: qsTrId("navigation-home")

                            objectName: "navHome"
                            Layout.fillWidth: true
                            icon.name: "house"
                            text: viewNavigationPane.expanded ? title : ""
                            toolTip.text: viewNavigationPane.expanded ? "" : title
                            active: mainViewStack.currentIndex === navigationTarget.home
                            onClicked: mainViewStack.currentIndex = 3
                        }

                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 18
                            Layout.minimumHeight: 18
                        }

                        Repeater {
                            model: [
                                {
                                    //% "Protocols"
                                    title: qsTrId("navigation-protocols"),
                                    icon: "clipboard",
                                    page: navigationTarget.protocol,
                                    name: "navProtocols",
                                    shown: AppController.hasFeature(AppController.Protocols)
                                },
                                {
                                    //% "Readout"
                                    title: qsTrId("navigation-readout"),
                                    icon: "play",
                                    page: navigationTarget.readout,
                                    name: "navReadout",
                                    shown: true
                                },
                                {
                                    //% "Results"
                                    title: qsTrId("navigation-results"),
                                    icon: "clipboard-text",
                                    page: navigationTarget.result,
                                    name: "navResults",
                                    shown: true
                                }
                            ]

                            NavigationButton {
                                required property var modelData

                                objectName: modelData.name
                                visible: modelData.shown
                                Layout.fillWidth: true
                                icon.name: modelData.icon
                                text: viewNavigationPane.expanded ? modelData.title : ""
                                toolTip.text: viewNavigationPane.expanded ? "" : modelData.title
                                active: mainViewStack.currentIndex === modelData.page
                                onClicked: mainViewStack.currentIndex = modelData.page
                            }
                        }
                    }

                    Item {
                        objectName: "navBottomGap"
                        width: parent.width
                        height: Math.max(0, viewNavigationPane.spareHeight - topGap.height)
                    }
                }
            }

            Item {
                id: viewContentPane
                objectName: "viewContentPane"
                Layout.fillWidth: true
                Layout.fillHeight: true

                StackLayout {
                    id: mainViewStack
                    objectName: "mainViewStack"
                    anchors.fill: parent
                    currentIndex: AppController.hasFeature(AppController.Protocols) ? navigationTarget.protocol
                                                                                     : navigationTarget.readout

                    PageLoader {
                        objectName: "setupPage"
                        page: navigationTarget.protocol
                        sourceComponent: SetupView {}
                    }
                    PageLoader {
                        objectName: "readoutPage"
                        page: navigationTarget.readout
                        sourceComponent: ReadoutView {}
                    }
                    PageLoader {
                        objectName: "resultPage"
                        page: navigationTarget.result
                        sourceComponent: ResultView {}
                    }
                    PageLoader {
                        objectName: "homePage"
                        page: navigationTarget.home
                        sourceComponent: HomeView {}
                    }
                }
            }
        }
    }

    // The finished signal of the current workflow's assay; nothing while
    // there is no workflow or it has no assay. The job manager lets go of a
    // finished job within the same signal, so the assay is taken from the
    // connection, not from the controller.
    Connections {
        id: finishedReadout
        target: ReadoutController.current_workflow ? ReadoutController.current_workflow.assay : null
        ignoreUnknownSignals: true
        function onFinished() {
            const assay = finishedReadout.target
            mainViewStack.currentIndex = navigationTarget.result
            ResultController.current_assay = assay
        }
    }

    Connections {
        target: ProtocolController
        enabled: AppController.hasFeature(AppController.Protocols)
        function onProtocol_imported() { mainViewStack.currentIndex = navigationTarget.protocol }
        function onJob_started() { mainViewStack.currentIndex = navigationTarget.readout }
    }

    Connections {
        target: ReadoutController
        function onDevice_manager_requested(device) {
            mainViewStack.currentIndex = navigationTarget.home
            HomeController.highlight_device(device)
        }
    }

    Connections {
        target: ResultController
        function onAssay_imported() { mainViewStack.currentIndex = navigationTarget.result }
    }
}
