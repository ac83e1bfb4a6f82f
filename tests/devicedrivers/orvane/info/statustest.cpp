/*
 * Checks how a status reply is decoded, in which order its fields reach the listeners, and how its
 * error code becomes a device error with a text. StatusTest registers one listener per field; each
 * stores its value in heard and adds a word to order. Replies come from scripted frames, from the
 * simulator's own state or from frames pushed without a request. For the scripted replies, the
 * result, the listeners' values and the errors collected by the pump all have to fit together.
 */
#include "infofixture.h"

#include <array>

namespace orv::test::orvane {
namespace {

using StatusResult = request::Status::StatusResult;

// A status reply with bytes 2 to 10 as given.
sim::Frame statusFrame(const std::array<std::uint8_t, 9>& bytes)
{
    sim::Frame frame(sim::wire::Status);
    // Array index 0 lands in byte 2 and index 8 in byte 10; the two bytes before them stay as the
    // Frame constructor set them.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        frame.setU8(2 + i, bytes[i]);
    return frame;
}

class StatusTest : public InfoTest
{
protected:
    void SetUp() override
    {
        // Has to run first, since it creates the status report. The listeners are added only after
        // the initialisation has settled, so order is still empty when a test begins.
        InfoTest::SetUp();
        status->addInitializedReceivedCallback([this](bool v) { heard.initialized = v; order.push_back("init"); });
        status->addOccupiedReceivedCallback([this](slot_status v) { heard.occupied = v; order.push_back("slot"); });
        status->addErrorCodeReceivedCallback([this](quint8 v) { heard.errorCode = v; order.push_back("error"); });
        status->addUpTimeReceivedCallback([this](quint32 v) { heard.upTime = v; order.push_back("up"); });
        status->addMeasuringReceivedCallback([this](bool v) { heard.measuring = v; order.push_back("measuring"); });
        status->addBootDoneReceivedCallback([this](bool v) { heard.bootDone = v; order.push_back("boot"); });
    }

    std::shared_ptr<Completion> request()
    {
        auto completion = std::make_shared<Completion>();
        status->request(recordTo(completion));
        return completion;
    }

