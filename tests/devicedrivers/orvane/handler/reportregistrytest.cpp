/*
 * Registers reports under a name and follows what the handler then does with them. Two small
 * report classes share one INTERFACE string, so a clash of names can be provoked, and TwoIdReport
 * also counts its state resets. The tests lead such a report through a support listing, a state
 * reset and an abort, and the last test sends an id that the reader did not list. The handler and
 * the simulated reader come from the HandlerTest fixture.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/report/request/supportedreports.h"

namespace orv::test::orvane {
namespace {

// A report with two handled ids that counts its state resets.
class TwoIdReport : public request::RequestReport
{
public:
    // Equal to the string in OtherReport on purpose. The log line and the repeated registration in
    // the first test quote it as well, so all of them have to change together.
    static constexpr const char* INTERFACE = "AbsTriggerMeasurement";

    // The reader has to list both ids before this report counts as supported;
    // SupportFollowsTheReadersList takes away just the second one.
    explicit TwoIdReport(ProtocolHandler& handler)
        : RequestReport(handler, {REP_STATUS_IN, REP_ENVIRONMENT_IN})
    {
    }
    ProcessingResult processIncomingReply(const hid_report_t&) override { return {}; }
    void clearState() override { ++clears; }

    int clears = 0;
};

// Another class under the same name.
class OtherReport : public request::RequestReport
{
public:
    static constexpr const char* INTERFACE = "AbsTriggerMeasurement";

    explicit OtherReport(ProtocolHandler& handler)
        : RequestReport(handler, {})
    {
    }
    ProcessingResult processIncomingReply(const hid_report_t&) override { return {}; }
};

using ReportRegistryTest = HandlerTest;

TEST_F(ReportRegistryTest, FirstRegistrationUnderANameStays)
{
    auto& registry = handler->requestHandler();
    LogCapture log;
    const auto first = registry.registerReport<TwoIdReport>(*handler);
    const auto second = registry.registerReport<OtherReport>(*handler);
    EXPECT_EQ(second, nullptr);   // the name holds a report of another class
    // Counted before the repeated registration further down, so the one warning belongs to the
    // clash of classes alone.
    EXPECT_EQ(log.qt_count(QtWarningMsg,
                           "A report for the interface 'AbsTriggerMeasurement' has already been registered"),
              1);
    EXPECT_TRUE(registry.reportAvailable<TwoIdReport>());
    EXPECT_FALSE(registry.reportAvailable<OtherReport>());
    // The same address shows that the refused registration left the first object in place.
    EXPECT_EQ(&registry.report<TwoIdReport>(), first.get());
    // A second object of the class already held is not an error: the caller gets the registered
    // object back and the new one is not taken.
    const auto again = registry.registerReport(std::make_shared<TwoIdReport>(*handler), "AbsTriggerMeasurement");
    EXPECT_EQ(again, first);
    EXPECT_EQ(registry.registerReport(nullptr, "Nothing"), nullptr);
}

TEST_F(ReportRegistryTest, CallWhenAvailableRunsNowAndOnLaterRegistrations)
{
    auto& registry = handler->requestHandler();
    int dataFieldCalls = 0;
    // A DataFields report is registered already, so the callback runs inside this call and the
    // count is 1 without any waiting.
    registry.callWhenAvailable<request::DataFields>([&](request::DataFields&) { ++dataFieldCalls; });
    EXPECT_EQ(dataFieldCalls, 1);
    int laterCalls = 0;
    registry.callWhenAvailable<TwoIdReport>([&](TwoIdReport&) { ++laterCalls; });
    EXPECT_EQ(laterCalls, 0);
    registry.registerReport<TwoIdReport>(*handler);
    EXPECT_EQ(laterCalls, 1);
    // Registering another class must not run the callback for DataFields a second time.
    EXPECT_EQ(dataFieldCalls, 1);
}

TEST_F(ReportRegistryTest, SupportFollowsTheReadersList)
{
    auto report = handler->requestHandler().registerReport<TwoIdReport>(*handler);
    std::vector<bool> changes;
    report->addSupportedChangedCallback([&](bool supported) { changes.push_back(supported); });
    auto list = simulator.supportedReports();
    list.removeAll(REP_ENVIRONMENT_IN);
    simulator.setSupportedReports(list);
    ASSERT_EQ(initialize(), 0);
    EXPECT_FALSE(report->supported());
    // The report was unsupported before the listing and still is after it. Listeners hear changes
    // only, so nothing was recorded.
    EXPECT_TRUE(changes.empty());

    // A new listing that holds both ids makes the report supported once.
    simulator.setSupportedReports(list + QList<std::uint16_t>{REP_ENVIRONMENT_IN});
    auto listing = std::make_shared<Outcome>();
    handler->requestHandler().report<request::SupportedReports>().send(recordInto(listing));
    ASSERT_TRUE(settled(listing));
    EXPECT_TRUE(report->supported());
    EXPECT_EQ(changes, std::vector<bool>{true});

    // A state reset empties the list.
    bool cleared = false;
    handler->clearState([&] { cleared = true; });
    ASSERT_TRUE(wait_for([&] { return cleared; }));
    // One entry for each change: true from the second listing, false from the reset that emptied
    // it.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ReportRegistryTest, AbortResetsMeasurementReportsByName)
{
    auto report = handler->requestHandler().registerReport<TwoIdReport>(*handler);
    bool aborted = false;
    handler->abortCommunication(false, [&] { aborted = true; });
    ASSERT_TRUE(wait_for([&] { return aborted; }));
    // Exactly one reset, although nothing was ever sent through this report.
    EXPECT_EQ(report->clears, 1);
}

TEST_F(ReportRegistryTest, UnlistedReportsAreRefusedUnlessAllowed)
{
    ASSERT_EQ(initialize(), 0);
    LogCapture log;
    auto refused = send(makeReport(0x0371), {0x0371});
    ASSERT_TRUE(settled(refused));
    // The handler's own refusal has a code different from the NotSupported that the reader gives
    // further down, which tells the two paths apart.
    EXPECT_EQ(refused->code, ReturnCode::ReportNotSupported);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Sadly the requested report is not supported by the device. Requested "
                                         "reportid: REP_ABS_MODULE_DATA_IN [0x0371]"),
              1);

    // With uninitialised communication allowed the frame goes out; this
    // reader refuses it itself.
    create(true);
    auto sent = send(makeReport(0x0371), {0x0371});
    ASSERT_TRUE(settled(sent));
    EXPECT_EQ(sent->code, ReturnCode::NotSupported);
}

} // namespace
} // namespace orv::test::orvane
