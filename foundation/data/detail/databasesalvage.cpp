#include "foundation/data/detail/databasesalvage.h"

#include "foundation/data/database.h"
#include "foundation/data/detail/sqlite.h"
#include "foundation/logging/logger.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <map>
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

constexpr std::int64_t least_rowid = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t greatest_possible_rowid = std::numeric_limits<std::int64_t>::max();

// The modifier records are the database's own; losing one loses no work.
bool is_users_document(const DocumentKey& key)
{
    return std::get<1>(key) != "meta_modifier";
}

// Runs `read`; damage met on the way ends it quietly (logged), any other
// error is raised.
template <typename Read>
void read_up_to_damage(const char* what, Read&& read)
{
    try {
        read();
    } catch (const DatabaseError& error) {
        if (!is_damage(error))
            throw;
        log()->warn("Reading the damaged database: {} failed: {}", what, error.what());
    }
}

constexpr const char* rows_from_sql =
    "SELECT rowid, scope, collection, id, body FROM documents WHERE rowid >= ?1 ORDER BY rowid";
constexpr const char* row_sql = "SELECT rowid, scope, collection, id, body FROM documents WHERE rowid = ?1";

SalvagedRow read_row(const SqliteStatement& query)
{
    return {query.column_int64(0), query.column_text(1), query.column_text(2), query.column_text(3),
            query.column_text(4)};
}

// A damaged page can also read as rows of garbage, or as a row whose body
// is another document's: a row counts when its body is a JSON object that
// carries the row's own id.
bool is_whole(const SalvagedRow& row)
{
    const auto body = nlohmann::json::parse(row.body, nullptr, false);
    if (!body.is_object())
        return false;
    const auto id = body.find("id");
    return id != body.end() && id->is_string() && id->get<std::string>() == row.id;
}

// The point after `rowid`, or nothing after the greatest rowid.
std::optional<std::int64_t> after(std::int64_t rowid, std::int64_t greatest)
{
    if (rowid >= greatest)
        return std::nullopt;
    return rowid + 1;
}

// The walk over the table in rowid order. A damaged page shows as an error,
// or as a row that does not lie after the one before (a page whose seek
// answers a smaller rowid); either way the walk resumes behind the damage
// and never goes back.
class RowWalk
{
public:
    RowWalk(const SqliteConnection& connection, std::int64_t greatest)
        : m_connection(connection)
        , m_greatest(greatest)
    {
    }

    std::vector<SalvagedRow> walk()
    {
        std::optional<std::int64_t> from = least_rowid;
        while (from) {
            from = scan_from(*from);
            if (from)
                from = step_over_damage(*from);
        }
        return std::move(m_rows);
    }

private:
    // Reads rows from `from` on; returns the first point it could not read,
    // or nothing when the rows ended.
    std::optional<std::int64_t> scan_from(std::int64_t from)
    {
        std::optional<std::int64_t> last;
        const auto failed_at = [&] { return last ? after(*last, m_greatest) : std::optional<std::int64_t>(from); };
        try {
            SqliteStatement query(m_connection, rows_from_sql);
            query.bind(1, from);
            while (query.step()) {
                SalvagedRow row = read_row(query);
                if (row.rowid < from || (last && row.rowid <= *last))
                    return failed_at();
                if (row.rowid > m_greatest)
                    return std::nullopt;
                last = row.rowid;
                if (is_whole(row))
                    m_rows.push_back(std::move(row));
                if (*last == m_greatest)
                    return std::nullopt;
            }
            return std::nullopt;
        } catch (const DatabaseError& error) {
            if (!is_damage(error))
                throw;
            return failed_at();
        }
    }

    // Whether a seek for the first row at or after `point` gets through.
    bool seek_passes(std::int64_t point) const
    {
        try {
            SqliteStatement query(m_connection, rows_from_sql);
            query.bind(1, point);
            return !query.step() || query.column_int64(0) >= point;
        } catch (const DatabaseError& error) {
            if (!is_damage(error))
                throw;
            return false;
        }
    }

    // From a point whose seek fails: strides that double find a point
    // behind the damage, halving then finds the first one, so a stretch of
    // any width costs at most twice 64 seeks. Nothing when the damage
    // reaches the greatest rowid.
    std::optional<std::int64_t> step_over_damage(std::int64_t failed)
    {
        std::uint64_t stride = 1;
        while (true) {
            if (failed >= m_greatest)
                return std::nullopt;
            const std::uint64_t room = static_cast<std::uint64_t>(m_greatest) - static_cast<std::uint64_t>(failed);
            const std::int64_t probe = room <= stride ? m_greatest
                                                      : static_cast<std::int64_t>(static_cast<std::uint64_t>(failed) + stride);
            if (!seek_passes(probe)) {
                failed = probe;
                stride = stride >= (std::uint64_t{1} << 62) ? stride : stride * 2;
                continue;
            }
            std::int64_t passed = probe;
            while (static_cast<std::uint64_t>(passed) - static_cast<std::uint64_t>(failed) > 1) {
                const std::uint64_t half = (static_cast<std::uint64_t>(passed) - static_cast<std::uint64_t>(failed)) / 2;
                const auto middle = static_cast<std::int64_t>(static_cast<std::uint64_t>(failed) + half);
                (seek_passes(middle) ? passed : failed) = middle;
            }
            return passed;
        }
    }

