// The plate evaluation graph of a regression protocol: the standard curve
// fitted to the standards or taken from the protocol, concentrations, the
// standards and samples tables, the curve points, the control tables and the
// per-well values.
#include "plateassayfixture.h"
#include "replicatestandards.h"
#include "standardcurvecases.h"

#include "data/assay/plateevaluationgraph.h"
#include "data/assay/resultmodel.h"
#include "data/fittingsparametersaccessor.h"
#include "data/resultcell.h"
#include "foundation/math/fittingdispatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace plate_assay_test::regression_graph {
namespace {

namespace module_v1 = orv::foundation::data::module::v1;
namespace replicates = orv::test::replicate_standards;
namespace math = orv::foundation::math;
using data::LabelType;
using data::assay::PlateEvaluationGraph;
using math::FittingAlgorithm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;
using Table = data::protocol::PlateProtocol::Table;

Texts parameter_names(const std::vector<math::FittingParameter>& parameters)
{
    Texts names;
    for (const auto& parameter : parameters)
        names.push_back(parameter.name);
    return names;
}

// Points are compared in order. A NaN is near to nothing and fails here, so tests that expect one
// check it with isnan. x, which for samples is found back through the fitted curve, gets the wider
// tolerance.
void expect_points(const std::vector<math::Point2D>& points, const std::vector<std::pair<double, double>>& expected)
{
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        EXPECT_NEAR(points[index].x, expected[index].first, 1e-5) << index;
        EXPECT_NEAR(points[index].y, expected[index].second, 1e-6) << index;
    }
}

Table::Cell number_cell(double value)
{
    return Table::Value{orv::foundation::data::v1::DoubleValue{value}};
}

Table::Cell text_cell(std::string text)
{
    return Table::Value{orv::foundation::data::v1::StringValue{std::move(text)}};
}

// The nodes from the first value of the B0-adjusted groups to the group
// concentrations, with the fitting sub-graph in between.
Texts regression_nodes(const Texts& fitting)
{
    // Several nodes have the same title, so comparing the whole list checks the place and number
    // of the nodes, not the mere presence of a title.
    Texts names{"Measurements",           "Subtraction",          "Duplicate Reduction",  "Reduced To Label",
                "B0 Percentage",          "B0 Percentage",        "Take First Measurement", "Take First Measurement",
                "Grouped Duplicates",     "Take First Measurement", "Variation Concentration"};
    // The fitting nodes sit between the shared ones, so the two forms of the graph differ in this
    // stretch alone.
    names.insert(names.end(), fitting.begin(), fitting.end());
    names.insert(names.end(),
                 {"Take First Measurement", "Take First Measurement", "Take First Measurement", "Grouped Duplicates",
                  "Grouped Duplicates", "Concentration", "Variation Concentration", "Concentration",
                  "Result Table Sample", "Result Sink Sample", "Result Table Column Count", "Filter Samples",
                  "Concentration", "Backfit Points Sample", "Fitting Result Sink Sample", "Result Table Standard",
                  "Result Sink Standard", "Filter Standards", "Known Concentrations", "Backfit Points Standard",
                  "Fitting Result Sink Standard", "Result Table Blanks", "Result Sink Blanks", "Result Table B0",
                  "Result Sink B0", "Plate Well Result", "Plate Well Result Sink"});
    return names;
}

// With a fit, the standards are filtered and turned into points and constraints for the fitter;
// with predefined parameters one node takes the place of these four. The first four titles are
// common to both.
const Texts fitted_form{"Fitting Method",   "Fitting Options", "Image Function Generator", "Parameter Sink",
                        "Standards Filter", "Fitting Points",  "Fitting Constraints",      "Fitter"};
const Texts predefined_form{"Fitting Method", "Fitting Options", "Image Function Generator", "Parameter Sink",
                            "Fitting Parameters"};

// A flagged blank of 0.125 in A1; standards of 1, 2 and 4 in A2 to A4 that
// read a quarter of their concentration above the blank; sample "S1",
// diluted twofold, in A5 and A6 reading 0.7 and 0.8 above the blank; every
// other well reads 0. A linear fit finds y = x / 4.
class PlateRegressionGraphTest : public PlateAssayTest
{
protected:
    // This runs once per fixture, so a test that replaces `protocol` has to set the analysis and
    // the regression again.
    PlateRegressionGraphTest()
    {
        protocol->state.analysis = data::protocol::Analysis::Regression;
        regression(FittingAlgorithm::Linear);
    }

    // Replaces the whole configuration. A changed algorithm is picked up by the next settle, but
    // the choice between a fit and predefined parameters decides which nodes are made, so start()
    // has to follow a change of `predefined`.
    void regression(FittingAlgorithm algorithm, bool predefined = false)
    {
        data::protocol::PlateProtocol::RegressionConfig config;
        // The cast needs both enums to number their algorithms alike.
        config.fitting_algorithm = static_cast<module_v1::FittingAlgorithm>(algorithm);
        config.predefined_parameters = predefined;
        protocol->state.regression = config;
    }

