// Readings the reader marks invalid, answers for another wavelength, repeated
// pushes and readings that never come, on the readout rig: none of them
// becomes a stored value, the readout shows the reader's measurement error,
// and the same sample is measured again.
#include "readoutrunfixture.h"

#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"
#include "devices/errorcodes.h"
#include "devices/devicesenums.h"

#include <QMetaEnum>

#include <optional>
#include <ostream>
#include <utility>

namespace readout_run_test {
namespace {

using namespace std::chrono_literals;
using orv::devices::orvane::hid::report::request::PmrTriggerMeasurement;
using orv::tools::readersim::PmrReading;
namespace wire = orv::tools::readersim::wire;

constexpr int MEASUREMENT_ERROR = 0x8001;

// How a reading reaches the readout: asked for by the user, or measured by
// the reader itself when a cuvette goes in.
enum class Path { Triggered, Automatic };

class ReadoutReadingTest : public ReadoutRunTest
{
protected:
    void SetUp() override
    {
        ReadoutRunTest::SetUp();
        QObject::connect(device.get(), &Device::errorChanged, device.get(), [this] {
            errors.emplace_back(device->errorCode(), device->errorAdditionalInfoTrId().toStdString());
        });
    }

    // A direct readout of samples only, waiting for its first sample.
    void start_samples(Path path)
    {
        automatic = path == Path::Automatic;
        auto protocol = protocol_named("Readings");
        protocol->set_analysis(data::protocol::Analysis::Direct);
        protocol->set_readout_count(1);
        protocol->set_with_blank(false);
        protocol->set_with_standard(false);
        protocol->set_automatic_measurement(automatic);
        start(*protocol);
        ASSERT_TRUE(reach(automatic ? "waiting for cuvette" : "waiting for measurement start"));
        ASSERT_TRUE(orv::test::wait_for([&] { return simulator.autoMode() == automatic; }));
    }

    // Has the reader take `readings` for the current sample (none: the
    // reader's script decides).
    void measure(std::vector<PmrReading> readings = {})
    {
        if (!readings.empty())
            simulator.queuePmrReadings(std::move(readings));
        if (automatic)
            simulator.insertCuvette();
        else
            workflow->measure();
    }

    // Waits until the measurement of the current sample stored its value.
    [[nodiscard]] bool stored(std::uint32_t count) const
    {
        return orv::test::wait_for([&] {
            return assay->measurement_count(0) == count
                && in_state(automatic ? "waiting for cuvette removal or remasure" : "waiting for measurement start");
        });
    }

    // Takes the cuvette out (automatic readouts) and waits for the next sample.
    void take_out()
    {
        if (!automatic)
            return;
        simulator.removeCuvette();
        ASSERT_TRUE(orv::test::wait_for([&] {
            return in_state("waiting for cuvette")
                && device->descriptor(Device::DF_PlateDetection).value<orv::devices::SlotStatus>()
                == orv::devices::SlotStatus::Empty;
        }));
    }

    // The readout shows the reader's measurement error `trId` (the rig loads
    // no plug-in catalogue, so the id stands for its text), which the user
    // may retry.
    void expect_measurement_error(const char* trId)
    {
        ASSERT_TRUE(orv::test::wait_for([&] { return workflow->error() && workflow->error_recoverable(); }))
            << active_states();
        EXPECT_TRUE(workflow->error_description().contains(QString::fromUtf8(trId)))
            << workflow->error_description().toStdString();
        EXPECT_NE(std::find(errors.begin(), errors.end(), std::pair<int, std::string>{MEASUREMENT_ERROR, trId}),
                  errors.end());
        EXPECT_TRUE(device->isOpen());
        EXPECT_EQ(assay->measurement_count(0), 0u);
    }

    // After an error: retried, and the same sample measured again.
    void expect_measured_again(double value)
    {
        // The next status reply clears the device error; the user retries
        // once the machine has taken that change, as with status errors.
        ASSERT_TRUE(orv::test::wait_for([&] { return device->errorCode() == 0; }));
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        workflow->retry();
        ASSERT_TRUE(orv::test::wait_for([&] { return !workflow->error(); })) << active_states();
        take_out();
        measure({ReaderSimulator::readingOfOd(value, true)});
        ASSERT_TRUE(stored(1)) << active_states();
        EXPECT_EQ(values_of(*assay), std::vector<double>{value});
        EXPECT_EQ(labels_of(*assay), Names{"Sample #1"});
    }

