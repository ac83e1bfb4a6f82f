// The result table helpers: cell texts in English and German, result cells,
// points, writing tables back, parsing numbers and the Qt values of the
// well-data models.
#include "data/resulttablehelpers.h"
#include "logcapture.h"
#include "scopedlanguage.h"

#include <QLocale>

#include <boost/uuid/uuid.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace result_table_helpers_test {

namespace cells_v1 = orv::foundation::data::v1;
namespace cells_v2 = orv::foundation::data::v2;
using TableV3 = orv::foundation::data::module::v3::Table;
using TableV4 = orv::foundation::data::module::v4::Table;
using orv::foundation::math::Point2D;

const double positive_infinity = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so cases that hand it in check the result by its text, by
// std::isnan or through a comparison of whole cells.
const double not_a_number = std::numeric_limits<double>::quiet_NaN();
// Both ends are non-zero so that a swapped or cut byte order shows in the text form, which begins
// with 1234 and ends in ff.
const boost::uuids::uuid some_uuid{{0x12, 0x34, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF}};

// Both flags start as false and nan_text_id keeps its default; cases that need other values set
// them on the returned object. A prefix or suffix of std::nullopt is stored as absent, which is
// distinct from an empty string.
cells_v2::NumberSpec number_spec(char format, int precision, std::optional<std::string> prefix = std::nullopt,
                                 std::optional<std::string> suffix = std::nullopt)
{
    cells_v2::NumberSpec stored_format;
    stored_format.format = format;
    stored_format.precision = precision;
    stored_format.truncate = false;
    stored_format.omit_group_separator = false;
    stored_format.prefix = std::move(prefix);
    stored_format.suffix = std::move(suffix);
    return stored_format;
}

// Leaving out the format stores std::nullopt in the value, which is how a case asks for the
// default number form.
TableV4::Cell number_cell(double value, std::optional<cells_v2::NumberSpec> stored_format = std::nullopt)
{
    return TableV4::Value{cells_v2::DoubleValue{value, std::move(stored_format)}};
}

// An empty vector still makes a cell that holds a series, unlike std::nullopt, which stands for a
// missing cell. Each number in the series carries its own optional format.
TableV4::Cell series_cell(std::vector<cells_v2::DoubleValue> values)
{
    return TableV4::Value{cells_v2::DoubleVectorValue{std::move(values)}};
}

TableV4::Cell text_cell(const std::string& text)
{
    return TableV4::Value{cells_v1::StringValue{text}};
}

// Row lengths are not matched against the headers, and several cases rely on this by passing rows
// that are shorter, longer or empty. The id stays at its default value.
TableV4 table_v4(std::vector<std::string> headers, std::vector<std::vector<TableV4::Cell>> rows)
{
    TableV4 table;
    table.urn = "test.results";
    table.headers = std::move(headers);
    table.items = std::move(rows);
    return table;
}

// ---------------------------------------------------------------------------
// Texts

// The English catalogue and locale unless a case switches them.
class ResultTableTexts : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each case, so a case that switches to German does
    // not change the starting language of the next one.
    orv::test::ScopedLanguage language{"en_US"};
};

// The expected vectors hold one text per cell, in the order of the row, because a cell without
// text still takes up its place as an empty string.
struct RowTextCase
{
    const char* language;
    std::vector<std::string> expected_v3;
    std::vector<std::string> expected_v4;
};

