// The plate evaluation graph of a protocol without regression: the listing
// of an endpoint or a kinetic plate with its blank, B0 and per-well tables.
#include "plateassayfixture.h"

#include "data/assay/plateevaluationgraph.h"
#include "data/resultcell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace plate_assay_test::listing_graph {
namespace {

namespace module_v1 = orv::foundation::data::module::v1;
using data::LabelType;
using data::assay::PlateEvaluationGraph;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using Texts = std::vector<std::string>;

// A flagged blank in A1, a flagged B0 in A2, sample row 0 in duplicate in
// A3 and A4; every other well unassigned.
class PlateListingGraphTest : public PlateAssayTest
{
protected:
    // Wells are numbered from zero along the row, so 0 to 3 are A1 to A4. Both sample wells name
    // row 0 of the same component, which is what makes them duplicates. The components come first
    // because assigning a well needs their ids. The tests call this before remake_assay().
    void lay_out_plate()
    {
        const auto blanks = protocol->add_test_component("Blank", "BK", module_v1::SubtractionWellDataTableConfig{true},
                                                         {}, {{}});
        const auto b0s = protocol->add_test_component("B0", "B0", module_v1::B0WellDataTableConfig{true}, {}, {{}});
        using Table = data::protocol::PlateProtocol::Table;
        const auto samples = protocol->add_test_component(
            "Samples", "SP", module_v1::SampleWellDataTableConfig{}, {"id"},
            {{Table::Value{orv::foundation::data::v1::StringValue{"Samples 1"}}}});
        protocol->assign_well(0, blanks->id, 0);
        protocol->assign_well(1, b0s->id, 0);
        protocol->assign_well(2, samples->id, 0);
        protocol->assign_well(3, samples->id, 0);
    }

    // Only changes the protocol, so it is called before remake_assay() and before the graph is
    // built, which then lists the kinetic nodes instead of the endpoint ones.
    void make_kinetic(std::int64_t duration_seconds)
    {
        module_v1::KineticConfig config;
        config.interval_seconds = 30;
        config.duration_seconds = duration_seconds;
        protocol->state.kinetic = config;
    }

    // The formula refers to the samples by their prefix SP and row 0, so it passes only with the
    // layout from lay_out_plate() and readouts that stay above zero after evaluation.
    void add_criterion()
    {
        data::protocol::BaseProtocol::Criterion criterion;
        criterion.enabled = true;
        criterion.name = "check";
        criterion.formula.text = "SP_0[0] > 0";
        protocol->add_validation_criteria(0, criterion);
    }

