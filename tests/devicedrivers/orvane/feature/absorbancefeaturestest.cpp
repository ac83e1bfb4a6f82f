/*
 * Drives the absorbance measurement, slot detection and calibration features against a simulated
 * reader and checks both what they report and what they send. The fixture registers reports and
 * features, opens the reader and waits until the wavelengths have made measuring available. From
 * then on a test sets the simulator's answers, configures the device, runs a feature and waits for
 * its outcome. Results come back through signals that fill shared lists, while the frames the
 * simulator recorded show the bytes sent. Those lists and frames pile up over a test, so the
 * helpers and tests clear them before they count.
 */
#include "featurefixture.h"

#include "devicedrivers/orvane/hid/feature/abscalibration.h"
#include "devicedrivers/orvane/hid/feature/absmeasurement.h"
#include "devicedrivers/orvane/hid/feature/platedetecton.h"
#include "devicedrivers/orvane/hid/report/request/abswavelength.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/status.h"
#include "devices/devicesenums.h"
#include "devices/errorcodes.h"
#include "devices/valuerecords.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/wire.h"

#include <cmath>

namespace orv::test::orvane {
namespace {

using devices::AbsorbanceMeasurement_config;
using devices::SlotStatus;
using devices::orvane::hid::feature::AbsCalibration;
using devices::orvane::hid::feature::AbsMeasurement;
using devices::orvane::hid::feature::PlateDetecton;

// A single-sample reader as its device builds it: status, wavelength and
// trigger reports, slot detection, measurement and calibration.
class AbsorbanceFeaturesTest : public FeatureTest
{
protected:
    // The base SetUp has to run first, because the handlers used here come from it. Reports,
    // features, signal connections and the simulator's abilities are all in place before
    // openReader(), so nothing the reader says while opening is missed.
    void SetUp() override
    {
        FeatureTest::SetUp();
        auto& reports = protocolHandler->requestHandler();
        reports.registerReport<report::request::Status>(*protocolHandler);
        reports.registerReport<report::request::AbsWavelength>(*protocolHandler);
        reports.registerReport<report::request::PmrTriggerMeasurement>(*protocolHandler);
        handler->registerFeature<PlateDetecton>(device);
        handler->registerFeature<AbsMeasurement>(device);
        handler->registerFeature<AbsCalibration>(device);
        QObject::connect(handler.get(), &FeatureHandler::transientValue, handler.get(),
                         [this](Device::DeviceFeature, const QVariant& value) { transients.append(value); });
        QObject::connect(handler.get(), &FeatureHandler::executed, handler.get(),
                         [this](Device::DeviceFeature feature, bool ok, const QVariant& result) {
                             executed.push_back({feature, ok, result});
                         });

        sim::loadPimroseDataFields(simulator);
        // The three absorbance reports are added to those the simulator already supports, not put
        // in their place, so status and data fields keep working.
        simulator.setSupportedReports(simulator.supportedReports()
                                      << sim::wire::AbsTrigger << sim::wire::AbsWavelengths
                                      << sim::wire::PmrMeasurement);
        simulator.setWavelengths({405, 450, 620});
        openReader();
        // Both features become available only through replies that arrive after opening. Without
        // this wait a test could configure or run a measurement the device does not offer yet.
        ASSERT_TRUE(wait_for([&] {
            return device.hasFeature(Device::DF_AbsorbanceMeasurement) && device.hasFeature(Device::DF_PlateDetection);
        }));
        // Requests sent while opening are dropped here, so a test's frame counts cover its own
        // steps.
        simulator.clearReceivedFrames();
    }

    // One executed signal with its arguments. The vector keeps their order, which matters when one
    // feature runs another inside it.
    struct Executed
    {
        Device::DeviceFeature feature;
        bool ok;
        QVariant result;
    };

    // Stores a full measurement configuration on the device. The order of the list counts: the
    // first wavelength is the signal, the second the reference, so {450, 620} measures at 450
    // against 620. Nothing is validated here; a bad list is refused when a feature runs.
    void configure(QList<int> wavelengths, bool rapid = false, bool autoMode = false)
    {
        AbsorbanceMeasurement_config config;
        config.setWavelengths(std::move(wavelengths));
        config.setRapidModeEnabled(rapid);
        config.setAutoModeEnabled(autoMode);
        device.setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(config));
    }

