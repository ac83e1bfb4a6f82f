// The regression evaluation of a Pimrose assay over the real assay and
// protocol: the standard curve fitted or taken from the protocol, the
// back-fitted standards and samples, the listed blanks and what each settle
// writes into the assay.
#include "pimroseevaluationgraphfixture.h"
#include "shownconcentrations.h"
#include "tests/data/assay/replicatestandards.h"
#include "tests/data/assay/standardcurvecases.h"

#include "data/assay/resultmodel.h"
#include "data/fittingsparametersaccessor.h"
#include "foundation/math/fitting.h"
#include "foundation/math/fittingdispatch.h"
#include "foundation/math/fittingparameter.h"

#include <QObject>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pimrose_assay_test::regression {
namespace {

using data::LabelType;
using data::protocol::Analysis;
using orv::foundation::math::FittingAlgorithm;
using orv::foundation::math::FittingParameter;
using orv::foundation::math::numeric_value;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;
using CurvePoints = std::vector<orv::foundation::math::Point2D>;

// The protocol's three structure switches.
struct Structure
{
    // When set, offset() raises the standards' and the sample's readings by 0.125 and
    // add_entries() measures a blank of that value.
    bool blank = false;
    // When set, the curve is fitted to measured standards; otherwise the protocol's own parameters
    // serve as the curve, so a test has to put them in first.
    bool standard = false;
    // When set, a back-fitted sample concentration is multiplied by the sample's factor, so 3 at a
    // factor of 2 becomes 6.
    bool dilution = false;
};

std::string describe(Structure structure)
{
    return fmt::format("blank {}, standard {}, dilution {}", structure.blank, structure.standard, structure.dilution);
}

// Gives the eight combinations with the dilution switch changing fastest, from all off to all on.
std::vector<Structure> every_structure()
{
    std::vector<Structure> all;
    for (const bool blank : {false, true}) {
        for (const bool standard : {false, true}) {
            for (const bool dilution : {false, true})
                all.push_back({blank, standard, dilution});
        }
    }
    return all;
}

// Every write of one settle, in order, as "parameters", "points(<label>)",
// "table(<label>)" and "validation".
const Texts full_settle{"parameters", "points(2)", "table(2)", "table(0)", "points(3)", "table(3)", "validation"};

// Standards whose readings above the blank are a quarter of their
// concentration, a sample reading 0.75 above the blank diluted twofold, and
// a blank of 0.125: every reading exact in single precision, so the linear
// fit finds y = x / 4 and the sample's concentration is 3, undiluted 6.
class PimroseRegressionTest : public PimroseEvaluationGraphTest
{
protected:
    // Sets up the protocol only. It comes before start() or start_recording(), which build the
    // graph from these settings; tests that change the protocol later go through assay->protocol()
    // instead.
    void make_regression(Structure wanted, FittingAlgorithm algorithm = FittingAlgorithm::Linear)
    {
        // Kept because offset() and add_entries() read it to produce readings that match the
        // switches.
        structure = wanted;
        protocol->set_analysis(Analysis::Regression);
        protocol->set_with_blank(wanted.blank);
        protocol->set_with_standard(wanted.standard);
        protocol->set_with_dilution(wanted.dilution);
        protocol->set_fitting_algorithm(algorithm);
        protocol->set_evaluation_unit("mg/l");
    }

    // The protocol's own curve y = x / 4.
    void predefine_quarter_curve()
    {
        // Index 0 is the slope m and index 1 the intercept c, in the order expect_quarter_line()
        // checks.
        protocol->fitting_parameters()->set_parameter_value(0, 0.25);
        protocol->fitting_parameters()->set_parameter_value(1, 0.0);
    }

    // With a criterion present, a settle also writes "validation"; tests that leave this call out
    // expect a list of writes without that entry.
    void add_criterion()
    {
        data::protocol::BaseProtocol::Criterion criterion;
        criterion.enabled = true;
        criterion.name = "sample read";
        criterion.formula.text = "X[0] > 0";
        protocol->add_validation_criteria(0, criterion);
    }

    // The graph over a new assay, with every write into the assay recorded.
    void start_recording()
    {
        // The assay has to exist before its signals can be connected, so start() comes first.
        start();
        // Replacing the recorder destroys the previous one, and Qt drops the connections that had
        // it as their context. When a test loops over structures, only the current assay therefore
        // adds to the writes.
        recorder = std::make_unique<QObject>();
        QObject::connect(assay->fitting_parameters(), &data::FittingsParametersAccessor::parameters_reset,
                         recorder.get(), [this] { writes.emplace_back("parameters"); });
        QObject::connect(assay.get(), &PimroseAssay::fitting_result_changed, recorder.get(),
                         [this](LabelType type) { writes.push_back(fmt::format("points({})", static_cast<int>(type))); });
        QObject::connect(assay.get(), &PimroseAssay::result_changed, recorder.get(),
                         [this](LabelType type) { writes.push_back(fmt::format("table({})", static_cast<int>(type))); });
        QObject::connect(assay.get(), &PimroseAssay::validation_result_changed, recorder.get(),
                         [this] { writes.emplace_back("validation"); });
    }

