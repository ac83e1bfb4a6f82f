/*
 * Feeds formula texts to a FormulaModel and checks the list of typed elements it makes of them,
 * together with its verdict on whether the text is acceptable. Most tests go through the fixture's
 * update(), which stores the text in one shared Formula and hands that Formula to the model; the
 * rows are then read back through the item roles or gathered into Chip values for comparison. The
 * optional variable table changes the shown names, colours and verdict, but not the character
 * counts, which follow the stored text. Cursor conversion, logging, clearing and random input are
 * checked on the same fixture, with an item model tester attached throughout.
 */
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulamodel.h"
#include "data/protocol/formula/formulavariabletablemodel.h"

#include "../../scopedlanguage.h"
#include "../platefixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace token_model_test {

namespace module = orv::foundation::data::module;
using data::protocol::formula::Formula;
using data::protocol::formula::FormulaModel;
using data::protocol::formula::FormulaVariableTableModel;
using ResultType = orv::foundation::math::Formula::ResultType;

// Plain int copies, because Chip::type is compared with what TypeRole gives through toInt(); the
// one-letter names keep the case tables readable.
constexpr int L = FormulaModel::LiteralType;
constexpr int V = FormulaModel::VariableType;
constexpr int B = FormulaModel::BraceType;
constexpr int O = FormulaModel::OperatorType;

// One element as the views see it: its type, shown text and count.
struct Chip
{
    int type;
    QString text;
    // Characters the element takes up in the stored text, which can differ from the length of the
    // shown text: ST_1 is shown as "Standard 2" but counts 4.
    int count;

