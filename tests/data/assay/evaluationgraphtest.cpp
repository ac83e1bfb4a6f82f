// The evaluation graph base: settling with its log lines, failures inside a
// settle, moves, and the assay validation sub-graph.
#include "assayfixture.h"
#include "testevaluationgraph.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace assay_test::evaluation_graph {
namespace {

using data::assay::BaseEvaluationGraph;
using data::assay::LabelledMeasurements;
using data::assay::WellMeasurement;
using Criterion = data::protocol::BaseProtocol::Criterion;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each number becomes one reading, with the other two fields left value-initialised. The position
// in the list is the index a formula uses: values({1.0, 0.5}) gives 1.0 at [0] and 0.5 at [1].
std::vector<WellMeasurement> values(const std::vector<double>& numbers)
{
    std::vector<WellMeasurement> made;
    for (double number : numbers)
        made.push_back(WellMeasurement{number, {}, {}});
    return made;
}

// The short name is fixed to BK, which is how formulas address a blank. The long name tells blanks
// apart when their means are added up, so two blanks belong together when their names match, even
// in different rows. With apply false the blank is measured but not subtracted.
data::ControlLabel blank(std::optional<std::uint64_t> row, bool apply = true, std::string name = "Blank")
{
    return data::ControlLabel{std::move(name), "BK", std::nullopt, row, data::ControlLabelType::Blank, apply};
}

// The short name is what formulas use, so sample("SP_0", 0) is read as SP_0[...]. A braced list is
// evaluated from left to right, so the concatenation reads short_name before the next element
// moves it away.
data::UnknownLabel sample(std::string short_name, std::optional<std::uint64_t> row)
{
    return data::UnknownLabel{"Sample " + short_name, std::move(short_name), std::nullopt, row, 1.0F};
}

// The defaults give an enabled criterion without blank correction. blank_correction comes before
// enabled, so a disabled criterion has to spell out both.
Criterion criterion(std::string name, std::string text, bool blank_correction = false, bool enabled = true)
{
    Criterion made;
    made.enabled = enabled;
    made.name = std::move(name);
    made.formula.text = std::move(text);
    made.formula.use_blank_correction = blank_correction;
    return made;
}

// The column order matters to the helpers and tests below: they read the status at position 0 and
// the name at position 1 of a row.
const std::vector<std::string> validation_header{"status", "name", "formula", "blank_correction"};

class EvaluationGraphTest : public AssayTest
{
protected:
    // The count is read again for each criterion, so each one goes behind the last. The validation
    // table lists its rows in this order, which the tests rely on.
    void add_criteria(const std::vector<Criterion>& criteria)
    {
        for (const auto& added : criteria)
            protocol->add_validation_criteria(static_cast<std::size_t>(protocol->validation_criteria_count()), added);
    }

    // The status column of the assay's validation table.
    std::vector<std::string> statuses() const
    {
        std::vector<std::string> found;
        for (const auto& row : assay->validation_result())
            found.push_back(row.at(0));
        return found;
    }

    // The level has to match exactly: asking for info does not return warnings or errors. Lines of
    // other loggers are dropped, so the counts in the tests concern the app logger alone.
    std::vector<std::string> app_lines(spdlog::level::level_enum level) const
    {
        std::vector<std::string> lines;
        for (const auto& message : log->messages()) {
            if (message.logger == "app" && message.level == level)
                lines.push_back(message.text);
        }
        return lines;
    }
};

// --- Settling ---

TEST_F(EvaluationGraphTest, UpdateOfAnEmptyGraphWritesBothLines)
{
    assay->set_name("Run 1");
    BaseEvaluationGraph graph(assay);
    graph.update();

    // The text is taken after the update, so the comparison also needs the assay to be described
    // the same way before and after settling.
    const std::string assay_text = data::assay::format_as(*assay);
    const auto lines = app_lines(spdlog::level::info);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "Running evaluation graph for assay " + assay_text);
    // The time differs from run to run, so only its shape is matched. The assay text is checked as
    // a plain substring on the next line, where its characters have no pattern meaning.
    EXPECT_THAT(lines[1], ::testing::MatchesRegex("Evaluation graph for assay .* settled in [0-9][0-9.]*s\\."));
    EXPECT_THAT(lines[1], HasSubstr(assay_text));
    // One update is one settle, which counts as a generation even though no criterion is there to
    // evaluate.
    EXPECT_EQ(graph.evaluation_graph().generation(), 1U);
}

