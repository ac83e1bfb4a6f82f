#pragma once

// The data managers of the stored document kinds: each keeps the documents of
// one collection and scope of the database as the rows of its list model.

#include "data/assay/fendrix/fendrixassaymodel.h"
#include "data/assay/kelvant/kelvantassaymodel.h"
#include "data/assay/pimrose/pimroseassaymodel.h"
#include "data/assay/pimrose/pimroseassayserializer.h"
#include "data/protocol/fendrix/fendrixprotocolmodel.h"
#include "data/protocol/kelvant/kelvantprotocolmodel.h"
#include "data/protocol/pimrose/pimroseprotocolmodel.h"
#include "data/protocol/pimrose/pimroseprotocolserializer.h"
#include "data/protocol/undecided/undecidedprotocolmodel.h"
#include "data/protocol/undecided/undecidedprotocolserializer.h"
#include "foundation/data/datamanager.h"

#include <memory>
#include <string>
#include <vector>

namespace orv::foundation::data {
class Database;
class DataManagerRegistry;
} // namespace orv::foundation::data

namespace data {

using PimroseProtocolStorage = orv::foundation::data::DataStorage<protocol::pimrose::PimroseProtocol>;
using PimroseAssayStorage = orv::foundation::data::DataStorage<assay::pimrose::PimroseAssay>;
using UndecidedProtocolStorage = orv::foundation::data::DataStorage<protocol::undecided::UndecidedProtocol>;

using PimroseProtocolDataManager =
    orv::foundation::data::DataManager<protocol::pimrose::PimroseProtocolModel, PimroseProtocolStorage>;
using PimroseAssayDataManager =
    orv::foundation::data::DataManager<assay::pimrose::PimroseAssayModel, PimroseAssayStorage>;
using UndecidedProtocolDataManager =
    orv::foundation::data::DataManager<protocol::undecided::UndecidedProtocolModel, UndecidedProtocolStorage>;
// The managers of the plate protocols; this build registers neither, but the
// views look for them by these types.
using KelvantProtocolDataManager =
    orv::foundation::data::DataManager<protocol::kelvant::KelvantProtocolModel,
                                       orv::foundation::data::DataStorage<protocol::kelvant::KelvantProtocol>>;
using FendrixProtocolDataManager =
    orv::foundation::data::DataManager<protocol::fendrix::FendrixProtocolModel,
                                       orv::foundation::data::DataStorage<protocol::fendrix::FendrixProtocol>>;
// The managers of the plate assays; this build registers neither, so no
// plate readout gets past its assay, but the job manager finds them and an
// assay is removed through them by these types once they are registered.
using KelvantAssayStorage = orv::foundation::data::DataStorage<assay::kelvant::KelvantAssay>;
using FendrixAssayStorage = orv::foundation::data::DataStorage<assay::fendrix::FendrixAssay>;
using KelvantAssayDataManager = orv::foundation::data::DataManager<assay::kelvant::KelvantAssayModel, KelvantAssayStorage>;
using FendrixAssayDataManager = orv::foundation::data::DataManager<assay::fendrix::FendrixAssayModel, FendrixAssayStorage>;

// The collection and scope of each kind's documents.
inline const std::string protocol_collection = "protocol";
inline const std::string assay_collection = "assay";
inline const std::string pimrose_scope = "pmr";
inline const std::string undecided_scope = "undecided";

// Whether the registry holds no manager of the kind.
bool registry_lacks_pimrose_protocol_manager(const orv::foundation::data::DataManagerRegistry& registry);
bool registry_lacks_pimrose_assay_manager(const orv::foundation::data::DataManagerRegistry& registry);
bool registry_lacks_undecided_protocol_manager(const orv::foundation::data::DataManagerRegistry& registry);

// The manager made on the database, loading the documents of the collection
// and scope.
std::shared_ptr<PimroseProtocolDataManager>
construct_pimrose_protocol_data_manager(std::shared_ptr<orv::foundation::data::Database> database,
                                        const std::string& collection, const std::string& scope);
std::shared_ptr<PimroseAssayDataManager>
construct_pimrose_assay_data_manager(std::shared_ptr<orv::foundation::data::Database> database,
                                     const std::string& collection, const std::string& scope);
std::shared_ptr<UndecidedProtocolDataManager>
construct_undecided_protocol_data_manager(std::shared_ptr<orv::foundation::data::Database> database,
                                          const std::string& collection, const std::string& scope);

// The registered manager of the kind, or an empty pointer.
std::shared_ptr<PimroseProtocolDataManager>
find_pimrose_protocol_data_manager(const orv::foundation::data::DataManagerRegistry& registry);
std::shared_ptr<PimroseAssayDataManager>
find_pimrose_assay_data_manager(const orv::foundation::data::DataManagerRegistry& registry);
std::shared_ptr<KelvantAssayDataManager>
find_kelvant_assay_data_manager(const orv::foundation::data::DataManagerRegistry& registry);
std::shared_ptr<FendrixAssayDataManager>
find_fendrix_assay_data_manager(const orv::foundation::data::DataManagerRegistry& registry);

// A new protocol row made from the record at `row`, stored unless its id is.
std::shared_ptr<protocol::pimrose::PimroseProtocol>
insert_pimrose_protocol_from_data(protocol::pimrose::PimroseProtocolModel& model, int row,
                                  protocol::pimrose::PimroseProtocol::Record&& record);

std::vector<protocol::pimrose::PimroseProtocol> load_pimrose_protocol_entries(PimroseProtocolStorage& storage);
std::vector<assay::pimrose::PimroseAssay> load_pimrose_assay_entries(PimroseAssayStorage& storage);
std::vector<protocol::undecided::UndecidedProtocol> load_undecided_protocol_entries(UndecidedProtocolStorage& storage);
void store_pimrose_protocol_entry(PimroseProtocolStorage& storage, const protocol::pimrose::PimroseProtocol& protocol);
void store_pimrose_assay_entry(PimroseAssayStorage& storage, const assay::pimrose::PimroseAssay& assay);
void store_undecided_protocol_entry(UndecidedProtocolStorage& storage,
                                    const protocol::undecided::UndecidedProtocol& protocol);

} // namespace data

namespace orv::foundation::data {
extern template class DataStorage<::data::protocol::pimrose::PimroseProtocol>;
extern template class DataStorage<::data::assay::pimrose::PimroseAssay>;
extern template class DataStorage<::data::protocol::undecided::UndecidedProtocol>;
extern template class DataStorage<::data::assay::kelvant::KelvantAssay>;
extern template class DataStorage<::data::assay::fendrix::FendrixAssay>;
} // namespace orv::foundation::data