    // One settle; returns what it wrote.
    Texts settle()
    {
        // Anything recorded while measurements were added or the protocol was changed is dropped
        // here, so the result holds only what this update wrote.
        writes.clear();
        // The log starts empty too, which lets a test expect exactly one warning per settle, even
        // when the same fit fails twice in a row.
        log->clear();
        graph->update();
        return writes;
    }

    // Equals the reading add_entries() gives the blank, so subtracting the blank brings every
    // reading back to concentration / 4.
    double offset() const { return structure.blank ? 0.125 : 0.0; }

    // The samples' back-fitted concentrations over standards measured in
    // cuvettes of their readings, one sample cuvette per reading.
    std::vector<double> cuvette_concentrations(FittingAlgorithm algorithm,
                                               const orv::test::replicate_standards::Standards& standards,
                                               const std::vector<double>& readings)
    {
        // Each call sets the protocol again and starts over with a new assay, so no curve or
        // measurement of an earlier call can affect the result.
        make_regression({false, true, false}, algorithm);
        start();
        // Readings of one standard share its name and concentration but are separate measurements,
        // which makes them duplicates: two readings of the first standard become two cuvettes
        // named "Standard 1".
        for (std::size_t i = 0; i < standards.size(); ++i) {
            for (const double value : standards[i].readings)
                assay->add_measurement(reading(value), standard(fmt::format("Standard {}", i + 1),
                                                                static_cast<float>(standards[i].concentration)));
        }
        for (std::size_t i = 0; i < readings.size(); ++i)
            assay->add_measurement(reading(readings[i]), sample(fmt::format("Sample {}", i + 1), 1.0F));
        // A single update after all measurements are in, unlike settle_each(), which updates after
        // each one.
        graph->update();
        // Holds the x of each sample point; a sample without a concentration still has its point,
        // with NaN as x, so it is not missing from the list.
        std::vector<double> found;
        for (const auto& point : assay->fitting_result(LabelType::Sample))
            found.push_back(point.x);
        return found;
    }

    // The same, with the fit's error.
    orv::test::standard_curve_cases::Evaluate shown_evaluation()
    {
        // The second callable reads the error from the assay that the first one created, so it is
        // meaningful only after an evaluation has run. Both capture this fixture and must not be
        // called once it is gone.
        return orv::test::standard_curve_cases::shown_with_error(
            [this](FittingAlgorithm algorithm, const orv::test::replicate_standards::Standards& standards,
                   const std::vector<double>& readings) { return cuvette_concentrations(algorithm, standards, readings); },
            [this] { return assay->fitting_error(); });
    }

    void add_standard(const std::string& name, float concentration)
    {
        // With a blank, a concentration of 2 reads 0.125 + 0.5 = 0.625; without one it reads 0.5.
        assay->add_measurement(reading(offset() + concentration / 4.0), standard(name, concentration));
    }

    // The blank when the protocol measures one, three standards when it
    // measures them, then the sample.
    void add_entries()
    {
        // With every switch on, the readings are 0.125 for the blank, 0.375, 0.625 and 1.125 for
        // the standards and 0.875 for the sample.
        if (structure.blank)
            assay->add_measurement(reading(0.125), blank("Blank"));
        if (structure.standard) {
            add_standard("Standard 1", 1.0F);
            add_standard("Standard 2", 2.0F);
            add_standard("Standard 4", 4.0F);
        }
        // The factor of 2 is given whether or not the protocol dilutes. With the dilution switch
        // off it must have no effect, and the expected concentration stays 3.
        assay->add_measurement(reading(offset() + 0.75), sample("Sample 1", 2.0F));
    }

    // Returns a copy, so a test can keep the parameters of one settle and compare them after the
    // next.
    std::vector<FittingParameter> assay_parameters() const { return assay->fitting_parameters()->parameters(); }

    // Reads the protocol the assay holds, which is the one tests change after the graph is built.
    std::vector<FittingParameter> protocol_parameters() const
    {
        return assay->protocol()->fitting_parameters()->parameters();
    }

    // Lines of the foundation's category at warning level holding `needle`.
    int foundation_warnings(const std::string& needle) const
    {
        // An empty needle is found in every text, so foundation_warnings("") counts all warnings
        // of this category.
        int found = 0;
        for (const auto& message : log->messages()) {
            if (message.logger == "orv.foundation" && message.level == spdlog::level::warn &&
                message.text.find(needle) != std::string::npos)
                ++found;
        }
        return found;
    }