    // Brings the calibration descriptor in with one status reply.
    void receiveCalibrationState(bool calibrated)
    {
        // The initialized flag of the status reply becomes the value of the calibration
        // descriptor, and any slot detection fetches such a reply. The descriptor may already be
        // valid from an earlier call, so the second wait, for the end of the detection, is the one
        // that always counts. It needs the executed list to be empty on entry, and the list is
        // emptied again so that tests start counting at zero.
        sim::StatusValues status;
        status.initialized = calibrated;
        simulator.setStatus(status);
        handler->execute(Device::DF_PlateDetection);
        ASSERT_TRUE(wait_for([&] { return device.descriptor(Device::DF_Calibration).isValid(); }));
        ASSERT_TRUE(wait_for([&] { return !executed.empty(); }));
        executed.clear();
    }

    // Starts the feature through executeImpl() with a recording callback and waits until that
    // callback has been called. The wait uses EXPECT because ASSERT macros return without a value
    // and do not compile in a function that returns one. On a timeout the caller therefore gets an
    // outcome with zero calls and a failure already recorded.
    std::shared_ptr<FeatureOutcome> run(Device::DeviceFeature feature)
    {
        auto outcome = std::make_shared<FeatureOutcome>();
        handler->executeImpl(feature, recordFeature(outcome));
        EXPECT_TRUE(wait_for([&] { return outcome->calls > 0; }));
        return outcome;
    }

    // Values the host wrote to the reader's auto-mode field, in order.
    std::vector<int> autoModeWrites() const
    {
        // A data write carries the field's id as 16 bits at byte 2 and, for this field, its value
        // at byte 5. Writes to other fields are skipped, so switching on and then off reads as {1,
        // 0}.
        std::vector<int> values;
        for (const auto& frame : simulator.receivedFrames(sim::wire::DataWrite)) {
            if (frame.u16(2) == sim::pimrose::AutoMode)
                values.push_back(frame.u8(5));
        }
        return values;
    }

    // Interim values of running measurements; the final value arrives through executed instead.
    QVariantList transients;
    std::vector<Executed> executed;
    LogCapture logs;
};

TEST_F(AbsorbanceFeaturesTest, OfferedWavelengthsAreTheMeasurementDescriptor)
{
    // No wait is needed, since SetUp returns only after the feature became available, and that
    // takes the wavelength list.
    EXPECT_EQ(device.descriptor(Device::DF_AbsorbanceMeasurement), QVariant::fromValue(QList<int>{405, 450, 620}));
    EXPECT_TRUE(device.hasFeature(Device::DF_AbsorbanceMeasurement));
}

TEST_F(AbsorbanceFeaturesTest, WavelengthsTheReaderAnnouncesReplaceTheDescriptor)
{
    // The spy starts after SetUp, so the list received while opening is not counted and one
    // announcement must give exactly one change.
    QSignalSpy changed(&device, &Device::descriptorChanged);
    simulator.announceWavelengths({450, 620, 690});
    ASSERT_TRUE(wait_for([&] { return changed.count() > 0; }));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().front().value<Device::DeviceFeature>(), Device::DF_AbsorbanceMeasurement);
    EXPECT_EQ(device.descriptor(Device::DF_AbsorbanceMeasurement), QVariant::fromValue(QList<int>{450, 620, 690}));
    // The announcement arrives without a request from the host and still has to find a report that
    // takes it.
    EXPECT_EQ(logs.qt_count(QtWarningMsg, "Unhandled report received"), 0);

    // A wavelength only the new list offers is a valid configuration now.
    configure({690, 450});
    // The pair keeps the configured order and is not sorted: 690 stays the signal and 450 the
    // reference.
    const auto pair = AbsMeasurement::configuredWavelengths(device);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(*pair, (AbsMeasurement::Wavelengths{690, 450}));

