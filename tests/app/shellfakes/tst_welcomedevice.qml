import QtQuick
import QtTest
import Orvane.App

// The welcome page on a first start with several device options, while a
// reader is plugged in: the home controller registers its type, the page
// stays on its settings step, and "Next" then dismisses it at once.
Item {
    id: root
    width: 1600
    height: 800

    // Opening a reader runs its whole start-up through the driver.
    readonly property int readerTimeout: 15000

    Component {
        id: welcomeComponent
        WelcomePage {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "WelcomeWithAPluggedReader"
        when: windowShown

        readonly property ApplicationSettings settings: AppController.settings

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            fakes.reset()
        }

        function test_plugged_reader_on_the_settings_step() {
            fakes.setWelcomeDeviceOptions([{ name: "Pimrose", protocolType: 0 }, { name: "Kelvant", protocolType: 1 }])
            compare(settings.knownProtocolTypes, [])
            verify(settings.showWelcomePage)
            const page = createTemporaryObject(welcomeComponent, root)
            waitForRendering(page)

            verify(simulator.plug("ORV-3001"))
            tryCompare(settings, "knownProtocolTypes", [0], readerTimeout)
            compare(findChild(page, "welcomeStack").currentIndex, 0)
            verify(settings.showWelcomePage)

            mouseClick(findChild(page, "welcomeNext"))
            verify(!settings.showWelcomePage)
        }
    }
}
