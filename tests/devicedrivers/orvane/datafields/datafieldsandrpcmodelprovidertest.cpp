#include "datafieldfixture.h"

#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodel.h"
#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodelprovider.h"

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
        simulator.setDataField(0x8001, sim::DataField::bytes("Service/Key", QByteArray("\x0a\xff", 2), true));
        start(3);
        enumerate();
    }

    void beforeRegistration() override
    {
        provider = std::make_unique<DataFieldsAndRpcModelProvider>(handler->requestHandler());
        tester = std::make_unique<QAbstractItemModelTester>(provider->model_raw(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void TearDown() override
    {
        tester.reset();
        DataFieldTest::TearDown();
        provider.reset();
    }

    Model& model() const { return *provider->model_raw(); }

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

    std::unique_ptr<DataFieldsAndRpcModelProvider> provider;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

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
    ASSERT_TRUE(idle());
    EXPECT_EQ(received(sim::wire::DataWrite), 1u);
    EXPECT_EQ(readsOf(pmr::DeviceName), 1u);
    EXPECT_EQ(name.data(Model::ValueRole), QVariant(QString("Lab 3 reader")));

    // Setting the value already held writes nothing.
    EXPECT_TRUE(model().setData(name, QString("Lab 3 reader"), Model::ValueRole));
    const QModelIndex mode = node("Measurement", "Manual mode");
    ASSERT_TRUE(model().setData(mode, QString("true"), Model::ValueRole));
    ASSERT_TRUE(wait_for([&] { return simulator.dataField(pmr::ManualMode)->value == QByteArray(1, '\1'); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(received(sim::wire::DataWrite), 2u);
    EXPECT_EQ(readsOf(pmr::DeviceName), 1u);
    EXPECT_EQ(readsOf(pmr::ManualMode), 1u);
}

TEST_F(ModelProviderTest, BytesAreEditedAsHexText)
{
    const QModelIndex key = node("Service", "Key");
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

    EXPECT_TRUE(model().setData(rpc, 1u, Model::ValueRole));
    EXPECT_TRUE(model().setData(node("Device", "Serial number"), QString("forged"), Model::ValueRole));
    EXPECT_TRUE(model().setData(model().index(0, 0), 5u, Model::ValueRole));   // a folder
    EXPECT_TRUE(model().setData(node("Device", "Name"), false, Model::WriteableRole));
    ASSERT_TRUE(idle());
    EXPECT_EQ(received(sim::wire::DataWrite), 0u);
    EXPECT_EQ(simulator.dataField(pmr::SerialNumber)->value, "PMR-000123");
}

} // namespace
} // namespace orv::test::orvane