    // One component with a single row without cells, to which the well is assigned as row 0. A
    // second call would add another component, not a duplicate of the first.
    void add_blank(std::size_t well, bool subtract = true)
    {
        const auto blanks = protocol->add_test_component("Blank", "BK", module_v1::SubtractionWellDataTableConfig{subtract},
                                                         {}, {{}});
        protocol->assign_well(well, blanks->id, 0);
    }

    // The flag is on for these B0s, which is what brings the b0 columns into the tables.
    void add_b0(std::size_t well)
    {
        const auto b0s = protocol->add_test_component("B0", "B0", module_v1::B0WellDataTableConfig{true}, {}, {{}});
        protocol->assign_well(well, b0s->id, 0);
    }

    // Standards of the given concentrations (an empty cell for NaN) in the
    // wells from `first_well` on.
    void add_standards(std::size_t first_well, const std::vector<double>& concentrations)
    {
        // One row of one cell per standard. An empty cell still makes a row, so row numbers and
        // wells stay in step with `concentrations`.
        std::vector<std::vector<Table::Cell>> rows;
        for (const double concentration : concentrations)
            rows.push_back({std::isnan(concentration) ? Table::Cell{} : number_cell(concentration)});
        const auto standards = protocol->add_test_component(
            "Standards", "ST", module_v1::StandardDataTableConfig{"mg/l"}, {"concentration"}, rows);
        // Standard n sits in the single well first_well + n; tests with duplicate standards assign
        // their wells themselves.
        for (std::size_t row = 0; row < concentrations.size(); ++row)
            protocol->assign_well(first_well + row, standards->id, static_cast<int>(row));
    }

    void add_sample(const std::vector<std::size_t>& wells)
    {
        // The wells share row 0, which makes them duplicates of one sample. Its dilution of 2
        // doubles the concentration read from the curve.
        const auto samples = protocol->add_test_component("Samples", "SP", module_v1::SampleWellDataTableConfig{},
                                                          {"id", "dilution"}, {{text_cell("S1"), number_cell(2.0)}});
        for (const std::size_t well : wells)
            protocol->assign_well(well, samples->id, 0);
    }

    void lay_out_plate()
    {
        // The wells from 6 on stay unassigned, so the value that measure_plate() gives to well 6
        // enters no table of this layout.
        add_blank(0);
        add_standards(1, {1.0, 2.0, 4.0});
        add_sample({4, 5});
    }

    // One endpoint readout: the given wells' values, 0 elsewhere.
    void measure(const std::map<std::size_t, double>& values)
    {
        // The zeros are written over whatever readout() filled in, so a well that the map leaves
        // out has a known value. The map's indices must lie within the 96 wells.
        PlateMeasurement measurement = readout(96, 0.0);
        for (auto& reading : measurement.values)
            reading.value = 0.0;
        for (const auto& [well, value] : values)
            measurement.values[well].value = value;
        // The reading goes into the assay of the moment. start() makes a new one, so a measurement
        // has to come after it.
        assay->add_endpoint_measurement(measurement);
    }

    void measure_plate()
    {
        // The standards read 0.125 + c / 4: 0.375, 0.625 and 1.125 for 1, 2 and 4. The samples
        // read 0.825 and 0.925, so 0.7 and 0.8 once the blank is off. Well 6 holds 1.125, which
        // counts in the test that puts a B0 there.
        measure({{0, 0.125}, {1, 0.375}, {2, 0.625}, {3, 1.125}, {4, 0.825}, {5, 0.925}, {6, 1.125}});
    }

    // The graph over the protocol as it is now.
    void start()
    {
        // The graph and the connections below are tied to this assay, so they are made after it
        // and again at each start. The layout has to be in the protocol by now.
        remake_assay();
        graph = std::make_unique<PlateEvaluationGraph>(assay);
        // Qt drops a connection when its context object is deleted. Replacing the recorder thus
        // ends the connections of an earlier start(), and a write is not noted twice.
        recorder = std::make_unique<QObject>();
        // The three signals write into one list, which keeps their order across kinds.
        QObject::connect(assay->fitting_parameters(), &data::FittingsParametersAccessor::parameters_reset,
                         recorder.get(), [this] { writes.emplace_back("parameters"); });
        // The number is the label type's enum value: 0 for blanks, 1 for B0s, 2 for standards and
        // 3 for samples.
        QObject::connect(assay.get(), &data::assay::BaseAssay::fitting_result_changed, recorder.get(),
                         [this](LabelType type) { writes.push_back(fmt::format("points({})", static_cast<int>(type))); });
        QObject::connect(assay.get(), &data::assay::BaseAssay::result_changed, recorder.get(),
                         [this](LabelType type) { writes.push_back(fmt::format("table({})", static_cast<int>(type))); });
    }

