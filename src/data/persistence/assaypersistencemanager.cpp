#include "data/persistence/assaypersistencemanager.h"

#include "data/documentdatamanagers.h"
#include "data/persistence/persistencemanagerimpl.h"

namespace data::persistence {

std::shared_ptr<AssayPersistenceManager>
create_assay_persistence_manager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry)
{
    auto manager = std::make_shared<AssayPersistenceManager>(std::move(registry));
    manager->register_type<PimroseAssayDataManager>(pimrose_document_type, pimrose_document_version,
                                                    pimrose_assay_extension);
    // Further assay kinds that get a data manager of their own (the plate
    // assays) register here, each with its exporter. Importers are kept per
    // file type id: a kind registered under "com.orvane.pimrose" as well
    // would replace the Pimrose importer, so such a kind needs its own id.
    return manager;
}

} // namespace data::persistence
