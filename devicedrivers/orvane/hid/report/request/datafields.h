#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <QHash>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// The reader's data fields: numbered, typed values (name, serial number,
// queue depth, ...). Keeps the host's copy of every field it heard of and
// tells listeners of each change. Reads of one value, with values longer than
// one report continued in bulk chunks; field 7 (the queue depth the protocol
// handler's flow control reads) is known from every state reset on.
class DataFields : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "DataFields";

    using Value = std::variant<quint32, float, bool, std::string, std::vector<quint8>>;

    // Bits of Field::access.
    static constexpr quint8 ACCESS_READABLE = 0x1;
    static constexpr quint8 ACCESS_WRITEABLE = 0x2;

    // The host's record of one field.
    struct Field
    {
        std::string name;             // as listed by the reader; empty until listed
        std::optional<Value> value;   // empty until a value arrived
        qint32 type = 0;              // 0-4: decoding type (wireType, or 2 for unknown codes)
        quint8 wireType = 0;          // type code exactly as the reader sent it
        quint8 access = 0;            // ACCESS_READABLE | ACCESS_WRITEABLE
    };

    explicit DataFields(ProtocolHandler& protocolHandler);

    // Reads one value; the completion value is the field's record.
    void readDataFieldValue(quint16 id, Callback callback = {});

    bool has_field(quint16 id) const;
    Field dataField(quint16 id) const;
    const QHash<quint16, Field>& dataFields() const;
    bool enumerated() const;

    void addDataFieldChangedCallback(std::function<void(quint16 id, const Field& field)> callback);
    void addDataFieldsClearedCallback(std::function<void()> callback);

    void clearState() override;
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

    // The value as log lines print it.
    static std::string valueText(const Value& value);

private:
    ProcessingResult processRead(const hid_report_t& frame);
    ProcessingResult processContinuation(const hid_report_t& frame);
    void reattributeOldApiReply(ProcessingResult& result, quint16 repliedId, qint32 firstReplyId);
    void notifyChanged(quint16 id);

    bool m_enumerated = false;
    QHash<quint16, Field> m_fields;
    QHash<quint16, quint16> m_continuations;   // request-info id -> field id
    QList<std::function<void(quint16, const Field&)>> m_changedCallbacks;
    QList<std::function<void()>> m_clearedCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
