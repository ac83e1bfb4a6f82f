/*
 * Compiles the storage classes of five document kinds in one place and wraps the manager and
 * storage templates in plain functions. A manager is built on a shared database by a construct
 * function and looked up in the registry by its type. Registering it is a separate step left to
 * the caller, since the construct functions receive no registry. The load and store functions work
 * on a storage directly and pass their arguments straight on.
 */
#include "data/documentdatamanagers.h"

#include "data/assay/fendrix/fendrixassayserializer.h"
#include "data/assay/kelvant/kelvantassayserializer.h"


namespace orv::foundation::data {
// These definitions match the extern template declarations in the header; one declared there
// without its line here would fail at link time. The leading :: is needed because inside this
// namespace a plain data:: would find orv::foundation::data.
template class DataStorage<::data::protocol::pimrose::PimroseProtocol>;
template class DataStorage<::data::assay::pimrose::PimroseAssay>;
template class DataStorage<::data::protocol::undecided::UndecidedProtocol>;
// The header includes the serializers of the three kinds above; those of the two plate assays come
// from the includes of this source file.
template class DataStorage<::data::assay::kelvant::KelvantAssay>;
template class DataStorage<::data::assay::fendrix::FendrixAssay>;
} // namespace orv::foundation::data

namespace data {

// True exactly when the lookup by manager type gives an empty pointer. Collection and scope take
// no part in the question.
bool registry_lacks_pimrose_protocol_manager(const orv::foundation::data::DataManagerRegistry& registry)
{
    return !orv::foundation::data::find_data_manager<PimroseProtocolDataManager>(registry);
}

bool registry_lacks_pimrose_assay_manager(const orv::foundation::data::DataManagerRegistry& registry)
{
    return !orv::foundation::data::find_data_manager<PimroseAssayDataManager>(registry);
}

bool registry_lacks_undecided_protocol_manager(const orv::foundation::data::DataManagerRegistry& registry)
{
    return !orv::foundation::data::find_data_manager<UndecidedProtocolDataManager>(registry);
}

std::shared_ptr<PimroseProtocolDataManager>
construct_pimrose_protocol_data_manager(std::shared_ptr<orv::foundation::data::Database> database,
                                        const std::string& collection, const std::string& scope)
{
    // The caller's share of the database moves into the constructor call, so a caller that needs
    // the database afterwards must pass a copy of its pointer.
    return std::make_shared<PimroseProtocolDataManager>(std::move(database), collection, scope);
}

std::shared_ptr<PimroseAssayDataManager>
construct_pimrose_assay_data_manager(std::shared_ptr<orv::foundation::data::Database> database,
                                     const std::string& collection, const std::string& scope)
{
    // With the header's constants, the Pimrose assays and protocols share the scope "pmr" and are
    // told apart by their collections, "assay" and "protocol".
    return std::make_shared<PimroseAssayDataManager>(std::move(database), collection, scope);
}

std::shared_ptr<UndecidedProtocolDataManager>
construct_undecided_protocol_data_manager(std::shared_ptr<orv::foundation::data::Database> database,
                                          const std::string& collection, const std::string& scope)
{
    // Here it is the reverse: undecided and Pimrose protocols share the collection "protocol", and
    // the scope separates them.
    return std::make_shared<UndecidedProtocolDataManager>(std::move(database), collection, scope);
}

// The result shares ownership, so the manager lives at least as long as the caller holds the
// pointer. Test it before use.
std::shared_ptr<PimroseProtocolDataManager>
find_pimrose_protocol_data_manager(const orv::foundation::data::DataManagerRegistry& registry)
{
    return orv::foundation::data::find_data_manager<PimroseProtocolDataManager>(registry);
}

std::shared_ptr<PimroseAssayDataManager>
find_pimrose_assay_data_manager(const orv::foundation::data::DataManagerRegistry& registry)
{
    return orv::foundation::data::find_data_manager<PimroseAssayDataManager>(registry);
}

// An empty result is an ordinary outcome for the plate assays, and callers have to handle it.
std::shared_ptr<KelvantAssayDataManager>
find_kelvant_assay_data_manager(const orv::foundation::data::DataManagerRegistry& registry)
{
    return orv::foundation::data::find_data_manager<KelvantAssayDataManager>(registry);
}

std::shared_ptr<FendrixAssayDataManager>
find_fendrix_assay_data_manager(const orv::foundation::data::DataManagerRegistry& registry)
{
    return orv::foundation::data::find_data_manager<FendrixAssayDataManager>(registry);
}

std::shared_ptr<protocol::pimrose::PimroseProtocol>
insert_pimrose_protocol_from_data(protocol::pimrose::PimroseProtocolModel& model, int row,
                                  protocol::pimrose::PimroseProtocol::Record&& record)
{
    // A named rvalue reference counts as an lvalue, so the move is needed to pass the record on as
    // a temporary. Callers should treat their record as used up.
    return model.insert_from_data(row, std::move(record));
}

// The entries come back by value, as a vector that belongs to the caller.
std::vector<protocol::pimrose::PimroseProtocol> load_pimrose_protocol_entries(PimroseProtocolStorage& storage)
{
    return storage.load_entries();
}

std::vector<assay::pimrose::PimroseAssay> load_pimrose_assay_entries(PimroseAssayStorage& storage)
{
    return storage.load_entries();
}

std::vector<protocol::undecided::UndecidedProtocol> load_undecided_protocol_entries(UndecidedProtocolStorage& storage)
{
    return storage.load_entries();
}

// Takes the storage instead of the manager, so the call is handed no list model along with the
// document.
void store_pimrose_protocol_entry(PimroseProtocolStorage& storage, const protocol::pimrose::PimroseProtocol& protocol)
{
    storage.store_entry(protocol);
}

void store_pimrose_assay_entry(PimroseAssayStorage& storage, const assay::pimrose::PimroseAssay& assay)
{
    storage.store_entry(assay);
}

void store_undecided_protocol_entry(UndecidedProtocolStorage& storage,
                                    const protocol::undecided::UndecidedProtocol& protocol)
{
    storage.store_entry(protocol);
}

} // namespace data
