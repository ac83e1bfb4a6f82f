/*
 * Connects a ProtocolHandler to a simulated reader, so that data-field tests run through requests,
 * acknowledgements, replies and callbacks. start() has to run before the request helpers, because
 * it creates the handler and fetches the DataFields report they dereference. A request helper
 * returns a shared Outcome at once; the test then waits with settled() for the callback and with
 * idle() for the queues to drain. The simulator's log of received frames is shared state: start()
 * and enumerate() end by clearing it, so later counts cover only what the test itself caused.
 */
#pragma once

#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "signalwait.h"
#include "commonreports.h"
#include "simulatorpump.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>

namespace orv::test::orvane {

using namespace std::chrono_literals;
using namespace devices::orvane::hid;
using namespace devices::orvane::hid::report;
namespace sim = tools::readersim;
using ReturnCode = Report::ReturnCode;
using Field = request::DataFields::Field;
using Value = request::DataFields::Value;

// What a completion callback received.
struct Outcome
{
    // A count instead of a flag, so a test can also tell that a callback ran exactly once, or that
    // it ran before the request call returned.
    int calls = 0;
    std::optional<ReturnCode> code;
    std::any result;
};

// The callback shares ownership of the Outcome, so a late reply still writes to a live object
// after the test has let go of its own pointer.
inline Report::Callback recordInto(const std::shared_ptr<Outcome>& outcome)
{
    return Report::CompletionCallback([outcome](ReturnCode code, const std::any& result, quint32) {
        ++outcome->calls;
        outcome->code = code;
        outcome->result = result;
    });
}

// A protocol handler with the common reports the driver registers (the
// data-field report and the report that takes pushed notifications of newer
// readers among them), pumped against a simulated single-sample reader of the
// given API version.
class DataFieldTest : public ::testing::Test
{
protected:
    static constexpr std::chrono::milliseconds AnswerTimeout = 400ms;

    // Builds what must exist before the reports are registered (the model provider).
    virtual void beforeRegistration() {}

    void start(std::uint32_t api)
    {
        sim::loadPimroseDataFields(simulator);
        simulator.setApiVersion(api);
        handler = std::make_unique<ProtocolHandler>(std::make_unique<ProtocolHandler::RequestReportHandler>(),
                                                    std::make_unique<ProtocolHandler::ResponseReportHandler>(),
                                                    ProtocolHandler::RequesterPc, SupportedApiVersion::Version1,
                                                    false);
        // The handler exists here but has no common reports yet, so an override can attach to it
        // and see them being registered.
        beforeRegistration();
        registerCommonReports(*handler);
        dataFields = registeredReport<request::DataFields>(*handler);
        pump = std::make_unique<SimulatorPump>(*handler, simulator);
        const QMetaEnum ids = QMetaEnum::fromType<report_id>();
        for (int i = 0; i < ids.keyCount(); ++i) {
            handler->setAckTimeout(quint16(ids.value(i)), AnswerTimeout);
            handler->setDataTimeout(quint16(ids.value(i)), AnswerTimeout);
        }
        std::optional<int> initialized;
        handler->initialize([&](int code) { initialized = code; });
        ASSERT_TRUE(wait_for([&] { return initialized.has_value(); }));
        ASSERT_EQ(*initialized, 0);
        // The handler sends requests of its own while starting, such as the read of the queue
        // depth. They must finish before the log is cleared, or they would show up in a test's
        // counts.
        ASSERT_TRUE(idle());
        simulator.clearReceivedFrames();
    }

    // The pump was built on *handler, so it goes first; the report reference is dropped before the
    // handler itself.
    void TearDown() override
    {
        pump.reset();
        dataFields.reset();
        handler.reset();
    }

    bool idle() const
    {
        return wait_for([&] { return handler->awaitingReplyQueue().empty() && handler->sendQueueEmpty(); });
    }

    static bool settled(const std::shared_ptr<Outcome>& outcome)
    {
        return wait_for([&] { return outcome->calls > 0; });
    }

    std::shared_ptr<Outcome> list()
    {
        auto outcome = std::make_shared<Outcome>();
        dataFields->readDataFieldIds(recordInto(outcome));
        return outcome;
    }

    std::shared_ptr<Outcome> read(quint16 id)
    {
        auto outcome = std::make_shared<Outcome>();
        dataFields->readDataFieldValue(id, recordInto(outcome));
        return outcome;
    }

    // Lists the fields and reads every value.
    void enumerate()
    {
        auto listed = list();
        ASSERT_TRUE(settled(listed));
        ASSERT_EQ(listed->code, ReturnCode::Ok);
        auto values = std::make_shared<Outcome>();
        // The listing brings names, types and access but no values, so a second request has to
        // fetch those.
        dataFields->readDataFieldValues(recordInto(values));
        ASSERT_TRUE(settled(values));
        ASSERT_TRUE(idle());
        simulator.clearReceivedFrames();
    }

    std::size_t received(quint16 reportId) const { return simulator.receivedFrames(reportId).size(); }
    // Reads of one field (the protocol handler reads the queue depth by itself).
    std::size_t readsOf(quint16 fieldId) const
    {
        const auto reads = simulator.receivedFrames(sim::wire::DataRead);
        // A read request carries the field id at offset 2; filtering on it keeps reads of other
        // fields out of the count.
        return std::size_t(std::count_if(reads.begin(), reads.end(), [&](const auto& f) { return f.u16(2) == fieldId; }));
    }

    sim::ReaderSimulator simulator;
    std::unique_ptr<ProtocolHandler> handler;
    std::shared_ptr<request::DataFields> dataFields;
    std::unique_ptr<SimulatorPump> pump;
};

} // namespace orv::test::orvane
