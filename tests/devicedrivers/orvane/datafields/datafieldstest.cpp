#include "datafieldfixture.h"

#include "logcapture.h"

#include <QLoggingCategory>

namespace orv::test::orvane {
namespace {

namespace pmr = sim::pimrose;

// Every behaviour against a reader that matches replies by report id alone
// (API 1) and one that names the request in every reply (API 3).
class DataFieldsByApiTest : public DataFieldTest, public ::testing::WithParamInterface<std::uint32_t>
{
protected:
    void SetUp() override { start(GetParam()); }
};

TEST_P(DataFieldsByApiTest, ListingLearnsEveryFieldDescription)
{
    QList<quint16> changed;
    dataFields->addDataFieldChangedCallback([&](quint16 id, const Field&) { changed.append(id); });
    auto outcome = list();
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_TRUE(dataFields->enumerated());
    EXPECT_EQ(received(sim::wire::DataFields), 1u);

    const auto expected = sim::pimroseDataFields();
    EXPECT_EQ(changed.size(), qsizetype(expected.size()));
    for (const auto& [id, simField] : expected) {
        SCOPED_TRACE(id);
        const Field field = dataFields->dataField(id);
        EXPECT_EQ(field.name, simField.name.toStdString());
        EXPECT_EQ(field.type, simField.type);
        EXPECT_EQ(bool(field.access & request::DataFields::ACCESS_WRITEABLE), simField.writeable);
        EXPECT_TRUE(field.access & request::DataFields::ACCESS_READABLE);
        // The listing leaves values alone (the queue depth is read on start).
        if (id != pmr::QueueDepth)
            EXPECT_FALSE(field.value.has_value());
    }
}

TEST_P(DataFieldsByApiTest, ValuesAreReadAfterTheListing)
{
    enumerate();
    EXPECT_EQ(dataFields->dataField(pmr::SerialNumber).value, Value(std::string("PMR-000123")));
    EXPECT_EQ(dataFields->dataField(pmr::QueueDepth).value, Value(quint32(8)));
    EXPECT_EQ(dataFields->dataField(pmr::AutoMode).value, Value(true));
}

// Texts of one report, of one byte more (one bulk continuation) and a long
// one; every write is read back and the table holds what the reader holds.
TEST_P(DataFieldsByApiTest, WritesAreReadBack)
{
    enumerate();
    std::optional<Value> changedTo;
    dataFields->addDataFieldChangedCallback([&](quint16 id, const Field& f) {
        if (id == pmr::DeviceName)
            changedTo = f.value;
    });
    for (const int length : {5, 52, 53, 300}) {
        SCOPED_TRACE(length);
        simulator.clearReceivedFrames();
        std::string text(std::size_t(length), 'n');
        text.back() = 'Z';
        Field field = dataFields->dataField(pmr::DeviceName);
        field.value = text;
        changedTo.reset();
        auto outcome = std::make_shared<Outcome>();
        dataFields->writeDataField(pmr::DeviceName, field, recordInto(outcome));
        ASSERT_TRUE(settled(outcome));
        EXPECT_EQ(outcome->code, ReturnCode::Ok);
        ASSERT_TRUE(wait_for([&] { return changedTo.has_value(); }));
        EXPECT_EQ(changedTo, Value(text));
        ASSERT_TRUE(idle());
        EXPECT_EQ(simulator.dataField(pmr::DeviceName)->value, QByteArray::fromStdString(text));
        EXPECT_EQ(received(sim::wire::DataWrite), 1u);
        EXPECT_EQ(readsOf(pmr::DeviceName), 1u);
        EXPECT_EQ(received(sim::wire::BulkData), std::size_t((std::max(length, 52) - 52 + 51) / 52));
        const auto write = simulator.receivedFrames(sim::wire::DataWrite).front();
        EXPECT_EQ(bool(write.u8(4) & sim::wire::FieldMoreData), length > 52);
        if (length == 53) {
            const auto chunk = simulator.receivedFrames(sim::wire::BulkData).front();
            EXPECT_EQ(chunk.u32(2), 52u);
            EXPECT_EQ(chunk.u32(6), 53u);
        }
    }
}

TEST_P(DataFieldsByApiTest, NumbersAndFlagsAreWrittenByType)
{
    enumerate();
    Field mode = dataFields->dataField(pmr::ManualMode);
    mode.value = true;
    dataFields->writeDataField(pmr::ManualMode, mode);
    ASSERT_TRUE(wait_for([&] { return dataFields->dataField(pmr::ManualMode).value == Value(true); }));
    EXPECT_EQ(simulator.dataField(pmr::ManualMode)->value, QByteArray(1, '\1'));

    // A value of another alternative than the type asks for is not sent.
    mode.value = quint32(1);
    dataFields->writeDataField(pmr::ManualMode, mode);
    Field empty = mode;
    empty.value.reset();
    dataFields->writeDataField(pmr::ManualMode, empty);
    ASSERT_TRUE(idle());
    EXPECT_EQ(received(sim::wire::DataWrite), 1u);
}

TEST_P(DataFieldsByApiTest, ReadOfWriteOnlyFieldIsRefusedWithoutSending)
{
    auto secret = sim::DataField::text("Service/Code", "1234", true);
    secret.readable = false;
    simulator.setDataField(0x8000, secret);
    auto listed = list();
    ASSERT_TRUE(settled(listed));
    simulator.clearReceivedFrames();

    auto outcome = read(0x8000);
    EXPECT_EQ(outcome->calls, 1);   // at once
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    ASSERT_TRUE(idle());
    EXPECT_EQ(readsOf(0x8000), 0u);
}

TEST_P(DataFieldsByApiTest, PushedNotificationsUpdateNumbersAndFlags)
{
    enumerate();
    QList<quint16> changed;
    dataFields->addDataFieldChangedCallback([&](quint16 id, const Field&) { changed.append(id); });
    LogCapture log;
    // Text fields and unknown ids cannot take a 32-bit value: skipped.
    simulator.notifyFields({{pmr::ManualMode, 1}, {pmr::DeviceName, 7}, {0x7777, 3}, {pmr::QueueDepth, 12}});
    ASSERT_TRUE(wait_for([&] { return changed.size() == 2; }));
    EXPECT_EQ(changed, (QList<quint16>{pmr::ManualMode, pmr::QueueDepth}));
    EXPECT_EQ(dataFields->dataField(pmr::ManualMode).value, Value(true));
    EXPECT_EQ(dataFields->dataField(pmr::QueueDepth).value, Value(quint32(12)));
    EXPECT_EQ(dataFields->dataField(pmr::DeviceName).value, Value(std::string("Pimrose")));
    EXPECT_FALSE(dataFields->has_field(0x7777));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Multi-field notification for unsupported data field type"), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Multi-field notification for unknown data field"), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Unhandled report received"), 0);
    ASSERT_TRUE(idle());
    // A reader that names itself as requester gets its acknowledgement.
    const std::size_t acks = GetParam() >= 3 ? 1u : 0u;
    EXPECT_EQ(received(sim::wire::Ack), acks);
}

INSTANTIATE_TEST_SUITE_P(Api, DataFieldsByApiTest, ::testing::Values(1u, 3u),
                         [](const auto& info) { return "Api" + std::to_string(info.param); });

class DataFieldsOldApiTest : public DataFieldTest
{
protected:
    void SetUp() override { start(1); }
};

// A reader of API version 1 may send the listing before its acknowledgement:
// the replies are matched among requests still waiting for it.
TEST_F(DataFieldsOldApiTest, ListingBeforeAcknowledgementIsMatched)
{
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::DataFields);
    auto outcome = list();
    ASSERT_TRUE(wait_for([&] { return received(sim::wire::DataFields) == 1; }));
    for (const quint16 id : {0x0001, 0x0003}) {
        sim::Frame frame(sim::wire::DataFields);
        frame.setU16(2, id);
        frame.setU16(4, 2);
        frame.setBytes(6, id == 1 ? "Device/Name" : "Device/Serial number", 55);
        frame.setU8(61, 0x80 | 2);
        simulator.pushFrame(frame);
    }
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_TRUE(dataFields->enumerated());
    EXPECT_EQ(dataFields->dataField(0x0003).name, "Device/Serial number");
}

