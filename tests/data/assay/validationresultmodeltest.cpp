// The validation result model over the table the validation sub-graph writes
// and over hand-made tables: statuses, roles, formula entries, CSV, reloads
// and incomplete tables.
#include "tests/data/assay/pimrose/pimroseevaluationgraphfixture.h"
#include "tests/data/scopedlanguage.h"

#include "data/assay/validationresultmodel.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulavariabletablemodel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pimrose_assay_test::validation_model {
namespace {

using data::assay::ValidationResultModel;
using data::protocol::formula::Formula;
using data::protocol::formula::FormulaVariableTableModel;
using ::testing::ElementsAre;

using TextRows = std::vector<std::vector<std::string>>;

// The column names as the assay stores them, not the words a user sees. Hand-made rows below
// follow this order, so cell i of a row belongs to name i.
const std::vector<std::string> full_header{"status", "name", "formula", "blank_correction"};

// A released variable table goes first and lets go of its formula, which
// follows in the next pass.
void delete_released_objects()
{
    // The null receiver takes in the pending deletions of all objects. They have to be sent by
    // hand because a test body does not return to an event loop that would run them.
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ValidationResultModelTest : public PimroseEvaluationGraphTest
{
protected:
    // Runs before the members and the base fixture are destroyed, so objects a test has left for
    // later deletion go while the fixture still stands.
    ~ValidationResultModelTest() override { delete_released_objects(); }

    // Two criteria on the sample X, 0.5 raw and 0.45 less the blank: the
    // corrected one passes, the raw one fails.
    void validate_two_criteria()
    {
        add_criterion(0, "corrected", "X[0] < 0.47", true);
        add_criterion(1, "raw", "X[0] < 0.47", false);
        start();
        // The blank of 0.05 takes the sample from 0.5 to 0.45. The limit 0.47 lies between the
        // two, so the blank correction flag alone decides the status of two otherwise equal
        // criteria.
        assay->add_measurement(reading(0.05), blank("Blank"));
        assay->add_measurement(reading(0.5), sample("Sample", 1.0F));
        graph->update();
    }

    // A cell without a value also comes out as an empty string, so an expected "" does not tell a
    // missing value from an empty text.
    static QString display(const ValidationResultModel& model, int row, int column)
    {
        return model.data(model.index(row, column)).toString();
    }

    // The formula belongs to the whole row and is asked for at column 0, wherever the formula text
    // stands. The result is null when the row has no entry, so check it before use.
    static Formula* formula_of(const ValidationResultModel& model, int row)
    {
        return model.data(model.index(row, 0), ValidationResultModel::FormulaRole).value<Formula*>();
    }

    // Status words and headings are translated; a fixed language keeps the expected English texts
    // independent of the machine.
    orv::test::ScopedLanguage language{"en_US"};
};

TEST_F(ValidationResultModelTest, TableOfTheValidationSubGraph)
{
    validate_two_criteria();
    ASSERT_THAT(assay->validation_result_header(), ::testing::ElementsAreArray(full_header));
    ValidationResultModel model(assay);
    // Checks the model's consistency now and on its later signals, and aborts the test program at
    // the first violation. It is declared after the model so that it is destroyed before it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    ASSERT_EQ(model.rowCount(), 2);
    // One less than the table's four columns: the blank correction is not counted, but it still
    // shows in the heading of section 3, in the formula's flag and in the CSV.
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(display(model, 0, 0), "Pass");
    EXPECT_EQ(model.data(model.index(0, 0), ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Pass);
    EXPECT_EQ(display(model, 1, 0), "Fail");
    EXPECT_EQ(model.data(model.index(1, 0), ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Fail);
    EXPECT_EQ(display(model, 0, 1), "corrected");
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(model.data(model.index(row, 0), ValidationResultModel::IsStatusRole).toBool());
        EXPECT_TRUE(model.data(model.index(row, 1), ValidationResultModel::IsNameRole).toBool());
        EXPECT_FALSE(model.data(model.index(row, 1), ValidationResultModel::IsStatusRole).toBool());
        EXPECT_TRUE(model.data(model.index(row, 2), ValidationResultModel::IsFormulaRole).toBool());
    }
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Blank correction");
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "");

    const Formula* corrected = formula_of(model, 0);
    ASSERT_NE(corrected, nullptr);
    // The formula object gives its text without the spaces of the table cell, while the CSV below
    // writes the cell as stored.
    EXPECT_EQ(corrected->text(), "X[0]<0.47");
    EXPECT_TRUE(corrected->blank_auto_processing());
    ASSERT_NE(formula_of(model, 1), nullptr);
    EXPECT_FALSE(formula_of(model, 1)->blank_auto_processing());
    auto* variables = model.data(model.index(0, 0), ValidationResultModel::FormulaVariablesRole)
                          .value<FormulaVariableTableModel*>();
    ASSERT_NE(variables, nullptr);
    // With C++ ownership the QML garbage collector does not delete a table that the model still
    // hands out.
    EXPECT_EQ(QQmlEngine::objectOwnership(variables), QQmlEngine::CppOwnership);
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::SizeHintRole).isValid());
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);

    // The formula is a text: its number stays as the formula writes it.
    EXPECT_EQ(model.to_csv(",", ";"), "Status;Name;Formula;Blank correction\n"
                                      "Pass;corrected;X[0] < 0.47;On\n"
                                      "Fail;raw;X[0] < 0.47;Off\n");
}

