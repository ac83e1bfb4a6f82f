#include "foundation/data/database.h"

#include "foundation/data/detail/databasesalvage.h"
#include "foundation/data/detail/sqlite.h"
#include "foundation/util/timepoint.h"
#include "foundation/logging/logger.h"

#include <QUuid>

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <exception>
#include <limits>
#include <string_view>
#include <system_error>

namespace orv::foundation::data {
namespace {

const std::string modifier_collection = "meta_modifier";
const std::string modifier_scope = "_default";
const std::string property_name = "name";
const std::string property_version = "version";

auto log()
{
    return logging::detail::logger(log_c_foundation());
}

// A document counts when it has an "id" member; a JSON null counts as present.
#define HAS_ID "json_type(body, '$.id') IS NOT NULL"

// Tables: the collections that exist (only a store creates one) and the
// documents, each row one whole JSON object under its scope, collection and
// id. A row is replaced, never patched, so every committed state of a
// document is complete.
//
// The documents that count (those with an "id") are indexed by identifier,
// so a lookup or a count reads the index instead of each body's JSON.
constexpr const char* schema_sql = R"sql(
CREATE TABLE IF NOT EXISTS collections (
    scope TEXT NOT NULL,
    name TEXT NOT NULL,
    PRIMARY KEY (scope, name));
CREATE TABLE IF NOT EXISTS documents (
    scope TEXT NOT NULL,
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    body TEXT NOT NULL CHECK (json_valid(body)),
    UNIQUE (scope, collection, id));
CREATE INDEX IF NOT EXISTS documents_with_id ON documents (scope, collection, id) WHERE )sql" HAS_ID R"sql(;
)sql";

// Newest first by one member, in the collation of JSON values (objects above
// arrays above texts above numbers above true, false and null), documents
// without the member last; ties go to the most recently written row. `path`
// is the member's JSON path as SQL: a parameter, or a literal that an index
// of the same terms serves; `direction` follows each term (an index lists
// them without one and is walked backwards).
std::string order_terms(const std::string& path, std::string_view direction)
{
    return fmt::format("CASE json_type(body, {0})"
                       " WHEN 'object' THEN 7 WHEN 'array' THEN 6 WHEN 'text' THEN 5 WHEN 'integer' THEN 4"
                       " WHEN 'real' THEN 4 WHEN 'true' THEN 3 WHEN 'false' THEN 2 WHEN 'null' THEN 1 ELSE 0 END"
                       "{1}, json_extract(body, {0}){1}",
                       path, direction);
}

// The documents of a scope and collection, newest first by the order terms,
// then by rowid; at most ?4 of them.
std::string load_ordered_sql(const std::string& path)
{
    return "SELECT body FROM documents WHERE scope = ?1 AND collection = ?2 AND " HAS_ID " ORDER BY "
        + order_terms(path, " DESC") + ", rowid DESC LIMIT ?4";
}

// The member name as a JSON path of one quoted label. SQLite's path syntax
// has no escapes, so names that JSON text would escape cannot be looked up.
std::string order_path(const std::string& order_key)
{
    const bool representable = std::none_of(order_key.begin(), order_key.end(), [](unsigned char c) {
        return c == '"' || c == '\\' || c < 0x20;
    });
    if (!representable)
        throw std::invalid_argument(fmt::format("Invalid order key: '{}'", order_key));
    return "$.\"" + order_key + "\"";
}

// An order key that the callers load by again and again: the data managers
// list by "last_user_modified", every store looks up the newest modifier
// record by "last_modified". Each has an index over its order terms (the
// rowid, last in every index, breaks ties), so loading walks that index
// instead of reading and sorting every body.
struct IndexedOrderKey
{
    explicit IndexedOrderKey(const std::string& order_key)
        : key(order_key)
    {
        const std::string path = "'" + order_path(key) + "'";
        index_sql = fmt::format("CREATE INDEX IF NOT EXISTS documents_by_{} ON documents (scope, collection, {})"
                                " WHERE " HAS_ID,
                                key, order_terms(path, ""));
        load_sql = load_ordered_sql(path);
    }

