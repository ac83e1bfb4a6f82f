// The plate evaluation graph's frame and the wiring of its measurement nodes.
#include "plateassayfixture.h"

#include "app/testprotocol.h"
#include "data/assay/plateevaluationgraph.h"
#include "data/assay/plateevaluationgraphprivate.h"
#include "foundation/flow/source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace plate_assay_test::evaluation_graph {
namespace {

namespace flow = orv::foundation::flow;
namespace module_v1 = orv::foundation::data::module::v1;
using data::assay::PlateEvaluationGraph;
using Criterion = data::protocol::BaseProtocol::Criterion;
using ::testing::ElementsAre;

// A test plate assay that counts how often its wells are read.
class CountingPlateAssay : public orv::test::TestPlateAssay
{
public:
    using TestPlateAssay::TestPlateAssay;

    std::vector<data::assay::LabelledMeasurements> measurements() const override
    {
        // Counts before handing on to the base class, so the graph still gets the real
        // measurements.
        ++reads;
        return TestPlateAssay::measurements();
    }

    // Mutable because the overridden reader is const and has to count all the same.
    mutable int reads = 0;
};

class PlateEvaluationGraphTest : public PlateAssayTest
{
protected:
    // Appends the criterion: the current count is the index just behind the last one. Call it
    // before building the graph whose validation nodes are to be checked.
    void add_criterion(std::string text)
    {
        Criterion criterion;
        criterion.enabled = true;
        criterion.name = "check";
        criterion.formula.text = std::move(text);
        protocol->add_validation_criteria(static_cast<std::size_t>(protocol->validation_criteria_count()), criterion);
    }
};

// The counterpart of the next test: without criteria no validation nodes follow, so the sink of
// the per-well values is the last node listed.
TEST_F(PlateEvaluationGraphTest, WithoutCriteriaARegressionEndsWithThePerWellValues)
{
    protocol->state.analysis = data::protocol::Analysis::Regression;
    PlateEvaluationGraph graph(assay);
    const auto names = listed_nodes(graph);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Measurements");
    EXPECT_EQ(names.back(), "Plate Well Result Sink");
}

TEST_F(PlateEvaluationGraphTest, TheValidationComesAfterTheSource)
{
    // The first well holds sample row 0, whose variable is SP_0.
    const auto samples = protocol->add_test_component("Samples", "SP", module_v1::SampleWellDataTableConfig{},
                                                      {"id"}, {{}});
    protocol->assign_well(0, samples->id, 0);
    remake_assay();
    // The criterion enters the protocol after the assay is remade but before the graph is built,
    // and the node list below is expected to include its validation.
    add_criterion("SP_0[0] > 0");
    PlateEvaluationGraph graph(assay);

    const auto names = listed_nodes(graph);
    // Guards the iterator arithmetic below: with fewer than nine names, end() - 9 would lie before
    // the start of the list.
    ASSERT_GE(names.size(), 9U);
    EXPECT_THAT(std::vector<std::string>(names.end() - 9, names.end()),
                ElementsAre("Validation duplicate reduction", "Validation reduced to label",
                            "Validation Criterion", "Filter Enabled Criterion", "Build Validation Environment Batch",
                            "Build Formula Batch", "Evaluator", "Results", "Results Sink"));

    assay->set_transient_measurement(readout(2, 1));
    graph.update();
    EXPECT_THAT(assay->validation_result(), ElementsAre(ElementsAre("pass", "check", "SP_0[0] > 0", "off")));
    // The same graph gets a second readout and is updated again. The verdict has to turn from pass
    // to fail without the graph being rebuilt.
    assay->set_transient_measurement(readout(2, -1));
    graph.update();
    EXPECT_THAT(assay->validation_result(), ElementsAre(ElementsAre("fail", "check", "SP_0[0] > 0", "off")));
}

TEST_F(PlateEvaluationGraphTest, EveryUpdateReadsTheWellsAgain)
{
    auto counting = std::make_shared<CountingPlateAssay>(protocol);
    PlateEvaluationGraph graph(counting);
    // Building the graph wires the nodes but reads no wells; reading starts with update().
    EXPECT_EQ(counting->reads, 0);

    graph.update();
    graph.update();
    graph.update();

    // Three updates, three reads. A source that kept its first result would stop at 1 and miss
    // wells measured in between.
    EXPECT_EQ(counting->reads, 3);
}

TEST_F(PlateEvaluationGraphTest, ALostProtocolFailsTheConstruction)
{
    // The two ways to have no usable protocol: none at all, and one of another class. Both have to
    // end in the same message.
    const std::shared_ptr<data::protocol::BaseProtocol> stand_ins[] = {nullptr, orv::test::TestProtocol::create()};
    for (const auto& stand_in : stand_ins) {
        // The assay has lost its protocol in the round before, so each round starts from a new
        // one.
        remake_assay();
        assay->lose_protocol(stand_in);
        try {
            PlateEvaluationGraph graph(assay);
            // Reached only when the constructor does not throw. The try block is used because the
            // message is compared too, not just the exception type.
            ADD_FAILURE() << "the graph was built";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "The assay's protocol is empty or has an unexpected protocol type.");
        }
    }
}

