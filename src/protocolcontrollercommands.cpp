// The protocol controller's commands: creating, duplicating, deleting,
// importing, exporting and running protocols, copying fitted parameters in,
// and giving an undecided protocol its reader model.
#include "protocolcontroller.h"

#include "protocolcontrollerprivate.h"
#include "undecidedprotocolmigration.h"

#include "data/applicationsettings.h"
#include "data/assay/baseassay.h"
#include "data/fittingsparametersaccessor.h"
#include "data/persistence/importmode.h"
#include "data/protocol/protocollistmodel.h"
#include "defaultplatecomponents.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "utility/localfilepath.h"


#include <filesystem>
#include <stdexcept>
#include <string>

namespace detail {

namespace protocol_commands_detail {

using Type = ProtocolController::ProtocolType;

auto command_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

std::runtime_error missing_manager(const char* kind_name)
{
    // Returns the exception instead of throwing it, so the throw stays visible at the call site.
    return std::runtime_error(fmt::format("no data manager is registered for {} protocols", kind_name));
}

// Removes the document from the manager's list (which deletes it from the
// database); false when no such manager is registered.
template <typename Manager>
bool remove_listed(const ProtocolControllerPrivate& d, const boost::uuids::uuid& id)
{
    const auto found = d.manager<Manager>();
    if (!found)
        return false;
    // The result says whether a manager was found, not whether its list had a row with this id.
    found->data_model().remove_row(id);
    return true;
}

} // namespace protocol_commands_detail

// Adds an empty row at the top of the manager's list, reads the protocol back from that row and
// makes it current. Each failing step throws, which lets create_protocol log the reason and fall
// back to an undecided protocol.
template <typename Manager>
void ProtocolControllerPrivate::insert_new_protocol_of(const char* kind_name)
{
    const auto found = manager<Manager>();
    if (!found)
        throw protocol_commands_detail::missing_manager(kind_name);
    auto& list = found->data_model();
    if (!list.insertRows(0, 1))
        throw std::runtime_error(fmt::format("the list of {} protocols refused a new row", kind_name));
    // insertRows reports only success, so the new protocol has to be fetched through the model's
    // role; it is in row 0, where it was just inserted.
    auto* protocol = protocol_in_row_value(list.index(0, 0).data(data::protocol::ProtocolListModel::ProtocolRole));
    if (!protocol)
        throw std::runtime_error(fmt::format("the list of {} protocols holds no new protocol", kind_name));
    // The controller shares ownership with the list, so the protocol outlives its row for as long
    // as it is current.
    make_current(protocol->shared_ptr());
}

void ProtocolControllerPrivate::insert_new_undecided_protocol()
{
    insert_new_protocol_of<data::UndecidedProtocolDataManager>("undecided");
}

// chosen_type is an output that is set before the insertion is tried, so that create_protocol can
// name the type in its log line when this throws.
void ProtocolControllerPrivate::create_protocol_of_known_type(int& chosen_type)
{
    using Type = protocol_commands_detail::Type;
    const auto types = settings ? settings->known_protocol_types() : QList<Type>{};
    // Only a single known type is unambiguous. A list with just Kelvant gives a Kelvant protocol;
    // an empty list, or one with Pimrose and Fendrix, gives an undecided protocol whose reader
    // model is chosen later. Null settings count as an empty list.
    chosen_type = types.size() == 1 ? static_cast<int>(types.front()) : static_cast<int>(Type::Undecided);
    switch (chosen_type) {
    case static_cast<int>(Type::Pimrose): insert_new_protocol_of<data::PimroseProtocolDataManager>("Pimrose"); break;
    case static_cast<int>(Type::Kelvant): insert_new_protocol_of<data::KelvantProtocolDataManager>("Kelvant"); break;
    case static_cast<int>(Type::Fendrix):
        insert_new_protocol_of<data::FendrixProtocolDataManager>("Fendrix");
        // The insertion above has already made the new protocol current, so current_protocol is
        // the one that gets its default components.
        ensure_default_plate_components(std::dynamic_pointer_cast<data::protocol::PlateProtocol>(current_protocol));
        break;
    case static_cast<int>(Type::Brenlo):
    case static_cast<int>(Type::Sorvik):
    case static_cast<int>(Type::Undecided):
        // Brenlo and Sorvik have no protocol of their own here, so even as the only known type
        // they lead to an undecided one. The type is corrected first to keep a failure's log line
        // true.
        chosen_type = static_cast<int>(Type::Undecided);
        insert_new_undecided_protocol();
        break;
    default: break;
    }
}

// Copies the protocol's record under a new id and a new name, inserts it at the top of the
// matching list and makes the inserted protocol current. Protocol and Manager must belong
// together, since the list takes the record of its own kind.
template <typename Protocol, typename Manager>
void ProtocolControllerPrivate::duplicate_as(Protocol& protocol)
{
    auto record = protocol.data();
    // The new id makes the copy a document of its own; with the old one, two entries would claim
    // the same identity.
    record.common->set_new_id();
    // This object exists only to change the name through the protocol's own setter. It is never
    // listed; the list receives its data and returns the protocol that becomes current.
    Protocol temporary(std::move(record));
    // Copying "Standard" gives "Copy of Standard", and copying that gives "Copy of Copy of
    // Standard".
    temporary.set_name("Copy of " + temporary.name());
    const auto found = manager<Manager>();
    if (!found)
        throw std::runtime_error("no data manager is registered for the protocol's kind");
    make_current(found->data_model().insert_from_data(0, temporary.data()));
}

// Replaces the current undecided protocol by a stored one of the manager's kind. The order
// protects the user's data: insert the converted record, check that it was stored, make it
// current, and only then remove the undecided original. A failure before the last step leaves the
// original in its list.
template <typename Manager, typename Migrate>
void ProtocolControllerPrivate::convert_current_protocol(int type, Migrate migrate)
{
    const auto target_manager = manager<Manager>();
    if (!target_manager) {
        protocol_commands_detail::command_log()->warn("No manager available for protocol of type {}", type);
        return;
    }
    // The cast is not checked: callers must make sure that the current protocol is undecided, as
    // set_current_protocol_type does. The local pointer also keeps the original alive after
    // another protocol becomes current.
    const auto undecided = std::dynamic_pointer_cast<data::protocol::undecided::UndecidedProtocol>(current_protocol);
    const auto undecided_id = undecided->id();
    auto target_record = migrate(undecided->data());
    // Read now because the record is moved into the list two statements later.
    const auto target_id = target_record.common->id;
    auto& target_list = target_manager->data_model();
    auto converted = target_list.insert_from_data(0, std::move(target_record));
    // The data manager logs a failed store and goes on: the undecided
    // protocol is given up only once its successor is stored.
    if (!target_manager->is_stored(target_id)) {
        // Takes the unstored successor out of the list again. The undecided protocol is still
        // current and listed, so the user can repeat the choice.
        target_list.remove_row(target_id);
        protocol_commands_detail::command_log()->error("Failed to migrate protocol to type {}: {}", type,
                                                       "the converted protocol could not be stored");
        return;
    }
    // Comes before the removal, so that the controller's models and connections have left the
    // undecided protocol when its row goes.
    make_current(converted);
    // When this throws, the converted protocol is already current, and set_current_protocol_type
    // logs the error.
    if (!protocol_commands_detail::remove_listed<data::UndecidedProtocolDataManager>(*this, undecided_id))
        throw protocol_commands_detail::missing_manager("undecided");
    // Only a Fendrix result passes this cast; the other kinds get no default plate components
    // here.
    if (auto fluorescence = std::dynamic_pointer_cast<data::protocol::fendrix::FendrixProtocol>(current_protocol))
        ensure_default_plate_components(fluorescence);
}

} // namespace detail