TEST_F(ResultTableTexts, EveryCellKindOfBothVersionsInEnglishAndGerman)
{
    const std::vector<TableV3::Cell> row_v3{
        TableV3::Value{cells_v1::StringValue{"Probe 1"}}, TableV3::Value{cells_v1::Int32Value{-42}},
        TableV3::Value{cells_v1::DoubleValue{1234.5678}}, TableV3::Value{cells_v1::UuidValue{some_uuid}},
        std::nullopt};
    // The series mixes numbers with and without a format to show that the format is applied number
    // by number: 1.0 gives "1", while 2.5 with two decimals gives "2.50". The texts are joined by
    // line breaks.
    const std::vector<TableV4::Cell> row_v4{
        text_cell("Probe 1"),
        TableV4::Value{cells_v1::Int32Value{-42}},
        number_cell(1234.5678),
        number_cell(12.5, number_spec('f', 1, std::nullopt, "mg/L")),
        number_cell(12.5, number_spec('f', 1, "\xC2\xB5", std::nullopt)), // "µ" in UTF-8
        series_cell({{1.0, std::nullopt}, {2.5, number_spec('f', 2)}, {3.0, std::nullopt}}),
        series_cell({}),
        TableV4::Value{cells_v1::UuidValue{some_uuid}},
        std::nullopt};

    // The three empty texts that end each version 4 row come from the empty series, the UUID and
    // the missing cell. Prefix and suffix are set off by one space, and the group and decimal
    // signs swap between the two languages.
    const std::vector<RowTextCase> cases{
        {"en_US",
         {"Probe 1", "-42", "1,234.568", "", ""},
         {"Probe 1", "-42", "1,234.568", "12.5 mg/L", "\xC2\xB5 12.5", "1\n2.50\n3", "", "", ""}},
        {"de_DE",
         {"Probe 1", "-42", "1.234,568", "", ""},
         {"Probe 1", "-42", "1.234,568", "12,5 mg/L", "\xC2\xB5 12,5", "1\n2,50\n3", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The switch has to come before the rows are turned into text, since the same two rows
        // serve both languages and the signs are chosen during that call.
        language.use(c.language);
        EXPECT_EQ(data::stringify_table_row(row_v3), c.expected_v3);
        EXPECT_EQ(data::stringify_table_row(row_v4), c.expected_v4);
    }
}

struct DefaultFormCase
{
    const char* language;
    double value;
    const char* expected;
};

TEST_F(ResultTableTexts, NumbersWithoutSpecTakeTheDefaultForm)
{
    // The default form rounds to at most three decimals and drops trailing zeros: 2.0 gives "2",
    // 0.0004 falls to "0" and 0.0005 goes up to "0.001". NaN gives an empty text, whereas infinity
    // gives a symbol with a translated remark, and its sign is kept.
    const std::vector<DefaultFormCase> cases{
        {"en_US", 2.5, "2.5"},
        {"en_US", 2.0, "2"},
        {"en_US", 1234.5678, "1,234.568"},
        {"en_US", 0.0004, "0"},
        {"en_US", 0.0005, "0.001"},
        {"en_US", not_a_number, ""},
        {"en_US", positive_infinity, "\xE2\x88\x9E (Out of Range)"},
        {"en_US", -positive_infinity, "-\xE2\x88\x9E (Out of Range)"},
        {"de_DE", 2.5, "2,5"},
        {"de_DE", 2.0, "2"},
        {"de_DE", 1234.5678, "1.234,568"},
        {"de_DE", -positive_infinity, "-\xE2\x88\x9E (Au\xC3\x9F"
                                      "erhalb des Bereichs)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.expected);
        language.use(c.language);
        // The plain number of version 3 and the number without display format of version 4 agree.
        const std::vector<std::string> expected{c.expected};
        EXPECT_EQ(data::stringify_table_row(std::vector<TableV3::Cell>{TableV3::Value{cells_v1::DoubleValue{c.value}}}),
                  expected);
        EXPECT_EQ(data::stringify_table_row(std::vector<TableV4::Cell>{number_cell(c.value)}), expected);
    }
}

TEST_F(ResultTableTexts, TableTextsFollowEachRowWithoutHeaders)
{
    // The rows have three, one, zero and two cells under three headers. Short rows are not padded,
    // the empty row stays as an empty entry, and the missing cell gives "" so that 2.25 keeps its
    // second position.
    const TableV4 table = table_v4({"name", "value", "unit"},
                                   {{text_cell("A"), number_cell(1.0), text_cell("mg")},
                                    {text_cell("B")},
                                    {},
                                    {std::nullopt, number_cell(2.25)}});
    const std::vector<std::vector<std::string>> expected{{"A", "1", "mg"}, {"B"}, {}, {"", "2.25"}};
    EXPECT_EQ(data::stringify_table(table), expected);
    // A table with headers but no rows gives an empty result, so the headers do not appear as a
    // row of their own.
    EXPECT_TRUE(data::stringify_table(table_v4({"name"}, {})).empty());
}

TEST_F(ResultTableTexts, NumberSpecBecomesDisplaySpec)
{
    // The suffix literal is split in two because a hex escape takes in every hex digit that
    // follows; written together, the letter C would become part of the escape.
    cells_v2::NumberSpec stored_format = number_spec('e', 7, "\xC2\xB5", "\xC2\xB0" "C");
    // The helper sets both flags to false, so they are turned on here to show that the conversion
    // copies them and does not just leave a default.
    stored_format.truncate = true;
    stored_format.omit_group_separator = true;
    stored_format.nan_text_id = "quantity-out-of-range";

    const data::NumberDisplaySpec display = data::to_number_display_spec(stored_format);
    EXPECT_EQ(display.format, 'e');
    EXPECT_EQ(display.precision, 7);
    EXPECT_TRUE(display.truncate);
    EXPECT_TRUE(display.omit_group_separator);
    EXPECT_EQ(display.nan_text, QStringLiteral("Out of Range"));
    EXPECT_EQ(display.prefix, QString(QChar(0x00B5)));
    EXPECT_EQ(display.suffix, QString(QChar(0x00B0)) + QStringLiteral("C"));
    // Nothing in the stored format was set for infinity; the conversion chooses this style itself.
    EXPECT_EQ(display.infinity_style, data::InfinityStyle::SymbolOutOfRange);

    // Without a NaN text id, or with an empty one, NaN stays without text.
    for (const std::optional<std::string>& id : {std::optional<std::string>(), std::optional<std::string>("")}) {
        stored_format.nan_text_id = id;
        EXPECT_TRUE(data::to_number_display_spec(stored_format).nan_text.isEmpty());
    }
    // An empty prefix and an absent suffix end up the same: both become an empty QString, so the
    // display side need not tell them apart.
    stored_format.prefix = "";
    stored_format.suffix = std::nullopt;
    EXPECT_TRUE(data::to_number_display_spec(stored_format).prefix.isEmpty());
    EXPECT_TRUE(data::to_number_display_spec(stored_format).suffix.isEmpty());
}

TEST_F(ResultTableTexts, NanTextIdIsTranslatedInTheRunningLanguage)
{
    cells_v2::NumberSpec stored_format = number_spec('f', 2, std::nullopt, "mg");
    stored_format.nan_text_id = "quantity-out-of-range";
    const std::vector<TableV4::Cell> row{number_cell(not_a_number, stored_format)};
    // The NaN text takes the place of the digits, and the suffix is still added after it with a
    // space.
    EXPECT_EQ(data::stringify_table_row(row), std::vector<std::string>{"Out of Range mg"});

    // The row is built once and turned into text twice. The second result differs because the cell
    // holds the text id, which is looked up at the time of the call, not when the cell is made.
    language.use("de_DE");
    EXPECT_EQ(data::stringify_table_row(row), std::vector<std::string>{"Au\xC3\x9F" "erhalb des Bereichs mg"});
}

// This case does without the language fixture, so no catalogue is loaded for it and the id itself
// must come out as the text.
TEST(ResultTableTextsWithoutCatalogue, NanTextIdStaysTheBareId)
{
    // A default-constructed QLocale takes on the current default, so this copy must be made before
    // setDefault replaces it. The checks below use EXPECT, which does not leave the function on
    // failure, so the last line still puts the old locale back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    cells_v2::NumberSpec stored_format = number_spec('f', 2);
    stored_format.nan_text_id = "quantity-out-of-range";
    EXPECT_EQ(data::to_number_display_spec(stored_format).nan_text, QStringLiteral("quantity-out-of-range"));
    EXPECT_EQ(data::stringify_table_row(std::vector<TableV4::Cell>{number_cell(not_a_number, stored_format)}),
              std::vector<std::string>{"quantity-out-of-range"});
    QLocale::setDefault(previous);
}

// A precision that an imported file may hold is passed on unchanged and
// written at once, without aborting.
TEST_F(ResultTableTexts, LargestPrecisionIsWrittenAtOnce)
{
    for (const char format : {'f', 'e', 'g', 's'}) {
        SCOPED_TRACE(format);
        const cells_v2::NumberSpec stored_format = number_spec(format, INT_MAX);
        // The conversion does not limit the precision, so the bound has to be applied later, when
        // the text is written.
        EXPECT_EQ(data::to_number_display_spec(stored_format).precision, INT_MAX);
        const auto texts = data::stringify_table_row(
            std::vector<TableV4::Cell>{number_cell(1.5, stored_format), series_cell({{2.5, stored_format}})});
        // ASSERT stops the case here, because the lines below index into the vector and would read
        // past its end if a text were lacking.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_FALSE(texts[0].empty());
        EXPECT_FALSE(texts[1].empty());
        // Taken literally, INT_MAX decimals in the 'f' form would need about two billion
        // characters. The bound of 1000 shows that the number is cut to a sane length before it is
        // written.
        EXPECT_LT(texts[0].size(), 1000u);
    }
}

// Stored specs come from files: any format character and precision is written
// without throwing.
TEST_F(ResultTableTexts, AnyStoredSpecIsWrittenWithoutThrowing)
{
    std::vector<TableV4::Cell> row;
    // The list covers the null character, letters that are no number format, upper-case forms and
    // a percent sign, each combined with negative, zero and large precisions.
    for (const char format : {'\0', 'z', 'E', 'G', 'F', 'S', '%'}) {
        for (const int precision : {INT_MIN, -128, -1, 0, 1000}) {
            // Neither affix is valid UTF-8: the prefix bytes never occur in it, and the suffix is
            // a lead byte with nothing after it. The text id set next is unknown to the catalogue,
            // so the lookup fails as well.
            cells_v2::NumberSpec stored_format = number_spec(format, precision, "\xFF\xFE", "\xC3");
            stored_format.nan_text_id = "no-such-id";
            // In fixed notation -1e300 has 301 digits before the decimal point, so it tests long
            // output along with the two values that are not finite.
            for (const double value : {1.5, -1e300, not_a_number, positive_infinity})
                row.push_back(number_cell(value, stored_format));
            row.push_back(series_cell({{0.0, stored_format}, {1e-300, stored_format}}));
        }
    }
    const TableV4 table = table_v4({"x", "y"}, {row});
    std::vector<std::string> texts;
    EXPECT_NO_THROW(texts = data::stringify_table_row(row));
    // Seven formats times five precisions times five cells make 175 cells, and each must give
    // exactly one text. The table built above has two headers for them, so the calls below also
    // meet a row far longer than its headers.
    EXPECT_EQ(texts.size(), row.size());
    EXPECT_NO_THROW(data::label_result_table_from(table));
    EXPECT_NO_THROW(data::stringify_table(table));
}

// ---------------------------------------------------------------------------
// Result cells

TEST_F(ResultTableTexts, LabelResultCellsKeepNumbersAndSpecsApart)
{
    const cells_v2::NumberSpec stored_format = number_spec('f', 1, std::nullopt, "mg/L");
    const TableV4 table = table_v4({"a", "b", "c", "d", "e", "f"},
                                   {{text_cell("ST_1"), TableV4::Value{cells_v1::Int32Value{7}},
                                     number_cell(12.25, stored_format), series_cell({{1.0, std::nullopt}, {2.0, stored_format}}),
                                     TableV4::Value{cells_v1::UuidValue{some_uuid}}, std::nullopt},
                                    {number_cell(not_a_number)}});

    // Numbers and series keep their values together with a display format, so that the receiver
    // can format them; the other cell kinds arrive as finished strings.
    const data::LabelResultRows rows = data::label_result_table_from(table);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 6u);
    // std::get throws when the variant holds another alternative, so these lines check the kind of
    // each cell as well as its content. The integer 7 arrives as text, not as a number.
    EXPECT_EQ(std::get<std::string>(rows[0][0]), "ST_1");
    EXPECT_EQ(std::get<std::string>(rows[0][1]), "7");

    const auto& number = std::get<data::LabelResultNumber>(rows[0][2]);
    EXPECT_EQ(number.first, 12.25); // not rounded to the display format's one decimal
    EXPECT_EQ(number.second.precision, 1);
    EXPECT_EQ(number.second.suffix, QStringLiteral("mg/L"));

    const auto& series = std::get<std::vector<data::LabelResultNumber>>(rows[0][3]);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].first, 1.0);
    EXPECT_EQ(series[0].second.precision, 3); // the default form
    EXPECT_TRUE(series[0].second.suffix.isEmpty());
    EXPECT_EQ(series[1].first, 2.0);
    EXPECT_EQ(series[1].second.suffix, QStringLiteral("mg/L"));

    // A UUID and a missing cell cannot be told apart here, since both turn into an empty string
    // and keep their column.
    EXPECT_EQ(std::get<std::string>(rows[0][4]), "");
    EXPECT_EQ(std::get<std::string>(rows[0][5]), "");

    ASSERT_EQ(rows[1].size(), 1u);
    // The value is passed on as NaN, not replaced by a text or dropped. It needs std::isnan
    // because an equality check would fail even for the right result.
    EXPECT_TRUE(std::isnan(std::get<data::LabelResultNumber>(rows[1][0]).first));
}

