#include "devicedrivers/orvane/hid/report/request/datafields.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/readertextlimits.h"
#include "devicedrivers/orvane/hid/reporttext.h"

#include <algorithm>
#include <cstring>

namespace orv::devices::orvane::hid::report::request {

namespace {

using AckStatus = AwaitingReplyQueue::AckStatus;

// Type codes the host decodes; anything above is kept as sent and read as text.
constexpr quint8 KNOWN_TYPE_COUNT = 5;

std::string fieldIdText(quint16 id)
{
    return enumToString(static_cast<device_data_field_id>(id));
}

qint32 decodingType(quint8 wireType)
{
    return wireType < KNOWN_TYPE_COUNT ? qint32(wireType) : qint32(FLAG_DEVICE_DATA_FIELD_DATA_TYPE_STRING);
}

DataFields::Value decodeValue(const device_data_read_in_t& read, quint8 type)
{
    const auto& area = read.value;
    switch (type) {
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_BYTES: return std::vector<quint8>(area.begin(), area.end());
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_INTEGER: return quint32(qFromLittleEndian<quint32>(area.data()));
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_STRING: {
        const auto end = std::find(area.begin(), area.end(), quint8(0));
        return std::string(reinterpret_cast<const char*>(area.data()), std::size_t(end - area.begin()));
    }
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_BOOLEAN: return area[0] != 0;
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_FLOAT: return qFromLittleEndian<float>(area.data());
    default:
        detail::warning("Unknown data field type: 0x{:X}", type);
        return quint32(0);
    }
}

quint8 accessOf(quint8 flags)
{
    return ((flags & FLAG_DEVICE_DATA_FIELD_READABLE) ? DataFields::ACCESS_READABLE : 0)
        | ((flags & FLAG_DEVICE_DATA_FIELD_WRITEABLE) ? DataFields::ACCESS_WRITEABLE : 0);
}

// Copies up to 52 bytes into the value area and returns what is left for bulk data.
template <typename Bytes>
std::vector<quint8> fillArea(device_data_write_out_t& payload, const Bytes& bytes)
{
    const std::size_t head = std::min(bytes.size(), payload.value.size());
    std::memcpy(payload.value.data(), bytes.data(), head);
    if (bytes.size() <= head)
        return {};
    payload.flags = FLAG_DEVICE_DATA_FIELD_HAS_MORE_DATA;
    const auto* begin = reinterpret_cast<const quint8*>(bytes.data());
    return std::vector<quint8>(begin + head, begin + bytes.size());
}

} // namespace

DataFields::DataFields(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_DEVICE_DATA_FIELDS_IN, REP_DEVICE_DATA_READ_IN})
{
}

void DataFields::readDataFieldIds(Callback callback)
{
    auto completion = CompletionCallback([this, callback](ReturnCode code, const std::any& result, quint32 requestId) {
        if (code == ReturnCode::Ok)
            m_enumerated = true;
        callIfValid(callback, code, result, requestId);
    });
    protocolHandler().sendReport(makeReport(REP_DEVICE_DATA_FIELDS_IN), {REP_DEVICE_DATA_FIELDS_IN},
                                 std::move(completion));
}

void DataFields::readDataFieldValues(Callback callback)
{
    std::vector<quint16> ids;
    ids.reserve(std::size_t(m_fields.size()));
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        ids.push_back(it.key());
    // An empty table reads nothing; the caller still learns that it is done.
    readDataFieldValues(ids, std::move(callback));
}

void DataFields::readDataFieldValues(const std::vector<quint16>& ids, Callback callback)
{
    if (ids.empty()) {
        callIfValid(callback, ReturnCode::ReportError, {}, 0);
        return;
    }
    for (std::size_t i = 0; i + 1 < ids.size(); ++i)
        readDataFieldValue(ids[i]);
    readDataFieldValue(ids.back(), std::move(callback));
}

