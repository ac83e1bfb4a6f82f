/*
 * Keeps the documents whose write failed, each with a callable that tries the write again, and
 * sorts store errors into causes. A failed write adds or replaces the entry of its scope,
 * collection and id; a successful one drops that entry and starts a pass over the rest, oldest
 * first. Write callables may call back into this object during a pass, so the pass takes each
 * entry off the list before running it and a flag stops nested passes.
 */
#include "foundation/data/unstoreddocuments.h"

#include "foundation/data/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace orv::foundation::data {

StoreFailureCause store_failure_cause(const std::exception& error)
{
    const auto* database_error = dynamic_cast<const DatabaseError*>(&error);
    if (!database_error || database_error->domain() != DatabaseError::Domain::Sqlite)
        return StoreFailureCause::Other;
    // SQLite keeps the primary result code in the low byte of an extended one, so the mask lets
    // each extended code match its primary case: 1032 (8 + 4 * 256) counts as SQLITE_READONLY,
    // which is 8.
    switch (database_error->code() & 0xff) {
    case SQLITE_FULL: return StoreFailureCause::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return StoreFailureCause::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreFailureCause::Locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreFailureCause::Damaged;
    default: return StoreFailureCause::Other;
    }
}

UnstoredDocuments::UnstoredDocuments() = default;

UnstoredDocuments::~UnstoredDocuments() = default;

std::vector<UnstoredDocuments::Waiting>::iterator
UnstoredDocuments::find_waiting(const std::string& scope, const std::string& collection, const std::string& id)
{
    return std::find_if(m_waiting.begin(), m_waiting.end(), [&](const Waiting& waiting) {
        return waiting.document.id == id && waiting.document.collection == collection
            && waiting.document.scope == scope;
    });
}

void UnstoredDocuments::failed(UnstoredDocument document, Write write)
{
    const auto found = find_waiting(document.scope, document.collection, document.id);
    if (found != m_waiting.end()) {
        // Compared before the entry is overwritten below. A repeated failure of the same kind then
        // only refreshes the entry, while a change between storing and removing is announced
        // again.
        const bool same_kind = found->document.removal == document.removal;
        // A document the database never held stays one until it is written.
        document.never_stored = document.never_stored || found->document.never_stored;
        found->document = document;
        found->write = std::move(write);
        if (!same_kind)
            emit document_failed(document);
        return;
    }
    m_waiting.push_back({document, std::move(write)});
    emit document_failed(document);
    emit count_changed();
}

void UnstoredDocuments::written(const std::string& scope, const std::string& collection, const std::string& id)
{
    forget(scope, collection, id);
    // One write has just succeeded, so the other waiting ones get another try. Called from within
    // a running pass, this returns at once.
    retry();
}

void UnstoredDocuments::forget(const std::string& scope, const std::string& collection, const std::string& id)
{
    const auto found = find_waiting(scope, collection, id);
    if (found == m_waiting.end())
        return;
    m_waiting.erase(found);
    emit count_changed();
}

// The pointer leads into the waiting list, so it holds only until the list next changes; null
// means the document is not waiting.
const UnstoredDocument* UnstoredDocuments::find(const std::string& scope, const std::string& collection,
                                                const std::string& id) const
{
    const auto found = std::find_if(m_waiting.begin(), m_waiting.end(), [&](const Waiting& waiting) {
        return waiting.document.id == id && waiting.document.collection == collection
            && waiting.document.scope == scope;
    });
    return found == m_waiting.end() ? nullptr : &found->document;
}

bool UnstoredDocuments::retry()
{
    // A write run by the loop below can come back here through written(); a nested pass would
    // change the list under the outer one.
    if (m_retrying)
        return m_waiting.empty();
    m_retrying = true;
    const std::size_t before = m_waiting.size();
    while (!m_waiting.empty()) {
        // Taken out first: a write may report its own document written.
        Waiting next = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        if (!next.write()) {
            // A write that reported its own failure through failed() has already put a newer entry
            // on the list, and a second one would break the rule of one entry per document.
            // Otherwise the entry returns to the front and keeps its turn.
            if (find_waiting(next.document.scope, next.document.collection, next.document.id) == m_waiting.end())
                m_waiting.insert(m_waiting.begin(), std::move(next));
            // The first failure ends the pass, leaving the later entries untried until the next
            // one.
            break;
        }
    }
    m_retrying = false;
    // Compares only the sizes before and after, so a pass that wrote three documents signals once
    // for them, and one whose first write failed and was put back signals nothing here.
    if (m_waiting.size() != before)
        emit count_changed();
    return m_waiting.empty();
}

std::size_t UnstoredDocuments::count() const
{
    return m_waiting.size();
}

std::vector<UnstoredDocument> UnstoredDocuments::documents() const
{
    std::vector<UnstoredDocument> result;
    result.reserve(m_waiting.size());
    for (const Waiting& waiting : m_waiting)
        result.push_back(waiting.document);
    return result;
}

} // namespace orv::foundation::data