// ---------------------------------------------------------------------------
// Points

TEST(ResultTablePoints, ColumnsAreFoundByNameAndBadRowsSkipped)
{
    // The columns stand in reverse order with another one between them, so reading by position
    // would give wrong points. The last-but-two row has an integer for y and the one after it a
    // series of one number; neither is converted, so both rows are skipped. A display format on x
    // does no harm.
    const TableV4 table = table_v4({"y", "note", "x"},
                                   {{number_cell(10.0), text_cell("first"), number_cell(1.0, number_spec('e', 1))},
                                    {number_cell(20.0), std::nullopt, std::nullopt},           // x missing
                                    {number_cell(30.0)},                                         // row too short
                                    {number_cell(40.0), std::nullopt, text_cell("4")},          // x is text
                                    {TableV4::Value{cells_v1::Int32Value{5}}, std::nullopt, number_cell(5.0)},
                                    {series_cell({{6.0, std::nullopt}}), std::nullopt, number_cell(6.0)},
                                    {number_cell(-70.5), std::nullopt, number_cell(7.0)}});
    // The capture has to exist before the call whose messages are counted.
    orv::test::LogCapture log;
    const std::vector<Point2D> expected{{1.0, 10.0}, {7.0, -70.5}};
    EXPECT_EQ(data::table_to_points(table), expected);
    // Seven rows less the two that give points leave five, one warning for each skipped row.
    EXPECT_EQ(log.count(spdlog::level::warn, "Point table row does not have valid x and y values."), 5);

    // The same columns in the other order give the same points.
    const TableV4 swapped = table_v4({"x", "y"}, {{number_cell(1.0), number_cell(10.0)},
                                                  {number_cell(7.0), number_cell(-70.5)}});
    EXPECT_EQ(data::table_to_points(swapped), expected);
}

