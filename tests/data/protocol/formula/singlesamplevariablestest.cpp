// The formula variables of a single-sample protocol: one column per readout
// with its blank, standards and sample.
#include "data/assay/baseevaluationgraph.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "data/protocol/pimrose/pimroseprotocol.h"

#include "app/applog.h"
#include "foundation/math/formula.h"
#include "tests/data/scopedlanguage.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace single_sample_variables_test {
namespace {

using data::protocol::Analysis;
using data::protocol::formula::FormulaVariableTableModel;
using data::protocol::pimrose::PimroseProtocol;
using Model = FormulaVariableTableModel;

// Each entry as "formula name|name|display name|background|foreground", column after column.
std::vector<std::string> entries_of(const Model& model)
{
    // The result runs readout by readout, because the column loop is the outer one: BK[0], ST_0[0]
    // and OD[0] all come before BK[1]. The expected lists in the tests rely on this order.
    std::vector<std::string> result;
    for (int column = 0; column < model.columnCount(); ++column)
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, column);
            // The formula name is the key for the display name. display_name() is asked by that
            // name and not by index, so each entry also checks that the lookup and the cell agree.
            const QString formula_name = model.data(index, Model::FormulaNameRole).toString();
            // QColor::name() gives lower-case "#rrggbb" without alpha, so the expected colours
            // must be written that way.
            result.push_back(QStringLiteral("%1|%2|%3|%4|%5")
                                 .arg(formula_name, model.data(index, Model::NameRole).toString(),
                                      model.display_name(formula_name),
                                      model.data(index, Model::BackgroundRole).value<QColor>().name(),
                                      model.data(index, Model::ForegroundRole).value<QColor>().name())
                                 .toStdString());
        }
    return result;
}

// Turns one recorded removed_variable_names emission into a set, so that a test compares which
// names went and not their order. A missing argument gives an invalid variant and so an empty set.
std::set<std::string> names_of(const QList<QVariant>& signal_arguments)
{
    std::set<std::string> names;
    for (const QString& name : signal_arguments.value(0).toStringList())
        names.insert(name.toStdString());
    return names;
}

// Each colour pair is the tail of an entry, background before foreground, in the form entries_of()
// builds. Tests append it to "formula name|name|display name|".
const std::string blank_colours = "#c0f2ae|#216e1a";
const std::string standard_colours = "#ffaaaa|#af2b2b";
const std::string sample_colours = "#d6d6d6|#000000";

// Members are built before the constructor body runs, the language first, so the protocol already
// exists when the log is enabled. A model from make() is a local of its test and is destroyed
// before the testers kept here.
class SingleSampleVariablesTest : public ::testing::Test
{
protected:
    SingleSampleVariablesTest() { orv::test::enable_app_log(); }

    // Builds a model on the fixture's protocol and its current evaluation formula. Changes a test
    // makes to the protocol afterwards can reach the model only through the protocol's and
    // formula's signals.
    std::unique_ptr<Model> make(Model::VariableSet set = Model::VariableSet::EvaluationFormula)
    {
        auto model = std::make_unique<Model>(set, protocol, protocol->q_evaluation_formula());
        // The tester watches the model for its whole life and aborts the program on an
        // inconsistent change, so every later protocol change in a test is also a check of the
        // model's begin and end calls.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return model;
    }

