#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::foundation::data {
class DatabaseError;
struct DatabaseDamage;
} // namespace orv::foundation::data

namespace orv::foundation::data::detail {

class SqliteConnection;

// SQLite reports a file that it can read but whose pages contradict each
// other as corrupt, and one whose pages are no database at all as
// not-a-database. Every other error (busy, I/O, full) is no damage.
bool is_damage(const DatabaseError& error);
// The disk (or the file-size limit) has no room for a write.
bool is_lack_of_room(const DatabaseError& error);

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

// Reads every row that can still be read. The walk over the rows moves
// strictly forward and never past the greatest rowid the file names; a
// damaged stretch is stepped over in steps that double, so the cost follows
// the rows and pages that exist, not the range of their rowids. Rows that
// the identifier index names and the walk missed are looked up one by one.
// Only damage skips rows: any other error of the database is raised, and the
// rescue fails with it.
Salvage salvage_documents(const SqliteConnection& connection, int default_schema_version);

using CreateSchema = std::function<void(SqliteConnection&, int schema_version)>;

// Writes the salvaged rows into an empty database prepared by
// `create_schema`, in one transaction. A row that the schema refuses counts
// as unreadable (the returned number); any other failure ends the writing at
// once and is raised.
std::uint64_t fill_with_salvage(SqliteConnection& connection, const Salvage& salvage, const CreateSchema& create_schema);

// The bytes of the file and of its write-ahead journal.
std::uintmax_t stored_size(const std::filesystem::path& file);
// The free room on the disk of the file; the greatest number when unknown.
std::uintmax_t free_room(const std::filesystem::path& file);

// A complete copy of the damaged file (and its journal) that an earlier
// start made, if one lies beside it.
std::optional<std::filesystem::path> existing_copy(const std::filesystem::path& file);
// Copies the file, and its write-ahead journal when there is one, beside it
// under a name with the date and time ("pmr_db-damaged-2026-12-19-115500.sqlite3").
// The copy is written under a passing name and takes its own name only when
// it is complete; a copy that cannot be completed is removed. Returns the
// copy of the file; raises DatabaseError (the system's error) otherwise.
std::filesystem::path copy_damaged_file(const std::filesystem::path& file);

// Writes "<file>.rebuilt" from the salvage, complete or not at all; returns
// the rows the new file refused. Raises DatabaseError at the first failure.
std::uint64_t write_rebuilt_file(const std::filesystem::path& file, const Salvage& salvage,
                                 const CreateSchema& create_schema);
// Puts "<file>.rebuilt" in the place of `file`; the damaged file's journals go.
void swap_in_rebuilt_file(const std::filesystem::path& file);

// The marker beside the database that keeps the notice of a rescue until it
// was given: written before the rebuilt file takes the damaged one's place.
void write_rescue_marker(const std::filesystem::path& file, const DatabaseDamage& damage);
void remove_rescue_marker(const std::filesystem::path& file);
// Before the file is opened: finishes a rescue that ended between its
// marker and its notice (the rebuilt file is put in place when it is not
// yet), drops the files of one that ended earlier, and returns the notice
// still to give, if any.
std::optional<DatabaseDamage> finish_interrupted_rescue(const std::filesystem::path& file);

// Called with the name of each step of a rescue as it is reached ("copy",
// "rebuild", "swap", "notice"): a test ends the process there.
void set_rescue_step_hook(std::function<void(std::string_view step)> hook);
void rescue_step(std::string_view step);

} // namespace orv::foundation::data::detail
