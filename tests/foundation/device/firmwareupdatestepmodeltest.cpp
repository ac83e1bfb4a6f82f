// The step model turns the driver's firmware-update step reports into rows.
#include "devicefixtures.h"

#include "foundation/device/firmwareupdatestepmodel.h"

#include "devices/valuerecords.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orv::devices::Device;
using orv::devices::FirmwareUpdate_transient;
using orv::foundation::device::FirmwareUpdateStepModel;
using Progress = FirmwareUpdate_transient::Progress;

class StepModelTest : public ::testing::Test
{
protected:
    void report(const QString& name, std::optional<Progress> progress = std::nullopt,
                Device::DeviceFeature feature = Device::DF_FirmwareUpdate)
    {
        FirmwareUpdate_transient transient;
        transient.setStepName(name);
        transient.setProgress(progress);
        emit device.transientValue(feature, QVariant::fromValue(transient));
    }

    QVariant value(int row, const char* role) const
    {
        return model.data(model.index(row), model.roleNames().key(role));
    }

    QStringList names() const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(value(row, "name").toString());
        return names;
    }

    orv::test::FakeDevice device{orv::test::fake_info(QStringLiteral("ORV-1"), QStringLiteral("usb-1"))};
    FirmwareUpdateStepModel model{device};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(StepModelTest, OffersItsFourRolesOnly)
{
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{
                                     {257, "name"}, {258, "done"}, {259, "currentProgress"}, {260, "maxProgress"}}));
    report(QStringLiteral("A"));
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), 261).isValid());
    EXPECT_FALSE(model.data(model.index(1), 257).isValid());
}

TEST_F(StepModelTest, StepsBecomeRowsWithTheProgressOfTheLastStep)
{
    report(QStringLiteral("A"));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(value(0, "name").toString(), "A");
    EXPECT_FALSE(value(0, "done").toBool());
    EXPECT_FALSE(value(0, "currentProgress").isValid());
    EXPECT_EQ(value(0, "maxProgress").toInt(), -1);

    report(QStringLiteral("A"), Progress{3, 10});
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(value(0, "currentProgress").toUInt(), 3u);
    EXPECT_EQ(value(0, "maxProgress").toUInt(), 10u);
    EXPECT_FALSE(value(0, "done").toBool());
    report(QStringLiteral("A"), Progress{10, 10});
    EXPECT_TRUE(value(0, "done").toBool());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    report(QStringLiteral("B"));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(value(0, "done").toBool());
    EXPECT_FALSE(value(1, "done").toBool());
    EXPECT_EQ(value(0, "maxProgress").toInt(), -1);
    EXPECT_EQ(value(1, "maxProgress").toInt(), -1);
    ASSERT_EQ(changed.size(), 1); // the row before the new one is now done
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 0);
    EXPECT_TRUE(changed.at(0).at(2).value<QList<int>>().isEmpty());

    report(QStringLiteral("A"));
    EXPECT_EQ(names(), (QStringList{"A", "B", "A"}));
}

TEST_F(StepModelTest, RepeatsOtherFeaturesAndOtherValuesChangeNothing)
{
    report(QStringLiteral("A"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    report(QStringLiteral("A"));
    report(QStringLiteral("B"), std::nullopt, Device::DF_Calibration);
    emit device.transientValue(Device::DF_FirmwareUpdate, QVariant(QStringLiteral("B")));
    emit device.transientValue(Device::DF_FirmwareUpdate, QVariant());
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(names(), QStringList{"A"});
}

TEST_F(StepModelTest, FinishingTheLastStepAndResetting)
{
    model.finish_last_step();
    EXPECT_EQ(model.rowCount(), 0);

    report(QStringLiteral("A"));
    report(QStringLiteral("B"));
    model.finish_last_step();
    for (int row : {0, 1}) {
        EXPECT_TRUE(value(row, "done").toBool());
        EXPECT_EQ(value(row, "currentProgress").toUInt(), 1u);
        EXPECT_EQ(value(row, "maxProgress").toUInt(), 1u);
    }

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.reset();
    EXPECT_EQ(model.rowCount(), 0);
    model.reset();
    EXPECT_EQ(reset.size(), 2); // announced even when already empty
    report(QStringLiteral("C"));
    EXPECT_EQ(names(), QStringList{"C"});
    EXPECT_EQ(value(0, "maxProgress").toInt(), -1);
}

} // namespace
