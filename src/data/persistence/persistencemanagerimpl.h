#pragma once

// The registration of a document kind: the importer and exporter closures
// over the kind's document file persistor. Included only where kinds are
// registered, to keep the persistor and record templates out of other files.

#include "data/persistence/persistencemanager.h"
#include "foundation/data/datamanager.h"
#include "foundation/data/datamodel.h"
#include "foundation/data/persistence/serializabledatapersistor.h"

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace data::persistence {

namespace persistence_manager_detail {

// The entity type of a data manager's storage.
template <typename Storage>
struct StorageEntity;
template <typename Entity>
struct StorageEntity<orv::foundation::data::DataStorage<Entity>>
{
    using type = Entity;
};

QString path_text(const std::filesystem::path& path);
void log_missing_data_manager(const std::string& type);
// The verification marks of a protocol come from the file's signature alone:
// a valid one gives "verified" and the meta record's colour, anything else
// neither, whatever the content said.
template <typename CommonRecord>
void apply_signature(CommonRecord& common, bool signature_valid, std::optional<std::string> color)
{
    if (signature_valid) {
        common.verified = true;
        common.verification_color = std::move(color);
    } else {
        common.verified.reset();
        common.verification_color.reset();
    }
}

// Puts the record into the list as the mode says; answers the row's entity, or
// an empty pointer when the listed document is as new as the record or newer.
template <typename Entity, typename Record>
std::shared_ptr<Entity> import_record(orv::foundation::data::DataModel<Entity>& model, Record&& record,
                                      ImportMode mode)
{
    if (mode == ImportMode::AsNew) {
        record.common->set_new_id();
        return model.insert_from_data(0, std::move(record));
    }
    const auto id = record.common->id;
    const int row = model.row_of(id);
    if (row < 0)
        return model.insert_from_data(0, std::move(record));
    if (!(model.rows.at(row)->last_modified() < record.common->last_user_modified))
        return {};
    // Moves the record into the listed entity and reports the row changed;
    // the stored document stays as it was.
    model.add_row(Entity(std::move(record)), 0);
    const int replaced = model.row_of(id);
    return replaced < 0 ? nullptr : model.rows.at(replaced);
}

} // namespace persistence_manager_detail

template <typename Base>
template <typename DataManagerT>
void PersistenceManager<Base>::register_type(const std::string& type, int version, const std::string& extension)
{
    namespace detail = persistence_manager_detail;
    using Entity = typename detail::StorageEntity<typename DataManagerT::Storage>::type;
    using Record = typename Entity::Record;
    using Persistor = orv::foundation::data::persistence::SerializableDataPersistor<Record>;

    const auto persistor = std::make_shared<Persistor>(type, version, normalized_extension(extension));

    m_importers.insert_or_assign(
        type, [this, persistor, type](const std::filesystem::path& path, ImportMode mode) -> std::shared_ptr<Base> {
            auto document = persistor->read(detail::path_text(path));
            if (!document) {
                m_last_error = persistor->error();
                return {};
            }
            Record record = std::move(document->record);
            if constexpr (requires { record.common->verified; })
                detail::apply_signature(*record.common, document->signature_valid,
                                        std::move(document->verification_color));
            const auto manager = orv::foundation::data::find_data_manager<DataManagerT>(*m_registry);
            if (!manager) {
                detail::log_missing_data_manager(type);
                return {};
            }
            // A new row whose store the database refuses stays listed: the data
            // manager reports it and stores it once the database takes it.
            return detail::import_record(manager->data_model(), std::move(record), mode);
        });

    m_exporters.push_back([this, persistor](const Base& entity,
                                            const std::filesystem::path& path) -> std::optional<bool> {
        const auto* typed = dynamic_cast<const Entity*>(&entity);
        if (!typed)
            return std::nullopt;
        if (persistor->write(typed->data(), detail::path_text(path)))
            return true;
        m_last_error = persistor->error();
        return false;
    });
}

} // namespace data::persistence
