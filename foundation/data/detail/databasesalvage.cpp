#include "foundation/data/detail/databasesalvage.h"

#include "foundation/data/database.h"
#include "foundation/data/detail/sqlite.h"
#include "foundation/logging/logger.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <system_error>
#include <tuple>

namespace orv::foundation::data::detail {
namespace {

auto log()
{
    return logging::detail::logger(log_c_foundation());
}

using DocumentKey = std::tuple<std::string, std::string, std::string>;

// The modifier records are the database's own; losing one loses no work.
bool is_users_document(const DocumentKey& key)
{
    return std::get<1>(key) != "meta_modifier";
}

// Runs `read` and reports whether it got through; a failure is logged.
template <typename Read>
bool tolerate(const char* what, Read&& read)
{
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        log()->warn("Reading the damaged database: {} failed: {}", what, error.what());
        return false;
    }
}

// The documents the identifier index of the unique constraint names, as far
// as it can be read: the index pages lie apart from the rows, so they mostly
// survive the damage of a data page and tell which documents it cost.
std::set<DocumentKey> indexed_documents(const SqliteConnection& connection, std::int64_t& greatest_rowid)
{
    std::set<DocumentKey> keys;
    tolerate("the identifier index", [&] {
        SqliteStatement query(connection, "SELECT scope, collection, id, rowid FROM documents"
                                          " INDEXED BY sqlite_autoindex_documents_1");
        while (query.step()) {
            keys.emplace(query.column_text(0), query.column_text(1), query.column_text(2));
            greatest_rowid = std::max(greatest_rowid, query.column_int64(3));
        }
    });
    tolerate("the greatest row", [&] {
        SqliteStatement query(connection, "SELECT max(rowid) FROM documents");
        if (query.step())
            greatest_rowid = std::max(greatest_rowid, query.column_int64(0));
    });
    return keys;
}

// Every readable row with a rowid of at most `greatest_rowid`: each lookup
// finds the next row at or after a rowid; one that fails steps over that
// rowid alone, so the rows behind a damaged page are still found.
std::vector<SalvagedRow> readable_rows(const SqliteConnection& connection, std::int64_t greatest_rowid)
{
    std::vector<SalvagedRow> rows;
    std::int64_t next = 1;
    while (next <= greatest_rowid) {
        try {
            SqliteStatement query(connection, "SELECT rowid, scope, collection, id, body FROM documents"
                                              " WHERE rowid >= ?1 ORDER BY rowid LIMIT 1");
            query.bind(1, next);
            if (!query.step())
                break;
            SalvagedRow row{query.column_int64(0), query.column_text(1), query.column_text(2),
                            query.column_text(3), query.column_text(4)};
            next = row.rowid + 1;
            // A damaged page can also read as rows of garbage.
            if (nlohmann::json::accept(row.body))
                rows.push_back(std::move(row));
        } catch (const DatabaseError&) {
            ++next;
        }
    }
    return rows;
}

std::string damaged_copy_name(const std::filesystem::path& file, int attempt)
{
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const std::string suffix = attempt == 0 ? std::string() : fmt::format("-{}", attempt);
    return fmt::format("{}-damaged-{}{}{}", file.stem().string(), date.toStdString(), suffix,
                       file.extension().string());
}

std::filesystem::path journal_of(const std::filesystem::path& file, const char* suffix)
{
    std::filesystem::path journal = file;
    journal += suffix;
    return journal;
}

[[noreturn]] void fail_on_file(const std::string& what, const std::error_code& error)
{
    throw DatabaseError(DatabaseError::Domain::System, error.value(), fmt::format("{}: {}", what, error.message()));
}

} // namespace

