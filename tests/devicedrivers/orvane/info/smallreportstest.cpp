/*
 * Checks the reports for environment, ESP status, progress, diagnostic analysis, heartbeat and LED
 * bar effects. Where a report returns data, the test plants raw values in simulator.info(), sends
 * the request and compares the completion's result, and for reports with listeners also what those
 * heard. Heartbeat and LED effects return nothing but an acknowledgement, so for them the bytes
 * that reached the reader are compared instead.
 */
#include "infofixture.h"

#include "devicedrivers/orvane/hid/payloads.h"

namespace orv::test::orvane {
namespace {

class SmallReportsTest : public InfoTest
{};

TEST_P(SmallReportsTest, EnvironmentIsScaledAndHeardInOrder)
{
    auto& env = simulator.info().environment;
    // Raw temperature counts hundredths (2570 / 100 = 25.7) and raw humidity thousandths (-1 /
    // 1000 = -0.001). The negative values would come out as large positive ones if a field were
    // read as unsigned.
    env.temperature = 2570;
    env.humidity = -1;
    env.accelerationX = -5;
    env.accelerationY = 12;
    env.accelerationZ = -1000;
    std::vector<std::string> order;
    float temperature = 0;
    float humidity = 0;
    std::array<int, 3> acceleration{};
    // Each listener leaves a letter as well as its value, so the test sees the order of the calls
    // and also a call made twice.
    environment->addTemperatureChangedCallback([&](float v) { temperature = v; order.push_back("t"); });
    environment->addHumidityChangedCallback([&](float v) { humidity = v; order.push_back("h"); });
    environment->addAccelerationChangedCallback([&](int x, int y, int z) {
        acceleration = {x, y, z};
        order.push_back("a");
    });
    auto completion = std::make_shared<Completion>();
    environment->request(recordTo(completion));
    ASSERT_TRUE(settled(completion));
    ASSERT_EQ(completion->code, ReturnCode::Ok);
    // The code is asserted first because std::any_cast throws when a failed request left no result
    // of this type.
    const auto values = std::any_cast<request::Environment::EnvValues>(completion->result);
    EXPECT_FLOAT_EQ(values.temperature, 25.7f);
    EXPECT_FLOAT_EQ(values.humidity, -0.001f);
    EXPECT_EQ(values.acceleration_x, -5);
    EXPECT_EQ(values.acceleration_y, 12);
    EXPECT_EQ(values.acceleration_z, -1000);
    // No extra wait here: the listeners have to have been called by the time the completion
    // settles.
    EXPECT_FLOAT_EQ(temperature, 25.7f);
    EXPECT_FLOAT_EQ(humidity, -0.001f);
    EXPECT_EQ(acceleration, (std::array<int, 3>{-5, 12, -1000}));
    EXPECT_EQ(order, (std::vector<std::string>{"t", "h", "a"}));
}

TEST_P(SmallReportsTest, EspStatusIsDecoded)
{
    auto& esp = simulator.info().esp;
    esp.connectionState = 2;
    esp.lastConnectionError = 1;
    esp.connectedToCloud = true;   // sent as 2
    // Four different bytes, so a wrong byte order could not go unnoticed.
    esp.lastCloudConnectionError = 0x01020304;
    esp.selfTestStatus = 2;
    // 0x5 has two bits set and has to come back as two separate flags joined together.
    esp.selfTestErrors = 0x5;
    esp.wifiMode = 6;
    esp.wifiRssi = -60;
    // Empty until the listener is called, which keeps "never called" apart from "called with
    // zeros".
    std::optional<request::EspStatus::EspStatusResult> heard;
    espStatus->addEspStatusChangedCallback([&](const auto& status) { heard = status; });
    auto completion = std::make_shared<Completion>();
    espStatus->request(recordTo(completion));
    ASSERT_TRUE(settled(completion));
    ASSERT_EQ(completion->code, ReturnCode::Ok);
    const auto result = std::any_cast<request::EspStatus::EspStatusResult>(completion->result);
    EXPECT_EQ(result.connection_state, ESP_CONNECTION_STATE_WIFI_CONNECTED);
    EXPECT_EQ(result.last_connection_error, ESP_CONNECTION_ERROR_WIFI_SSID_NOT_FOUND);
    EXPECT_TRUE(result.is_connected_to_cloud);
    EXPECT_EQ(result.last_cloud_connection_error, 0x01020304u);
    EXPECT_EQ(result.self_test_status, ESP_SELF_TEST_STATE_FAILED);
    EXPECT_EQ(result.self_test_errors, quint32(FLAG_ESP_SELF_TEST_ERRORS_UNSPECIFIC | FLAG_ESP_SELF_TEST_ERRORS_STORAGE_FS));
    EXPECT_EQ(result.wifi_mode, FLAG_ESP_WIFI_PHY_MODE_HE20);
    EXPECT_EQ(result.wifi_rssi, -60);
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(heard->wifi_rssi, -60);
}

TEST_P(SmallReportsTest, ProgressReachesListenersRequestedOrNot)
{
    std::vector<std::pair<qint64, int>> heard;
    std::chrono::milliseconds remaining{-1};
    progress->addMeasurementTimeRemainingReceivedCallback([&](std::chrono::milliseconds ms) { remaining = ms; });
    // Pairs the percentage with the last remaining time heard, so the time has to be reported
    // first. In the other order the pushed report would give {90000, 75} instead of {30000, 75},
    // and the first entry would hold -1.
    progress->addMeasurementProgressInPercentReceivedCallback(
        [&](quint8 percent) { heard.emplace_back(remaining.count(), percent); });

    simulator.info().progress = {90000, 25};
    auto completion = std::make_shared<Completion>();
    progress->request(recordTo(completion));
    ASSERT_TRUE(settled(completion));
    ASSERT_EQ(completion->code, ReturnCode::Ok);
    const auto result = std::any_cast<request::Progress::ProgressResult>(completion->result);
    EXPECT_EQ(result.measurement_time_remaining_ms, 90000ms);
    EXPECT_EQ(result.measurement_progress_percent, 25);

    // The reader reports progress while it measures, unasked.
    simulator.info().progress = {30000, 75};
    simulator.pushProgress();
    // One entry comes from the requested reply and one from the pushed report.
    ASSERT_TRUE(wait_for([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.back(), (std::pair<qint64, int>{30000, 75}));
    // The pushed report reaches the listeners but must not complete the finished request again,
    // nor leave anything waiting for a reply.
    EXPECT_EQ(completion->calls, 1);
    EXPECT_TRUE(handler->awaitingReplyQueue().empty());
}

TEST_P(SmallReportsTest, DiagnosticAnalysisAnswersLaterAndFillsTheDiagnosticFile)
{
    // Longer than the short time-outs every other report has here: the
    // analysis keeps its own two minutes.
    simulator.setDataDelay(AnswerTimeout + 200ms);
    // The simulated analysis writes this text to the diagnostic file, where the test finds it
    // after completion.
    simulator.info().diagnostic.fileText = "analysis: lamp weak\n";
    auto completion = std::make_shared<Completion>();
    diagnostic->trigger(DIAGNOSTIC_ANALYSIS_MODE_DEFAULT, recordTo(completion));
    ASSERT_TRUE(settled(completion));
    ASSERT_EQ(completion->code, ReturnCode::Ok);
    const auto result = std::any_cast<request::DeviceDiagnosticReport::Result>(completion->result);
    EXPECT_EQ(result.error_code, 0);
    EXPECT_TRUE(result.file_created);
    EXPECT_EQ(simulator.info().files.at(DF_DIAGNOSTIC_FILE).content, "analysis: lamp weak\n");

    // The reply comes 600 ms late (400 + 200), beyond the short data time-out. A single trigger
    // frame shows that the wait did not expire and lead to a repeat.
    const auto trigger = simulator.receivedFrames(sim::wire::TriggerDiagnosticAnalysis);
    ASSERT_EQ(trigger.size(), 1u);
    EXPECT_EQ(trigger.front().u8(2), DIAGNOSTIC_ANALYSIS_MODE_DEFAULT);   // not sent again
}

TEST_P(SmallReportsTest, HeartbeatAndLedEffectsSettleWithTheAcknowledgement)
{
    auto beat = std::make_shared<Completion>();
    heartbeat->trigger(false, recordTo(beat));
    // Started before the heartbeat has settled, so each acknowledgement has to find its own
    // request while both are under way.
    auto led = std::make_shared<Completion>();
    ledBar->trigger(LED_EFFECT_BREATHING, colour_t{0x10, 0x20, 0x30}, 7, FLAG_LED_FORCE, 60000ms, recordTo(led));
    ASSERT_TRUE(settled(beat));
    ASSERT_TRUE(settled(led));
    EXPECT_EQ(beat->code, ReturnCode::Ok);
    EXPECT_EQ(led->code, ReturnCode::Ok);

    const auto beats = simulator.receivedFrames(sim::wire::Heartbeat);
    ASSERT_EQ(beats.size(), 1u);
    // Byte 2 is the first byte of the payload and carries the false passed to trigger().
    EXPECT_EQ(beats.front().u8(2), 0);
    const auto effects = simulator.receivedFrames(sim::wire::LedBarEffects);
    ASSERT_EQ(effects.size(), 1u);
    // In call order: effect 05, colour 10 20 30, the argument 7, flag 10, then the duration in
    // four bytes, lowest first. 60000 is 0xEA60 and so appears as 60 ea 00 00.
    EXPECT_EQ(effects.front().bytes(2, 10), QByteArray::fromHex("05102030071060ea0000"));
}

ORV_INFO_TEST_SUITE(SmallReportsTest);

} // namespace
} // namespace orv::test::orvane
