// The frame, its request_info word and the text forms every protocol log
// line uses.
#include "framebytes.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/reporttext.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using namespace orv::devices::orvane::hid;
using orv::test::frameFromHex;
using orv::test::hexOf;

// The frame is 64 bytes: report id in bytes 0 and 1, 60 payload bytes from 2 to 61, request_info
// in 62 and 63. In the hex notation "@5" moves on to byte 5, counted from the report id, and bytes
// not written out are expected to be zero.
TEST(Frame, isLittleEndianOnTheWire)
{
    hid_report_t frame = makeReport(REP_ESP_STATUS_IN);
    frame.request_info = 0xC0FF;
    esp_status_in_t p{};
    p.last_cloud_connection_error = 0x12345678;
    p.wifi_rssi = -2;
    setPayload(frame, p);
    // Payload fields follow each other without padding, so the 32-bit error starts at the odd byte
    // 5 and the signal strength at byte 15. -2 is 0xFFFE in two's complement and travels as FE FF.
    EXPECT_EQ(hexOf(frame.bytes()), hexOf(orv::test::bytesFromHex("00 10 @5 78 56 34 12 @15 FE FF @62 FF C0")));

    // 1.0f has the bit pattern 0x3F800000, sent as 00 00 80 3F. The copy goes straight into the
    // payload, so the type itself must hold its bytes in wire order.
    f32_le value;
    value = 1.0f;
    hid_report_t floats;
    std::memcpy(floats.payload.data(), &value, sizeof value);
    EXPECT_EQ(hexOf(floats.bytes()), hexOf(orv::test::bytesFromHex("00 00 00 00 80 3F")));
}

TEST(Frame, roundTripsThroughItsBytes)
{
    // Byte 61 is the last of the payload and directly borders request_info, so an offset wrong by
    // one would show in either the word 0x4081 or the comparison of the whole frames.
    const hid_report_t frame = frameFromHex("00 03 01 02 03 @61 FF 81 40");
    EXPECT_EQ(frame.report_id, REP_STATUS_IN);
    EXPECT_EQ(frame.request_info, 0x4081);
    EXPECT_EQ(hid_report_t::fromBytes(frame.bytes()), frame);
}

// The requester and the two ids are masked out but stay at their bit positions; the two numbers
// are shifted down to count from 0.
struct RequestInfoCase
{
    quint16 requestInfo;
    quint16 requester;
    quint16 requestInfoId;
    quint16 requestInfoMessageId;
    quint16 requestNumber;
    quint16 messageNumber;
};

// The top two bits name the requester, the next seven hold the request number, the low seven the
// message number. 0x4185 splits into 0x4000, 0x0180 >> 7 = 3 and 0x05 = 5. Both numbers therefore
// end at 127, as the 0xFFFF row shows.
const RequestInfoCase REQUEST_INFOS[] = {
    {0x0000, 0x0000, 0x0000, 0x0000, 0, 0},   {0x4000, 0x4000, 0x0000, 0x0000, 0, 0},
    {0x4185, 0x4000, 0x0180, 0x0185, 3, 5},   {0x8F7F, 0x8000, 0x0F00, 0x0F7F, 30, 127},
    {0xFFFF, 0xC000, 0x3F80, 0x3FFF, 127, 127},
};

TEST(RequestInfo, splitsIntoItsFields)
{
    for (const RequestInfoCase& c : REQUEST_INFOS) {
        SCOPED_TRACE(c.requestInfo);
        EXPECT_EQ(requesterOf(c.requestInfo), c.requester);
        EXPECT_EQ(requestInfoIdOf(c.requestInfo), c.requestInfoId);
        EXPECT_EQ(requestInfoMessageIdOf(c.requestInfo), c.requestInfoMessageId);
        EXPECT_EQ(requestNumberOf(c.requestInfo), c.requestNumber);
        EXPECT_EQ(messageNumberOf(c.requestInfo), c.messageNumber);
        // Building the word again takes the requester in its shifted place, not as 0 to 3: 0x4000
        // | 3 << 7 | 5 gives 0x4185.
        EXPECT_EQ(makeRequestInfo(c.requester, c.requestNumber, c.messageNumber), c.requestInfo);
    }
}

TEST(AckCodes, aboveNoDataCountAsFailed)
{
    // Codes up to 4 keep their meaning; a larger one is not rejected but folded into
    // ACK_CODE_FAILED, so callers need no branch for unknown codes.
    EXPECT_EQ(ackReturnCode(0), ACK_CODE_OK);
    EXPECT_EQ(ackReturnCode(4), ACK_CODE_NO_DATA);
    EXPECT_EQ(ackReturnCode(5), ACK_CODE_FAILED);
    EXPECT_EQ(ackReturnCode(0xFFFF), ACK_CODE_FAILED);
}

struct EnumCase
{
    std::string text;
    std::string expected;
};

