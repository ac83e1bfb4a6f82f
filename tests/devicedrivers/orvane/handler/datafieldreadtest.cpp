/*
 * Reads data fields from a simulated reader and checks the decoded value, both in the caller's
 * Outcome and in the copy dataFields keeps. Replies come either from fields set in the simulator
 * or from frames scripted by hand, for cases a regular field doesn't produce. Either has to be in
 * place before read() is called. Values that fit one reply come first, then values continued in
 * bulk chunks, an unknown type code and a value over the size limit.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/payloads.h"

#include <bit>

namespace orv::test::orvane {
namespace {

class DataFieldReadTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    }

    // Returns before the reply is in; callers wait with settled() before they look at the outcome
    // or the stored field.
    std::shared_ptr<Outcome> read(quint16 id)
    {
        auto outcome = std::make_shared<Outcome>();
        dataFields->readDataFieldValue(id, recordInto(outcome));
        return outcome;
    }
};

TEST_F(DataFieldReadTest, ValuesAreDecodedByTheirType)
{
    using Value = request::DataFields::Value;
    struct Case
    {
        quint16 id;
        sim::DataField field;
        Value expected;
        qint32 type;
    };
    QByteArray bytes(10, '\x5a');
    std::vector<quint8> padded(52, 0);
    std::fill_n(padded.begin(), 10, quint8(0x5a));
    // The 52-character text fills the value area to its last byte, so its end has to be found
    // without a terminating zero.
    const std::vector<Case> cases = {
        {0x1000, sim::DataField::integer("count", 4000000000u), Value(quint32(4000000000u)), 1},
        {0x1001, sim::DataField::real("gain", 1.5f), Value(1.5f), 4},
        {0x1002, sim::DataField::boolean("flag", true), Value(true), 3},
        {0x1003, sim::DataField::text("name", "Pimrose"), Value(std::string("Pimrose")), 2},
        {0x1004, sim::DataField::text("exact", QByteArray(52, 'x')), Value(std::string(52, 'x')), 2},
        {0x1005, sim::DataField::bytes("raw", bytes), Value(padded), 0},   // always all 52 bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        simulator.setDataField(c.id, c.field);
        std::vector<quint16> changed;
        dataFields->addDataFieldChangedCallback([&](quint16 id, const auto&) { changed.push_back(id); });
        auto outcome = read(c.id);
        ASSERT_TRUE(settled(outcome));
        EXPECT_EQ(outcome->code, ReturnCode::Ok);
        const auto field = dataFields->dataField(c.id);
        ASSERT_TRUE(field.value.has_value());
        EXPECT_EQ(*field.value, c.expected);
        EXPECT_EQ(field.type, c.type);
        // A read sets the readable bit when the type differs from the new
        // record's (bytes, 0).
        EXPECT_EQ(bool(field.access & request::DataFields::ACCESS_READABLE), c.type != 0);
        // The caller's result is a whole Field held in a std::any, and its value must equal the
        // stored one.
        EXPECT_EQ(std::any_cast<request::DataFields::Field>(outcome->result).value, field.value);
    }
}

TEST_F(DataFieldReadTest, LongValuesContinueInBulkChunks)
{
    // At 52 bytes a frame the text arrives as 52, 52 and 16 bytes. The change from 'a' to 'b'
    // falls inside the second piece, so swapped or lost pieces alter the text.
    const QByteArray text = QByteArray(60, 'a') + QByteArray(60, 'b');
    simulator.setDataField(0x0008, sim::DataField::text("ref", text));
    int changes = 0;
    dataFields->addDataFieldChangedCallback([&](quint16, const auto&) { ++changes; });
    auto outcome = read(0x0008);
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_EQ(std::get<std::string>(*dataFields->dataField(0x0008).value), text.toStdString());
    // Listeners hear of the finished text once, not of each piece.
    EXPECT_EQ(changes, 1);
}

TEST_F(DataFieldReadTest, UnknownTypeCodesAreReadAsZero)
{
    sim::Frame reply(sim::wire::DataRead);
    reply.setU16(2, 0x1010);
    reply.setU8(4, 0x87);
    // A value other than 0, to show that the expected 0 does not come from the reply.
    reply.setU32(5, 99);
    simulator.scriptReplies(sim::wire::DataRead, {reply});
    LogCapture log;
    auto outcome = read(0x1010);
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Unknown data field type: 0x7"), 1);
    const auto field = dataFields->dataField(0x1010);
    EXPECT_EQ(*field.value, request::DataFields::Value(quint32(0)));
    // The code from the wire is kept here, apart from the type the field ends up with.
    EXPECT_EQ(field.wireType, 7);
    EXPECT_EQ(field.type, 2);
}

// Mend: a value the reader announces as longer than 1 MiB is dropped and the
// read fails, instead of growing without bound.
TEST_F(DataFieldReadTest, OversizedBulkValueIsDropped)
{
    QLoggingCategory::setFilterRules(QStringLiteral("orv.devices.orvane.*.debug=false"));
    const quint32 total = 2 * 1024 * 1024;
    simulator.setReplyScript(sim::wire::DataRead, [&](const sim::Frame& request) {
        sim::Frame first(sim::wire::DataRead);
        first.setU16(2, request.u16(2));
        first.setU8(4, 0x80 | 0x10 | 2);
        std::vector<sim::Frame> frames{first};
        // The chunks stop at 1100 KiB, which is past the 1 MiB limit but short of the announced 2
        // MiB. The value therefore never becomes complete, and the read has to end through the
        // limit.
        for (quint32 offset = 52; offset < 1100 * 1024; offset += 52) {
            sim::Frame chunk(sim::wire::BulkData);
            chunk.setU32(2, offset);
            chunk.setU32(6, total);
            frames.push_back(chunk);
        }
        return frames;
    });
    LogCapture log;
    auto outcome = read(0x0001);
    ASSERT_TRUE(settled(outcome));
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    // The part received before the drop must not be left behind as a value.
    EXPECT_FALSE(dataFields->dataField(0x0001).value.has_value());
    // One warning for the value, not one for each chunk beyond the limit.
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Dropping the value of data field DD_DEVICE_NAME"), 1);
}

} // namespace
} // namespace orv::test::orvane
