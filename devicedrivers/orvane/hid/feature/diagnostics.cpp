/*
 * Builds the diagnostic text in m_report through a chain of asynchronous steps, each started from
 * the completion of the one before. trigger() reads the field ids, then the field values are read
 * and listed, then the reader's own analysis runs and its file is fetched where offered, and last
 * comes the device type's section. The caller's callback is moved from step to step until
 * emitReport() publishes the text and ends the execution. m_report and m_progress belong to one
 * run at a time, which the handler ensures by refusing a second execution while the first is
 * marked.
 */
#include "devicedrivers/orvane/hid/feature/diagnostics.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/devicediagnosticreport.h"
#include "devicedrivers/orvane/hid/report/request/files.h"
#include "devicedrivers/orvane/hid/reporttext.h"
#include "devicedrivers/orvane/logcategories.h"

#include <fmt/format.h>

#include <QDebug>

#include <algorithm>
#include <vector>

namespace orv::devices::orvane::hid::feature {

using orv::devices::Device;
using report::Report;
using report::request::DataFields;
using report::request::DeviceDiagnosticReport;
using report::request::Files;

namespace {

// With the analysis, progress runs from 0 at the start to 1 for the ids, 2 for the values, 3 for
// the analysis, 4 for the file and 5 in emitReport(). Without it, emitReport() follows the values
// and sets 3. A new step in the chain needs a higher maximum here.
constexpr int PROGRESS_WITH_ANALYSIS = 5;
constexpr int PROGRESS_WITHOUT_ANALYSIS = 3;

// Gives the value column of a field's line: 42 stays 42, the float 1.5 becomes 1.500000, text is
// put in double quotes, and the bytes 0x0A 0xFF become "0A FF " with a space after each byte. A
// field without a value gives an empty column.
std::string valueText(const std::optional<DataFields::Value>& value)
{
    if (!value)
        return {};
    // std::visit would throw std::bad_variant_access on a variant in this state.
    if (value->valueless_by_exception())
        return "<unknown>";
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, quint32>)
                return fmt::format("{}", held);
            else if constexpr (std::is_same_v<T, float>)
                return fmt::format("{:.6f}", held);
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                return "\"" + held + "\"";
            else {
                std::string text;
                for (const quint8 byte : held)
                    text += fmt::format("{:02X} ", byte);
                return text;
            }
        },
        *value);
}

} // namespace

Diagnostics::Diagnostics(Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
    reportHandler().callWhenAvailable<DataFields>(guarded([this](DataFields& dataFields) {
        setFeatureAvailable(isAvailable());
        dataFields.addSupportedChangedCallback(guarded([this](bool) { setFeatureAvailable(isAvailable()); }));
    }));
}

Diagnostics::~Diagnostics() = default;

Device::DeviceFeature Diagnostics::type() const
{
    return Device::DF_Diagnostics;
}

bool Diagnostics::isAvailable() const
{
    const auto& reports = reportHandler();
    // Support is asked only of a report that is registered, hence the order of the two checks.
    return reports.reportAvailable<DataFields>() && reports.report<DataFields>().supported();
}

// Both reports are needed, because the analysis is started through one and its result is fetched
// as a file through the other.
bool Diagnostics::analysisOffered() const
{
    const auto& reports = reportHandler();
    return reports.reportAvailable<DeviceDiagnosticReport>() && reports.report<DeviceDiagnosticReport>().supported()
        && reports.reportAvailable<Files>() && reports.report<Files>().supported();
}

int Diagnostics::maxProgress() const
{
    return analysisOffered() ? PROGRESS_WITH_ANALYSIS : PROGRESS_WITHOUT_ANALYSIS;
}

// The run waits for `done`: an override that never calls it leaves the execution unfinished and
// the feature marked as executing.
void Diagnostics::doDeviceSpecificDiagnostics(SectionCallback&& done)
{
    done(Report::ReturnCode::Ok, QByteArray());
}

void Diagnostics::setProgress(int progress)
{
    m_progress = progress;
    // The maximum is worked out anew for each update, so it follows the reports' support at that
    // moment.
    setTransientValue(QVariant::fromValue(QList<int>{m_progress, maxProgress()}));
}

void Diagnostics::incrementProgress()
{
    setProgress(m_progress + 1);
}

void Diagnostics::trigger(FeatureCallback&& callback)
{
    qCInfo(LogCHidDevice) << "Starting device diagnostics...";
    // The last run's text and descriptor are dropped before the first request, so an old report is
    // not taken for the result of this run.
    m_report.clear();
    setProgress(0);
    setDescriptorValue(QVariant());
    reportHandler().report<DataFields>().readDataFieldIds(Report::CompletionCallback(
        guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any&, quint32) mutable {
            if (code != Report::ReturnCode::Ok) {
                // Nothing has been collected yet, so the execution ends with the failure code and
                // an empty text.
                emitReport(code, callback);
                return;
            }
            dumpDataFields(std::move(callback));
        })));
}

