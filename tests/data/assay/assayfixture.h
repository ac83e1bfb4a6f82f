#pragma once

#include "app/applog.h"
#include "app/testassay.h"
#include "logcapture.h"

#include <QCoreApplication>
#include <QObject>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace assay_test {

using Entries = std::vector<std::string>;
using Table = orv::foundation::data::module::v4::Table;

// Delivers the calls queued so far: one turn of the event loop.
inline void turn_event_loop()
{
    QCoreApplication::sendPostedEvents();
}

// The first of the record's tables named `urn`, or null.
inline const Table* stored_table(const orv::foundation::data::common::v1::CommonAssayData& record,
                                 const std::string& urn)
{
    if (!record.tables)
        return nullptr;
    for (const auto& stored : *record.tables) {
        if (stored.urn == urn)
            return &stored;
    }
    return nullptr;
}

// Records the assay's signals as "name(arguments)" in emission order.
class AssaySignalJournal
{
public:
    explicit AssaySignalJournal(data::assay::BaseAssay& assay)
    {
        using data::assay::BaseAssay;
        using orv::foundation::data::common::v1::CommonBase;
        record(assay, &BaseAssay::evaluable_data_changed, "evaluable_data_changed");
        record(assay, &BaseAssay::fitting_result_changed, "fitting_result_changed");
        record(assay, &BaseAssay::kinetic_result_changed, "kinetic_result_changed");
        record(assay, &BaseAssay::workflow_state_changed, "workflow_state_changed");
        record(assay, &BaseAssay::finished, "finished");
        record(assay, &BaseAssay::aborted, "aborted");
        record(assay, &BaseAssay::result_changed, "result_changed");
        record(assay, &BaseAssay::validation_result_changed, "validation_result_changed");
        record(assay, &BaseAssay::meta_data_changed, "meta_data_changed");
        record(assay, &CommonBase::storable_data_changed, "storable_data_changed");
        record(assay, &CommonBase::last_modified_changed, "last_modified_changed");
    }

    const Entries& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

    // Records one more signal of the assay (one of a concrete kind's own).
    template <typename Sender, typename... Args>
    void record(data::assay::BaseAssay& assay, void (Sender::*signal)(Args...), const char* name)
    {
        QObject::connect(static_cast<Sender*>(&assay), signal, &m_context, [this, name](Args... args) {
            std::vector<std::string> texts{std::to_string(static_cast<long>(args))...};
            m_entries.push_back(fmt::format("{}({})", name, fmt::join(texts, ",")));
        });
    }

private:
    QObject m_context;
    Entries m_entries;
};

// A test assay over a test protocol, with the queued construction refresh
// already delivered, a journal of its signals and a capture of the log.
class AssayTest : public ::testing::Test
{
protected:
    AssayTest()
    {
        orv::test::enable_app_log();
        turn_event_loop();
        journal = std::make_unique<AssaySignalJournal>(*assay);
        log = std::make_unique<orv::test::LogCapture>();
    }

    static std::string key(const char* suffix)
    {
        return fmt::format("{}.{}", orv::test::TestAssay::default_key, suffix);
    }

    // The first table of the record with that urn, or null.
    const Table* table(const std::string& urn) const { return stored_table(assay->record_data, urn); }

    std::size_t table_count() const
    {
        return assay->record_data.tables ? assay->record_data.tables->size() : 0;
    }

    std::shared_ptr<orv::test::TestProtocol> protocol = orv::test::TestProtocol::create();
    std::shared_ptr<orv::test::TestAssay> assay = orv::test::TestAssay::create(protocol);
    std::unique_ptr<AssaySignalJournal> journal;
    std::unique_ptr<orv::test::LogCapture> log;
};

} // namespace assay_test