    // Error lines other than the readout count's access error, which the
    // blanks' header asks outside a direct analysis.
    int errors_besides_readout_count() const
    {
        // Subtracts every line with the access error, whatever asked for it, and leaves the rest
        // of the errors to be compared with zero.
        return all_errors() - errors("app", "Invalid access for workflow of protocol");
    }

    Structure structure;
    Texts writes;
    // Declared after the writes so that it is destroyed before them: the connections are cut while
    // the list the lambdas append to still exists.
    std::unique_ptr<QObject> recorder;
};

Texts names_of(const std::vector<FittingParameter>& parameters)
{
    Texts names;
    for (const auto& parameter : parameters)
        names.push_back(parameter.name);
    return names;
}

// The two line parameters are followed by the two quality figures, four entries in all. A failed
// ASSERT leaves only this helper, so it guards the indexing below but does not end the calling
// test.
void expect_quarter_line(const std::vector<FittingParameter>& parameters)
{
    EXPECT_THAT(names_of(parameters), ElementsAre("m", "c", "SSE", "R²"));
    ASSERT_EQ(parameters.size(), 4U);
    EXPECT_NEAR(numeric_value(parameters[0]), 0.25, 1e-6);
    EXPECT_NEAR(numeric_value(parameters[1]), 0.0, 1e-6);
}

// x is the back-fitted concentration and gets a tolerance because it comes from a fitted curve; y
// is the blank-corrected reading and has to match to double precision.
void expect_points(const CurvePoints& points, const std::vector<std::pair<double, double>>& expected)
{
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        EXPECT_NEAR(points[index].x, expected[index].first, 1e-5) << index;
        EXPECT_DOUBLE_EQ(points[index].y, expected[index].second) << index;
    }
}

// The nodes of one back-fit chain in creation order.
Texts backfit_chain(const std::string& chain, bool dilution_node, bool blank)
{
    // With dilution and blank both on, the chain has eight nodes, and the name ending in "Filter"
    // occurs twice: once at the start and once before the results.
    Texts names{chain + ": Filter", chain + ": Backfitter"};
    // The dilution comes before the curve points, which is why a diluted sample's point carries
    // the multiplied concentration, 6 and not 3.
    if (dilution_node)
        names.push_back(chain + ": Dilution");
    names.insert(names.end(), {chain + ": BackfitPoints", chain + ": Curve Points Sink"});
    if (blank)
        names.push_back(chain + ": Filter");
    names.insert(names.end(), {chain + ": Results", chain + ": Results Sink"});
    return names;
}

TEST_F(PimroseRegressionTest, NodesInCreationOrderForEveryStructure)
{
    for (const auto wanted : every_structure()) {
        SCOPED_TRACE(describe(wanted));
        make_regression(wanted);
        start();
        Texts expected{"Measurements"};
        if (wanted.blank)
            expected.emplace_back("Blank Substraction");
        expected.insert(expected.end(),
                        {"Fitting Method", "Fitting Options", "Image Function Generator", "Parameter Sink"});
        // The switch decides where the curve comes from: four fitting nodes and the standards' own
        // back-fit chain, or a single node that supplies the protocol's parameters.
        if (wanted.standard) {
            expected.insert(expected.end(), {"Standards Filter", "Build Fitting points", "Fitting Constraints", "Fitter"});
            // Standards never get a dilution node, even when the protocol dilutes; the dilution
            // switch reaches the samples' chain only.
            for (const auto& name : backfit_chain("Standards", false, wanted.blank))
                expected.push_back(name);
        } else {
            expected.emplace_back("Fitting Parameter");
        }
        // The blanks' table nodes are there even when the protocol measures no blank.
        expected.insert(expected.end(), {"Blanks: Filter", "Blanks: Results", "Blanks: Results Sink"});
        for (const auto& name : backfit_chain("Samples", wanted.dilution, wanted.blank))
            expected.push_back(name);
        expect_nodes(expected);
    }
}

