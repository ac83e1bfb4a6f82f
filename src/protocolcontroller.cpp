/*
 * Keeps one current protocol and swaps everything that depends on it together. Both setters end in
 * make_current, which refilters the similar assays, drops the old protocol's connections, watches
 * the new protocol, rebuilds the editor models, and only then stores the pointer and emits the
 * change signals. The lists are chains of proxies: devices pass through typed_devices and
 * filtered_devices to compatible_devices, assays through assay_prefilter to similar_assays. The
 * getters lend pointers into the private object; some of those models last as long as the
 * controller, others are replaced when the protocol changes.
 */
#include "protocolcontroller.h"

#include "protocolcontrollerprivate.h"

#include "data/assay/assaylistmodel.h"
#include "data/persistence/protocolpersistencemanager.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/plateprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "defaultplatecomponents.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "utility/controllersingleton.h"
#include "utility/languagechange.h"

#include <QJSEngine>

#include <string>
#include <utility>

namespace detail {

namespace protocol_controller_detail {

auto app_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

// The protocol's text form in log lines, "(none)" without one.
std::string protocol_label(const data::protocol::BaseProtocol* protocol)
{
    return protocol ? fmt::format("{}", *protocol) : std::string("(none)");
}

data::DocumentSortFilterModel::SortingRoles protocol_list_roles()
{
    using List = data::protocol::ProtocolListModel;
    return {.favourite_role = List::StarredRole, .date_role = List::LastModifiedRole, .name_role = List::NameRole};
}

data::DocumentSortFilterModel::SortingRoles assay_list_roles()
{
    using List = data::assay::AssayListModel;
    // Assays are sorted without a favourite role, unlike protocols, which have a starred one.
    return {.favourite_role = std::nullopt, .date_role = List::LastModifiedRole, .name_role = List::NameRole};
}

} // namespace protocol_controller_detail

// The parameters are moved into the members, so later initialisers must read the members:
// typed_devices uses device_manager and compatible_devices uses job_manager, as devices_source and
// jobs are empty by then. This also requires those two members to be declared before their users.
ProtocolControllerPrivate::ProtocolControllerPrivate(
    ProtocolController* controller, std::shared_ptr<orv::foundation::device::DeviceManager> devices_source,
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocols_source,
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> assays_source, std::shared_ptr<readout::JobManager> jobs,
    std::shared_ptr<ProtocolController::ProtocolPersistenceManager> persistence,
    data::ApplicationSettings* application_settings)
    : q(controller)
    , device_manager(std::move(devices_source))
    , protocol_registry(std::move(protocols_source))
    , job_manager(std::move(jobs))
    , persistence_manager(std::move(persistence))
    , typed_devices(device_manager->device_model())
    , compatible_devices(&filtered_devices, job_manager)
    , similar_assays(protocol_controller_detail::assay_list_roles(), &assay_filter_function)
    , protocols(protocol_controller_detail::protocol_list_roles(), &protocol_filter_function)
    , settings(application_settings)
{
    // No protocol is current yet: no assay is similar.
    assay_prefilter.set_filter_function(similar_assay_predicate(nullptr));
    // The assay registry is optional; without it the prefilter has no source and the list of
    // similar assays stays empty. The protocol registry is dereferenced unchecked and must not be
    // null.
    if (assays_source)
        assay_prefilter.setSourceModel(assays_source->model());
    // The prefilter decides which assays are similar to the current protocol; similar_assays then
    // searches and sorts what is left, so a search never brings back a dissimilar assay.
    similar_assays.setSourceModel(&assay_prefilter);
    protocols.setSourceModel(protocol_registry->model());
    fitting_parameters.set_filter_function(&fitting_parameter_row_filter);
    // Until a protocol is chosen the single-sample readers are offered.
    filtered_devices.set_filter_function(device_type_row_filter(ProtocolKind::Pimrose));
    // compatible_devices reads from filtered_devices, so a device must match the reader type
    // before its compatibility matters.
    filtered_devices.setSourceModel(&typed_devices);
    QObject::connect(&protocol_error, &data::protocol::ProtocolError::error_updated, q,
                     &ProtocolController::protocol_error_changed);
    // The method and container models are both proxies over this one type model, so it has to
    // exist before they get their source.
    protocol_types = std::make_unique<data::protocol::ProtocolTypeModel>(settings);
    protocol_methods = std::make_unique<data::protocol::ProtocolTypeMethodModel>();
    protocol_methods->setSourceModel(protocol_types.get());
    protocol_containers = std::make_unique<data::protocol::ProtocolTypeContainerModel>();
    protocol_containers->setSourceModel(protocol_types.get());
    utility::on_language_change(q, [this] { container_refresh_on_language_change(); });
}

void ProtocolControllerPrivate::set_compatible_device_function(
    const std::shared_ptr<data::protocol::BaseProtocol>& protocol)
{
    // Builds a new function from the protocol on each call. The handlers in watch_protocol call
    // this again after an edit to a wavelength or filter set, so that the device list follows the
    // edit.
    compatible_devices.set_compatibility_function(compatibility_function(protocol));
}

void ProtocolControllerPrivate::make_current(std::shared_ptr<data::protocol::BaseProtocol> protocol)
{
    // Selecting the same protocol again, or null when none is current, changes nothing and emits
    // no signal. The models that editors are bound to therefore survive a repeated selection.
    if (protocol == current_protocol)
        return;
    const ProtocolKind kind = protocol_kind(protocol.get());
    // Installed before the log line below, whose rowCount already counts the assays similar to the
    // new protocol.
    assay_prefilter.set_filter_function(similar_assay_predicate(protocol));
    if (current_protocol) {
        // Removes every connection from the old protocol to the controller, including the lambdas
        // that watch_protocol attached with q as context. Without it, edits to a protocol that is
        // no longer current would still refilter the lists, and selecting it again would connect
        // the handlers twice.
        QObject::disconnect(current_protocol.get(), nullptr, q, nullptr);
        // Leaving a protocol ends its state as a new one.
        current_protocol->q_set_new(false);
    }
    watch_protocol(protocol, kind);
    replace_protocol_models(protocol, kind);
    protocol_controller_detail::app_log()->info(
        "Currently active protocol changed: {} -> {} (Assays with similar fitting: {})",
        protocol_controller_detail::protocol_label(current_protocol.get()),
        protocol_controller_detail::protocol_label(protocol.get()), assay_prefilter.rowCount());
    // Stored only now because the log line needs the old and the new protocol. The signals follow
    // once pointer and models agree, so a slot that reads any getter finds the new state.
    current_protocol = std::move(protocol);
    emit q->workflow_steps_model_changed();
    emit q->fitting_parameter_model_changed();
    emit q->evaluation_variable_model_changed();
    emit q->current_protocol_changed();
    emit q->validation_model_changed();
}

void ProtocolControllerPrivate::watch_protocol(const std::shared_ptr<data::protocol::BaseProtocol>& protocol,
                                               ProtocolKind kind)
{
    using data::protocol::BaseProtocol;
    // A null protocol has no signals to watch, but the device filter at the end is still set for
    // its kind.
    if (protocol) {
        // The similarity predicate made for this protocol stays installed; invalidate only makes
        // the proxy apply it again to its rows.
        QObject::connect(protocol.get(), &BaseProtocol::fitting_mode_changed, q, [this] { assay_prefilter.invalidate(); });
        // For a plate protocol the lambda holds a strong reference to its own sender. The
        // connection thus keeps the protocol alive until make_current disconnects it. For other
        // protocols the cast gives null and only the assay filter is refreshed.
        QObject::connect(protocol.get(), &BaseProtocol::analysis_changed, q,
                         [this, plate = std::dynamic_pointer_cast<data::protocol::PlateProtocol>(protocol)](
                             data::protocol::Analysis analysis) {
                             assay_prefilter.invalidate();
                             if (!plate)
                                 return;
                             // The regression components follow the analysis: changing to
                             // Regression adds them, and changing to another analysis removes them
                             // again.
                             if (analysis == data::protocol::Analysis::Regression)
                                 add_regression_components(plate);
                             else
                                 remove_regression_components(plate);
                         });
    }
    // Reads current_protocol when a signal arrives, not now: during this call the member still
    // holds the previous protocol, and make_current stores the new one afterwards.
    const auto reinstall = [this] { set_compatible_device_function(current_protocol); };
    switch (kind) {
    case ProtocolKind::Pimrose:
        // The static casts in this switch are unchecked and rely on protocol_kind naming the
        // protocol's real class. A new kind needs its case here, with the signals that affect
        // device compatibility.
        QObject::connect(static_cast<data::protocol::pimrose::PimroseProtocol*>(protocol.get()),
                         &data::protocol::pimrose::PimroseProtocol::wavelength_changed, q, reinstall);
        break;
    case ProtocolKind::Kelvant: {
        auto* absorbance = static_cast<data::protocol::kelvant::KelvantProtocol*>(protocol.get());
        QObject::connect(absorbance, &data::protocol::kelvant::KelvantProtocol::wavelengths_changed, q, reinstall);
        QObject::connect(absorbance, &data::protocol::kelvant::KelvantProtocol::reference_wavelength_changed, q,
                         reinstall);
        break;
    }
    case ProtocolKind::Fendrix:
        QObject::connect(static_cast<data::protocol::fendrix::FendrixProtocol*>(protocol.get()),
                         &data::protocol::fendrix::FendrixProtocol::filter_sets_changed, q, reinstall);
        break;
    case ProtocolKind::None:
    case ProtocolKind::Plate:
    case ProtocolKind::Undecided: break;
    }
    // Narrows the offered devices to the kind's reader type; compatible_devices, fed by this
    // proxy, shrinks with it.
    filtered_devices.set_filter_function(device_type_row_filter(kind));
}

void ProtocolControllerPrivate::replace_protocol_models(const std::shared_ptr<data::protocol::BaseProtocol>& protocol,
                                                        ProtocolKind kind)
{
    workflow_steps_model = std::make_unique<data::protocol::StepsModel>(protocol);
    // The proxy moves to the new source before the old one goes.
    auto fitting_source = std::make_unique<data::FittingParameterModel>(
        protocol ? protocol->fitting_parameters_ptr() : std::weak_ptr<data::FittingsParametersAccessor>());
    fitting_parameters.setSourceModel(fitting_source.get());
    fitting_parameter_source = std::move(fitting_source);
    protocol_error.set_protocol(protocol);
    set_compatible_device_function(protocol);
    // Only a Pimrose protocol has an evaluation formula table here; for other kinds, and for none,
    // the model is null and the getter returns null.
    if (kind == ProtocolKind::Pimrose) {
        const auto single = std::static_pointer_cast<data::protocol::pimrose::PimroseProtocol>(protocol);
        evaluation_variables = std::make_unique<data::protocol::formula::FormulaVariableTableModel>(
            data::protocol::formula::FormulaVariableTableModel::VariableSet::EvaluationFormula, single,
            single->q_evaluation_formula());
    } else {
        evaluation_variables.reset();
    }
    if (protocol)
        validation_model = std::make_unique<data::protocol::ValidationModel>(protocol);
    else
        validation_model.reset();
}

void ProtocolControllerPrivate::container_refresh_on_language_change()
{
    const ProtocolKind kind = protocol_kind(current_protocol.get());
    // These kinds have no method to show containers for. The return also guards the dereference
    // below, which needs a current protocol.
    if (kind == ProtocolKind::None || kind == ProtocolKind::Undecided)
        return;
    // Sets the method the protocol already has, to make the container model build its entries
    // again in the new language.
    protocol_containers->set_method(current_protocol->q_protocol_method());
}

} // namespace detail