void DataFields::writeDataField(quint16 id, const Field& field, Callback callback)
{
    if (!field.value) {
        detail::critical("Write request for {} with empty value.", fieldIdText(id));
        return;
    }
    device_data_write_out_t payload;
    payload.index = id;
    std::vector<quint8> rest;
    const Value& value = *field.value;
    bool compatible = true;
    switch (field.type) {
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_BYTES:
        if (const auto* bytes = std::get_if<std::vector<quint8>>(&value))
            rest = fillArea(payload, *bytes);
        else
            compatible = false;
        break;
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_INTEGER:
        if (const auto* number = std::get_if<quint32>(&value))
            qToLittleEndian(*number, payload.value.data());
        else
            compatible = false;
        break;
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_STRING:
        if (const auto* text = std::get_if<std::string>(&value))
            rest = fillArea(payload, *text);
        else
            compatible = false;
        break;
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_BOOLEAN:
        if (const auto* flag = std::get_if<bool>(&value))
            payload.value[0] = *flag ? 1 : 0;
        else
            compatible = false;
        break;
    case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_FLOAT:
        if (const auto* number = std::get_if<float>(&value))
            qToLittleEndian(*number, payload.value.data());
        else
            compatible = false;
        break;
    default:
        detail::warning("Unknown data field type: {:X}", field.type);
        return;
    }
    if (!compatible) {
        detail::critical("Write request for {} with incompatible value type.", fieldIdText(id));
        return;
    }

    const auto frame = makeReport(REP_DEVICE_DATA_WRITE_OUT, payload);
    if (rest.empty()) {
        protocolHandler().sendReport(frame, {}, std::move(callback));
    } else {
        const quint32 requestId = protocolHandler().sendReport(frame, {});
        sendBulkData(requestId, std::move(rest), std::move(callback), quint64(payload.value.size()));
    }
    // The reader may adjust what it was given: the table learns the value it holds.
    readDataFieldValue(id);
}

void DataFields::readDataFieldValue(quint16 id, Callback callback)
{
    if (const auto it = m_fields.constFind(id); it != m_fields.cend() && !(it->access & ACCESS_READABLE)) {
        detail::debug("Skipping read of write-only field {}", fieldIdText(id));
        callIfValid(callback, ReturnCode::ReportError, {}, 0);
        return;
    }
    if (!m_fields.contains(id))
        detail::warning("Read request for an unknown data field.");
    detail::debug("Reading data field {}", fieldIdText(id));
    device_data_read_in_t payload;
    payload.index = id;
    protocolHandler().sendReport(makeReport(REP_DEVICE_DATA_READ_IN, payload), {REP_DEVICE_DATA_READ_IN},
                                 std::move(callback));
}

bool DataFields::has_field(quint16 id) const
{
    return m_fields.contains(id);
}

DataFields::Field DataFields::dataField(quint16 id) const
{
    const auto it = m_fields.constFind(id);
    if (it == m_fields.cend()) {
        detail::critical("Data field data requested unkown field {}.", fieldIdText(id));
        return {};
    }
    return *it;
}

const QHash<quint16, DataFields::Field>& DataFields::dataFields() const
{
    return m_fields;
}

bool DataFields::enumerated() const
{
    return m_enumerated;
}

void DataFields::addDataFieldChangedCallback(std::function<void(quint16, const Field&)> callback)
{
    m_changedCallbacks.append(std::move(callback));
}

void DataFields::addDataFieldsClearedCallback(std::function<void()> callback)
{
    m_clearedCallbacks.append(std::move(callback));
}

void DataFields::clearState()
{
    m_enumerated = false;
    m_fields.clear();
    m_continuations.clear();
    for (qsizetype i = 0; i < m_clearedCallbacks.size(); ++i) {
        const auto callback = m_clearedCallbacks.at(i);
        callback();
    }
    // The queue depth is read by the protocol handler before any listing.
    Field depth;
    depth.type = FLAG_DEVICE_DATA_FIELD_DATA_TYPE_INTEGER;
    depth.wireType = FLAG_DEVICE_DATA_FIELD_DATA_TYPE_INTEGER;
    depth.access = ACCESS_READABLE;
    m_fields.insert(DD_QUEUE_DEPTH, depth);
}

RequestReport::ProcessingResult DataFields::processIncomingReply(const hid_report_t& frame)
{
    switch (frame.report_id) {
    case REP_DEVICE_DATA_FIELDS_IN: return processListing(frame);
    case REP_DEVICE_DATA_READ_IN: return processRead(frame);
    case REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN: return processNotification(frame);
    case REP_BULK_DATA_INOUT: return processContinuation(frame);
    default: return {};
    }
}

