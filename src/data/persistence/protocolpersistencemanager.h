#pragma once

// The persistence managers of the stored document kinds.

#include "data/persistence/persistencemanager.h"

#include <memory>
#include <string>

namespace data::protocol {
class BaseProtocol;
}

namespace data::persistence {

using ProtocolPersistenceManager = PersistenceManager<protocol::BaseProtocol>;

// The file type id and format version of Pimrose document files.
inline const std::string pimrose_document_type = "com.orvane.pimrose";
inline constexpr int pimrose_document_version = 1;
// The file name extension of Pimrose protocol files.
inline const std::string pimrose_protocol_extension = "orv1p";

// The protocol manager over the protocols registry: Pimrose protocols, whose
// data manager the registry must hold before the first import.
std::shared_ptr<ProtocolPersistenceManager>
create_protocol_persistence_manager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry);

} // namespace data::persistence