    bool operator==(const Chip&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// Chip; without it a failed comparison would print raw bytes.
void PrintTo(const Chip& chip, std::ostream* out)
{
    *out << chip.type << " '" << chip.text.toStdString() << "' " << chip.count;
}

struct TokenCase
{
    // UTF-8, since expect_cases() decodes it with fromUtf8().
    const char* text;
    std::vector<Chip> chips;
    // The verdict when no result type is asked for, because expect_cases() leaves the expected
    // type at Unknown.
    bool acceptable;
};

void PrintTo(const TokenCase& c, std::ostream* out)
{
    *out << c.text;
}

class FormulaModelTest : public ::testing::Test
{
protected:
    FormulaModelTest()
    {
        // The log is enabled before the capture is made. Both happen after the members below are
        // built, so the capture does not exist yet while the model is constructed.
        orv::test::enable_app_log();
        log = std::make_unique<orv::test::LogCapture>();
    }

    // The model is updated even if set_text() finds the text unchanged, so a test can repeat a
    // text with another table or expected type. Without a table, variables are shown under the
    // names typed in the formula.
    void update(const QString& text, FormulaVariableTableModel* variables = nullptr,
                ResultType expected = ResultType::Unknown)
    {
        formula->set_text(text);
        model.update(formula, variables, expected);
    }

    // Reads the rows through the roles a view would use, and checks on the way that type(row)
    // agrees with TypeRole and that every span is 0. A mismatch fails the test but does not stop
    // the walk.
    std::vector<Chip> chips() const
    {
        std::vector<Chip> result;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            result.push_back({model.data(index, FormulaModel::TypeRole).toInt(),
                              model.data(index, FormulaModel::TextRole).toString(), model.character_count(row)});
            EXPECT_EQ(model.type(row), result.back().type);
            EXPECT_EQ(model.data(index, FormulaModel::SpanRole).toInt(), 0);
        }
        return result;
    }

    // Checks every case's elements, counts and acceptability.
    void expect_cases(const std::vector<TokenCase>& cases, FormulaVariableTableModel* variables = nullptr)
    {
        for (const TokenCase& c : cases) {
            update(QString::fromUtf8(c.text), variables);
            EXPECT_EQ(chips(), c.chips) << c.text;
            EXPECT_EQ(model.is_acceptable(), c.acceptable) << c.text;
            // Compared with the stored text, not with the case's text, because the Formula strips
            // whitespace and size() counts UTF-16 units, not bytes.
            EXPECT_EQ(model.character_count(), formula->text().size()) << c.text;
        }
    }

    // Declared first, so English is set before the model is built and stays set until the other
    // members are destroyed.
    orv::test::ScopedLanguage language{"en_US"};
    std::unique_ptr<orv::test::LogCapture> log;
    std::shared_ptr<Formula> formula = std::make_shared<Formula>();
    FormulaModel model;
    // Must follow the model: it takes the model's address and has to be destroyed before it. In
    // Fatal mode a breach of the item model contract aborts the run at once.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// A name followed by an index in brackets forms one element: "2*OD[0]" gives 2, * and OD[0], with
// counts 1 + 1 + 5 = 7. The type of an element is independent of the verdict: ^, % and != are
// literals and & is a variable, yet their formulas are acceptable, while "abs(1)" and "(1)(2)"
// split normally and are refused. A number directly before a variable, as in "2OD[0]", is
// accepted.
TEST_F(FormulaModelTest, TokensBecomeElementsRowByRow)
{
    expect_cases({
        {"2*OD[0]", {{L, "2", 1}, {O, "*", 1}, {V, "OD[0]", 5}}, true},
        {"2OD[0]", {{L, "2", 1}, {V, "OD[0]", 5}}, true},
        {"(1+2)^2", {{B, "(", 1}, {L, "1", 1}, {O, "+", 1}, {L, "2", 1}, {B, ")", 1}, {L, "^", 1}, {L, "2", 1}}, true},
        {"1-2/3", {{L, "1", 1}, {O, "-", 1}, {L, "2", 1}, {O, "/", 1}, {L, "3", 1}}, true},
        {"1<2", {{L, "1", 1}, {O, "<", 1}, {L, "2", 1}}, true},
        {"1>2", {{L, "1", 1}, {O, ">", 1}, {L, "2", 1}}, true},
        {"1=2", {{L, "1", 1}, {O, "=", 1}, {L, "2", 1}}, true},
        {"1==2", {{L, "1", 1}, {O, "==", 2}, {L, "2", 1}}, true},
        {"1<=2", {{L, "1", 1}, {O, "<=", 2}, {L, "2", 1}}, true},
        {"1>=2", {{L, "1", 1}, {O, ">=", 2}, {L, "2", 1}}, true},
        {"1!=2", {{L, "1", 1}, {L, "!=", 2}, {L, "2", 1}}, true},
        {"1<>2", {{L, "1", 1}, {L, "<>", 2}, {L, "2", 1}}, true},
        {"7%2", {{L, "7", 1}, {L, "%", 1}, {L, "2", 1}}, true},
        {"a&b", {{V, "a", 1}, {V, "&", 1}, {V, "b", 1}}, true},
        {"(1<2)or(2<1)", {{B, "(", 1}, {L, "1", 1}, {O, "<", 1}, {L, "2", 1}, {B, ")", 1}, {V, "or", 2},
                          {B, "(", 1}, {L, "2", 1}, {O, "<", 1}, {L, "1", 1}, {B, ")", 1}}, true},
        {"TRUE|false", {{L, "TRUE", 4}, {V, "|", 1}, {L, "false", 5}}, true},
        {"OD[0]+DILUTION[0]", {{V, "OD[0]", 5}, {O, "+", 1}, {V, "DILUTION[0]", 11}}, true},
        {"foo+1", {{V, "foo", 3}, {O, "+", 1}, {L, "1", 1}}, true},
        {"{1}", {{L, "{", 1}, {L, "1", 1}, {L, "}", 1}}, true},
        {"1]", {{L, "1", 1}, {L, "]", 1}}, false},
        {"1,2", {{L, "1", 1}, {L, ",", 1}, {L, "2", 1}}, false},
        {"1;2", {{L, "1", 1}, {L, ";", 1}, {L, "2", 1}}, false},
        {"1$2", {{L, "1", 1}, {L, "$", 1}, {L, "2", 1}}, false},
        {"'ab'", {{L, "'ab'", 4}}, false},
        {"a:=1", {{V, "a", 1}, {L, ":=", 2}, {L, "1", 1}}, false},
        {"abs(1)", {{V, "abs", 3}, {B, "(", 1}, {L, "1", 1}, {B, ")", 1}}, false},
        {"(1)(2)", {{B, "(", 1}, {L, "1", 1}, {B, ")", 1}, {B, "(", 1}, {L, "2", 1}, {B, ")", 1}}, false},
        {"1.5", {{L, "1.5", 3}}, true},
    });
}

// An accessor is merged only if a name, a bracket, a whole number and the closing bracket follow
// each other. Otherwise the name stays a variable and the rest becomes literals one token at a
// time, even the x in "OD[x]", which elsewhere would be a variable. No character is dropped, so
// the counts still add up to the text.
TEST_F(FormulaModelTest, BrokenAccessorsKeepTheirCharactersAsLiterals)
{
    expect_cases({
        {"OD[x]", {{V, "OD", 2}, {L, "[", 1}, {L, "x", 1}, {L, "]", 1}}, true},
        {"[0]", {{L, "[", 1}, {L, "0", 1}, {L, "]", 1}}, true},
        {"OD[0", {{V, "OD", 2}, {L, "[", 1}, {L, "0", 1}}, false},
        {"OD[1.5", {{V, "OD", 2}, {L, "[", 1}, {L, "1.5", 3}}, false},
    });
    // Only the first case has x inside the brackets, so its single update must warn exactly once.
    EXPECT_EQ(log->count(spdlog::level::warn, "Unexpected token in vector accessor: x"), 1);
}

// The comma exists only in the shown text. The stored formula keeps the point, and the count stays
// 3 since one character replaces another.
TEST_F(FormulaModelTest, ADecimalCommaLocaleShowsCommasButKeepsThePoint)
{
    language.use("de_DE");
    update("1.5*OD[0]");
    EXPECT_EQ(chips(), (std::vector<Chip>{{L, "1,5", 3}, {O, "*", 1}, {V, "OD[0]", 5}}));
    EXPECT_EQ(formula->text(), QStringLiteral("1.5*OD[0]"));
    // Switching back on the same model shows that the separator is looked up anew on update and
    // not kept from an earlier one.
    language.use("en_US");
    update("2.5");
    EXPECT_EQ(chips(), (std::vector<Chip>{{L, "2.5", 3}}));
}

TEST_F(FormulaModelTest, ATableNamesAndColoursVariablesAndLimitsTheirIndexes)
{
    const auto protocol = orv::test::TestPlateProtocol::create();
    // Two rows give the variables ST_0 and ST_1. With more than one row the shown name carries the
    // row number counted from 1, hence "Standard 2" for ST_1.
    auto standard = plate_test::component("Standard", "ST", module::v1::StandardDataTableConfig{}, {},
                                          std::vector<plate_test::Row>(2));
    standard->color_hex = "#00ff00";
    protocol->state.known = {standard};
    protocol->state.control = {plate_test::component("Maximum", "max", module::v1::B0WellDataTableConfig{})};
    FormulaVariableTableModel table(FormulaVariableTableModel::VariableSet::ValidationCriterion, protocol, formula);

    // Names match whatever their letter case. With an index the text is shown as typed, and only
    // index 0 is accepted: "st_0[0]" passes, "ST_0[1]" is refused. The counts stay those of the
    // formula text, so "Dilution" counts 11 for DILUTION[0].
    expect_cases({
                     {"2*ST_1", {{L, "2", 1}, {O, "*", 1}, {V, "Standard 2", 4}}, true},
                     {"st_0[0]", {{V, "st_0[0]", 7}}, true},
                     {"st_1", {{V, "Standard 2", 4}}, true},
                     {"ST_0[1]", {{V, "ST_0[1]", 7}}, false},
                     {"DILUTION[0]", {{V, "Dilution", 11}}, true},
                     // A label that is a function name is offered under a name of its own.
                     {"max_", {{V, "Maximum", 4}}, true},
                 },
                 &table);

    // One variable the table knows, one operator and one variable it does not know, to tell the
    // three colourings apart.
    update("ST_1+x", &table);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0), FormulaModel::BackgroundColorRole).value<QColor>(), QColor("#00ff00"));
    EXPECT_EQ(model.data(model.index(0), FormulaModel::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(model.data(model.index(1), FormulaModel::BackgroundColorRole).value<QColor>(), QColor("#D6D6D6"));
    // With a table present, an unknown variable is black on white, unlike the grey of the
    // operator.
    EXPECT_EQ(model.data(model.index(2), FormulaModel::BackgroundColorRole).value<QColor>(), QColor("#FFFFFF"));
    EXPECT_EQ(model.data(model.index(2), FormulaModel::ForegroundRole).value<QColor>(), QColor("#000000"));
    // The logged list begins with x although ST_1 comes first in the formula.
    EXPECT_TRUE(log->contains("VARIABLES: x"));

    // The same text without the table falls back to the typed name and the grey background, so
    // nothing from the previous update may linger.
    update("ST_1+x");
    EXPECT_EQ(model.data(model.index(0), FormulaModel::TextRole).toString(), QStringLiteral("ST_1"));
    EXPECT_EQ(model.data(model.index(0), FormulaModel::BackgroundColorRole).value<QColor>(), QColor("#D6D6D6"));
}

// Unknown accepts both kinds of result, whereas Numeric refuses a comparison and Boolean refuses a
// sum. Each text is judged again for the type passed with that update.
TEST_F(FormulaModelTest, TheExpectedResultTypeDecides)
{
    struct Case
    {
        const char* text;
        ResultType expected;
        bool acceptable;
    };
    const Case cases[] = {
        {"1+2", ResultType::Numeric, true},   {"1+2", ResultType::Boolean, false}, {"1+2", ResultType::Unknown, true},
        {"1<2", ResultType::Numeric, false},  {"1<2", ResultType::Boolean, true},  {"1<2", ResultType::Unknown, true},
        {"OD[0]*DILUTION[0]", ResultType::Numeric, true},
        {"foo+1", ResultType::Unknown, true},
        {"foo+1", ResultType::Boolean, false}, // a sum stays a number whatever foo is
    };
    for (const Case& c : cases) {
        update(c.text, nullptr, c.expected);
        EXPECT_EQ(model.is_acceptable(), c.acceptable) << c.text << " " << static_cast<int>(c.expected);
    }
}

// The signal reports every update and not just a change: two equal empty texts and a missing
// formula give three signals, all true. A listener may therefore receive the same value
// repeatedly.
TEST_F(FormulaModelTest, EveryUpdateAnnouncesTheAcceptability)
{
    QSignalSpy spy(&model, &FormulaModel::acceptable_changed);
    update("");
    update("");
    // A null formula counts as an empty one: no rows, no characters, acceptable.
    model.update(nullptr, nullptr, ResultType::Unknown);
    ASSERT_EQ(spy.size(), 3);
    for (const auto& arguments : spy)
        EXPECT_TRUE(arguments.at(0).toBool());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.character_count(), 0);
    update("abs(1)");
    ASSERT_EQ(spy.size(), 4);
    EXPECT_FALSE(spy.at(3).at(0).toBool());
    EXPECT_FALSE(model.property("acceptable").toBool());
}

