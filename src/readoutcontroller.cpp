/*
 * Ties the selected device, the protocol chosen for it and the job running on it together for the
 * views. A device comes from the device list, from a view or from a newly created job; changing it
 * drops the protocol and recomputes the error list. Starting hands the protocol to the job
 * manager, whose signals come back here and are passed on as current_workflow_changed. That signal
 * also rebuilds the kinetic plot and the plate result model, which are derived from the current
 * job. A protocol must be set and its error list empty before a workflow can start.
 */
#include "readoutcontroller.h"

#include "data/abstractwelldatatablemodel.h"
#include "data/assay/plateassay.h"
#include "data/platelayoutmodel.h"
#include "data/protocol/compatibleprotocolmodel.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/plateprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "data/protocol/protocoltextmatch.h"
#include "defaultplatecomponents.h"
#include "data/welldatacomponentmodel.h"
#include "devices/valuerecords.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/device/devicemanager.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "readout/job.h"
#include "readout/jobmanager.h"
#include "utility/controllersingleton.h"

#include <QTimer>

#include <chrono>

namespace detail {

namespace readout_controller_detail {

auto app_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

// "name#serial" of a device, "(none)" without one, for the device change line.
QString device_label(const orv::devices::Device* device)
{
    return device ? device->name() + QLatin1Char('#') + device->serial() : QStringLiteral("(none)");
}

data::DocumentSortFilterModel::SortingRoles protocol_sorting_roles()
{
    using List = data::protocol::ProtocolListModel;
    return {.favourite_role = List::StarredRole, .date_role = List::LastModifiedRole, .name_role = List::NameRole};
}

// The protocols whose name, description, supplier or manual link hold the
// filter text; rows of no device model's protocol are never shown.
bool accepts_protocol_row(const QString& filter, const QModelIndex& source_index)
{
    using List = data::protocol::ProtocolListModel;
    const auto* protocol = data::protocol::protocol_in_list_value(source_index.data(List::ProtocolRole));
    if (!protocol)
        return false;
    return data::protocol::protocol_matches_text(*protocol, source_index.data(List::NameRole).toString(), filter);
}

// The well coordinate of a plate with `columns` columns: "A1", "A2", ...
QString well_coordinate(int well, int columns)
{
    // Wells count row by row from 0. With 12 columns, well 13 gives 13 / 12 = 1, so 'B', and 13 %
    // 12 + 1 = 2, so "B2". The column count must not be 0.
    return QChar(QLatin1Char('A').unicode() + well / columns) + QString::number(well % columns + 1);
}

QStringList error_texts(const data::protocol::ProtocolErrors& errors)
{
    // Keeps the messages and drops their keys, so that update_protocol_errors can compare the old
    // and new lists directly.
    QStringList texts;
    for (auto it = errors.cbegin(); it != errors.cend(); ++it)
        texts.append(it.value());
    return texts;
}

} // namespace readout_controller_detail

// Holds the controller's state and the steps its public methods are built from. Several steps call
// back into the controller's public methods, which use the controller's pointer to this object, so
// they may run only after that pointer is set.
class ReadoutControllerPrivate
{
public:
    // The parameters are moved into members first; the later initialisers therefore read the
    // members, as the moved-from parameters are empty by then.
    ReadoutControllerPrivate(ReadoutController* controller,
                             std::shared_ptr<orv::foundation::device::DeviceManager> devices_source,
                             std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry,
                             std::shared_ptr<readout::JobManager> jobs)
        : q(controller)
        , device_manager(std::move(devices_source))
        , protocol_registry(std::move(registry))
        , job_manager(std::move(jobs))
        , compatible_protocols(protocol_registry)
        , protocols(readout_controller_detail::protocol_sorting_roles(),
                    &readout_controller_detail::accepts_protocol_row)
        , devices(device_manager->device_model())
    {
        // Two layers: compatible_protocols follows the device, and the sorted and filtered model
        // on top of it is what the views get.
        protocols.setSourceModel(&compatible_protocols);
        QObject::connect(&protocol_error, &data::protocol::ProtocolError::error_updated, q,
                         &ReadoutController::current_protocol_error_changed);
    }