void Diagnostics::dumpDataFields(FeatureCallback&& callback)
{
    qCInfo(LogCHidDevice) << "Dumping data fields...";
    incrementProgress();
    auto& dataFields = reportHandler().report<DataFields>();
    if (dataFields.dataFields().isEmpty()) {
        // Nothing to read: the value read would never complete.
        incrementProgress();
        appendFieldLines();
        runDeviceDiagnosticPhaseOrContinue(std::move(callback));
        return;
    }
    dataFields.readDataFieldValues(Report::CompletionCallback(
        guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any&, quint32) mutable {
            incrementProgress();
            if (code != Report::ReturnCode::Ok) {
                emitReport(code, callback);
                return;
            }
            // The field lines are written only after a successful read; a failed one ends the run
            // with an empty text.
            appendFieldLines();
            runDeviceDiagnosticPhaseOrContinue(std::move(callback));
        })));
}

void Diagnostics::appendFieldLines()
{
    const auto& fields = reportHandler().report<DataFields>().dataFields();
    // By id, so one reader's report always lists its fields in one order.
    std::vector<quint16> ids(fields.keyBegin(), fields.keyEnd());
    std::sort(ids.begin(), ids.end());
    m_report.append("index,name,value\n");
    for (const quint16 id : ids) {
        const auto& field = fields.value(id);
        // A field without a value still gets its line, which then ends right after the second
        // comma.
        const std::string line = fmt::format("{},{},", enumToString(static_cast<device_data_field_id>(id)), field.name)
            + valueText(field.value) + "\n";
        // Appending by length keeps a zero byte inside a text value from cutting the line short.
        m_report.append(line.data(), qsizetype(line.size()));
    }
}

// The analysis is an optional extra: when it is not offered, or it or its download fails, the run
// goes on to the device type's section, and the failure does not reach the final code.
void Diagnostics::runDeviceDiagnosticPhaseOrContinue(FeatureCallback&& callback)
{
    if (!analysisOffered()) {
        runDeviceSpecificPhase(std::move(callback));
        return;
    }
    qCInfo(LogCHidDevice) << "Running device diagnostic...";
    reportHandler().report<DeviceDiagnosticReport>().trigger(DIAGNOSTIC_ANALYSIS_MODE_DEFAULT,
        Report::CompletionCallback(
            guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any&, quint32) mutable {
                incrementProgress();
                if (code != Report::ReturnCode::Ok) {
                    qCWarning(LogCHidDevice) << "Device diagnostic trigger failed; skipping diagnostic file download.";
                    // Counts the skipped download too, so progress stands at 4 here just as it
                    // does after a download.
                    incrementProgress();
                    runDeviceSpecificPhase(std::move(callback));
                    return;
                }
                readDiagnosticFile(std::move(callback));
            })));
}

void Diagnostics::readDiagnosticFile(FeatureCallback&& callback)
{
    reportHandler().report<Files>().readFile(DF_DIAGNOSTIC_FILE,
        Report::CompletionCallback(guarded(
            [this, callback = std::move(callback)](Report::ReturnCode code, const std::any& result, quint32) mutable {
                incrementProgress();
                if (code != Report::ReturnCode::Ok) {
                    qCWarning(LogCHidDevice) << "Diagnostic file download failed.";
                } else if (const auto* bytes = std::any_cast<std::vector<unsigned char>>(&result)) {
                    m_report.append("\n\n--- device diagnostic file ---\n");
                    m_report.append(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
                } else {
                    qCWarning(LogCHidDevice) << "Could not decode diagnostic file payload.";
                }
                // Reached with or without file content, so the fields already listed are not lost
                // to a failed download.
                runDeviceSpecificPhase(std::move(callback));
            })));
}

void Diagnostics::runDeviceSpecificPhase(FeatureCallback&& callback)
{
    qCInfo(LogCHidDevice) << "Starting device type specific diagnostics...";
    doDeviceSpecificDiagnostics(
        guarded([this, callback = std::move(callback)](Report::ReturnCode code, const QByteArray& data) {
            // The base class section is empty, so a device type without its own takes the warning
            // branch and still ends with Ok.
            if (!data.isEmpty()) {
                m_report.append("\n\n");
                m_report.append(data);
            } else {
                qCWarning(LogCHidDevice) << "Device type specific diagnostics yielded no data";
            }
            // The section's code decides the outcome of the whole run. If it failed, the text
            // collected so far is still handed out, with a callback that reports failure.
            emitReport(code, callback);
        }));
}

// Each path of a run ends here, early failures included, which is why progress jumps straight to
// the maximum.
void Diagnostics::emitReport(Report::ReturnCode code, const FeatureCallback& callback)
{
    setProgress(maxProgress());
    qCInfo(LogCHidDevice) << "Diagnostics done! Emitting report.";
    // Latin-1 maps each byte to one character, so file content that is not text can be logged too;
    // the published report keeps the raw bytes.
    qCInfo(LogCHidDevice).noquote() << QString::fromLatin1(m_report);
    // The variant holds its own value, so clearing m_report in the next run leaves the published
    // report unchanged.
    const QVariant report(m_report);
    setDescriptorValue(report);
    finishFeatureExecution(report, code, callback);
}

} // namespace orv::devices::orvane::hid::feature
