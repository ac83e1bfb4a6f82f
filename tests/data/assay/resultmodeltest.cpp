// The result table model over the tables the single-sample graphs write and
// over tables set directly: titles, cells, the formula column, CSV, refreshes
// and bad input.
#include "tests/data/assay/pimrose/pimroseevaluationgraphfixture.h"
#include "tests/data/scopedlanguage.h"

#include "data/assay/resultmodel.h"
#include "data/numberspecs.h"
#include "foundation/math/fitting.h"
#include "data/protocol/formula/formula.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pimrose_assay_test::result_model {
namespace {

using data::LabelType;
using data::assay::ResultModel;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Asks the model as a view would. A hidden title counts as an empty text, so the list has one
// entry for each column.
std::vector<std::string> titles(const ResultModel& model)
{
    std::vector<std::string> all;
    for (int column = 0; column < model.columnCount(); ++column)
        all.push_back(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    return all;
}

// An invalid QVariant and an empty text both come out as "". Tests that need to tell them apart
// call isValid() themselves.
std::vector<std::string> row_texts(const ResultModel& model, int row, int role = Qt::DisplayRole)
{
    std::vector<std::string> texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts.push_back(model.data(model.index(row, column), role).toString().toStdString());
    return texts;
}

// A cell with the absorbance rule and its own suffix and prefix; passing nullopt removes the text.
// The rule is copied, so the shared constant is not changed.
cell_v2::DoubleValue number(double value, std::optional<std::string> suffix = "OD",
                            std::optional<std::string> prefix = std::nullopt)
{
    auto number_spec = data::number_specs::ABSORBANCE_SPEC;
    number_spec.suffix = std::move(suffix);
    number_spec.prefix = std::move(prefix);
    return cell_v2::DoubleValue{value, number_spec};
}

// The constructor sets the protocol up for all tests. A test that needs other settings changes
// them before start() or evaluate_three_entries(), which calls start() itself.
class ResultModelTest : public PimroseEvaluationGraphTest
{
protected:
    ResultModelTest()
    {
        protocol->set_with_standard(true);
        protocol->set_with_dilution(true);
        protocol->set_readout_count(2);
        // With the automatic blank, the formula sees the reading less the blank: the standard's
        // first readout gives (0.25 - 0.05) * 10 = 2.000.
        protocol->set_evaluation_formula("OD[0]*10");
        protocol->set_evaluation_formula_with_auto_blank(true);
        protocol->set_evaluation_unit("mg/l");
    }

    // Objects handed to deleteLater() are freed only by an event loop, which most tests here do
    // not run. Sending the pending deletions now frees them while the members and the base fixture
    // still exist.
    ~ResultModelTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A blank, a standard and a sample over two readouts, evaluated directly.
    void evaluate_three_entries()
    {
        start();
        // The order matters: the second readouts below carry no label and are matched to these
        // entries by their sequence.
        assay->add_measurement(reading(0.05), blank("Blank"));
        assay->add_measurement(reading(0.25), standard("Standard 1", 2.5F));
        assay->add_measurement(reading(0.5), sample("Sample 1", 4.0F));
        // Fills readout 1 in the order of the entries: 0.06 for the blank, 0.35 for the standard,
        // 0.6 for the sample.
        for (const double value : {0.06, 0.35, 0.6})
            assay->add_subsequent_measurement(reading(value), 1);
        // Evaluates at once, so the tests can read the tables straight after this call.
        graph->update();
    }

    // The titles are translated, so the tests compare them under a fixed language. Being a member,
    // it is in place before the constructor's body runs.
    orv::test::ScopedLanguage language{"en_US"};
};

TEST_F(ResultModelTest, DirectStandardsTableHasReadoutTitlesAndTheFormulaColumn)
{
    evaluate_three_entries();
    ResultModel model(assay, LabelType::Standard);
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    EXPECT_TRUE(model.has_formula());
    EXPECT_EQ(model.measured_quantity_unit(), "OD");
    EXPECT_EQ(model.result_unit(), "mg/l");
    EXPECT_EQ(model.rowCount(), 1);
    // The formula column is not part of the stored table; the model adds it after the last stored
    // column.
    ASSERT_EQ(model.columnCount(), static_cast<int>(assay->result_header(LabelType::Standard).size()) + 1);
    // The two empty titles are the dilution, which is shown for samples but not for standards, and
    // the formula column.
    EXPECT_THAT(titles(model), ElementsAre("Name", "Readout #1", "Readout #2", "Corrected #1", "Corrected #2", "",
                                           "Result", ""));
    // Each readout is corrected by the blank of the same readout: 0.25 - 0.05 and 0.35 - 0.06.
    EXPECT_THAT(row_texts(model, 0), ElementsAre("Standard 1", "0.250 OD", "0.350 OD", "0.200 OD", "0.290 OD", "",
                                                 "2.000 mg/l", ""));
    // The edit texts are rounded like the shown ones and only lack the unit.
    EXPECT_THAT(row_texts(model, 0, Qt::EditRole),
                ElementsAre("Standard 1", "0.250", "0.350", "0.200", "0.290", "", "2.000", ""));

    const int formula_column = model.columnCount() - 1;
    const auto formula_index = model.index(0, formula_column);
    EXPECT_EQ(model.data(formula_index, ResultModel::TypeRole).toInt(), ResultModel::Formula);
    EXPECT_EQ(model.data(model.index(0, 1), ResultModel::TypeRole).toInt(), ResultModel::Value);
    // In the formula column the role returns the protocol's own formula object, not a copy; in the
    // other columns it returns the shown text.
    EXPECT_EQ(model.data(formula_index, ResultModel::FormulaRole).value<data::protocol::formula::Formula*>(),
              assay->protocol()->q_evaluation_formula_ptr());
    EXPECT_EQ(model.data(model.index(0, 1), ResultModel::FormulaRole).toString(), "0.250 OD");
    // Qt's other item roles say nothing.
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::SizeHintRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    // A table has no levels below its cells, so a valid parent reports no rows and no columns.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
}

TEST_F(ResultModelTest, BlankTableHidesTitlesCellsAndCsvColumns)
{
    evaluate_three_entries();
    ResultModel model(assay, LabelType::Blank);
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    // Hidden columns still count and answer with empty texts, so the column numbers match those of
    // the other tables. Only the CSV leaves them out.
    EXPECT_THAT(titles(model), ElementsAre("", "Readout #1", "Readout #2", "", "", "", "", ""));
    EXPECT_THAT(row_texts(model, 0), ElementsAre("", "0.050 OD", "0.060 OD", "", "", "", "", ""));
    for (int column = 0; column < model.columnCount(); ++column) {
        EXPECT_FALSE(model.data(model.index(0, column), ResultModel::FormulaRole).isValid()) << column;
        // Holds for the last column too, so no formula is offered in the blanks' table.
        EXPECT_EQ(model.data(model.index(0, column), ResultModel::TypeRole).toInt(), ResultModel::Value) << column;
    }
    EXPECT_EQ(model.to_csv(".", ","), "Readout #1,Readout #2\n0.050,0.060\n");
}

TEST_F(ResultModelTest, HiddenEvaluationMethodHasNoFormulaColumn)
{
    // Has to be set before the evaluation helper, which starts the assay with the protocol as it
    // is then.
    protocol->set_hidden_restriction(data::protocol::RestrictionKey::EvaluationMethod, true);
    evaluate_three_entries();
    ResultModel model(assay, LabelType::Sample);
    EXPECT_FALSE(model.has_formula());
    EXPECT_EQ(model.columnCount(), static_cast<int>(assay->result_header(LabelType::Sample).size()));
    // The dilution multiplies the result: (0.5 - 0.05) * 10 * 4 = 18. Numbers go out without their
    // units, and the factor without decimals.
    EXPECT_EQ(model.to_csv(".", ","),
              "Name,Readout #1,Readout #2,Corrected #1,Corrected #2,Dilution,Result\n"
              "Sample 1,0.500,0.600,0.450,0.540,4,18.000\n");
}

TEST_F(ResultModelTest, TitlesOfSetTables)
{
    // The keys of a stored table and the titles the model makes of them, position by position.
    struct TitleCase
    {
        std::vector<std::string> headers;
        std::vector<std::string> titles;
    };
    // A single readout gets no number, whatever its key says; several are numbered from 1. "a|b"
    // becomes "a (b)", an "abs@" in front is dropped, "value" takes the measured unit, and an
    // unknown key such as "plain" is titled "Readout".
    const std::vector<TitleCase> cases{
        {{"name", "readout_1"}, {"Name", "Readout"}},
        {{"name", "readout_1", "readout_2"}, {"Name", "Readout #1", "Readout #2"}},
        // The evaluation graph counts its keys from 0; the titles count from 1.
        {{"name", "readout_0", "readout_1", "readout_2", "corrected_0", "corrected_1", "corrected_2"},
         {"Name", "Readout #1", "Readout #2", "Readout #3", "Corrected #1", "Corrected #2", "Corrected #3"}},
        {{"abs@450|620", "x|y", "value", "plain"}, {"450 (620)", "x (y)", "OD Values", "Readout"}},
        {{"well", "readout", "concentration", "standard concentration", "mean", "mean corrected", "b0", "mean b0"},
         {"Position(s)", "Readout", "Concentration", "Standard Concentration", "Mean", "Mean corrected",
          "B0 value(s)", "Mean B0 value"}},
        {{"variation corrected", "variation concentration", "number", "time", "corrected", "corrected_3"},
         {"Meas Variation", "Conc. Variation", "Number", "Time", "Corrected", "Corrected"}},
    };
    // With this setting no formula column follows the stored ones, so the titles match the keys
    // one to one.
    protocol->set_evaluation_formula("");
    start();
    for (const auto& title_case : cases) {
        // No rows are needed, as the titles come from the header alone.
        assay->set_result(LabelType::Sample, title_case.headers, {});
        ResultModel model(assay, LabelType::Sample);
        EXPECT_THAT(titles(model), ElementsAreArray(title_case.titles));
    }
}

TEST_F(ResultModelTest, CsvSpreadsSeveralValuesAndKeepsPrefixesNotSuffixes)
{
    protocol->set_evaluation_formula("");
    start();
    cell_v2::DoubleVectorValue three{{number(1.5), number(2.5), number(3.5)}};
    // The second row has only one cell for three columns; the missing ones have to read as empty
    // in the table and in the CSV.
    assay->set_result(LabelType::Sample, {"name", "readout_0", "result"},
                      {{std::string("sum(a,b)"), three, number(1.5, "mg", "~")}, {std::string("short")}});
    ResultModel model(assay, LabelType::Sample);
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "~ 1.500 mg");
    EXPECT_THAT(row_texts(model, 1), ElementsAre("short", "", ""));
    // Three values take three lines, and the other cells of the row appear on the first of them
    // only. The decimal comma equals the delimiter here, so the numbers are quoted; with ";" below
    // neither they nor "sum(a,b)" need quotes.
    EXPECT_EQ(model.to_csv(",", ","), "Name,Readout,Result\n"
                                      "\"sum(a,b)\",\"1,500\",\"~ 1,500\"\n"
                                      ",\"2,500\",\n"
                                      ",\"3,500\",\n"
                                      "short,,\n");
    EXPECT_EQ(model.to_csv(",", ";"), "Name;Readout;Result\n"
                                      "sum(a,b);1,500;~ 1,500\n"
                                      ";2,500;\n"
                                      ";3,500;\n"
                                      "short;;\n");
}

// Text cells keep their points and commas and get an apostrophe where a
// spreadsheet would run them; numbers, negative ones too, take the chosen
// decimal point and nothing else. A prefix of the display rule is a text.
TEST_F(ResultModelTest, CsvGuardsTextsAndGivesOnlyNumbersTheDecimalPoint)
{
    struct CellCase
    {
        data::ResultCell cell;
        std::vector<std::string> fields; // one per line, decimal point "," and delimiter ";"
    };
    // The text "-5" gets an apostrophe but the number -0.5 does not. The lines of a text are
    // guarded one by one, so both "@A1" and "+B1" get theirs. With the prefix "=A1" the whole
    // field counts as a text that starts with "=", whereas "~" is harmless and left as it is.
    const std::vector<CellCase> cases{
        {std::string("Sample 1.5"), {"Sample 1.5"}},
        {std::string("a;b"), {"\"a;b\""}},
        {std::string("-5"), {"'-5"}},
        {std::string("=1+1"), {"'=1+1"}},
        {std::string("@A1\n+B1"), {"'@A1", "'+B1"}},
        {number(-0.5), {"-0,500"}},
        {number(1.5, "mg", "~"), {"~ 1,500"}},
        {number(1.5, "mg", "=A1"), {"'=A1 1,500"}},
        {cell_v2::DoubleVectorValue{{number(-1.5), number(2.5)}}, {"-1,500", "2,500"}},
    };
    protocol->set_evaluation_formula("");
    start();
    for (const auto& cell_case : cases) {
        // One column and one cell, so the file is the title and then one line for each expected
        // field.
        assay->set_result(LabelType::Sample, {"result"}, {{cell_case.cell}});
        ResultModel model(assay, LabelType::Sample);
        std::string expected = "Result\n";
        for (const auto& field : cell_case.fields)
            expected += field + "\n";
        EXPECT_EQ(model.to_csv(",", ";").toStdString(), expected);
    }
}

TEST_F(ResultModelTest, RefreshesOnItsOwnResultAndOnALanguageChange)
{
    start();
    assay->set_result(LabelType::Sample, {"name", "result"}, {{std::string("one"), number(1.0)}});
    ResultModel model(assay, LabelType::Sample);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    assay->set_result(LabelType::Standard, {"name"}, {});
    // A result for another label type leaves this model alone, so a view keeps its selection and
    // scroll position.
    EXPECT_EQ(resets.count(), 0);
    assay->set_result(LabelType::Sample, {"name", "result"}, {});
    // One reset for one new table, also when that table has no rows.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);

    language.use("de_DE");
    // The model follows the language change only from the event loop, which wait() runs until a
    // reset arrives. Reading the titles without it would still give the English ones.
    ASSERT_TRUE(resets.wait());
    // The empty title at the end belongs to the formula column, since this test keeps the
    // fixture's formula.
    EXPECT_THAT(titles(model), ElementsAre("Name", "Ergebnis", ""));
}

TEST(ResultModelBadInput, NoAssayGivesAnEmptyModel)
{
    // A plain TEST, because no fixture and no assay are wanted. The model must accept null and
    // answer with its defaults, "OD" among them.
    ResultModel model(nullptr, LabelType::Sample);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.measured_quantity_unit(), "OD");
    EXPECT_EQ(model.result_unit(), "");
    EXPECT_FALSE(model.has_formula());
    // The header line is still written, but without columns only its line end remains.
    EXPECT_EQ(model.to_csv(".", ","), "\n");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "");
}