// A relative position is a pair of element row and offset within that element. Converting there
// and back need not return the same number, as the two tables below show.
TEST_F(FormulaModelTest, CursorPositionsTransformBothWays)
{
    // Without elements the whole absolute position becomes the offset in row 0, and a relative
    // position becomes 0.
    EXPECT_EQ(model.transform_cursor_position(3), std::make_tuple(0, 3));
    EXPECT_EQ(model.transform_cursor_position(std::make_tuple(2, 3)), 0);

    update("2*OD[0]");
    // The elements cover 0 to 1, 1 to 2 and 2 to 7. A position on a border belongs to the end of
    // the left element, so 2 gives (1, 1) and not (2, 0). Beyond the end the row is one past the
    // last and the offset is the excess: 9 - 7 = 2 gives (3, 2).
    const std::vector<std::pair<int, std::tuple<int, int>>> to_relative = {
        {0, {0, 0}}, {1, {0, 1}}, {2, {1, 1}}, {3, {2, 1}}, {7, {2, 5}}, {9, {3, 2}},
    };
    for (const auto& [absolute, relative] : to_relative)
        EXPECT_EQ(model.transform_cursor_position(absolute), relative) << absolute;
    // (2, 3) lies inside the variable OD[0] and goes to its end at 7, not to 2 + 3 = 5, while (2,
    // 0) stays at its start. A row far past the end gives the text's end, a negative row gives 0,
    // and (3, 2) adds its excess again: 7 + 2 = 9.
    const std::vector<std::pair<std::tuple<int, int>, int>> to_absolute = {
        {{2, 3}, 7}, {{2, 0}, 2}, {{0, 1}, 1}, {{5, 0}, 7}, {{-1, 4}, 0}, {{1, 1}, 2}, {{3, 2}, 9},
    };
    for (const auto& [relative, absolute] : to_absolute)
        EXPECT_EQ(model.transform_cursor_position(relative), absolute)
            << std::get<0>(relative) << "," << std::get<1>(relative);
}

