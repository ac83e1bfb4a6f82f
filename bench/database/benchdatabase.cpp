// Times the document database with 1,000 protocol-sized documents (about
// 3 KiB of JSON each): storing each, loading each by id, loading all. The
// same inserts and selects of the same JSON texts run directly on SQLite in
// the same run, with the same durability (WAL, full sync, one transaction per
// document), and each figure is reported as a ratio of the direct one.
#include "bench/support/benchmark.h"

#include "foundation/data/database.h"

#include <QTemporaryDir>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace data = orv::foundation::data;
namespace bench = orv::bench;
using clock_type = std::chrono::steady_clock;
using seconds = std::chrono::duration<double>;

// Also the divisor for the per-load figures and the count the load-all case checks against. Up to
// 3600 the generated modification times stay distinct; beyond that they repeat and the
// newest-first order has ties.
constexpr int document_count = 1000;
const std::string collection = "protocol";
const std::string scope = "pmr";
// Must name a top-level string field of protocol_document(), because main() reads it from each
// document to fill the direct table's modified column. Its fixed-width timestamps sort by time
// when compared as text.
const std::string order_key = "last_user_modified";

// A protocol document as the application stores one: settings, a workflow,
// a plate layout with standards and samples, formulas and validation.
nlohmann::json protocol_document(int index)
{
    // Wells 0 and 1 are blanks, 2 to 9 standards and 10 to 23 samples. The dilution cycles through
    // 1.0, 2.0, 3.0 and 4.0, so well 6 gets 1.0 + 6 % 4 = 3.0.
    nlohmann::json layout = nlohmann::json::array();
    for (int well = 0; well < 24; ++well)
        layout.push_back({{"well", well}, {"label", well < 2 ? "blank" : well < 10 ? "standard" : "sample"},
                          {"name", fmt::format("Well {}", well + 1)}, {"dilution", 1.0 + well % 4},
                          {"concentration", well < 10 ? 0.5 * well : 0.0}});
    // Even steps are readouts and odd ones timers; the wavelengths cycle through 405, 450 and 495.
    nlohmann::json steps = nlohmann::json::array();
    for (int step = 0; step < 6; ++step)
        steps.push_back({{"kind", step % 2 ? "timer" : "readout"}, {"duration_s", 30 * step},
                         {"wavelength_nm", 405 + 45 * (step % 3)}, {"message", "Insert the cuvette and close the lid."}});
    // nlohmann::json turns a braced list into an object when every element is a pair starting with
    // a string, otherwise into an array; hence the extra braces around the two validation entries.
    // The index makes the id unique and sets minute and second: 754 gives 08:12:34.
    return {
        {"id", fmt::format("7f3c2a10-0000-4000-8000-{:012d}", index)},
        {"last_modified", "2026-06-01T08:00:00.000000Z"},
        {"last_user_modified", fmt::format("2026-06-01T08:{:02d}:{:02d}.000000Z", index / 60 % 60, index % 60)},
        {"name", fmt::format("Total protein (Bradford) #{}", index)},
        {"type", 0},
        {"version", 8},
        {"description", "Colorimetric protein assay with Coomassie dye; read at 595 nm against a reagent blank."},
        {"supplier", {{"name", "Orvane GmbH"}, {"manual", "https://example.invalid/manuals/bradford.pdf"}}},
        {"evaluation", {{"formula", "(OD[0] - avg(B)) * DILUTION[0]"}, {"unit", "mg/ml"}, {"fitting", 4},
                        {"weight_mode", 1}, {"auto_blank", true}, {"auto_dilution", false}}},
        {"workflow", steps},
        {"layout", layout},
        {"validation", {{{"name", "Blank below 0.1"}, {"formula", "avg(B) < 0.1"}},
                        {{"name", "R2 above 0.98"}, {"formula", "R2 > 0.98"}}}},
        {"locked", false},
    };
}