TEST_F(PimroseRegressionTest, LinearCurveBackfitsStandardsAndSamplesOfEveryStructure)
{
    for (const auto wanted : every_structure()) {
        SCOPED_TRACE(describe(wanted));
        make_regression(wanted);
        // Without standards there is nothing to fit, so the same curve is put in by hand and every
        // structure can be held to the same numbers.
        if (!wanted.standard)
            predefine_quarter_curve();
        start_recording();
        add_entries();
        settle();

        expect_quarter_line(assay_parameters());
        // With a blank the sample's raw reading is 0.125 + 0.75 = 0.875 and takes the "readout"
        // column, moving 0.750 to "corrected". Without one, 0.750 is itself the readout and no
        // column is added.
        const Texts raw_column = wanted.blank ? Texts{"0.875"} : Texts{};
        Texts sample_header{"name", "readout"};
        Texts sample_row{"Sample 1"};
        sample_row.insert(sample_row.end(), raw_column.begin(), raw_column.end());
        sample_row.emplace_back("0.750");
        if (wanted.blank)
            sample_header.emplace_back("corrected");
        if (wanted.dilution) {
            sample_header.emplace_back("dilution");
            sample_row.emplace_back("2.000");
        } else if (wanted.standard) {
            // With standards but no dilution, the samples get an empty column where the standards'
            // table has its "standard concentration", so "concentration" stands at the same
            // position in both.
            sample_header.emplace_back("");
            sample_row.emplace_back("");
        }
        sample_header.emplace_back("concentration");
        // The corrected reading 0.75 divided by the slope 0.25 gives 3, and the factor of 2 makes
        // it 6.
        sample_row.emplace_back(wanted.dilution ? "6.000" : "3.000");
        EXPECT_EQ(assay->result_header(LabelType::Sample), sample_header);
        EXPECT_THAT(result_texts(*assay, LabelType::Sample), ElementsAre(sample_row));
        EXPECT_EQ(displayed_row(*assay, LabelType::Sample, 0).back(), wanted.dilution ? "6.000 mg/l" : "3.000 mg/l");
        // The point pairs the concentration after dilution with the reading after blank
        // correction, the same two values the table shows.
        expect_points(assay->fitting_result(LabelType::Sample), {{wanted.dilution ? 6.0 : 3.0, 0.75}});

        if (wanted.standard) {
            // The standards' table has no dilution column in any structure, so only the blank
            // switch changes its header.
            const Texts standard_header = wanted.blank
                ? Texts{"name", "readout", "corrected", "standard concentration", "concentration"}
                : Texts{"name", "readout", "standard concentration", "concentration"};
            EXPECT_EQ(assay->result_header(LabelType::Standard), standard_header);
            const auto rows = result_texts(*assay, LabelType::Standard);
            ASSERT_EQ(rows.size(), 3U);
            Texts first{"Standard 1"};
            // The raw reading of the first standard, 0.125 + 0.25, stands before the corrected
            // 0.250.
            if (wanted.blank)
                first.emplace_back("0.375");
            first.insert(first.end(), {"0.250", "1.000", "1.000"});
            EXPECT_EQ(rows[0], first);
            EXPECT_EQ(rows[2].back(), "4.000");
            expect_points(assay->fitting_result(LabelType::Standard), {{1.0, 0.25}, {2.0, 0.5}, {4.0, 1.0}});
        } else {
            EXPECT_TRUE(assay->result_header(LabelType::Standard).empty());
            EXPECT_TRUE(assay->fitting_result(LabelType::Standard).empty());
        }

        // The blanks table lines up with the samples table.
        const auto filler = sample_header.size() - 2;
        // The filler leaves out the two columns the blanks fill themselves. With every switch on,
        // the samples have five columns, so three empty ones follow the blank's name and readout.
        Texts blank_header{"name", "readout_0"};
        blank_header.insert(blank_header.end(), filler, "");
        EXPECT_EQ(assay->result_header(LabelType::Blank), blank_header);
        // The header is written in either case; rows appear only when a blank was measured, and
        // add_entries() measures one only with the switch on.
        if (wanted.blank) {
            Texts blank_row{"Blank", "0.125"};
            blank_row.insert(blank_row.end(), filler, "");
            EXPECT_THAT(result_texts(*assay, LabelType::Blank), ElementsAre(blank_row));
        } else {
            EXPECT_TRUE(assay->result(LabelType::Blank).empty());
        }
        EXPECT_TRUE(assay->fitting_result(LabelType::Blank).empty());
    }
}

// The count is one for the concentration, one more with a blank for the corrected readout, and one
// more with standards or dilution. Standards and dilution share a column, so all three switches
// together still give 3.
TEST_F(PimroseRegressionTest, BlanksFillerCountFollowsTheSwitches)
{
    // (blank, standard, dilution) and the empty columns after the readout.
    const std::vector<std::pair<Structure, std::size_t>> cases{
        {{false, false, false}, 1}, {{false, true, false}, 2}, {{true, false, false}, 2},
        {{true, true, false}, 3},   {{true, false, true}, 3},  {{true, true, true}, 3}};
    for (const auto& [wanted, filler] : cases) {
        SCOPED_TRACE(describe(wanted));
        make_regression(wanted);
        start();
        // The blank is measured here even where the protocol's switch is off: it is still listed,
        // with its raw reading.
        assay->add_measurement(reading(0.125), blank("Blank"));
        graph->update();
        Texts header{"name", "readout_0"};
        header.insert(header.end(), filler, "");
        EXPECT_EQ(assay->result_header(LabelType::Blank), header);
        Texts row{"Blank", "0.125"};
        row.insert(row.end(), filler, "");
        EXPECT_THAT(result_texts(*assay, LabelType::Blank), ElementsAre(row));
    }
}

