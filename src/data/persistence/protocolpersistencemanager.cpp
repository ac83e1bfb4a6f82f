/*
 * Builds the protocol file manager over the given registry and registers its single document kind
 * before handing it out. The implementation header is included because register_type() is a
 * template defined there.
 */
#include "data/persistence/protocolpersistencemanager.h"

#include "data/documentdatamanagers.h"
#include "data/persistence/persistencemanagerimpl.h"

namespace data::persistence {

std::shared_ptr<ProtocolPersistenceManager>
create_protocol_persistence_manager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry)
{
    auto manager = std::make_shared<ProtocolPersistenceManager>(std::move(registry));
    manager->register_type<PimroseProtocolDataManager>(pimrose_document_type, pimrose_document_version,
                                                       pimrose_protocol_extension);
    return manager;
}

} // namespace data::persistence