// Mend: a reader that sets the more-data bit on a number sends bytes no number
// can take; they are dropped with a warning and the read completes.
TEST_F(DataFieldsOldApiTest, BulkContinuationOfNumberIsDropped)
{
    enumerate();
    simulator.scriptReplies(sim::wire::DataRead, [] {
        sim::Frame first(sim::wire::DataRead);
        first.setU16(2, pmr::QueueDepth);
        first.setU8(4, 0x80 | sim::wire::FieldMoreData | 1);
        first.setU32(5, 9);
        sim::Frame chunk(sim::wire::BulkData);
        chunk.setU32(2, 52);
        chunk.setU32(6, 60);
        return std::vector<sim::Frame>{first, chunk};
    }());
    LogCapture log;
    auto outcome = read(pmr::QueueDepth);
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_EQ(dataFields->dataField(pmr::QueueDepth).value, Value(quint32(9)));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Dropping a bulk continuation for data field"), 1);
}

// Mend: chunks that pile up past 1 MiB under a total that claims less end the
// read with ReportError, drop the value and log one line.
TEST_F(DataFieldsOldApiTest, AccumulatedValuePastLimitIsDropped)
{
    enumerate();
    QLoggingCategory::setFilterRules(QStringLiteral("orv.devices.orvane.*.debug=false"));
    simulator.setReplyScript(sim::wire::DataRead, [](const sim::Frame& request) {
        sim::Frame first(sim::wire::DataRead);
        first.setU16(2, request.u16(2));
        first.setU8(4, 0x80 | sim::wire::FieldMoreData | 2);
        std::vector<sim::Frame> frames{first};
        // Every chunk claims to be the first continuation of a 1000-byte value.
        for (int i = 0; i < 1024 * 1024 / 52 + 2; ++i) {
            sim::Frame chunk(sim::wire::BulkData);
            chunk.setU32(2, 52);
            chunk.setU32(6, 1000);
            frames.push_back(chunk);
        }
        return frames;
    });
    LogCapture log;
    auto outcome = read(pmr::DeviceName);
    ASSERT_TRUE(settled(outcome));
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    EXPECT_FALSE(dataFields->dataField(pmr::DeviceName).value.has_value());
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Dropping the value of data field"), 1);
}

} // namespace
} // namespace orv::test::orvane