TEST_F(PimroseRegressionTest, EachSettleWritesParametersPointsAndTablesInOrder)
{
    make_regression({true, true, true});
    add_criterion();
    start_recording();
    add_entries();
    EXPECT_EQ(settle(), full_settle);
    expect_quarter_line(assay_parameters());

    // A second sample: the same curve, written again in the same order.
    assay->add_measurement(reading(0.625), sample("Sample 2", 1.0F));
    EXPECT_EQ(settle(), full_settle);
    expect_quarter_line(assay_parameters());
    // The second sample reads 0.625, which is 0.5 after the blank and 2 on the curve; its factor
    // of 1 leaves that unchanged.
    EXPECT_THAT(result_texts(*assay, LabelType::Sample),
                ElementsAre(ElementsAre("Sample 1", "0.875", "0.750", "2.000", "6.000"),
                            ElementsAre("Sample 2", "0.625", "0.500", "1.000", "2.000")));
    EXPECT_THAT(assay->validation_result(), ElementsAre(ElementsAre("pass", "sample read", "X[0] > 0", "off")));
}

TEST_F(PimroseRegressionTest, FourParameterLogisticFitsFromItsFourthStandardOn)
{
    // y = 2 - 2 / (1 + x / 2): the standards 2, 6, 14 and 30 read 1, 1.5,
    // 1.75 and 1.875, the sample 1.5 is at 6.
    make_regression({false, true, false}, FittingAlgorithm::FourPL);
    add_criterion();
    start_recording();
    assay->add_measurement(reading(1.0), standard("Standard 2", 2.0F));
    assay->add_measurement(reading(1.5), standard("Standard 6", 6.0F));
    assay->add_measurement(reading(1.75), standard("Standard 14", 14.0F));
    assay->add_measurement(reading(1.5), sample("Sample", 1.0F));
    // Without a curve the tables are written with no concentration.
    const Texts without_curve{"points(2)", "table(2)", "table(0)", "points(3)", "table(3)", "validation"};
    // The second settle has no new measurement. It must fail in the same way, with one warning of
    // its own and again no "parameters" entry, since there is no earlier curve to remove.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(settle(), without_curve);
        EXPECT_EQ(foundation_warnings("Fitter failed with error code 1"), 1);
        EXPECT_THAT(displayed_row(*assay, LabelType::Sample, 0),
                    ElementsAre("Sample", "1.500 OD", "", "quantity-out-of-range"));
        // The sample keeps its point although it has no concentration. The size check has to stop
        // the test before the index is used.
        ASSERT_EQ(assay->fitting_result(LabelType::Sample).size(), 1U);
        EXPECT_TRUE(std::isnan(assay->fitting_result(LabelType::Sample)[0].x));
    }

    assay->add_measurement(reading(1.875), standard("Standard 30", 30.0F));
    EXPECT_EQ(settle(), full_settle);
    EXPECT_EQ(foundation_warnings("Fitter failed"), 0);
    const auto fitted = assay_parameters();
    ASSERT_EQ(fitted.size(), 7U);
    // In the formula above, 2 is both the upper limit and the concentration of half the response,
    // so this value alone does not tell which of the two index 2 holds.
    EXPECT_NEAR(numeric_value(fitted[2]), 2.0, 1e-3);
    EXPECT_EQ(assay->fitting_result(LabelType::Standard).size(), 4U);
    ASSERT_EQ(assay->fitting_result(LabelType::Sample).size(), 1U);
    // Solving 1.5 = 2 - 2 / (1 + x / 2) gives 1 + x / 2 = 4, so x = 6.
    EXPECT_NEAR(assay->fitting_result(LabelType::Sample)[0].x, 6.0, 1e-2);
    EXPECT_EQ(result_texts(*assay, LabelType::Standard).size(), 4U);
    const auto sample_rows = result_texts(*assay, LabelType::Sample);

    // Without the fourth standard the fit fails again: no curve of the
    // earlier settle stays, neither in the parameters nor in the tables.
    assay->remove_last_measurement(0);
    // Unlike the first failures, this one does write "parameters": the earlier settle left a
    // curve, and emptying it is a write of its own.
    EXPECT_EQ(settle(),
              (Texts{"parameters", "points(2)", "table(2)", "table(0)", "points(3)", "table(3)", "validation"}));
    EXPECT_EQ(foundation_warnings("Fitter failed with error code 1"), 1);
    EXPECT_TRUE(assay_parameters().empty());
    EXPECT_EQ(result_texts(*assay, LabelType::Standard).size(), 3U);
    // Shows that the table was really rewritten and does not just repeat the rows of the
    // successful fit.
    EXPECT_NE(result_texts(*assay, LabelType::Sample), sample_rows);
    EXPECT_EQ(displayed_row(*assay, LabelType::Sample, 0).back(), "quantity-out-of-range");
    EXPECT_TRUE(std::isnan(assay->fitting_result(LabelType::Sample).at(0).x));
}

