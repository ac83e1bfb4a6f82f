// The typed and the compatible device models over the device manager's list
// of test-driver devices: the type role and its update, compatibility with
// the deferred first compatible row, and the busy refresh when a job starts;
// rows without a device, over a plain model.
#include "testdevicelist.h"

#include "app/applog.h"
#include "logcapture.h"
#include "signalwait.h"
#include "tempdir.h"

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "device/compatibledevicemodel.h"
#include "device/typeddevicemodel.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "readout/jobmanager.h"
#include "runui.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace device_list_models_test {
namespace {

using device::CompatibleDeviceModel;
using device::TypedDeviceModel;
using DeviceType = TypedDeviceModel::DeviceType;
using orv::devices::Device;
using orv::test::TestDeviceList;

constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

void run_posted_calls()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QList<int> roles_of(const QList<QVariant>& emission)
{
    return emission.at(2).value<QList<int>>();
}

// The emissions whose role list names `role`: the device list announces its
// own roles for the same device changes.
qsizetype count_with_role(const QSignalSpy& spy, int role)
{
    return std::count_if(spy.cbegin(), spy.cend(),
                         [role](const QList<QVariant>& emission) { return roles_of(emission).contains(role); });
}

class DeviceListModelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orv::test::enable_app_log();
        ASSERT_NE(list.control, nullptr);
    }

    // Lists one device of each driver, in this order.
    void list_three()
    {
        ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-1")),
                                TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-2")),
                                TestDeviceList::info(orv::test::testFendrixDriverUri, QStringLiteral("ORV-3"))},
                               3));
    }

    // Holds the database of the assay manager a test may register.
    orv::test::TempDir temp;
    TestDeviceList list;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry =
        std::make_shared<orv::foundation::data::DataManagerRegistry>();
    std::shared_ptr<readout::JobManager> jobs = std::make_shared<readout::JobManager>(assay_registry);
};

TEST_F(DeviceListModelsTest, TheTypeRoleFollowsTheDriverAndGainedPartsAlignment)
{
    list_three();
    TypedDeviceModel typed(list.manager->device_model());
    QAbstractItemModelTester tester(&typed, fatal);
    EXPECT_EQ(typed.roleNames().value(TypedDeviceModel::TypeRole), "type");
    EXPECT_EQ(typed.roleNames().value(Qt::UserRole + 1), "device");
    const std::vector<std::pair<QString, DeviceType>> expected{
        {"ORV-1", DeviceType::Pimrose}, {"ORV-2", DeviceType::Kelvant}, {"ORV-3", DeviceType::Fendrix}};
    for (const auto& [serial, type] : expected) {
        SCOPED_TRACE(serial.toStdString());
        const QModelIndex index = typed.index(list.row_of(serial), 0);
        EXPECT_EQ(typed.data(index, TypedDeviceModel::TypeRole).value<DeviceType>(), type);
        // Other roles pass through unchanged.
        EXPECT_EQ(typed.data(index, Qt::UserRole + 1).value<Device*>(), list.device(serial));
    }
    const int kelvant_row = list.row_of(QStringLiteral("ORV-2"));

    QSignalSpy changes(&typed, &QAbstractItemModel::dataChanged);
    list.script(QStringLiteral("ORV-2"))->setFeatureOffered(Device::DF_PartsAligned, true);
    ASSERT_EQ(count_with_role(changes, TypedDeviceModel::TypeRole), 1);
    const auto typed_change = *std::find_if(changes.cbegin(), changes.cend(), [](const QList<QVariant>& emission) {
        return roles_of(emission).contains(TypedDeviceModel::TypeRole);
    });
    EXPECT_EQ(typed_change.at(0).toModelIndex(), typed.index(kelvant_row, 0));
    EXPECT_EQ(typed_change.at(1).toModelIndex(), typed.index(kelvant_row, 0));
    EXPECT_EQ(roles_of(typed_change), QList<int>{TypedDeviceModel::TypeRole});
    EXPECT_EQ(typed.data(typed.index(kelvant_row, 0), TypedDeviceModel::TypeRole).value<DeviceType>(),
              DeviceType::KelvantAuto);

    // Other features, and a withdrawn alignment, change no type.
    list.script(QStringLiteral("ORV-2"))->setFeatureOffered(Device::DF_PartsAligned, false);
    list.script(QStringLiteral("ORV-1"))->setFeatureOffered(Device::DF_Orientation, true);
    EXPECT_EQ(count_with_role(changes, TypedDeviceModel::TypeRole), 1);
}