void ProtocolController::create_protocol()
{
    namespace pc = detail::protocol_commands_detail;
    // Starts as Undecided so that the log line has a valid type even if reading the settings
    // throws.
    int chosen_type = static_cast<int>(pc::Type::Undecided);
    try {
        d->create_protocol_of_known_type(chosen_type);
        return;
    } catch (const std::exception& error) {
        pc::command_log()->error("Failed to create protocol of type {}, falling back to Undecided: {}", chosen_type,
                                 error.what());
    }
    try {
        // The second attempt asks for an undecided protocol, which needs a different manager when
        // the first was for a concrete type. If this fails too, the error is only logged and
        // nothing reaches the caller.
        d->insert_new_undecided_protocol();
    } catch (const std::exception& error) {
        pc::command_log()->error("No manager found to create a new protocol for: {}", error.what());
    }
}

void ProtocolController::duplicate_current_protocol()
{
    if (!d->current_protocol)
        return;
    namespace pc = detail::protocol_commands_detail;
    try {
        auto* protocol = d->current_protocol.get();
        // The casts find the concrete class because duplicate_as needs it at compile time, to copy
        // that kind's whole record and to pick the matching list.
        if (auto* single = dynamic_cast<data::protocol::pimrose::PimroseProtocol*>(protocol))
            d->duplicate_as<data::protocol::pimrose::PimroseProtocol, data::PimroseProtocolDataManager>(*single);
        else if (auto* absorbance = dynamic_cast<data::protocol::kelvant::KelvantProtocol*>(protocol))
            d->duplicate_as<data::protocol::kelvant::KelvantProtocol, data::KelvantProtocolDataManager>(*absorbance);
        else if (auto* fluorescence = dynamic_cast<data::protocol::fendrix::FendrixProtocol*>(protocol))
            d->duplicate_as<data::protocol::fendrix::FendrixProtocol, data::FendrixProtocolDataManager>(*fluorescence);
        else if (auto* undecided = dynamic_cast<data::protocol::undecided::UndecidedProtocol*>(protocol))
            d->duplicate_as<data::protocol::undecided::UndecidedProtocol, data::UndecidedProtocolDataManager>(
                *undecided);
        else
            pc::command_log()->warn("Unsupported protocol type for duplication.");
    } catch (const std::exception& error) {
        pc::command_log()->error("Failed to duplicate protocol: {}", error.what());
    }
}

