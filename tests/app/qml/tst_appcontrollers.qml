import QtQuick
import QtTest
import Orvane.App

TestCase {
    name: "AppControllers"

    function init() {
        app_holder.set_feature_enabled(AppController.All, true)
    }

    function test_notification_types_resolve() {
        compare(AppNotification.Error, 0)
        compare(AppNotification.Warning, 1)
        compare(AppNotification.Info, 2)
    }

    function test_singletons_are_the_registered_instances() {
        verify(AppController === app_holder.app_controller)
        verify(HomeController === app_holder.home_controller)
        verify(HomeController.settings !== null)
        verify(HomeController.settings === AppController.settings)
        verify(HomeController.devices !== null)
        compare(HomeController.app_version, Qt.application.version)
        compare(HomeController.welcome_device_options.length, 1)
        compare(HomeController.welcome_device_options[0].name, "Pimrose")
        compare(HomeController.welcome_device_options[0].protocolType, 0)
    }

    function test_has_feature_answers_from_qml() {
        verify(AppController.hasFeature(AppController.Protocols))
        verify(AppController.hasFeature(AppController.All))
        verify(!AppController.hasFeature(AppController.None))
        app_holder.set_feature_enabled(AppController.All, false)
        verify(AppController.hasFeature(AppController.None))
        verify(!AppController.hasFeature(AppController.Protocols))
        app_holder.set_feature_enabled(AppController.Protocols, true)
        verify(AppController.hasFeature(AppController.Protocols))
    }

    SignalSpy {
        id: notificationsSpy
        target: AppController
        signalName: "notifications_changed"
    }

    function test_notifications_read_as_values_and_close() {
        compare(AppController.notifications.length, 0)
        app_holder.add_warning("Title", "Message")
        compare(notificationsSpy.count, 1)
        compare(AppController.notifications.length, 1)
        compare(AppController.notifications[0].title, "Title")
        compare(AppController.notifications[0].message, "Message")
        compare(AppController.notifications[0].type, AppNotification.Warning)
        AppController.close_notification(1)
        compare(notificationsSpy.count, 1)
        AppController.close_notification(0)
        compare(notificationsSpy.count, 2)
        compare(AppController.notifications.length, 0)
    }
}