TEST_F(FormulaModelTest, LookUpsOutsideTheListAndClearing)
{
    update("2*OD[0]");
    // The rows are 0 to 2, so -1 and 3 are the nearest invalid ones. They yield a literal of zero
    // characters instead of an error.
    EXPECT_EQ(model.type(-1), FormulaModel::LiteralType);
    EXPECT_EQ(model.type(3), FormulaModel::LiteralType);
    EXPECT_EQ(model.character_count(-1), 0);
    EXPECT_EQ(model.character_count(3), 0);
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole).isValid());
    // Qt's display and background roles are reused as 0 and 8; the others start above
    // Qt::UserRole, which is 256. Delegates address the roles by these names, so changing one
    // breaks them.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{0, "text"}, {8, "background"}, {257, "span"},
                                                          {258, "type"}, {259, "foreground"}}));

    update("1+");
    EXPECT_FALSE(model.is_acceptable());
    QSignalSpy spy(&model, &FormulaModel::acceptable_changed);
    // Clearing removes only the rows. The character count of "1+" and its refusal remain from the
    // last update, and no signal is sent.
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.character_count(), 2);
    EXPECT_FALSE(model.is_acceptable());
    EXPECT_EQ(spy.size(), 0);
}

TEST_F(FormulaModelTest, LogsTheTokensOnTheAppCategory)
{
    update("2OD[0]");
    EXPECT_TRUE(log->contains("INPUT 2OD[0] acceptable true"));
    EXPECT_TRUE(log->contains("Token number value: 2"));
    EXPECT_TRUE(log->contains("Token symbol value: OD"));
    // The variable is logged without its index, once for the update.
    EXPECT_EQ(log->count(spdlog::level::trace, "VARIABLES: OD"), 1);
}