ProtocolController::ProtocolController(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                                       std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry,
                                       std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry,
                                       std::shared_ptr<readout::JobManager> job_manager,
                                       std::shared_ptr<ProtocolPersistenceManager> persistence_manager,
                                       data::ApplicationSettings* settings)
    : d(std::make_unique<detail::ProtocolControllerPrivate>(this, std::move(device_manager),
                                                            std::move(protocol_registry), std::move(assay_registry),
                                                            std::move(job_manager), std::move(persistence_manager),
                                                            settings))
{
}

// Defined here because the header only forward-declares the private class, and unique_ptr needs
// the complete type to delete it.
ProtocolController::~ProtocolController() = default;

void ProtocolController::register_qml_instance()
{
    // Works only once a shared pointer owns the controller. Called earlier, for example from the
    // constructor, weak_from_this would be empty and create() would have no instance to return.
    utility::registered_controller<ProtocolController>() = weak_from_this();
}

ProtocolController* ProtocolController::create(QQmlEngine* /*qml_engine*/, QJSEngine* /*js_engine*/)
{
    return utility::registered_controller_for_qml<ProtocolController>();
}

QAbstractItemModel* ProtocolController::filtered_devices() const
{
    return &d->filtered_devices;
}

data::DocumentSortFilterModel* ProtocolController::protocols() const
{
    return &d->protocols;
}

