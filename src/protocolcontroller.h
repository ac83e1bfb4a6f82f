#pragma once

#include "data/documentsortfiltermodel.h"
#include "data/protocol/baseprotocol.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "data/protocol/protocolerror.h"
#include "data/protocol/stepsmodel.h"
#include "devices/device.h"
#include "foundation/data/common/commonbase.h"
#include "readout/job.h"

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QUrl>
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
namespace data {
class ApplicationSettings;
}
namespace data::assay {
class BaseAssay;
}
namespace data::persistence {
template <typename Base>
class PersistenceManager;
}
namespace readout {
class JobManager;
}

namespace detail {
class ProtocolControllerPrivate;
}

// The protocol pages' controller: the searchable list of stored protocols,
// the current protocol with the models its editors bind to, creating,
// duplicating, deleting, importing, exporting and running protocols, the
// devices of the current protocol's reader model and those that can run it,
// the earlier assays whose fitted parameters can be copied in, and the choice
// of a reader model for an undecided protocol.
class ProtocolController : public QObject, public std::enable_shared_from_this<ProtocolController>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractItemModel* filteredDevices READ filtered_devices CONSTANT FINAL)
    Q_PROPERTY(data::DocumentSortFilterModel* protocols READ protocols CONSTANT FINAL)
    Q_PROPERTY(data::protocol::BaseProtocol* current_protocol READ current_protocol WRITE set_current_protocol NOTIFY
                   current_protocol_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* current_compatible_devices READ current_compatible_devices CONSTANT FINAL)
    Q_PROPERTY(data::DocumentSortFilterModel* assays_similar_to_current_protocol READ
                   assays_similar_to_current_protocol CONSTANT FINAL)
    Q_PROPERTY(data::protocol::StepsModel* workflow_steps_model READ workflow_steps_model_ptr NOTIFY
                   workflow_steps_model_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* fitting_parameter_model READ fitting_parameter_model_ptr NOTIFY
                   fitting_parameter_model_changed FINAL)
    Q_PROPERTY(data::protocol::ProtocolError* currentProtocolError READ protocol_error_ptr NOTIFY
                   protocol_error_changed FINAL)
    Q_PROPERTY(data::protocol::formula::FormulaVariableTableModel* evaluationVariableModel READ
                   evaluation_variable_model_ptr NOTIFY evaluation_variable_model_changed FINAL)
    Q_PROPERTY(QAbstractListModel* validationModel READ validation_model_ptr NOTIFY validation_model_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* protocolMethodModel READ protocol_method_model CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel* protocolContainerModel READ protocol_container_model CONSTANT FINAL)
    Q_PROPERTY(QString protocolFileExtension READ protocol_file_extension CONSTANT FINAL)

public:
    using ProtocolPersistenceManager = data::persistence::PersistenceManager<data::protocol::BaseProtocol>;
    using ProtocolType = orv::foundation::data::common::v1::CommonBase::Type;

    // The settings are not owned and must outlive the controller; null
    // settings know no protocol type.
    ProtocolController(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                       std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry,
                       std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry,
                       std::shared_ptr<readout::JobManager> job_manager,
                       std::shared_ptr<ProtocolPersistenceManager> persistence_manager,
                       data::ApplicationSettings* settings);
    ~ProtocolController() override;

    // Makes this controller the instance that create() hands out.
    void register_qml_instance();
    // The QML singleton factory: the registered instance while it lives (the
    // engine never owns it), else null.
    static ProtocolController* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    QAbstractItemModel* filtered_devices() const;
    data::DocumentSortFilterModel* protocols() const;
    data::protocol::BaseProtocol* current_protocol() const;
    QAbstractItemModel* current_compatible_devices() const;
    data::DocumentSortFilterModel* assays_similar_to_current_protocol() const;
    data::protocol::StepsModel* workflow_steps_model_ptr() const;
    QAbstractItemModel* fitting_parameter_model_ptr() const;
    data::protocol::ProtocolError* protocol_error_ptr() const;
    data::protocol::formula::FormulaVariableTableModel* evaluation_variable_model_ptr() const;
    QAbstractListModel* validation_model_ptr() const;
    QAbstractItemModel* protocol_method_model() const;
    QAbstractItemModel* protocol_container_model() const;
    // "orv1p", the extension of protocol document files.
    QString protocol_file_extension() const;
    // For C++ callers only: kept out of the slots, since QML would pick it
    // over the raw pointer overload and fail to convert the argument.
    void set_current_protocol(std::shared_ptr<data::protocol::BaseProtocol> protocol);

signals:
    void current_protocol_changed();
    void protocol_imported();
    void job_started(readout::Job* job);
    void workflow_steps_model_changed();
    void fitting_parameter_model_changed();
    void protocol_error_changed();
    void evaluation_variable_model_changed();
    void validation_model_changed();

public slots:
    void create_protocol();
    void delete_current_protocol();
    void duplicate_current_protocol();
    // A protocol that no shared pointer owns (one a view made) is refused
    // with a warning; null deselects.
    void set_current_protocol(data::protocol::BaseProtocol* protocol);
    // False without a current protocol, for a URL that names no local file
    // and when the file was not written.
    bool export_current_protocol(QUrl filename);
    bool import_protocol(QUrl filename);
    void run_current_protocol(orv::devices::Device* device = nullptr);
    void load_fitting_parameters_into_current_protocol(const data::assay::BaseAssay* assay);
    // Converts an undecided current protocol into a stored protocol of the
    // reader model, which then becomes current.
    void set_current_protocol_type(orv::foundation::data::common::v1::CommonBase::Type type);
    void set_current_protocol_type(int protocol_type);

private:
    friend class detail::ProtocolControllerPrivate;
    std::unique_ptr<detail::ProtocolControllerPrivate> d;
};