    // Keeps the last value of each field and is not reset between replies, so a field that a reply
    // failed to report would show the value from the reply before.
    StatusResult heard;
    std::vector<std::string> order;
};

TEST_P(StatusTest, RepliesReachListenersResultAndDeviceError)
{
    struct Case
    {
        // Payload order: initialised, slot, error code, up time in four bytes with the lowest
        // first, measuring, boot done. In the first case 10 27 00 00 gives 0x2710 = 10000.
        std::array<std::uint8_t, 9> bytes;
        StatusResult expected;
        int error;
        std::string text;
    };
    // The order of the cases matters: the last one has no error and follows one that has, so it
    // shows the error being taken back. Code 0x03 has two bits set and falls back to the general
    // text, while a single bit gets an id of its own model.
    const std::vector<Case> cases = {
        {{0x01, 0x01, 0x00, 0x10, 0x27, 0x00, 0x00, 0x01, 0x00},
         {true, SLOT_STATUS_OCCUPIED, 0, 10000, true, false}, 0, ""},
        {{0x01, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01},
         {true, SLOT_STATUS_EMPTY, 0x10, 0, false, true}, 0x8001, "com.orvane-Pimrose-UNRECOVERABLE_ERROR"},
        {{0x00, 0x02, 0x03, 0xff, 0xff, 0xff, 0xff, 0x00, 0x01},
         {false, SLOT_STATUS_UNKNOWN, 0x03, 0xffffffffu, false, true}, 0x8001, "com.orvane-UNKNOWN_ERROR"},
        // Any non-zero byte counts as true.
        {{0x02, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00, 0x05, 0x07},
         {true, SLOT_STATUS_EMPTY, 0x80, 1, true, true}, 0x8001, "com.orvane-Pimrose-NOISE_LIMIT_ERROR"},
        // A reply without error clears the error again.
        {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01},
         {true, SLOT_STATUS_EMPTY, 0, 0, false, true}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        simulator.scriptReplies(sim::wire::Status, {statusFrame(c.bytes)});
        order.clear();
        // Taken as a difference because earlier replies have already added to the list. Each reply
        // adds exactly one entry, also when the code is 0 and the text is empty.
        const auto errorsBefore = pump->errors().size();
        auto completion = request();
        ASSERT_TRUE(settled(completion));
        EXPECT_EQ(completion->code, ReturnCode::Ok);
        EXPECT_EQ(std::any_cast<StatusResult>(completion->result), c.expected);
        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(order, (std::vector<std::string>{"init", "slot", "error", "up", "measuring", "boot"}));
        ASSERT_EQ(pump->errors().size(), errorsBefore + 1);
        EXPECT_EQ(pump->errors().back(), c.error);
        EXPECT_EQ(pump->errorMessages().back(), c.text);
    }
}

TEST_P(StatusTest, EverySingleBitErrorHasItsTranslationId)
{
    // Several bits may share one id, as 0x04, 0x10 and 0x40 do. 0x11 joins two bits that are known
    // singly and still counts as unknown.
    const std::vector<std::pair<quint8, std::string>> ids = {
        {0x01, "com.orvane-Pimrose-AMBIENT_LIGHT_ERROR"},  {0x02, "com.orvane-Pimrose-MIN_LIGHT_ERROR"},
        {0x04, "com.orvane-Pimrose-UNRECOVERABLE_ERROR"}, {0x08, "com.orvane-Pimrose-HARDWARE_ERROR"},
        {0x10, "com.orvane-Pimrose-UNRECOVERABLE_ERROR"}, {0x20, "com.orvane-Pimrose-TIMEOUT_ERROR"},
        {0x40, "com.orvane-Pimrose-UNRECOVERABLE_ERROR"}, {0x80, "com.orvane-Pimrose-NOISE_LIMIT_ERROR"},
        {0x11, "com.orvane-UNKNOWN_ERROR"},
    };
    for (const auto& [code, id] : ids)
        EXPECT_EQ(status->firmwareErrorId(code), id) << int(code);
    // The general report names the code itself.
    request::Status general(*handler);
    // The base class does not translate; it prints the code as two lower-case hexadecimal digits.
    EXPECT_EQ(general.firmwareErrorId(0x80), "errorCode=0x80");
    EXPECT_EQ(general.firmwareErrorId(0x2a), "errorCode=0x2a");
}

TEST_P(StatusTest, UpTimeRunsOnBetweenReplies)
{
    auto first = request();
    ASSERT_TRUE(settled(first));
    auto second = request();
    ASSERT_TRUE(settled(second));
    const auto a = std::any_cast<StatusResult>(first->result).upTime;
    const auto b = std::any_cast<StatusResult>(second->result).upTime;
    // The first request has settled before the second starts, so exactly one step of the
    // simulator's clock lies between the two replies.
    EXPECT_EQ(b - a, simulator.info().uptimeStep);
    EXPECT_EQ(heard.upTime, b);
}

TEST_P(StatusTest, AnUnrequestedReplyReachesTheListeners)
{
    simulator.pushFrame(statusFrame({0x01, 0x01, 0x00, 0x10, 0x27, 0x00, 0x00, 0x00, 0x01}));
    // Without a request there is no Completion to wait on, so the listener's value ends the wait.
    // The slot is reported before the up time and is therefore set by then.
    ASSERT_TRUE(wait_for([&] { return heard.upTime == 10000; }));
    EXPECT_EQ(heard.occupied, SLOT_STATUS_OCCUPIED);
}

TEST_P(StatusTest, ARefusedRequestCallsNoListener)
{
    // The reader answers the request with a failed acknowledgement, so there is no status data to
    // decode.
    simulator.injectFault(sim::Fault::AckFailed, sim::wire::Status);
    auto completion = request();
    ASSERT_TRUE(settled(completion));
    EXPECT_EQ(completion->code, ReturnCode::Failed);
    EXPECT_TRUE(order.empty());
}

ORV_INFO_TEST_SUITE(StatusTest);

} // namespace
} // namespace orv::test::orvane
