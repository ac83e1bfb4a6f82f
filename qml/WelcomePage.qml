import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The first-run page, always light on white: first the basic settings with a
// software update check, then the request to connect a device or to name
// the one the user plans to use. The page dismisses itself for good once a
// protocol type is known while the second step shows.
Pane {
    id: root
    objectName: "welcomePage"

    // Dismisses the page when the second step shows and a protocol type is
    // known; the first step always stays.
    function tryDismissWelcome() {
        const settings = AppController.settings
        if (welcomeStack.currentIndex === 1 && settings.knownProtocolTypes.length > 0)
            settings.showWelcomePage = false
    }

    padding: 0
    Material.theme: Material.Light
    Material.background: "#ffffff"

    Connections {
        target: AppController.settings
        function onKnown_protocol_types_changed() { root.tryDismissWelcome() }
    }

    StackLayout {
        id: welcomeStack
        objectName: "welcomeStack"
        anchors.centerIn: parent
        width: 600
        height: 410
        currentIndex: 0
        onCurrentIndexChanged: root.tryDismissWelcome()

        ColumnLayout {
            objectName: "welcomeSettingsStep"
            spacing: 20

            Label {
                objectName: "welcomeSettingsHeadline"
                Layout.fillWidth: true
                //% "Let's Get You Started"
                text: qsTrId("welcome-page-get-started-headline")
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                font: L.Theme.font.heading
            }

            Item {
                implicitHeight: 20
            }

            AppLanguageSettingsControl {
                Layout.fillWidth: true
            }

            L.Divider {
                Layout.preferredWidth: 600
                gradiated: true
            }

            AppThemeSettingsControl {
                Layout.fillWidth: true
            }

            AppAutoUpdateSettingControl {
                Layout.fillWidth: true
            }

            Item {
                Layout.fillHeight: true
            }

            RowLayout {
                Layout.fillWidth: true

                SoftwareUpdateCheck {
                    buttonName: "welcomeCheckForUpdate"
                }

                L.Spacer {}

                L.Button {
                    objectName: "welcomeNext"
                    //% "Next"
                    text: qsTrId("welcome-page-next")
                    highlighted: true
                    onClicked: {
                        welcomeStack.currentIndex = 1
                        const options = HomeController.welcome_device_options
                        if (options.length === 1)
                            AppController.settings.register_protocol_type(options[0].protocolType)
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "welcomeDeviceStep"
            spacing: 20

            Label {
                objectName: "welcomeDeviceHeadline"
                Layout.fillWidth: true
                //% "Connect Your Device"
                text: qsTrId("welcome-page-connect-device-headline")
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                font: L.Theme.font.heading
            }

            Label {
                objectName: "welcomeDeviceBody"
                Layout.fillWidth: true
                //% "Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below."
                text: qsTrId("welcome-page-connect-device-body")
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: L.Theme.shadedForeground
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                L.Icon {
                    objectName: "welcomePlugsIcon"
                    anchors.centerIn: parent
                    name: "plugs"
                    size: 104
                    weight: L.Icon.Regular
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: L.Theme.spacing

                Label {
                    objectName: "welcomeNoDeviceQuestion"
                    //% "No device available?"
                    text: qsTrId("welcome-page-no-device-question")
                }

                L.ComboBox {
                    id: plannedDeviceCombo
                    objectName: "plannedDeviceCombo"
                    Layout.preferredWidth: 233
                    bottomPadding: 0
                    bottomInset: 0
                    model: HomeController.welcome_device_options
                    textRole: "name"
                    currentIndex: -1
                    onActivated: index => {
                        const options = HomeController.welcome_device_options
                        if (index < 0 || !options || index >= options.length)
                            return
                        AppController.settings.register_protocol_type(options[index].protocolType)
                    }
                }

                L.Spacer {}
            }
        }
    }
}
