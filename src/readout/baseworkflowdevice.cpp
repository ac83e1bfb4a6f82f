// The workflow's link to the device: device signals as machine events, error
// states with their device watchers, and the error banner's text.
#include "readout/baseworkflow.h"

#include "readout/baseworkflowprivate.h"
#include "utility/devicetransition.h"

#include <QHistoryState>
#include <QSignalTransition>
#include <QState>

#include <algorithm>
#include <utility>

namespace readout::detail {

using orv::devices::Device;
using utility::DeviceTransitionEvent;

namespace {

// The vendor-specific device error: the only non-zero code a retry may cure.
constexpr int workflow_recoverable_device_error = 0x8001;

// Whether `state` has child states of its own; history states do not count.
bool workflow_state_has_children(const QState* state)
{
    const auto children = state->findChildren<QAbstractState*>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(),
                       [](const QAbstractState* child) { return !qobject_cast<const QHistoryState*>(child); });
}

} // namespace

// The return from an error state on retry. Its target is chosen when it is
// taken: the watched state's history while that state has children (an error
// is entered from one of them, so the history holds it), the watched state
// itself while it has none, since a machine stops when it enters a history
// without record and without default. Children may be added after the error
// state is made.
class RetryTransition : public QSignalTransition
{
public:
    RetryTransition(const BaseSignalHelper* helper, QState* watched, QHistoryState* history)
        : QSignalTransition(helper, &BaseSignalHelper::retry)
        , m_watched(watched)
        , m_history(history)
    {
    }

protected:
    bool eventTest(QEvent* event) override
    {
        if (!QSignalTransition::eventTest(event))
            return false;
        if (workflow_state_has_children(m_watched))
            setTargetState(m_history);
        else
            setTargetState(m_watched);
        return true;
    }

private:
    QState* m_watched;
    QHistoryState* m_history;
};

bool BaseWorkflowPrivate::connect_device()
{
    q->set_initial_device_configuration();
    if (device->errorCode() != 0)
        return false;

    device_links.clear();
    device_links.add(QObject::connect(device, &Device::descriptorChanged, q, [this](Device::DeviceFeature feature) {
        post(DeviceTransitionEvent::DescriptorChanged, feature, device->descriptor(feature));
    }));
    device_links.add(QObject::connect(device, &Device::transientValue, q,
                                      [this](Device::DeviceFeature feature, const QVariant& value) {
                                          post(DeviceTransitionEvent::TransientValue, feature, value);
                                      }));
    device_links.add(QObject::connect(device, &Device::executed, q,
                                      [this](Device::DeviceFeature feature, bool ok, const QVariant& value) {
                                          post(ok ? DeviceTransitionEvent::ExecutionSucceeded
                                                  : DeviceTransitionEvent::ExecutionFailed,
                                               feature, value);
                                      }));
    device_links.add(QObject::connect(device, &Device::errorChanged, q, [this] {
        post(DeviceTransitionEvent::ExecutionFailed, Device::DF_None, QVariant());
    }));
    return true;
}

void BaseWorkflowPrivate::post(DeviceTransitionEvent::Type type, Device::DeviceFeature feature,
                               const QVariant& value)
{
    if (!state_machine || !state_machine->isRunning())
        return;
    state_machine->postEvent(new DeviceTransitionEvent(type, feature, value), QStateMachine::NormalPriority);
}

} // namespace readout::detail

namespace readout {

QState* BaseWorkflow::make_error_state_for(QState* state, const char* title_id, std::function<bool()> can_retry)
{
    using orv::devices::Device;

    auto* error_state = new QState();
    error_state->setObjectName(state->objectName() + QStringLiteral("-error"));

    auto* failure = new utility::DeviceTransition(utility::DeviceTransitionEvent::ExecutionFailed, utility::DeviceTransition::Action());
    failure->setTargetState(error_state);
    state->addTransition(failure);

    auto* history = new QHistoryState(QHistoryState::ShallowHistory, state);
    if (QAbstractState* initial = state->initialState())
        history->setDefaultState(initial);
    error_state->addTransition(new detail::RetryTransition(&d->signal_helper, state, history));

    auto watchers = std::make_shared<utility::ConnectionBundle>();
    connect(error_state, &QState::entered, this, [this, watchers, can_retry = std::move(can_retry), title_id] {
        set_error_title(qtTrId(title_id));
        set_error_description(qtTrId("workflow-error-no-description"));
        set_error(true);
        update_error_message();

        Device* watched = d->device;
        watchers->add(connect(watched, &Device::errorChanged, this, [this] {
            if (!d->tearing_down)
                update_error_message();
        }));
        watchers->add(connect(watched, &Device::featuresChanged, this, [this, watched, can_retry](Device::DeviceFeature feature) {
            if (d->tearing_down || !watched->hasFeature(feature))
                return;
            if (feature == Device::DF_Calibration)
                update_error_message();
            else if (feature == Device::DF_AbsorbanceMeasurement)
                set_initial_device_configuration();
            if (can_retry())
                handle_feature_reavailability();
        }));
        watchers->add(connect(watched, &Device::descriptorChanged, this, [this, can_retry](Device::DeviceFeature) {
            if (!d->tearing_down && can_retry())
                handle_feature_reavailability();
        }));
        d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Error);
    });
    connect(error_state, &QState::exited, this, [this, watchers] {
        set_error_title(QString());
        set_error_description(QString());
        set_error(false);
        watchers->clear();
        d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Running);
    });
    return error_state;
}

void BaseWorkflow::handle_feature_reavailability()
{
    emit d->signal_helper.retry();
}

void BaseWorkflow::update_error_message()
{
    const int code = d->device->errorCode();
    if (code == 0) {
        set_error_recoverable(true);
        return;
    }
    const QString pattern = QStringLiteral("<i>%1</i><br>%2");
    const QString heading = qtTrId("device-error-additional-information");
    // Additional information may be an id or the device's own text; as UTF-8
    // an untranslated text comes back unchanged, also beyond ASCII. The view
    // renders the description as rich text, so the device's words are escaped.
    const QString additional = d->device->errorAdditionalInfoTrId();
    const QString error_id = d->device->errorTrId();
    if (!additional.isEmpty())
        set_error_description(pattern.arg(heading, qtTrId(additional.toUtf8().constData()).toHtmlEscaped()));
    else if (!error_id.isEmpty())
        set_error_description(pattern.arg(heading, qtTrId(error_id.toUtf8().constData()).toHtmlEscaped()));
    set_error_recoverable(code == detail::workflow_recoverable_device_error);
}

} // namespace readout
