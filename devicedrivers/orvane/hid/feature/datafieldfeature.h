#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"

#include <any>

namespace orv::devices::orvane::hid::feature {

// A feature whose value is one device data field: it reads the field when
// executed, converts field values into descriptor values and, when asked to
// subscribe, follows the reader's notifications of the field.
class DataFieldFeature : public Feature
{
public:
    using Field = report::request::DataFields::Field;

    DataFieldFeature(orv::devices::Device& device, FeatureHandler& handler, bool subscribe);
    ~DataFieldFeature() override;

    // Reads the field once and ends with its descriptor value.
    void trigger(FeatureCallback&& callback) override;

    // The data field the feature reads.
    virtual uint16_t dataFieldId() const = 0;
    // Text fields become QString, byte fields lower-case hexadecimal text,
    // other types their value unchanged; a value that does not fit its
    // declared text or bytes type gives an empty value and a warning.
    virtual QVariant toDescriptorValue(const Field& field);

protected:
    // Reads `fieldId` and hands the outcome to `done` with the callback.
    void readField(uint16_t fieldId, std::function<void(report::Report::ReturnCode, const std::any&)>&& done);
    // Ends an execution from a settled field read: the descriptor is the
    // converted value; a failed read ends with its code and leaves the
    // descriptor as it was.
    void finishFromRead(report::Report::ReturnCode code, const std::any& result, const FeatureCallback& callback);
    // A notified value of the field: available, then the descriptor.
    void publishField(const Field& field);
};

} // namespace orv::devices::orvane::hid::feature