// Refusing the text must not lose it: the count still equals all 20000 characters, so cursor
// arithmetic keeps working.
TEST_F(FormulaModelTest, TextsTooLongToCompileStayOneRefusedLiteral)
{
    update(QString(20000, QLatin1Char('1')));
    EXPECT_EQ(model.character_count(), 20000);
    EXPECT_FALSE(model.is_acceptable());
}

// Arbitrary texts, far beyond what the editor lets through: the elements
// always cover the text exactly and an update always returns.
TEST_F(FormulaModelTest, ArbitraryTextsAreAlwaysCoveredExactly)
{
    // Operators, brackets, quotes, comments, blanks, non-ASCII letters, a
    // surrogate pair's halves (also alone) and a control character.
    const QString alphabet =
        QString::fromUtf8("0123456789.eE+-*/^%<>=!&|()[]{},;:'\"#_ aZodOD\t\u00e4\u6f22\u00a0$@?\\~`")
        + QChar(0xD83D) + QChar(0xDE00) + QChar(0xDC00) + QChar(0x0001);
    const auto protocol = orv::test::TestPlateProtocol::create();
    // The label OD gives OD_0 to OD_2, names the alphabet can spell, so random texts are able to
    // hit table entries as well.
    protocol->state.known = {plate_test::component("Standard", "OD", module::v1::StandardDataTableConfig{}, {},
                                                   std::vector<plate_test::Row>(3))};
    FormulaVariableTableModel table(FormulaVariableTableModel::VariableSet::ValidationCriterion, protocol, formula);
    // A fixed seed repeats the same texts from run to run with the same standard library, which
    // makes a failing round reproducible.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> length(1, 24);
    // Both bounds are inclusive, hence the - 1. Picking single UTF-16 units is what lets half a
    // surrogate pair appear alone.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int i = length(random); i > 0; --i)
            text.append(alphabet[pick(random)]);
        formula->set_text(text);
        // Odd rounds use the table and even rounds do not, so both paths see about the same mix of
        // texts.
        model.update(formula, round % 2 ? &table : nullptr, ResultType::Unknown);
        int sum = 0;
        for (int row = 0; row < model.rowCount(); ++row)
            sum += model.character_count(row);
        // The stored text is the reference because blanks from the alphabet were stripped; a text
        // of blanks alone must give a sum of 0.
        ASSERT_EQ(sum, formula->text().size()) << text.toStdString();
        ASSERT_EQ(model.character_count(), sum) << text.toStdString();
    }
}

} // namespace token_model_test