    // One settle; what it wrote into the assay, in order.
    Texts settle()
    {
        // Writes and log are emptied first, so what a test sees and what fitter_failures() counts
        // belong to this settle alone.
        writes.clear();
        log->clear();
        graph->update();
        return writes;
    }

    int fitter_failures(int code) const
    {
        // The line is looked for within each message, so a prefix or further text around it
        // doesn't hide it.
        const std::string line = fmt::format("Fitter failed with error code {}", code);
        int found = 0;
        for (const auto& message : log->messages()) {
            if (message.text.find(line) != std::string::npos)
                ++found;
        }
        return found;
    }

    std::vector<math::FittingParameter> assay_parameters() const { return assay->fitting_parameters()->parameters(); }

    std::unique_ptr<PlateEvaluationGraph> graph;
    std::unique_ptr<QObject> recorder;
    Texts writes;
};

TEST_F(PlateRegressionGraphTest, NodesInCreationOrderForBothForms)
{
    // The nodes are there without a component or a measurement, so the list can be checked on a
    // bare protocol.
    start();
    EXPECT_EQ(listed_nodes(*graph), regression_nodes(fitted_form));
    regression(FittingAlgorithm::Linear, true);
    start();
    EXPECT_EQ(listed_nodes(*graph), regression_nodes(predefined_form));
}

TEST_F(PlateRegressionGraphTest, LinearCurveGivesTablesConcentrationsAndCurvePoints)
{
    lay_out_plate();
    start();
    measure_plate();
    // The second round settles with nothing changed and must write the same again, in the same
    // order and with the same results.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The parameters come first, as tables and points need the curve. Samples are written
        // before standards, and the control tables last, because they are padded to a column count
        // that must be known by then.
        EXPECT_THAT(settle(), ElementsAre("parameters", "table(3)", "points(3)", "table(2)", "points(2)", "table(0)",
                                          "table(1)"));
        // The flagged blank gives the corrected keys, and the sample's two wells give the mean and
        // the variations. There is no B0 and so no b0 key.
        const Texts header{"name",  "well", "readout", "corrected", "mean corrected", "variation corrected",
                           "variation concentration"};
        auto samples_header = header;
        samples_header.insert(samples_header.end(), {"dilution", "concentration"});
        auto standards_header = header;
        standards_header.insert(standards_header.end(), {"standard concentration", "concentration"});
        // In the row checked next, 0.7 and 0.8 have the mean 0.75 and the deviation 0.05, which is
        // 6.67 %. The wells' concentrations are 2.8 * 2 = 5.6 and 3.2 * 2 = 6.4, with mean 6 and
        // deviation 0.4, again 6.67 %.
        EXPECT_EQ(assay->result_header(LabelType::Sample), samples_header);
        // The group's mean 0.75 maps to 3, times the dilution 2.
        EXPECT_THAT(shown_rows(*assay, LabelType::Sample),
                    ElementsAre(ElementsAre("S1", "A5\nA6", "0.825 OD\n0.925 OD", "0.700 OD\n0.800 OD", "0.750 OD",
                                            "6.67 %", "6.67 %", "2", "6.000 mg/l")));
        EXPECT_EQ(assay->result_header(LabelType::Standard), standards_header);
        // Each standard has one well, so the variation cells stay empty although the sample's
        // duplicates put the columns there. The last two cells agree because the readings lie on
        // the line: (0.375 - 0.125) / 0.25 = 1.
        EXPECT_THAT(shown_rows(*assay, LabelType::Standard),
                    ElementsAre(ElementsAre("Standards #0", "A2", "0.375 OD", "0.250 OD", "0.250 OD", "", "",
                                            "1.000 mg/l", "1.000 mg/l"),
                                ElementsAre("Standards #1", "A3", "0.625 OD", "0.500 OD", "0.500 OD", "", "",
                                            "2.000 mg/l", "2.000 mg/l"),
                                ElementsAre("Standards #2", "A4", "1.125 OD", "1.000 OD", "1.000 OD", "", "",
                                            "4.000 mg/l", "4.000 mg/l")));
        // The figures on the fit's quality stand in the same list, after the two parameters of the
        // line. The values are addressed by position: 0 is the slope, 1 the intercept.
        EXPECT_THAT(parameter_names(assay_parameters()), ElementsAre("m", "c", "SSE", "R²"));
        EXPECT_NEAR(math::numeric_value(assay_parameters().at(0)), 0.25, 1e-6);
        EXPECT_NEAR(math::numeric_value(assay_parameters().at(1)), 0.0, 1e-6);
        // Per well: the samples back-fitted and diluted, the standards at
        // their known concentrations.
        expect_points(assay->fitting_result(LabelType::Sample), {{5.6, 0.7}, {6.4, 0.8}});
        // The y values are blank-corrected: the raw 0.375 appears as 0.25.
        expect_points(assay->fitting_result(LabelType::Standard), {{1.0, 0.25}, {2.0, 0.5}, {4.0, 1.0}});
        // The samples table has nine columns and the control tables are padded to the same width,
        // here with three keys and six empty ones.
        EXPECT_THAT(assay->result_header(LabelType::Blank),
                    ElementsAre("name", "well", "readout", "", "", "", "", "", ""));
        EXPECT_THAT(shown_rows(*assay, LabelType::Blank),
                    ElementsAre(ElementsAre("Blank", "A1", "0.125 OD", "", "", "", "", "", "")));
        // The header is made even without a B0 on the plate; the flagged blank and the sample's
        // duplicates are enough for its corrected and mean columns.
        EXPECT_THAT(assay->result_header(LabelType::B0),
                    ElementsAre("name", "well", "readout", "corrected", "mean corrected", "", "", "", ""));
        EXPECT_THAT(assay->result(LabelType::B0), IsEmpty());
        // Well 4 is A5. The raw value is kept as it was measured and can be compared exactly; the
        // processed one is the result of a subtraction and gets a tolerance.
        EXPECT_EQ(assay->plate_raw_well_values(0).at(4), 0.825);
        EXPECT_NEAR(assay->plate_processed_well_values(0).at(4), 0.7, 1e-6);
    }
}