    // The result signals of the journal, in order.
    Texts result_writes() const
    {
        Texts writes;
        for (const auto& entry : journal->entries()) {
            // The search text also matches "validation_result_changed()", which is wanted. Other
            // journal entries, such as those about modification times, are dropped so that the
            // tests can compare the exact order of writes.
            if (entry.find("result_changed") != std::string::npos)
                writes.push_back(entry);
        }
        return writes;
    }
};

TEST_F(PlateListingGraphTest, EndpointListingForEveryAnalysisButRegression)
{
    lay_out_plate();
    add_criterion();
    // Both analyses must give the same listing. Each round sets the analysis first and then makes
    // a new assay and graph, so no results carry over from the round before.
    for (const auto analysis : {data::protocol::Analysis::NoAnalysis, data::protocol::Analysis::Direct}) {
        SCOPED_TRACE(static_cast<int>(analysis));
        protocol->state.analysis = analysis;
        remake_assay();
        PlateEvaluationGraph graph(assay);
        const auto names = listed_nodes(graph);
        // Guards the iterator range below, which would run past the end of a shorter list. Only
        // the first 16 nodes are compared, as more may follow them.
        ASSERT_GE(names.size(), 16U);
        EXPECT_EQ(Texts(names.begin(), names.begin() + 16),
                  (Texts{"Measurements", "Subtraction", "No-Eval Duplicate Reduction", "Take First Measurement",
                         "Take First Measurement", "Grouped Duplicates", "Grouped Duplicates", "Endpoint Results Table",
                         "Endpoint Results Sink", "Endpoint Result Table Column Count", "Result Table Blanks",
                         "Result Sink Blanks", "Result Table B0", "Result Sink B0", "Plate Well Result",
                         "Plate Well Result Sink"}));

        // Wells hold 0.5, 1.5, 2.5, ...: the blank 0.5 is subtracted.
        assay->add_endpoint_measurement(readout(96, 0.5));
        // Adding the readout writes signals too; clearing here leaves only those caused by the
        // graph.
        journal->clear();
        graph.update();
        // The writes follow the order of the sinks above: samples, blanks, B0. Validation comes
        // last.
        EXPECT_THAT(result_writes(), ElementsAre("result_changed(3)", "result_changed(0)", "result_changed(1)",
                                                 "validation_result_changed()"));
        EXPECT_THAT(assay->result_header(LabelType::Sample),
                    ElementsAre("name", "well", "readout", "corrected", "mean corrected"));
        // A3 and A4 hold 2.5 and 3.5. Less the blank of 0.5 they give 2.0 and 3.0, whose mean is
        // 2.5. Duplicates share one row, with a line break between the wells and between their
        // values.
        EXPECT_THAT(shown_rows(*assay, LabelType::Sample),
                    ElementsAre(ElementsAre("Samples 1", "A3\nA4", "2.500 OD\n3.500 OD", "2.000 OD\n3.000 OD",
                                            "2.500 OD")));
        // Blanks are not corrected by themselves. The two correction columns remain, with empty
        // headers and cells, so the table keeps the five columns of the others.
        EXPECT_THAT(assay->result_header(LabelType::Blank), ElementsAre("name", "well", "readout", "", ""));
        EXPECT_THAT(shown_rows(*assay, LabelType::Blank), ElementsAre(ElementsAre("Blank", "A1", "0.500 OD", "", "")));
        EXPECT_THAT(assay->result_header(LabelType::B0),
                    ElementsAre("name", "well", "readout", "corrected", "mean corrected"));
        EXPECT_THAT(shown_rows(*assay, LabelType::B0),
                    ElementsAre(ElementsAre("B0", "A2", "1.500 OD", "1.000 OD", "1.000 OD")));
        EXPECT_THAT(assay->plate_well_result_headers(), ElementsAre("OD 450"));
        // Well 4 is A5, which has no component. It still gets a raw value of 4.5 and a processed
        // one of 4.5 - 0.5 = 4.0, so the plate tables cover unassigned wells too.
        EXPECT_EQ(assay->plate_raw_well_values(0).at(4), 4.5);
        EXPECT_EQ(assay->plate_processed_well_values(0).at(4), 4.0);
        EXPECT_THAT(assay->validation_result(), ElementsAre(ElementsAre("pass", "check", "SP_0[0] > 0", "off")));
    }
}

TEST_F(PlateListingGraphTest, KineticListingPerTimePoint)
{
    lay_out_plate();
    make_kinetic(600);
    remake_assay();
    PlateEvaluationGraph graph(assay);
    // Compares the complete list: without a criterion there are no validation nodes, and the write
    // order checked below ends with B0.
    EXPECT_THAT(listed_nodes(graph),
                ElementsAre("Measurements", "Subtraction", "No-Eval Duplicate Reduction",
                            "No-Eval Raw Duplicate Reduction", "Kinetic Schedule", "Kinetic Results Table",
                            "Kinetic Results Sink", "Kinetic Blanks Table", "Kinetic Blanks Sink", "Kinetic B0 Table",
                            "Kinetic B0 Sink", "Plate Well Result", "Plate Well Result Sink"));

    assay->add_kinetic_measurement(at_second(0), readout(96, 0.5, at_second(0)));
    // The second readout is higher by 1.0 in each well, the blank included. For the samples that
    // gives 3.0 - 0.5 at the first time point and 4.0 - 1.5 at the second, both 2.5. The B0 stays
    // at 1.0 in the same way, while the blank row shows the rise.
    assay->add_kinetic_measurement(at_second(30), readout(96, 1.5, at_second(30)));
    journal->clear();
    graph.update();
    EXPECT_THAT(result_writes(), ElementsAre("result_changed(3)", "result_changed(0)", "result_changed(1)"));
    EXPECT_THAT(assay->result_header(LabelType::Sample), ElementsAre("name", "well", "|00:00", "|00:30"));
    // The duplicate pair's mean, less the blank at each time point.
    EXPECT_THAT(shown_rows(*assay, LabelType::Sample), ElementsAre(ElementsAre("Samples 1", "A3\nA4", "2.500 OD",
                                                                               "2.500 OD")));
    // The blanks as measured, the B0 blank-corrected.
    EXPECT_THAT(shown_rows(*assay, LabelType::Blank), ElementsAre(ElementsAre("Blank", "A1", "0.500 OD", "1.500 OD")));
    EXPECT_THAT(shown_rows(*assay, LabelType::B0), ElementsAre(ElementsAre("B0", "A2", "1.000 OD", "1.000 OD")));

    // The run's duration is read at every settle.
    protocol->state.kinetic->duration_seconds = 7200;
    // The same graph is updated again without a new assay. The time format follows the planned
    // duration and not the measured times: 600 seconds give "00:30", 7200 seconds give "00:00:30"
    // for the same time point.
    graph.update();
    EXPECT_THAT(assay->result_header(LabelType::Sample), ElementsAre("name", "well", "|00:00:00", "|00:00:30"));
}

TEST_F(PlateListingGraphTest, APlateWithoutComponentsGetsHeaderOnlyTables)
{
    remake_assay();
    PlateEvaluationGraph graph(assay);
    // The empty last argument leaves the readout without a quantity, so the plate well column
    // falls back to the numbered header "value 1". With no blank on the plate the correction
    // columns are absent, and each table is still written with its header.
    assay->add_endpoint_measurement(readout(96, 1.0, at_second(0), ""));
    graph.update();
    EXPECT_THAT(assay->result_header(LabelType::Sample), ElementsAre("name", "well", "readout"));
    EXPECT_TRUE(assay->result(LabelType::Sample).empty());
    EXPECT_THAT(assay->result_header(LabelType::Blank), ElementsAre("name", "well", "readout"));
    EXPECT_TRUE(assay->result(LabelType::Blank).empty());
    EXPECT_THAT(assay->result_header(LabelType::B0), ElementsAre("name", "well", "readout"));
    EXPECT_TRUE(assay->result(LabelType::B0).empty());
    EXPECT_THAT(assay->plate_well_result_headers(), ElementsAre("value 1"));
}

TEST_F(PlateListingGraphTest, FluorescencePlatesShowRfu)
{
    lay_out_plate();
    remake_assay();
    // The type is set before the graph is built and updated, so the unit is in place when the
    // cells are made.
    assay->set_document_type(orv::foundation::data::common::v1::Type::Fendrix);
    PlateEvaluationGraph graph(assay);
    assay->add_endpoint_measurement(readout(96, 100.0));
    graph.update();
    const auto samples = shown_rows(*assay, LabelType::Sample);
    // Stops the test before the indexing below if there is no sample row. Column 2 is the readout,
    // and only its unit is checked.
    ASSERT_EQ(samples.size(), 1U);
    EXPECT_THAT(samples[0][2], EndsWith(" RFU"));
    EXPECT_THAT(shown_rows(*assay, LabelType::B0).at(0).at(2), EndsWith(" RFU"));
}

} // namespace
} // namespace plate_assay_test::listing_graph