data::protocol::BaseProtocol* ProtocolController::current_protocol() const
{
    // Borrowed, and null when nothing is selected; a caller that keeps it past a change of
    // selection must take shared ownership.
    return d->current_protocol.get();
}

QAbstractItemModel* ProtocolController::current_compatible_devices() const
{
    return &d->compatible_devices;
}

data::DocumentSortFilterModel* ProtocolController::assays_similar_to_current_protocol() const
{
    return &d->similar_assays;
}

data::protocol::StepsModel* ProtocolController::workflow_steps_model_ptr() const
{
    // Null until a first protocol is selected. Each change of protocol replaces the model, so the
    // pointer must be read again after workflow_steps_model_changed.
    return d->workflow_steps_model.get();
}

QAbstractItemModel* ProtocolController::fitting_parameter_model_ptr() const
{
    // This proxy stays the same object for the controller's life; a change of protocol only
    // exchanges the source beneath it.
    return &d->fitting_parameters;
}

data::protocol::ProtocolError* ProtocolController::protocol_error_ptr() const
{
    return &d->protocol_error;
}

data::protocol::formula::FormulaVariableTableModel* ProtocolController::evaluation_variable_model_ptr() const
{
    return d->evaluation_variables.get();
}

QAbstractListModel* ProtocolController::validation_model_ptr() const
{
    // Null without a current protocol, and a new object after each change of protocol.
    return d->validation_model.get();
}

QAbstractItemModel* ProtocolController::protocol_method_model() const
{
    return d->protocol_methods.get();
}

QAbstractItemModel* ProtocolController::protocol_container_model() const
{
    return d->protocol_containers.get();
}

QString ProtocolController::protocol_file_extension() const
{
    return QString::fromStdString(data::persistence::pimrose_protocol_extension);
}

void ProtocolController::set_current_protocol(data::protocol::BaseProtocol* protocol)
{
    if (!protocol) {
        d->make_current(nullptr);
        return;
    }
    std::shared_ptr<data::protocol::BaseProtocol> owned;
    try {
        // Turns the raw pointer from QML into shared ownership. It throws when no shared pointer
        // owns the object, and the previous protocol then stays current.
        owned = protocol->shared_ptr();
    } catch (const std::bad_weak_ptr&) {
        // A protocol a view made lives in no list: edits to it would reach
        // no stored document.
        detail::protocol_controller_detail::app_log()->warn(
            "Cannot make protocol {} current: it is not one of the listed protocols", *protocol);
        return;
    }
    d->make_current(std::move(owned));
}

void ProtocolController::set_current_protocol(std::shared_ptr<data::protocol::BaseProtocol> protocol)
{
    d->make_current(std::move(protocol));
}
