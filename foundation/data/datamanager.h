#pragma once

#include "foundation/data/basedatamanager.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/datastorage.h"
#include "foundation/data/unstoreddocuments.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QObject>

#include <boost/uuid/uuid.hpp>

#include <memory>
#include <string>
#include <utility>

namespace orv::foundation::data {

template <typename Model, typename Storage>
class DataManager;

// The owner of one document kind: its list model, filled from the database
// at construction, and the database documents, kept in step with the rows.
// Model is a StorableQAbstractListModel that is also the DataModel of the
// storage's entity.
//
// After loading, three direct connections keep the two together: a row whose
// entity reports a change of its stored data is stored; an inserted row is
// stored unless its document exists; a row about to be removed has its
// document deleted. Any other change of a row is not written.
//
// A write that the database refuses is logged and handed to the unstored
// documents (shared by every manager of the database): the row stays as it
// is, and the write is done again by the next successful one of any manager,
// or on request.
template <typename Model, typename Entity>
class DataManager<Model, DataStorage<Entity>> : public BaseDataManager
{
public:
    using Storage = DataStorage<Entity>;
    using ModelType = Model;

    DataManager(std::shared_ptr<Database> database, std::string collection, std::string scope,
                std::shared_ptr<UnstoredDocuments> unstored = nullptr)
        : m_storage(std::make_shared<Storage>(std::move(database), std::move(collection), std::move(scope)))
        , m_unstored(unstored ? std::move(unstored) : std::make_shared<UnstoredDocuments>())
    {
        m_model.add_shared_rows(m_storage->load_shared_entries(), 0);
        // Made after the loaded rows went in, so loading writes nothing
        // through them.
        connect_model();
    }
    ~DataManager() override = default;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    QAbstractItemModel* model() override { return &m_model; }
    Model& data_model() { return m_model; }
    const std::shared_ptr<Storage>& storage() const { return m_storage; }
    const std::shared_ptr<UnstoredDocuments>& unstored_documents() const { return m_unstored; }

    // Whether the database holds the document `id` of this manager's kind. It
    // only reads; a failing query is logged and counts as not stored, so a
    // caller that must know a document was written never takes a failure for
    // success.
    bool is_stored(const boost::uuids::uuid& id) const
    {
        return datastorage_detail::contains(*m_storage->database(), datastorage_detail::id_text(id),
                                            m_storage->collection(), m_storage->scope())
            .value_or(false);
    }

private:
    using EntityPtr = std::shared_ptr<Entity>;

    void connect_model()
    {
        Model* const list = &m_model;
        QObject::connect(
            list, &Model::storable_data_changed, list,
            [this, list](int row) {
                if (row >= 0 && row < list->rows.size())
                    store_document(list->rows.at(row), false);
            },
            Qt::DirectConnection);
        QObject::connect(
            list, &QAbstractItemModel::rowsAboutToBeRemoved, list,
            [this, list](const QModelIndex& /*parent*/, int first, int last) {
                for (int row = first; row <= last; ++row)
                    remove_document(*list->rows.at(row));
            },
            Qt::DirectConnection);
        QObject::connect(
            list, &QAbstractItemModel::rowsInserted, list,
            [this, list](const QModelIndex& /*parent*/, int first, int last) {
                for (int row = first; row <= last; ++row)
                    store_inserted_document(list->rows.at(row));
            },
            Qt::DirectConnection);
    }

    // The refused write of the entity, for the unstored documents.
    UnstoredDocument failure_of(const Entity& entity, bool removal, bool never_stored,
                                const std::exception& error) const
    {
        return {.scope = m_storage->scope(),
                .collection = m_storage->collection(),
                .id = datastorage_detail::id_text(entity.id()),
                .name = entity.name(),
                .removal = removal,
                .never_stored = never_stored,
                .cause = store_failure_cause(error),
                .reason = error.what()};
    }

    // Stored unless the database holds the document already; a lookup that
    // fails counts as a failed store.
    void store_inserted_document(const EntityPtr& entity)
    {
        const std::string id = datastorage_detail::id_text(entity->id());
        bool held = false;
        try {
            held = datastorage_detail::stored(*m_storage->database(), id, m_storage->collection(),
                                              m_storage->scope());
        } catch (const std::exception& error) {
            datastorage_detail::log_store_failure(error);
            m_unstored->failed(failure_of(*entity, false, false, error), rewrite(entity));
            return;
        }
        if (!held)
            store_document(entity, true);
    }

    void store_document(const EntityPtr& entity, bool never_stored)
    {
        try {
            m_storage->write_entry(*entity);
        } catch (const std::exception& error) {
            m_unstored->failed(failure_of(*entity, false, never_stored, error), rewrite(entity));
            return;
        }
        m_unstored->written(m_storage->scope(), m_storage->collection(), datastorage_detail::id_text(entity->id()));
    }

    void remove_document(const Entity& entity)
    {
        const std::string id = datastorage_detail::id_text(entity.id());
        const std::string& scope = m_storage->scope();
        const std::string& collection = m_storage->collection();
        // A document whose first store failed has nothing to delete, unless
        // the database holds it all the same: what it holds is deleted.
        if (const UnstoredDocument* waiting = m_unstored->find(scope, collection, id);
            waiting && waiting->never_stored && !m_storage->holds_entry(entity)) {
            m_unstored->forget(scope, collection, id);
            return;
        }
        try {
            m_storage->delete_entry(id);
        } catch (const std::exception& error) {
            m_unstored->failed(failure_of(entity, true, false, error), [storage = m_storage, id] {
                return taken([&] { storage->delete_entry(id); });
            });
            return;
        }
        m_unstored->written(scope, collection, id);
    }

    // The later write of the entity's state at that time; done at once when
    // the entity is gone meanwhile (its removal replaced the write).
    UnstoredDocuments::Write rewrite(const EntityPtr& entity) const
    {
        return [storage = m_storage, weak = std::weak_ptr<Entity>(entity)] {
            const EntityPtr current = weak.lock();
            return !current || taken([&] { storage->write_entry(*current); });
        };
    }

    // Whether the database took the write.
    template <typename Write>
    static bool taken(const Write& write)
    {
        try {
            write();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // The storage goes last: the model's connections refer to it.
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<UnstoredDocuments> m_unstored;
    Model m_model;
};

// Creates a data manager of type T on the database, collection and scope and
// adds it to the registry; a second manager of one type throws
// std::runtime_error ("The given manager type is already registered: {}").
template <typename T>
void register_data_manager(DataManagerRegistry& registry, std::shared_ptr<Database> database,
                           const std::string& collection, const std::string& scope,
                           std::shared_ptr<UnstoredDocuments> unstored = nullptr)
{
    registry.register_manager<T>(std::move(database), collection, scope, std::move(unstored));
}

// The first registered manager of type T, or an empty pointer.
template <typename T>
std::shared_ptr<T> find_data_manager(const DataManagerRegistry& registry)
{
    for (const auto& manager : registry.managers()) {
        if (auto found = std::dynamic_pointer_cast<T>(manager))
            return found;
    }
    return {};
}

} // namespace orv::foundation::data
