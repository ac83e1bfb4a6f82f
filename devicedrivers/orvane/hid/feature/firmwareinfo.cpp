#include "devicedrivers/orvane/hid/feature/firmwareinfo.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/versions.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QDebug>

namespace orv::devices::orvane::hid::feature {

using report::Report;
using report::request::DataFields;
using report::request::Versions;

FirmwareInfo::FirmwareInfo(orv::devices::Device& device, FeatureHandler& handler)
    : DataFieldFeature(device, handler, false)
{
    reportHandler().callWhenAvailable<Versions>(guarded([this](Versions& versions) {
        versions.addVersionsChangedCallback(guarded([this](const Versions::VersionsResult& result) {
            setDescriptorValue(QVariant::fromValue(static_cast<unsigned int>(result.sys)));
            qCDebug(LogCHidDevice).noquote() << QStringLiteral("Setting firmware version to %1").arg(result.sys);
        }));
        versions.addSupportedChangedCallback(guarded([this, &versions](bool supported) {
            setFeatureAvailable(supported);
            versions.request();
        }));
    }));
    // The data field counts only on readers without the Versions report.
    reportHandler().callWhenAvailable<DataFields>(guarded([this](DataFields& dataFields) {
        dataFields.addDataFieldChangedCallback(guarded([this](quint16 id, const Field& field) {
            if (versionsSupported() || id != dataFieldId() || !field.value)
                return;
            publishField(field);
        }));
        dataFields.addDataFieldsClearedCallback(guarded([this] { setFeatureAvailable(false); }));
    }));
}

FirmwareInfo::~FirmwareInfo() = default;

orv::devices::Device::DeviceFeature FirmwareInfo::type() const
{
    return orv::devices::Device::DF_FirmwareInfo;
}

uint16_t FirmwareInfo::dataFieldId() const
{
    return DD_FIRMWARE_VERSION;
}

void FirmwareInfo::trigger(FeatureCallback&& callback)
{
    if (!versionsSupported()) {
        DataFieldFeature::trigger(std::move(callback));
        return;
    }
    reportHandler().report<Versions>().request(Report::CompletionCallback(
        guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any& result, quint32) {
            QVariant value;
            if (code == Report::ReturnCode::Ok) {
                if (const auto* versions = std::any_cast<Versions::VersionsResult>(&result)) {
                    value = QVariant::fromValue(static_cast<unsigned int>(versions->sys));
                } else {
                    // A successful reply must carry the versions; treat one
                    // without them as the report failing.
                    qCCritical(LogCHidDevice) << "Result of Versions.request() could not be cast to VersionsResult.";
                    code = Report::ReturnCode::ReportError;
                }
            }
            setDescriptorValue(value);
            finishFeatureExecution(value, code, callback);
        })));
}

bool FirmwareInfo::versionsSupported() const
{
    const auto& reports = reportHandler();
    return reports.reportAvailable<Versions>() && reports.report<Versions>().supported();
}

} // namespace orv::devices::orvane::hid::feature
