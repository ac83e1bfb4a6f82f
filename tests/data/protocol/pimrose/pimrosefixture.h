#pragma once

#include "app/applog.h"
#include "app/protocolsignaljournal.h"
#include "app/signalentries.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "logcapture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace pimrose_test {

using data::protocol::Analysis;
using data::protocol::pimrose::PimroseProtocol;
using Entries = std::vector<std::string>;
using Record = PimroseProtocol::Record;
using Step = data::protocol::BaseProtocol::Step;

using orv::test::operator+;
using orv::test::then_marked;

// A time point long before any test ran, to see whether a change touched the
// document.
inline orv::foundation::data::record::TimePoint long_ago()
{
    return orv::foundation::data::record::TimePoint(std::chrono::microseconds(1'000'000));
}

// "type:name" of each step, "type:name:seconds:unit" for timers.
inline std::vector<std::string> step_texts(const std::vector<Step>& steps)
{
    using WorkflowSteps = data::protocol::BaseProtocol::WorkflowSteps;
    std::vector<std::string> texts;
    for (const auto& step : steps) {
        if (const auto* readout = std::get_if<WorkflowSteps::Readout>(&step.as_variant()))
            texts.push_back("readout:" + readout->name);
        else if (const auto* timer = std::get_if<WorkflowSteps::Timer>(&step.as_variant()))
            texts.push_back(fmt::format("timer:{}:{}:{}", timer->name, timer->wait_time_seconds,
                                        static_cast<int>(timer->preferred_time_unit)));
        else
            texts.push_back("custom:" + std::get<WorkflowSteps::Custom>(step.as_variant()).name);
    }
    return texts;
}

// A new Pimrose protocol with a journal of its signals and a capture of the
// "app" log lines written after it was built.
class PimroseTest : public ::testing::Test
{
protected:
    PimroseTest()
    {
        orv::test::enable_app_log();
        log = std::make_unique<orv::test::LogCapture>();
    }

    // Replaces the protocol and its journal.
    void use(std::shared_ptr<PimroseProtocol> replacement)
    {
        journal.reset();
        protocol = std::move(replacement);
        journal = std::make_unique<orv::test::ProtocolSignalJournal>(*protocol);
    }

    // Switches to `analysis`, then forgets the signals and log lines it took.
    void start_in(Analysis analysis)
    {
        protocol->set_analysis(analysis);
        journal->clear();
        log->clear();
    }

    // The log text of the protocol under test.
    std::string text() const { return fmt::format("{}", *protocol); }

    int errors() const { return log->count(spdlog::level::err, ""); }

    int invalid_access(const std::string& operation) const
    {
        return log->count(spdlog::level::err,
                          fmt::format("Invalid access for workflow of protocol {}: {}.", text(), operation));
    }

    std::shared_ptr<PimroseProtocol> protocol = std::make_shared<PimroseProtocol>();
    std::unique_ptr<orv::test::ProtocolSignalJournal> journal =
        std::make_unique<orv::test::ProtocolSignalJournal>(*protocol);
    std::unique_ptr<orv::test::LogCapture> log;
};

} // namespace pimrose_test
