// The engine's run on a protocol handler whose versions report settles a
// reply without the versions: the run ends with DeviceRequestFailed and a
// critical line instead of taking the reply for versions of its own.
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/feature/fwupdate.h"
#include "devicedrivers/orvane/hid/report/request/versions.h"

#include "tempdir.h"

#include <fstream>

namespace orv::test::orvane {
namespace {

// Registered under the name of the versions report; settles every versions
// reply with no completion value.
class VersionsWithoutResult : public request::Versions
{
public:
    using Versions::Versions;

    ProcessingResult processIncomingReply(const hid_report_t& frame) override
    {
        ProcessingResult result = Versions::processIncomingReply(frame);
        result.result.reset();
        return result;
    }
};

class FwUpdateRunTest : public HandlerTest
{
protected:
    void registerModelReports() override { handler->requestHandler().registerReport<VersionsWithoutResult>(*handler); }

    void SetUp() override
    {
        HandlerTest::SetUp();
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    }

    TempDir temp;
};

TEST_F(FwUpdateRunTest, OkWithoutVersionsEndsWithDeviceRequestFailed)
{
    using Error = devices::orvane::hid::feature::FwUpdate::Error;
    ASSERT_TRUE(handler->requestHandler().report<request::Versions>().supported());
    const auto package = temp.fs_path() / "update.zip";
    std::ofstream(package) << "not looked at";
    devices::orvane::hid::feature::FwUpdate engine(handler->requestHandler(), DD_REVISION_NAME);
    std::optional<Error> outcome;
    LogCapture logs;

    engine.flash(package.string(), [&](Error error) { outcome = error; }, false, false);

    ASSERT_TRUE(wait_for([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, Error::DeviceRequestFailed);
    const auto lines = logs.qt_typed_messages();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.first == QtCriticalMsg && line.second.ends_with("The versions reply carries no versions.");
    }));
    // Nothing of the package was read.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.second.find("Extracting update package") != std::string::npos;
    }));
}

} // namespace
} // namespace orv::test::orvane
