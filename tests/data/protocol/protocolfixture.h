#pragma once

#include "app/applog.h"
#include "app/protocolsignaljournal.h"
#include "app/testprotocol.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace protocol_test {

using Entries = std::vector<std::string>;

// Two lists joined (journal entries, synopsis rows).
template <typename Entry>
std::vector<Entry> operator+(std::vector<Entry> first, const std::vector<Entry>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The journal entries of marking the document modified.
inline Entries marked_modified()
{
    return {"last_modified_changed()", "storable_data_changed()"};
}

// `changes` followed by marking modified.
inline Entries then_marked_modified(Entries changes)
{
    for (auto& entry : marked_modified())
        changes.push_back(entry);
    return changes;
}

// A fresh test protocol with a journal of its signals and a capture of the
// "app" log lines.
class ProtocolTest : public ::testing::Test
{
protected:
    ProtocolTest()
    {
        orv::test::enable_app_log();
        log = std::make_unique<orv::test::LogCapture>();
    }

    // Replaces the protocol (for a protocol set up differently) and the journal.
    void use(std::shared_ptr<orv::test::TestProtocol> replacement)
    {
        journal.reset();
        protocol = std::move(replacement);
        journal = std::make_unique<orv::test::ProtocolSignalJournal>(*protocol);
    }

    std::shared_ptr<orv::test::TestProtocol> protocol = orv::test::TestProtocol::create();
    std::unique_ptr<orv::test::ProtocolSignalJournal> journal =
        std::make_unique<orv::test::ProtocolSignalJournal>(*protocol);
    std::unique_ptr<orv::test::LogCapture> log;
};

} // namespace protocol_test