Salvage salvage_documents(const SqliteConnection& connection, int default_schema_version)
{
    Salvage salvage;
    salvage.schema_version = default_schema_version;
    tolerate("the schema mark", [&] {
        SqliteStatement query(connection, "PRAGMA user_version");
        if (query.step())
            salvage.schema_version = static_cast<int>(query.column_int64(0));
    });

    std::int64_t greatest_rowid = 0;
    const std::set<DocumentKey> indexed = indexed_documents(connection, greatest_rowid);
    salvage.rows = readable_rows(connection, greatest_rowid);

    std::set<DocumentKey> readable;
    std::set<std::pair<std::string, std::string>> collections;
    for (const SalvagedRow& row : salvage.rows) {
        readable.emplace(row.scope, row.collection, row.id);
        collections.emplace(row.scope, row.collection);
    }
    tolerate("the collections", [&] {
        SqliteStatement query(connection, "SELECT scope, name FROM collections");
        while (query.step())
            collections.emplace(query.column_text(0), query.column_text(1));
    });
    salvage.collections.assign(collections.begin(), collections.end());
    salvage.unreadable_documents = static_cast<std::uint64_t>(
        std::count_if(indexed.begin(), indexed.end(),
                      [&](const DocumentKey& key) { return is_users_document(key) && !readable.contains(key); }));
    return salvage;
}

std::filesystem::path copy_damaged_file(const std::filesystem::path& file)
{
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path copy = file.parent_path() / damaged_copy_name(file, attempt);
        if (std::filesystem::exists(copy, error) || std::filesystem::exists(journal_of(copy, "-wal"), error))
            continue;
        if (!std::filesystem::copy_file(file, copy, error))
            fail_on_file(fmt::format("Can't copy the damaged database {} to {}", file.string(), copy.string()), error);
        // The journal holds the newest pages: the copy reads as the damaged file did.
        const std::filesystem::path journal = journal_of(file, "-wal");
        if (std::filesystem::exists(journal, error)
            && !std::filesystem::copy_file(journal, journal_of(copy, "-wal"), error)) {
            std::filesystem::remove(copy, error);
            fail_on_file(fmt::format("Can't copy the journal of the damaged database {}", file.string()), error);
        }
        return copy;
    }
    fail_on_file(fmt::format("No free name for a copy of the damaged database {}", file.string()),
                 std::make_error_code(std::errc::file_exists));
}

void replace_with_salvage(const std::filesystem::path& file, Salvage& salvage,
                          const std::function<void(SqliteConnection&, int schema_version)>& create_schema)
{
    const std::filesystem::path rebuilt = journal_of(file, ".rebuilt");
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(journal_of(rebuilt, suffix), error);
    try {
        SqliteConnection connection(rebuilt);
        // One rollback-journal commit; the file turns to a write-ahead journal
        // when it is opened as the database.
        SqliteTransaction transaction(connection);
        create_schema(connection, salvage.schema_version);
        for (const auto& [scope, name] : salvage.collections) {
            SqliteStatement insert(connection, "INSERT OR IGNORE INTO collections (scope, name) VALUES (?1, ?2)");
            insert.bind(1, scope).bind(2, name);
            insert.step();
        }
        for (const SalvagedRow& row : salvage.rows) {
            // Written with its rowid, so the order of the writes stays the tie-breaker.
            SqliteStatement insert(connection, "INSERT OR REPLACE INTO documents (rowid, scope, collection, id, body)"
                                               " VALUES (?1, ?2, ?3, ?4, ?5)");
            insert.bind(1, row.rowid).bind(2, row.scope).bind(3, row.collection).bind(4, row.id).bind(5, row.body);
            if (!tolerate("rewriting a document", [&] { insert.step(); }))
                ++salvage.unreadable_documents;
        }
        transaction.commit();
    } catch (...) {
        for (const char* suffix : {"", "-journal"})
            std::filesystem::remove(journal_of(rebuilt, suffix), error);
        throw;
    }
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::remove(journal_of(file, suffix), error);
    std::filesystem::rename(rebuilt, file, error);
    if (error)
        fail_on_file(fmt::format("Can't put the rebuilt database in the place of {}", file.string()), error);
}

} // namespace orv::foundation::data::detail