void ProtocolController::delete_current_protocol()
{
    if (!d->current_protocol)
        return;
    namespace pc = detail::protocol_commands_detail;
    // Id and type are read first, since the next step clears current_protocol and they are all
    // that the removal needs.
    const auto id = d->current_protocol->id();
    const auto type = d->current_protocol->type();
    // Deselecting first makes the editors' models and the signal handlers let go of the protocol
    // before its row is removed.
    set_current_protocol(std::shared_ptr<data::protocol::BaseProtocol>());
    bool removed = false;
    try {
        switch (type) {
        case pc::Type::Pimrose: removed = pc::remove_listed<data::PimroseProtocolDataManager>(*d, id); break;
        case pc::Type::Kelvant: removed = pc::remove_listed<data::KelvantProtocolDataManager>(*d, id); break;
        case pc::Type::Fendrix: removed = pc::remove_listed<data::FendrixProtocolDataManager>(*d, id); break;
        // Types without a case of their own are looked up in the undecided list.
        default: removed = pc::remove_listed<data::UndecidedProtocolDataManager>(*d, id); break;
        }
    } catch (const std::exception&) {
        // An exception during the removal is treated like a missing manager: both end in the error
        // line below, and the protocol stays deselected.
        removed = false;
    }
    if (!removed)
        pc::command_log()->error("Now manager found to delete protocol from.");
}

bool ProtocolController::import_protocol(QUrl filename)
{
    if (!d->persistence_manager)
        return false;
    auto imported = d->persistence_manager->import(utility::local_file_path(filename.toLocalFile()),
                                                   data::persistence::ImportMode::AsNew);
    // A failed import leaves the current protocol as it was and emits nothing.
    if (!imported)
        return false;
    // The protocol becomes current before protocol_imported is emitted, so a listener can already
    // read it from the controller.
    set_current_protocol(std::move(imported));
    emit protocol_imported();
    return true;
}

bool ProtocolController::export_current_protocol(QUrl filename)
{
    if (!d->current_protocol || !d->persistence_manager)
        return false;
    const QString local_file = filename.toLocalFile();
    if (local_file.isEmpty()) {
        // Without a local file the document would land in the working folder
        // under the bare extension.
        detail::protocol_commands_detail::command_log()->warn(
            "Cannot export protocol {}: {} is not a local file", *d->current_protocol, filename.toString());
        return false;
    }
    return d->persistence_manager->export_entity(*d->current_protocol,
                                                 utility::local_file_path(local_file));
}