    orv::test::ScopedLanguage language{"en"};
    std::shared_ptr<PimroseProtocol> protocol = std::make_shared<PimroseProtocol>();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(SingleSampleVariablesTest, OneReadoutWithoutTitles)
{
    protocol->set_with_blank(true);
    // The blank is offered as a variable of its own while the formula does not process it
    // automatically.
    protocol->q_evaluation_formula_ptr()->set_blank_auto_processing(false);
    const auto model = make();
    EXPECT_EQ(model->columnCount(), 1);
    EXPECT_EQ(entries_of(*model), (std::vector<std::string>{"BK[0]|Blank|Blank|" + blank_colours,
                                                            "OD[0]|Sample|Sample|" + sample_colours}));
    // With a single readout there is nothing to tell apart: the header is invalid and the display
    // name equals the plain name, without a "1. " in front.
    EXPECT_FALSE(model->headerData(0, Qt::Horizontal, Model::NameRole).isValid());
}

TEST_F(SingleSampleVariablesTest, TwoReadoutsNumberTheirTitlesAndDisplayNames)
{
    // Direct analysis comes with two readouts here, without a call to set_readout_count().
    protocol->set_analysis(Analysis::Direct);
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    const auto model = make();
    EXPECT_EQ(model->columnCount(), 2);
    // The bracket holds the readout counted from 0, the display name counts from 1: BK[1] shows as
    // "2. Blank". NameRole stays "Blank" in both columns, as the number belongs to the display
    // name only.
    EXPECT_EQ(entries_of(*model),
              (std::vector<std::string>{"BK[0]|Blank|1. Blank|" + blank_colours,
                                        "ST_0[0]|Standard|1. Standard|" + standard_colours,
                                        "OD[0]|Sample|1. Sample|" + sample_colours,
                                        "BK[1]|Blank|2. Blank|" + blank_colours,
                                        "ST_0[1]|Standard|2. Standard|" + standard_colours,
                                        "OD[1]|Sample|2. Sample|" + sample_colours}));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Model::NameRole), QVariant(QStringLiteral("1. Readout")));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Model::NameRole), QVariant(QStringLiteral("2. Readout")));
}

TEST_F(SingleSampleVariablesTest, ARegressionOffersOneVariablePerStandard)
{
    // The regression offers its standards without a call to set_with_standard(true).
    protocol->set_analysis(Analysis::Regression);
    for (int i = 0; i < 2; ++i)
        protocol->q_standards_model_raw()->append();
    const auto model = make();
    // Two standards exist before the model and one comes after it, so both the initial filling and
    // the later update are covered. Here the number counts standards, not readouts, and is part of
    // NameRole too: ST_2[0] is "3. Standard".
    protocol->q_standards_model_raw()->append();
    EXPECT_EQ(entries_of(*model), (std::vector<std::string>{"ST_0[0]|1. Standard|1. Standard|" + standard_colours,
                                                            "ST_1[0]|2. Standard|2. Standard|" + standard_colours,
                                                            "ST_2[0]|3. Standard|3. Standard|" + standard_colours,
                                                            "OD[0]|Sample|Sample|" + sample_colours}));

    // The spy starts after the appends, so its count covers only the switch below: one signal that
    // carries all three names.
    QSignalSpy removed(model.get(), &Model::removed_variable_names);
    protocol->set_with_standard(false);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(names_of(removed.first()), (std::set<std::string>{"ST_0[0]", "ST_1[0]", "ST_2[0]"}));
}

// After the first standard is removed and another added, the table offers
// each standard's own variable, and each reads that standard's readings as
// the evaluation names them.
TEST_F(SingleSampleVariablesTest, EachStandardVariableReadsItsOwnStandard)
{
    protocol->set_analysis(Analysis::Regression);
    auto* standards = protocol->q_standards_model_raw();
    for (int i = 0; i < 3; ++i)
        standards->append();
    const auto model = make();
    // The standards start as 0, 1 and 2. Removing the first leaves 1 and 2, and the new one
    // becomes 3, as a freed number is not used again. From here on a standard's position and its
    // number differ: ST_1 sits at position 0.
    standards->remove(0);
    standards->append();

    std::vector<data::assay::LabelledMeasurements> entries;
    const auto stored = protocol->standards();
    // Position k gets the reading 10 * (k + 1), so 10, 20 and 30. The values differ, so a variable
    // that reads its neighbour's standard shows up.
    for (std::size_t k = 0; k < stored.size(); ++k)
        entries.push_back({stored[k], {data::assay::WellMeasurement{10.0 * static_cast<double>(k + 1), {}, {}}}});
    // The names in the environment come from the evaluation's own function and not from this test,
    // so the table and the evaluation must agree on them.
    const auto environment = data::assay::BaseEvaluationGraph::make_base_environment(entries);

    QStringList offered = model->vector_variables();
    // The environment holds standards only, so the sample variable has to go before the loop
    // evaluates each name.
    offered.removeIf([](const QString& name) { return !name.startsWith(QStringLiteral("ST_")); });
    EXPECT_EQ(offered, (QStringList{"ST_1[0]", "ST_2[0]", "ST_3[0]"}));
    for (qsizetype k = 0; k < offered.size(); ++k) {
        orv::foundation::math::Formula formula;
        // The expression is just the variable's name, so its value is the reading itself: ST_1[0]
        // gives 10, ST_2[0] gives 20 and ST_3[0] gives 30.
        formula.set_expression(offered[k].toStdString(), 1);
        formula.set_environment(environment);
        const auto value = formula.value();
        ASSERT_TRUE(value.has_value()) << offered[k].toStdString();
        EXPECT_EQ(std::get<double>(*value), 10.0 * static_cast<double>(k + 1)) << offered[k].toStdString();
    }
}

