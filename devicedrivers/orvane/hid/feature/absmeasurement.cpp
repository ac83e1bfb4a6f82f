/*
 * Delivers absorbance results by two routes. A triggered run checks calibration and configuration,
 * calls measure() and ends in finishMeasurement; readings the reader sends by itself come through
 * onReading, which publishes previews and finishes untriggered final readings unless they repeat
 * the last result. The constructor's callbacks supply the shared state: offered wavelengths, slot
 * changes and the pending auto-mode write. The static configuration helpers also serve
 * AbsCalibration.
 */
#include "devicedrivers/orvane/hid/feature/absmeasurement.h"

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/abstriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/abswavelength.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/kvttriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/status.h"
#include "devicedrivers/orvane/logcategories.h"
#include "devices/errorcodes.h"
#include "devices/valuerecords.h"

#include <QDebug>

namespace orv::devices::orvane::hid::feature {

using orv::devices::AbsorbanceMeasurement_config;
using orv::devices::Device;
using report::Report;
using report::request::AbsMeasurementValue;
using report::request::AbsTriggerMeasurement;
using report::request::AbsWavelength;
using report::request::DataFields;
using report::request::KvtTriggerMeasurement;
using report::request::PmrTriggerMeasurement;
using report::request::Status;

namespace {

std::optional<AbsorbanceMeasurement_config> absorbanceConfig(const Device& device)
{
    const QVariant configuration = device.configuration(Device::DF_AbsorbanceMeasurement);
    // The type must match exactly. An unset or foreign configuration gives nullopt, which
    // isRapidMode and isAutoMode read as off.
    if (configuration.metaType() != QMetaType::fromType<AbsorbanceMeasurement_config>())
        return std::nullopt;
    return configuration.value<AbsorbanceMeasurement_config>();
}

// A 96-well preview as a transient value: one list of 96 values per frame.
QVariant previewValue(const KvtTriggerMeasurement::Frames& frames)
{
    QVariantList value;
    value.reserve(frames.size());
    for (const auto& frame : frames)
        value.append(QVariant::fromValue(QList<float>(frame.begin(), frame.end())));
    return value;
}

} // namespace

AbsMeasurement::AbsMeasurement(Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
    auto& reports = reportHandler();
    followSupport<AbsTriggerMeasurement>(m_triggerSupported, [this] { setFeatureAvailability(); });
    reports.callWhenAvailable<AbsWavelength>(guarded([this](AbsWavelength& wavelengths) {
        // Support alone does not make the feature available; it only requests the list, and the
        // callback below decides once the wavelengths arrive.
        wavelengths.addSupportedChangedCallback(guarded([this, &wavelengths](bool supported) {
            if (!supported) {
                m_wavelengthsKnown = false;
                setFeatureAvailability();
                return;
            }
            wavelengths.request();
        }));
        wavelengths.addWavelengthsChangedCallback(guarded([this](const QList<int>& offered) {
            // configuredWavelengths checks the selection against this descriptor, so it is set
            // before the feature can become available. An empty list makes the feature
            // unavailable.
            setDescriptorValue(QVariant::fromValue(offered));
            m_wavelengthsKnown = !offered.isEmpty();
            setFeatureAvailability();
        }));
    }));
    // Connecting only once this report exists keeps the auto-mode write away from other models,
    // where the same field id can mean something else. Inside the constructor the plain name
    // device is the parameter, so the accessor needs this->.
    reports.callWhenAvailable<PmrTriggerMeasurement>(guarded([this](PmrTriggerMeasurement& trigger) {
        // The reader's own auto mode follows the configuration.
        QObject::connect(&this->device(), &Device::configurationChanged, &this->device(),
                         guarded([this](Device::DeviceFeature feature) {
                             if (feature == Device::DF_AbsorbanceMeasurement)
                                 writeAutoMode();
                         }));
        trigger.addMeasurementReceivedCallback(
            guarded([this](const PmrTriggerMeasurement::PmrMeasuremetResult& result, bool final) {
                onReading(result, final);
            }));
    }));
    reports.callWhenAvailable<Status>(guarded([this](Status& status) {
        status.addOccupiedReceivedCallback(guarded([this](slot_status slot) {
            const bool occupied = slot != SLOT_STATUS_EMPTY && slot != SLOT_STATUS_UNKNOWN;
            // Only the change to occupied counts, so the old state has to be compared before it is
            // overwritten below. The reports EMPTY, OCCUPIED, OCCUPIED set the mark once, at the
            // second; OCCUPIED, UNKNOWN, OCCUPIED set it again at the third.
            if (occupied && !m_slotOccupied)
                m_newMeasurementSinceResult = true;
            m_slotOccupied = occupied;
        }));
    }));
    // A reader plugged in again lists its fields anew; a configuration that
    // came before its auto-mode field is written once the field is listed.
    reports.callWhenAvailable<DataFields>(guarded([this](DataFields& fields) {
        fields.addDataFieldChangedCallback(guarded([this](quint16 id, const DataFields::Field&) {
            // writeAutoMode clears the waiting mark when it writes, so later changes of this field
            // do not trigger another write from here.
            if (id == DD_PMR_AUTO_MODE && m_autoModeAwaitsField)
                writeAutoMode();
        }));
    }));
    reports.callWhenAvailable<KvtTriggerMeasurement>(guarded([this](KvtTriggerMeasurement& trigger) {
        trigger.addPreviewReceivedCallback(guarded(
            [this](const KvtTriggerMeasurement::Frames& frames) { setTransientValue(previewValue(frames)); }));
    }));
}

AbsMeasurement::~AbsMeasurement() = default;

void AbsMeasurement::onReading(const PmrTriggerMeasurement::PmrMeasuremetResult& result, bool final)
{
    // Comes before the validity check: even an invalid preview shows that a new measurement has
    // begun, and the next final reading must then not be dropped as a repeat.
    if (!final)
        m_newMeasurementSinceResult = true;
    if (!result.valid)
        return;
    if (!final) {
        setTransientValue(QVariant::fromValue(result.od));
        return;
    }
    // A final reading of a triggered run arrives through its completion.
    const bool triggered = currentlyExecuting();
    // The repeat check is left out for a triggered run, since measuring the same sample twice may
    // give equal numbers.
    if (!triggered && repeatsLastResult(result)) {
        qCDebug(LogCHidDevice) << "Ignoring a final reading that repeats the last result:" << result.od << "OD";
        return;
    }
    // A triggered result is remembered too, so the reader sending it again afterwards is
    // recognised as a repeat.
    m_lastResult = result;
    m_newMeasurementSinceResult = false;
    if (!triggered)
        finishFeatureExecution(QVariant::fromValue(result.od), Report::ReturnCode::Ok, std::nullopt);
}

bool AbsMeasurement::repeatsLastResult(const PmrTriggerMeasurement::PmrMeasuremetResult& reading) const
{
    // Without an earlier result, or after a preview or a newly occupied slot, nothing counts as a
    // repeat, however equal the numbers are.
    if (!m_lastResult || m_newMeasurementSinceResult)
        return false;
    const auto& last = *m_lastResult;
    // One differing field is enough to make the reading new. The optical density itself is not
    // compared, only the values listed here.
    return reading.sig == last.sig && reading.ref == last.ref && reading.sig0 == last.sig0
        && reading.ref0 == last.ref0 && reading.duration == last.duration && reading.rawTail == last.rawTail;
}

Device::DeviceFeature AbsMeasurement::type() const
{
    return Device::DF_AbsorbanceMeasurement;
}

void AbsMeasurement::writeAutoMode()
{
    auto& reports = reportHandler();
    if (reports.reportAvailable<DataFields>()) {
        const auto& fields = reports.report<DataFields>();
        // Waits only while the field list is incomplete and lacks this field. With a complete
        // list, or without the DataFields report, the value goes to setDataField at once.
        if (!fields.enumerated() && !fields.has_field(DD_PMR_AUTO_MODE)) {
            m_autoModeAwaitsField = true;
            return;
        }
    }
    m_autoModeAwaitsField = false;
    // The configuration is read at the time of writing, so several changes during the wait end in
    // one write of the latest setting.
    setDataField(DD_PMR_AUTO_MODE, uint32_t(isAutoMode(device()) ? 1 : 0));
}

void AbsMeasurement::setFeatureAvailability()
{
    setFeatureAvailable(m_triggerSupported && m_wavelengthsKnown);
}

std::optional<AbsMeasurement::Wavelengths> AbsMeasurement::configuredWavelengths(const Device& device)
{
    // With 230, 260 and 280 offered, a selection of 260, 280 gives signal 260 and reference 280. A
    // selection of 260 alone gives reference 0, meaning none, and is accepted; 260, 260 is
    // rejected as equal. Entries after the second are ignored.
    const QList<int> selected = orv::devices::selectedWavelengths(device.configuration(Device::DF_AbsorbanceMeasurement));
    const QList<int> offered =
        orv::devices::integerList(device.descriptor(Device::DF_AbsorbanceMeasurement)).value_or(QList<int>{});
    Wavelengths pair;
    // An empty selection gives signal 0, which then fails as a wavelength that is not offered.
    pair.signal = selected.value(0, 0);
    pair.reference = selected.size() >= 2 ? selected.at(1) : 0;

    const bool signalOffered = offered.contains(pair.signal);
    const bool referenceFits = pair.reference < 1 || offered.contains(pair.reference);
    if (!offered.isEmpty() && signalOffered && referenceFits && pair.signal != pair.reference)
        return pair;

    // When both wavelengths fit, equality is the only reason left for the rejection, so the
    // message can name it.
    if (signalOffered && referenceFits)
        qCCritical(LogCHidDevice) << "Invalid configuration:\n\tSelected wavelengths:" << selected
                                  << "\n\tSignal and reference wavelength must not be equal.";
    else
        qCCritical(LogCHidDevice) << "Invalid configuration:\n\tSelected wavelengths:" << selected
                                  << "\n\tAvailable wavelengths:" << offered;
    return std::nullopt;
}

bool AbsMeasurement::isRapidMode(const Device& device)
{
    const auto config = absorbanceConfig(device);
    return config && config->isRapidModeEnabled();
}

bool AbsMeasurement::isAutoMode(const Device& device)
{
    const auto config = absorbanceConfig(device);
    return config && config->isAutoModeEnabled();
}

void AbsMeasurement::trigger(FeatureCallback&& callback)
{
    // AbsCalibration fills this descriptor from the status reports. While it is unset, toBool()
    // gives false, so measuring is also refused before the first status has arrived.
    if (!device().descriptor(Device::DF_Calibration).toBool()) {
        emitErrorOccured(orv::devices::ERROR_DEVICE_NOT_CALIBRATED, QString());
        finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    const auto pair = configuredWavelengths(device());
    if (!pair) {
        emitErrorOccured(orv::devices::ERROR_DEVICE_INVALID_CONFIGURATION, QString());
        finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    auto& reports = reportHandler();
    if (!reports.reportAvailable<AbsTriggerMeasurement>()) {
        finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    const unsigned char flags = isRapidMode(device()) ? FLAG_ABS_TRIGGER_MEASUREMENT_FAST
                                                      : FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL;

    // No status request may come between the trigger and its readings.
    auto& handler = deviceHandler();
    // The former polling state is captured and restored after finishMeasurement returns. The
    // restore stands outside that method so that none of its early returns can skip it.
    const bool polling = handler.continuousStatusEnabled();
    handler.setContinuousStatusEnabled(false);
    reports.report<AbsTriggerMeasurement>().measure(static_cast<short>(pair->signal),
        static_cast<short>(pair->reference), flags,
        Report::CompletionCallback(guarded([this, polling, callback = std::move(callback)](
                                               Report::ReturnCode code, const std::any& result, quint32) {
            finishMeasurement(code, result, callback);
            deviceHandler().setContinuousStatusEnabled(polling);
        })));
}

void AbsMeasurement::finishMeasurement(Report::ReturnCode code, const std::any& result,
                                       const FeatureCallback& callback)
{
    if (code != Report::ReturnCode::Ok) {
        finishFeatureExecution(QVariant(), code, callback);
        return;
    }
    // The type held must be exactly AbsMeasurementValue; a bare float in the std::any would give
    // null here.
    const auto* value = std::any_cast<AbsMeasurementValue>(&result);
    if (!value) {
        qCCritical(LogCHidDevice)
            << "Result of AbsTriggerMeasurement.measure() could not be cast to MeasurementResult.";
        finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    // Has to come before the access below: on a valueless variant get_if finds no float, and
    // std::get would throw.
    if (value->valueless_by_exception()) {
        qCCritical(LogCHidDevice) << "Result of AbsTriggerMeasurement.measure() did not contain a value.";
        finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    // A float is a single-sample result and is passed on as one number; a plate result becomes a
    // list of floats.
    if (const auto* od = std::get_if<float>(value)) {
        finishFeatureExecution(QVariant::fromValue(*od), Report::ReturnCode::Ok, callback);
        return;
    }
    const auto& frames = std::get<QList<report::request::PlateFrame96>>(*value);
    if (frames.isEmpty()) {
        qCCritical(LogCHidDevice) << "Result of AbsTriggerMeasurement.measure() contains an empty vector.";
        finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    // Only the first frame is delivered: of a result with three frames, the second and third are
    // dropped. The check above is needed because front() on an empty list is undefined.
    const auto& first = frames.front();
    finishFeatureExecution(QVariant::fromValue(QList<float>(first.begin(), first.end())), Report::ReturnCode::Ok,
                           callback);
}

} // namespace orv::devices::orvane::hid::feature
