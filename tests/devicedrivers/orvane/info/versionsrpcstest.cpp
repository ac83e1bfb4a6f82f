/*
 * Tests the version report and the list of endpoints the reader offers for remote calls. The list
 * arrives over several replies and is handed to the completion and the listeners only once it is
 * whole; clearState() drops it and tells the listeners with an empty list. Executing an endpoint
 * is checked on both sides, by the bytes sent and by the simulator's record of what ran.
 */
#include "infofixture.h"

namespace orv::test::orvane {
namespace {

using Endpoints = request::SupportedRpcs::Endpoints;

class VersionsRpcsTest : public InfoTest
{};

TEST_P(VersionsRpcsTest, VersionsAreDecodedInOrder)
{
    // The non-zero values all differ, so two fields swapped in decoding would show.
    simulator.info().versions = {1, 2, 0, 3, 0, 4};
    std::optional<request::Versions::VersionsResult> heard;
    versions->addVersionsChangedCallback([&](const auto& v) { heard = v; });
    auto completion = std::make_shared<Completion>();
    versions->request(recordTo(completion));
    ASSERT_TRUE(settled(completion));
    ASSERT_EQ(completion->code, ReturnCode::Ok);
    const request::Versions::VersionsResult expected{1, 2, 0, 3, 0, 4};
    EXPECT_EQ(std::any_cast<request::Versions::VersionsResult>(completion->result), expected);
    // An empty optional never equals a value, so this also fails when the listener was not called.
    EXPECT_EQ(heard, expected);
}

TEST_P(VersionsRpcsTest, EndpointListIsReportedOnceComplete)
{
    // Collects every call instead of the last one, because the number of calls is part of what is
    // checked.
    std::vector<Endpoints> heard;
    rpcs->addSupportedRpcsChangedCallback([&](const Endpoints& endpoints) { heard.push_back(endpoints); });
    auto completion = std::make_shared<Completion>();
    rpcs->sendRead(recordTo(completion));
    ASSERT_TRUE(settled(completion));
    ASSERT_EQ(completion->code, ReturnCode::Ok);
    const Endpoints expected = {{1, "self test"}, {2, "reset counters"}, {3, "calibrate lamp"}};
    EXPECT_EQ(std::any_cast<Endpoints>(completion->result), expected);
    ASSERT_EQ(heard.size(), 1u);   // not after the first two replies
    EXPECT_EQ(heard.front(), expected);
    EXPECT_TRUE(rpcs->enumerated());

    rpcs->clearState();
    EXPECT_FALSE(rpcs->enumerated());
    EXPECT_TRUE(rpcs->supportedRpcs().empty());
    // The reset itself causes the second call, so a listener does not go on holding a list that is
    // gone.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard.back().empty());
}

TEST_P(VersionsRpcsTest, LongNamesAreCutAndAFailedReadKeepsEnumeratedFalse)
{
    simulator.info().rpcEndpoints = {{9, QByteArray(60, 'n')}};
    auto completion = std::make_shared<Completion>();
    rpcs->sendRead(recordTo(completion));
    ASSERT_TRUE(settled(completion));
    // The reader offers 60 characters and 55 are kept. The shortened name is a normal result and
    // not an error.
    EXPECT_EQ(rpcs->supportedRpcs().at(9), std::string(55, 'n'));

    // The first read completed the list, so without this reset the last check would see the flag
    // from that read.
    rpcs->clearState();
    simulator.injectFault(sim::Fault::AckFailed, sim::wire::RpcEndpoints);
    auto failed = std::make_shared<Completion>();
    rpcs->sendRead(recordTo(failed));
    ASSERT_TRUE(settled(failed));
    EXPECT_EQ(failed->code, ReturnCode::Failed);
    EXPECT_FALSE(rpcs->enumerated());
}

TEST_P(VersionsRpcsTest, ExecuteRunsOneEndpoint)
{
    auto completion = std::make_shared<Completion>();
    rpcs->sendExecute(2, recordTo(completion));
    ASSERT_TRUE(settled(completion));
    EXPECT_EQ(completion->code, ReturnCode::Ok);
    EXPECT_EQ(simulator.info().executedRpcs, (std::vector<std::uint16_t>{2}));
    const auto sent = simulator.receivedFrames(sim::wire::RpcExecute);
    ASSERT_EQ(sent.size(), 1u);
    // Endpoint 2 takes bytes 2 and 3 as a 16-bit value with the low byte first, hence 02 00 at the
    // end.
    EXPECT_EQ(sent.front().bytes(0, 4), QByteArray::fromHex("90020200"));

    // The reader refuses an endpoint it does not offer.
    auto unknown = std::make_shared<Completion>();
    rpcs->sendExecute(7, recordTo(unknown));
    ASSERT_TRUE(settled(unknown));
    EXPECT_EQ(unknown->code, ReturnCode::Failed);
    // Still the one run of endpoint 2: the refused call left no trace in the record.
    EXPECT_EQ(simulator.info().executedRpcs.size(), 1u);
}

ORV_INFO_TEST_SUITE(VersionsRpcsTest);

} // namespace
} // namespace orv::test::orvane