// A plain table with the same durability settings as the document database,
// and the index on its order column that a user of SQLite would create for
// "newest first" (without it, loading all sorts every row with its body).
class DirectSqlite
{
public:
    explicit DirectSqlite(const std::string& file)
    {
        // SQLite normally hands back a connection even when opening fails, which lets fail() read
        // the error message from it.
        if (sqlite3_open(file.c_str(), &m_db) != SQLITE_OK)
            fail("open");
        execute("PRAGMA journal_mode = WAL");
        // In WAL mode FULL syncs the log at every commit, while NORMAL would leave that out and
        // make the direct stores look cheaper.
        execute("PRAGMA synchronous = FULL");
        execute("CREATE TABLE documents (id TEXT PRIMARY KEY, modified TEXT, body TEXT NOT NULL)");
        execute("CREATE INDEX documents_by_modified ON documents (modified)");
        // Prepared after the table exists, since SQLite resolves table and column names while
        // preparing. The three statements are reused for every call, so parsing SQL is not part of
        // their timings.
        m_insert = prepare("INSERT OR REPLACE INTO documents (id, modified, body) VALUES (?1, ?2, ?3)");
        m_select = prepare("SELECT body FROM documents WHERE id = ?1");
        m_select_all = prepare("SELECT body FROM documents ORDER BY modified DESC");
    }
    ~DirectSqlite()
    {
        // Statements go before the connection: sqlite3_close refuses to close while one is still
        // unfinalized. Finalizing a null statement does nothing.
        for (auto* statement : {m_insert, m_select, m_select_all})
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    // The object owns raw handles, and a copy would finalize and close them a second time.
    DirectSqlite(const DirectSqlite&) = delete;
    DirectSqlite& operator=(const DirectSqlite&) = delete;

    void insert(const std::string& id, const std::string& modified, const std::string& body)
    {
        // Takes the write lock at once rather than at the first write. Each call commits its own
        // transaction, so every document pays for a full commit.
        execute("BEGIN IMMEDIATE");
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the strings must stay
        // unchanged until the step is done. The caller's references last that long, and the next
        // call binds anew before stepping.
        sqlite3_bind_text(m_insert, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
        sqlite3_bind_text(m_insert, 2, modified.data(), static_cast<int>(modified.size()), SQLITE_STATIC);
        sqlite3_bind_text(m_insert, 3, body.data(), static_cast<int>(body.size()), SQLITE_STATIC);
        if (sqlite3_step(m_insert) != SQLITE_DONE)
            fail("insert");
        // A statement that has been stepped must be reset before parameters can be bound to it
        // again.
        sqlite3_reset(m_insert);
        execute("COMMIT");
    }

    std::string select(const std::string& id)
    {
        sqlite3_bind_text(m_select, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
        std::string body;
        // An unknown id yields no row and therefore an empty string. The text is copied out before
        // the reset, which invalidates the column pointer.
        if (sqlite3_step(m_select) == SQLITE_ROW)
            body = text(m_select);
        sqlite3_reset(m_select);
        return body;
    }

    std::vector<std::string> select_all()
    {
        std::vector<std::string> bodies;
        while (sqlite3_step(m_select_all) == SQLITE_ROW)
            bodies.push_back(text(m_select_all));
        sqlite3_reset(m_select_all);
        return bodies;
    }

private:
    static std::string text(sqlite3_stmt* statement)
    {
        // The text is fetched before its byte count, the order SQLite recommends, and braces
        // guarantee this left-to-right evaluation where parentheses would not. The body column is
        // NOT NULL, so the pointer is not null for want of a value.
        return {reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))};
    }
    void execute(const char* sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            fail(sql);
        return statement;
    }
    // Ends the process, so callers need no error path after it.
    [[noreturn]] void fail(const char* what) const
    {
        fmt::print(stderr, "SQLite failed ({}): {}\n", what, sqlite3_errmsg(m_db));
        std::exit(1);
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_select_all = nullptr;
};

template <typename F>
seconds timed(F&& body)
{
    const auto start = clock_type::now();
    body();
    return clock_type::now() - start;
}

void report_pair(std::string_view name, seconds database, seconds direct, std::string_view unit)
{
    // Dividing two durations gives a plain number: 3 ms against 2 ms is reported as 1.5, and above
    // 1 the document database is the slower one.
    bench::report_ratio(name, fmt::format("{} {}", bench::format_duration(database), unit),
                        database / direct, fmt::format("direct SQLite ({})", bench::format_duration(direct)));
}

} // namespace

int main()
{
    // The database logs where it opens; the report has one line per case.
    spdlog::set_level(spdlog::level::warn);
    // Declared before both databases and so destroyed after them; the folder is removed once their
    // destructors have run.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orv-bench-database-XXXXXX"));
    if (!folder.isValid()) {
        fmt::print(stderr, "No temporary folder\n");
        return 1;
    }
    const std::filesystem::path directory = folder.path().toStdString();
    data::Database database("bench_db", {"Pimrose", "2026.6.0.1"}, directory);
    DirectSqlite direct((directory / "direct.sqlite3").string());

    std::vector<nlohmann::json> documents;
    std::vector<std::string> ids;
    std::vector<std::string> texts;
    // Documents, ids and texts are built ahead, which keeps generating and serializing them out of
    // the direct timings.
    for (int i = 0; i < document_count; ++i) {
        documents.push_back(protocol_document(i));
        ids.push_back(documents.back()["id"].get<std::string>());
        texts.push_back(documents.back().dump());
    }
    bench::report("document size", fmt::format("{} bytes of JSON", texts.front().size()));

    // Stores: each document once through each, alternating so that both see
    // the same state of the disk; the median store of each.
    std::vector<seconds> database_stores;
    std::vector<seconds> direct_stores;
    for (int i = 0; i < document_count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        database_stores.push_back(timed([&] { database.store(documents[index], collection, scope); }));
        direct_stores.push_back(timed([&] {
            direct.insert(ids[index], documents[index][order_key].get<std::string>(), texts[index]);
        }));
    }
    report_pair(fmt::format("store, {} documents", document_count), bench::median(database_stores),
                bench::median(direct_stores), "per store");

    // Writing to a volatile keeps the compiler from discarding the loads as unused. The sum itself
    // has no meaning, as it mixes JSON element counts with byte lengths.
    volatile std::size_t sink = 0;
    const auto database_by_id = bench::measure([&] {
        for (const auto& id : ids)
            sink = sink + database.load(id, collection, scope).size();
    });
    const auto direct_by_id = bench::measure([&] {
        for (const auto& id : ids)
            sink = sink + direct.select(id).size();
    });
    // One measured run loads all the documents, so its median is divided by their number: 20 ms
    // for 1,000 loads is 20 µs per load.
    report_pair(fmt::format("load by id, {} documents", document_count),
                database_by_id.median / document_count, direct_by_id.median / document_count, "per load");

    const auto database_all = bench::measure([&] {
        // The largest size_t as the limit means no practical cap, and the count check stops the
        // benchmark if a partial result would be timed.
        const auto all = database.load(std::numeric_limits<std::size_t>::max(), collection, scope, order_key);
        if (all.size() != document_count)
            std::abort();
        sink = sink + all.size();
    });
    // The direct side returns the JSON as text and does not parse it.
    const auto direct_all = bench::measure([&] { sink = sink + direct.select_all().size(); });
    report_pair(fmt::format("load all {} documents", document_count), database_all.median, direct_all.median,
                "per load");
    return 0;
}
