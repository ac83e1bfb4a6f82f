#pragma once

// The entry points for importing and exporting document files of one
// document base class: per file type id an importer that turns a file into a
// new or updated row of the matching data manager, and the exporters that
// write a document of their kind to a file.

#include "data/persistence/importmode.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv::foundation::data {
class DataManagerRegistry;
}

namespace data::persistence {

template <typename Base>
class PersistenceManager
{
public:
    using Importer = std::function<std::shared_ptr<Base>(const std::filesystem::path&, ImportMode)>;
    using Exporter = std::function<std::optional<bool>(const Base&, const std::filesystem::path&)>;

    explicit PersistenceManager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry);
    ~PersistenceManager();
    // The closures refer to this object: it never moves.
    PersistenceManager(const PersistenceManager&) = delete;
    PersistenceManager& operator=(const PersistenceManager&) = delete;

    // Registers the document kind of the data manager type for the file type
    // id, format version and file name extension (with or without its dot).
    // Defined in persistencemanagerimpl.h, included where a kind is registered.
    template <typename DataManagerT>
    void register_type(const std::string& type, int version, const std::string& extension);

    // The imported document's row entity, or an empty pointer when nothing was
    // imported (the reason is logged; last_error() holds the file's failure).
    std::shared_ptr<Base> import(const std::filesystem::path& path, ImportMode mode);
    // Whether a document file was written for the entity.
    bool export_entity(const Base& entity, const std::filesystem::path& path);
    // The text of the last failure of import() or export_entity(), emptied at
    // the start of each.
    QString last_error() const;

    // The extension with a leading "." (unchanged when empty or dotted).
    static std::string normalized_extension(const std::string& extension);

private:
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> m_registry;
    std::unordered_map<std::string, Importer> m_importers;
    std::vector<Exporter> m_exporters;
    QString m_last_error;
};

} // namespace data::persistence