RequestReport::ProcessingResult DataFields::processListing(const hid_report_t& frame)
{
    ProcessingResult result;
    auto replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AckStatus::Acknowledged);
    // Readers of API version 1 may send the listing before their acknowledgement.
    if (!replyId && protocolHandler().deviceApiVersion() == 1)
        replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AckStatus::Unacknowledged);
    result.replyId = replyId;

    const auto listing = payloadOf<device_data_fields_in_t>(frame);
    const quint16 id = listing.index;
    Field& field = m_fields[id];
    const auto end = std::find(listing.name.begin(), listing.name.end(), '\0');
    field.name.assign(listing.name.begin(), end);
    field.wireType = listing.flags & FLAG_DEVICE_DATA_FIELD_DATA_TYPE_MASK;
    field.type = decodingType(field.wireType);
    field.access = accessOf(listing.flags);

    result.state = incReceivedMessagesAndCheckExpectation(replyId, listing.count) ? ProcessingResult::Finished
                                                                                 : ProcessingResult::AwaitMoreReplies;
    result.result = field;
    notifyChanged(id);
    return result;
}

RequestReport::ProcessingResult DataFields::processNotification(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN)
        return result;
    const auto notification = payloadOf<device_data_multi_field_notification_in_t>(frame);
    for (const auto& entry : notification.fields) {
        const quint16 id = entry.id;
        if (id == device_data_multi_field_notification_in_t::EMPTY_ENTRY)
            continue;
        const auto it = m_fields.find(id);
        if (it == m_fields.end()) {
            detail::warning("Multi-field notification for unknown data field {}", fieldIdText(id));
            continue;
        }
        std::array<quint8, 4> raw{};
        qToLittleEndian(quint32(entry.value), raw.data());
        switch (it->type) {
        case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_INTEGER: it->value = qFromLittleEndian<quint32>(raw.data()); break;
        case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_FLOAT: it->value = qFromLittleEndian<float>(raw.data()); break;
        case FLAG_DEVICE_DATA_FIELD_DATA_TYPE_BOOLEAN: it->value = raw[0] != 0; break;
        default:
            detail::warning("Multi-field notification for unsupported data field type on {}", fieldIdText(id));
            continue;
        }
        detail::debug("Device data field {}({}) set to {}", it->name, fieldIdText(id), valueText(*it->value));
        notifyChanged(id);
    }
    result.state = ProcessingResult::Finished;
    return result;
}

RequestReport::ProcessingResult DataFields::processRead(const hid_report_t& frame)
{
    ProcessingResult result;
    const auto replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AckStatus::Acknowledged);
    result.replyId = replyId;
    const auto read = payloadOf<device_data_read_in_t>(frame);
    const quint16 id = read.index;
    const quint8 nibble = read.flags & FLAG_DEVICE_DATA_FIELD_DATA_TYPE_MASK;

    Field& field = m_fields[id];
    field.value = decodeValue(read, nibble);
    if (nibble != field.wireType) {
        detail::warning("The datafield ({}) type of data_fields_in_t({}) and data_read_in_t({}) differ. Using the "
                        "latter. ",
                        id, field.wireType, nibble);
        field.wireType = nibble;
        field.type = decodingType(nibble);
        field.access |= ACCESS_READABLE;
    }

    if (replyId) {
        const hid_report_t requested = awaitingReplyQueue().report(*replyId);
        const quint16 requestedId = payloadOf<device_data_read_in_t>(requested).index;
        if (requested.report_id == REP_DEVICE_DATA_READ_IN && requestedId != id) {
            detail::warning("Something weird happend. Processing a reply from another request.\n requested field id: "
                            "0x{:X}  replyed field id: 0x{:X} \n This is probably because of a former timeout that got "
                            "the acknowledge chain in disarray. Will self correct over time.",
                            requestedId, id);
            if (protocolHandler().deviceApiVersion() <= 1)
                reattributeOldApiReply(result, id, *replyId);
            else
                result.replyId.reset();
            return result;
        }
    }

    if (read.flags & FLAG_DEVICE_DATA_FIELD_HAS_MORE_DATA) {
        m_continuations.insert(requestInfoIdOf(frame.request_info), id);
        if (replyId)
            result.furtherExpectedIds = QList<quint16>{REP_BULK_DATA_INOUT};
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }
    result.state = ProcessingResult::Finished;
    result.result = field;
    detail::debug("Device data field {}({}) set to {}", field.name, fieldIdText(id), valueText(*field.value));
    notifyChanged(id);
    return result;
}

