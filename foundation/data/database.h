#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::foundation::data {

namespace detail {
class DatabasePrivate;
}

// The program that writes to a database: its name and version.
struct DatabaseModifier
{
    std::string name;
    std::string version;

    bool operator==(const DatabaseModifier&) const = default;
};

// A stored document lacks "id" or "last_modified", or is no JSON object.
class DBPropertyMissing : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// No document of the asked identifier exists.
class DBEntryNotFound : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The storage engine failed: opening, reading or writing the database file.
// Derives from std::runtime_error so that the data managers' generic handlers
// catch it and the program goes on.
class DatabaseError : public std::runtime_error
{
public:
    enum class Domain {
        Sqlite = 1, // code: SQLite's extended result code
        System = 2, // code: the operating system's error number
    };

    DatabaseError(Domain domain, int code, const std::string& message);

    Domain domain() const { return m_domain; }
    int code() const { return m_code; }

private:
    Domain m_domain;
    int m_code;
};

// The local store of documents: JSON objects kept under their "id" in named
// collections of named scopes, one SQLite file per database name. Every store
// also refreshes a record of the writing program ("meta_modifier" of scope
// "_default"), so that a database written by a newer program can be noticed.
//
// Scope and collection names must match [A-Za-z0-9_]+; other names raise
// std::invalid_argument. All calls run synchronously and raise errors as
// exceptions. A second process may use the same file: it waits for the
// other's write to finish instead of failing.
class Database
{
public:
    static inline const std::string PROPERTY_ID = "id";
    static inline const std::string PROPERTY_LAST_MODIFIED = "last_modified";

    // Opens (creating when missing) "<directory>/<name>.sqlite3", or the file
    // in the working folder without a directory.
    Database(const std::string& name, const DatabaseModifier& modifier,
             const std::optional<std::filesystem::path>& directory);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Stores the document, replacing one of the same "id" as a whole, with
    // "last_modified" set to the time of the store; creates the scope and
    // collection when missing. Then refreshes the modifier record.
    void store(const nlohmann::json& document, const std::string& collection, const std::string& scope);
    // The same; the given document's "last_modified" is overwritten in place.
    void store(nlohmann::json&& document, const std::string& collection, const std::string& scope);

    // At most `limit` documents, greatest value of the member `order_key` first;
    // documents without that member come last.
    std::vector<std::string> load(std::size_t limit, const std::string& collection, const std::string& scope,
                                  const std::string& order_key) const;
    // The document of that identifier; DBEntryNotFound when there is none.
    std::string load(const std::string& id, const std::string& collection, const std::string& scope) const;
    bool contains(const std::string& id, const std::string& collection, const std::string& scope) const;
    // Deletes the document of that identifier, if any.
    void remove(const std::string& id, const std::string& collection, const std::string& scope);
    // Number of documents with an "id" member.
    std::uint64_t count(const std::string& collection, const std::string& scope) const;
    // Every distinct program name and version that stored documents here.
    std::vector<DatabaseModifier> modifiers() const;

    // How long a call waits for another connection's write lock before it
    // fails (10 s unless set).
    void set_busy_timeout(std::chrono::milliseconds wait);

private:
    std::unique_ptr<detail::DatabasePrivate> d;
};

} // namespace orv::foundation::data