    const SqliteConnection& m_connection;
    const std::int64_t m_greatest;
    std::vector<SalvagedRow> m_rows;
};

// The documents the identifier index of the unique constraint names, with
// their rowids, as far as it can be read: the index pages lie apart from the
// rows, so they mostly survive the damage of a data page and tell which
// documents it cost.
std::map<DocumentKey, std::int64_t> indexed_documents(const SqliteConnection& connection)
{
    std::map<DocumentKey, std::int64_t> keys;
    read_up_to_damage("the identifier index", [&] {
        SqliteStatement query(connection, "SELECT scope, collection, id, rowid FROM documents"
                                          " INDEXED BY sqlite_autoindex_documents_1");
        while (query.step())
            keys.emplace(DocumentKey{query.column_text(0), query.column_text(1), query.column_text(2)},
                         query.column_int64(3));
    });
    return keys;
}

// The greatest rowid of the file: of the table when its last page reads,
// else none is known and every rowid may hold a row.
std::int64_t greatest_rowid(const SqliteConnection& connection, const std::map<DocumentKey, std::int64_t>& indexed)
{
    std::optional<std::int64_t> greatest;
    read_up_to_damage("the greatest row", [&] {
        SqliteStatement query(connection, "SELECT max(rowid) FROM documents");
        if (query.step())
            greatest = query.column_int64(0);
    });
    if (!greatest)
        return greatest_possible_rowid;
    for (const auto& [key, rowid] : indexed)
        greatest = std::max(*greatest, rowid);
    return *greatest;
}

// The rows the index names that the walk did not find, each looked up on its own.
void add_indexed_rows(const SqliteConnection& connection, const std::map<DocumentKey, std::int64_t>& indexed,
                      std::vector<SalvagedRow>& rows)
{
    std::set<std::int64_t> found;
    for (const SalvagedRow& row : rows)
        found.insert(row.rowid);
    bool added = false;
    for (const auto& [key, rowid] : indexed) {
        if (found.contains(rowid))
            continue;
        read_up_to_damage("a row the index names", [&] {
            SqliteStatement query(connection, row_sql);
            query.bind(1, rowid);
            if (!query.step())
                return;
            SalvagedRow row = read_row(query);
            if (row.rowid == rowid && is_whole(row) && found.insert(rowid).second) {
                rows.push_back(std::move(row));
                added = true;
            }
        });
    }
    if (added)
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.rowid < b.rowid; });
}

std::string damaged_copy_name(const std::filesystem::path& file, int attempt)
{
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const std::string suffix = attempt == 0 ? std::string() : fmt::format("-{}", attempt);
    return fmt::format("{}-damaged-{}{}{}", file.stem().string(), date.toStdString(), suffix,
                       file.extension().string());
}

std::filesystem::path with_suffix(const std::filesystem::path& file, const char* suffix)
{
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

std::uintmax_t size_or_zero(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

bool same_contents(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    const bool a_exists = std::filesystem::exists(a, error);
    if (a_exists != std::filesystem::exists(b, error))
        return false;
    if (!a_exists)
        return true;
    if (size_or_zero(a) != size_or_zero(b))
        return false;
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    std::vector<char> block_a(65536);
    std::vector<char> block_b(65536);
    while (first && second) {
        first.read(block_a.data(), static_cast<std::streamsize>(block_a.size()));
        second.read(block_b.data(), static_cast<std::streamsize>(block_b.size()));
        if (first.gcount() != second.gcount()
            || !std::equal(block_a.begin(), block_a.begin() + first.gcount(), block_b.begin()))
            return false;
    }
    return first.eof() && second.eof();
}

// The copies of `file` that lie beside it: "<stem>-damaged-<date><extension>".
std::vector<std::filesystem::path> copies_beside(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> copies;
    const std::string prefix = file.stem().string() + "-damaged-";
    const std::string extension = file.extension().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(extension))
            copies.push_back(entry.path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// A copy's journal without its copy is the remains of a copy cut short
// between the two names.
void remove_orphan_copy_journals(const std::filesystem::path& file)
{
    const std::string prefix = file.stem().string() + "-damaged-";
    const std::string journal_end = file.extension().string() + "-wal";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(journal_end))
            continue;
        const std::filesystem::path copy = entry.path().parent_path() / name.substr(0, name.size() - 4);
        if (!std::filesystem::exists(copy, error))
            std::filesystem::remove(entry.path(), error);
    }
}

[[noreturn]] void fail_on_file(const std::string& what, const std::error_code& error)
{
    throw DatabaseError(DatabaseError::Domain::System, error.value(), fmt::format("{}: {}", what, error.message()));
}

void remove_files(const std::vector<std::filesystem::path>& files)
{
    std::error_code error;
    for (const auto& file : files)
        std::filesystem::remove(file, error);
}

void rename_or_fail(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& what)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error)
        fail_on_file(what, error);
}

