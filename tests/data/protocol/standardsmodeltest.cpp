// The standards table of a single-sample protocol over a real protocol.
#include "app/applog.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/standardsmodel.h"
#include "logcapture.h"
#include "tests/data/scopedlanguage.h"
#include "timeouts.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace standards_model_test {
namespace {

using data::protocol::Analysis;
using data::protocol::StandardsModel;
using data::protocol::pimrose::PimroseProtocol;

class StandardsModelTest : public ::testing::Test
{
protected:
    StandardsModelTest()
    {
        orv::test::enable_app_log();
        protocol->set_analysis(Analysis::Regression);
        log = std::make_unique<orv::test::LogCapture>();
    }

    // "name/short name/concentration" of each stored standard.
    std::vector<std::string> stored() const
    {
        std::vector<std::string> texts;
        for (const auto& standard : protocol->standards())
            texts.push_back(fmt::format("{}/{}/{}", standard.name, standard.short_name, standard.concentration));
        return texts;
    }

    orv::test::ScopedLanguage language{"en"};
    std::shared_ptr<PimroseProtocol> protocol = std::make_shared<PimroseProtocol>();
    StandardsModel& model = *protocol->q_standards_model_raw();
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::unique_ptr<orv::test::LogCapture> log;
};

TEST_F(StandardsModelTest, AppendsAreNumberedFromTheCountPastTakenNumbers)
{
    QSignalSpy inserted(&model, &StandardsModel::rowsInserted);
    model.append();
    model.append();
    model.append();
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(stored(), (std::vector<std::string>{"Standard #1/ST_0/1", "Standard #2/ST_1/1", "Standard #3/ST_2/1"}));

    // Standard #3/ST_2 is taken: the new one goes on to the next number.
    model.remove(0);
    model.append();
    EXPECT_EQ(stored(), (std::vector<std::string>{"Standard #2/ST_1/1", "Standard #3/ST_2/1", "Standard #4/ST_3/1"}));
    EXPECT_EQ(log->count(spdlog::level::err, ""), 0);
}

// Any sequence of appends and removals leaves every standard a name and a
// variable of its own.
TEST_F(StandardsModelTest, AddsAndRemovalsKeepNamesAndVariablesUnique)
{
    // Each step: a row to remove (-1 pops the last) or, for 'a', an append.
    struct Case
    {
        const char* steps;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"aaa0a", {"Standard #2/ST_1/1", "Standard #3/ST_2/1", "Standard #4/ST_3/1"}},
        {"aaa1a", {"Standard #1/ST_0/1", "Standard #3/ST_2/1", "Standard #4/ST_3/1"}},
        {"aaa2a", {"Standard #1/ST_0/1", "Standard #2/ST_1/1", "Standard #3/ST_2/1"}},
        {"aaa0aa", {"Standard #2/ST_1/1", "Standard #3/ST_2/1", "Standard #4/ST_3/1", "Standard #5/ST_4/1"}},
        {"aaa00a", {"Standard #3/ST_2/1", "Standard #2/ST_1/1"}},
        {"aaa00aa", {"Standard #3/ST_2/1", "Standard #2/ST_1/1", "Standard #4/ST_3/1"}},
        {"aaaa1a2a", {"Standard #1/ST_0/1", "Standard #3/ST_2/1", "Standard #5/ST_4/1", "Standard #4/ST_3/1"}},
        {"aaa000aa", {"Standard #1/ST_0/1", "Standard #2/ST_1/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        while (model.rowCount() > 0)
            model.pop();
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == 'a')
                model.append();
            else
                model.remove(*step - '0');
        }
        EXPECT_EQ(stored(), c.expected);
        std::set<std::string> names;
        std::set<std::string> variables;
        for (const auto& standard : protocol->standards()) {
            names.insert(standard.name);
            variables.insert(standard.short_name);
        }
        EXPECT_EQ(names.size(), protocol->standards().size());
        EXPECT_EQ(variables.size(), protocol->standards().size());
    }
}

TEST_F(StandardsModelTest, CellsAndRoles)
{
    model.append();
    protocol->set_evaluation_unit("mg/l");
    const QModelIndex name = model.index(0, 0);
    const QModelIndex value = model.index(0, 1);
    const QModelIndex unit = model.index(0, 2);
    EXPECT_EQ(model.data(name), QVariant(QStringLiteral("Standard #1")));
    EXPECT_EQ(model.data(name, StandardsModel::NameRole), QVariant(QStringLiteral("Standard #1")));
    EXPECT_EQ(model.data(value).metaType(), QMetaType::fromType<float>());
    EXPECT_EQ(model.data(value), model.data(value, StandardsModel::ValueRole));
    EXPECT_EQ(model.data(value).toFloat(), 1.0F);
    EXPECT_EQ(model.data(unit), QVariant(QStringLiteral("mg/l")));
    EXPECT_EQ(model.data(name, StandardsModel::UnitRole), QVariant(QStringLiteral("mg/l")));
    EXPECT_FALSE(model.data(name, Qt::EditRole).isValid());
    EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{0, "display"}, {257, "name"}, {258, "value"}, {259, "unit"}}));
}

