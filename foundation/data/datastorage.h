#pragma once

#include "foundation/data/serializer.h"

#include <boost/uuid/uuid.hpp>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv::foundation::data {

class Database;

// The database work of the data storage that does not depend on the document
// kind. Each failure of the database is logged in the foundation category and
// swallowed where the comment says so.
namespace datastorage_detail {

// The document's id as it is stored: 36 lower-case characters 8-4-4-4-12.
std::string id_text(const boost::uuids::uuid& id);
// Every document text of the collection, the latest "last_user_modified"
// first. A failing query is logged ("Loading storage entries failed: {}")
// and lists nothing.
std::vector<std::string> load_texts(const Database& database, const std::string& collection,
                                    const std::string& scope);
// Parses the serialized record and stores it; throws what parsing or the
// database throws.
void store_text(Database& database, const std::string& text, const std::string& collection,
                const std::string& scope);
// Whether the document is stored; throws what the database throws.
bool stored(const Database& database, const std::string& id, const std::string& collection,
            const std::string& scope);
// Whether the document is stored. A failing query is logged as a failed store
// ("Storing entry failed because of: {}") and answers nothing.
std::optional<bool> contains(const Database& database, const std::string& id, const std::string& collection,
                             const std::string& scope);
// Deletes the document; a failure is logged ("Removing entry failed because
// of: {}"), leaves the document stored and is raised.
void remove(Database& database, const std::string& id, const std::string& collection, const std::string& scope);
void log_load_failure(const std::exception& error);
void log_store_failure(const std::exception& error);

} // namespace datastorage_detail

// The documents of one entity kind in one collection and scope of the
// database. Entity is a stored document class with a `Record` type, a
// constructor from a record, `data()` (a copy of its record) and `id()`;
// Serializer<Record> gives the record's stored text.
template <typename Entity>
class DataStorage
{
public:
    using EntityType = Entity;
    using Record = typename Entity::Record;

    DataStorage(std::shared_ptr<Database> database, std::string collection, std::string scope)
        : m_database(std::move(database)), m_collection(std::move(collection)), m_scope(std::move(scope))
    {
    }

    // The entities of every document that can be read, latest
    // "last_user_modified" first. A document read in an older version is
    // stored back at once in its lifted form; one that cannot be read is
    // logged and left out (and left as it is in the database).
    std::vector<Entity> load_entries()
    {
        // Reserved: a growing vector copies its entities, whose moves may throw.
        std::vector<Entity> entries;
        for_each_loaded_record([&entries](std::size_t count) { entries.reserve(count); },
                               [&entries](Record&& record) { entries.emplace_back(std::move(record)); });
        return entries;
    }

    // load_entries(), each entity built in its own shared object.
    std::vector<std::shared_ptr<Entity>> load_shared_entries()
    {
        std::vector<std::shared_ptr<Entity>> entries;
        for_each_loaded_record([&entries](std::size_t count) { entries.reserve(count); },
                               [&entries](Record&& record) {
                                   entries.push_back(std::make_shared<Entity>(std::move(record)));
                               });
        return entries;
    }

    // Writes the entity's current record under its id; a failure is logged and
    // leaves the stored document as it was.
    void store_entry(const Entity& entity)
    {
        try {
            write_entry(entity);
        } catch (const std::exception& error) {
            datastorage_detail::log_store_failure(error);
        }
    }

    // store_entry() that raises its failure (after logging it) instead.
    void write_entry(const Entity& entity)
    {
        try {
            datastorage_detail::store_text(*m_database, Serializer<Record>::serialize(entity.data()), m_collection,
                                           m_scope);
        } catch (const std::exception& error) {
            datastorage_detail::log_store_failure(error);
            throw;
        }
    }

    // Whether the entity's document is stored; a failing query is logged and
    // answers true, so that nothing is written over a database in trouble.
    bool holds_entry(const Entity& entity) const
    {
        return datastorage_detail::contains(*m_database, datastorage_detail::id_text(entity.id()), m_collection,
                                            m_scope)
            .value_or(true);
    }

    // Deletes the entity's document, if stored; a failure is logged.
    void remove_entry(const Entity& entity)
    {
        try {
            delete_entry(datastorage_detail::id_text(entity.id()));
        } catch (const std::exception&) {
        }
    }

    // Deletes the document `id`, if stored; a failure is logged and raised.
    void delete_entry(const std::string& id)
    {
        datastorage_detail::remove(*m_database, id, m_collection, m_scope);
    }

    const std::shared_ptr<Database>& database() const { return m_database; }
    const std::string& collection() const { return m_collection; }
    const std::string& scope() const { return m_scope; }

private:
    // Every stored record that can be read, in the stored order: `reserve`
    // learns how many texts there are, `take` gets each record. A record
    // read in an older version is stored back at once in its lifted form; one
    // that cannot be read is logged and left out.
    template <typename Reserve, typename Take>
    void for_each_loaded_record(Reserve reserve, Take take)
    {
        const std::vector<std::string> texts = datastorage_detail::load_texts(*m_database, m_collection, m_scope);
        reserve(texts.size());
        for (const std::string& text : texts) {
            try {
                Record record = Serializer<Record>::deserialize(text);
                if (record.was_migrated())
                    store_entry(Entity(Record(record)));
                take(std::move(record));
            } catch (const std::exception& error) {
                datastorage_detail::log_load_failure(error);
            }
        }
    }

    std::shared_ptr<Database> m_database;
    std::string m_collection;
    std::string m_scope;
};

} // namespace orv::foundation::data