    void connect_sources()
    {
        // The controller is the context object of these connections, so they end with it. Both a
        // reset and an insertion can bring the first device.
        QObject::connect(&devices, &QAbstractItemModel::modelReset, q, [this] { select_first_device(); });
        QObject::connect(&devices, &QAbstractItemModel::rowsInserted, q, [this] { select_first_device(); });
        QObject::connect(job_manager.get(), &readout::JobManager::job_created, q,
                         [this](orv::devices::Device* device) { on_job_created(device); });
        QObject::connect(job_manager.get(), &readout::JobManager::job_finished, q, [this] { on_job_finished(); });
        // Connected during construction, hence ahead of any view: with direct connections, the
        // plot and the result model are already rebuilt when a view's own slot for this signal
        // runs.
        QObject::connect(q, &ReadoutController::current_workflow_changed, q, [this] {
            update_kinetic_plot();
            update_plate_result_model();
        });
    }

    void select_first_device()
    {
        // A device already selected is kept, so later insertions do not move the user's selection.
        if (current_device || devices.rowCount() == 0)
            return;
        q->set_current_device(
            devices.data(devices.index(0, 0), device::TypedDeviceModel::device_role).value<orv::devices::Device*>());
    }

    std::shared_ptr<readout::Job> current_job() const
    {
        // Looked up on each call and not cached, so a job the manager has dropped is no longer
        // seen here. Without a device there is no job.
        return current_device ? job_manager->job(*current_device) : nullptr;
    }

    void watch_device_descriptors()
    {
        // Connected per device; set_current_device disconnects it again before switching. Without
        // that, an unselected device would still trigger checks.
        QObject::connect(current_device.get(), &orv::devices::Device::descriptorChanged, q,
                         [this](orv::devices::Device::DeviceFeature feature) {
                             // These two features carry the wavelengths and filter sets a device
                             // offers, so a change in them can alter which protocols fit.
                             if (feature == orv::devices::Device::DF_AbsorbanceMeasurement
                                 || feature == orv::devices::Device::DF_FluorescenceMeasurement)
                                 compatible_protocols.check_compatibility();
                         });
    }

    void clear_current_protocol()
    {
        if (!current_protocol)
            return;
        // Others may share ownership of the protocol and keep it alive; without the disconnect its
        // edits would still recompute the error list here.
        QObject::disconnect(current_protocol.get(), nullptr, q, nullptr);
        current_protocol.reset();
        emit q->current_protocol_changed();
    }

    void replace_current_protocol(data::protocol::BaseProtocol* protocol)
    {
        // Compares addresses. Passing the object already held does nothing, whereas a protocol
        // that was copied has another address, so passing it again makes a new copy.
        if (protocol == current_protocol.get())
            return;
        if (current_protocol)
            QObject::disconnect(current_protocol.get(), nullptr, q, nullptr);
        current_protocol.reset();
        if (protocol) {
            // A protocol no shared pointer owns (a view's own) is held as a copy.
            current_protocol = owned_or_copied(*protocol);
            // Edits to the held protocol refresh the error list at once, which start_workflow
            // relies on.
            QObject::connect(current_protocol.get(), &data::protocol::BaseProtocol::storable_data_changed, q,
                             [this] { update_protocol_errors(); });
        }
        emit q->current_protocol_changed();
    }

    static std::shared_ptr<data::protocol::BaseProtocol> owned_or_copied(data::protocol::BaseProtocol& protocol)
    {
        // Both an empty result and the exception for an object without an owner lead to the copy
        // below, so the caller gets a pointer that shares or owns the protocol.
        try {
            if (auto owned = protocol.shared_ptr())
                return owned;
        } catch (const std::bad_weak_ptr&) {
        }
        return protocol.clone();
    }

    void update_protocol_errors()
    {
        // The list is rebuilt from nothing: first the protocol's own errors, then those that
        // depend on the current device. Without a protocol it ends up empty.
        QStringList texts;
        if (current_protocol) {
            protocol_error.set_protocol(current_protocol);
            texts = readout_controller_detail::error_texts(data::protocol::detect_protocol_errors(*current_protocol));
            texts += readout_controller_detail::error_texts(
                data::protocol::detect_protocol_device_errors(*current_protocol, current_device));
        }
        // Edits that leave the messages as they were emit nothing, so views are not refreshed on
        // each change of the protocol.
        if (texts == error_list)
            return;
        error_list = std::move(texts);
        emit q->current_protocol_errors_list_changed();
    }

    void make_protocol_current(data::protocol::BaseProtocol* protocol)
    {
        // The protocol goes first because the errors are computed from it. A slot on
        // current_protocol_changed therefore still reads the previous error list; the list's own
        // signal follows if it differs.
        replace_current_protocol(protocol);
        update_protocol_errors();
    }