TEST_F(PlateRegressionGraphTest, HeaderWidthFollowsBlankB0AndDuplicates)
{
    // A flagged blank and a flagged B0 of two components, each on row 0.
    add_blank(0);
    // Well 6 reads 1.125 in measure_plate(), so 1.0 after the blank, which gives the B0 percentage
    // a mean to divide by.
    add_b0(6);
    add_standards(1, {1.0, 2.0, 4.0});
    add_sample({4, 5});
    start();
    measure_plate();
    settle();
    // The b0 keys come between the corrected and the variation keys, so the columns behind them
    // move right by two: an index that fits one layout doesn't fit another.
    const Texts middle{"name",    "well",           "readout",     "corrected", "mean corrected", "b0", "mean b0",
                       "variation corrected", "variation concentration"};
    auto samples = middle;
    samples.insert(samples.end(), {"dilution", "concentration"});
    auto standards = middle;
    standards.insert(standards.end(), {"standard concentration", "concentration"});
    EXPECT_EQ(assay->result_header(LabelType::Sample), samples);
    EXPECT_EQ(assay->result_header(LabelType::Standard), standards);

    // Neither flagged controls nor duplicates: the shortest tables.
    protocol = orv::test::TestPlateProtocol::create();
    // The new protocol has none of the settings the constructor made, so they are set again before
    // the assay is remade.
    protocol->state.analysis = data::protocol::Analysis::Regression;
    regression(FittingAlgorithm::Linear);
    // The blank is still on the plate but not subtracted, and the sample has one well, so the
    // corrected, mean and variation keys disappear.
    add_blank(0, false);
    add_standards(1, {1.0, 2.0, 4.0});
    add_sample({4});
    start();
    measure_plate();
    settle();
    EXPECT_THAT(assay->result_header(LabelType::Sample),
                ElementsAre("name", "well", "readout", "dilution", "concentration"));
    EXPECT_THAT(assay->result_header(LabelType::Standard),
                ElementsAre("name", "well", "readout", "standard concentration", "concentration"));
    // The samples table is five columns wide here, hence two empty keys after the blank's three.
    EXPECT_THAT(assay->result_header(LabelType::Blank), ElementsAre("name", "well", "readout", "", ""));
}

// A standard row left empty is a protocol error; an assay made from it
// anyway fits through the standards that have a concentration, and the
// empty one shows none.
TEST_F(PlateRegressionGraphTest, AStandardWithoutConcentrationNeverReachesTheFit)
{
    add_blank(0);
    // NaN makes add_standards() leave the cell empty, while the well is assigned and measured like
    // the others.
    add_standards(1, {std::nan(""), 2.0, 4.0});
    add_sample({4, 5});
    start();
    // Taken as 1, the empty standard's reading would pull the line off x / 4.
    measure({{0, 0.125}, {1, 1.025}, {2, 0.625}, {3, 1.125}, {4, 0.825}, {5, 0.925}});
    settle();
    // The two remaining standards, (2, 0.5) and (4, 1), give the slope 0.5 / 2 = 0.25 and the
    // intercept 0.
    EXPECT_NEAR(math::numeric_value(assay_parameters().at(0)), 0.25, 1e-6);
    EXPECT_NEAR(math::numeric_value(assay_parameters().at(1)), 0.0, 1e-6);
    const auto standards = assay->fitting_result(LabelType::Standard);
    // The empty standard keeps its point, with NaN for the concentration, so positions still match
    // the rows of the component.
    ASSERT_EQ(standards.size(), 3U);
    EXPECT_TRUE(std::isnan(standards[0].x));
    EXPECT_EQ(standards[1].x, 2.0);
    // Column 7 is the standard concentration, after the seven keys that open the table when a
    // blank is subtracted and a sample has duplicates.
    EXPECT_EQ(shown_rows(*assay, LabelType::Standard).at(0).at(7), "quantity-out-of-range");
}

