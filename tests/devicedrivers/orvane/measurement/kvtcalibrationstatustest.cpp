/*
 * Checks that a plate calibration closes with a status request handled by the registered Status
 * report. The fixture builds its own handler, simulator and pump and initialises them; the test
 * then gives the simulator known status values and calibrates. The same reply has to reach both
 * the calibration's completion callback, as a StatusResult, and the listener on the status report.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/report/request/kvttriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/status.h"

namespace orv::test::orvane {
namespace {

using request::KvtTriggerMeasurement;
using request::Status;

// A plate reader's protocol handler set up as its device sets it up: the real
// status report holds the status name, so a calibration's closing status
// request goes through it and its listeners see the reply.
class KvtCalibrationStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        handler = std::make_unique<ProtocolHandler>(std::make_unique<ProtocolHandler::RequestReportHandler>(),
                                                    std::make_unique<ProtocolHandler::ResponseReportHandler>(),
                                                    ProtocolHandler::RequesterPc, SupportedApiVersion::Version1,
                                                    false);
        handler->requestHandler().registerReport<request::DataFields>(*handler);
        status = handler->requestHandler().registerReport<Status>(*handler);
        trigger = handler->requestHandler().registerReport<KvtTriggerMeasurement>(*handler);
        pump = std::make_unique<SimulatorPump>(*handler, simulator);

        auto ids = simulator.supportedReports();
        ids << REP_ABS_TRIGGER_MEASUREMENT_OUT << REP_KVT_MEASUREMENT_IN;
        simulator.setSupportedReports(ids);
        simulator.setPlateAbsorbance(true);
        simulator.setApiVersion(1);

        std::optional<int> initialized;
        handler->initialize([&](int code) { initialized = code; });
        ASSERT_TRUE(wait_for([&] { return initialized.has_value(); }));
        ASSERT_EQ(initialized, 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    }

    // Members are destroyed in reverse order, so the pump goes before the handler and the
    // simulator it was built on. Keep this order when adding members.
    sim::ReaderSimulator simulator;
    std::unique_ptr<ProtocolHandler> handler;
    std::shared_ptr<Status> status;
    std::shared_ptr<KvtTriggerMeasurement> trigger;
    std::unique_ptr<SimulatorPump> pump;
};

TEST_F(KvtCalibrationStatusTest, CalibrationCompletesWithTheStatusReportsResult)
{
    sim::StatusValues values;
    values.occupied = 1;
    values.uptime = 4711;
    simulator.setStatus(values);
    std::vector<slot_status> seen;
    status->addOccupiedReceivedCallback([&](slot_status slot) { seen.push_back(slot); });

    auto outcome = std::make_shared<Outcome>();
    trigger->calibrate(450, 620, 0, recordInto(outcome));
    ASSERT_TRUE(wait_for([&] { return outcome->calls > 0; }));

    ASSERT_EQ(outcome->code, ReturnCode::Ok);
    // The cast throws if the completion carries a raw hid_report_t, as it does in KvtTest, so it
    // also checks which report handled the reply.
    const auto result = std::any_cast<Status::StatusResult>(outcome->result);
    EXPECT_EQ(result.occupied, SLOT_STATUS_OCCUPIED);
    EXPECT_GE(result.upTime, 4711u); // the simulated reader keeps counting
    EXPECT_EQ(seen, std::vector<slot_status>{SLOT_STATUS_OCCUPIED});
    // SetUp() does not clear the recorded frames, so this count spans initialization too: the
    // calibration's closing request is the only one.
    EXPECT_EQ(simulator.receivedFrames(REP_STATUS_IN).size(), 1u);
}

} // namespace
} // namespace orv::test::orvane