    void set_default_kelvant_protocol()
    {
        // The local shared pointer keeps the new protocol alive until replace_current_protocol has
        // taken its share through the raw pointer.
        const auto protocol = std::make_shared<data::protocol::kelvant::KelvantProtocol>();
        fill_plate_with_unknown_labels(protocol.get());
        make_protocol_current(protocol.get());
    }

    void set_default_pimrose_protocol()
    {
        // Needs a current device, which set_default_device_protocol checks. A missing or
        // unreadable descriptor counts as an empty list, and then the protocol held so far stays
        // current.
        const QList<int> wavelengths =
            orv::devices::integerList(current_device->descriptor(orv::devices::Device::DF_AbsorbanceMeasurement))
                .value_or(QList<int>{});
        if (wavelengths.isEmpty()) {
            readout_controller_detail::app_log()->error(
                "ReadoutController::set_default_device_protocol: device has no wavelengths!");
            return;
        }
        const auto protocol = std::make_shared<data::protocol::pimrose::PimroseProtocol>();
        protocol->set_wavelength(wavelengths.first());
        make_protocol_current(protocol.get());
    }

    void set_default_fendrix_protocol()
    {
        const auto protocol = std::make_shared<data::protocol::fendrix::FendrixProtocol>();
        fill_plate_with_unknown_labels(protocol.get());
        const orv::devices::FluorescenceMeasurement_descriptor descriptor(
            current_device->descriptor(orv::devices::Device::DF_FluorescenceMeasurement).toHash());
        // Checked before anything is made current: when the device offers no filter set, the new
        // protocol is discarded and the earlier one stays.
        const auto offered = descriptor.filterSets();
        if (offered.isEmpty()) {
            readout_controller_detail::app_log()->error(
                "ReadoutController::set_default_device_protocol: device has no wavelengths!");
            return;
        }
        // The device and the protocol describe a filter set with different types, so the four
        // bounds are copied one by one. Just the first set offered becomes the default.
        const auto& first = offered.first();
        data::protocol::fendrix::FendrixProtocol::FilterSet filter_set;
        filter_set.excitation_wavelength_lower_bound = first.excitationWavelengthLowerBound();
        filter_set.excitation_wavelength_upper_bound = first.excitationWavelengthUpperBound();
        filter_set.measurement_wavelength_lower_bound = first.measurementWavelengthLowerBound();
        filter_set.measurement_wavelength_upper_bound = first.measurementWavelengthUpperBound();
        protocol->set_filter_sets({filter_set});
        make_protocol_current(protocol.get());
    }

    void on_job_created(orv::devices::Device* device)
    {
        // Both branches announce the new workflow, since set_current_device emits the signal
        // itself. A job on another device thus moves the selection there, which also drops the
        // current protocol; a job on the selected device leaves it in place.
        if (device == current_device.get())
            emit q->current_workflow_changed();
        else
            q->set_current_device(device);
    }

    // The job is already gone from the job manager; the views hear of it
    // once the finishing emission has returned.
    void on_job_finished()
    {
        // With the controller as context, the pending call is dropped if the controller is
        // destroyed first.
        QTimer::singleShot(std::chrono::milliseconds(1), Qt::PreciseTimer, q,
                           [this] { emit q->current_workflow_changed(); });
    }

    void update_kinetic_plot()
    {
        // release() empties the member before the signal, so a view that reads the plot in its
        // slot gets null and lets go of the old one.
        if (kinetic_plot) {
            // A view may still show it until the event loop runs.
            kinetic_plot.release()->deleteLater();
            emit q->current_kinetic_plot_changed();
        }
        const auto job = current_job();
        // The old plot is already gone here, so a missing job, a job without an assay or a
        // non-kinetic assay leaves no plot.
        if (!job || !job->assay() || !job->assay()->is_kinetic())
            return;
        kinetic_plot = job->assay()->make_kinetic_plot();
        if (kinetic_plot)
            emit q->current_kinetic_plot_changed();
    }

    void update_plate_result_model()
    {
        // Any earlier model is destroyed at once. The signal at the end is emitted in each case,
        // also when the cast finds no plate assay and the model stays null.
        plate_result_model.reset();
        if (const auto job = current_job(); job && job->assay()) {
            if (auto plate = std::dynamic_pointer_cast<data::assay::PlateAssay>(job->assay()->shared_ptr())) {
                plate_result_model = std::make_unique<data::assay::PlateResultModel>(std::move(plate));
                plate_result_model->set_raw(true);
            }
        }
        emit q->plate_result_model_changed();
    }

