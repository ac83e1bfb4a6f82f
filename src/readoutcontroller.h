#pragma once

#include "data/assay/plateresultmodel.h"
#include "data/documentsortfiltermodel.h"
#include "data/protocol/baseprotocol.h"
#include "data/protocol/protocolerror.h"
#include "device/typeddevicemodel.h"
#include "devices/device.h"
#include "foundation/plot/plot.h"
#include "readout/baseworkflow.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace orv::foundation::device {
class DeviceManager;
}
namespace orv::foundation::data {
class DataManagerRegistry;
}
namespace data::protocol {
class PlateProtocol;
}
namespace readout {
class JobManager;
}

namespace detail {
class ReadoutControllerPrivate;

// Assigns every well of the plate to one row of the protocol's first sample
// component (added when there is none): row i is the well's coordinate
// ("A1", "A2", ...). Prepares a new plate protocol for a quick readout.
void fill_plate_with_unknown_labels(data::protocol::PlateProtocol* protocol);
} // namespace detail

// The readout page's controller: the device list and current device, the
// protocols of the current device's model, the current protocol with what
// keeps it from running, starting and aborting readouts, and the current
// device's running workflow with its live kinetic plot and plate heat map.
class ReadoutController : public QObject, public std::enable_shared_from_this<ReadoutController>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(device::TypedDeviceModel* devices READ devices CONSTANT FINAL)
    Q_PROPERTY(data::DocumentSortFilterModel* protocols READ protocols CONSTANT FINAL)
    Q_PROPERTY(orv::devices::Device* current_device READ current_device WRITE set_current_device NOTIFY
                   current_device_changed FINAL)
    Q_PROPERTY(readout::BaseWorkflow* current_workflow READ current_workflow NOTIFY current_workflow_changed FINAL)
    Q_PROPERTY(data::protocol::BaseProtocol* current_protocol READ current_protocol_ptr NOTIFY
                   current_protocol_changed FINAL)
    Q_PROPERTY(QStringList currentProtocolErrorsList READ current_protocol_errors_list NOTIFY
                   current_protocol_errors_list_changed FINAL)
    Q_PROPERTY(data::protocol::ProtocolError* currentProtocolError READ current_protocol_error_ptr NOTIFY
                   current_protocol_error_changed FINAL)
    Q_PROPERTY(orv::foundation::plot::Plot* currentKineticPlot READ current_kinetic_plot NOTIFY
                   current_kinetic_plot_changed FINAL)
    Q_PROPERTY(data::assay::PlateResultModel* plate_result_model READ plate_result_model NOTIFY
                   plate_result_model_changed FINAL)

public:
    ReadoutController(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                      std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry,
                      std::shared_ptr<readout::JobManager> job_manager);
    ~ReadoutController() override;

    // Makes this controller the instance that create() hands out.
    void register_qml_instance();
    // The QML singleton factory: the registered instance while it lives (the
    // engine never owns it), else null.
    static ReadoutController* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    device::TypedDeviceModel* devices() const;
    data::DocumentSortFilterModel* protocols() const;
    orv::devices::Device* current_device() const;
    // The workflow of the job the job manager holds for the current device.
    readout::BaseWorkflow* current_workflow() const;
    data::protocol::BaseProtocol* current_protocol_ptr() const;
    QStringList current_protocol_errors_list() const;
    data::protocol::ProtocolError* current_protocol_error_ptr() const;
    orv::foundation::plot::Plot* current_kinetic_plot() const;
    data::assay::PlateResultModel* plate_result_model() const;

signals:
    void current_device_changed();
    void current_workflow_changed();
    void current_kinetic_plot_changed();
    void device_manager_requested(orv::devices::Device* device);
    void current_protocol_changed();
    void current_protocol_errors_list_changed();
    void current_protocol_error_changed();
    void plate_result_model_changed();

public slots:
    void set_current_device(orv::devices::Device* device);
    void set_current_protocol(data::protocol::BaseProtocol* protocol);
    void start_workflow();
    void set_default_device_protocol();
    void abort_current_workflow();
    void request_device_manager(orv::devices::Device* device);

private:
    friend class detail::ReadoutControllerPrivate;
    std::unique_ptr<detail::ReadoutControllerPrivate> d;
};