std::filesystem::path marker_of(const std::filesystem::path& file)
{
    return with_suffix(file, "-rescued");
}

std::function<void(std::string_view)>& step_hook()
{
    static std::function<void(std::string_view)> hook;
    return hook;
}

} // namespace

bool is_damage(const DatabaseError& error)
{
    const int primary = error.code() & 0xff;
    return error.domain() == DatabaseError::Domain::Sqlite && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB);
}

bool is_lack_of_room(const DatabaseError& error)
{
    if (error.domain() == DatabaseError::Domain::Sqlite)
        return (error.code() & 0xff) == SQLITE_FULL;
    return error.code() == ENOSPC || error.code() == EFBIG || error.code() == EDQUOT;
}

Salvage salvage_documents(const SqliteConnection& connection, int default_schema_version)
{
    Salvage salvage;
    salvage.schema_version = default_schema_version;
    read_up_to_damage("the schema mark", [&] {
        SqliteStatement query(connection, "PRAGMA user_version");
        if (query.step())
            salvage.schema_version = static_cast<int>(query.column_int64(0));
    });

    const std::map<DocumentKey, std::int64_t> indexed = indexed_documents(connection);
    salvage.rows = RowWalk(connection, greatest_rowid(connection, indexed)).walk();
    add_indexed_rows(connection, indexed, salvage.rows);

    std::set<DocumentKey> readable;
    std::set<std::pair<std::string, std::string>> collections;
    for (const SalvagedRow& row : salvage.rows) {
        readable.emplace(row.scope, row.collection, row.id);
        collections.emplace(row.scope, row.collection);
    }
    read_up_to_damage("the collections", [&] {
        SqliteStatement query(connection, "SELECT scope, name FROM collections");
        while (query.step())
            collections.emplace(query.column_text(0), query.column_text(1));
    });
    salvage.collections.assign(collections.begin(), collections.end());
    salvage.unreadable_documents = static_cast<std::uint64_t>(
        std::count_if(indexed.begin(), indexed.end(), [&](const auto& entry) {
            return is_users_document(entry.first) && !readable.contains(entry.first);
        }));
    return salvage;
}

std::uint64_t fill_with_salvage(SqliteConnection& connection, const Salvage& salvage, const CreateSchema& create_schema)
{
    std::uint64_t refused = 0;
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
        try {
            insert.step();
        } catch (const DatabaseError& error) {
            // A refused row leaves the transaction open; anything else
            // (a full disk above all) has rolled it back.
            if (error.domain() != DatabaseError::Domain::Sqlite || (error.code() & 0xff) != SQLITE_CONSTRAINT)
                throw;
            log()->warn("Rewriting a document of the damaged database failed: {}", error.what());
            ++refused;
        }
    }
    rescue_step("rebuild");
    transaction.commit();
    return refused;
}

std::uintmax_t stored_size(const std::filesystem::path& file)
{
    return size_or_zero(file) + size_or_zero(with_suffix(file, "-wal"));
}

std::uintmax_t free_room(const std::filesystem::path& file)
{
    std::error_code error;
    const auto space = std::filesystem::space(file.parent_path().empty() ? "." : file.parent_path(), error);
    return error ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

std::optional<std::filesystem::path> existing_copy(const std::filesystem::path& file)
{
    for (const auto& copy : copies_beside(file)) {
        if (same_contents(copy, file) && same_contents(with_suffix(copy, "-wal"), with_suffix(file, "-wal")))
            return copy;
    }
    return std::nullopt;
}

std::filesystem::path copy_damaged_file(const std::filesystem::path& file)
{
    remove_orphan_copy_journals(file);

    std::error_code error;
    const std::filesystem::path journal = with_suffix(file, "-wal");
    const bool has_journal = std::filesystem::exists(journal, error);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path copy = file.parent_path() / damaged_copy_name(file, attempt);
        const std::filesystem::path copy_journal = with_suffix(copy, "-wal");
        if (std::filesystem::exists(copy, error) || std::filesystem::exists(copy_journal, error))
            continue;
        // Written under passing names first: a copy cut short never carries
        // the name of a complete one.
        const std::filesystem::path passing = with_suffix(file, "-copying");
        const std::filesystem::path passing_journal = with_suffix(file, "-copying-wal");
        const std::vector<std::filesystem::path> unfinished{passing, passing_journal};
        remove_files(unfinished);
        if (!std::filesystem::copy_file(file, passing, error)) {
            remove_files(unfinished);
            fail_on_file(fmt::format("Can't copy the damaged database {} to {}", file.string(), copy.string()), error);
        }
        rescue_step("copy");
        // The journal holds the newest pages: the copy reads as the damaged file did.
        if (has_journal && !std::filesystem::copy_file(journal, passing_journal, error)) {
            remove_files(unfinished);
            fail_on_file(fmt::format("Can't copy the journal of the damaged database {}", file.string()), error);
        }
        if (has_journal)
            rename_or_fail(passing_journal, copy_journal, "Can't name the copy of the damaged journal");
        rename_or_fail(passing, copy, "Can't name the copy of the damaged database");
        return copy;
    }
    fail_on_file(fmt::format("No free name for a copy of the damaged database {}", file.string()),
                 std::make_error_code(std::errc::file_exists));
}

