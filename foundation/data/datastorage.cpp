/*
 * Carries out the database calls that the DataStorage template makes with its own collection and
 * scope. Text is parsed to JSON on the way in and comes back as text, which the template
 * deserializes. No state is kept here; the functions differ in whether a database error becomes an
 * empty result or reaches the caller.
 */
#include "foundation/data/datastorage.h"

#include "foundation/data/database.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>

#include <limits>

namespace orv::foundation::data::datastorage_detail {

namespace {

// The documents are listed newest change by the user first.
const std::string storage_order_key = "last_user_modified";

// `format` is a run-time value, hence fmt::runtime; its one {} takes the error's text.
void log_storage_error(const char* format, const std::exception& error)
{
    logging::detail::logger(log_c_foundation())->error(fmt::runtime(format), error.what());
}

} // namespace

std::string id_text(const boost::uuids::uuid& id)
{
    return boost::uuids::to_string(id);
}

std::vector<std::string> load_texts(const Database& database, const std::string& collection,
                                    const std::string& scope)
{
    try {
        return database.load(std::numeric_limits<std::size_t>::max(), collection, scope, storage_order_key);
    } catch (const std::exception& error) {
        log_storage_error("Loading storage entries failed: {}", error);
        // Looks the same to the caller as an empty collection; only the log tells them apart.
        return {};
    }
}

void store_text(Database& database, const std::string& text, const std::string& collection,
                const std::string& scope)
{
    // With these flags malformed text, JSON comments included, throws before the database is asked
    // to store anything.
    database.store(nlohmann::json::parse(text, nullptr, true, false), collection, scope);
}

bool stored(const Database& database, const std::string& id, const std::string& collection,
            const std::string& scope)
{
    return database.contains(id, collection, scope);
}

std::optional<bool> contains(const Database& database, const std::string& id, const std::string& collection,
                             const std::string& scope)
{
    try {
        return database.contains(id, collection, scope);
    } catch (const std::exception& error) {
        log_store_failure(error);
        // Kept apart from false, since DataStorage::holds_entry() turns it into true.
        return std::nullopt;
    }
}

void remove(Database& database, const std::string& id, const std::string& collection, const std::string& scope)
{
    try {
        database.remove(id, collection, scope);
    } catch (const std::exception& error) {
        log_storage_error("Removing entry failed because of: {}", error);
        // Rethrows the original exception with its type intact; DataStorage::remove_entry()
        // swallows it, delete_entry() lets it through.
        throw;
    }
}

void log_load_failure(const std::exception& error)
{
    log_storage_error("Loading storage entry failed (probably because of too new data): {}", error);
}

void log_store_failure(const std::exception& error)
{
    log_storage_error("Storing entry failed because of: {}", error);
}

} // namespace orv::foundation::data::datastorage_detail
