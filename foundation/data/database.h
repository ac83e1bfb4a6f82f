#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// A damaged database that was found. Mended, the damaged file was copied
// aside untouched and the database rebuilt from every document that could
// still be read. Where the disk had no room for the copy and the rebuilt
// file, or writing them failed, the damaged file is used as it is: what it
// holds that can be read is listed, and every write is refused.
struct DatabaseDamage
{
    // The copy of the damaged file, beside it, with the date in its name;
    // empty when none could be made.
    std::filesystem::path copy;
    // The documents (modifier records aside) that could not be read.
    std::uint64_t unreadable_documents = 0;
    // Whether the rebuilt file took the damaged one's place.
    bool rebuilt = true;
    // Not rebuilt for lack of room: the free room the copy and the rebuilt
    // file need together (bytes); 0 otherwise.
    std::uintmax_t room_needed = 0;
    // Not rebuilt for another cause: the system's words for it.
    std::string failure;
};

// The local store of documents: JSON objects kept under their "id" in named
// collections of named scopes, one SQLite file per database name. Every store
// also refreshes a record of the writing program ("meta_modifier" of scope
// "_default"), so that a database written by a newer program can be noticed.
//
// Scope and collection names must match [A-Za-z0-9_]+; other names raise
// std::invalid_argument. All calls run synchronously and raise errors as
// exceptions. Another connection's write lock is waited for briefly (200 ms
// unless set); a write that cannot get it in that time fails as busy, and
// the writes after it try once without waiting until one gets through.
class Database
{
public:
    static inline const std::string PROPERTY_ID = "id";
    static inline const std::string PROPERTY_LAST_MODIFIED = "last_modified";

    // The schema mark (PRAGMA user_version) that this code gives a new file.
    // A file of a later schema carries a greater mark, which is kept.
    static constexpr int SCHEMA_VERSION = 1;

    // Opens (creating when missing) "<directory>/<name>.sqlite3", or the file
    // in the working folder without a directory. A file that cannot be opened
    // or read at all raises DatabaseError and is left as it is.
    //
    // A file that opens but reports damage (at the open when a journal was
    // left behind, or in any later call) is copied aside first, then rebuilt
    // from every document that can still be read one at a time; the call that
    // met the damage is then run again. Nothing is written into the damaged
    // file. Where the disk lacks the room for the copy and the rebuilt file,
    // the readable documents are served from memory and writes are refused
    // (see DatabaseDamage).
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

    // The file this database lives in.
    static std::filesystem::path file_path(const std::string& name,
                                           const std::optional<std::filesystem::path>& directory);
    const std::filesystem::path& file() const;
    // The schema mark the file carries.
    int schema_version() const;
    // The damage found since the database was opened, if any, or that of a
    // rescue whose notice an earlier run did not give.
    std::optional<DatabaseDamage> damage() const;
    // Calls `handler` with each damage that is found from now on, and at once
    // with the damage found before, if any. A rescue leaves a marker beside
    // the file until its notice was handed to a handler, so that a run ended
    // in between gives it at the next start.
    void on_damage(std::function<void(const DatabaseDamage&)> handler);

    // How long a call waits for another connection's write lock before it
    // fails (200 ms unless set).
    void set_busy_timeout(std::chrono::milliseconds wait);

private:
    std::unique_ptr<detail::DatabasePrivate> d;
};

} // namespace orv::foundation::data