    std::string key;
    std::string index_sql;
    std::string load_sql;
};

const std::array<IndexedOrderKey, 2>& indexed_order_keys()
{
    static const std::array<IndexedOrderKey, 2> keys{IndexedOrderKey("last_user_modified"),
                                                     IndexedOrderKey("last_modified")};
    return keys;
}

const std::string& generic_load_ordered_sql()
{
    static const std::string sql = load_ordered_sql("?3");
    return sql;
}

// The body's own "id" is compared, because the index answers the condition
// alone: a damaged index can name the row of another document.
constexpr const char* load_by_id_sql = "SELECT body, json_extract(body, '$.id') IS ?3 FROM documents"
                                       " INDEXED BY documents_with_id"
                                       " WHERE scope = ?1 AND collection = ?2 AND id = ?3 AND " HAS_ID;
constexpr const char* stored_row_sql = "SELECT rowid FROM documents INDEXED BY documents_with_id"
                                      " WHERE scope = ?1 AND collection = ?2 AND id = ?3 AND " HAS_ID;
constexpr const char* count_sql =
    "SELECT count(*) FROM documents INDEXED BY documents_with_id WHERE scope = ?1 AND collection = ?2 AND " HAS_ID;
constexpr const char* remove_sql = "DELETE FROM documents WHERE scope = ?1 AND collection = ?2 AND id = ?3";
constexpr const char* collection_exists_sql = "SELECT 1 FROM collections WHERE scope = ?1 AND name = ?2";
constexpr const char* create_collection_sql = "INSERT OR IGNORE INTO collections (scope, name) VALUES (?1, ?2)";
// REPLACE deletes the old row and inserts a new one, so the replacement also
// gets the newest rowid (the tie-breaker of the ordered load).
constexpr const char* write_document_sql =
    "INSERT OR REPLACE INTO documents (scope, collection, id, body) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* modifiers_sql =
    "SELECT json_extract(body, '$.name'), json_extract(body, '$.version') FROM documents"
    " WHERE scope = ?1 AND collection = ?2 AND " HAS_ID " GROUP BY 1, 2 ORDER BY min(rowid)";

bool is_identifier(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Scope and collection names are checked although they are bound as
// parameters: they name storage places and must stay plain identifiers.
void check_place(const std::string& collection, const std::string& scope)
{
    if (!is_identifier(scope))
        throw std::invalid_argument(fmt::format("Invalid scope name: '{}'", scope));
    if (!is_identifier(collection))
        throw std::invalid_argument(fmt::format("Invalid collection name: '{}'", collection));
}

// The database name becomes a file name in the given folder.
void check_database_name(const std::string& name)
{
    const bool valid = !name.empty() && name.front() != '.'
        && std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '_' || c == '-' || c == '.';
           });
    if (!valid)
        throw std::invalid_argument(fmt::format("Invalid database name: '{}'", name));
}

std::int64_t clamped_limit(std::size_t limit)
{
    constexpr auto greatest = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(limit, greatest));
}

std::filesystem::path database_file(const std::string& name, const std::optional<std::filesystem::path>& directory)
{
    if (!directory) {
        log()->info("Opening database at program location");
        return Database::file_path(name, directory);
    }
    log()->info("Opening database at {}", directory->string());
    std::error_code error;
    std::filesystem::create_directories(*directory, error);
    if (error)
        throw DatabaseError(DatabaseError::Domain::System, error.value(),
                            fmt::format("Can't create folder {}: {}", directory->string(), error.message()));
    return Database::file_path(name, directory);
}

using detail::is_damage;

int read_schema_version(const detail::SqliteConnection& connection)
{
    detail::SqliteStatement query(connection, "PRAGMA user_version");
    return query.step() ? static_cast<int>(query.column_int64(0)) : 0;
}

// The tables and indexes; a new file (mark 0) gets `schema_version`, a file
// that carries a mark keeps it, a later schema's greater one included. An
// existing file is not written.
void create_schema(detail::SqliteConnection& connection, int schema_version)
{
    connection.execute(schema_sql);
    for (const auto& order : indexed_order_keys())
        connection.execute(order.index_sql.c_str());
    if (read_schema_version(connection) == 0)
        connection.execute(fmt::format("PRAGMA user_version = {}", schema_version).c_str());
}

// A write-ahead journal that is still there when the database opens was left
// by a program that ended without closing it, or belongs to another file.
bool has_left_over_journal(const std::filesystem::path& file)
{
    std::filesystem::path journal = file;
    journal += "-wal";
    std::error_code error;
    return std::filesystem::file_size(journal, error) > 0 && !error;
}

