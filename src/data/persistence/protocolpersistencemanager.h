#pragma once

// The persistence manager of protocol files.

#include "data/persistence/persistencemanager.h"
#include "data/persistence/pimrosedocumentfile.h"

#include <memory>
#include <string>

namespace data::protocol {
class BaseProtocol;
}

namespace data::persistence {

using ProtocolPersistenceManager = PersistenceManager<protocol::BaseProtocol>;

// The file name extension of Pimrose protocol files.
inline const std::string pimrose_protocol_extension = "orv1p";

// The protocol manager over the protocols registry: Pimrose protocols, whose
// data manager the registry must hold before the first import.
std::shared_ptr<ProtocolPersistenceManager>
create_protocol_persistence_manager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry);

} // namespace data::persistence