TEST(ResultTablePoints, MissingColumnGivesNoPointsAndAnErrorLine)
{
    // The first list lacks only y, the second shows that upper and lower case matter, and the
    // third has no headers at all.
    for (const auto& headers : {std::vector<std::string>{"x", "z"}, std::vector<std::string>{"X", "Y"},
                                std::vector<std::string>{}}) {
        SCOPED_TRACE(headers.size());
        const TableV4 table = table_v4(headers, {{number_cell(1.0), number_cell(2.0)}});
        orv::test::LogCapture log;
        EXPECT_TRUE(data::table_to_points(table).empty());
        // One error line is expected even where both columns are missing, so the search ends at
        // the first header not found. The missing warnings below show that no row is examined
        // after that.
        EXPECT_EQ(log.count(spdlog::level::err, "table to points failed with: The header with name "), 1);
        EXPECT_EQ(log.count(spdlog::level::warn, "Point table row"), 0);
    }
}

// ---------------------------------------------------------------------------
// Writing

TEST(ResultTableWriting, EveryOverloadReplacesRowsAndKeepsIdentity)
{
    const TableV4 original = table_v4({"x", "y"}, {{text_cell("old")}, {text_cell("older")}});
    // The original is captured by reference and is never changed, so each overload is compared
    // with the same id, urn and headers.
    const auto expect_identity_kept = [&original](const TableV4& table) {
        EXPECT_EQ(table.id, original.id);
        EXPECT_EQ(table.urn, original.urn);
        EXPECT_EQ(table.headers, original.headers);
    };

    TableV4 texts = original;
    data::set_table_data(texts, std::vector<std::vector<std::string>>{{"a", "b"}, {}, {"c"}});
    expect_identity_kept(texts);
    // Rows keep their own lengths, including the empty one in the middle. The extra parentheses
    // keep the commas inside the braces from being read as macro arguments.
    EXPECT_EQ(texts.items,
              (std::vector<std::vector<TableV4::Cell>>{{text_cell("a"), text_cell("b")}, {}, {text_cell("c")}}));

    TableV4 results = original;
    const cells_v2::DoubleValue spec_number{2.5, number_spec('f', 1, std::nullopt, "%")};
    const cells_v2::DoubleVectorValue series{{{1.0, std::nullopt}, spec_number}};
    // A single row holds all three kinds a result cell can take here: text, number and series. The
    // formats must come through unchanged, both on the number and inside the series.
    data::set_table_data(results, data::ResultRows{{std::string("label"), spec_number, series}});
    expect_identity_kept(results);
    EXPECT_EQ(results.items, (std::vector<std::vector<TableV4::Cell>>{
                                 {text_cell("label"), TableV4::Value{spec_number}, TableV4::Value{series}}}));

    TableV4 points = original;
    // A point is written as x and then y, which matches the order of the headers; the call does
    // not rename or reorder them.
    data::set_table_data(points, std::vector<Point2D>{{1.0, 2.0}, {-3.5, not_a_number}});
    expect_identity_kept(points);
    // This comparison holds only if the equality of the number type treats two NaN values as
    // equal, as plain doubles would not.
    EXPECT_EQ(points.items, (std::vector<std::vector<TableV4::Cell>>{{number_cell(1.0), number_cell(2.0)},
                                                                     {number_cell(-3.5), number_cell(not_a_number)}}));
    // Written points read back unchanged.
    EXPECT_EQ(data::table_to_points(points).size(), 2u);

    // Empty input: no rows, headers and identity stay.
    TableV4 emptied = original;
    data::set_table_data(emptied, std::vector<std::vector<std::string>>{});
    expect_identity_kept(emptied);
    EXPECT_TRUE(emptied.items.empty());
    // Copying the original again brings back its two old rows, so an empty result proves that the
    // call removed them.
    emptied = original;
    data::set_table_data(emptied, data::ResultRows{});
    EXPECT_TRUE(emptied.items.empty());
    emptied = original;
    data::set_table_data(emptied, std::vector<Point2D>{});
    expect_identity_kept(emptied);
    EXPECT_TRUE(emptied.items.empty());
}

