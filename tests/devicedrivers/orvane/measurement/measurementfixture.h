#pragma once

#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/payloads.h"

namespace orv::test::orvane {

// An initialised protocol handler whose simulated reader also lists the
// measurement reports.
class MeasurementTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        auto ids = simulator.supportedReports();
        ids << REP_ABS_TRIGGER_MEASUREMENT_OUT << REP_ABS_WAVELENGTHS_IN << REP_LUM_TRIGGER_MEASUREMENT_OUT
            << REP_SVK_TRIGGER_MEASUREMENT_OUT << REP_FLU_TRIGGER_MEASUREMENT_OUT << REP_PMR_MEASUREMENT_IN
            << REP_KVT_MEASUREMENT_IN << REP_BRN_MEASUREMENT_IN << REP_SVK_MEASUREMENT_IN << REP_FDX_MEASUREMENT_IN;
        simulator.setSupportedReports(ids);
    }

    void start()
    {
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        simulator.clearReceivedFrames();
    }

    // Triggers of `reportId` the simulator received, with the flags byte at `flagsOffset`.
    std::vector<quint8> triggerFlags(quint16 reportId, std::size_t flagsOffset) const
    {
        std::vector<quint8> flags;
        for (const auto& frame : simulator.receivedFrames(reportId))
            flags.push_back(frame.u8(flagsOffset));
        return flags;
    }
};

} // namespace orv::test::orvane
