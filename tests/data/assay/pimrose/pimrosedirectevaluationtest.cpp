// The direct evaluation of a Pimrose assay over the real assay and protocol:
// the evaluation formula over the blanks, standards and samples, the tables it
// writes, when it reads the protocol, and how it bounds a stored readout count.
#include "pimroseevaluationgraphfixture.h"

#include "data/assay/pimrose/pimroseevaluationhelpers.h"
#include "readout/pimrose/pimrosedirectworkflow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace pimrose_assay_test::direct {
namespace {

using data::LabelType;
using readout::pimrose::PimroseDirectWorkflow;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using TextRow = std::vector<std::string>;
using TextTable = std::vector<TextRow>;

// Failed results carry this id itself as their NaN text, so the expected cells compare with the id
// and not with a readable message.
constexpr const char* out_of_range_id = "quantity-out-of-range";

// A number as "<value>|<format><precision>|<suffix>|<NaN text>"; a text as
// "'<text>'".
std::string number_text(double value, char format, int precision, const std::string& suffix,
                         const std::string& nan_text = {})
{
    // Five decimals hide the rounding noise of subtractions such as 0.5 less 0.05, so cells can be
    // compared as plain strings. A NaN becomes the text "nan", which lets two failed results match
    // although NaN never equals itself. For example, 0.5 with 'f', 3 and "OD" gives
    // "0.50000|f3|OD|".
    return fmt::format("{:.5f}|{}{}|{}|{}", value, format, precision, suffix, nan_text);
}

std::string absorbance(double value)
{
    return number_text(value, 'f', 3, "OD");
}

std::string concentration(double value, const std::string& unit)
{
    return number_text(value, 'f', 3, unit);
}

std::string failed_result()
{
    // The suffix is empty on purpose: a result that could not be computed shows no unit, while a
    // good one in the same column has "mg/l".
    return number_text(std::numeric_limits<double>::quiet_NaN(), 'f', 3, "", out_of_range_id);
}

// What cell_text gives for a text cell without characters. The quotes keep such padding distinct
// from a number cell, whose text has bars and no quotes.
const std::string empty_cell = "''";

std::string cell_text(const data::LabelResultCell& cell)
{
    // A cell holds either a text or a number with its display settings. The std::get below throws
    // for anything else, so a new kind of cell makes the tests fail loudly here.
    if (const auto* text = std::get_if<std::string>(&cell))
        return "'" + *text + "'";
    const auto& [value, display] = std::get<data::LabelResultNumber>(cell);
    return number_text(value, display.format, display.precision, display.suffix.toStdString(),
                       display.nan_text.toStdString());
}

TextTable table_texts(const PimroseAssay& assay, LabelType type)
{
    // Holds the rows only. An entry type that was not measured gives an empty table, so the header
    // has to be checked on its own through result_header.
    TextTable rows;
    for (const auto& row : assay.result(type)) {
        rows.emplace_back();
        for (const auto& cell : row)
            rows.back().push_back(cell_text(cell));
    }
    return rows;
}

// The readings of one entry over the readouts, and what its table row shows.
struct DirectEntry
{
    std::string name;
    LabelType type;
    std::vector<double> values;
};

class PimroseDirectEvaluationTest : public PimroseEvaluationGraphTest
{
protected:
    PimroseDirectEvaluationTest()
    {
        protocol->set_with_standard(true);
        protocol->set_with_dilution(false);
        protocol->set_readout_count(1);
        // OD[0] is the first reading and OD[] the number of readings, so a result shows both which
        // value was taken and how many readings the formula saw. Readings of 0.05 and 0.06 give
        // 0.05 * 10 + 2 = 2.5.
        protocol->set_evaluation_formula("OD[0]*10+OD[]");
        protocol->set_evaluation_formula_with_auto_blank(true);
        protocol->set_evaluation_formula_with_auto_dilution(false);
        protocol->set_evaluation_unit("mg/l");
    }

