#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace orv::foundation::data::detail {

// An open SQLite connection. Every failure raises DatabaseError with SQLite's
// extended result code and message.
class SqliteConnection
{
public:
    // How long a call waits for another connection's write lock before it
    // fails. The calls run on the window's thread, so the wait stays short: a
    // store that cannot get the lock in this time is refused as locked.
    static constexpr std::chrono::milliseconds default_busy_timeout{200};

    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* handle() const { return m_db; }
    // Runs statements without parameters or results (schema, pragmas).
    void execute(const char* sql);
    // How long a call waits for another connection's write lock.
    void set_busy_timeout(std::chrono::milliseconds wait);
    // Raises DatabaseError for `result_code` with the connection's message.
    [[noreturn]] void fail(int result_code, std::string_view what) const;

private:
    friend class SqliteStatement;

    // The connection keeps one compiled statement per query text, so a query
    // is compiled once per connection and not at every call. A statement is
    // lent to one SqliteStatement at a time; a second user of the same text
    // while it is lent gets its own.
    struct CachedStatement
    {
        sqlite3_stmt* statement = nullptr;
        bool lent = false;
    };
    sqlite3_stmt* borrow(const char* sql) const;
    // Resets the statement and takes it back; false when it is not cached.
    bool give_back(sqlite3_stmt* statement) const;

    // Looked up by the query text as given, without copying it into a key.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    sqlite3* m_db = nullptr;
    mutable std::unordered_map<std::string, CachedStatement, TextHash, std::equal_to<>> m_statements;
};

// A prepared statement with positional parameters (1-based), borrowed from
// the connection's compiled statements and reset on destruction. Texts are
// bound as copies.
class SqliteStatement
{
public:
    SqliteStatement(const SqliteConnection& connection, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, std::int64_t value);
    // Advances to the next row: true while a row is available.
    bool step();
    std::string column_text(int index) const;
    std::int64_t column_int64(int index) const;

private:
    const SqliteConnection& m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

// A write transaction taken at once (BEGIN IMMEDIATE), so a concurrent writer
// is waited for up front instead of failing half-way. Rolled back unless
// committed.
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteConnection& m_connection;
    bool m_open = true;
};

} // namespace orv::foundation::data::detail