TEST_F(SingleSampleVariablesTest, TheValidationSetHasNoSampleVariables)
{
    protocol->set_analysis(Analysis::Direct);
    protocol->set_with_standard(true);
    const auto model = make(Model::VariableSet::ValidationCriterion);
    // Both readouts still have their standard, but OD[0] and OD[1], which the evaluation set would
    // offer, are absent.
    EXPECT_EQ(model->vector_variables(), (QStringList{"ST_0[0]", "ST_0[1]"}));
}

TEST_F(SingleSampleVariablesTest, TheBlankFollowsTheSwitchAndTheFormula)
{
    protocol->set_analysis(Analysis::Direct);
    // One readout keeps the lists below to a single column, since Direct analysis alone would give
    // two.
    protocol->set_readout_count(1);
    const auto model = make();
    QSignalSpy removed(model.get(), &Model::removed_variable_names);

    protocol->set_with_blank(true);
    EXPECT_EQ(model->vector_variables(), (QStringList{"BK[0]", "OD[0]"}));
    protocol->set_evaluation_formula_with_auto_blank(true);
    EXPECT_EQ(model->vector_variables(), (QStringList{"OD[0]"}));
    // Only the last signal is compared, so the test does not fix how many are sent. The assertion
    // keeps last() off an empty list.
    ASSERT_FALSE(removed.isEmpty());
    EXPECT_EQ(names_of(removed.last()), (std::set<std::string>{"BK[0]"}));
}

TEST_F(SingleSampleVariablesTest, LoweringTheReadoutCountDropsTheLaterColumns)
{
    protocol->set_analysis(Analysis::Direct);
    protocol->set_readout_count(3);
    protocol->set_with_standard(true);
    const auto model = make();
    QSignalSpy removed(model.get(), &Model::removed_variable_names);

    // Going from three readouts to one drops columns 1 and 2 together, and a single signal names
    // the variables of both.
    protocol->set_readout_count(1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(names_of(removed.first()),
              (std::set<std::string>{"ST_0[1]", "OD[1]", "ST_0[2]", "OD[2]"}));
    // With one column left, the display names lose their "1. " again.
    EXPECT_EQ(entries_of(*model), (std::vector<std::string>{"ST_0[0]|Standard|Standard|" + standard_colours,
                                                            "OD[0]|Sample|Sample|" + sample_colours}));
}

TEST_F(SingleSampleVariablesTest, EachConnectedSignalRefreshes)
{
    protocol->set_analysis(Analysis::Regression);
    const auto model = make();
    QSignalSpy reset(model.get(), &Model::modelReset);
    // The signals are emitted by hand while the protocol itself stays as it is, so the model must
    // reset on the signal alone, without first looking for a difference.
    emit protocol->readout_count_changed(2);
    emit protocol->with_standard_changed(true);
    emit protocol->standards_reset();
    emit protocol->standard_added(0);
    emit protocol->standard_removed(0);
    emit protocol->with_dilution_changed(true);
    // Six signals give exactly six resets: a missing connection would give fewer, a doubled one
    // more.
    EXPECT_EQ(reset.count(), 6);
}

} // namespace
} // namespace single_sample_variables_test