std::uint64_t write_rebuilt_file(const std::filesystem::path& file, const Salvage& salvage,
                                 const CreateSchema& create_schema)
{
    const std::filesystem::path rebuilding = with_suffix(file, ".rebuilding");
    const std::filesystem::path rebuilt = with_suffix(file, ".rebuilt");
    const std::vector<std::filesystem::path> unfinished{rebuilding, with_suffix(rebuilding, "-journal"), rebuilt};
    remove_files(unfinished);
    try {
        std::uint64_t refused = 0;
        {
            // One rollback-journal commit; the file turns to a write-ahead
            // journal when it is opened as the database.
            SqliteConnection connection(rebuilding);
            refused = fill_with_salvage(connection, salvage, create_schema);
        }
        // Named as complete only once it is.
        rename_or_fail(rebuilding, rebuilt, "Can't name the rebuilt database");
        return refused;
    } catch (...) {
        remove_files(unfinished);
        throw;
    }
}

void swap_in_rebuilt_file(const std::filesystem::path& file)
{
    // The damaged file's journal goes first: left beside the rebuilt file,
    // its pages would be read into it.
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::remove(with_suffix(file, suffix), error);
    rescue_step("swap");
    rename_or_fail(with_suffix(file, ".rebuilt"), file,
                   fmt::format("Can't put the rebuilt database in the place of {}", file.string()));
}

void write_rescue_marker(const std::filesystem::path& file, const DatabaseDamage& damage)
{
    const nlohmann::json marker{{"copy", damage.copy.string()}, {"unreadable_documents", damage.unreadable_documents}};
    const std::filesystem::path passing = with_suffix(marker_of(file), ".new");
    {
        std::ofstream out(passing, std::ios::binary | std::ios::trunc);
        out << marker.dump();
        out.flush();
        if (!out) {
            remove_files({passing});
            fail_on_file(fmt::format("Can't write {}", passing.string()), std::make_error_code(std::errc::io_error));
        }
    }
    rename_or_fail(passing, marker_of(file), "Can't name the marker of the rescue");
}

void remove_rescue_marker(const std::filesystem::path& file)
{
    remove_files({marker_of(file)});
}

std::optional<DatabaseDamage> finish_interrupted_rescue(const std::filesystem::path& file)
{
    remove_files({with_suffix(file, ".rebuilding"), with_suffix(file, ".rebuilding-journal"),
                  with_suffix(file, "-copying"), with_suffix(file, "-copying-wal")});
    std::optional<DatabaseDamage> pending;
    {
        std::ifstream in(marker_of(file), std::ios::binary);
        if (in) {
            const auto marker = nlohmann::json::parse(in, nullptr, false);
            if (marker.is_object() && marker.value("copy", nlohmann::json()).is_string()
                && marker.value("unreadable_documents", nlohmann::json()).is_number_unsigned())
                pending = DatabaseDamage{marker["copy"].get<std::string>(),
                                         marker["unreadable_documents"].get<std::uint64_t>()};
            else
                remove_rescue_marker(file);
        }
    }
    std::error_code error;
    const std::filesystem::path rebuilt = with_suffix(file, ".rebuilt");
    if (std::filesystem::exists(rebuilt, error)) {
        if (pending) {
            log()->warn("Putting the database rebuilt before the last end in the place of {}", file.string());
            swap_in_rebuilt_file(file);
        } else {
            remove_files({rebuilt});
        }
    }
    return pending;
}

void set_rescue_step_hook(std::function<void(std::string_view step)> hook)
{
    step_hook() = std::move(hook);
}

void rescue_step(std::string_view step)
{
    if (step_hook())
        step_hook()(step);
}

} // namespace orv::foundation::data::detail
