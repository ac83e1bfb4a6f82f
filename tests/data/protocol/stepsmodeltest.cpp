// The workflow steps model: reading and editing steps by role, relaying the
// protocol's step signals as row announcements that keep Qt's model contract,
// and the free step functions.
#include "protocolfixture.h"
#include "tempdir.h"

#include "data/protocol/stepsmodel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace protocol_test {
namespace {

using data::protocol::BaseProtocol;
using data::protocol::StepsModel;
using StepsRecord = BaseProtocol::WorkflowSteps;
using StepRecord = BaseProtocol::Step;

StepRecord named_readout(const std::string& name)
{
    return StepRecord(StepsRecord::Readout{name, {}, false});
}

StepRecord named_timer(const std::string& name, std::int64_t seconds = 0)
{
    StepsRecord::Timer step;
    step.name = name;
    step.wait_time_seconds = seconds;
    return StepRecord(step);
}

StepRecord named_custom(const std::string& name, std::int64_t seconds = 300)
{
    StepsRecord::Custom step;
    step.name = name;
    step.wait_time_seconds = seconds;
    return StepRecord(step);
}

class StepsModelTest : public ProtocolTest
{
protected:
    void store(std::vector<StepRecord> steps)
    {
        StepsRecord module = protocol->default_workflow_steps_module();
        module.steps = std::move(steps);
        protocol->state.common.workflow_steps = std::vector<StepsRecord>{std::move(module)};
    }

    // An editable model over the stored steps, checked by the model tester.
    std::unique_ptr<StepsModel> editable_model()
    {
        auto model = std::make_unique<StepsModel>(std::shared_ptr<BaseProtocol>(protocol));
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return model;
    }

    QVariant value(const StepsModel& model, int row, int role) { return model.data(model.index(row), role); }

    std::vector<QString> names(const StepsModel& model)
    {
        std::vector<QString> texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.push_back(value(model, row, StepsModel::Name).toString());
        return texts;
    }