// Standards in duplicate, one well of the second reading a value that is
// not a finite number: the fit leaves that well out, and so do the
// standard's mean, variations and back-fitted concentration in the table
// and its CSV; the well shows as left out, in the corrected readings with a
// blank correction and in the readings without.
TEST_F(PlateRegressionGraphTest, AStandardsTableTakesTheReadingsTheCurveTook)
{
    const double left_out_values[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity()};
    const std::string left_out = qtTrId("reading-left-out").toStdString();
    // Two blank settings against three readings make six plates, each built on a new protocol so
    // that no component or result carries over.
    for (const bool blank : {true, false}) {
        for (const double odd : left_out_values) {
            SCOPED_TRACE(fmt::format("{}, reading {}", blank ? "blank corrected" : "no blank", odd));
            protocol = orv::test::TestPlateProtocol::create();
            protocol->state.analysis = data::protocol::Analysis::Regression;
            regression(FittingAlgorithm::Linear);
            add_blank(0, blank);
            std::vector<std::vector<Table::Cell>> rows{{number_cell(1.0)}, {number_cell(2.0)}, {number_cell(4.0)}};
            const auto standards = protocol->add_test_component(
                "Standards", "ST", module_v1::StandardDataTableConfig{"mg/l"}, {"concentration"}, rows);
            // Row n takes the wells 1 + 2n and 2 + 2n. Row 1 thus has the wells 3 and 4, shown as
            // A4 and A5, and well 4 gets the odd reading.
            for (std::size_t row = 0; row < 3; ++row) {
                protocol->assign_well(1 + 2 * row, standards->id, static_cast<int>(row));
                protocol->assign_well(2 + 2 * row, standards->id, static_cast<int>(row));
            }
            add_sample({7});
            start();
            // The blank well reads 0.125 in both settings. The other wells get it on top just when
            // it will be subtracted, so the values that reach the fit are concentration / 4 either
            // way.
            const double offset = blank ? 0.125 : 0.0;
            measure({{0, 0.125}, {1, offset + 0.25}, {2, offset + 0.25}, {3, offset + 0.5}, {4, odd},
                     {5, offset + 1.0}, {6, offset + 1.0}, {7, offset + 0.75}});
            settle();
            // The partner well reads 0.5 at concentration 2, which is on the line y = x / 4, so
            // the slope holds without the odd well; a NaN or an infinity taken into the fit would
            // leave no such slope.
            EXPECT_NEAR(math::numeric_value(assay_parameters().at(0)), 0.25, 1e-6);

            const auto header = assay->result_header(LabelType::Standard);
            // The columns differ between the two settings, so they are found by key. A key that
            // isn't there gives the header's size, and at() then throws, since row and header are
            // equally long.
            const auto column = [&header](const char* key) {
                return static_cast<std::size_t>(std::find(header.begin(), header.end(), key) - header.begin());
            };
            const auto row = shown_rows(*assay, LabelType::Standard).at(1);
            ASSERT_EQ(row.size(), header.size());
            EXPECT_EQ(row.at(column("well")), "A4\nA5");
            const auto fitted = row.at(column(blank ? "corrected" : "readout"));
            // Both wells keep their line in the cell: the marker stands in the second well's
            // place, so the lines still match the well names.
            EXPECT_EQ(fitted, "0.500 OD\n" + left_out);
            if (blank)
                EXPECT_EQ(row.at(column("mean corrected")), "0.500 OD");
            // One reading is left of two, and a variation needs at least two.
            EXPECT_EQ(row.at(column("variation corrected")), "");
            EXPECT_EQ(row.at(column("variation concentration")), "");
            EXPECT_EQ(row.at(column("concentration")), "2.000 mg/l");

            const auto model = std::make_shared<data::assay::ResultModel>(assay, LabelType::Standard);
            const auto csv = model->to_csv(QStringLiteral("."), QStringLiteral(",")).toStdString();
            EXPECT_NE(csv.find(left_out), std::string::npos) << csv;
            // The concentration is the last column, so its value ends the line. The unit isn't
            // part of the value here, unlike in the table's "2.000 mg/l".
            EXPECT_NE(csv.find(",2.000\n"), std::string::npos) << csv;
        }
    }
}