    // An empty list takes the measurement away until wavelengths return.
    simulator.announceWavelengths({});
    ASSERT_TRUE(wait_for([&] { return !device.hasFeature(Device::DF_AbsorbanceMeasurement); }));
    EXPECT_EQ(device.descriptor(Device::DF_AbsorbanceMeasurement), QVariant::fromValue(QList<int>{}));
    simulator.announceWavelengths({405});
    ASSERT_TRUE(wait_for([&] { return device.hasFeature(Device::DF_AbsorbanceMeasurement); }));
    EXPECT_EQ(device.descriptor(Device::DF_AbsorbanceMeasurement), QVariant::fromValue(QList<int>{405}));
}

TEST_F(AbsorbanceFeaturesTest, MeasurementIsRefusedWithoutCalibrationOrValidWavelengths)
{
    // The pair itself is valid, so the missing calibration is the only reason left for the
    // refusal.
    configure({450, 620});
    auto uncalibrated = run(Device::DF_AbsorbanceMeasurement);
    EXPECT_FALSE(uncalibrated->ok);
    EXPECT_EQ(device.errorCode(), devices::ERROR_DEVICE_NOT_CALIBRATED);

    // With calibration in place, the refusals below can come only from the wavelengths.
    receiveCalibrationState(true);
    struct Case
    {
        QList<int> wavelengths;
        const char* logged;
    };
    // With 405, 450 and 620 on offer, the cases are no signal at all, a signal not on offer (500),
    // a reference not on offer (700), and a pair on offer whose halves are the same. The last one
    // gets a message of its own, since listing the available wavelengths would not explain it.
    const std::vector<Case> cases = {
        {{-1, -1}, "\n\tAvailable wavelengths: QList(405, 450, 620)"},
        {{500}, "\n\tAvailable wavelengths: QList(405, 450, 620)"},
        {{450, 700}, "\n\tAvailable wavelengths: QList(405, 450, 620)"},
        {{450, 450}, "\n\tSignal and reference wavelength must not be equal."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // Cleared for each case, or the exact counts of one would include the messages of the
        // cases before.
        logs.clear();
        configure(c.wavelengths);
        auto outcome = run(Device::DF_AbsorbanceMeasurement);
        EXPECT_FALSE(outcome->ok);
        EXPECT_FALSE(outcome->result.isValid());
        EXPECT_EQ(device.errorCode(), devices::ERROR_DEVICE_INVALID_CONFIGURATION);
        EXPECT_EQ(logs.qt_count(QtCriticalMsg, "Invalid configuration:\n\tSelected wavelengths:"), 1);
        EXPECT_EQ(logs.qt_count(QtCriticalMsg, c.logged), 1);
    }
    // Covers the uncalibrated run as well: a refused measurement must never reach the reader as a
    // trigger.
    EXPECT_TRUE(simulator.receivedFrames(sim::wire::AbsTrigger).empty());
}

TEST_F(AbsorbanceFeaturesTest, MeasurementSendsThePairAndEndsWithTheOpticalDensity)
{
    receiveCalibrationState(true);
    // Polling is switched on beforehand, so that the check after the run can tell whether it was
    // restored.
    deviceHandler->setContinuousStatusEnabled(true);
    // The third wavelength is on offer but has no place in the trigger, which carries only 450 and
    // 620.
    configure({450, 620, 405});
    auto outcome = run(Device::DF_AbsorbanceMeasurement);
    ASSERT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->result.typeId(), QMetaType::Float);
    EXPECT_NEAR(outcome->result.toFloat(), 1.0f, 1e-5);
    // One interim value comes before the final one. 0.30103 is the decimal logarithm of 2, and the
    // final 1.0 that of 10.
    ASSERT_EQ(transients.size(), 1);
    EXPECT_NEAR(transients.front().toFloat(), 0.30103f, 1e-4);
    ASSERT_EQ(executed.size(), 1u) << "the final reading ends the run once";
    EXPECT_TRUE(deviceHandler->continuousStatusEnabled()) << "polling comes back after the run";

    const auto triggers = simulator.receivedFrames(sim::wire::AbsTrigger);
    ASSERT_EQ(triggers.size(), 1u);
    // Wavelengths are read as signed numbers because a reference of -1 is legal on the wire;
    // unsigned it would show as 65535.
    EXPECT_EQ(qint16(triggers[0].u16(2)), 450);
    EXPECT_EQ(qint16(triggers[0].u16(4)), 620);
    EXPECT_EQ(triggers[0].u8(7), FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL);
}