TEST_F(EvaluationGraphTest, AGraphWithoutAssayNamesNoAssay)
{
    // A null assay is a valid argument: the update still writes its two lines, with a placeholder
    // for the name, and the blank rule answers false.
    BaseEvaluationGraph graph(nullptr);
    graph.update();
    const auto lines = app_lines(spdlog::level::info);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "Running evaluation graph for assay <no assay>");
    EXPECT_FALSE(graph.validation_use_single_blank_for_kinetic());
}

TEST_F(EvaluationGraphTest, AFailureInsideASettleIsLoggedAndKeepsThePreviousTable)
{
    add_criteria({criterion("positive", "SP_0[0] > 0")});
    assay->set_measurements({{sample("SP_0", 0), values({1.0})}});
    TestEvaluationGraph graph(assay);
    graph.update();
    ASSERT_THAT(statuses(), ElementsAre("pass"));
    log->clear();

    // With -1.0 the formula SP_0[0] > 0 would give "fail". The status staying at "pass" therefore
    // shows that the old table was kept, not that the same result was computed twice.
    assay->set_measurements({{sample("SP_0", 0), values({-1.0})}});
    // From here on asking the assay for its protocol fails. The update must catch that inside the
    // settle and turn it into one error line.
    assay->protocol_fails = true;
    EXPECT_NO_THROW(graph.update());

    EXPECT_THAT(app_lines(spdlog::level::err),
                ElementsAre("Evaluation of assay " + data::assay::format_as(*assay)
                            + " failed: The test assay's protocol is broken."));
    EXPECT_THAT(statuses(), ElementsAre("pass"));
}

TEST_F(EvaluationGraphTest, AMovedFromGraphWarnsAndDoesNothing)
{
    BaseEvaluationGraph first(assay);
    BaseEvaluationGraph second(std::move(first));
    // Using the moved-from graph is the point here: it has to answer with a warning and must not
    // start a settle, so no info line may appear.
    first.update();
    EXPECT_EQ(app_lines(spdlog::level::warn).size(), 1U);
    EXPECT_TRUE(app_lines(spdlog::level::info).empty());
    second.update();
    // The two lines of a normal run show that the assay went along with the move.
    EXPECT_EQ(app_lines(spdlog::level::info).size(), 2U);
}

TEST_F(EvaluationGraphTest, NodesAreKeptInCreationOrderWithTheirNames)
{
    // One criterion is needed, because a graph built without criteria holds just the first of the
    // nodes listed below.
    add_criteria({criterion("c", "true")});
    TestEvaluationGraph graph(assay);
    std::vector<std::string> names;
    for (const auto& node : graph.evaluation_nodes())
        names.emplace_back(node->name());
    EXPECT_THAT(names, ElementsAre("Measurements", "Validation duplicate reduction", "Validation reduced to label",
                                   "Validation Criterion", "Filter Enabled Criterion",
                                   "Build Validation Environment Batch", "Build Formula Batch", "Evaluator",
                                   "Results", "Results Sink"));
}

TEST_F(EvaluationGraphTest, TheEvaluationsResultArrivesBeforeTheValidationTable)
{
    add_criteria({criterion("c", "true")});
    TestEvaluationGraph graph(assay, true);
    // The second run repeats the update with unchanged input. Both signals must come again and in
    // the same order, so the order is not an accident of the first settle.
    for (int run = 0; run < 2; ++run) {
        journal->clear();
        graph.update();
        std::vector<std::string> own;
        for (const auto& entry : journal->entries()) {
            // The two bookkeeping signals may come in between; they are filtered out because the
            // relative order of the other two is what counts.
            if (entry != "last_modified_changed()" && entry != "storable_data_changed()")
                own.push_back(entry);
        }
        EXPECT_THAT(own, ElementsAre("result_changed(3)", "validation_result_changed()")) << run;
    }
}

// --- Validation ---