// Two blank rows of one blank component: a criterion over a blank-corrected
// sample passes or fails as the samples table's corrected value says.
TEST_F(PlateRegressionGraphTest, ValidationCriteriaSeeTheCorrectedValueOfTheTables)
{
    // Each row is a separate entry of the same blank, not a duplicate well of one row. What gets
    // subtracted is the mean of both, (0.10 + 0.12) / 2 = 0.11.
    const auto blanks = protocol->add_test_component("Blank", "BK", module_v1::SubtractionWellDataTableConfig{true},
                                                     {}, {{}, {}});
    protocol->assign_well(0, blanks->id, 0);
    protocol->assign_well(1, blanks->id, 1);
    add_standards(2, {1.0, 2.0, 4.0});
    add_sample({5});
    struct Case
    {
        const char* formula;
        const char* status;
    };
    // The corrected sample is 1.0 - 0.11 = 0.89, and the bounds enclose it closely: subtracting
    // the first blank alone would give 0.90 and break the second formula, the second blank alone
    // would give 0.88 and break the first. The third formula makes sure that a criterion can fail.
    const Case cases[] = {
        {"SP_0[0] > 0.885", "pass"},
        {"SP_0[0] < 0.895", "pass"},
        {"SP_0[0] > 0.895", "fail"},
    };
    for (const auto& c : cases) {
        data::protocol::BaseProtocol::Criterion criterion;
        criterion.enabled = true;
        criterion.name = c.formula;
        criterion.formula.text = c.formula;
        criterion.formula.use_blank_correction = true;
        // The current count as position appends the criterion, so the results come in the order of
        // `cases`.
        protocol->add_validation_criteria(static_cast<std::size_t>(protocol->validation_criteria_count()), criterion);
    }
    start();
    // The standards read 0.11 + c / 4, so they lie on the usual line once the blanks' mean is off.
    measure({{0, 0.10}, {1, 0.12}, {2, 0.36}, {3, 0.61}, {4, 1.11}, {5, 1.0}});
    settle();

    // The tables subtract the blank's mean, 0.11.
    EXPECT_EQ(shown_rows(*assay, LabelType::Sample).at(0).at(3), "0.890 OD");
    const auto results = assay->validation_result();
    // Fatal, because the loop uses the results' positions as indices into `cases`.
    ASSERT_EQ(results.size(), std::size(cases));
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i].at(0), cases[i].status) << cases[i].formula;
}

// Standards in duplicate, as plates usually hold them, and sample readings
// below, inside and above the standards: an interpolating curve gives the
// concentrations that single standards at the duplicates' mean readings give.
class PlateReplicateStandardsTest : public PlateRegressionGraphTest
{
protected:
    // The samples' concentrations and the fit's error shown for the standards.
    orv::test::standard_curve_cases::Evaluate shown_evaluation()
    {
        // The second callable reads the error from the assay that the latest
        // sample_concentrations() left, so it has a meaning after the first has run. Both hold
        // `this` and must not outlive the fixture.
        return orv::test::standard_curve_cases::shown_with_error(
            [this](FittingAlgorithm algorithm, const replicates::Standards& standards,
                   const std::vector<double>& readings) { return sample_concentrations(algorithm, standards, readings); },
            [this] { return assay->fitting_error(); });
    }

    // The samples' back-fitted concentrations, one sample well per reading
    // after the standards' wells.
    std::vector<double> sample_concentrations(FittingAlgorithm algorithm, const replicates::Standards& standards,
                                              const std::vector<double>& readings)
    {
        // A call builds a plate of its own, so one test can go through several algorithms and
        // standards without traces of an earlier fit.
        protocol = orv::test::TestPlateProtocol::create();
        protocol->state.analysis = data::protocol::Analysis::Regression;
        regression(algorithm);
        std::vector<std::vector<Table::Cell>> standard_rows;
        for (const auto& standard : standards)
            standard_rows.push_back({number_cell(standard.concentration)});
        const auto standard_component = protocol->add_test_component(
            "Standards", "ST", module_v1::StandardDataTableConfig{"mg/l"}, {"concentration"}, standard_rows);
        std::vector<std::vector<Table::Cell>> sample_rows;
        // A row of its own per reading keeps the samples from being averaged as duplicates, and
        // the dilution of 1 leaves the concentration as the curve gives it.
        for (std::size_t row = 0; row < readings.size(); ++row)
            sample_rows.push_back({text_cell(fmt::format("S{}", row)), number_cell(1.0)});
        const auto sample_component = protocol->add_test_component(
            "Samples", "SP", module_v1::SampleWellDataTableConfig{}, {"id", "dilution"}, sample_rows);

        std::map<std::size_t, double> values;
        std::size_t well = 0;
        // Standards take the wells from 0 on, one per reading, and the readings of one standard
        // share its row, which makes them duplicates. The samples follow in the next wells. No
        // blank is laid out, so nothing is subtracted from the readings.
        for (std::size_t row = 0; row < standards.size(); ++row) {
            for (const double reading : standards[row].readings) {
                protocol->assign_well(well, standard_component->id, static_cast<int>(row));
                values[well++] = reading;
            }
        }
        for (std::size_t row = 0; row < readings.size(); ++row) {
            protocol->assign_well(well, sample_component->id, static_cast<int>(row));
            values[well++] = readings[row];
        }
        // The values wait in the map until the layout is complete and there is a new assay to put
        // them in.
        start();
        measure(values);
        settle();
        std::vector<double> concentrations;
        // There is one point per sample well, so the result lines up with `readings`; a
        // concentration that can't be found shows as NaN, not as a shorter list.
        for (const auto& point : assay->fitting_result(LabelType::Sample))
            concentrations.push_back(point.x);
        return concentrations;
    }
};

