#include "viewfakes.h"

#include "viewrig.h"

#include "appcontroller.h"
#include "appnotification.h"
#include "data/applicationsettings.h"
#include "homecontroller.h"

namespace orv::test {

ViewFakes::ViewFakes(ViewRig& rig, QObject* parent)
    : QObject(parent)
    , m_rig(rig)
{
}

void ViewFakes::setFeatureEnabled(int feature, bool enabled)
{
    m_rig.services().app_controller->setFeatureEnabled(static_cast<AppController::Feature>(feature), enabled);
}

void ViewFakes::addNotification(int type, const QString& title, const QString& message)
{
    AppNotification notification;
    notification.title = title;
    notification.message = message;
    notification.type = static_cast<AppNotification::Type>(type);
    m_rig.services().app_controller->add_notification(std::move(notification));
}

void ViewFakes::setWelcomeDeviceOptions(const QVariantList& options)
{
    detail::use_welcome_device_options_for_tests(*m_rig.services().home_controller, options);
}

void ViewFakes::setPreviewApp(bool preview)
{
    ::data::detail::use_preview_build_for_tests(*m_rig.services().settings, preview);
}

void ViewFakes::reset()
{
    auto& app = *m_rig.services().app_controller;
    app.setFeatureEnabled(AppController::Feature::All, true);
    while (!app.notifications().isEmpty())
        app.close_notification(0);
    detail::use_welcome_device_options_for_tests(*m_rig.services().home_controller, std::nullopt);
    setPreviewApp(false);
}

} // namespace orv::test