TEST_F(AbsorbanceFeaturesTest, RapidModeAndMissingReferenceReachTheTrigger)
{
    receiveCalibrationState(true);
    // The counterpart to the run with polling on: a run restores the state it found, so polling
    // that was off stays off.
    deviceHandler->setContinuousStatusEnabled(false);
    configure({450, -1}, true);
    ASSERT_TRUE(run(Device::DF_AbsorbanceMeasurement)->ok);
    // The configuration may also be a bare list of wavelengths. With one entry the reference goes
    // out as 0, whereas the explicit -1 of the first run is sent unchanged.
    device.setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405}));
    ASSERT_TRUE(run(Device::DF_AbsorbanceMeasurement)->ok);
    EXPECT_FALSE(deviceHandler->continuousStatusEnabled());

    const auto triggers = simulator.receivedFrames(sim::wire::AbsTrigger);
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(qint16(triggers[0].u16(4)), -1);
    EXPECT_EQ(triggers[0].u8(7), FLAG_ABS_TRIGGER_MEASUREMENT_FAST);
    EXPECT_EQ(qint16(triggers[1].u16(2)), 405);
    EXPECT_EQ(qint16(triggers[1].u16(4)), 0);
    EXPECT_EQ(triggers[1].u8(7), FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL) << "a plain list means no rapid mode";
}

TEST_F(AbsorbanceFeaturesTest, ReadingTheReaderTookByItselfEndsAsItsOwnExecution)
{
    // A final reading pushed without any run started by the host. Its values give 100/2000 = 0.05
    // and 1000/2000 = 0.5, a factor of ten apart, and the decimal logarithm of ten is the expected
    // 1.0.
    sim::Frame reading(sim::wire::PmrMeasurement);
    reading.setU32(2, 100);
    reading.setU32(6, 2000);
    reading.setU32(10, 1000);
    reading.setU32(14, 2000);
    reading.setU16(22, 450);
    // The final flag lets this single frame end an execution; the auto flag marks it as started at
    // the reader.
    reading.setU8(24, FLAG_PMR_MEASUREMENT_IN_FINAL | FLAG_PMR_MEASUREMENT_IN_AUTO);
    simulator.pushFrame(reading);
    ASSERT_TRUE(wait_for([&] { return !executed.empty(); }));
    EXPECT_EQ(executed.front().feature, Device::DF_AbsorbanceMeasurement);
    EXPECT_TRUE(executed.front().ok);
    EXPECT_NEAR(executed.front().result.toFloat(), 1.0f, 1e-5);
    EXPECT_EQ(logs.qt_count(QtInfoMsg, "Device triggered feature execution finished:"), 1);
}

TEST_F(AbsorbanceFeaturesTest, ConfigurationChangesMirrorTheAutoMode)
{
    // The two configurations differ only in the auto mode, so the writes 1 and 0 come from that
    // setting, in the order it was made.
    configure({450}, false, true);
    configure({450}, false, false);
    ASSERT_TRUE(wait_for([&] { return autoModeWrites().size() == 2; }));
    EXPECT_EQ(autoModeWrites(), (std::vector<int>{1, 0}));
}

// A reader plugged in again lists its fields anew: a readout configured
// before the listing has come gets its auto mode written once it has.
TEST_F(AbsorbanceFeaturesTest, AutoModeConfiguredBeforeTheFieldsAreListedIsWrittenOnceTheyAre)
{
    // Forgets the fields listed during SetUp. The configuration that follows finds no auto-mode
    // field and must hold its write back without a warning.
    dataFields->clearState();
    configure({450}, false, false);
    EXPECT_EQ(logs.qt_count(QtWarningMsg, "Write request for unavailable field"), 0);

    dataFields->readDataFieldIds();
    ASSERT_TRUE(wait_for([&] { return autoModeWrites().size() == 1; }));
    EXPECT_EQ(autoModeWrites(), std::vector<int>{0});
}