    const StepsRecord::Custom& stored_custom(std::size_t row)
    {
        return std::get<StepsRecord::Custom>(protocol->workflow_steps()[row].as_variant());
    }

    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(StepsModelTest, ACustomStepAddedAtTheFrontHasItsDefaults)
{
    store({named_readout("R"), named_timer("T")});
    auto model = editable_model();
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    model->add_step(StepsModel::CustomStep, 0);

    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 0);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(value(*model, 0, StepsModel::Type).value<StepsModel::StepType>(), StepsModel::CustomStep);
    EXPECT_EQ(value(*model, 0, StepsModel::Name).toString(), QString());
    EXPECT_EQ(value(*model, 0, StepsModel::WaitTimeInSec).toLongLong(), 300);
    EXPECT_EQ(value(*model, 0, StepsModel::WaitTimeUnit).value<data::protocol::TimeUnit>(),
              data::protocol::TimeUnit::Minutes);
    EXPECT_FALSE(value(*model, 0, StepsModel::WaitTimeEnabled).toBool());
    EXPECT_TRUE(value(*model, 0, StepsModel::Image).value<QImage>().isNull());
    EXPECT_FALSE(value(*model, 0, StepsModel::ImageEnabled).toBool());
    EXPECT_TRUE(stored_custom(0).image.base64_content.empty());
    const auto fresh_id = [] {
        return std::get<StepsRecord::Custom>(data::protocol::default_step(StepsModel::CustomStep).as_variant()).image.id;
    };
    EXPECT_NE(fresh_id(), fresh_id());
    EXPECT_FALSE(stored_custom(0).image.id.is_nil());
    EXPECT_TRUE(value(*model, 0, StepsModel::Removable).toBool());
    EXPECT_FALSE(value(*model, 1, StepsModel::Removable).toBool());
    EXPECT_FALSE(value(*model, 2, StepsModel::Removable).toBool());
}

TEST_F(StepsModelTest, RolesByStepType)
{
    store({named_readout("R"), named_timer("T", 120)});
    auto model = editable_model();
    EXPECT_FALSE(value(*model, 0, StepsModel::WaitTimeInSec).isValid());
    EXPECT_FALSE(value(*model, 0, StepsModel::WaitTimeUnit).isValid());
    EXPECT_TRUE(value(*model, 0, StepsModel::Image).value<QImage>().isNull());
    EXPECT_EQ(value(*model, 1, StepsModel::WaitTimeInSec).toLongLong(), 120);
    EXPECT_FALSE(value(*model, 1, StepsModel::WaitTimeEnabled).isValid());
    EXPECT_FALSE(value(*model, 1, StepsModel::ImageEnabled).isValid());
    EXPECT_FALSE(value(*model, 1, 9).isValid());
    EXPECT_FALSE(value(*model, 2, StepsModel::Name).isValid());
    const auto roles = model->roleNames();
    EXPECT_EQ(roles.size(), 9);
    EXPECT_EQ(roles.value(0), "type");
    EXPECT_EQ(roles.value(3), "wait_time_in_sec");
    EXPECT_EQ(roles.value(8), "removable");
}

TEST_F(StepsModelTest, AnUnknownTypeAddsAReadoutStep)
{
    auto model = editable_model();
    model->add_step(static_cast<StepsModel::StepType>(7), 0);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(value(*model, 0, StepsModel::Type).value<StepsModel::StepType>(), StepsModel::ReadoutStep);
    EXPECT_EQ(data::protocol::type(data::protocol::default_step(StepsModel::TimerStep)), StepsModel::TimerStep);
}

TEST_F(StepsModelTest, AReadOnlyModelRefusesEveryEdit)
{
    store({named_custom("A"), named_custom("B"), named_readout("C")});
    StepsModel model{std::shared_ptr<const BaseProtocol>(protocol)};
    QAbstractItemModelTester check(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(model.supportedDropActions(), Qt::IgnoreAction);
    EXPECT_FALSE(model.setData(model.index(0), "X", StepsModel::Name));
    EXPECT_FALSE(model.moveRows({}, 0, 1, {}, 2));
    model.add_step(StepsModel::TimerStep, 0);
    model.remove_step(0);
    EXPECT_EQ(names(model), (std::vector<QString>{"A", "B", "C"}));
    EXPECT_TRUE(journal->entries().empty());

    StepsModel empty{std::shared_ptr<const BaseProtocol>{}};
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_FALSE(empty.data(empty.index(0), StepsModel::Name).isValid());
}

TEST_F(StepsModelTest, EditsByRoleApplyOnlyToTheirStepTypes)
{
    store({named_readout("R"), named_timer("T"), named_custom("C")});
    auto model = editable_model();
    EXPECT_TRUE(model->flags(model->index(0)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(model->supportedDropActions(), Qt::MoveAction);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    struct Case
    {
        int row;
        int role;
        QVariant value;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {0, StepsModel::WaitTimeInSec, 5, false},   {1, StepsModel::WaitTimeEnabled, true, false},
        {1, StepsModel::ImageEnabled, true, false}, {1, StepsModel::Image, QVariant::fromValue(QImage()), false},
        {0, StepsModel::Type, 2, false},            {2, StepsModel::Removable, false, false},
        {0, StepsModel::Name, "Ä1", true},          {1, StepsModel::Description, "d", true},
        {1, StepsModel::WaitTimeInSec, 42, true},   {2, StepsModel::WaitTimeEnabled, true, true},
        {2, StepsModel::ImageEnabled, true, true},
    };
    int accepted = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(model->setData(model->index(c.row), c.value, c.role), c.accepted) << c.row << " " << c.role;
        accepted += c.accepted ? 1 : 0;
    }
    EXPECT_EQ(changed.count(), accepted);
    EXPECT_EQ(value(*model, 0, StepsModel::Name).toString(), QString("Ä1"));
    EXPECT_EQ(value(*model, 1, StepsModel::Description).toString(), "d");
    EXPECT_EQ(value(*model, 1, StepsModel::WaitTimeInSec).toLongLong(), 42);
    EXPECT_TRUE(value(*model, 2, StepsModel::WaitTimeEnabled).toBool());
    EXPECT_TRUE(value(*model, 2, StepsModel::ImageEnabled).toBool());
    EXPECT_FALSE(model->setData(model->index(3), "x", StepsModel::Name));
    EXPECT_FALSE(model->setData(QModelIndex(), "x", StepsModel::Name));
}

TEST_F(StepsModelTest, AUnitChangeKeepsTheNumberInTheNewUnit)
{
    struct Case
    {
        std::int64_t seconds;
        data::protocol::TimeUnit unit;
        std::int64_t expected;
    };
    for (const Case& c : {Case{300, data::protocol::TimeUnit::Hours, 18000},
                          Case{300, data::protocol::TimeUnit::Seconds, 5},
                          Case{90, data::protocol::TimeUnit::Seconds, 1}}) {
        store({named_custom("C", c.seconds)});
        auto model = editable_model();
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        EXPECT_TRUE(model->setData(model->index(0), QVariant::fromValue(c.unit), StepsModel::WaitTimeUnit));
        EXPECT_EQ(changed.count(), 2);
        EXPECT_EQ(value(*model, 0, StepsModel::WaitTimeInSec).toLongLong(), c.expected);
        EXPECT_EQ(value(*model, 0, StepsModel::WaitTimeUnit).value<data::protocol::TimeUnit>(), c.unit);
        tester.reset();
    }
}

TEST_F(StepsModelTest, AnUnknownUnitIsRefusedAndADamagedUnitReadsAsSeconds)
{
    StepsRecord::Timer damaged;
    damaged.wait_time_seconds = 7;
    damaged.preferred_time_unit = static_cast<StepsRecord::TimeUnit>(9);
    store({StepRecord(damaged), named_readout("R")});
    auto model = editable_model();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    EXPECT_FALSE(model->setData(model->index(0), 3, StepsModel::WaitTimeUnit));
    EXPECT_FALSE(model->setData(model->index(0), "hours", StepsModel::WaitTimeUnit));
    EXPECT_FALSE(model->setData(model->index(1), 1, StepsModel::WaitTimeUnit));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(value(*model, 0, StepsModel::WaitTimeUnit).value<data::protocol::TimeUnit>(),
              data::protocol::TimeUnit::Seconds);

    EXPECT_TRUE(model->setData(model->index(0), 1, StepsModel::WaitTimeUnit));
    EXPECT_EQ(value(*model, 0, StepsModel::WaitTimeInSec).toLongLong(), 420);
    EXPECT_EQ(value(*model, 0, StepsModel::WaitTimeUnit).value<data::protocol::TimeUnit>(),
              data::protocol::TimeUnit::Minutes);
}

TEST_F(StepsModelTest, ACustomImageIsStoredAsPngAndAnUnreadableFileEmptiesIt)
{
    store({named_custom("C")});
    const StepsRecord::Custom before = stored_custom(0);
    auto model = editable_model();
    orv::test::TempDir folder;
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 255));
    image.setPixelColor(1, 2, QColor(250, 0, 0, 128));
    const QString png = folder.file("step.png");
    ASSERT_TRUE(image.save(png, "PNG"));

    model->set_custom_image(QUrl::fromLocalFile(png), 0);
    const QImage read = value(*model, 0, StepsModel::Image).value<QImage>();
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), image);
    const std::vector<char> content = stored_custom(0).image.content();
    ASSERT_GE(content.size(), 4u);
    EXPECT_EQ(std::string(content.begin() + 1, content.begin() + 4), "PNG");
    EXPECT_EQ(stored_custom(0).image.id, before.image.id);
    EXPECT_EQ(stored_custom(0).image.urn, before.image.urn);

    const QString text = folder.file("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    model->set_custom_image(QUrl::fromLocalFile(text), 0);
    EXPECT_TRUE(stored_custom(0).image.content().empty());
    EXPECT_TRUE(value(*model, 0, StepsModel::Image).value<QImage>().isNull());
    EXPECT_EQ(stored_custom(0).image.id, before.image.id);
}

