#pragma once

#include <QMetaType>
#include <QObject>

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace orv::foundation::data {

// Why the database refused a write, in the terms a user can act on.
enum class StoreFailureCause {
    DiskFull, // no room left on the disk (or in the database file)
    ReadOnly, // the database file cannot be written
    Locked,   // another program held the database longer than the busy wait
    Damaged,  // the database file is damaged
    Other,
};

// The cause of a failed store or removal, read from the database's error.
StoreFailureCause store_failure_cause(const std::exception& error);

// A listed document whose latest store or removal the database refused.
struct UnstoredDocument
{
    std::string scope;
    std::string collection;
    std::string id;
    // The document's name when the write failed.
    std::string name;
    // The failed write deletes the document rather than storing it.
    bool removal = false;
    // The database held no version of the document when its store failed.
    bool never_stored = false;
    StoreFailureCause cause = StoreFailureCause::Other;
    // The database's own words.
    std::string reason;
};

} // namespace orv::foundation::data

// Signals carry it through queued connections.
Q_DECLARE_METATYPE(orv::foundation::data::UnstoredDocument)

namespace orv::foundation::data {

// The documents of one database whose latest write failed, each with the
// write that brings the database up to date: the document's current state,
// or its removal. Nothing stored before a failure is touched by it; the
// failed write is simply done again later.
//
// Every successful write through the data managers retries the documents
// left behind (the first that fails again ends the round, so a database in
// trouble is not asked again and again); retry() does it on request.
class UnstoredDocuments : public QObject
{
    Q_OBJECT

public:
    // Writes the document anew; true when the database took it.
    using Write = std::function<bool()>;

    UnstoredDocuments();
    ~UnstoredDocuments() override;

    // Remembers the failed write, replacing an earlier one of the document.
    // Announces document_failed when the document was not waiting yet, or
    // when it waited for the other kind of write.
    void failed(UnstoredDocument document, Write write);
    // The document was written: it waits no longer, and the others are
    // retried.
    void written(const std::string& scope, const std::string& collection, const std::string& id);
    // The document waits no longer, and nothing is written for it.
    void forget(const std::string& scope, const std::string& collection, const std::string& id);
    // The waiting document, or null.
    const UnstoredDocument* find(const std::string& scope, const std::string& collection,
                                 const std::string& id) const;

    // Writes the waiting documents, oldest failure first, up to the first
    // that fails again; true when none is left waiting.
    bool retry();

    std::size_t count() const;
    std::vector<UnstoredDocument> documents() const;

signals:
    void document_failed(const orv::foundation::data::UnstoredDocument& document);
    // The number of waiting documents changed.
    void count_changed();

private:
    struct Waiting
    {
        UnstoredDocument document;
        Write write;
    };
    std::vector<Waiting>::iterator find_waiting(const std::string& scope, const std::string& collection,
                                                const std::string& id);

    std::vector<Waiting> m_waiting;
    bool m_retrying = false;
};

} // namespace orv::foundation::data