    ReadoutController* q;
    // Declaration order matters: members are initialised in this order, and compatible_protocols
    // and devices are built from the registry and the device manager above them.
    std::shared_ptr<orv::foundation::device::DeviceManager> device_manager;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry;
    std::shared_ptr<readout::JobManager> job_manager;
    // Shared ownership keeps the raw pointer handed to views valid for as long as the device is
    // selected.
    std::shared_ptr<orv::devices::Device> current_device;
    data::protocol::CompatibleProtocolModel compatible_protocols;
    // Declared after its source model compatible_protocols and therefore destroyed before it.
    data::DocumentSortFilterModel protocols;
    std::unique_ptr<orv::foundation::plot::Plot> kinetic_plot;
    std::unique_ptr<data::assay::PlateResultModel> plate_result_model;
    std::shared_ptr<data::protocol::BaseProtocol> current_protocol;
    // The messages for the current protocol and device; start_workflow refuses to run unless this
    // is empty.
    QStringList error_list;
    data::protocol::ProtocolError protocol_error;
    device::TypedDeviceModel devices;
};

// Gives each well of the plate an unknown label from the first unknown component, adding that
// component and its table rows where they are lacking. A null protocol or a plate without wells is
// left alone.
void fill_plate_with_unknown_labels(data::protocol::PlateProtocol* protocol)
{
    const int wells = protocol ? protocol->plate_layout_well_count() : 0;
    if (wells <= 0)
        return;
    if (protocol->unknown_components().empty())
        protocol->add_unknown_component(make_default_sample_component());
    const auto component = protocol->unknown_component(0);
    auto* components = qobject_cast<data::WellDataComponentModel*>(protocol->q_unknown_components_model());
    auto* layout = qobject_cast<data::PlateLayoutModel*>(protocol->q_plate_layout_model());
    if (!component || !components || !layout)
        return;
    // Row 0 of the components model must stand for the same component as unknown_component(0),
    // because its table is filled here and that component's id is assigned to the wells below.
    auto* table = qobject_cast<data::AbstractWellDataTableModel*>(
        components->data(components->index(0, 0), data::WellDataComponentModel::TableRole).value<QObject*>());
    if (!table)
        return;
    const QString component_id = QString::fromStdString(orv::foundation::data::record::uuid_text(component->id));
    const int columns = protocol->plate_layout_column_count();
    // Rows already there keep their names; just the lacking ones are added. The row count read
    // before append() is the index of the new last row: with 3 rows present, row 3 is added and,
    // at 12 columns, named "A4".
    while (table->rowCount() < wells) {
        const int row = table->rowCount();
        table->append();
        table->setData(table->index(row, 0), readout_controller_detail::well_coordinate(row, columns),
                       data::AbstractWellDataTableModel::ColumnBaseRole);
    }
    // Well and label index run together, so well 13 gets label 13, the one named "B2" at 12
    // columns when the row was added above.
    for (int well = 0; well < wells; ++well)
        layout->set_assignment(well, component_id, well);
}

} // namespace detail

ReadoutController::ReadoutController(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                                     std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry,
                                     std::shared_ptr<readout::JobManager> job_manager)
    : d(std::make_unique<detail::ReadoutControllerPrivate>(this, std::move(device_manager),
                                                           std::move(protocol_registry), std::move(job_manager)))
{
    // Runs here and not in the private constructor, as set_current_device needs d. It also runs
    // before the connections, so this first selection does not yet rebuild the plot or the result
    // model.
    d->select_first_device();
    d->connect_sources();
}

ReadoutController::~ReadoutController() = default;

void ReadoutController::register_qml_instance()
{
    // Works only once a shared pointer owns the controller, so it cannot be done in the
    // constructor. The weak reference does not prolong the controller's life.
    utility::registered_controller<ReadoutController>() = weak_from_this();
}

ReadoutController* ReadoutController::create(QQmlEngine* /*qml_engine*/, QJSEngine* /*js_engine*/)
{
    return utility::registered_controller_for_qml<ReadoutController>();
}

device::TypedDeviceModel* ReadoutController::devices() const
{
    return &d->devices;
}

data::DocumentSortFilterModel* ReadoutController::protocols() const
{
    return &d->protocols;
}

