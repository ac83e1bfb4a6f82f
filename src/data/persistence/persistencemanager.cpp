/*
 * Routes a document file to the importer registered for its type id, and an entity to the first
 * exporter that recognises it. The registered closures do the reading and writing and leave their
 * failure text in the shared m_last_error, which import() and export_entity() clear first and log
 * afterwards. Kinds must therefore be registered before either call can succeed.
 */
#include "data/persistence/persistencemanager.h"

#include "data/assay/baseassay.h"
#include "data/protocol/baseprotocol.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/persistence/zipbasepersistor.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <utility>

namespace data::persistence {

namespace persistence_manager_detail {

// Goes through UTF-16, so that non-ASCII file names do not depend on the narrow locale encoding.
QString path_text(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

void log_missing_data_manager(const std::string& type)
{
    orv::foundation::logging::detail::logger(log_c_app())->error("No data manager registered for imported document type {}", type);
}

} // namespace persistence_manager_detail

template <typename Base>
PersistenceManager<Base>::PersistenceManager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry)
    : m_registry(std::move(registry))
{
}

template <typename Base>
PersistenceManager<Base>::~PersistenceManager() = default;

template <typename Base>
std::shared_ptr<Base> PersistenceManager<Base>::import(const std::filesystem::path& path, ImportMode mode)
{
    m_last_error.clear();
    const auto meta = orv::foundation::data::persistence::ZipBasePersistor::peek(path);
    if (!meta) {
        orv::foundation::logging::detail::logger(log_c_app())->warn("Peeking at document meta data failed.");
        return {};
    }
    const auto importer = m_importers.find(meta->type);
    if (importer == m_importers.end()) {
        orv::foundation::logging::detail::logger(log_c_app())->error("Unsupported document type for import: {}", meta->type);
        return {};
    }
    auto imported = importer->second(path, mode);
    // An empty result with no error text is not warned about here: the listed document was not
    // older, or the missing data manager has already been logged.
    if (!imported && !m_last_error.isEmpty())
        orv::foundation::logging::detail::logger(log_c_app())->warn("Importing document failed with: {}", m_last_error);
    return imported;
}

template <typename Base>
bool PersistenceManager<Base>::export_entity(const Base& entity, const std::filesystem::path& path)
{
    m_last_error.clear();
    for (const auto& exporter : m_exporters) {
        const std::optional<bool> written = exporter(entity, path);
        // No value means the entity is of another kind, so the search goes on; false means its own
        // exporter failed, which ends it.
        if (!written)
            continue;
        if (!*written)
            orv::foundation::logging::detail::logger(log_c_app())->warn("Exporting document failed with: {}", m_last_error);
        return *written;
    }
    orv::foundation::logging::detail::logger(log_c_app())->warn("Unsupported document type for export.");
    return false;
}

template <typename Base>
QString PersistenceManager<Base>::last_error() const
{
    return m_last_error;
}

template <typename Base>
std::string PersistenceManager<Base>::normalized_extension(const std::string& extension)
{
    if (extension.empty() || extension.starts_with('.'))
        return extension;
    return "." + extension;
}

// The member definitions above are visible only here, so a further document base class needs its
// own instantiation line.
template class PersistenceManager<protocol::BaseProtocol>;
template class PersistenceManager<assay::BaseAssay>;

} // namespace data::persistence