TEST_F(EvaluationGraphTest, CriteriaAreEvaluatedIntoTheValidationTable)
{
    // Six criteria cover the ways to a status. With a reading of 2.0, "high" is true and "low" is
    // false. "number" yields 1, which is no truth value and so fails, and "broken" cannot be
    // parsed. "off" is disabled and must leave no row.
    add_criteria({criterion("high", "SP_0[0] > 1"), criterion("off", "true", false, false),
                  criterion("number", "1"), criterion("broken", "SP_0[0] >"), criterion("no readings", "SP_1[0] > 0"),
                  criterion("low", "SP_0[0] < 1", true)});
    // An entry without readings is left out by the reduction: its name is unknown to the formulas.
    assay->set_measurements({{sample("SP_0", 0), values({2.0})}, {sample("SP_1", 1), {}}});
    TestEvaluationGraph graph(assay);
    graph.update();

    EXPECT_EQ(assay->validation_result_header(), validation_header);
    // Five rows for six criteria, in the order they were added. The last column shows the blank
    // correction setting, not whether the criterion is enabled, which is why "low" alone reads
    // "on".
    EXPECT_EQ(assay->validation_result(),
              (std::vector<std::vector<std::string>>{{"pass", "high", "SP_0[0] > 1", "off"},
                                                     {"fail", "number", "1", "off"},
                                                     {"fail", "broken", "SP_0[0] >", "off"},
                                                     {"fail", "no readings", "SP_1[0] > 0", "off"},
                                                     {"fail", "low", "SP_0[0] < 1", "on"}}));
}

TEST_F(EvaluationGraphTest, AllCriteriaDisabledGiveTheHeaderOnly)
{
    // The chain is built here, since the protocol does hold criteria. The filter then leaves none
    // of them, and the header must still be written.
    add_criteria({criterion("a", "true", false, false), criterion("b", "false", true, false)});
    TestEvaluationGraph graph(assay);
    graph.update();
    EXPECT_EQ(assay->validation_result_header(), validation_header);
    EXPECT_TRUE(assay->validation_result().empty());
}

TEST_F(EvaluationGraphTest, WithoutCriteriaAtBuildTimeNoValidationIsBuilt)
{
    TestEvaluationGraph graph(assay);
    EXPECT_EQ(graph.evaluation_nodes().size(), 1U);
    // Whether the validation nodes exist is decided when the graph is constructed. A criterion
    // added afterwards is not seen by an update of the same graph, so the result table is never
    // created.
    add_criteria({criterion("late", "true")});
    graph.update();
    EXPECT_EQ(table(key("validation_result")), nullptr);
}

TEST_F(EvaluationGraphTest, AProtocolThatLosesItsValidationModuleGivesTheHeaderOnly)
{
    add_criteria({criterion("a", "true")});
    TestEvaluationGraph graph(assay);
    // The module goes away after the chain was built, so its nodes still run and have to cope with
    // finding none: one error line and a table without rows.
    protocol->state.common.assay_validations.reset();
    graph.update();
    EXPECT_THAT(app_lines(spdlog::level::err), ElementsAre("Missing validation module."));
    EXPECT_EQ(assay->validation_result_header(), validation_header);
    EXPECT_TRUE(assay->validation_result().empty());
}

TEST_F(EvaluationGraphTest, AnEditedCriterionIsPickedUpAtTheNextUpdate)
{
    add_criteria({criterion("a", "SP_0[0] > 1")});
    assay->set_measurements({{sample("SP_0", 0), values({0.5})}});
    TestEvaluationGraph graph(assay);
    graph.update();
    EXPECT_THAT(statuses(), ElementsAre("fail"));

    // The reading stays 0.5 and the graph is the same one. Only the formula changes, from 0.5 > 1
    // to 0.5 < 1, so the new status proves that the criteria are read again at each update.
    protocol->update_validation_criteria(0, criterion("a", "SP_0[0] < 1"));
    graph.update();
    EXPECT_THAT(statuses(), ElementsAre("pass"));
}

// One set of measured entries with the formulas that must hold for it. The formulas are added with
// blank correction switched on.
struct BlankCase
{
    const char* title;
    std::vector<LabelledMeasurements> entries;
    // Criteria over the corrected sample, each expected to pass.
    std::vector<std::string> formulas;
};