TEST_F(StepsModelTest, InsertionsAndRemovalsAnywhereKeepTheModelContract)
{
    store({named_readout("A"), named_readout("B"), named_readout("C")});
    auto model = editable_model();
    // A view reading the rows while a removal is announced sees the old list.
    std::vector<QString> seen_before_removal;
    QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, model.get(), [&] {
        seen_before_removal = names(*model);
    });
    std::vector<QString> seen_before_insertion;
    QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeInserted, model.get(), [&] {
        seen_before_insertion = names(*model);
    });

    model->add_step(StepsModel::TimerStep, 1);
    EXPECT_EQ(seen_before_insertion, (std::vector<QString>{"A", "B", "C"}));
    protocol->add_workflow_step(0, named_readout("F"));
    protocol->add_workflow_step(5, named_readout("L"));
    EXPECT_EQ(names(*model), (std::vector<QString>{"F", "A", "", "B", "C", "L"}));

    model->remove_step(2);
    EXPECT_EQ(seen_before_removal, (std::vector<QString>{"F", "A", "", "B", "C", "L"}));
    model->remove_step(0);
    model->remove_step(3);
    EXPECT_EQ(names(*model), (std::vector<QString>{"A", "B", "C"}));
    model->remove_step(3);
    EXPECT_EQ(log->count(spdlog::level::err, "Index for removal is out of range. Nothing removed!"), 1);
    EXPECT_EQ(model->rowCount(), 3);
}

