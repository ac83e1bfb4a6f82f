#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orv::foundation::data::detail {

class SqliteConnection;

// One stored row that could still be read whole.
struct SalvagedRow
{
    std::int64_t rowid = 0;
    std::string scope;
    std::string collection;
    std::string id;
    std::string body;
};

// What could be read from a damaged database, one row at a time.
struct Salvage
{
    // Readable rows, in the order they were written (by rowid).
    std::vector<SalvagedRow> rows;
    // The collections that exist, as (scope, name).
    std::vector<std::pair<std::string, std::string>> collections;
    // Documents that the file names (in its identifier index) but whose rows
    // could not be read, modifier records aside.
    std::uint64_t unreadable_documents = 0;
    // The file's schema mark; the current one when it cannot be read.
    int schema_version = 0;
};

// Reads every row that can still be read: where a query over many rows
// fails on a damaged page, each row is looked up on its own, so one damaged
// page costs only the rows stored on it.
Salvage salvage_documents(const SqliteConnection& connection, int default_schema_version);

// Copies the file, and its write-ahead journal when there is one, beside it
// under a name with the date and time ("pmr_db-damaged-2026-12-19-115500.sqlite3").
// Returns the copy of the file; raises DatabaseError when nothing could be copied.
std::filesystem::path copy_damaged_file(const std::filesystem::path& file);

// Writes a new database file with the salvaged rows, prepared by
// `create_schema`, then puts it in the place of `file` (its journals go).
// Rows that the new file refuses are counted in the salvage's unreadable
// documents. Raises DatabaseError when the new file cannot be written; the
// damaged file then stays where it is.
void replace_with_salvage(const std::filesystem::path& file, Salvage& salvage,
                          const std::function<void(SqliteConnection&, int schema_version)>& create_schema);

} // namespace orv::foundation::data::detail
