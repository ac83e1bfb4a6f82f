#include "devicedrivers/orvane/hid/feature/firmwareupdate.h"

#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderflash.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devices/valuerecords.h"

#include <QUrl>

namespace orv::devices::orvane::hid::feature {

// The application tells this failure from the others by its number.
static_assert(int(FwUpdate::Error::NoFirmwareForDevice) == FIRMWARE_UPDATE_NO_FIRMWARE_FOR_DEVICE);

FirmwareUpdate::FirmwareUpdate(orv::devices::Device& device, bool hasEsp, const std::string& referenceNo,
                               const std::string& stmRevisionNo, FeatureHandler& handler)
    : Feature(device, handler)
    , m_engine(reportHandler(), DD_REVISION_NAME,
               hasEsp ? std::optional<quint16>(DD_ESP_REVISION_NAME) : std::nullopt)
    , m_hasEsp(hasEsp)
    , m_referenceNo(referenceNo)
    , m_stmRevisionNo(stmRevisionNo)
{
    using report::request::BootloaderFlash;
    using report::request::BootloaderReboot;
    m_engine.setDefaultReferenceNumber(referenceNo);
    m_engine.setDefaultSTMRevisionNumber(stmRevisionNo);

    reportHandler().callWhenAvailable<BootloaderReboot>(guarded([this](BootloaderReboot& report) {
        report.addSupportedChangedCallback(guarded([this](bool supported) { setFeatureAvailable(supported); }));
    }));
    reportHandler().callWhenAvailable<BootloaderFlash>(guarded([this](BootloaderFlash& report) {
        report.addSupportedChangedCallback(
            guarded([this](bool supported) { setDescriptorValue(QVariant(supported)); }));
    }));
    m_engine.addFlashStepStatusChangedCallback(guarded([this](const FwUpdate::UpdateStepStatus& status) {
        if (const auto value = m_steps.accept(status))
            setTransientValue(QVariant::fromValue(*value));
    }));
}

FirmwareUpdate::~FirmwareUpdate() = default;

orv::devices::Device::DeviceFeature FirmwareUpdate::type() const
{
    return orv::devices::Device::DF_FirmwareUpdate;
}

void FirmwareUpdate::trigger(FeatureCallback&& callback)
{
    m_steps.reset();
    // A configuration of another type reads as no package and no flags.
    const auto config = device().configuration(type()).value<orv::devices::FirmwareUpdate_config>();
    const QUrl& url = std::get<0>(config);
    const std::string path = url.isLocalFile() ? url.toLocalFile().toUtf8().toStdString() : std::string();

    auto caller = std::make_shared<FeatureCallback>(std::move(callback));
    m_engine.flash(path, guarded([this, caller](FwUpdate::Error error) {
                       const auto code = error == FwUpdate::Error::NoError ? report::Report::ReturnCode::Ok
                                                                           : report::Report::ReturnCode::ReportError;
                       finishFeatureExecution(QVariant(static_cast<int>(error)), code, *caller);
                   }),
                   std::get<1>(config), std::get<2>(config));
}

void FirmwareUpdate::setReferenceNo(const std::string& referenceNo)
{
    m_referenceNo = referenceNo;
    m_engine.setDefaultReferenceNumber(referenceNo);
}

void FirmwareUpdate::setSTMRevisionNo(const std::string& stmRevisionNo)
{
    m_stmRevisionNo = stmRevisionNo;
    m_engine.setDefaultSTMRevisionNumber(stmRevisionNo);
}

const std::string& FirmwareUpdate::defaultReferenceNumber() const
{
    return m_referenceNo;
}

const std::string& FirmwareUpdate::defaultSTMRevisionNumber() const
{
    return m_stmRevisionNo;
}

bool FirmwareUpdate::hasEsp() const
{
    return m_hasEsp;
}

FwUpdate& FirmwareUpdate::engine()
{
    return m_engine;
}

} // namespace orv::devices::orvane::hid::feature