TEST_F(DeviceListModelsTest, DevicesListedLaterAreWatchedToo)
{
    TypedDeviceModel typed(list.manager->device_model());
    QAbstractItemModelTester tester(&typed, fatal);
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-9"))}, 1));
    QSignalSpy changes(&typed, &QAbstractItemModel::dataChanged);
    list.script(QStringLiteral("ORV-9"))->setFeatureOffered(Device::DF_PartsAligned, true);
    EXPECT_EQ(count_with_role(changes, TypedDeviceModel::TypeRole), 1);
}

TEST_F(DeviceListModelsTest, ARowOrIndexWithoutDeviceGivesNothingAndLogs)
{
    // Both proxies over a plain model whose row has no "device" value.
    QStandardItemModel rows;
    rows.setItemRoleNames({{TypedDeviceModel::device_role, "device"}});
    TypedDeviceModel typed(nullptr);
    typed.setSourceModel(&rows);
    CompatibleDeviceModel compatible(&rows, jobs);
    orv::test::LogCapture log;
    rows.appendRow(new QStandardItem(QStringLiteral("no device")));
    EXPECT_EQ(log.count(spdlog::level::err, "There is no device in row 0 the model"), 1);
    ASSERT_EQ(typed.rowCount(), 1);
    ASSERT_EQ(compatible.rowCount(), 1);
    for (const int role : {int(Qt::DisplayRole), int(TypedDeviceModel::TypeRole)})
        EXPECT_FALSE(typed.data(typed.index(0, 0), role).isValid()) << role;
    for (const int role : {int(Qt::DisplayRole), int(CompatibleDeviceModel::BusyRole)})
        EXPECT_FALSE(compatible.data(compatible.index(0, 0), role).isValid()) << role;
    EXPECT_FALSE(typed.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_FALSE(compatible.data(QModelIndex(), CompatibleDeviceModel::BusyRole).isValid());
    EXPECT_EQ(log.count(spdlog::level::warn, "Backing device model returned a nullptr"), 6);
}

TEST_F(DeviceListModelsTest, CompatibilityIsAnsweredAndItsFirstRowPublishedLater)
{
    list_three();
    TypedDeviceModel typed(list.manager->device_model());
    CompatibleDeviceModel compatible(&typed, jobs);
    QAbstractItemModelTester tester(&compatible, fatal);
    EXPECT_EQ(compatible.roleNames().value(CompatibleDeviceModel::CompatibleRole), "compatible");
    EXPECT_EQ(compatible.roleNames().value(CompatibleDeviceModel::BusyRole), "busy");
    EXPECT_EQ(compatible.roleNames().value(TypedDeviceModel::TypeRole), "type");
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(compatible.data(compatible.index(row, 0), CompatibleDeviceModel::CompatibleRole).toBool());
    EXPECT_EQ(compatible.first_compatible_row_index(), -1);

    QSignalSpy changes(&compatible, &QAbstractItemModel::dataChanged);
    QSignalSpy first(&compatible, &CompatibleDeviceModel::first_compatible_row_index_changed);
    // Only the single-sample reader suits: its row is the first compatible one.
    const int pimrose_row = list.row_of(QStringLiteral("ORV-1"));
    compatible.set_compatibility_function([](const Device*, DeviceType type) { return type == DeviceType::Pimrose; });
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(roles_of(changes.at(0)), QList<int>{CompatibleDeviceModel::CompatibleRole});
    EXPECT_EQ(first.size(), 0);

    run_posted_calls();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).at(0).toModelIndex(), compatible.index(0, 0));
    EXPECT_EQ(changes.at(1).at(1).toModelIndex(), compatible.index(2, 0));
    EXPECT_EQ(roles_of(changes.at(1)), QList<int>{CompatibleDeviceModel::CompatibleRole});
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.at(0).at(0).toInt(), pimrose_row);
    EXPECT_EQ(compatible.first_compatible_row_index(), pimrose_row);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(compatible.data(compatible.index(row, 0), CompatibleDeviceModel::CompatibleRole).toBool(),
                  row == pimrose_row);
    }

    // A source change that keeps the first row emits only forwarded changes.
    changes.clear();
    list.script(QStringLiteral("ORV-2"))->setFeatureOffered(Device::DF_PartsAligned, true);
    run_posted_calls();
    EXPECT_EQ(count_with_role(changes, TypedDeviceModel::TypeRole), 1);
    EXPECT_EQ(count_with_role(changes, CompatibleDeviceModel::CompatibleRole), 0);
    EXPECT_EQ(first.size(), 1);
}