// Two cuvettes per standard, and sample readings below, inside and above the
// standards: an interpolating curve gives the concentrations that one cuvette
// per standard at the pair's mean reading gives.
TEST_F(PimroseRegressionTest, InterpolatingFitsTakeDuplicateStandardsAtTheirMean)
{
    namespace replicates = orv::test::replicate_standards;
    replicates::expect_duplicates_read_as_their_mean(
        [this](FittingAlgorithm algorithm, const replicates::Standards& standards, const std::vector<double>& readings) {
            return cuvette_concentrations(algorithm, standards, readings);
        });
}

TEST_F(PimroseRegressionTest, StandardReadingsThatAreNotNumbersPlaceNoPoint)
{
    orv::test::standard_curve_cases::expect_non_finite_readings_left_out(shown_evaluation());
}

TEST_F(PimroseRegressionTest, TooFewFiniteStandardsShowTheErrorAndNoConcentration)
{
    orv::test::standard_curve_cases::expect_too_few_finite_standards_fail(shown_evaluation());
}

TEST_F(PimroseRegressionTest, TooFewDistinctConcentrationsShowTheErrorAndNoConcentration)
{
    orv::test::standard_curve_cases::expect_too_few_concentrations_fail(shown_evaluation());
}

TEST_F(PimroseRegressionTest, SplineIsRefusedWhereItIsNoFunctionOfTheConcentration)
{
    orv::test::standard_curve_cases::expect_spline_only_as_a_function(shown_evaluation());
}

TEST_F(PimroseRegressionTest, WithoutStandardsTheProtocolsParametersAreTheCurve)
{
    make_regression({true, false, true});
    predefine_quarter_curve();
    start_recording();
    add_entries();
    // With no standards measured, neither points nor a table of type 2 are written, and with no
    // criterion there is no validation.
    EXPECT_EQ(settle(), (Texts{"parameters", "table(0)", "points(3)", "table(3)"}));
    EXPECT_EQ(assay_parameters(), protocol_parameters());
    // The quality figures have no value because nothing was fitted; the log shows them as "<>".
    EXPECT_EQ(log->count(spdlog::level::debug, "Fitting Parameter: [m=0.25, c=0, SSE=<>, R²=<>]"), 1);

    // The protocol is read again at every settle.
    assay->protocol()->fitting_parameters()->set_parameter_value(0, 0.5);
    EXPECT_EQ(settle(), (Texts{"parameters", "table(0)", "points(3)", "table(3)"}));
    EXPECT_EQ(assay_parameters(), protocol_parameters());
    EXPECT_EQ(numeric_value(assay_parameters()[0]), 0.5);
    // With a slope of 0.5, the corrected reading 0.75 lies at 1.5, and the factor of 2 makes it 3,
    // half of what the first slope gave.
    EXPECT_EQ(result_texts(*assay, LabelType::Sample).at(0).back(), "3.000");
    EXPECT_TRUE(assay->result_header(LabelType::Standard).empty());
    EXPECT_TRUE(assay->fitting_result(LabelType::Standard).empty());
    EXPECT_EQ(foundation_warnings(""), 0);
}

TEST_F(PimroseRegressionTest, NoAlgorithmWithoutStandardsCopiesTheParametersAndFindsNoConcentration)
{
    make_regression({false, false, false}, FittingAlgorithm::None);
    // The numbers are those of a usable line, so the concentration is missing because no algorithm
    // is chosen and not because parameters are absent.
    auto parameters = orv::foundation::math::parameter_template(FittingAlgorithm::Linear);
    parameters[0].value = 0.25;
    parameters[1].value = 0.0;
    protocol->fitting_parameters()->set_parameters(parameters);
    start_recording();
    add_entries();
    settle();

    EXPECT_EQ(assay_parameters(), parameters);
    EXPECT_THAT(displayed_row(*assay, LabelType::Sample, 0), ElementsAre("Sample 1", "0.750 OD", "quantity-out-of-range"));
    const auto points = assay->fitting_result(LabelType::Sample);
    ASSERT_EQ(points.size(), 1U);
    EXPECT_TRUE(std::isnan(points[0].x));
}