// ---------------------------------------------------------------------------
// Parsing

struct ParseCase
{
    const char* text;
    const char* locale;
    std::optional<double> expected;
};

TEST(ResultTableParsing, LocaleDecidesDecimalPointAndGroupSeparator)
{
    // Under en_US the comma is a group separator, so "1,5" is refused for its wrong group length
    // and not read as 15. Grouped and ungrouped input both work, an exponent is accepted, and a
    // trailing unit makes the whole text invalid because no leading part is parsed on its own.
    const std::vector<ParseCase> cases{
        {"", "en_US", std::nullopt},
        {"", "de_DE", std::nullopt},
        {"1.5", "en_US", 1.5},
        {"1,5", "en_US", std::nullopt},
        {"1,5", "de_DE", 1.5},
        {"-0,25", "de_DE", -0.25},
        {"1,234.5", "en_US", 1234.5},
        {"1.234,5", "de_DE", 1234.5},
        {"1234.5", "en_US", 1234.5},
        {"1e3", "en_US", 1000.0},
        {"abc", "en_US", std::nullopt},
        {"1.5 mg", "en_US", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.locale);
        EXPECT_EQ(data::try_parse_double(c.text, QLocale(QString::fromLatin1(c.locale))), c.expected);
    }
}

// ---------------------------------------------------------------------------
// Qt values

