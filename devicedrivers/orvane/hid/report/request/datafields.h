#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <QHash>

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// The reader's data fields: numbered, typed values (name, serial number,
// queue depth, ...). Keeps the host's copy of every field it heard of and
// tells listeners of each change. Lists the fields, reads and writes values
// (values longer than one report continue in bulk chunks, and every write is
// read back) and takes the values the reader pushes by itself; field 7 (the
// queue depth the protocol handler's flow control reads) is known from every
// state reset on.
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

    // Lists every field; the completion value is the record of the last reply.
    void readDataFieldIds(Callback callback = {});
    // Reads one value; the completion value is the field's record.
    void readDataFieldValue(quint16 id, Callback callback = {});
    // Reads every field in the table; the callback goes with the last read.
    void readDataFieldValues(Callback callback = {});
    // Reads the given fields in order; an empty list fails at once.
    void readDataFieldValues(const std::vector<quint16>& ids, Callback callback = {});
    // Writes the record's value encoded by its type, then reads the field back.
    void writeDataField(quint16 id, const Field& field, Callback callback = {});
    // Takes the values of a multi-field notification the reader pushed.
    ProcessingResult processNotification(const hid_report_t& frame);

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
    ProcessingResult processListing(const hid_report_t& frame);
    ProcessingResult processRead(const hid_report_t& frame);
    ProcessingResult processContinuation(const hid_report_t& frame);
    void reattributeOldApiReply(ProcessingResult& result, quint16 repliedId, qint32 firstReplyId);
    // Appends one bulk chunk; false when the value would outgrow the limit.
    static bool appendChunk(Field& field, std::span<const quint8> bytes, quint32 total);
    void notifyChanged(quint16 id);

    bool m_enumerated = false;
    QHash<quint16, Field> m_fields;
    QHash<quint16, quint16> m_continuations;   // request-info id -> field id
    QList<std::function<void(quint16, const Field&)>> m_changedCallbacks;
    QList<std::function<void()>> m_clearedCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
