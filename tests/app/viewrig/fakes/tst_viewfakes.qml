import QtQuick
import QtTest
import Orvane.App

// The fakes answer through the real singletons what this build never
// answers, views created afterwards read those answers, and reset() gives
// the build's answers back.
TestCase {
    id: testCase
    name: "ViewFakes"

    readonly property var buildOptions: [{name: "Pimrose", protocolType: 0}]

    SignalSpy {
        id: notificationsSpy
        target: AppController
        signalName: "notifications_changed"
    }

    // What a view reads of the faked answers when it is created.
    Component {
        id: readerComponent
        QtObject {
            readonly property bool protocols: AppController.hasFeature(AppController.Protocols)
            readonly property bool preview: AppController.settings.previewApp
            readonly property var options: HomeController.welcome_device_options
            readonly property int notifications: AppController.notifications.length
        }
    }

    function init() {
        failOnWarning(/.*/)
        notificationsSpy.clear()
    }

    function cleanup() {
        fakes.reset()
    }

    function test_buildAnswersUntilFaked() {
        const reader = createTemporaryObject(readerComponent, testCase)
        compare(reader.protocols, true)
        compare(reader.preview, false)
        compare(reader.options, buildOptions)
        compare(reader.notifications, 0)
    }

    function test_fakedAnswersReachViewsCreatedAfterwards() {
        fakes.setFeatureEnabled(AppController.Protocols, false)
        fakes.setPreviewApp(true)
        const options = [{name: "Pimrose", protocolType: 0}, {name: "Kelvant", protocolType: 1},
                         {name: "Lumetra", protocolType: 9}]
        fakes.setWelcomeDeviceOptions(options)

        const reader = createTemporaryObject(readerComponent, testCase)
        compare(reader.protocols, false)
        compare(reader.preview, true)
        compare(reader.options, options)
        compare(AppController.hasFeature(AppController.Protocols), false)
    }

    function test_notificationsStackInOrderAndClose() {
        fakes.addNotification(AppNotification.Error, "Reader lost", "ORV-1001 went away.")
        fakes.addNotification(AppNotification.Warning, "Old firmware", "Update ORV-1002.")
        compare(notificationsSpy.count, 2)
        const notifications = AppController.notifications
        compare(notifications.length, 2)
        compare(notifications[0].type, AppNotification.Error)
        compare(notifications[0].title, "Reader lost")
        compare(notifications[0].message, "ORV-1001 went away.")
        compare(notifications[1].type, AppNotification.Warning)

        AppController.close_notification(0)
        compare(AppController.notifications.length, 1)
        compare(AppController.notifications[0].title, "Old firmware")
    }

    function test_resetGivesTheBuildsAnswersBack() {
        fakes.setFeatureEnabled(AppController.Protocols, false)
        fakes.setPreviewApp(true)
        fakes.setWelcomeDeviceOptions([])
        fakes.addNotification(AppNotification.Info, "Note", "")
        fakes.reset()

        const reader = createTemporaryObject(readerComponent, testCase)
        compare(reader.protocols, true)
        compare(reader.preview, false)
        compare(reader.options, buildOptions)
        compare(reader.notifications, 0)
    }

    function test_fakesRunOnTheRig() {
        // The fakes program has the rig's simulated readers as well.
        compare(simulator.readers, [])
        compare(AppController.settings.knownProtocolTypes, [0])
    }
}