TEST_F(PlateReplicateStandardsTest, InterpolatingFitsTakeDuplicateStandardsAtTheirMean)
{
    // The shared check chooses the algorithm, the standards and the readings, and gets back what
    // the whole graph makes of them.
    replicates::expect_duplicates_read_as_their_mean(
        [this](FittingAlgorithm algorithm, const replicates::Standards& standards, const std::vector<double>& readings) {
            return sample_concentrations(algorithm, standards, readings);
        });
}

TEST_F(PlateReplicateStandardsTest, StandardReadingsThatAreNotNumbersPlaceNoPoint)
{
    orv::test::standard_curve_cases::expect_non_finite_readings_left_out(shown_evaluation());
}

TEST_F(PlateReplicateStandardsTest, TooFewFiniteStandardsShowTheErrorAndNoConcentration)
{
    // The evaluation hands over the fitting error along with the concentrations, so one check can
    // look at both for the same plate.
    orv::test::standard_curve_cases::expect_too_few_finite_standards_fail(shown_evaluation());
}

TEST_F(PlateReplicateStandardsTest, TooFewDistinctConcentrationsShowTheErrorAndNoConcentration)
{
    orv::test::standard_curve_cases::expect_too_few_concentrations_fail(shown_evaluation());
}

TEST_F(PlateReplicateStandardsTest, SplineIsRefusedWhereItIsNoFunctionOfTheConcentration)
{
    orv::test::standard_curve_cases::expect_spline_only_as_a_function(shown_evaluation());
}

TEST_F(PlateRegressionGraphTest, PredefinedParametersAreTheCurveAndTheStandardsTableIsNotStored)
{
    lay_out_plate();
    regression(FittingAlgorithm::Linear, true);
    start();
    auto parameters = math::parameter_template(FittingAlgorithm::Linear);
    // Position 0 is the slope and 1 the intercept: the same y = x / 4 that a fit would find, so
    // the sample must come to 6 mg/l again.
    parameters.at(0).value = 0.25;
    parameters.at(1).value = 0.0;
    // Set on the protocol after start(): the settle reads the values from there, so new values
    // need no new graph.
    protocol->fitting_parameters()->set_parameters(parameters);
    // A standards table put in beforehand serves as the probe: if a settle stored one, even an
    // empty one, this header would be gone.
    assay->set_result(LabelType::Standard, {"earlier"}, {{data::ResultCell{std::string("kept")}}});
    measure_plate();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // table(2) is absent while points(2) is still written, so the standards remain available
        // as points.
        EXPECT_THAT(settle(), ElementsAre("parameters", "table(3)", "points(3)", "points(2)", "table(0)", "table(1)"));
        // Compared as a whole: the assay takes over the protocol's parameters as they are, with
        // nothing added or changed.
        EXPECT_EQ(assay_parameters(), protocol->fitting_parameters()->parameters());
        EXPECT_THAT(assay->result_header(LabelType::Standard), ElementsAre("earlier"));
        EXPECT_EQ(shown_rows(*assay, LabelType::Sample).at(0).back(), "6.000 mg/l");
        expect_points(assay->fitting_result(LabelType::Standard), {{1.0, 0.25}, {2.0, 0.5}, {4.0, 1.0}});
    }
}