// Readers of API version 1 match replies by report id alone: after a time-out
// a reply may land on the wrong read. It goes to the first unacknowledged read
// of the replied field; the reads passed over time out and are sent again.
void DataFields::reattributeOldApiReply(ProcessingResult& result, quint16 repliedId, qint32 firstReplyId)
{
    auto& queue = awaitingReplyQueue();
    QList<qint32> passed;
    for (const qint32 candidate : queue.unacknowledgedReplyIds(REP_DEVICE_DATA_READ_IN)) {
        if (payloadOf<device_data_read_in_t>(queue.report(candidate)).index != repliedId) {
            passed.append(candidate);
            continue;
        }
        result.replyId = candidate;
        result.state = ProcessingResult::Finished;
        result.result.reset();
        result.code = ReturnCode::Ok;
        for (const qint32 timedOut : passed)
            protocolHandler().timeoutReply(timedOut);
        protocolHandler().timeoutReply(firstReplyId);
        return;
    }
    result.replyId.reset();
}

RequestReport::ProcessingResult DataFields::processContinuation(const hid_report_t& frame)
{
    ProcessingResult result;
    const auto replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AckStatus::Acknowledged);
    const quint16 key = requestInfoIdOf(frame.request_info);
    const auto continuation = m_continuations.constFind(key);
    if (!replyId || continuation == m_continuations.cend())
        return result;
    result.replyId = replyId;
    const quint16 id = *continuation;

    const auto chunk = payloadOf<bulk_data_inout_t>(frame);
    const quint32 offset = chunk.offset;
    const quint32 total = chunk.length;
    const quint32 length = std::min<quint32>(total - offset, quint32(chunk.data.size()));
    const auto bytes = std::span(chunk.data).first(length);

    Field& field = m_fields[id];
    // A value never grows past the limit, whether the total announces it or
    // the chunks pile up: the read fails and the value is dropped.
    if (!appendChunk(field, bytes, total)) {
        detail::warning("Dropping the value of data field {}: it is longer than {} bytes.", fieldIdText(id),
                        detail::MAX_READER_TEXT_BYTES);
        field.value.reset();
        m_continuations.remove(key);
        result.state = ProcessingResult::Finished;
        result.code = ReturnCode::ReportError;
        return result;
    }

    if (quint64(offset) + length < total) {
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }
    result.state = ProcessingResult::Finished;
    result.result = field;
    m_continuations.remove(key);
    detail::debug("Device data field {} {} set to {}", field.name, fieldIdText(id), valueText(*field.value));
    notifyChanged(id);
    return result;
}

bool DataFields::appendChunk(Field& field, std::span<const quint8> bytes, quint32 total)
{
    auto* text = field.value ? std::get_if<std::string>(&*field.value) : nullptr;
    auto* vector = field.value ? std::get_if<std::vector<quint8>>(&*field.value) : nullptr;
    const bool fits = field.type == FLAG_DEVICE_DATA_FIELD_DATA_TYPE_STRING ? text != nullptr : vector != nullptr;
    if (!fits) {
        // A number, boolean or float has no room for more bytes: keep the value.
        detail::warning("Dropping a bulk continuation for data field {}: its value does not take more data.",
                        field.name);
        return true;
    }
    const std::size_t held = text ? text->size() : vector->size();
    if (total > detail::MAX_READER_TEXT_BYTES || held + bytes.size() > detail::MAX_READER_TEXT_BYTES)
        return false;
    if (text)
        text->append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    else
        vector->insert(vector->end(), bytes.begin(), bytes.end());
    return true;
}

void DataFields::notifyChanged(quint16 id)
{
    const Field field = m_fields.value(id);
    for (qsizetype i = 0; i < m_changedCallbacks.size(); ++i) {
        const auto callback = m_changedCallbacks.at(i);
        callback(id, field);
    }
}

std::string DataFields::valueText(const Value& value)
{
    struct Text
    {
        std::string operator()(quint32 v) const { return std::to_string(v); }
        std::string operator()(float v) const { return fmt::format("{:f}", v); }
        std::string operator()(bool v) const { return v ? "1" : "0"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const std::vector<quint8>& v) const
        {
            return std::string(reinterpret_cast<const char*>(v.data()), v.size());
        }
    };
    return std::visit(Text{}, value);
}

} // namespace orv::devices::orvane::hid::report::request
