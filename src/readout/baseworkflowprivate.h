#pragma once

#include "readout/basesignalhelper.h"
#include "readout/baseworkflow.h"
#include "utility/connectionbundle.h"
#include "utility/devicetransitionevent.h"

#include <QDateTime>
#include <QStateMachine>
#include <QString>

#include <memory>

namespace readout::detail {

// The state of a workflow, in the order the readout view learns it.
class BaseWorkflowPrivate
{
public:
    BaseWorkflowPrivate(BaseWorkflow* owner, orv::devices::Device& device,
                        std::shared_ptr<data::assay::BaseAssay> assay);
    ~BaseWorkflowPrivate();

    // Configures the device and, when it reports no error, turns its signals
    // into events for the machine. False when the device reports an error.
    bool connect_device();
    // Posts the event while the machine runs; drops it before the start and
    // after the end.
    void post(utility::DeviceTransitionEvent::Type type, orv::devices::Device::DeviceFeature feature,
              const QVariant& value);

    BaseWorkflow* q;
    orv::devices::Device* device;
    std::shared_ptr<data::assay::BaseAssay> assay;
    BaseSignalHelper signal_helper;
    std::unique_ptr<QStateMachine> state_machine;
    std::unique_ptr<data::protocol::StepsModel> steps_model;
    int step = -1;
    int current_sub_step = -1;
    bool next_step_available = false;
    float progress = 0.0F;
    bool needs_confirmation = false;
    QDateTime timer_end_time;
    QDateTime timer_start_time;
    quint64 timer_total_seconds = 0;
    bool timer_infinite = false;
    QDateTime sub_timer_end_time;
    QDateTime sub_timer_start_time;
    quint64 sub_timer_total_seconds = 0;
    bool kinetic_startable = false;
    bool error = false;
    QString error_title;
    QString error_description;
    bool error_recoverable = false;
    bool skip_measurements = false;
    QList<QString> sub_steps;
    QString current_sub_step_description;

    // Bookkeeping beyond the view's state.
    // The machine was started and has not stopped or finished since. Qt
    // starts a machine on the next turn of the event loop; a workflow
    // destroyed before then still ends its readout as aborted.
    bool machine_live = false;
    // Set while the workflow is destroyed: device signals then reach no
    // virtual operation of a subclass that is already gone.
    bool tearing_down = false;
    // The device's signals turned into machine events.
    utility::ConnectionBundle device_links;
};

} // namespace readout::detail
