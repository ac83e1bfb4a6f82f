import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The application's only window: the first-run welcome page or the
// workspace over a grey backdrop, in the kit theme that the settings choose
// (the customer edition's own theme wins over the light/dark choice).
// Closing it ends the application.
Window {
    id: window
    objectName: "mainWindow"

    // The theme text to apply: the customer edition's, else the dark or the
    // light base theme of the kit as the settings choose.
    function theme() {
        const settings = AppController.settings
        if (settings.custom_application === ApplicationSettings.Morlace)
            return morlaceThemeData.text
        if (settings.theme === ApplicationSettings.Dark)
            return L.Theme.darkThemeData
        return L.Theme.lightThemeData
    }

    function applyBranding() {
        L.Theme.themeData = window.theme()
    }

    // Handed to the workspace: its pages not shown first are made after the
    // window's first frame. The application sets it when it loads the window.
    property bool deferHiddenPages: false

    width: 1600
    height: 800
    // The smallest size at which every page shows its content and its action
    // bar whole: the navigation, the document list and the setup page's
    // Export, Duplicate, Delete and Run side by side. On a screen too small
    // for it the start-up lowers it to what the screen holds with the frame.
    minimumWidth: 1280
    minimumHeight: 640
    visible: true
    // The product name and the preview warning are not translated.
    title: "Pimrose App" + (AppController.settings.previewApp ? " (PREVIEW — NOT FOR PRODUCTION USE)" : "")

    Material.accent: L.Theme.accent
    Material.foreground: L.Theme.foreground
    Material.background: L.Theme.background

    // Takes the keyboard focus when the window closes, so that a field being
    // edited finishes its edit before the views go.
    FocusScope {
        id: sacrificialAnode
        objectName: "sacrificialAnode"
    }

    Pane {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        Material.background: L.Theme.shadedBackground
    }

    Loader {
        id: mainLoader
        objectName: "mainLoader"
        anchors.fill: parent
        sourceComponent: AppController.settings.showWelcomePage ? welcomePageComponent : workspaceComponent
    }

    Component {
        id: welcomePageComponent
        WelcomePage {}
    }

    Component {
        id: workspaceComponent
        Workspace {
            deferHiddenPages: window.deferHiddenPages
        }
    }

    // Read once, when the window is made.
    L.TextLoader {
        id: morlaceThemeData
        objectName: "morlaceThemeData"
        source: "Morlace.theme"
    }

    Connections {
        target: AppController.settings
        function onTheme_changed() { window.applyBranding() }
        function onCustom_application_changed() { window.applyBranding() }
    }

    // Set once the user chose to quit although documents are not stored.
    property bool quitUnstored: false

    // Asks before the window closes while the database still refuses to
    // store some documents: their latest state would be lost. Made the first
    // time it is needed.
    Loader {
        id: unstoredDialogLoader
        objectName: "unstoredDialogLoader"
        active: false
        sourceComponent: Dialog {
            id: unstoredDialog
            objectName: "unstoredDocumentsDialog"
            parent: Overlay.overlay
            anchors.centerIn: parent
            width: Math.min(460, parent ? parent.width - 2 * L.Theme.spacing : 460)
            modal: true
            focus: true
            closePolicy: Popup.CloseOnEscape
            padding: L.Theme.spacing
            //% "Documents not stored"
            title: qsTrId("unstored-documents-dialog-title")

            contentItem: Label {
                objectName: "unstoredDocumentsText"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                // The documents and what to do about the causes among them.
                text: AppController.unstored_documents_message
            }

            footer: DialogButtonBox {
                padding: L.Theme.spacing
                spacing: L.Theme.spacing
                alignment: Qt.AlignRight

                L.Button {
                    id: keepOpenButton
                    objectName: "unstoredKeepOpenButton"
                    //% "Keep open"
                    text: qsTrId("action-keep-open")
                    focus: true
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }

                L.Button {
                    objectName: "unstoredQuitButton"
                    flat: true
                    Material.accent: L.Theme.errorForeground
                    //% "Quit anyway"
                    text: qsTrId("action-quit-anyway")
                    DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                    onClicked: {
                        unstoredDialog.close()
                        window.quitUnstored = true
                        window.close()
                    }
                }
            }

            onOpened: keepOpenButton.forceActiveFocus()
        }
        onLoaded: item.open()
    }

    // Closes the window as the user's close does, without asking: a request
    // to quit from the system cannot wait for an answer. What the database
    // still refuses is tried once more, and logged, as the program ends.
    function closeWithoutAsking() {
        // The question, if open, goes without an answer.
        unstoredDialogLoader.active = false
        window.quitUnstored = true
        window.close()
    }

    // The focused control lets go first, so a field being edited finishes its
    // edit; then the page goes while the window still exists. A page whose
    // control still holds the focus inside the loader's scope when the
    // window itself is destroyed crashes Qt 6.4.
    onClosing: (close) => {
        sacrificialAnode.forceActiveFocus()
        // The edit just finished has been stored (or refused) by now; every
        // refused write is tried once more before anything is given up.
        if (!window.quitUnstored && !AppController.store_unstored_documents()) {
            close.accepted = false
            if (unstoredDialogLoader.active)
                unstoredDialogLoader.item.open()
            else
                unstoredDialogLoader.active = true
            return
        }
        mainLoader.active = false
    }

    Component.onCompleted: window.applyBranding()
}
