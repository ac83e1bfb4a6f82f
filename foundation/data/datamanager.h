#pragma once

#include "foundation/data/basedatamanager.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/datastorage.h"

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
template <typename Model, typename Entity>
class DataManager<Model, DataStorage<Entity>> : public BaseDataManager
{
public:
    using Storage = DataStorage<Entity>;
    using ModelType = Model;

    DataManager(std::shared_ptr<Database> database, std::string collection, std::string scope)
        : m_storage(std::make_shared<Storage>(std::move(database), std::move(collection), std::move(scope)))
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
    void connect_model()
    {
        Model* const list = &m_model;
        Storage* const storage = m_storage.get();
        QObject::connect(
            list, &Model::storable_data_changed, list,
            [list, storage](int row) {
                if (row >= 0 && row < list->rows.size())
                    storage->store_entry(*list->rows.at(row));
            },
            Qt::DirectConnection);
        QObject::connect(
            list, &QAbstractItemModel::rowsAboutToBeRemoved, list,
            [list, storage](const QModelIndex& /*parent*/, int first, int last) {
                for (int row = first; row <= last; ++row)
                    storage->remove_entry(*list->rows.at(row));
            },
            Qt::DirectConnection);
        QObject::connect(
            list, &QAbstractItemModel::rowsInserted, list,
            [list, storage](const QModelIndex& /*parent*/, int first, int last) {
                for (int row = first; row <= last; ++row) {
                    const Entity& entity = *list->rows.at(row);
                    if (!storage->holds_entry(entity))
                        storage->store_entry(entity);
                }
            },
            Qt::DirectConnection);
    }

    // The storage goes last: the model's connections refer to it.
    std::shared_ptr<Storage> m_storage;
    Model m_model;
};

// Creates a data manager of type T on the database, collection and scope and
// adds it to the registry; a second manager of one type throws
// std::runtime_error ("The given manager type is already registered: {}").
template <typename T>
void register_data_manager(DataManagerRegistry& registry, std::shared_ptr<Database> database,
                           const std::string& collection, const std::string& scope)
{
    registry.register_manager<T>(std::move(database), collection, scope);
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