TEST_F(DeviceListModelsTest, ABusyChangeIsSignalledForAllRows)
{
    list_three();
    TypedDeviceModel typed(list.manager->device_model());
    CompatibleDeviceModel compatible(&typed, jobs);
    QAbstractItemModelTester tester(&compatible, fatal);
    const auto busy_rows = [&compatible] {
        std::vector<bool> busy;
        for (int row = 0; row < compatible.rowCount(); ++row)
            busy.push_back(compatible.data(compatible.index(row, 0), CompatibleDeviceModel::BusyRole).toBool());
        return busy;
    };
    EXPECT_EQ(busy_rows(), std::vector<bool>(3, false));
    const auto database = std::make_shared<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"}, temp.fs_path());
    run_ui_register_assay_manager(*assay_registry, database);
    data::protocol::pimrose::PimroseProtocol protocol;
    protocol.set_wavelength(405);
    QSignalSpy changes(&compatible, &QAbstractItemModel::dataChanged);
    QSignalSpy first(&compatible, &CompatibleDeviceModel::first_compatible_row_index_changed);
    // A job starts on the single-sample reader.
    ASSERT_TRUE(jobs->create(protocol, list.device(QStringLiteral("ORV-1"))->shared_from_this()));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), compatible.index(0, 0));
    EXPECT_EQ(changes.at(0).at(1).toModelIndex(), compatible.index(2, 0));
    EXPECT_EQ(roles_of(changes.at(0)), QList<int>{CompatibleDeviceModel::BusyRole});
    std::vector<bool> expected(3, false);
    expected.at(list.row_of(QStringLiteral("ORV-1"))) = true;
    EXPECT_EQ(busy_rows(), expected);
    run_posted_calls();
    EXPECT_EQ(first.size(), 0);
}

TEST_F(DeviceListModelsTest, AnEmptyListChangesNothingVisible)
{
    TypedDeviceModel typed(list.manager->device_model());
    CompatibleDeviceModel compatible(&typed, jobs);
    QAbstractItemModelTester tester(&compatible, fatal);
    QSignalSpy changes(&compatible, &QAbstractItemModel::dataChanged);
    QSignalSpy first(&compatible, &CompatibleDeviceModel::first_compatible_row_index_changed);
    bool called = false;
    compatible.set_compatibility_function([&called](const Device*, DeviceType) { return called = true; });
    emit jobs->has_job_changed(nullptr);
    run_posted_calls();
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(first.size(), 0);
    EXPECT_FALSE(called);
    EXPECT_EQ(compatible.first_compatible_row_index(), -1);
}

} // namespace
} // namespace device_list_models_test