TEST(ResultTableQtValues, RowBecomesMapUnderItsHeaders)
{
    // The header "name" appears twice, and the first row has one cell more than there are headers,
    // so that one row covers both a duplicate key and a surplus cell.
    TableV3 table;
    table.headers = {"name", "value", "name"};
    table.items = {
        {TableV3::Value{cells_v1::StringValue{"first"}}, TableV3::Value{cells_v1::DoubleValue{1.5}},
         TableV3::Value{cells_v1::StringValue{"later"}}, TableV3::Value{cells_v1::Int32Value{99}}},
        {TableV3::Value{cells_v1::UuidValue{some_uuid}}},
        {std::nullopt, TableV3::Value{cells_v1::Int32Value{3}}},
    };

    const QVariantMap surplus = data::to_qvariantmap(table, 0);
    // The later of the two "name" columns wins, and the fourth cell is dropped because it has no
    // header to serve as its key.
    EXPECT_EQ(surplus, (QVariantMap{{QStringLiteral("name"), QStringLiteral("later")},
                                    {QStringLiteral("value"), 1.5}}));

    // The row ends after one cell, so the map has no entry for "value". The UUID is written out
    // here, whereas the text helpers give an empty string for it.
    EXPECT_EQ(data::to_qvariantmap(table, 1),
              (QVariantMap{{QStringLiteral("name"), QStringLiteral("12340000-0000-0000-0000-0000000000ff")}}));

    const QVariantMap with_missing = data::to_qvariantmap(table, 2);
    // The size must be checked first: QVariantMap::value also returns an invalid QVariant for an
    // absent key, so the next line alone could not show that the missing cell kept its entry.
    ASSERT_EQ(with_missing.size(), 2);
    EXPECT_FALSE(with_missing.value(QStringLiteral("name")).isValid());
    EXPECT_EQ(with_missing.value(QStringLiteral("value")), QVariant(3));

    // The table has rows 0 to 2, so 3 is the first index past the end. Any index outside the range
    // gives an empty map and does not touch the rows.
    for (const int row : {-1, 3, INT_MAX, INT_MIN})
        EXPECT_TRUE(data::to_qvariantmap(table, row).isEmpty()) << row;
}