TEST(EnumText, printsKeyAndHexValue)
{
    // A value without a key of its own, such as 0x123 or the level 3, prints as four hex digits
    // alone.
    const EnumCase cases[] = {EnumCase{enumToString(REP_ACK_INOUT), "REP_ACK_INOUT [0x0020]"},
                    EnumCase{enumToString(report_id(0x123)), "0x0123"},
                    // The first declared key wins where keys share a value.
                    EnumCase{enumToString(request_flags(0xC000)), "FLAG_REQUEST_DEVICE_ESP [0xc000]"},
                    EnumCase{enumToString(request_flags(0x0000)), "FLAG_REQUEST_DEVICE_LEGACY [0x0000]"},
                    EnumCase{enumToString(device_data_field_id(0xFFFF)), "DD_UNUSED [0xffff]"},
                    EnumCase{enumToString(device_file_name_id(0x4800)), "DF_ESP_SPECIFIC [0x4800]"},
                    EnumCase{enumToString(diagnostic_level_flags(3)), "0x0003"},
                    EnumCase{enumToString(esp_wifi_phy_mode(6)), "FLAG_ESP_WIFI_PHY_MODE_HE20 [0x0006]"},
                    EnumCase{enumToString(led_effects(5)), "LED_EFFECT_BREATHING [0x0005]"},
                    EnumCase{enumToString(REP_ESP_STATUS_IN), "REP_ESP_STATUS_IN [0x1000]"},
                    // fmt prints the protocol's enumerations and frames by their text forms.
                    EnumCase{fmt::format("{}", REP_STATUS_IN), "REP_STATUS_IN [0x0300]"},
                    EnumCase{fmt::format("<{}>", FLASH_TARGET_ESP), "<FLASH_TARGET_ESP [0x0001]>"}};
    for (const EnumCase& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(EnumText, reportIdsAreDeclaredInAscendingOrder)
{
    const QMetaEnum meta = QMetaEnum::fromType<report_id>();
    // A new report id changes this count and also needs a row in RECEIVED of the payload tests,
    // which pairs rows with keys by position.
    ASSERT_EQ(meta.keyCount(), 50);
    for (int i = 1; i < meta.keyCount(); ++i)
        EXPECT_LT(meta.value(i - 1), meta.value(i)) << meta.key(i);
}

TEST(BytesToString, stopsAtTheFirstZeroOrTheFieldWidth)
{
    EXPECT_EQ(bytes_to_string(std::array<char, 4>{'a', 'b', 'c', 'd'}), "abcd");
    // Whatever follows the first zero is ignored, so leftover bytes in a field never reach the
    // text.
    EXPECT_EQ(bytes_to_string(std::array<char, 4>{0, 'b', 'c', 'd'}), "");
    EXPECT_EQ(bytes_to_string(std::array<char, 4>{'a', 0, 'c', 0}), "a");
    EXPECT_EQ(bytes_to_string(std::array<quint8, 3>{0x41, 0x42, 0x43}), "ABC");
}

struct FrameTextCase
{
    std::string bytes;
    std::string expected;
};

TEST(FrameText, printsIdDetailsAndRequestInfo)
{
    // The closing rq repeats the whole request_info in decimal: bytes 85 81 are 0x8185, hence
    // 33157, with request 3 and message 5. A known id without detail text, like the wavelengths,
    // prints no empty parentheses.
    const FrameTextCase cases[] = {
        // An unknown report id prints in hex, without detail text.
        FrameTextCase{"23 01 05 06 @62 00 40",
                      "0x0123 [requester=FLAG_REQUEST_DEVICE_PC [0x4000], requestNo=0, messageNo=0, rq=16384]"},
        FrameTextCase{"00 03 @62 FF FF", "REP_STATUS_IN [0x0300] (initialized=no; occupied=no; measuring=no; error=0x0; "
                                         "uptime=0; boot_completed=no) [requester=FLAG_REQUEST_DEVICE_ESP [0xc000], "
                                         "requestNo=127, messageNo=127, rq=65535]"},
        FrameTextCase{"50 00 02 @62 85 81", "REP_API_VERSION_IN [0x0050] (version=2) [requester=FLAG_REQUEST_DEVICE_STM "
                                            "[0x8000], requestNo=3, messageNo=5, rq=33157]"},
        FrameTextCase{"30 03 95 01 @62 00 00", "REP_ABS_WAVELENGTHS_IN [0x0330] [requester=FLAG_REQUEST_DEVICE_LEGACY [0x0000], "
                                               "requestNo=0, messageNo=0, rq=0]"}};
    for (const FrameTextCase& c : cases) {
        const hid_report_t frame = frameFromHex(c.bytes);
        EXPECT_EQ(reportToString(frame), c.expected);
        EXPECT_EQ(fmt::format("{}", frame), c.expected);
    }
}

} // namespace