void ProtocolController::run_current_protocol(orv::devices::Device* device)
{
    namespace pc = detail::protocol_commands_detail;
    if (!device) {
        pc::command_log()->error("ProtocolController::run_current_protocol was called with a nullptr device");
        return;
    }
    if (!d->current_protocol) {
        pc::command_log()->error(
            "A request to run the current protocol failed because there is no current protocol.");
        return;
    }
    // A request to run ends the protocol's state as a new one, even if the device is refused below
    // or no job results.
    d->current_protocol->q_set_new(false);
    pc::command_log()->info("Requesting to run {} on {}", *d->current_protocol, device->serial());
    std::shared_ptr<orv::devices::Device> owned;
    try {
        // The job takes shared ownership of the device, while the caller passes a raw pointer.
        // shared_from_this throws when no shared pointer owns the device, and the run then ends
        // with a log line.
        owned = device->shared_from_this();
    } catch (const std::bad_weak_ptr&) {
        pc::command_log()->error("Cannot run {} on {}: the device is not a listed device", *d->current_protocol,
                                 device->serial());
        return;
    }
    // Without a job no signal is sent. The receiver gets a raw pointer; the local shared one keeps
    // the job alive only until this method returns.
    if (const auto job = d->job_manager->create(*d->current_protocol, std::move(owned)))
        emit job_started(job.get());
}

void ProtocolController::load_fitting_parameters_into_current_protocol(const data::assay::BaseAssay* assay)
{
    if (!assay || !d->current_protocol) {
        detail::protocol_commands_detail::command_log()->warn(
            "Cannot set fitting parameters in protocol, because assay or protocol is null.");
        return;
    }
    // The protocol hands out a weak pointer; locking it keeps the accessor alive while the
    // parameters are set.
    const auto accessor = d->current_protocol->fitting_parameters_ptr().lock();
    const auto* fitted = assay->fitting_parameters();
    // An assay without fitted parameters, or a protocol without an accessor, has nothing to copy;
    // this ends quietly, unlike the null arguments above.
    if (!accessor || !fitted)
        return;
    accessor->set_module_parameters(fitted->module_parameters());
}

void ProtocolController::set_current_protocol_type(orv::foundation::data::common::v1::CommonBase::Type type)
{
    // The enum overload only forwards, so that checks, conversion and error handling stay in the
    // int overload.
    set_current_protocol_type(static_cast<int>(type));
}

void ProtocolController::set_current_protocol_type(int protocol_type)
{
    namespace pc = detail::protocol_commands_detail;
    // This check is what allows convert_current_protocol to use its cast to the undecided type
    // without testing it.
    if (detail::protocol_kind(d->current_protocol.get()) != detail::ProtocolKind::Undecided) {
        pc::command_log()->info("Current protocol is not an UndecidedProtocol, skipping migration to type {}",
                                protocol_type);
        return;
    }
    try {
        // In each case the manager and the migration function must name the same kind, because the
        // migrated record goes straight into that manager's list.
        switch (protocol_type) {
        case static_cast<int>(pc::Type::Pimrose):
            d->convert_current_protocol<data::PimroseProtocolDataManager>(protocol_type,
                                                                          &detail::migrate_undecided_to_pimrose);
            break;
        case static_cast<int>(pc::Type::Kelvant):
            d->convert_current_protocol<data::KelvantProtocolDataManager>(protocol_type,
                                                                          &detail::migrate_undecided_to_kelvant);
            break;
        case static_cast<int>(pc::Type::Fendrix):
            d->convert_current_protocol<data::FendrixProtocolDataManager>(protocol_type,
                                                                          &detail::migrate_undecided_to_fendrix);
            break;
        // These values are known types without a conversion: they get a warning and the undecided
        // protocol stays current. Numbers outside the listed types fall to the default and are
        // ignored without a log line.
        case static_cast<int>(pc::Type::Brenlo):
        case static_cast<int>(pc::Type::Sorvik):
        case static_cast<int>(pc::Type::Undecided):
            pc::command_log()->warn("No migration from Undecided to type {}", protocol_type);
            break;
        default: break;
        }
    } catch (const std::exception& error) {
        // Receives whatever the migration, the insertion or the removal throws, so that no
        // exception leaves a slot that QML can call.
        pc::command_log()->error("Failed to migrate protocol to type {}: {}", protocol_type, error.what());
    }
}