void log_modifier_failure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        log()->error("Refreshing the modifier record failed; the document is stored: {}", error.what());
    } catch (...) {
        log()->error("Refreshing the modifier record failed; the document is stored");
    }
}

} // namespace

DatabaseError::DatabaseError(Domain domain, int code, const std::string& message)
    : std::runtime_error(message)
    , m_domain(domain)
    , m_code(code)
{
}

namespace detail {

class DatabasePrivate
{
public:
    DatabasePrivate(Database* owner, std::filesystem::path database_path, DatabaseModifier writer)
        : q(owner)
        , file(std::move(database_path))
        , modifier(std::move(writer))
    {
        damage = finish_interrupted_rescue(file);
        notice_marker_left = damage.has_value();
        open();
        // A journal left behind can hold pages of another file: its pages
        // are checked before anything is written.
        if (left_over_journal && !quick_check_passes())
            mend_damage("the database does not pass its check");
        prepare_schema();
    }

    // Opens the file. SQLite reads the file's header here: a file that is
    // no database, or is shorter than its header says, fails now.
    void open()
    {
        left_over_journal = has_left_over_journal(file);
        connection = std::make_unique<SqliteConnection>(file);
        if (busy_timeout)
            connection->set_busy_timeout(*busy_timeout);
        // WAL keeps readers and one writer apart without blocking each other;
        // FULL syncs every commit, so a committed store survives a crash of
        // the program and of the machine.
        connection->execute("PRAGMA journal_mode = WAL");
        connection->execute("PRAGMA synchronous = FULL");
    }

    // SQLite opens a file that cannot be written for reading alone, and the
    // connection stays so after the file became writable: before a write, a
    // read-only connection is opened anew, which takes writes once the file
    // does (and refuses them as before while it does not).
    void reopen_if_read_only()
    {
        if (!unrescued && sqlite3_db_readonly(connection->handle(), "main") == 1)
            open();
    }

    void prepare_schema()
    {
        guarded([this] {
            SqliteTransaction transaction(*connection);
            create_schema(*connection, Database::SCHEMA_VERSION);
            transaction.commit();
            schema_version = read_schema_version(*connection);
        });
    }

    bool quick_check_passes() const
    {
        try {
            SqliteStatement check(*connection, "PRAGMA quick_check(1)");
            return check.step() && check.column_text(0) == "ok";
        } catch (const DatabaseError& error) {
            if (!is_damage(error))
                throw;
            return false;
        }
    }

    // Runs `operation`; when it meets damage, mends the database and runs it
    // once more on the mended file.
    template <typename Operation>
    auto guarded(Operation&& operation) -> decltype(operation())
    {
        try {
            return operation();
        } catch (const DatabaseError& error) {
            if (!is_damage(error) || unrescued)
                throw;
            mend_damage(error.what());
        }
        return operation();
    }

    // A damaged file that could not be rescued takes no writes.
    void refuse_writes_when_unrescued() const
    {
        if (unrescued)
            throw DatabaseError(DatabaseError::Domain::Sqlite, SQLITE_CORRUPT,
                                fmt::format("The database {} is damaged and could not be rescued", file.string()));
    }