TEST_F(ResultModelTest, AssayWithoutTableGivesAnEmptyModel)
{
    protocol->set_evaluation_formula("");
    start();
    // Nothing was stored for the standards. The unit comes from the protocol and not from the
    // table, so it is there all the same.
    ResultModel model(assay, LabelType::Standard);
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.result_unit(), "mg/l");
}

// A table stored with the concentrations of an earlier curve, in an assay
// whose last fit failed (as an earlier version stored it): no concentration
// is shown or exported, the known concentrations and empty cells stay, and
// the next fit shows its own.
TEST_F(ResultModelTest, AfterAFailedFitNoConcentrationIsShownOrExported)
{
    // Set before start(). With this analysis the model adds no formula column, so the row texts
    // below have exactly the five stored cells.
    protocol->set_analysis(data::protocol::Analysis::Regression);
    start();
    auto concentration = data::number_specs::CONCENTRATION_SPEC;
    concentration.suffix = "mg/l";
    // Both numbers share one display rule, so the model can tell the fitted from the known
    // concentration only by the column key.
    const cell_v2::DoubleValue stale{33.753, concentration};
    const cell_v2::DoubleValue known{10.0, concentration};
    assay->set_result(LabelType::Standard,
                      {"name", "readout", "standard concentration", "variation concentration", "concentration"},
                      {{std::string("Standard 1"), number(0.2), known, std::string(), stale}});
    ResultModel model(assay, LabelType::Standard);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    EXPECT_THAT(row_texts(model, 0), ElementsAre("Standard 1", "0.200 OD", "10.000 mg/l", "", "33.753 mg/l"));

    // The error alone refreshes the model, with no new table stored. Numbers under "concentration"
    // are replaced by the failure text, while "standard concentration" and the empty variation
    // cell stay.
    assay->set_fitting_error(orv::foundation::math::fitting_error::not_a_function);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_THAT(row_texts(model, 0), ElementsAre("Standard 1", "0.200 OD", "10.000 mg/l", "", "Fit failed"));
    EXPECT_THAT(row_texts(model, 0, Qt::EditRole), ElementsAre("Standard 1", "0.200", "10.000", "", "Fit failed"));
    // The export must hide the old number as the view does, so the whole text is searched for
    // 33.753 as well.
    const auto csv = model.to_csv(QStringLiteral("."), QStringLiteral(",")).toStdString();
    EXPECT_NE(csv.find("Standard 1,0.200,10.000,,Fit failed\n"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("33.753"), std::string::npos) << csv;

    // The error only masks the cells and leaves the stored table untouched, so clearing it brings
    // the stored 33.753 back.
    assay->set_fitting_error(std::nullopt);
    EXPECT_THAT(row_texts(model, 0), ElementsAre("Standard 1", "0.200 OD", "10.000 mg/l", "", "33.753 mg/l"));
}

} // namespace
} // namespace pimrose_assay_test::result_model
