#include "foundation/data/detail/sqlite.h"

#include "foundation/data/database.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace orv::foundation::data::detail {

SqliteConnection::SqliteConnection(const std::filesystem::path& file)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        const int code = m_db ? sqlite3_extended_errcode(m_db) : rc;
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError(DatabaseError::Domain::Sqlite, code,
                            fmt::format("Can't open database {}: {}", file.string(), message));
    }
    sqlite3_extended_result_codes(m_db, 1);
    set_busy_timeout(default_busy_timeout);
}

void SqliteConnection::set_busy_timeout(std::chrono::milliseconds wait)
{
    sqlite3_busy_timeout(m_db, static_cast<int>(wait.count()));
}

SqliteConnection::~SqliteConnection()
{
    for (const auto& [sql, cached] : m_statements)
        sqlite3_finalize(cached.statement);
    sqlite3_close_v2(m_db);
}

sqlite3_stmt* SqliteConnection::borrow(const char* sql) const
{
    auto found = m_statements.find(std::string_view(sql));
    if (found == m_statements.end())
        found = m_statements.emplace(sql, CachedStatement{}).first;
    auto& cached = found->second;
    if (cached.statement && !cached.lent) {
        cached.lent = true;
        return cached.statement;
    }
    sqlite3_stmt* statement = nullptr;
    const unsigned flags = cached.statement ? 0 : SQLITE_PREPARE_PERSISTENT;
    const int rc = sqlite3_prepare_v3(m_db, sql, -1, flags, &statement, nullptr);
    if (rc != SQLITE_OK) {
        if (!cached.statement)
            m_statements.erase(found);
        fail(rc, sql);
    }
    if (!cached.statement)
        cached = {statement, true};
    return statement;
}

bool SqliteConnection::give_back(sqlite3_stmt* statement) const
{
    // SQLite keeps the text the statement was compiled from: the cache key.
    const auto found = m_statements.find(std::string_view(sqlite3_sql(statement)));
    if (found == m_statements.end() || found->second.statement != statement)
        return false;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    found->second.lent = false;
    return true;
}

void SqliteConnection::execute(const char* sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
}

void SqliteConnection::fail(int result_code, std::string_view what) const
{
    const int code = m_db ? sqlite3_extended_errcode(m_db) : result_code;
    const char* message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(result_code);
    throw DatabaseError(DatabaseError::Domain::Sqlite, code ? code : result_code,
                        fmt::format("{} ({})", message, what));
}

SqliteStatement::SqliteStatement(const SqliteConnection& connection, const char* sql)
    : m_connection(connection)
    , m_statement(connection.borrow(sql))
{
}

SqliteStatement::~SqliteStatement()
{
    if (!m_connection.give_back(m_statement))
        sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text)
{
    const int rc = sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
    if (rc != SQLITE_OK)
        m_connection.fail(rc, sqlite3_sql(m_statement));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value)
{
    const int rc = sqlite3_bind_int64(m_statement, index, value);
    if (rc != SQLITE_OK)
        m_connection.fail(rc, sqlite3_sql(m_statement));
    return *this;
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_connection.fail(rc, sqlite3_sql(m_statement));
}

std::string SqliteStatement::column_text(int index) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    const int size = sqlite3_column_bytes(m_statement, index);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::int64_t SqliteStatement::column_int64(int index) const
{
    return sqlite3_column_int64(m_statement, index);
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection)
    : m_connection(connection)
{
    m_connection.execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_open)
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit()
{
    m_connection.execute("COMMIT");
    m_open = false;
}

} // namespace orv::foundation::data::detail
