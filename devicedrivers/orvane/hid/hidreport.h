#pragma once

// One report of the reader protocol: a 64-byte frame with the report id at
// byte 0, the payload at bytes 2 to 61 and the request_info word at byte 62.

#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/littleendian.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

namespace orv::devices::orvane::hid {

inline constexpr std::size_t REPORT_SIZE = 64;
inline constexpr std::size_t PAYLOAD_OFFSET = 2;
inline constexpr std::size_t PAYLOAD_SIZE = 60;

struct hid_report_t
{
    u16_le report_id;
    std::array<quint8, PAYLOAD_SIZE> payload{};
    u16_le request_info;

    bool operator==(const hid_report_t&) const = default;

    // The frame as it travels.
    std::span<const quint8, REPORT_SIZE> bytes() const
    {
        return std::span<const quint8, REPORT_SIZE>(reinterpret_cast<const quint8*>(this), REPORT_SIZE);
    }
    // A frame from 64 received bytes.
    static hid_report_t fromBytes(std::span<const quint8, REPORT_SIZE> data)
    {
        hid_report_t frame;
        std::memcpy(&frame, data.data(), REPORT_SIZE);
        return frame;
    }
};
static_assert(sizeof(hid_report_t) == REPORT_SIZE);
static_assert(offsetof(hid_report_t, payload) == PAYLOAD_OFFSET);
static_assert(offsetof(hid_report_t, request_info) == 62);
static_assert(std::is_trivially_copyable_v<hid_report_t>);

// The payload of `frame` read as the layout P (one of payloads.h).
template <typename P>
P payloadOf(const hid_report_t& frame)
{
    static_assert(std::is_trivially_copyable_v<P> && sizeof(P) <= PAYLOAD_SIZE);
    P payload;
    std::memcpy(&payload, frame.payload.data(), sizeof(P));
    return payload;
}

// Writes `payload` at byte 2; bytes the layout does not cover keep their value.
template <typename P>
void setPayload(hid_report_t& frame, const P& payload)
{
    static_assert(std::is_trivially_copyable_v<P> && sizeof(P) <= PAYLOAD_SIZE);
    std::memcpy(frame.payload.data(), &payload, sizeof(P));
}

// A zeroed frame with the report id set: the request for an "_IN" report.
inline hid_report_t makeReport(quint16 reportId)
{
    hid_report_t frame;
    frame.report_id = reportId;
    return frame;
}

// A zeroed frame with the report id and payload set.
template <typename P>
hid_report_t makeReport(quint16 reportId, const P& payload)
{
    hid_report_t frame = makeReport(reportId);
    setPayload(frame, payload);
    return frame;
}

// Fields of request_info.
constexpr quint16 requesterOf(quint16 requestInfo) { return requestInfo & FLAG_REQUEST_DEVICE_MASK; }
// The request-info id as compared: masked, not shifted.
constexpr quint16 requestInfoIdOf(quint16 requestInfo) { return requestInfo & FLAG_REQUEST_REQUEST_ID_MASK; }
// Request-info id and message id together.
constexpr quint16 requestInfoMessageIdOf(quint16 requestInfo)
{
    return requestInfo & (FLAG_REQUEST_REQUEST_ID_MASK | FLAG_REQUEST_MESSAGE_ID_MASK);
}
// The request number (0-127) as printed.
constexpr quint16 requestNumberOf(quint16 requestInfo) { return (requestInfo >> 7) & 0x7F; }
// The message number (0-127) as printed.
constexpr quint16 messageNumberOf(quint16 requestInfo) { return requestInfo & FLAG_REQUEST_MESSAGE_ID_MASK; }
// A request_info word from its three fields.
constexpr quint16 makeRequestInfo(quint16 requester, quint16 requestNumber, quint16 messageNumber)
{
    return quint16((requester & FLAG_REQUEST_DEVICE_MASK) | ((requestNumber & 0x7F) << 7)
                   | (messageNumber & FLAG_REQUEST_MESSAGE_ID_MASK));
}

// A received acknowledgement code as the driver treats it: codes above
// ACK_CODE_NO_DATA count as ACK_CODE_FAILED.
constexpr ack_return_codes ackReturnCode(quint16 rawCode)
{
    return rawCode > ACK_CODE_NO_DATA ? ACK_CODE_FAILED : static_cast<ack_return_codes>(rawCode);
}

} // namespace orv::devices::orvane::hid