orv::devices::Device* ReadoutController::current_device() const
{
    return d->current_device.get();
}

readout::BaseWorkflow* ReadoutController::current_workflow() const
{
    // The returned pointer is not owned by the caller; the local job pointer ends with this call.
    const auto job = d->current_job();
    return job ? job->workflow_ptr() : nullptr;
}

data::protocol::BaseProtocol* ReadoutController::current_protocol_ptr() const
{
    return d->current_protocol.get();
}

QStringList ReadoutController::current_protocol_errors_list() const
{
    return d->error_list;
}

data::protocol::ProtocolError* ReadoutController::current_protocol_error_ptr() const
{
    return &d->protocol_error;
}

orv::foundation::plot::Plot* ReadoutController::current_kinetic_plot() const
{
    return d->kinetic_plot.get();
}

data::assay::PlateResultModel* ReadoutController::plate_result_model() const
{
    return d->plate_result_model.get();
}

void ReadoutController::set_current_device(orv::devices::Device* device)
{
    // Selecting the same device again must not go further, because the steps below would drop the
    // current protocol.
    if (device == d->current_device.get())
        return;
    detail::readout_controller_detail::app_log()->info(
        "Currently active device changed: {} -> {}", detail::readout_controller_detail::device_label(d->current_device.get()),
        detail::readout_controller_detail::device_label(device));
    // Removes the descriptor watch of the old device, which has this controller as its receiver.
    if (d->current_device)
        disconnect(d->current_device.get(), nullptr, this, nullptr);
    // The device must already be owned by a shared pointer, or shared_from_this() throws.
    d->current_device = device ? device->shared_from_this() : nullptr;
    if (d->current_device) {
        d->compatible_protocols.set_device(d->current_device);
        d->watch_device_descriptors();
    }
    d->compatible_protocols.check_compatibility();
    // The protocol was chosen for the old device, so it goes, and its errors are then recomputed
    // to an empty list. The device and workflow signals come last, when their slots can read the
    // finished state.
    d->clear_current_protocol();
    d->update_protocol_errors();
    emit current_device_changed();
    emit current_workflow_changed();
}

void ReadoutController::set_current_protocol(data::protocol::BaseProtocol* protocol)
{
    d->make_protocol_current(protocol);
}

void ReadoutController::start_workflow()
{
    if (!d->current_protocol) {
        detail::readout_controller_detail::app_log()->error(
            "ReadoutController::start_workflow was called with a nullptr protocol!");
        return;
    }
    // Relies on the list being current, which holds because a change of protocol, an edit to it
    // and a change of device each recompute it.
    if (!d->error_list.isEmpty()) {
        detail::readout_controller_detail::app_log()->info(
            "ReadoutController::start_workflow was called with an error-laden protocol");
        return;
    }
    // The new job reaches this controller through job_created.
    d->job_manager->create(*d->current_protocol, d->current_device);
}

void ReadoutController::set_default_device_protocol()
{
    if (!d->current_device) {
        detail::readout_controller_detail::app_log()->error(
            "ReadoutController::set_default_device_protocol was called while current_device is a nullptr!");
        return;
    }
    // An empty result means a device type without a default; the protocol held so far then stays.
    const auto type = device::TypedDeviceModel::device_type(*d->current_device);
    if (!type) {
        detail::readout_controller_detail::app_log()->error(
            "ReadoutController::set_default_device_protocol: unsupported device type");
        return;
    }
    using DeviceType = device::TypedDeviceModel::DeviceType;
    switch (*type) {
    case DeviceType::Kelvant:
    case DeviceType::KelvantAuto: d->set_default_kelvant_protocol(); break;
    case DeviceType::Pimrose: d->set_default_pimrose_protocol(); break;
    case DeviceType::Fendrix: d->set_default_fendrix_protocol(); break;
    }
}

void ReadoutController::abort_current_workflow()
{
    // Without a device, or when the manager reports that nothing was aborted, the protocol and the
    // views stay as they are.
    if (!d->current_device || !d->job_manager->abort(*d->current_device))
        return;
    d->update_kinetic_plot();
    emit current_workflow_changed();
    // Unlike a finished job, an aborted one also takes the current protocol with it, so a protocol
    // has to be chosen again before the next start.
    d->clear_current_protocol();
    d->update_protocol_errors();
}

void ReadoutController::request_device_manager(orv::devices::Device* device)
{
    // No state changes here; the device is passed on as given, null included.
    emit device_manager_requested(device);
}
