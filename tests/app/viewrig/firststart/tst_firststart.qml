import QtQuick
import QtTest
import Orvane.App

// The rig's other profile, chosen by the program's environment: a first start
// (no protocol type known) on a database that a newer Pimrose wrote last.
TestCase {
    id: testCase
    name: "ViewRigFirstStart"

    Component {
        id: rowsComponent
        Instantiator {
            model: HomeController.devices
            delegate: QtObject {
                required property var device
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_databaseOfANewerVersionRaisesTheWarning() {
        const notifications = AppController.notifications
        compare(notifications.length, 1)
        compare(notifications[0].type, AppNotification.Warning)
        compare(notifications[0].title, "A database from a future application version has been detected.")
        verify(notifications[0].message.indexOf("2099.1") >= 0, notifications[0].message)
    }

    function test_firstStartUntilAReaderRegistersItsProtocolType() {
        const settings = AppController.settings
        compare(settings.knownProtocolTypes.length, 0)
        compare(settings.showWelcomePage, true)

        const rows = createTemporaryObject(rowsComponent, testCase)
        verify(simulator.plug("ORV-2001"))
        tryCompare(settings, "knownProtocolTypes", [0], 15000)
        // Only the welcome page clears it.
        compare(settings.showWelcomePage, true)
        // The reader's start-up ends before the test does.
        compare(rows.count, 1)
        tryCompare(rows.objectAt(0).device, "name", "Pimrose", 15000)
    }
}