// Criteria subtract the blank value of the result tables: per blank name the
// mean of its wells, the names' means added up.
TEST_F(EvaluationGraphTest, BlankCorrectionSubtractsTheResultTablesBlankValue)
{
    // Worked numbers: 0.10 and 0.12 have the mean 0.11, so 1.0 becomes 0.89, while BK[0] itself
    // stays 0.11 and is not corrected. Three wells 0.10, 0.10 and 0.16 give 0.12 and so 0.88;
    // averaging the two row means would give 0.13 and fail. Two names give 0.11 + 0.2 = 0.31, so
    // 0.69. NaN is the one value not equal to itself, which not(x == x) detects. Values such as
    // 0.5 are exact in binary and need no tolerance.
    const BlankCase cases[] = {
        {"one group: two blanks of one row reduce to their mean",
         {{blank(0), values({0.10})}, {blank(0), values({0.12})}, {sample("SP_0", 0), values({1.0})}},
         {"abs(SP_0[0] - 0.89) < 0.000001", "abs(BK[0] - 0.11) < 0.000001"}},
        {"two rows of one blank: the mean of their wells",
         {{blank(0), values({0.10})}, {blank(1), values({0.12})}, {sample("SP_0", 0), values({1.0})}},
         {"abs(SP_0[0] - 0.89) < 0.000001"}},
        {"rows of one blank with two wells and one: the mean of the three wells",
         {{blank(0), values({0.10})}, {blank(0), values({0.10})}, {blank(1), values({0.16})},
          {sample("SP_0", 0), values({1.0})}},
         {"abs(SP_0[0] - 0.88) < 0.000001"}},
        {"two blanks of different names: their means add up",
         {{blank(0), values({0.10})}, {blank(1), values({0.12})}, {blank(2, true, "Second blank"), values({0.2})},
          {sample("SP_0", 0), values({1.0})}},
         {"abs(SP_0[0] - 0.69) < 0.000001"}},
        {"a blank series shorter than the entry gives NaN",
         {{blank(0), values({0.5})}, {sample("SP_0", 0), values({1.0, 1.0})}},
         {"SP_0[0] == 0.5", "not(SP_0[1] == SP_0[1])"}},
        {"a NaN blank reading gives NaN",
         {{blank(0), values({std::numeric_limits<double>::quiet_NaN(), 0.5})}, {sample("SP_0", 0), values({1.0, 1.0})}},
         {"not(SP_0[0] == SP_0[0])", "SP_0[1] == 0.5"}},
        {"a blank without subtraction corrects nothing",
         {{blank(0, false), values({0.5})}, {sample("SP_0", 0), values({1.0})}},
         {"SP_0[0] == 1"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.title);
        // Each case gets its own protocol and assay, so criteria and results of one case cannot
        // show up in the next. The fixture's own pair stays unused here.
        auto protocol_under_test = orv::test::TestProtocol::create();
        auto assay_under_test = orv::test::TestAssay::create(protocol_under_test);
        for (const auto& formula : test.formulas) {
            // The formula doubles as the name, so a failing row prints the formula in question
            // through row.at(1).
            protocol_under_test->add_validation_criteria(
                static_cast<std::size_t>(protocol_under_test->validation_criteria_count()),
                criterion(formula, formula, true));
        }
        // The same formulas without correction see the sample as measured.
        protocol_under_test->add_validation_criteria(
            static_cast<std::size_t>(protocol_under_test->validation_criteria_count()),
            criterion("uncorrected", "SP_0[0] == 1"));
        assay_under_test->set_measurements(test.entries);
        TestEvaluationGraph graph(assay_under_test);
        graph.update();

        for (const auto& row : assay_under_test->validation_result())
            EXPECT_EQ(row.at(0), "pass") << row.at(1);
        // Without this check an empty table would pass the loop above unnoticed. The extra row
        // belongs to the uncorrected criterion.
        EXPECT_EQ(assay_under_test->validation_result().size(), test.formulas.size() + 1);
    }
}

TEST_F(EvaluationGraphTest, KineticAssaysUseTheSingleBlankOnlyWhenTheGraphSaysSo)
{
    // The blank reads 0.25 and then 0.5, the sample 1.0 twice. A single blank subtracts 0.25 from
    // both readings, giving 0.75 and 0.75; point-wise correction gives 0.75 and 0.5. The two
    // criteria exclude each other, so each step below must give one pass and one fail.
    const auto single_blank = criterion("single", "SP_0[0] == 0.75 and SP_0[1] == 0.75", true);
    const auto point_wise = criterion("point-wise", "SP_0[0] == 0.75 and SP_0[1] == 0.5", true);
    add_criteria({single_blank, point_wise});
    assay->set_measurements({{blank(0), values({0.25, 0.5})}, {sample("SP_0", 0), values({1.0, 1.0})}});
    TestEvaluationGraph graph(assay);

    // The switch is on but the protocol has no kinetic part yet, so the correction must stay
    // point-wise.
    graph.single_blank = true;
    graph.update();
    EXPECT_THAT(statuses(), ElementsAre("fail", "pass")) << "not kinetic";

    // Neither this change nor the later one of the switch rebuilds the graph: both conditions are
    // looked up again during each update.
    protocol->state.kinetic.emplace();
    graph.update();
    EXPECT_THAT(statuses(), ElementsAre("pass", "fail")) << "kinetic, single blank";

    graph.single_blank = false;
    graph.update();
    EXPECT_THAT(statuses(), ElementsAre("fail", "pass")) << "kinetic, point-wise";
}

TEST_F(EvaluationGraphTest, AMovedGraphAsksItsNewOwnerForTheBlankRule)
{
    protocol->state.kinetic.emplace();
    add_criteria({criterion("point-wise", "SP_0[0] == 0.75 and SP_0[1] == 0.5", true)});
    assay->set_measurements({{blank(0), values({0.25, 0.5})}, {sample("SP_0", 0), values({1.0, 1.0})}});
    auto first = std::make_unique<TestEvaluationGraph>(assay);
    TestEvaluationGraph second(std::move(*first));
    // The two graphs now give opposite answers. If the moved nodes still asked the old owner, they
    // would use the single blank and the point-wise criterion would fail.
    first->single_blank = true;
    second.single_blank = false;

    second.update();
    EXPECT_THAT(statuses(), ElementsAre("pass"));

    // Destroying the emptied shell must not disturb the nodes that moved out of it.
    first.reset();
    // The table is cleared so that the status read below has to come from the new update and
    // cannot be left over from the previous one.
    assay->set_validation_result({}, {});
    second.update();
    EXPECT_THAT(statuses(), ElementsAre("pass"));
}

TEST_F(EvaluationGraphTest, DestroyingAGraphWithAChainLeavesNoDanglingSource)
{
    add_criteria({criterion("c", "true")});
    auto graph = std::make_unique<TestEvaluationGraph>(assay);
    graph->update();
    // A weak pointer does not add to the count it reports, so the remaining 1 is the fixture's own
    // reference.
    std::weak_ptr<orv::test::TestAssay> watched = assay;
    graph.reset();
    // The nodes' shared references to the assay are gone with them.
    EXPECT_EQ(watched.use_count(), 1);
}

TEST_F(EvaluationGraphTest, MoveAssignmentReplacesTheGraphItHeld)
{
    add_criteria({criterion("c", "1 == 1")});
    auto other_assay = orv::test::TestAssay::create(protocol);
    TestEvaluationGraph target(other_assay);
    TestEvaluationGraph source(assay);
    // The casts select the move assignment of the base class, which is the one under test. The
    // target already holds a chain of its own that has to be released first.
    static_cast<BaseEvaluationGraph&>(target) = std::move(static_cast<BaseEvaluationGraph&>(source));
    // The local variable is the last owner left: the replaced nodes gave up their references to
    // the other assay.
    EXPECT_EQ(other_assay.use_count(), 1);
    target.update();
    EXPECT_THAT(statuses(), ElementsAre("pass"));
    // The target was never updated before the assignment, so a row here would mean that it still
    // wrote to its former assay.
    EXPECT_TRUE(other_assay->validation_result().empty());
}

} // namespace
} // namespace assay_test::evaluation_graph