TEST_F(PimroseRegressionTest, EmptyProtocolParametersFitWithTheAlgorithmsTemplate)
{
    make_regression({false, true, false});
    protocol->fitting_parameters()->set_parameters({});
    // Makes sure the protocol really is empty before the fit; otherwise the test would pass on
    // parameters that were already there.
    ASSERT_EQ(protocol->fitting_parameters()->count(), 0);
    start_recording();
    add_entries();
    EXPECT_EQ(settle(), (Texts{"parameters", "points(2)", "table(2)", "table(0)", "points(3)", "table(3)"}));
    expect_quarter_line(assay_parameters());
    EXPECT_EQ(errors_besides_readout_count(), 0);
    EXPECT_EQ(foundation_warnings(""), 0);
}

TEST_F(PimroseRegressionTest, AnalysisChangedAfterBuildingLeavesNoCurve)
{
    make_regression({true, true, false});
    add_criterion();
    start_recording();
    add_entries();
    settle();
    const auto fitted = assay_parameters();
    expect_quarter_line(fitted);

    // The graph keeps its regression nodes while the protocol under it no longer describes a
    // regression, so the nodes' questions about algorithm and weighting now end in errors.
    assay->protocol()->set_analysis(Analysis::Direct);
    const auto written = settle();
    // Lower bounds, because more than one node may ask the protocol the same question during a
    // settle.
    EXPECT_GE(errors("app", "Invalid access for workflow of protocol"), 2);
    EXPECT_GE(log->count(spdlog::level::err, ": fitting_algorithm."), 1);
    EXPECT_GE(log->count(spdlog::level::err, ": fitting_weight_mode."), 1);
    EXPECT_GE(errors("app", "Could not set math fitting parameters because the source is null."), 1);
    EXPECT_EQ(foundation_warnings("Fitter failed with error code 0"), 1);
    // Checks only that these writes occurred; their order and any further writes are left open.
    EXPECT_THAT(written, IsSupersetOf({"table(0)", "points(3)", "table(3)", "validation"}));
    // No method gives no curve: the one of the earlier settle goes.
    EXPECT_EQ(std::count(written.begin(), written.end(), "parameters"), 1);
    EXPECT_TRUE(assay_parameters().empty());
    EXPECT_EQ(displayed_row(*assay, LabelType::Sample, 0).back(), "quantity-out-of-range");
}

// A readout as the job runs it: one settle after each reading, the
// standards first, then the samples. Whatever the readings so far give is
// what a single evaluation of those readings gives; no concentration is
// shown from the curve of an earlier settle once the current standards give
// none, not while the readout runs, not when it has finished, not after the
// stored assay is read again, not in the CSV.
namespace shown = orv::test::shown_concentrations;

// run() takes a readout through its whole course: build the graph, settle after each reading,
// check the final error, then finish, store and read back. Tests that need to remove a reading on
// the way call the steps themselves.
class PimroseCurveOfTheReadingsTest : public PimroseRegressionTest
{
protected:
    struct Reading
    {
        data::Label label;
        double value;
    };

    // One settle after each reading; each shows what a single evaluation
    // shows.
    void settle_each(const std::vector<Reading>& readings)
    {
        for (const auto& each : readings) {
            assay->add_measurement(reading(each.value), each.label);
            // Updates the graph directly, as these tests look at what the assay shows and not at
            // the list of writes.
            graph->update();
            // Checked after every reading, so the stages with too few standards for a curve are
            // covered as well as the finished readout.
            shown::expect_shown_as_evaluated_once(assay);
        }
    }

    // The readout finished and its assay read back from the stored form, both
    // showing the same; answers the CSV of the samples read back.
    std::string finish_and_read_back()
    {
        // The job lets go of its graph.
        assay->set_workflow_state(PimroseAssay::WorkflowState::Finished);
        // From here on nothing can settle until start() builds a new graph, so what the assay
        // shows has to come from what it already holds.
        graph.reset();
        shown::expect_shown_as_evaluated_once(assay);
        const auto read = shown::stored_and_read(*assay);
        // The fit's error has to survive storing, since the assay read back has no graph to find
        // it again.
        EXPECT_EQ(read->fitting_error(), assay->fitting_error());
        for (const auto type : {LabelType::Standard, LabelType::Sample})
            EXPECT_EQ(shown::shown(read, type), shown::shown(assay, type)) << static_cast<int>(type);
        shown::expect_shown_as_evaluated_once(read);
        // The arguments are the decimal sign and the column separator, which gives lines such as
        // "Sample 1,0.750,,3.000".
        return data::assay::ResultModel(read, LabelType::Sample).to_csv(QStringLiteral("."), QStringLiteral(","))
            .toStdString();
    }

