#pragma once

// The persistence manager of assay files.

#include "data/persistence/persistencemanager.h"
#include "data/persistence/pimrosedocumentfile.h"

#include <memory>
#include <string>

namespace data::assay {
class BaseAssay;
}

namespace data::persistence {

using AssayPersistenceManager = PersistenceManager<assay::BaseAssay>;

// The file name extension of Pimrose assay files.
inline const std::string pimrose_assay_extension = "orv1a";

// The assay manager over the assays registry: Pimrose assays, whose data
// manager the registry must hold before the first import. An imported assay
// keeps the protocol it embeds as the file holds it, verification marks
// included.
std::shared_ptr<AssayPersistenceManager>
create_assay_persistence_manager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry);

} // namespace data::persistence
