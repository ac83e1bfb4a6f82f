#pragma once

// Another connection holding a database file's write lock while it lives, as
// another program in the middle of a long write would. Header only: the
// tests that use it link SQLite themselves.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace orv::test {

class DatabaseWriteLock
{
public:
    explicit DatabaseWriteLock(const std::string& file)
    {
        EXPECT_EQ(sqlite3_open(file.c_str(), &m_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~DatabaseWriteLock()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    DatabaseWriteLock(const DatabaseWriteLock&) = delete;
    DatabaseWriteLock& operator=(const DatabaseWriteLock&) = delete;

private:
    sqlite3* m_db = nullptr;
};

} // namespace orv::test