TEST_F(PlateEvaluationGraphTest, FendrixAssaysAreToldByTheirDocumentType)
{
    // The same object answers false and then true with nothing but its document type changed, so
    // the answer does not depend on the C++ class.
    EXPECT_FALSE(data::assay::detail::is_fendrix_plate_assay(*assay));
    assay->set_document_type(orv::foundation::data::common::v1::Type::Fendrix);
    EXPECT_TRUE(data::assay::detail::is_fendrix_plate_assay(*assay));
}

// Builds one well with its label. Time stamp and quantity stay empty, since the nodes under test
// are checked by their numbers.
data::assay::LabelledMeasurements well(data::Label label, std::vector<double> values)
{
    data::assay::LabelledMeasurements made{std::move(label), {}};
    for (const double value : values)
        made.measurements.push_back(WellMeasurement{value, {}, {}});
    return made;
}

TEST_F(PlateEvaluationGraphTest, BuildersWireTheirInputsInOrder)
{
    using Entries = data::assay::BaseEvaluationGraph::Entries;
    using Reduced = data::assay::BaseEvaluationGraph::ReducedEntries;
    PlateEvaluationGraph graph(assay);
    // The builder adds its nodes to the graph that was just built, so a single graph.update() runs
    // them together with the graph's own nodes.
    data::assay::detail::PlateEvaluationGraphPrivate builder(assay, &graph);

    data::ControlLabel blank{"Blank", "", std::nullopt, std::nullopt, data::ControlLabelType::Blank, true};
    data::ControlLabel b0{"B0", "", std::nullopt, std::nullopt, data::ControlLabelType::B0, true};
    data::UnknownLabel sample{"Sample", "", std::nullopt, std::nullopt, 1.0F};
    // keep() takes the node over from the unique_ptr and gives back a reference, through which the
    // test sets the producer and connects the output.
    auto& entries = builder.keep(std::make_unique<flow::Source<Entries>>(graph.evaluation_graph(), "Entries"));
    entries.producer = [=] {
        // The order fixes the well indices used by the groups: 0 blank, 1 B0, 2 and 3 sample. Well
        // 2 has a second value, 9.0, that the take-first nodes must ignore.
        return Entries{well(blank, {0.5}), well(b0, {2.5}), well(sample, {1.5, 9.0}), well(sample, {3.5})};
    };
    auto& groups = builder.keep(std::make_unique<flow::Source<Reduced>>(graph.evaluation_graph(), "Groups"));
    // Groups name wells by index: the sample group holds wells 2 and 3, the blank group well 0.
    // The B0 well is in no group.
    groups.producer = [=] { return Reduced{{sample, {}, {2, 3}}, {blank, {}, {0}}}; };

    auto& subtraction = builder.add_subtraction_node(entries.output<0>());
    auto& percentages = builder.add_b0_adjustment_node(subtraction.output<0>());
    auto& firsts = builder.add_take_first_measurement_node(percentages.output<0>());
    // A second node of the same kind, fed with the untouched entries. The groups and the variation
    // build on this one, so their numbers show no subtraction or percentages.
    auto& raw_firsts = builder.add_take_first_measurement_node(entries.output<0>());
    auto& grouped = builder.add_grouped_duplicates_node<double>(groups.output<0>(), raw_firsts.output<0>());
    auto& variation = builder.add_variation_node(groups.output<0>(), raw_firsts.output<0>());
    graph.update();

    EXPECT_EQ(subtraction.name(), "Subtraction");
    EXPECT_EQ(percentages.name(), "B0 Percentage");
    EXPECT_EQ(firsts.name(), "Take First Measurement");
    EXPECT_EQ(raw_firsts.name(), "Take First Measurement");
    EXPECT_EQ(grouped.name(), "Grouped Duplicates");
    EXPECT_EQ(variation.name(), "Variation Concentration");
    // Blank 0.5 off every well, then percent of the B0 (2.0).
    ASSERT_TRUE(firsts.output<0>().value());
    // Samples: 1.5 - 0.5 = 1.0, which is 50 percent of 2.0, and 3.5 - 0.5 = 3.0, which is 150
    // percent. The B0 well keeps its subtracted 2.0 and is not turned into 100.
    EXPECT_THAT(*firsts.output<0>().value(), ElementsAre(0.0, 2.0, 50.0, 150.0));
    ASSERT_TRUE(grouped.output<0>().value());
    EXPECT_THAT(*grouped.output<0>().value(), ElementsAre(ElementsAre(1.5, 3.5), ElementsAre(0.5)));
    ASSERT_TRUE(variation.output<0>().value());
    // The sample group 1.5 and 3.5 has mean 2.5 and standard deviation 1, taken over n, hence 40
    // percent; over n - 1 it would be about 56.6. A group with one value has no variation and
    // gives an empty result, not 0.
    EXPECT_THAT(*variation.output<0>().value(), ElementsAre(std::optional<double>(40.0), std::nullopt));
}

} // namespace
} // namespace plate_assay_test::evaluation_graph