    // A blank, a standard and a sample over `readouts` readouts; the sample
    // misses the last one when there is more than one.
    std::vector<DirectEntry> measure(std::size_t readouts)
    {
        // The order is relied on: the index also picks the value and the label below, and the
        // tests take entries[0] as the blank whose readings are subtracted from the others.
        std::vector<DirectEntry> entries{{"Blank", LabelType::Blank, {}},
                                         {"Standard 1", LabelType::Standard, {}},
                                         {"Sample 1", LabelType::Sample, {}}};
        for (std::size_t readout = 0; readout < readouts; ++readout) {
            // All entries shift by the same step, so the raw readings differ between readouts
            // while the corrected ones stay at 0.2 for the standard and 0.45 for the sample.
            // Readout 1, for instance, reads 0.06, 0.26 and 0.51.
            const double step = 0.01 * static_cast<double>(readout);
            const std::vector<double> values{0.05 + step, 0.25 + step, 0.5 + step};
            // The sample stands last, so stopping at two leaves out just its reading. With three
            // readouts it has two readings and one padded cell; with a single readout the first
            // condition fails and all three entries are measured.
            const std::size_t measured = readout > 0 && readout + 1 == readouts ? 2 : 3;
            for (std::size_t index = 0; index < measured; ++index) {
                if (readout == 0) {
                    // The number in the sample's label is its dilution factor, which the expected
                    // rows use as 4. The standard's 2.5 is its concentration and shows up in none
                    // of the direct tables.
                    const data::Label labels[] = {blank("Blank"), standard("Standard 1", 2.5F),
                                                  sample("Sample 1", 4.0F)};
                    assay->add_measurement(reading(values[index]), labels[index]);
                } else {
                    // This call names a readout but no entry. The expected tables give the first
                    // reading of a readout to the blank, the second to the standard and the third
                    // to the sample, so the inner loop has to keep the order in which readout 0
                    // was measured.
                    assay->add_subsequent_measurement(reading(values[index]), readout);
                }
                // Records just what was really added, so the length of values tells the expected
                // rows how many cells to pad and what OD[] comes to.
                entries[index].values.push_back(values[index]);
            }
        }
        return entries;
    }
};

// --- The tables over the protocol's settings ----------------------------------

struct DirectSettings
{
    bool auto_blank;
    bool auto_dilution;
    bool dilution;
    int readouts;
};

std::string settings_name(const DirectSettings& settings)
{
    return fmt::format("auto blank {}, auto dilution {}, dilution {}, {} readouts", settings.auto_blank,
                       settings.auto_dilution, settings.dilution, settings.readouts);
}

std::vector<DirectSettings> all_settings()
{
    // Gives 2 * 2 * 2 * 3 = 24 combinations. Automatic dilution without a dilution column is among
    // them: the factor must then still reach the result although no cell shows it.
    std::vector<DirectSettings> all;
    for (const bool auto_blank : {false, true})
        for (const bool auto_dilution : {false, true})
            for (const bool dilution : {false, true})
                for (const int readouts : {1, 2, 3})
                    all.push_back({auto_blank, auto_dilution, dilution, readouts});
    return all;
}

std::vector<std::string> expected_header(const DirectSettings& settings, LabelType type)
{
    // The order is name, raw readings, corrected readings, dilution, result. A sample with
    // automatic blank, dilution and two readouts has 1 + 2 + 2 + 1 + 1 = 7 columns.
    std::vector<std::string> header{"name"};
    for (int readout = 0; readout < settings.readouts; ++readout)
        header.push_back(fmt::format("readout_{}", readout));
    for (int readout = 0; settings.auto_blank && readout < settings.readouts; ++readout)
        header.push_back(fmt::format("corrected_{}", readout));
    // Blanks and standards keep the dilution column with an empty title, so the result stands in
    // the same column in all three tables.
    if (settings.dilution)
        header.emplace_back(type == LabelType::Sample ? "dilution" : "");
    header.emplace_back("result");
    return header;
}

void append_padded(TextRow& row, const std::vector<double>& values, int readouts)
{
    for (const double value : values)
        row.push_back(absorbance(value));
    // The difference is unsigned, so values must not be longer than readouts or the count would
    // wrap round to a huge number. measure adds at most one reading per readout and entry, which
    // keeps this true here.
    row.insert(row.end(), static_cast<std::size_t>(readouts) - values.size(), empty_cell);
}

// The row of `entry`: the formula OD[0]*10+OD[] over its raw or, with
// automatic blank, its corrected readings, times 4 for the sample under
// automatic dilution.
TextRow expected_row(const DirectSettings& settings, const DirectEntry& entry, const std::vector<double>& blank)
{
    TextRow row{"'" + entry.name + "'"};
    append_padded(row, entry.values, settings.readouts);
    std::vector<double> evaluated = entry.values;
    if (settings.auto_blank) {
        // The blank is not subtracted from itself: its corrected columns repeat its raw readings.
        // For the other entries blank[index] is in range, because measure gives the blank a
        // reading in every readout.
        if (entry.type != LabelType::Blank) {
            for (std::size_t index = 0; index < evaluated.size(); ++index)
                evaluated[index] -= blank[index];
        }
        append_padded(row, evaluated, settings.readouts);
    }
    if (settings.dilution)
        row.push_back(entry.type == LabelType::Sample ? number_text(4.0, 'g', 0, "") : empty_cell);
    // With automatic blank and two readouts the standard gives 0.2 * 10 + 2 = 4, and the sample,
    // which has one reading, gives 0.45 * 10 + 1 = 5.5. Empty cells are not counted as readings.
    double result = evaluated[0] * 10 + static_cast<double>(evaluated.size());
    // Depends on the automatic dilution alone and not on the dilution column. The 5.5 of the
    // sample becomes 22 here, while blanks and standards keep their values.
    if (settings.auto_dilution && entry.type == LabelType::Sample)
        result *= 4;
    row.push_back(concentration(result, "mg/l"));
    return row;
}

TEST_F(PimroseDirectEvaluationTest, TablesFollowTheProtocolSettings)
{
    for (const auto& settings : all_settings()) {
        SCOPED_TRACE(settings_name(settings));
        protocol->set_evaluation_formula_with_auto_blank(settings.auto_blank);
        // Dilution switches automatic dilution along with it: set it first.
        protocol->set_with_dilution(settings.dilution);
        protocol->set_evaluation_formula_with_auto_dilution(settings.auto_dilution);
        protocol->set_readout_count(settings.readouts);
        // Each combination needs a new graph, because the automatic blank and dilution are fixed
        // when the graph is built. All settings must therefore be made before this call.
        start();
        const auto entries = measure(static_cast<std::size_t>(settings.readouts));
        graph->update();

        for (const auto& entry : entries) {
            EXPECT_THAT(assay->result_header(entry.type), ElementsAreArray(expected_header(settings, entry.type)));
            EXPECT_THAT(table_texts(*assay, entry.type),
                        ElementsAre(ElementsAreArray(expected_row(settings, entry, entries[0].values))));
        }
    }
}

// --- Formulas -------------------------------------------------------------------

TEST_F(PimroseDirectEvaluationTest, AutomaticDilutionWrapsTheFormula)
{
    protocol->set_evaluation_formula_with_auto_blank(false);
    // The fixture's constructor turned automatic dilution off; switching dilution on turns it on
    // again, so no separate call is needed for the undiluting node to appear.
    protocol->set_with_dilution(true);
    protocol->set_evaluation_formula("OD[0]");
    start();
    const auto names = node_names(*graph);
    EXPECT_NE(std::find(names.begin(), names.end(), "Undilute Formula"), names.end());
    measure(1);
    graph->update();
    // The sample's 0.5 times its factor 4 gives 2.0. The same wrapped formula serves the standard
    // and the blank, whose dilution counts as 1, so their 0.25 and 0.05 come through unchanged.
    EXPECT_EQ(table_texts(*assay, LabelType::Sample).at(0).back(), concentration(2.0, "mg/l"));
    EXPECT_EQ(table_texts(*assay, LabelType::Standard).at(0).back(), concentration(0.25, "mg/l"));
    EXPECT_EQ(table_texts(*assay, LabelType::Blank).at(0).back(), concentration(0.05, "mg/l"));
}

TEST_F(PimroseDirectEvaluationTest, FormulaOverOtherEntriesSeesTheirShortNames)
{
    // Blank "B" and sample "X": the base environment holds every entry's
    // readings under its short name, blank-corrected (the sample's 0.5 less
    // the blank's 0.05).
    protocol->set_evaluation_formula("X[0]*10+B[]");
    start();
    measure(1);
    graph->update();
    // The formula never uses OD, so it does not matter which row it is evaluated for: each one
    // gets 0.45 * 10 plus the blank's single reading, which is 5.5.
    for (const LabelType type : {LabelType::Blank, LabelType::Standard, LabelType::Sample})
        EXPECT_EQ(table_texts(*assay, type).at(0).back(), concentration(5.5, "mg/l"));
}

TEST_F(PimroseDirectEvaluationTest, FailingFormulasGiveOutOfRangeResultsInEveryRow)
{
    // Among the formulas are a comparison, which yields no number, and a name that no entry has.
    // Each must end as a failed result in its own cell and must not stop the table from being
    // written.
    for (const char* formula : {"OD[0]>1", "UNKNOWN[0]*2", ""}) {
        SCOPED_TRACE(formula);
        protocol->set_evaluation_formula(formula);
        start();
        const auto entries = measure(1);
        graph->update();
        for (const auto& entry : entries) {
            const auto rows = table_texts(*assay, entry.type);
            // The boolean factor is 0 for the blank and 1 otherwise, so the blank's corrected cell
            // stays at 0.05 and the sample's is 0.5 - 0.05 = 0.45. Readings remain visible beside
            // a failed result.
            EXPECT_THAT(rows, ElementsAre(ElementsAre("'" + entry.name + "'", absorbance(entry.values[0]),
                                                      absorbance(entry.values[0] - entries[0].values[0] *
                                                                                        (entry.type != LabelType::Blank)),
                                                      failed_result())));
        }
    }
}

// --- When the protocol is read ---------------------------------------------------

TEST_F(PimroseDirectEvaluationTest, FormulaCountDilutionAndUnitAreReadAtEveryUpdate)
{
    protocol->set_evaluation_formula_with_auto_blank(false);
    start();
    measure(1);
    graph->update();
    EXPECT_THAT(table_texts(*assay, LabelType::Sample),
                ElementsAre(ElementsAre("'Sample 1'", absorbance(0.5), concentration(6.0, "mg/l"))));

    // The changes go to the protocol the assay hands out and the graph is kept, so the next update
    // has to pick them up by itself. The first result was 0.5 * 10 + 1 = 6.
    const auto changed = assay->protocol();
    changed->set_evaluation_formula("OD[0]*2");
    changed->set_readout_count(2);
    changed->set_with_dilution(true);
    changed->set_evaluation_unit("g/l");
    graph->update();
    EXPECT_THAT(assay->result_header(LabelType::Sample),
                ElementsAre("name", "readout_0", "readout_1", "dilution", "result"));
    // The result is 0.5 * 2 = 1 and not 4: the dilution column follows the protocol at once, but
    // this graph was built without automatic dilution and so does not multiply by the factor
    // shown. The second readout has a column now but no reading, hence the empty cell.
    EXPECT_THAT(table_texts(*assay, LabelType::Sample),
                ElementsAre(ElementsAre("'Sample 1'", absorbance(0.5), empty_cell, number_text(4.0, 'g', 0, ""),
                                        concentration(1.0, "g/l"))));
    EXPECT_THAT(assay->result_header(LabelType::Blank),
                ElementsAre("name", "readout_0", "readout_1", "", "result"));
}

TEST_F(PimroseDirectEvaluationTest, AutomaticBlankAndDilutionHoldUntilANewGraph)
{
    protocol->set_evaluation_formula("OD[0]");
    protocol->set_evaluation_formula_with_auto_blank(false);
    protocol->set_evaluation_formula_with_auto_dilution(false);
    start();
    measure(1);
    graph->update();
    // Kept for comparison with the state after the flags change. It covers the tables of all the
    // entry types, where the line below looks at the sample's result only.
    const auto before = assay->data().common->tables;
    EXPECT_EQ(table_texts(*assay, LabelType::Sample).at(0).back(), concentration(0.5, "mg/l"));

    const auto changed = assay->protocol();
    changed->set_evaluation_formula_with_auto_blank(true);
    changed->set_evaluation_formula_with_auto_dilution(true);
    graph->update();
    // Blank subtraction and undiluting are nodes that are put in when the graph is built. Changing
    // the flags adds none to an existing graph, so the update must write the same tables again.
    EXPECT_EQ(assay->data().common->tables, before);

    // The graph is renewed over the same assay, so the readings stay and nothing is measured
    // again. The sample then gives (0.5 - 0.05) * 4 = 1.8, with a corrected column but no dilution
    // column, since only the automatic dilution was switched on.
    graph = std::make_shared<PimroseEvaluationGraph>(assay);
    graph->update();
    EXPECT_THAT(assay->result_header(LabelType::Sample),
                ElementsAre("name", "readout_0", "corrected_0", "result"));
    EXPECT_EQ(table_texts(*assay, LabelType::Sample).at(0).back(), concentration((0.5 - 0.05) * 4, "mg/l"));
}

// --- What one settle writes ---------------------------------------------------------

TEST_F(PimroseDirectEvaluationTest, SettleWritesBlankStandardSampleThenValidation)
{
    // Has to come before start, which makes the assay from the protocol as it stands at that
    // moment.
    add_criterion(0, "low", "X[0] < 1", false);
    start();
    assay->add_measurement(reading(0.05), blank("Blank"));
    assay->add_measurement(reading(0.5), sample("Sample 1", 1.0F));

    // The numbers stand for the blank, standard and sample tables in that order. The standards'
    // table is announced even though no standard was measured, and the validation follows once the
    // three tables are written.
    EXPECT_THAT(update_and_list_results(), ElementsAre("result_changed(0)", "result_changed(2)", "result_changed(3)",
                                                       "validation_result_changed()"));
    // No standard is measured: its table has the header and no rows.
    EXPECT_THAT(assay->result_header(LabelType::Standard), ElementsAre("name", "readout_0", "corrected_0", "result"));
    EXPECT_TRUE(assay->result(LabelType::Standard).empty());

    // A second update without any change has to reproduce these tables exactly.
    const auto first = assay->data().common->tables;
    graph->update();
    EXPECT_EQ(assay->data().common->tables, first);
}

TEST_F(PimroseDirectEvaluationTest, NodesOfAChainInCreationOrder)
{
    for (const bool auto_blank : {false, true}) {
        SCOPED_TRACE(auto_blank);
        protocol->set_evaluation_formula_with_auto_blank(auto_blank);
        protocol->set_evaluation_formula_with_auto_dilution(false);
        start();
        std::vector<std::string> expected{"Measurements", "Readout Count", "Formula"};
        for (const std::string chain : {"Blanks", "Standards", "Samples"}) {
            expected.push_back(chain + ": Filter");
            // Automatic blank adds a subtraction and a second filter of the same name to every
            // chain, which then has eight nodes instead of six. Names are therefore not unique in
            // a graph, and the whole list is compared in order.
            if (auto_blank)
                expected.insert(expected.end(), {"Blank Substraction", chain + ": Filter"});
            expected.push_back("Build Base Environment");
            for (const char* node : {"Environments", "Evaluator", "Results", "Results Sink"})
                expected.push_back(chain + ": " + node);
        }
        expect_nodes(expected);
    }
    protocol->set_evaluation_formula_with_auto_dilution(true);
    start();
    const auto names = node_names(*graph);
    // The undiluting node follows the formula and stands before the first chain. Five names are
    // enough to show this, as the loop above has already covered the rest of a chain.
    EXPECT_THAT(std::vector<std::string>(names.begin(), names.begin() + 5),
                ElementsAre("Measurements", "Readout Count", "Formula", "Undilute Formula", "Blanks: Filter"));
}

TEST_F(PimroseDirectEvaluationTest, KineticDirectProtocolIsEvaluatedKinetically)
{
    // The constructor has set a formula and a readout count, yet no node for them may appear: the
    // kinetic method decides the shape of the graph. Without a blank there is no chain for blanks
    // either.
    make_kinetic(false);
    start();
    expect_nodes({"Measurements", "Samples: Filter", "Samples: Results", "Samples: Results Sink",
                  "Samples: KineticPoints", "Samples: Kinetic Points Sink"});
}

// --- The readout count's bound -------------------------------------------------------

TEST(PimroseDirectReadoutCount, IsKeptWithinZeroAndTheReadoutBound)
{
    constexpr int bound = PimroseDirectWorkflow::max_readout_count;
    // Covers both edges and the values just beyond them. A count of -1 has to become 0 and must
    // not wrap round when it turns unsigned, and the largest int has to come down to the bound.
    const std::vector<std::pair<int, std::size_t>> cases{
        {-1, 0}, {0, 0}, {1, 1}, {bound, bound}, {bound + 1, bound}, {std::numeric_limits<int>::max(), bound}};
    for (const auto& [count, bounded] : cases)
        EXPECT_EQ(data::assay::pimrose::detail::bounded_readout_count(count), bounded) << count;
}

TEST_F(PimroseDirectEvaluationTest, StoredCountsOutsideTheBoundAreBoundedOnceWithAWarning)
{
    struct StoredCase
    {
        int stored;
        std::size_t columns;
    };
    for (const auto& stored_case :
         {StoredCase{-1, 0}, StoredCase{10'000'000, static_cast<std::size_t>(PimroseDirectWorkflow::max_readout_count)}}) {
        SCOPED_TRACE(stored_case.stored);
        auto record = protocol->data();
        // The count is written into the stored record and not through the setter. The assertion
        // below then makes sure that the protocol still reports the raw number, so the bounding
        // seen later belongs to the evaluation.
        record.cuvette_multi_readout_workflow->readout_count = stored_case.stored;
        const PimroseProtocol stored(record);
        ASSERT_EQ(stored.readout_count(), stored_case.stored);
        // start is not used here because it would take the fixture's own protocol instead of the
        // one made from the record.
        use(std::make_shared<PimroseAssay>(stored));
        graph = std::make_shared<PimroseEvaluationGraph>(assay);
        // Two readouts give more readings than columns in the case of -1, which is what the check
        // of the row lengths needs.
        const auto entries = measure(2);
        graph->update();
        // The repeated update is deliberate: the warning is expected once, not once per update.
        graph->update();

        const auto header = assay->result_header(LabelType::Blank);
        // Two cells for name and result, plus one raw and one corrected column per readout. This
        // relies on the constructor's settings, with automatic blank on and dilution off.
        ASSERT_EQ(header.size(), 2 + 2 * stored_case.columns);
        if (stored_case.columns > 0) {
            EXPECT_EQ(header[1], "readout_0");
            // Index 0 is the name, so the raw columns end at index columns and the corrected ones
            // at twice that. With three columns they would be 1 to 3 and 4 to 6.
            EXPECT_EQ(header[stored_case.columns], fmt::format("readout_{}", stored_case.columns - 1));
            EXPECT_EQ(header[2 * stored_case.columns], fmt::format("corrected_{}", stored_case.columns - 1));
        }
        EXPECT_EQ(header.back(), "result");
        // Every reading is shown, padded up to the bounded count.
        const auto rows = table_texts(*assay, LabelType::Blank);
        ASSERT_EQ(rows.size(), 1U);
        // Readings are not cut down to the columns. A stored -1 gives a header of 2 cells but rows
        // of 2 + 2 * 2 = 6; with the large count the rows are padded to the width of the header.
        const std::size_t shown = std::max<std::size_t>(stored_case.columns, 2);
        ASSERT_EQ(rows[0].size(), 2 + 2 * shown);
        EXPECT_EQ(rows[0][1], absorbance(entries[0].values[0]));
        EXPECT_EQ(rows[0][2], absorbance(entries[0].values[1]));
        // Both readings reach the formula whatever the stored count is: 0.05 * 10 + 2 = 2.5.
        EXPECT_EQ(rows[0].back(), concentration(0.05 * 10 + 2, "mg/l"));
        EXPECT_EQ(log->count(spdlog::level::warn, fmt::format("Readout count {} of protocol", stored_case.stored)), 1);
        // The shorter text also matches warnings that name another number, so this excludes a
        // second warning about the bounded count.
        EXPECT_EQ(log->count(spdlog::level::warn, "Readout count"), 1);
    }
}

} // namespace
} // namespace pimrose_assay_test::direct
