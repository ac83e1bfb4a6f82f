/*
 * Checks that the provider keeps its item model and the reader's field table in step in both
 * directions. Listings, value reads and RPC lists travel from the simulated reader through the
 * reports into model nodes, while setData() on a node travels back as a write request followed by
 * a read. The tests judge the outgoing side by counting frames in the simulator's log, which
 * enumerate() leaves empty at the end of SetUp(). The provider has to exist before the reports are
 * registered, hence the beforeRegistration() override that start() calls.
 */
#include "datafieldfixture.h"

#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodel.h"
#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodelprovider.h"
#include "devicedrivers/orvane/hid/report/request/supportedrpcs.h"

#include <QAbstractItemModelTester>

namespace orv::test::orvane {
namespace {

namespace pmr = sim::pimrose;
using devices::orvane::hid::device::DataFieldsAndRpcModel;
using devices::orvane::hid::device::DataFieldsAndRpcModelProvider;
using Model = DataFieldsAndRpcModel;

// The provider is created before the data-field report is registered, as the
// device creates it, and follows the report from then on.
class ModelProviderTest : public DataFieldTest
{
protected:
    void SetUp() override
    {
        // The extra report and the extra field are set before start(), so the reader already
        // offers both when the handler initializes and the fields are listed.
        simulator.setSupportedReports(simulator.supportedReports() << RpcList);
        simulator.setDataField(0x8001, sim::DataField::bytes("Service/Key", QByteArray("\x0a\xff", 2), true));
        start(3);
        rpcs = registeredReport<request::SupportedRpcs>(*handler);
        enumerate();
    }

    static constexpr quint16 RpcList = 0x0280;