TEST_F(PlateRegressionGraphTest, AFailedFitGivesNoConcentrationAndLeavesNoEarlierCurve)
{
    lay_out_plate();
    regression(FittingAlgorithm::FourPL);
    start();
    measure_plate();
    // Three standard wells are too few for four parameters: without a
    // curve the tables and points are written with no concentration.
    const Texts without_curve{"table(3)", "points(3)", "table(2)", "points(2)", "table(0)", "table(1)"};
    for (int round = 0; round < 2; ++round) {
        // No "parameters" among the writes, as the assay holds none that would have to go; the
        // tables are written all the same.
        EXPECT_EQ(settle(), without_curve);
        // settle() empties the log, so this is one message per settle: the failure is reported
        // once for the graph, not once per table.
        EXPECT_EQ(fitter_failures(1), 1);
        EXPECT_EQ(shown_rows(*assay, LabelType::Sample).at(0).back(), qtTrId("quantity-out-of-range").toStdString());
        const auto points = assay->fitting_result(LabelType::Sample);
        // Both sample wells keep their points, with NaN for the concentration, so a failed fit
        // doesn't shorten the list.
        ASSERT_EQ(points.size(), 2U);
        EXPECT_TRUE(std::isnan(points[0].x));
    }

    // The curve of an earlier settle goes with the fit that fails.
    protocol->state.regression->fitting_algorithm = module_v1::FittingAlgorithm::Linear;
    // No start() here: the graph that already exists picks up the changed algorithm.
    settle();
    EXPECT_EQ(shown_rows(*assay, LabelType::Sample).at(0).back(), "6.000 mg/l");
    protocol->state.regression->fitting_algorithm = module_v1::FittingAlgorithm::FourPL;
    // Now there are parameters of the linear fit to remove, and their removal is a write of its
    // own, ahead of the tables.
    Texts failed{"parameters"};
    failed.insert(failed.end(), without_curve.begin(), without_curve.end());
    EXPECT_EQ(settle(), failed);
    EXPECT_EQ(fitter_failures(1), 1);
    // The linear fit's parameters must not stay beside a fit that failed, and the sample's 6.000
    // mg/l has to go with them.
    EXPECT_THAT(assay_parameters(), IsEmpty());
    EXPECT_EQ(shown_rows(*assay, LabelType::Sample).at(0).back(), qtTrId("quantity-out-of-range").toStdString());
    EXPECT_EQ(assay->fitting_error(), math::fitting_error::too_few_samples);
}

TEST_F(PlateRegressionGraphTest, NoAlgorithmWithPredefinedParametersFindsNoConcentration)
{
    lay_out_plate();
    // This form of the graph has no fitter, so the concentration is missing for want of a curve,
    // not because a fit failed.
    regression(FittingAlgorithm::None, true);
    start();
    measure_plate();
    settle();
    const auto sample = shown_rows(*assay, LabelType::Sample).at(0);
    EXPECT_EQ(sample.back(), qtTrId("quantity-out-of-range").toStdString());
    const auto points = assay->fitting_result(LabelType::Sample);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_TRUE(std::isnan(points[0].x));
}

TEST_F(PlateRegressionGraphTest, WithoutSampleComponentsTheStandardsAreStillEvaluated)
{
    add_blank(0);
    add_standards(1, {1.0, 2.0, 4.0});
    start();
    measure_plate();
    settle();
    // No sample components: the dilution flag is off, the standards are
    // fitted and back-fitted as ever.
    expect_points(assay->fitting_result(LabelType::Standard), {{1.0, 0.25}, {2.0, 0.5}, {4.0, 1.0}});
    // Row 2 is the standard in A4, which reads 1.0 above the blank: 1.0 / 0.25 = 4.
    EXPECT_EQ(shown_rows(*assay, LabelType::Standard).at(2).back(), "4.000 mg/l");
    // The wells 4 and 5 are measured but assigned to no sample, so they make no row.
    EXPECT_THAT(assay->result(LabelType::Sample), IsEmpty());
}

TEST_F(PlateRegressionGraphTest, WithoutRegressionSettingsTheFitFailsAndTheTablesHaveNoConcentration)
{
    lay_out_plate();
    // The constructor sets a regression; taking it away leaves the analysis on Regression with no
    // algorithm named.
    protocol->state.regression.reset();
    start();
    measure_plate();
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(settle(), ElementsAre("table(3)", "points(3)", "table(2)", "points(2)", "table(0)", "table(1)"));
        // Code 0 goes with the missing method, where too few standards give code 1.
        EXPECT_EQ(fitter_failures(0), 1);
    }
    EXPECT_EQ(shown_rows(*assay, LabelType::Sample).at(0).back(), qtTrId("quantity-out-of-range").toStdString());
    EXPECT_EQ(shown_rows(*assay, LabelType::Standard).at(0).back(), qtTrId("quantity-out-of-range").toStdString());
    EXPECT_EQ(assay->fitting_error(), math::fitting_error::no_method);
    // The per-well values don't depend on the curve: well 1 still has its raw reading of 0.375.
    EXPECT_EQ(assay->plate_raw_well_values(0).at(1), 0.375);
}

} // namespace
} // namespace plate_assay_test::regression_graph