    // An expected error of std::nullopt means that the last settle must have produced a curve. It
    // is checked before the graph is let go.
    std::string run(FittingAlgorithm algorithm, const std::vector<Reading>& readings,
                    std::optional<std::int32_t> expected_error)
    {
        make_regression({false, true, false}, algorithm);
        start();
        settle_each(readings);
        EXPECT_EQ(assay->fitting_error(), expected_error);
        return finish_and_read_back();
    }

    // Standards of 1, 10, 100 and 1000 on 2x / (x + 100), in the given
    // order, then samples of 3, 20, 50, 200 and 500.
    static std::vector<Reading> tenfold_spline_readout(bool top_first)
    {
        // Rounded to single precision and widened again, so the value is one a float can hold
        // exactly. A concentration of 200 gives 400 / 300, shown as 1.333, and 3 gives 6 / 103,
        // shown as 0.058.
        const auto response = [](double x) { return static_cast<double>(static_cast<float>(2.0 * x / (x + 100.0))); };
        std::vector<double> concentrations{1, 10, 100, 1000};
        // The order decides which standards the settles in between have to work with: 1 and 10
        // first, or 1000 and 100 first. The full set at the end is the same.
        if (top_first)
            std::reverse(concentrations.begin(), concentrations.end());
        std::vector<Reading> readings;
        for (const double x : concentrations)
            readings.push_back({standard(fmt::format("Standard {}", x), static_cast<float>(x)), response(x)});
        for (const double x : {3.0, 20.0, 50.0, 200.0, 500.0})
            readings.push_back({sample(fmt::format("Sample {}", x), 1.0F), response(x)});
        return readings;
    }
};

TEST_F(PimroseCurveOfTheReadingsTest, ARefusedSplineShowsNoConcentrationOfAnEarlierCurve)
{
    for (const bool top_first : {false, true}) {
        SCOPED_TRACE(top_first ? "read top first" : "read bottom first");
        const auto csv = run(FittingAlgorithm::Spline, tenfold_spline_readout(top_first),
                             orv::foundation::math::fitting_error::not_a_function);
        // The empty field between readout and concentration is the column that samples have when
        // standards are measured without dilution.
        EXPECT_NE(csv.find("Sample 200,1.333,," + shown::failed_text()), std::string::npos) << csv;
        EXPECT_NE(csv.find("Sample 3,0.058,," + shown::failed_text()), std::string::npos) << csv;
    }
}

TEST_F(PimroseCurveOfTheReadingsTest, TooFewFiniteStandardsAfterANaNShowNoConcentrationOfAnEarlierCurve)
{
    // The second standard read again: not a number this time.
    make_regression({false, true, false});
    start();
    assay->add_measurement(reading(0.25), standard("Standard 1", 1.0F));
    assay->add_measurement(reading(0.5), standard("Standard 2", 2.0F));
    graph->update();
    // An earlier curve has to exist here, or the rest of the test could not show that it
    // disappears.
    ASSERT_FALSE(assay->fitting_error());
    assay->remove_last_measurement(0);
    // Only Standard 1 still has a finite reading, one point too few for a line. The sample read
    // afterwards must not get the 3 that the earlier curve would give.
    settle_each({{standard("Standard 2", 2.0F), std::numeric_limits<double>::quiet_NaN()},
                 {sample("Sample 1", 1.0F), 0.75}});
    EXPECT_EQ(assay->fitting_error(), orv::foundation::math::fitting_error::too_few_samples);
    const auto csv = finish_and_read_back();
    EXPECT_NE(csv.find("Sample 1,0.750,," + shown::failed_text()), std::string::npos) << csv;
}

TEST_F(PimroseCurveOfTheReadingsTest, ACurveThatFitsShowsTheConcentrationsOfItsReadings)
{
    // The readings are a quarter of the concentrations, so 0.75 stands for 3 and 0.375 for 1.5.
    // The first settle has a single standard and no curve yet; the samples come after all three.
    const std::vector<Reading> readings{{standard("Standard 1", 1.0F), 0.25},
                                        {standard("Standard 2", 2.0F), 0.5},
                                        {standard("Standard 4", 4.0F), 1.0},
                                        {sample("Sample 1", 1.0F), 0.75},
                                        {sample("Sample 2", 1.0F), 0.375}};
    const auto csv = run(FittingAlgorithm::Linear, readings, std::nullopt);
    EXPECT_NE(csv.find("Sample 1,0.750,,3.000"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Sample 2,0.375,,1.500"), std::string::npos) << csv;
}

} // namespace
} // namespace pimrose_assay_test::regression