// The type number is a plain int so that the case without a configuration, which expects 0, fits
// the same table as the others.
struct ConfigCase
{
    std::optional<orv::foundation::data::module::v1::WellDataTableConfig> config;
    QVariantMap expected;
    int type;
};

TEST(ResultTableQtValues, EveryConfigurationKindAndNone)
{
    namespace modules = orv::foundation::data::module::v1;
    // Subtraction appears with both flag values: the type stays 3, and false is still written into
    // the map, so a receiver can tell a flag that is off from a configuration without that flag.
    const std::vector<ConfigCase> cases{
        {std::nullopt, {}, 0},
        {modules::StandardDataTableConfig{"ng/mL"}, {{QStringLiteral("unit"), QStringLiteral("ng/mL")}}, 1},
        {modules::SampleWellDataTableConfig{true}, {{QStringLiteral("allow_override"), true}}, 2},
        {modules::SubtractionWellDataTableConfig{true}, {{QStringLiteral("subtract"), true}}, 3},
        {modules::SubtractionWellDataTableConfig{false}, {{QStringLiteral("subtract"), false}}, 3},
        {modules::B0WellDataTableConfig{true}, {{QStringLiteral("apply_b0"), true}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(data::to_qvariantmap(c.config), c.expected);
        EXPECT_EQ(data::type_of(c.config), c.type);
    }
}

} // namespace result_table_helpers_test
