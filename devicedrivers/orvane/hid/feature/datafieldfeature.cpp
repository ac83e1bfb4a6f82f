/*
 * Turns one device data field into a feature value along two paths. A read started by trigger()
 * passes through readField() and finishFromRead() and ends an execution; a notification, followed
 * only when the constructor is told to subscribe, passes through publishField() and ends none.
 * Both paths convert with toDescriptorValue(), so an override of it changes both.
 */
#include "devicedrivers/orvane/hid/feature/datafieldfeature.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QByteArray>
#include <QDebug>

namespace orv::devices::orvane::hid::feature {

using report::Report;
using report::request::DataFields;

namespace {

// Declared types of a data field (DataFields::Field::type).
constexpr qint32 FIELD_TYPE_BYTES = 0;
constexpr qint32 FIELD_TYPE_STRING = 2;

QVariant valueAsVariant(const DataFields::Value& value)
{
    // The QVariant holds the alternative itself, such as a quint32 or a float, not the
    // std::variant around it.
    return std::visit([](const auto& alternative) { return QVariant::fromValue(alternative); }, value);
}

void warnTypeMismatch(const DataFields::Field& field, const char* declared)
{
    qCWarning(LogCHidDevice).noquote().nospace()
        << "Datafield: " << QString::fromStdString(field.name) << " has a value that is not of type " << declared;
}

} // namespace

DataFieldFeature::DataFieldFeature(orv::devices::Device& device, FeatureHandler& handler, bool subscribe)
    : Feature(device, handler)
{
    if (!subscribe)
        return;
    reportHandler().callWhenAvailable<DataFields>(guarded([this](DataFields& dataFields) {
        dataFields.addDataFieldChangedCallback(guarded([this](quint16 id, const Field& field) {
            // Changes of other fields arrive here too and are dropped. A field without a value is
            // skipped as well, so being listed alone does not make the feature available.
            if (id == dataFieldId() && field.value)
                publishField(field);
        }));
        // The feature then stays unavailable until its field is notified with a value again; the
        // descriptor is not emptied here.
        dataFields.addDataFieldsClearedCallback(guarded([this] { setFeatureAvailable(false); }));
    }));
}

DataFieldFeature::~DataFieldFeature() = default;

void DataFieldFeature::trigger(FeatureCallback&& callback)
{
    readField(
        dataFieldId(), guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any& result) {
            finishFromRead(code, result, callback);
        }));
}

QVariant DataFieldFeature::toDescriptorValue(const Field& field)
{
    if (!field.value)
        return {};
    const DataFields::Value& value = *field.value;
    if (field.type == FIELD_TYPE_STRING) {
        if (const auto* text = std::get_if<std::string>(&value))
            return QString::fromStdString(*text);
        warnTypeMismatch(field, "String");
        return {};
    }
    if (field.type == FIELD_TYPE_BYTES) {
        if (const auto* bytes = std::get_if<std::vector<quint8>>(&value)) {
            // The length is passed along, so zero bytes inside the value are kept. The bytes 0x0A
            // 0xFF, for example, give the text 0aff.
            const QByteArray raw(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
            return raw.toHex();
        }
        warnTypeMismatch(field, "Bytes");
        return {};
    }
    return valueAsVariant(value);
}

// No guard is added here, so a `done` that touches the feature has to come in already guarded, as
// the one from trigger() does.
void DataFieldFeature::readField(uint16_t fieldId, std::function<void(Report::ReturnCode, const std::any&)>&& done)
{
    reportHandler().report<DataFields>().readDataFieldValue(fieldId,
        Report::CompletionCallback([done = std::move(done)](Report::ReturnCode code, const std::any& result, quint32) {
            done(code, result);
        }));
}

void DataFieldFeature::finishFromRead(Report::ReturnCode code, const std::any& result, const FeatureCallback& callback)
{
    if (code != Report::ReturnCode::Ok) {
        finishFeatureExecution(QVariant(), code, callback);
        return;
    }
    // Null when the result holds another type; the execution then ends as a ReportError and the
    // descriptor stays.
    const auto* field = std::any_cast<Field>(&result);
    if (!field) {
        qCCritical(LogCHidDevice) << "Result of the Datafields.readDataFieldValue() could not be cast to Field.";
        finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    // A value that does not fit its declared type still ends with Ok, but with an empty result and
    // an empty descriptor.
    const QVariant value = toDescriptorValue(*field);
    setDescriptorValue(value);
    finishFeatureExecution(value, Report::ReturnCode::Ok, callback);
}

void DataFieldFeature::publishField(const Field& field)
{
    const QVariant value = toDescriptorValue(field);
    setFeatureAvailable(true);
    setDescriptorValue(value);
}

} // namespace orv::devices::orvane::hid::feature