    bool automatic = false;
    std::vector<std::pair<int, std::string>> errors;
};

PmrReading finalCounts(std::int32_t sig, std::int32_t ref, std::int32_t sig0, std::int32_t ref0)
{
    PmrReading reading;
    reading.sig = sig;
    reading.ref = ref;
    reading.sig0 = sig0;
    reading.ref0 = ref0;
    reading.durationMs = 1600;
    reading.final = true;
    return reading;
}

struct ReadingCase
{
    const char* name;
    PmrReading reading;
    std::optional<double> stored; // empty: the reading is invalid
};

void PrintTo(const ReadingCase& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(Path path, std::ostream* os)
{
    *os << (path == Path::Triggered ? "triggered" : "automatic");
}

const ReadingCase READING_CASES[] = {
    {"allSignalsZero", finalCounts(0, 0, 0, 0), std::nullopt},
    {"zeroDivisor", finalCounts(500'000, 2000, 0, 2000), std::nullopt},
    {"negativeSampleCount", finalCounts(-5, 2000, 1'000'000, 2000), std::nullopt},
    {"negativeReferenceCount", finalCounts(500'000, -2000, 1'000'000, 2000), std::nullopt},
    // No light through the sample against a good reference: the ceiling.
    {"darkSample", finalCounts(0, 2000, 1'000'000, 2000), 5.0},
    {"highOd", ReaderSimulator::readingOfOd(3.5, true), 3.5},
    {"ordinary", ReaderSimulator::readingOfOd(0.42, true), 0.42},
};

class ReadoutReadingTable : public ReadoutReadingTest,
                            public ::testing::WithParamInterface<std::tuple<Path, ReadingCase>>
{};

TEST_P(ReadoutReadingTable, storesOnlyValidReadings)
{
    const auto& [path, c] = GetParam();
    start_samples(path);
    measure({c.reading});
    if (c.stored) {
        ASSERT_TRUE(stored(1)) << active_states();
        EXPECT_EQ(values_of(*assay), std::vector<double>{*c.stored});
        EXPECT_FALSE(workflow->error());
        return;
    }
    expect_measurement_error(PmrTriggerMeasurement::INVALID_READING_ERROR_ID);
    expect_measured_again(0.2);
}

INSTANTIATE_TEST_SUITE_P(Readings, ReadoutReadingTable,
                         ::testing::Combine(::testing::Values(Path::Triggered, Path::Automatic),
                                            ::testing::ValuesIn(READING_CASES)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Path::Triggered ? "triggered_"
                                                                                           : "automatic_")
                                 + std::get<1>(info.param).name;
                         });

// After an invalid reading the sample row keeps no live reading, and a
// reader that measures by itself as the cuvette goes in says that the
// cuvette must be taken out and put back once the user retries.
class ReadoutInvalidReadingAdvice : public ReadoutReadingTest, public ::testing::WithParamInterface<Path>
{};

TEST_P(ReadoutInvalidReadingAdvice, clearsTheLiveReadingAndSaysHowToMeasureAgain)
{
    const Path path = GetParam();
    start_samples(path);
    measure({ReaderSimulator::readingOfOd(0.3, false), finalCounts(0, 0, 0, 0)});
    expect_measurement_error(PmrTriggerMeasurement::INVALID_READING_ERROR_ID);
    ASSERT_NE(std::find(live.begin(), live.end(), "0.300"), live.end()) << "a live reading came";
    EXPECT_EQ(workflow->transient_measurement_value(), QStringLiteral("---"));
    EXPECT_EQ(workflow->error_description().contains(QStringLiteral("take the cuvette out and put it back in")),
              path == Path::Automatic)
        << workflow->error_description().toStdString();
    expect_measured_again(0.2);
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadoutInvalidReadingAdvice, ::testing::Values(Path::Triggered, Path::Automatic),
                         [](const auto& info) { return info.param == Path::Triggered ? "triggered" : "automatic"; });

TEST_F(ReadoutReadingTest, readingForAnotherWavelengthIsRefused)
{
    start_samples(Path::Triggered);
    auto reading = ReaderSimulator::readingOfOd(0.7, true);
    reading.nm = 600; // the protocol asks for 405 nm
    measure({reading});
    expect_measurement_error(PmrTriggerMeasurement::INVALID_READING_ERROR_ID);
    expect_measured_again(0.2);
}

TEST_F(ReadoutReadingTest, finalReadingPushedAgainAfterTheCuvetteWentIsIgnored)
{
    start_samples(Path::Automatic);
    measure({ReaderSimulator::readingOfOd(0.3, true)});
    ASSERT_TRUE(stored(1));
    take_out();

    simulator.repeatLastReading();
    measure({ReaderSimulator::readingOfOd(0.4, true)});
    ASSERT_TRUE(stored(2)) << active_states();
    EXPECT_EQ(values_of(*assay), (std::vector<double>{0.3, 0.4}));
    EXPECT_EQ(labels_of(*assay), (Names{"Sample #1", "Sample #2"}));
}

// The reader acknowledges the trigger; what follows decides the error.
enum class Silence { ReadingMissing, Mute, CutFrame };

const char* silenceName(Silence silence)
{
    switch (silence) {
    case Silence::ReadingMissing: return "readingMissing";
    case Silence::Mute: return "mute";
    case Silence::CutFrame: return "cutFrame";
    }
    return "";
}

void PrintTo(Silence silence, std::ostream* os)
{
    *os << silenceName(silence);
}

class ReadoutSilentReader : public ReadoutReadingTest, public ::testing::WithParamInterface<Silence>
{
protected:
    // The wait for the reading after the reader acknowledged the trigger.
    static constexpr std::chrono::milliseconds ReadingTimeout = 300ms;
    // The wait for any acknowledgement, for a reader that goes mute.
    static constexpr std::chrono::milliseconds AckTimeout = 200ms;

    void shorten_reading_timeout() { device->protocolHandler().setDataTimeout(wire::PmrMeasurement, ReadingTimeout); }
    void shorten_ack_timeouts()
    {
        auto& protocol = device->protocolHandler();
        const QMetaEnum ids = QMetaEnum::fromType<orv::devices::orvane::hid::report_id>();
        for (int i = 0; i < ids.keyCount(); ++i)
            protocol.setAckTimeout(quint16(ids.value(i)), AckTimeout);
    }
};

TEST_P(ReadoutSilentReader, surfacesWithinOneDataTimeout)
{
    start_samples(Path::Triggered);
    shorten_reading_timeout();
    const auto triggers = received(wire::AbsTrigger);
    switch (GetParam()) {
    case Silence::ReadingMissing:
        simulator.injectFault(orv::tools::readersim::Fault::DataMissing, wire::AbsTrigger);
        measure();
        expect_measurement_error(PmrTriggerMeasurement::READING_MISSING_ERROR_ID);
        // Sent once: a real reader would measure the cuvette again.
        EXPECT_EQ(received(wire::AbsTrigger), triggers + 1);
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const auto& e) { return e.first == orv::devices::ERROR_DEVICE_DISCONNECTED; }),
                  0);
        expect_measured_again(0.2);
        return;
    case Silence::Mute:
        shorten_ack_timeouts();
        simulator.injectFault(orv::tools::readersim::Fault::NoAcknowledge, std::nullopt, -1);
        measure();
        break;
    case Silence::CutFrame: {
        simulator.injectFault(orv::tools::readersim::Fault::DataMissing, wire::AbsTrigger);
        measure();
        ASSERT_TRUE(orv::test::wait_for([&] { return received(wire::AbsTrigger) == triggers + 1; }));
        // Half a reading arrives, then the connection is gone.
        transport->deliverBytes(QByteArray(32, '\0'));
        transport->unplug();
        break;
    }
    }
    ASSERT_TRUE(orv::test::wait_for([&] { return workflow->error() && !workflow->error_recoverable(); }))
        << active_states();
    EXPECT_EQ(device->errorCode(), orv::devices::ERROR_DEVICE_DISCONNECTED);
    EXPECT_EQ(assay->measurement_count(0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Silences, ReadoutSilentReader,
                         ::testing::Values(Silence::ReadingMissing, Silence::Mute, Silence::CutFrame),
                         [](const auto& info) { return std::string(silenceName(info.param)); });

} // namespace
} // namespace readout_run_test
