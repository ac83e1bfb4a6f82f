/*
 * Tests the tree model on its own, without a reader or provider. Slash-separated paths go in
 * through upsertData() and insertRpcEndpoint(), and the tests look at the resulting nodes, their
 * roles and flags, and the signals sent on the way. Signal counts matter as much as the data,
 * since they show which calls insert rows, which only change a node and which do nothing. A model
 * tester is attached throughout and aborts on inconsistent structure.
 */
#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace orv::test::orvane {
namespace {

using devices::orvane::hid::device::DataFieldsAndRpcModel;
using Model = DataFieldsAndRpcModel;

class DataFieldsAndRpcModelTest : public ::testing::Test
{
protected:
    // Walks down one level per path part and returns an invalid index as soon as a part is
    // missing. An empty part is matched like any other name, and an empty path yields the invalid
    // root index.
    QModelIndex find(const QStringList& path) const
    {
        QModelIndex current;
        for (const QString& part : path) {
            QModelIndex next;
            for (int row = 0; row < model.rowCount(current); ++row) {
                const QModelIndex candidate = model.index(row, 0, current);
                if (candidate.data().toString() == part)
                    next = candidate;
            }
            if (!next.isValid())
                return {};
            current = next;
        }
        return current;
    }

    Model model;
    // Declared after the model so that it is constructed later and destroyed earlier than the
    // object it watches.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(DataFieldsAndRpcModelTest, PathsBecomeNodesInOrderOfFirstAppearance)
{
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.upsertData("a/b/c", 5u, Model::Integer, Model::Read | Model::Write, 0x1001);
    // One insertion for each of a, b and c, since none of them existed.
    EXPECT_EQ(inserted.count(), 3);
    // Three changes announce the names of the new nodes, and the fourth carries the field data of
    // c. The list comparison below also fixes the order of the roles.
    ASSERT_EQ(changed.count(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(changed.at(i).at(2).value<QList<int>>(), QList<int>{Qt::DisplayRole});
    EXPECT_EQ(changed.at(3).at(2).value<QList<int>>(),
              (QList<int>{Model::ValueRole, Model::TypeRole, Model::ReadableRole, Model::WriteableRole,
                          Model::InternalIndexRole}));

    // Updating an existing field inserts nothing.
    model.upsertData("a/b/c", 6u, Model::Integer, Model::Read | Model::Write, 0x1001);
    model.upsertData("a/x", QString("t"), Model::String, Model::Read, 0x0001);
    model.upsertData("a", 1.5f, Model::Float, Model::Read, 0x0002);   // a field and a folder at once
    model.upsertData("", 1u, Model::Integer, Model::Read, 0x0003);     // no name, no node
    model.upsertData("p//q", true, Model::Bool, Model::Read, 0x0004);
    // Three from a/b/c, one for x and three for p, the empty part and q make seven. The update of
    // c, the field on the existing a and the empty path add none.
    EXPECT_EQ(inserted.count(), 7);

    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex a = model.index(0, 0);
    EXPECT_EQ(a.data().toString(), "a");
    EXPECT_EQ(model.index(1, 0, a).data().toString(), "x");   // not sorted
    const QModelIndex c = find({"a", "b", "c"});
    EXPECT_EQ(c.data(Model::ValueRole), QVariant(6u));
    // The full name joins the parts without the slashes.
    EXPECT_EQ(c.data(Model::FullNameRole).toString(), "abc");
    EXPECT_EQ(c.data(Model::InternalIndexRole).toInt(), 0x1001);
    EXPECT_EQ(c.data(Model::TypeRole).toInt(), int(Model::Integer));
    const QModelIndex b = find({"a", "b"});
    EXPECT_EQ(b.data(Model::FullNameRole).toString(), "ab");
    EXPECT_FALSE(b.data(Model::ValueRole).isValid());   // a folder has no field roles
    EXPECT_FALSE(b.data(Model::WriteableRole).isValid());
    // The folder a received a value of its own through the upsert of "a", and its children stayed
    // in place.
    EXPECT_EQ(a.data(Model::ValueRole), QVariant(1.5f));
    // The search text joins the node's own name with those of its whole subtree, depth first: a,
    // b, c, then x.
    EXPECT_EQ(a.data(Model::SearchTextRole).toString(), "abcx");
    EXPECT_TRUE(find({"p", "", "q"}).isValid());

    EXPECT_EQ(model.flags(c), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    EXPECT_EQ(model.flags(b), Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_EQ(model.roleNames().size(), 8);
    EXPECT_EQ(model.roleNames().value(Model::InternalIndexRole), "internalIndex");
}

// The endpoint takes over the existing node: the value is gone, the type becomes String, the node
// is no longer writeable and the internal index changes from the field id 0x1005 to the endpoint
// id 3.
TEST_F(DataFieldsAndRpcModelTest, RpcEndpointSharesTheNodeOfItsName)
{
    model.upsertData("Service/Reset", 1u, Model::Integer, Model::Read | Model::Write, 0x1005);
    model.insertRpcEndpoint("Service/Reset", 3);
    const QModelIndex node = find({"Service", "Reset"});
    EXPECT_FALSE(node.data(Model::ValueRole).isValid());
    EXPECT_EQ(node.data(Model::TypeRole).toInt(), int(Model::String));
    EXPECT_FALSE(node.data(Model::WriteableRole).toBool());
    EXPECT_EQ(node.data(Model::InternalIndexRole).toInt(), 3);
    EXPECT_TRUE(node.data(Model::ExecutableRole).toBool());
    EXPECT_EQ(model.flags(node), Qt::ItemIsEnabled);
    // A later field write keeps the executable mark.
    model.upsertData("Service/Reset", 2u, Model::Integer, Model::Read | Model::Write, 0x1005);
    EXPECT_TRUE(node.data(Model::ExecutableRole).toBool());
}

// The result of setData() tells whether the node now holds the given value, not whether something
// changed. Repeating the name "b" therefore succeeds silently, while "z" is refused.
TEST_F(DataFieldsAndRpcModelTest, SetDataStoresOnlyChangesAndNeverRenames)
{
    model.upsertData("a/b", 1u, Model::Integer, Model::Read, 0x1001);
    const QModelIndex b = find({"a", "b"});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(b, 1u, Model::ValueRole));   // unchanged: no signal
    EXPECT_TRUE(model.setData(b, "b", Qt::DisplayRole));
    EXPECT_FALSE(model.setData(b, "z", Qt::DisplayRole));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(b.data().toString(), "b");

    EXPECT_TRUE(model.setData(b, true, Model::WriteableRole));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{Model::WriteableRole});
    // The flags follow the stored writeable role, so switching it on makes the node editable at
    // once.
    EXPECT_EQ(model.flags(b), Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

TEST_F(DataFieldsAndRpcModelTest, ClearResetsTheWholeTree)
{
    model.upsertData("a/b", 1u, Model::Integer, Model::Read, 0x1001);
    model.insertRpcEndpoint("rpc/x", 2);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.clear();
    // Clearing is announced as a single reset, and it removes field and RPC nodes alike.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    // Adding the same path again has to build new nodes; a leftover lookup entry for the removed
    // ones would show up here.
    model.upsertData("a/b", 1u, Model::Integer, Model::Read, 0x1001);
    EXPECT_EQ(model.rowCount(), 1);
}

} // namespace
} // namespace orv::test::orvane
