// The roles every protocol list offers.
#include "data/protocol/protocollistmodel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

// The smallest list: the device-model lists give rows and data.
class EmptyProtocolList : public data::protocol::ProtocolListModel
{
public:
    int rowCount(const QModelIndex& /*parent*/ = {}) const override { return 0; }
    QVariant data(const QModelIndex& /*index*/, int /*role*/) const override { return {}; }
};

TEST(ProtocolListModel, RolesAreNumberedFromTheFirstUserRole)
{
    EmptyProtocolList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
    const QHash<int, QByteArray> expected{{257, "id"},      {258, "protocol"}, {259, "last_modified"},
                                          {260, "name"},    {261, "starred"},  {262, "error"},
                                          {263, "type"}};
    EXPECT_EQ(list.roleNames(), expected);
    EXPECT_EQ(data::protocol::ProtocolListModel::IdRole, Qt::UserRole + 1);
    // No meta-object of its own: the list's class is the storable base's.
    EXPECT_STREQ(list.metaObject()->className(), "orv::foundation::data::StorableQAbstractListModel");
}

} // namespace
