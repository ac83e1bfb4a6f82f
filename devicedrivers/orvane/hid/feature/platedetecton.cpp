#include "devicedrivers/orvane/hid/feature/platedetecton.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/status.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QDebug>

#include <chrono>

namespace orv::devices::orvane::hid::feature {

using orv::devices::SlotStatus;
using report::Report;
using report::request::Status;

PlateDetecton::PlateDetecton(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
    reportHandler().callWhenAvailable<Status>(guarded([this](Status& status) {
        status.addSupportedChangedCallback(guarded([this](bool supported) { setFeatureAvailable(supported); }));
        status.addOccupiedReceivedCallback(
            guarded([this](slot_status slot) { setDescriptorValue(QVariant::fromValue(toSlotStatus(slot))); }));
    }));
}

PlateDetecton::~PlateDetecton() = default;

orv::devices::Device::DeviceFeature PlateDetecton::type() const
{
    return orv::devices::Device::DF_PlateDetection;
}

void PlateDetecton::trigger(FeatureCallback&& callback)
{
    reportHandler().report<Status>().request(
        Report::CompletionCallback(
            guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any& result, quint32) {
                if (code != Report::ReturnCode::Ok) {
                    finishFeatureExecution(QVariant(), code, callback);
                    return;
                }
                const auto* status = std::any_cast<Status::StatusResult>(&result);
                if (!status) {
                    qCCritical(LogCHidDevice) << "Could not parse result of Status report.";
                    finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
                    return;
                }
                const QVariant value = QVariant::fromValue(toSlotStatus(status->occupied));
                setDescriptorValue(value);
                finishFeatureExecution(value, Report::ReturnCode::Ok, callback);
            })),
        std::chrono::milliseconds(0));
}

SlotStatus PlateDetecton::toSlotStatus(slot_status slot)
{
    switch (slot) {
    case SLOT_STATUS_EMPTY: return SlotStatus::Empty;
    case SLOT_STATUS_UNKNOWN: return SlotStatus::Unknown;
    default: return SlotStatus::Occupied;
    }
}

} // namespace orv::devices::orvane::hid::feature
