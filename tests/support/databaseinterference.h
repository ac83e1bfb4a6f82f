#pragma once

// What another program does to a database file through a connection of its
// own. Header only: the tests that use it link SQLite themselves.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace orv::test {

// Holds the file's write lock while it lives, as another program in the
// middle of a long write would.
class DatabaseWriteLock
{
public:
    explicit DatabaseWriteLock(const std::string& file)
    {
        EXPECT_EQ(sqlite3_open(file.c_str(), &m_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~DatabaseWriteLock() { release(); }
    DatabaseWriteLock(const DatabaseWriteLock&) = delete;
    DatabaseWriteLock& operator=(const DatabaseWriteLock&) = delete;

    // Lets the lock go before the object does.
    void release()
    {
        if (!m_db)
            return;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3* m_db = nullptr;
};

// Adds a trigger that refuses every write of a modifier record: each store
// then commits its document and fails to refresh the record.
inline void refuse_modifier_records(const std::string& file)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER refuse BEFORE INSERT ON documents WHEN NEW.collection = 'meta_modifier'"
                           " BEGIN SELECT RAISE(ABORT, 'modifier refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
}

} // namespace orv::test