TEST_F(ValidationResultModelTest, StatusWordsOfHandMadeTables)
{
    start();
    // Neither "odd" nor "maybe" is a known word, so the second row covers the fallback for the
    // status and for the blank correction.
    assay->set_validation_result(full_header, {{"warning", "w", "1", "on"}, {"odd", "o", "1", "maybe"}});
    ValidationResultModel model(assay);
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    EXPECT_EQ(display(model, 0, 0), "Warning");
    EXPECT_EQ(model.data(model.index(0, 0), ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Warning);
    EXPECT_EQ(display(model, 1, 0), "");
    // An unknown status counts as a warning, never as a pass; only its empty text sets it apart
    // from a real warning.
    EXPECT_EQ(model.data(model.index(1, 0), ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Warning);
    EXPECT_EQ(model.to_csv(".", ","), "Status,Name,Formula,Blank correction\nWarning,w,1,On\n,o,1,\n");
}

TEST_F(ValidationResultModelTest, ColumnsAreFoundByName)
{
    start();
    assay->set_validation_result({"formula", "status", "name", "extra", "blank_correction"},
                                 {{"A>1", "fail", "first", "x", "off"}});
    ValidationResultModel model(assay);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(display(model, 0, 1), "Fail");
    EXPECT_EQ(model.data(model.index(0, 0), ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Fail);
    EXPECT_TRUE(model.data(model.index(0, 2), ValidationResultModel::IsNameRole).toBool());
    ASSERT_NE(formula_of(model, 0), nullptr);
    EXPECT_EQ(formula_of(model, 0)->text(), "A>1");
    EXPECT_FALSE(formula_of(model, 0)->blank_auto_processing());
    // A column with an unknown name keeps its place with an empty heading, so the cell x and the
    // fields after it stay under their own headings.
    EXPECT_EQ(model.to_csv(".", ","), "Formula,Status,Name,,Blank correction\nA>1,Fail,first,x,Off\n");
}

TEST_F(ValidationResultModelTest, MissingColumnIsLoggedAndForgetsTheFormerEntries)
{
    start();
    assay->set_validation_result(full_header, {{"fail", "one", "A>1", "on"}});
    ValidationResultModel model(assay);
    // The guarded pointer turns null when the formula is deleted, which makes the moment of
    // deletion visible below.
    const QPointer<Formula> former = formula_of(model, 0);
    ASSERT_FALSE(former.isNull());
    // Leaves only the messages of the second table for the counts.
    log->clear();

    assay->set_validation_result({"status", "name", "blank_correction"}, {{"fail", "one", "on"}});
    // One match for the bare word and one for the full text together show that no other column is
    // reported missing.
    EXPECT_EQ(log->count(spdlog::level::warn, "Missing"), 1);
    EXPECT_EQ(log->count(spdlog::level::warn, "Missing formula column in assay validation result table."), 1);
    EXPECT_EQ(log->count(spdlog::level::err, "Incomplete assay validation table."), 1);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(display(model, 0, 1), "one");
    // The cell says "fail", but without all columns the status is not taken from it and falls back
    // to a warning, while the name stays readable.
    EXPECT_EQ(model.data(model.index(0, 0), ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Warning);
    EXPECT_FALSE(model.data(model.index(0, 0), ValidationResultModel::FormulaRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), ValidationResultModel::FormulaVariablesRole).isValid());
    // The replaced formula object stays until control is back in the event
    // loop, so a view still showing it never holds a deleted object.
    EXPECT_FALSE(former.isNull());
    delete_released_objects();
    EXPECT_TRUE(former.isNull());
}

TEST_F(ValidationResultModelTest, ShortRowsHaveNoEntries)
{
    start();
    // The first row ends after two of four cells. Unlike a missing column, this costs only that
    // row its formula; its status and the next row are read as usual.
    assay->set_validation_result(full_header, {{"pass", "short"}, {"fail", "full", "B<2", "off"}});
    ValidationResultModel model(assay);
    EXPECT_FALSE(model.data(model.index(0, 0), ValidationResultModel::FormulaRole).isValid());
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "");
    EXPECT_EQ(model.data(model.index(0, 0), ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Pass);
    ASSERT_NE(formula_of(model, 1), nullptr);
    EXPECT_EQ(formula_of(model, 1)->text(), "B<2");
}

// An assay of a protocol without validation criteria holds no table: the
// model is empty, and that normal state is no warning or error.
TEST_F(ValidationResultModelTest, WithoutTableTheModelIsEmptyAndQuiet)
{
    start();
    ValidationResultModel model(assay);
    EXPECT_EQ(model.rowCount(), 0);
    // No columns, less the uncounted one, gives -1.
    EXPECT_EQ(model.columnCount(), -1);
    EXPECT_EQ(model.to_csv(".", ","), "\n");
    for (const auto& line : log->messages())
        EXPECT_LT(line.level, spdlog::level::warn) << line.text;
}

TEST_F(ValidationResultModelTest, FieldsHoldingTheDelimiterAreQuoted)
{
    start();
    assay->set_validation_result(full_header, {{"pass", "a;b", "say \"hi\"", "on"}});
    // The first text needs quotes for the delimiter, the second for its own quotation marks, which
    // are doubled inside.
    ValidationResultModel model(assay);
    EXPECT_EQ(model.to_csv(".", ";"),
              "Status;Name;Formula;Blank correction\nPass;\"a;b\";\"say \"\"hi\"\"\";On\n");
}

// Names and formulas are texts: written with their own points and commas,
// and with an apostrophe where a spreadsheet would run them.
TEST_F(ValidationResultModelTest, TextsKeepTheirPointsAndAreGuardedAgainstFormulas)
{
    start();
    assay->set_validation_result(full_header, {{"pass", "Limit 1.5, low", "-X[0] > 1.5", "on"},
                                               {"fail", "=HYPERLINK(\"http://x.invalid\")", "@X[0] < 2", "off"}});
    ValidationResultModel model(assay);
    // With a decimal comma, 1.5 still keeps its point, and the comma after it needs no quotes
    // because the delimiter is a semicolon. The apostrophe is put before the text first, so it
    // stands inside the quotes where a field needs both.
    EXPECT_EQ(model.to_csv(",", ";"), "Status;Name;Formula;Blank correction\n"
                                      "Pass;Limit 1.5, low;'-X[0] > 1.5;On\n"
                                      "Fail;\"'=HYPERLINK(\"\"http://x.invalid\"\")\";'@X[0] < 2;Off\n");
}

TEST_F(ValidationResultModelTest, LanguageChangeReloads)
{
    start();
    assay->set_validation_result(full_header, {{"pass", "one", "1", "on"}});
    ValidationResultModel model(assay);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    language.use("de_DE");
    // The wait counts only resets that arrive while it runs, so the reload has to come through the
    // event loop and not from within the language change itself.
    ASSERT_TRUE(resets.wait());
    EXPECT_EQ(display(model, 0, 0), "Bestanden");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Blindwertkorrektur");
}

TEST(ValidationResultModelBadInput, NoAssayGivesAnEmptyModel)
{
    ValidationResultModel model(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), -1);
    EXPECT_EQ(model.to_csv(".", ","), "\n");
    // Row 0 does not exist here; asking for it has to give an empty value without touching an
    // assay.
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "");
}

} // namespace
} // namespace pimrose_assay_test::validation_model
