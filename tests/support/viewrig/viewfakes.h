#pragma once

// The fakes of the view test rig: answers of the controller singletons that
// this build never gives, for the views' branches that only such answers
// reach (several welcome options, error notifications, a disabled feature, a
// preview build). A program declared with
//   orv_add_qml_test(<name> QML_DIR <dir> LINK pimrose_viewfakes)
// gets the whole rig (viewrig.h) and on every engine the context object
// `fakes`:
//   setFeatureEnabled(feature, enabled)  AppController.hasFeature's answer for
//                                        AppController.Protocols and the like
//   addNotification(type, title, message)
//                                        appends to AppController.notifications
//                                        (type: AppNotification.Error, .Warning, .Info)
//   setWelcomeDeviceOptions([{name, protocolType}, ...])
//                                        HomeController.welcome_device_options
//   setPreviewApp(preview)               AppController.settings.previewApp
//   startWorkflow(serial, {plate, kinetic, automatic, withBlank, steps})
//                                        a FakeWorkflow (fakeworkflow.h) as the
//                                        job of the simulated reader `serial`,
//                                        over a new single-sample assay (a 96-well
//                                        absorbance one with plate: true) whose
//                                        protocol measures kinetically, starts by
//                                        itself and reads a blank as the options
//                                        say, with the extra workflow steps
//                                        [{type, name, description}, ...]
//                                        after its own; null, with a warning,
//                                        for an unlisted reader
//   reset()                              the build's answers again, no notifications
// hasFeature, welcome_device_options and previewApp announce no change, as
// in the application: a test sets them before it creates the view that reads
// them. The answers last as long as the test file's engine.
//
// How the answers reach the views: the engine hands out, as each singleton,
// the instance that the controller's register_qml_instance() put into its
// slot (utility::registered_controller), and the fakes are the rig's own
// controllers put into these states. A fake class of its own cannot take the
// singleton's place in Qt 6.4: the singleton's type is the controller class
// (its create() must return that class), the module "Orvane.App" refuses a
// second registration under the name once it is imported (and fails to
// import when one comes first), and the views are compiled ahead of time
// against the controllers' property types, which a lookup on another class
// does not match. So the states come from the controllers' own public
// members (AppController::setFeatureEnabled, add_notification) and from the
// entry points for tests that the settings and the home controller keep in
// their `detail` namespaces.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace orv::test {

class ViewRig;

class ViewFakes : public QObject
{
    Q_OBJECT

public:
    ViewFakes(ViewRig& rig, QObject* parent);

    Q_INVOKABLE void setFeatureEnabled(int feature, bool enabled);
    Q_INVOKABLE void addNotification(int type, const QString& title, const QString& message);
    Q_INVOKABLE void setWelcomeDeviceOptions(const QVariantList& options);
    Q_INVOKABLE void setPreviewApp(bool preview);
    Q_INVOKABLE QObject* startWorkflow(const QString& serial, const QVariantMap& options);
    Q_INVOKABLE void reset();

private:
    ViewRig& m_rig;
};

} // namespace orv::test
