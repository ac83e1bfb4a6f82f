/*
 * Gives features their common link to the FeatureHandler: what a feature publishes or finishes is
 * passed on under its own type(). Availability is the one state kept here, so that only changes
 * are announced. setDataField() goes past the handler's signals and writes to the reader through
 * the DataFields report.
 */
#include "devicedrivers/orvane/hid/feature/feature.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/reporttext.h"
#include "devices/logcategories.h"

#include <QDebug>

namespace orv::devices::orvane::hid::feature {

using orv::devices::Device;
using report::request::DataFields;

namespace {

// Switches, such as the reader's auto mode, are declared as integers by some
// readers and as booleans by others; 1 and 0 mean the same on both, so a
// value of the other kind is written in the declared one instead of being
// refused.
Feature::DataFieldValue fitDeclaredType(qint32 declaredType, Feature::DataFieldValue value)
{
    if (declaredType == FLAG_DEVICE_DATA_FIELD_DATA_TYPE_BOOLEAN) {
        // Any number other than 0 counts as on, so 5 is written as true.
        if (const auto* number = std::get_if<uint32_t>(&value))
            return *number != 0;
    }
    if (declaredType == FLAG_DEVICE_DATA_FIELD_DATA_TYPE_INTEGER) {
        if (const auto* flag = std::get_if<bool>(&value))
            return uint32_t(*flag ? 1 : 0);
    }
    // Other pairings, such as text for an integer field, are passed on as they came.
    return value;
}

} // namespace

Feature::Feature(Device& device, FeatureHandler& handler)
    : m_device(device)
    , m_handler(handler)
{
}

Feature::~Feature() = default;

bool Feature::available() const
{
    return m_available;
}

bool Feature::currentlyExecuting() const
{
    return m_handler.currentlyExecuting(type());
}

report::ReportHandler<report::request::RequestReport>& Feature::reportHandler() const
{
    return m_handler.reportHandler();
}

device::DeviceHandler& Feature::deviceHandler() const
{
    return m_handler.deviceHandler();
}

Device& Feature::device() const
{
    return m_device;
}

FeatureHandler& Feature::featureHandler() const
{
    return m_handler;
}

void Feature::callIfValid(const FeatureCallback& callback, bool ok, const QVariant& value)
{
    // Two kinds of empty are caught: no callback at all, and an optional around an empty
    // std::function, which would throw std::bad_function_call when called.
    if (callback && *callback)
        (*callback)(ok, value);
}

void Feature::setFeatureAvailable(bool available)
{
    // The state starts as false, so a first report of false announces nothing.
    if (available == m_available)
        return;
    // Stored before the handler is told, so a listener that asks available() during the signal
    // gets the new state.
    m_available = available;
    m_handler.setFeatureAvailable(type(), available);
}

void Feature::setDescriptorValue(const QVariant& value)
{
    m_handler.setDescriptorValue(type(), value);
}

void Feature::setTransientValue(const QVariant& value)
{
    m_handler.setTransientValue(type(), value);
}

void Feature::finishFeatureExecution(const QVariant& value, report::Report::ReturnCode code,
                                     const FeatureCallback& callback)
{
    // The device sees executed before the caller's callback runs.
    m_handler.finishFeatureExecution(type(), value, code);
    // The handler has already removed the executing mark, so the callback may start this same
    // feature again.
    callIfValid(callback, code == report::Report::ReturnCode::Ok, value);
}

void Feature::emitErrorOccured(int error, QString additionalText)
{
    m_handler.emitErrorOccured(error, std::move(additionalText));
}

void Feature::emitActionRequired(QString action, std::function<void(bool)>&& callback)
{
    m_handler.emitActionRequired(std::move(action), std::move(callback));
}

void Feature::executeImpl(Device::DeviceFeature feature, FeatureCallback&& callback)
{
    m_handler.executeImpl(feature, std::move(callback));
}

void Feature::setDataField(uint16_t id, DataFieldValue value)
{
    auto& reports = reportHandler();
    // A report that is missing or unsupported ends the write silently; only a field the reader
    // does not list is logged.
    if (!reports.reportAvailable<DataFields>())
        return;
    auto& dataFields = reports.report<DataFields>();
    if (!dataFields.supported())
        return;
    if (!dataFields.has_field(id)) {
        qCWarning(orv::devices::LogCDevices)
            << "Write request for unavailable field"
            << QString::fromStdString(enumToString(static_cast<device_data_field_id>(id)));
        return;
    }
    // Works on a copy of the listed field, so the name and declared type are written back
    // unchanged and only the value is replaced.
    DataFields::Field field = dataFields.dataField(id);
    field.value = fitDeclaredType(field.type, std::move(value));
    dataFields.writeDataField(id, field);
}

} // namespace orv::devices::orvane::hid::feature
