#include "devicedrivers/orvane/hid/feature/referencenumber.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"

#include <QRegularExpression>

namespace orv::devices::orvane::hid::feature {

using report::Report;
using report::request::DataFields;

namespace {

// Built once and shared by every device; `.` stops at a line break.
const QRegularExpression& referencePattern()
{
    static const QRegularExpression pattern(QStringLiteral("REF:\\s*(.+)"));
    return pattern;
}

} // namespace

ReferenceNumber::ReferenceNumber(orv::devices::Device& device, FeatureHandler& handler)
    : DataFieldFeature(device, handler, true)
{
    // The serial number also shows that the reader can answer for its
    // reference number; it does not touch the descriptor.
    reportHandler().callWhenAvailable<DataFields>(guarded([this](DataFields& dataFields) {
        dataFields.addDataFieldChangedCallback(guarded([this](quint16 id, const Field& field) {
            if (id == DD_SERIAL_NO && field.value)
                setFeatureAvailable(true);
        }));
    }));
}

ReferenceNumber::~ReferenceNumber() = default;

orv::devices::Device::DeviceFeature ReferenceNumber::type() const
{
    return orv::devices::Device::DF_ReferenceNumber;
}

uint16_t ReferenceNumber::dataFieldId() const
{
    return DD_REF_NUMBER;
}

QVariant ReferenceNumber::toDescriptorValue(const Field& field)
{
    const QVariant value = DataFieldFeature::toDescriptorValue(field);
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    const QRegularExpressionMatch match = referencePattern().match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

void ReferenceNumber::trigger(FeatureCallback&& callback)
{
    readField(DD_REF_NUMBER,
        guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any& result) mutable {
            if (code == Report::ReturnCode::Ok) {
                finishFromRead(code, result, callback);
                return;
            }
            // Readers without a reference number field carry it in the serial
            // number text.
            readField(DD_SERIAL_NO,
                guarded([this, callback = std::move(callback)](Report::ReturnCode serialCode,
                            const std::any& serialResult) { finishFromRead(serialCode, serialResult, callback); }));
        }));
}

} // namespace orv::devices::orvane::hid::feature
