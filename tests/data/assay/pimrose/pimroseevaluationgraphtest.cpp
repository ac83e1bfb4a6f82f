// The evaluation graph of a Pimrose assay over the real assay and protocol:
// the kinetic evaluation, the listing chains and the choice between them (the
// direct and regression evaluations have tests of their own).
#include "pimroseevaluationgraphfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace pimrose_assay_test::graph {
namespace {

using data::LabelType;
using data::protocol::Analysis;
using data::protocol::MeasurementMethod;
using ::testing::ElementsAre;

std::vector<std::string> kinetic_chain(const std::string& chain, bool with_blank)
{
    std::vector<std::string> names{chain + ": Filter"};
    // With a blank the chain has a second filter of the same name, six nodes instead of five. The
    // subtraction itself is not listed here: in a kinetic graph it stands once ahead of both
    // chains, where the direct evaluation has one in each chain.
    if (with_blank)
        names.push_back(chain + ": Filter");
    for (const char* node : {"Results", "Results Sink", "KineticPoints", "Kinetic Points Sink"})
        names.push_back(chain + ": " + node);
    return names;
}

TEST_F(PimroseEvaluationGraphTest, KineticSampleIsCorrectedByTheBlanksFirstValue)
{
    make_kinetic(true);
    start();
    assay->add_measurement(reading(0.5, 0), sample("Sample", 1.0F));
    // The blank is measured after the sample and 5 seconds later, which shows that neither the
    // order nor the time of measuring matters for the correction: its one value, 0.05, is taken
    // from both sample readings.
    assay->add_measurement(reading(0.05, 5), blank("Blank"));
    // Names readout 1 but no entry; the expected table gives it to the sample, the entry measured
    // first.
    assay->add_subsequent_measurement(reading(0.6, 30), 1);
    graph->update();

    EXPECT_THAT(assay->result_header(LabelType::Sample), ElementsAre("number", "time", "value", "corrected"));
    EXPECT_THAT(result_texts(*assay, LabelType::Sample),
                ElementsAre(ElementsAre("1", "00m 00s", "0.500", "0.450"), ElementsAre("2", "00m 30s", "0.600", "0.550")));
    EXPECT_THAT(assay->result_header(LabelType::Blank), ElementsAre("number", "time", "value", "corrected"));
    // Times count from the entry's own first reading, so the blank taken at 5 seconds still shows
    // 00m 00s. Its corrected value equals its raw one, as a blank is not subtracted from itself.
    EXPECT_THAT(result_texts(*assay, LabelType::Blank), ElementsAre(ElementsAre("1", "00m 00s", "0.050", "0.050")));
    EXPECT_THAT(displayed_row(*assay, LabelType::Sample, 1), ElementsAre("2", "00m 30s", "0.600 OD", "0.550 OD"));
    // Both chains write kinetic points, the samples' chain last, so what remains after the update
    // are the sample's two points and not the blank's.
    const auto kinetic = assay->kinetic_result();
    ASSERT_EQ(kinetic.size(), 2U);
    EXPECT_EQ(kinetic[0].x, 0.0);
    EXPECT_NEAR(kinetic[0].y, 0.45, 1e-6);
    EXPECT_EQ(kinetic[1].x, 30.0);
    EXPECT_NEAR(kinetic[1].y, 0.55, 1e-6);
}

TEST_F(PimroseEvaluationGraphTest, KineticSampleBeforeTheBlankIsMeasuredStaysUncorrected)
{
    make_kinetic(true);
    start();
    assay->add_measurement(reading(0.5, 0), sample("Sample", 1.0F));
    assay->add_subsequent_measurement(reading(0.6, 30), 1);
    graph->update();

    // The corrected column follows the protocol and not the readings. Until a blank is measured it
    // repeats the raw values, so the table keeps its shape and the curve can already be drawn.
    EXPECT_THAT(result_texts(*assay, LabelType::Sample),
                ElementsAre(ElementsAre("1", "00m 00s", "0.500", "0.500"), ElementsAre("2", "00m 30s", "0.600", "0.600")));
    EXPECT_THAT(assay->result_header(LabelType::Blank), ElementsAre("number", "time", "value", "corrected"));
    EXPECT_TRUE(assay->result(LabelType::Blank).empty());
    EXPECT_EQ(assay->kinetic_result().size(), 2U);
}

TEST_F(PimroseEvaluationGraphTest, TwoKineticSamplesGiveHeadersOnlyAndNoKineticResult)
{
    make_kinetic(false);
    start();
    assay->add_measurement(reading(0.5, 0), sample("Sample 1", 1.0F));
    assay->add_measurement(reading(0.6, 1), sample("Sample 2", 1.0F));
    graph->update();

    EXPECT_THAT(assay->result_header(LabelType::Sample), ElementsAre("number", "time", "value"));
    // With two samples none is preferred: table and points both stay empty, and a trace message
    // gives the number found. The header does not depend on the readings and is written all the
    // same.
    EXPECT_TRUE(assay->result(LabelType::Sample).empty());
    EXPECT_TRUE(assay->kinetic_result().empty());
    EXPECT_GE(log->count(spdlog::level::trace, "Expect one kinetic sample but found: 2"), 1);
}

TEST_F(PimroseEvaluationGraphTest, KineticNodesInCreationOrderWhateverTheAnalysis)
{
    // Set to show that it has no effect: with the kinetic method the graph gets kinetic chains and
    // no regression nodes.
    protocol->set_analysis(Analysis::Regression);
    make_kinetic(true);
    start();
    auto expected = std::vector<std::string>{"Measurements", "Blank Substraction"};
    for (const auto& name : kinetic_chain("Blanks", true))
        expected.push_back(name);
    for (const auto& name : kinetic_chain("Samples", true))
        expected.push_back(name);
    expect_nodes(expected);
    EXPECT_TRUE(graph->validation_use_single_blank_for_kinetic());

    // The running graph is not altered by this; the second start builds another one, which has
    // neither the blanks' chain nor the subtraction.
    make_kinetic(false);
    start();
    expected = {"Measurements"};
    for (const auto& name : kinetic_chain("Samples", false))
        expected.push_back(name);
    expect_nodes(expected);
}

TEST_F(PimroseEvaluationGraphTest, NoEvaluationListsBlanksAndSamples)
{
    for (const bool with_blank : {true, false}) {
        SCOPED_TRACE(with_blank);
        protocol->set_analysis(Analysis::NoAnalysis);
        protocol->set_with_blank(with_blank);
        start();
        std::vector<std::string> expected{"Measurements"};
        if (with_blank)
            expected.insert(expected.end(), {"Blanks: Filter", "Blanks: Results", "Blanks: Results Sink"});
        expected.insert(expected.end(), {"Samples: Filter", "Samples: Results", "Samples: Results Sink"});
        expect_nodes(expected);

        // The blank is added in both rounds, even when the protocol has none. In that round it
        // must leave no trace: the blanks' table does not even get a header.
        assay->add_measurement(reading(0.05), blank("Blank"));
        assay->add_measurement(reading(0.5), sample("Sample", 1.0F));
        graph->update();
        // One readout column without a direct analysis; a plain endpoint
        // readout is a normal state that logs no error.
        EXPECT_EQ(log->count(spdlog::level::err, ""), 0);
        EXPECT_THAT(assay->result_header(LabelType::Sample), ElementsAre("name", "readout_0"));
        EXPECT_THAT(result_texts(*assay, LabelType::Sample), ElementsAre(ElementsAre("Sample", "0.500")));
        if (with_blank)
            EXPECT_THAT(result_texts(*assay, LabelType::Blank), ElementsAre(ElementsAre("Blank", "0.050")));
        else
            EXPECT_TRUE(assay->result_header(LabelType::Blank).empty());
    }
}

TEST_F(PimroseEvaluationGraphTest, UpdatesWithoutChangeWriteIdenticalResults)
{
    make_kinetic(true);
    start();
    assay->add_measurement(reading(0.5, 0), sample("Sample", 1.0F));
    assay->add_measurement(reading(0.05, 5), blank("Blank"));
    graph->update();
    const auto first = assay->data().common->tables;
    // Drops the signals of the first update, so that the counts below belong to the second one
    // alone.
    journal->clear();
    graph->update();
    EXPECT_EQ(assay->data().common->tables, first);
    // Per settle: the blanks' table and points, then the samples'.
    EXPECT_THAT(journal->entries(),
                ::testing::IsSupersetOf({"result_changed(0)", "result_changed(3)", "kinetic_result_changed()"}));
    const auto& entries = journal->entries();
    const auto blank_result = std::find(entries.begin(), entries.end(), "result_changed(0)");
    const auto sample_result = std::find(entries.begin(), entries.end(), "result_changed(3)");
    EXPECT_LT(blank_result, sample_result);
    // Once from the blanks' chain and once from the samples', even though the update changed
    // nothing.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "kinetic_result_changed()"), 2);
}

TEST_F(PimroseEvaluationGraphTest, KineticSettleWritesBlankThenSampleThenValidationWithSingleBlankCorrection)
{
    make_kinetic(true);
    // The sample's first reading is 0.5 raw and 0.45 less the blank.
    add_criterion(0, "corrected", "X[0] < 0.47", true);
    // Both criteria share a formula and differ only in the blank correction. The limit lies
    // between the two values, so 0.45 passes and 0.5 fails, and a mix-up of the two would show in
    // the result.
    add_criterion(1, "raw", "X[0] < 0.47", false);
    start();
    assay->add_measurement(reading(0.5, 0), sample("Sample", 1.0F, "X"));
    assay->add_measurement(reading(0.05, 5), blank("Blank"));

    // The points of a chain are announced after its table, and the validation comes after both
    // chains.
    EXPECT_THAT(update_and_list_results(), ElementsAre("result_changed(0)", "kinetic_result_changed()", "result_changed(3)",
                                                       "kinetic_result_changed()", "validation_result_changed()"));
    EXPECT_THAT(assay->validation_result(), ElementsAre(ElementsAre("pass", "corrected", "X[0] < 0.47", "on"),
                                                        ElementsAre("fail", "raw", "X[0] < 0.47", "off")));
    ASSERT_EQ(assay->kinetic_result().size(), 1U);
    // The single point left is the sample's 0.45; had the blanks' chain written last, it would be
    // 0.05.
    EXPECT_NEAR(assay->kinetic_result()[0].y, 0.45, 1e-6);
}

} // namespace
} // namespace pimrose_assay_test::graph