TEST_F(AbsorbanceFeaturesTest, CalibrationOfAnEmptySlotSendsThePairAtOnce)
{
    // Starts from a known uncalibrated state, so the descriptor turning true below is the work of
    // this run.
    receiveCalibrationState(false);
    ASSERT_TRUE(wait_for([&] { return device.hasFeature(Device::DF_Calibration); }));
    configure({450, 620});
    simulator.clearReceivedFrames();
    sim::StatusValues status; // empty slot, calibrated by the reader's answer
    simulator.setStatus(status);

    auto outcome = run(Device::DF_Calibration);
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->result, QVariant(true));
    EXPECT_EQ(device.descriptor(Device::DF_Calibration), QVariant(true));
    // An empty slot leaves nothing to ask the user, so calibration goes straight on to the
    // trigger.
    EXPECT_TRUE(device.actions.isEmpty());
    // The nested slot detection ends first, as an execution of its own.
    ASSERT_EQ(executed.size(), 2u);
    EXPECT_EQ(executed[0].feature, Device::DF_PlateDetection);
    EXPECT_EQ(executed[1].feature, Device::DF_Calibration);

    const auto triggers = simulator.receivedFrames(sim::wire::AbsTrigger);
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(qint16(triggers[0].u16(2)), 450);
    EXPECT_EQ(qint16(triggers[0].u16(4)), 620);
    EXPECT_EQ(triggers[0].u8(7), 0);
    ASSERT_TRUE(wait_for([&] { return autoModeWrites().size() == 2; }));
    EXPECT_EQ(autoModeWrites(), (std::vector<int>{1, 0})) << "auto mode is on only while calibrating";
}

TEST_F(AbsorbanceFeaturesTest, OccupiedSlotAsksTheUserFirst)
{
    receiveCalibrationState(true);
    configure({450});
    sim::StatusValues occupied;
    occupied.occupied = 1;
    simulator.setStatus(occupied);

    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        // An action left over from the first round would end the wait below at once, before the
        // second run had asked anything.
        device.actions.clear();
        simulator.clearReceivedFrames();
        auto outcome = std::make_shared<FeatureOutcome>();
        // run() cannot be used here: it waits for the outcome, and the outcome comes only after
        // the question has been answered.
        handler->executeImpl(Device::DF_Calibration, recordFeature(outcome));
        ASSERT_TRUE(wait_for([&] { return !device.actions.isEmpty(); }));
        EXPECT_EQ(device.actions, QStringList{"com.orvane-action-ensure-empty-slot"});
        device.answerAction(confirmed);
        ASSERT_TRUE(wait_for([&] { return outcome->calls > 0; }));
        EXPECT_EQ(outcome->ok, confirmed);
        // Declining ends the run as failed with no trigger sent. Confirming is taken at its word:
        // the simulator still reports an occupied slot, yet the slot is not checked again.
        EXPECT_EQ(simulator.receivedFrames(sim::wire::AbsTrigger).size(), confirmed ? 1u : 0u);
        EXPECT_EQ(simulator.receivedFrames(sim::wire::Status).size(), 1u) << "one slot detection only";
    }
}

TEST_F(AbsorbanceFeaturesTest, CalibrationRefusesAnInvalidPairBeforeTheSlotIsChecked)
{
    receiveCalibrationState(true);
    configure({-1, -1});
    simulator.clearReceivedFrames();
    auto outcome = run(Device::DF_Calibration);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(device.errorCode(), devices::ERROR_DEVICE_INVALID_CONFIGURATION);
    // No status request went out, so the pair was refused before the slot detection began.
    EXPECT_TRUE(simulator.receivedFrames(sim::wire::Status).empty());
    ASSERT_TRUE(wait_for([&] { return autoModeWrites().size() == 1; }));
    // A single 0 and no 1: a refused calibration never switches the auto mode on.
    EXPECT_EQ(autoModeWrites(), std::vector<int>{0});
}

TEST_F(AbsorbanceFeaturesTest, ReaderErrorAfterCalibrationFailsTheRunButKeepsTheState)
{
    receiveCalibrationState(false);
    configure({450});
    sim::StatusValues answer;
    // The reader reports an error and a finished calibration in the same status. The run fails on
    // the error, while its result and the descriptor still follow the calibration flag.
    answer.error = 3;
    simulator.setStatus(answer);
    auto outcome = run(Device::DF_Calibration);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(outcome->result, QVariant(true));
    EXPECT_EQ(device.descriptor(Device::DF_Calibration), QVariant(true));
}

} // namespace
} // namespace orv::test::orvane
