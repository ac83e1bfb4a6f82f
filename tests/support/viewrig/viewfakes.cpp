/*
 * Puts the rig's own controllers, settings and job list into states that a view test asks for.
 * Most methods pass a script value on to a controller or to an entry point for tests.
 * startWorkflow() does more: it finds the listed device of a simulated reader, builds a protocol
 * and an assay from the options, and hands a job with a fake workflow to the job manager. reset()
 * undoes the controller and settings answers but does not touch jobs that were started.
 */
#include "viewfakes.h"

#include "viewrig.h"

#include "fakeworkflow.h"
#include "simulatorcontrol.h"

#include "appcontroller.h"
#include "appnotification.h"
#include "data/applicationsettings.h"
#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/stepsmodel.h"
#include "homecontroller.h"
#include "readout/job.h"
#include "readout/jobmanager.h"

#include <QDebug>
#include <QJSEngine>

#include <memory>

namespace orv::test {

ViewFakes::ViewFakes(ViewRig& rig, QObject* parent)
    : QObject(parent)
    , m_rig(rig)
{
}

// Scripts pass the enumerator as a plain number, which is cast without a range check, so it must
// be a value of AppController::Feature.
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

namespace view_fakes_detail {

// Appends each {type, name, description} as a step of the protocol.
void append_steps(const std::shared_ptr<::data::protocol::BaseProtocol>& protocol, const QVariantList& steps)
{
    using ::data::protocol::StepsModel;
    // The model works on the protocol it is given, so the steps are added through it and it can be
    // dropped at the end of this function.
    StepsModel model(protocol);
    for (const QVariant& entry : steps) {
        const QVariantMap step = entry.toMap();
        // The row count before the insertion is the index of the new step. With three steps
        // present, row is 3 and the entry goes after them, which also keeps the order of the
        // script's list.
        const int row = model.rowCount();
        model.add_step(static_cast<StepsModel::StepType>(step.value(QStringLiteral("type")).toInt()),
                       static_cast<size_t>(row));
        model.setData(model.index(row, 0), step.value(QStringLiteral("name")), StepsModel::Name);
        model.setData(model.index(row, 0), step.value(QStringLiteral("description")), StepsModel::Description);
    }
}

// Everything is set on the protocol before the assay is constructed from it, so an option added
// here must be applied before that return.
std::shared_ptr<::data::assay::BaseAssay> make_assay(const QVariantMap& options)
{
    using ::data::protocol::MeasurementMethod;
    const bool kinetic = options.value(QStringLiteral("kinetic")).toBool();
    // The one flag that defaults to true; a missing kinetic, plate or withBlank reads as false.
    const bool automatic = options.value(QStringLiteral("automatic"), true).toBool();
    const QVariantList steps = options.value(QStringLiteral("steps")).toList();
    if (options.value(QStringLiteral("plate")).toBool()) {
        const auto protocol = std::make_shared<::data::protocol::kelvant::KelvantProtocol>();
        protocol->set_measurement_method(kinetic ? MeasurementMethod::Kinetic : MeasurementMethod::Endpoint);
        protocol->set_automatic_measurement(automatic);
        append_steps(protocol, steps);
        return std::make_shared<::data::assay::kelvant::KelvantAssay>(*protocol);
    }
    const auto protocol = std::make_shared<::data::protocol::pimrose::PimroseProtocol>();
    protocol->set_measurement_method(kinetic ? MeasurementMethod::Kinetic : MeasurementMethod::Endpoint);
    protocol->set_automatic_measurement(automatic);
    // Applied to the single-sample protocol only; with plate: true the withBlank option is not
    // read.
    protocol->set_with_blank(options.value(QStringLiteral("withBlank")).toBool());
    append_steps(protocol, steps);
    return std::make_shared<::data::assay::pimrose::PimroseAssay>(*protocol);
}

} // namespace view_fakes_detail

// Needs the reader to be in the device list already, so a test waits for simulator.device(serial)
// before calling this.
QObject* ViewFakes::startWorkflow(const QString& serial, const QVariantMap& options)
{
    auto* device = m_rig.simulator().device(serial);
    if (!device) {
        qWarning().noquote() << "fakes: no listed reader" << serial;
        return nullptr;
    }
    auto assay = view_fakes_detail::make_assay(options);
    auto workflow = std::make_shared<FakeWorkflow>(*device, assay);
    // The workflow is held by shared_ptr. Without this call the script engine could take ownership
    // of the parentless object returned to it and delete it a second time.
    QJSEngine::setObjectOwnership(workflow.get(), QJSEngine::CppOwnership);
    auto job = std::make_shared<::readout::Job>(assay, device->shared_from_this(), nullptr, workflow);
    ::readout::detail::adopt_job_for_tests(*m_rig.services().jobs, std::move(job));
    // The plain pointer stays valid only while a shared owner remains; the local one ends here,
    // leaving the job that was given the workflow.
    return workflow.get();
}

void ViewFakes::reset()
{
    auto& app = *m_rig.services().app_controller;
    app.setFeatureEnabled(AppController::Feature::All, true);
    // Closing index 0 moves the next notification to the front, so the loop repeats until the list
    // is empty.
    while (!app.notifications().isEmpty())
        app.close_notification(0);
    // Passes no value at all, where setWelcomeDeviceOptions() passes a list, even an empty one.
    detail::use_welcome_device_options_for_tests(*m_rig.services().home_controller, std::nullopt);
    setPreviewApp(false);
}

} // namespace orv::test