    void beforeRegistration() override
    {
        provider = std::make_unique<DataFieldsAndRpcModelProvider>(handler->requestHandler());
        // Watches the model from its empty state onwards; in Fatal mode an inconsistent row or
        // index signal aborts the run at the point where it happens.
        tester = std::make_unique<QAbstractItemModelTester>(provider->model_raw(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The tester observes the provider's model and so goes before it. The RPC report is released
    // before the base class destroys the handler, and the provider goes last, so it is still
    // present while the reports disappear.
    void TearDown() override
    {
        tester.reset();
        rpcs.reset();
        DataFieldTest::TearDown();
        provider.reset();
    }

    Model& model() const { return *provider->model_raw(); }

    // Searches exactly two levels, so the field path "Device/Name" is found as group "Device" and
    // name "Name". Returns an invalid index when nothing matches.
    QModelIndex node(const QString& group, const QString& name) const
    {
        for (int row = 0; row < model().rowCount(); ++row) {
            const QModelIndex top = model().index(row, 0);
            if (top.data().toString() != group)
                continue;
            for (int child = 0; child < model().rowCount(top); ++child) {
                const QModelIndex candidate = model().index(child, 0, top);
                if (candidate.data().toString() == name)
                    return candidate;
            }
        }
        return {};
    }

    std::shared_ptr<request::SupportedRpcs> rpcs;
    std::unique_ptr<DataFieldsAndRpcModelProvider> provider;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Takes one text, one number, one flag and one byte field. Writeability shows in the item flags:
// the name is editable, the queue depth is not.
TEST_F(ModelProviderTest, MirrorsTheFieldTable)
{
    const QModelIndex name = node("Device", "Name");
    ASSERT_TRUE(name.isValid());
    EXPECT_EQ(name.data(Model::ValueRole), QVariant(QString("Pimrose")));
    EXPECT_EQ(name.data(Model::InternalIndexRole).toInt(), pmr::DeviceName);
    EXPECT_EQ(model().flags(name), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    const QModelIndex depth = node("Protocol", "Queue depth");
    EXPECT_EQ(depth.data(Model::ValueRole), QVariant(8u));
    EXPECT_EQ(model().flags(depth), Qt::ItemIsEnabled);
    EXPECT_EQ(node("Measurement", "Auto mode").data(Model::ValueRole), QVariant(true));
    // Bytes appear as hex text, two digits each, so 0x0a 0xff gives "0aff". Only these four digits
    // are compared; the rest of the value is left open.
    EXPECT_EQ(node("Service", "Key").data(Model::ValueRole).toByteArray().left(4), "0aff");

    // A cleared field list empties the model.
    dataFields->clearState();
    EXPECT_EQ(model().rowCount(), 0);
}

// A view's edit of a writeable field is written once and read back once; the
// read-back updates the node without writing again.
TEST_F(ModelProviderTest, EditOfWriteableFieldIsWrittenAndReadBackWithoutEcho)
{
    const QModelIndex name = node("Device", "Name");
    ASSERT_TRUE(model().setData(name, QString("Lab 3 reader"), Model::ValueRole));
    ASSERT_TRUE(wait_for([&] { return simulator.dataField(pmr::DeviceName)->value == "Lab 3 reader"; }));
    // The read-back follows the write, so the new value in the simulator does not yet mean the
    // exchange is over.
    ASSERT_TRUE(idle());
    // If the read-back were taken for another edit, a second write would be counted here.
    EXPECT_EQ(received(sim::wire::DataWrite), 1u);
    EXPECT_EQ(readsOf(pmr::DeviceName), 1u);
    EXPECT_EQ(name.data(Model::ValueRole), QVariant(QString("Lab 3 reader")));

    // Setting the value already held writes nothing.
    EXPECT_TRUE(model().setData(name, QString("Lab 3 reader"), Model::ValueRole));
    const QModelIndex mode = node("Measurement", "Manual mode");
    // The edit arrives as text but the field is a flag, so the reader must end up with the single
    // byte 1.
    ASSERT_TRUE(model().setData(mode, QString("true"), Model::ValueRole));
    ASSERT_TRUE(wait_for([&] { return simulator.dataField(pmr::ManualMode)->value == QByteArray(1, '\1'); }));
    ASSERT_TRUE(idle());
    // The counts run on from the start of the test: one write for the name and one for the mode,
    // so the repeated name in between added none.
    EXPECT_EQ(received(sim::wire::DataWrite), 2u);
    EXPECT_EQ(readsOf(pmr::DeviceName), 1u);
    EXPECT_EQ(readsOf(pmr::ManualMode), 1u);
}

TEST_F(ModelProviderTest, BytesAreEditedAsHexText)
{
    const QModelIndex key = node("Service", "Key");
    // Spaces between the hex digits are accepted: "0a ff 01" reaches the reader as three bytes.
    ASSERT_TRUE(model().setData(key, QByteArray("0a ff 01"), Model::ValueRole));
    ASSERT_TRUE(wait_for([&] { return simulator.dataField(0x8001)->value.left(3) == QByteArray("\x0a\xff\x01", 3); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(received(sim::wire::DataWrite), 1u);
}

// Only writeable data fields reach the reader: not read-only fields, folders,
// RPC endpoints or roles other than the value.
TEST_F(ModelProviderTest, OtherEditsNeverReachTheDevice)
{
    provider->updateRpcEndpoints({{3, QStringLiteral("Service/Self test")}});
    const QModelIndex rpc = node("Service", "Self test");
    ASSERT_TRUE(rpc.isValid());
    EXPECT_TRUE(rpc.data(Model::ExecutableRole).toBool());
    EXPECT_EQ(model().flags(rpc), Qt::ItemIsEnabled);

    // A true result says only that the model accepted the edit, not that anything was sent. The
    // proof is the write count of zero below.
    EXPECT_TRUE(model().setData(rpc, 1u, Model::ValueRole));
    EXPECT_TRUE(model().setData(node("Device", "Serial number"), QString("forged"), Model::ValueRole));
    EXPECT_TRUE(model().setData(model().index(0, 0), 5u, Model::ValueRole));   // a folder
    EXPECT_TRUE(model().setData(node("Device", "Name"), false, Model::WriteableRole));
    // Lets a write that was queued by mistake reach the simulator before the count is taken.
    ASSERT_TRUE(idle());
    EXPECT_EQ(received(sim::wire::DataWrite), 0u);
    EXPECT_EQ(simulator.dataField(pmr::SerialNumber)->value, "PMR-000123");
}

// The reader's RPC list becomes executable nodes once it is complete; a
// cleared field list takes them away with everything else.
TEST_F(ModelProviderTest, RpcListBecomesExecutableNodes)
{
    std::vector<sim::Frame> replies;
    // One reply frame per endpoint, with the id at offset 2 and the name from offset 6.
    // "Service/Self test" joins the existing "Service" group, while "Reboot" has no slash and so
    // names a top-level node.
    for (const auto& [id, name] : {std::pair{quint16(3), "Service/Self test"}, std::pair{quint16(4), "Reboot"}}) {
        sim::Frame frame(RpcList);
        frame.setU16(2, id);
        frame.setU16(4, 2);
        frame.setBytes(6, name, 55);
        replies.push_back(frame);
    }
    simulator.scriptReplies(RpcList, replies);
    auto outcome = std::make_shared<Outcome>();
    rpcs->sendRead(recordInto(outcome));
    ASSERT_TRUE(settled(outcome));
    ASSERT_EQ(outcome->code, ReturnCode::Ok);
    const QModelIndex selfTest = node("Service", "Self test");
    ASSERT_TRUE(selfTest.isValid());
    EXPECT_TRUE(selfTest.data(Model::ExecutableRole).toBool());
    // For an RPC node the internal index is the endpoint id, where a field node holds its field
    // id.
    EXPECT_EQ(selfTest.data(Model::InternalIndexRole).toInt(), 3);

    dataFields->clearState();
    EXPECT_EQ(model().rowCount(), 0);
}

} // namespace
} // namespace orv::test::orvane