    // Copies the damaged file aside before anything is written to it, then
    // puts a file rebuilt from every readable document in its place. Where
    // the disk lacks the room for both, or the copy or the new file cannot be
    // made, the readable documents are served from memory and the damaged
    // file is left as it is. A failure to read it other than its damage ends
    // the rescue and is raised.
    void mend_damage(const std::string& cause)
    {
        log()->error("The database {} is damaged: {}", file.string(), cause);
        // Closing the connection must not merge the journal into the damaged file.
        sqlite3_db_config(connection->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const Salvage salvage = salvage_documents(*connection, Database::SCHEMA_VERSION);
        DatabaseDamage found{.unreadable_documents = salvage.unreadable_documents};
        const std::optional<std::filesystem::path> earlier_copy = existing_copy(file);
        const std::uintmax_t size = stored_size(file);
        const std::uintmax_t room_needed = (earlier_copy ? 0 : size) + size;
        found.copy = earlier_copy.value_or(std::filesystem::path());
        try {
            if (free_room(file) < room_needed)
                throw DatabaseError(DatabaseError::Domain::System, ENOSPC,
                                    fmt::format("{} bytes of free room are needed", room_needed));
            if (!earlier_copy) {
                found.copy = copy_damaged_file(file);
                log()->warn("Copied the damaged database to {}", found.copy.string());
            }
            found.unreadable_documents += write_rebuilt_file(file, salvage, create_schema);
        } catch (const DatabaseError& error) {
            log()->error("Rescuing the damaged database failed: {}", error.what());
            found.rebuilt = false;
            if (is_lack_of_room(error))
                found.room_needed = room_needed;
            else
                found.failure = error.what();
            work_on_in_memory(salvage, found);
            return;
        }
        keep_notice(found);
        connection.reset();
        try {
            swap_in_rebuilt_file(file);
        } catch (const DatabaseError&) {
            open();
            throw;
        }
        open();
        log()->warn("Rebuilt the database from {} readable rows; {} documents could not be read",
                    salvage.rows.size(), found.unreadable_documents);
        rescue_step("notice");
        give_notice(std::move(found));
    }

    // The readable documents, served from memory from now on; the damaged
    // file is closed as it is.
    void work_on_in_memory(const Salvage& salvage, DatabaseDamage& found)
    {
        connection = std::make_unique<SqliteConnection>(":memory:");
        unrescued = true;
        found.unreadable_documents += fill_with_salvage(*connection, salvage, create_schema);
        give_notice(std::move(found));
    }

    // The marker that keeps the notice until it was given.
    void keep_notice(const DatabaseDamage& found)
    {
        try {
            write_rescue_marker(file, found);
            notice_marker_left = true;
        } catch (const DatabaseError& error) {
            log()->error("The notice of the rescue is given once only: {}", error.what());
        }
    }

    void give_notice(DatabaseDamage&& found)
    {
        damage = std::move(found);
        for (const auto& handler : damage_handlers)
            handler(*damage);
        if (!damage_handlers.empty())
            notice_given();
    }

    void notice_given()
    {
        if (!notice_marker_left)
            return;
        remove_rescue_marker(file);
        notice_marker_left = false;
    }

    // Runs a write. After a write that another connection's lock refused,
    // the next ones try once without waiting until one gets through, so a
    // database that stays locked costs the caller one short wait, not one
    // per write.
    template <typename Write>
    auto writing(Write&& write) -> decltype(write())
    {
        const auto wait = busy_timeout.value_or(SqliteConnection::default_busy_timeout);
        connection->set_busy_timeout(locked_out ? std::chrono::milliseconds{0} : wait);
        try {
            auto result = write();
            connection->set_busy_timeout(wait);
            locked_out = false;
            return result;
        } catch (const DatabaseError& error) {
            if (connection)
                connection->set_busy_timeout(wait);
            locked_out = error.domain() == DatabaseError::Domain::Sqlite && (error.code() & 0xff) == SQLITE_BUSY;
            throw;
        }
    }

    bool collection_exists(const std::string& collection, const std::string& scope) const
    {
        SqliteStatement query(*connection, collection_exists_sql);
        query.bind(1, scope).bind(2, collection);
        return query.step();
    }

    std::vector<std::string> load_ordered(std::size_t limit, const std::string& collection, const std::string& scope,
                                          const std::string& order_key) const
    {
        const auto& indexed = indexed_order_keys();
        const auto order = std::find_if(indexed.begin(), indexed.end(),
                                        [&](const IndexedOrderKey& candidate) { return candidate.key == order_key; });
        SqliteStatement query(*connection, order != indexed.end() ? order->load_sql.c_str()
                                                                 : generic_load_ordered_sql().c_str());
        query.bind(1, scope).bind(2, collection).bind(4, clamped_limit(limit));
        if (order == indexed.end())
            query.bind(3, order_path(order_key));
        std::vector<std::string> documents;
        while (query.step())
            documents.push_back(query.column_text(0));
        return documents;
    }

    std::optional<std::string> load_by_id(const std::string& id, const std::string& collection,
                                          const std::string& scope) const
    {
        SqliteStatement query(*connection, load_by_id_sql);
        query.bind(1, scope).bind(2, collection).bind(3, id);
        if (!query.step())
            return std::nullopt;
        if (query.column_int64(1) != 1)
            throw DatabaseError(DatabaseError::Domain::Sqlite, SQLITE_CORRUPT,
                                fmt::format("The identifier index names another document for {}", id));
        return query.column_text(0);
    }

    // Checks, stamps and writes one document; the caller holds the transaction.
    void write_document(nlohmann::json& document, const std::string& collection, const std::string& scope)
    {
        if (!document.is_object() || !document.contains(Database::PROPERTY_ID)
            || !document.contains(Database::PROPERTY_LAST_MODIFIED)) {
            throw DBPropertyMissing(fmt::format("Expected property '{}' and '{}' not found in json doc: {}",
                                                Database::PROPERTY_ID, Database::PROPERTY_LAST_MODIFIED,
                                                document.dump()));
        }
        document[Database::PROPERTY_LAST_MODIFIED] = util::serialize_timepoint(util::current_timepoint());
        // Raises the JSON library's type error 302 for an "id" that is no text.
        const auto id = document[Database::PROPERTY_ID].get<std::string>();
        const std::string body = document.dump();

        SqliteStatement create(*connection, create_collection_sql);
        create.bind(1, scope).bind(2, collection);
        create.step();
        SqliteStatement write(*connection, write_document_sql);
        write.bind(1, scope).bind(2, collection).bind(3, id).bind(4, body);
        write.step();
        // Looked up as every later read looks it up: a damaged index that
        // does not lead to the new row would lose the document unnoticed.
        SqliteStatement written(*connection, stored_row_sql);
        written.bind(1, scope).bind(2, collection).bind(3, id);
        if (!written.step() || written.column_int64(0) != sqlite3_last_insert_rowid(connection->handle()))
            throw DatabaseError(DatabaseError::Domain::Sqlite, SQLITE_CORRUPT,
                                fmt::format("The stored document {} does not read back", id));
    }

    // Writes the modifier record; the caller holds the transaction.
    void refresh_modifier()
    {
        nlohmann::json record = {
            {Database::PROPERTY_ID, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
            {Database::PROPERTY_LAST_MODIFIED, util::serialize_timepoint(util::current_timepoint())},
            {property_name, modifier.name},
            {property_version, modifier.version},
        };
        const auto newest =
            load_ordered(1, modifier_collection, modifier_scope, Database::PROPERTY_LAST_MODIFIED);
        if (!newest.empty()) {
            if (const auto previous = read_modifier(newest.front())) {
                if (previous->first == modifier && !previous->second.empty())
                    record[Database::PROPERTY_ID] = previous->second;
            } else {
                log()->error("Couldn't parse previous modifier: {}", newest.front());
            }
        }
        write_document(record, modifier_collection, modifier_scope);
    }

    // Refreshes the modifier record inside the caller's transaction; a
    // failure undoes that refresh alone and is handed back, not raised.
    std::exception_ptr try_refresh_modifier()
    {
        connection->execute("SAVEPOINT modifier");
        try {
            refresh_modifier();
            connection->execute("RELEASE modifier");
            return nullptr;
        } catch (...) {
            const auto failure = std::current_exception();
            connection->execute("ROLLBACK TO modifier");
            connection->execute("RELEASE modifier");
            return failure;
        }
    }

    // The modifier and the record id of a stored modifier record, or nothing
    // when the record is unreadable.
    static std::optional<std::pair<DatabaseModifier, std::string>> read_modifier(const std::string& text)
    {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object())
            return std::nullopt;
        const auto name = json.find(property_name);
        const auto version = json.find(property_version);
        const auto id = json.find(Database::PROPERTY_ID);
        if (name == json.end() || version == json.end() || !name->is_string() || !version->is_string())
            return std::nullopt;
        // A record without a text id is readable but cannot be overwritten.
        std::string record_id = id != json.end() && id->is_string() ? id->get<std::string>() : std::string();
        return std::pair{DatabaseModifier{name->get<std::string>(), version->get<std::string>()}, record_id};
    }

    Database* q;
    std::filesystem::path file;
    std::unique_ptr<SqliteConnection> connection;
    DatabaseModifier modifier;
    std::optional<std::chrono::milliseconds> busy_timeout;
    bool left_over_journal = false;
    // The last write failed because another connection held the lock.
    bool locked_out = false;
    // The file is damaged and could not be rescued: the readable documents
    // are in memory, and writes are refused.
    bool unrescued = false;
    bool notice_marker_left = false;
    int schema_version = 0;
    std::optional<DatabaseDamage> damage;
    std::vector<std::function<void(const DatabaseDamage&)>> damage_handlers;
};

} // namespace detail

Database::Database(const std::string& name, const DatabaseModifier& modifier,
                   const std::optional<std::filesystem::path>& directory)
{
    check_database_name(name);
    const auto file = database_file(name, directory);
    d = std::make_unique<detail::DatabasePrivate>(this, file, modifier);
}

Database::~Database() = default;

void Database::store(const nlohmann::json& document, const std::string& collection, const std::string& scope)
{
    nlohmann::json copy = document;
    store(std::move(copy), collection, scope);
}

void Database::store(nlohmann::json&& document, const std::string& collection, const std::string& scope)
{
    check_place(collection, scope);
    // The document and the modifier record go into one commit, so a store
    // syncs the disk once. A failing refresh of the modifier record leaves
    // the document to be committed and is only logged: the document is
    // stored, and a caller told otherwise would take it for lost.
    d->reopen_if_read_only();
    const std::exception_ptr modifier_failure = d->writing([&] {
        return d->guarded([&] {
            d->refuse_writes_when_unrescued();
            detail::SqliteTransaction transaction(*d->connection);
            d->write_document(document, collection, scope);
            std::exception_ptr failure = d->try_refresh_modifier();
            transaction.commit();
            return failure;
        });
    });
    if (modifier_failure)
        log_modifier_failure(modifier_failure);
}

std::vector<std::string> Database::load(std::size_t limit, const std::string& collection, const std::string& scope,
                                        const std::string& order_key) const
{
    check_place(collection, scope);
    order_path(order_key); // refuses an unusable key even when nothing is stored yet
    return d->guarded([&]() -> std::vector<std::string> {
        if (!d->collection_exists(collection, scope))
            return {};
        return d->load_ordered(limit, collection, scope, order_key);
    });
}

std::string Database::load(const std::string& id, const std::string& collection, const std::string& scope) const
{
    check_place(collection, scope);
    // No collection, no document: a store writes both in one transaction, so
    // the lookup alone answers for a missing collection too.
    const std::optional<std::string> document = d->guarded([&] { return d->load_by_id(id, collection, scope); });
    if (!document)
        throw DBEntryNotFound(fmt::format("Did not find an entry for id {}.", id));
    return *document;
}

bool Database::contains(const std::string& id, const std::string& collection, const std::string& scope) const
{
    check_place(collection, scope);
    return d->guarded([&] { return d->load_by_id(id, collection, scope).has_value(); });
}

void Database::remove(const std::string& id, const std::string& collection, const std::string& scope)
{
    check_place(collection, scope);
    d->reopen_if_read_only();
    d->writing([&] {
        return d->guarded([&] {
            d->refuse_writes_when_unrescued();
            detail::SqliteStatement statement(*d->connection, remove_sql);
            statement.bind(1, scope).bind(2, collection).bind(3, id);
            return statement.step();
        });
    });
}

std::uint64_t Database::count(const std::string& collection, const std::string& scope) const
{
    check_place(collection, scope);
    return d->guarded([&] {
        detail::SqliteStatement query(*d->connection, count_sql);
        query.bind(1, scope).bind(2, collection);
        return query.step() ? static_cast<std::uint64_t>(query.column_int64(0)) : std::uint64_t{0};
    });
}

std::vector<DatabaseModifier> Database::modifiers() const
{
    return d->guarded([&] {
        detail::SqliteStatement query(*d->connection, modifiers_sql);
        query.bind(1, modifier_scope).bind(2, modifier_collection);
        std::vector<DatabaseModifier> result;
        while (query.step())
            result.push_back({query.column_text(0), query.column_text(1)});
        return result;
    });
}

std::filesystem::path Database::file_path(const std::string& name, const std::optional<std::filesystem::path>& directory)
{
    const std::string file_name = name + ".sqlite3";
    return directory ? *directory / file_name : std::filesystem::path(file_name);
}

const std::filesystem::path& Database::file() const
{
    return d->file;
}

int Database::schema_version() const
{
    return d->schema_version;
}

std::optional<DatabaseDamage> Database::damage() const
{
    return d->damage;
}

void Database::on_damage(std::function<void(const DatabaseDamage&)> handler)
{
    d->damage_handlers.push_back(std::move(handler));
    if (!d->damage)
        return;
    d->damage_handlers.back()(*d->damage);
    d->notice_given();
}

void Database::set_busy_timeout(std::chrono::milliseconds wait)
{
    d->busy_timeout = wait;
    d->connection->set_busy_timeout(wait);
}

} // namespace orv::foundation::data