TEST_F(StepsModelTest, APaddedAddFromCodeResetsTheModel)
{
    store({named_readout("A")});
    auto model = editable_model();
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    protocol->add_workflow_step(3, named_readout("D"));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(value(*model, 3, StepsModel::Name).toString(), "D");
}

TEST_F(StepsModelTest, AnAddBeyondTheEndFromTheViewsIsLoggedAndIgnored)
{
    store({named_readout("A")});
    auto model = editable_model();
    model->add_step(StepsModel::CustomStep, 2);
    model->add_step(StepsModel::CustomStep, static_cast<std::size_t>(-1));
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(log->count(spdlog::level::err, "Nothing added!"), 2);
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(StepsModelTest, MovesAreRelayedExceptOntoThemselves)
{
    store({named_readout("A"), named_readout("B"), named_readout("C"), named_readout("D"), named_readout("E")});
    auto model = editable_model();
    QSignalSpy moved(model.get(), &QAbstractItemModel::rowsMoved);
    std::vector<QString> seen_before_move;
    QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeMoved, model.get(), [&] {
        seen_before_move = names(*model);
    });

    EXPECT_TRUE(model->moveRows({}, 0, 1, {}, 3));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 0);
    EXPECT_EQ(moved.at(0).at(2).toInt(), 0);
    EXPECT_EQ(moved.at(0).at(4).toInt(), 3);
    EXPECT_EQ(seen_before_move, (std::vector<QString>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(names(*model), (std::vector<QString>{"B", "C", "A", "D", "E"}));

    EXPECT_TRUE(model->moveRows({}, 2, 2, {}, 0));
    EXPECT_EQ(seen_before_move, (std::vector<QString>{"B", "C", "A", "D", "E"}));
    EXPECT_EQ(names(*model), (std::vector<QString>{"A", "D", "B", "C", "E"}));
    moved.clear();

    emit protocol->workflow_steps_moved(2, 1, 2);
    emit protocol->workflow_steps_moved(2, 1, 3);
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(StepsModelTest, AnUnknownTimeUnitThrows)
{
    EXPECT_EQ(data::protocol::time_unit_in_sec(StepsRecord::TimeUnit::Hours), 3600);
    try {
        data::protocol::time_unit_in_sec(static_cast<StepsRecord::TimeUnit>(5));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unknown time unti step: 5");
    }
}

} // namespace
} // namespace protocol_test