TEST_F(StandardsModelTest, Headers)
{
    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), 1000}) {
        EXPECT_EQ(model.headerData(0, Qt::Horizontal, role), QVariant(QStringLiteral("Standard")));
        EXPECT_EQ(model.headerData(1, Qt::Horizontal, role), QVariant(QStringLiteral("Concentration")));
        EXPECT_EQ(model.headerData(2, Qt::Horizontal, role), QVariant(QStringLiteral("Unit")));
    }
    EXPECT_EQ(model.headerData(3, Qt::Horizontal), QVariant(QString()));
    EXPECT_EQ(model.headerData(0, Qt::Vertical), QVariant(QString()));
    EXPECT_TRUE(model.headerData(3, Qt::Horizontal).isValid());

    QSignalSpy headers(&model, &StandardsModel::headerDataChanged);
    language.use("de");
    ASSERT_TRUE(headers.wait(static_cast<int>(orv::test::signal_timeout.count())));
    EXPECT_EQ(headers.first().value(0).value<Qt::Orientation>(), Qt::Horizontal);
    EXPECT_EQ(headers.first().value(1).toInt(), 0);
    EXPECT_EQ(headers.first().value(2).toInt(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Konzentration")));
}

TEST_F(StandardsModelTest, EditingConcentrations)
{
    model.append();
    QSignalSpy changed(&model, &StandardsModel::dataChanged);
    const QModelIndex value = model.index(0, 1);

    EXPECT_TRUE(model.setData(value, 1.0, StandardsModel::ValueRole));
    EXPECT_EQ(changed.count(), 0);

    EXPECT_TRUE(model.setData(value, QStringLiteral("2.5"), StandardsModel::ValueRole));
    EXPECT_EQ(protocol->standards().front().concentration, 2.5F);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().value(0).toModelIndex(), value);
    EXPECT_EQ(changed.first().value(1).toModelIndex(), value);
    EXPECT_EQ(changed.first().value(2).value<QList<int>>(), QList<int>{StandardsModel::ValueRole});

    // A text that is no number is stored as NaN, announced every time.
    EXPECT_TRUE(model.setData(value, QStringLiteral("much"), StandardsModel::ValueRole));
    EXPECT_TRUE(model.setData(value, QStringLiteral("much"), StandardsModel::ValueRole));
    EXPECT_TRUE(std::isnan(protocol->standards().front().concentration));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(protocol->standards().front().name, "Standard #1");
}

TEST_F(StandardsModelTest, EditingTheUnitAnnouncesTheWholeTable)
{
    model.append();
    model.append();
    QSignalSpy changed(&model, &StandardsModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("ng/ml"), StandardsModel::UnitRole));
    EXPECT_EQ(protocol->evaluation_unit(), "ng/ml");
    EXPECT_EQ(model.data(model.index(0, 2)), QVariant(QStringLiteral("ng/ml")));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().value(0).toModelIndex(), model.index(0, 0));
    EXPECT_EQ(changed.first().value(1).toModelIndex(), model.index(1, 2));
    EXPECT_EQ(changed.first().value(2).value<QList<int>>(), QList<int>{StandardsModel::UnitRole});
}

TEST_F(StandardsModelTest, RefusedEdits)
{
    model.append();
    const auto before = protocol->data();
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("Renamed"), StandardsModel::NameRole));
    EXPECT_FALSE(model.setData(model.index(0, 1), 3.0, Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(1, 1), 3.0, StandardsModel::ValueRole));
    EXPECT_FALSE(model.setData(QModelIndex(), 3.0, StandardsModel::ValueRole));
    EXPECT_EQ(protocol->data(), before);
}

TEST_F(StandardsModelTest, PopAndRemoveOutsideTheTableDoNothing)
{
    QSignalSpy removed(&model, &StandardsModel::rowsRemoved);
    model.pop();
    model.append();
    model.remove(1);
    model.remove(-1);
    EXPECT_EQ(removed.count(), 0);
    model.pop();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(StandardsModelTest, ResetsWhenTheProtocolResetsItsStandards)
{
    QSignalSpy reset(&model, &StandardsModel::modelReset);
    protocol->add_new_standard({});
    EXPECT_EQ(reset.count(), 0);
    emit protocol->standards_reset();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 1);
}

TEST_F(StandardsModelTest, OutsideARegressionTheTableIsEmptyAndStill)
{
    model.append();
    QSignalSpy reset(&model, &StandardsModel::modelReset);
    QSignalSpy inserted(&model, &StandardsModel::rowsAboutToBeInserted);
    QSignalSpy removed(&model, &StandardsModel::rowsAboutToBeRemoved);

    protocol->set_analysis(Analysis::Direct);
    EXPECT_GE(reset.count(), 1);
    log->clear();
    EXPECT_EQ(model.rowCount(), 0);
    model.append();
    model.pop();
    model.remove(0);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    // The protocol was asked for nothing it has no answer to.
    EXPECT_EQ(log->count(spdlog::level::err, ""), 0);

    // Back in the regression, its standard returns with it.
    reset.clear();
    protocol->set_analysis(Analysis::Regression);
    EXPECT_GE(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    model.append();
    EXPECT_EQ(model.rowCount(), 2);
}

} // namespace
} // namespace standards_model_test
