// How numbers and result cells become text: number_to_string, format_quantity,
// format_label_result_cell and the stored number specs.
#include "data/numberdisplayspec.h"
#include "data/numberspecs.h"
#include "data/resultcell.h"
#include "scopedlanguage.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using data::InfinityStyle;
using data::NumberDisplaySpec;
using data::QuantityAffixMode;

// Runs the formatting functions over tables of values and compares the result with literal texts.
// Small builders make the display specs, and a loop feeds each table row to the function under
// test. The functions take no locale argument, so NumberToString::check sets the process default
// before each call. NumberFormat, its base, owns the language setting and also serves the tests
// for affixes, result cells and stored specs, which start in English and switch the locale
// themselves where they need to.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Fields without a parameter here, such as the affixes, nan_text and infinity_style, keep the
// defaults of NumberDisplaySpec, so some expectations below rest on those defaults.
NumberDisplaySpec make_spec(char format, int precision, bool truncate = false, bool omit_group_separator = false)
{
    NumberDisplaySpec number_spec;
    number_spec.format = format;
    number_spec.precision = precision;
    number_spec.truncate = truncate;
    number_spec.omit_group_separator = omit_group_separator;
    return number_spec;
}

// The three decimals and the truncate flag leave no trace in the results, because these specs are
// used only with NaN and infinite values. Without a nan_text argument the text is empty, and NaN
// is then expected to give an empty string.
NumberDisplaySpec with_infinity(InfinityStyle style, const char* nan_text = "")
{
    NumberDisplaySpec number_spec = make_spec('f', 3, true);
    number_spec.infinity_style = style;
    number_spec.nan_text = QString::fromUtf8(nan_text);
    return number_spec;
}

// The English catalogue and locale; the cases switch the default locale.
class NumberFormat : public ::testing::Test
{
protected:
    void use_language(const char* name) { language.use(name); }
    // QLocale::setDefault acts on the whole process and lasts until the next call, so a check that
    // depends on separators has to set its locale first.
    void use_locale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }

    // GoogleTest builds a new fixture object for each test, so this member is constructed again
    // before every test body runs.
    orv::test::ScopedLanguage language{"en_US"};
};

struct DoubleCase
{
    const char* locale;
    double value;
    NumberDisplaySpec number_spec;
    // UTF-8, because some texts hold the infinity sign; it has to be converted with
    // QString::fromUtf8 before comparing.
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// DoubleCase. Without it PrintToString would fall back to dumping the bytes of the struct in the
// failure trace.
void PrintTo(const DoubleCase& c, std::ostream* out)
{
    *out << c.locale << " " << c.value << " '" << c.number_spec.format << "' " << c.number_spec.precision;
}

// Cases of number_to_string over doubles, each in its own default locale.
class NumberToString : public NumberFormat
{
protected:
    void check(const std::vector<DoubleCase>& cases)
    {
        // The expectation is non-fatal, so one wrong row does not hide the rows after it. The
        // locale of the last row is still the default when the method returns.
        for (const auto& c : cases) {
            use_locale(c.locale);
            SCOPED_TRACE(::testing::PrintToString(c));
            EXPECT_EQ(data::number_to_string(c.value, c.number_spec), QString::fromUtf8(c.expected));
        }
    }
};

TEST_F(NumberToString, NanAndInfinityFollowTheSpec)
{
    // The sign of a NaN is ignored: -nan gives the bare nan_text. Under InfinityStyle::NanText
    // both infinities give nan_text too, and negative infinity loses its sign. The word and symbol
    // styles keep the minus in front.
    check({
        {"en_US", nan, with_infinity(InfinityStyle::SymbolOutOfRange), ""},
        {"en_US", nan, with_infinity(InfinityStyle::Word, "n/a"), "n/a"},
        {"en_US", -nan, with_infinity(InfinityStyle::Symbol, "-"), "-"},
        {"en_US", inf, with_infinity(InfinityStyle::NanText, "n/a"), "n/a"},
        {"en_US", -inf, with_infinity(InfinityStyle::NanText), ""},
        {"en_US", inf, with_infinity(InfinityStyle::Word), "infinity"},
        {"en_US", -inf, with_infinity(InfinityStyle::Word), "-infinity"},
        {"en_US", inf, with_infinity(InfinityStyle::Symbol), "∞"},
        {"en_US", -inf, with_infinity(InfinityStyle::Symbol), "-∞"},
        {"en_US", inf, with_infinity(InfinityStyle::SymbolOutOfRange), "∞ (Out of Range)"},
        {"en_US", -inf, with_infinity(InfinityStyle::SymbolOutOfRange), "-∞ (Out of Range)"},
        // An unknown style lets the locale write infinity.
        {"en_US", inf, with_infinity(static_cast<InfinityStyle>(7)), "inf"},
        // The locale changes numbers, not the catalogue.
        {"de_DE", -inf, with_infinity(InfinityStyle::SymbolOutOfRange), "-∞ (Out of Range)"},
    });
}

TEST_F(NumberToString, NanAndOutOfRangeTextsFollowTheCatalogue)
{
    NumberDisplaySpec number_spec = with_infinity(InfinityStyle::SymbolOutOfRange);
    // The text is looked up here, while English is active, and the spec then holds a finished
    // string rather than an id.
    number_spec.nan_text = qtTrId("quantity-out-of-range");
    EXPECT_EQ(data::number_to_string(nan, number_spec), QStringLiteral("Out of Range"));

    // After the switch the suffix of the infinity text is German, so it is looked up during
    // formatting. The NaN text stays English because it was fixed when the spec was filled.
    use_language("de_DE");
    EXPECT_EQ(data::number_to_string(inf, number_spec), QString::fromUtf8("∞ (Außerhalb des Bereichs)"));
    EXPECT_EQ(data::number_to_string(nan, number_spec), QStringLiteral("Out of Range"));
}

TEST_F(NumberToString, SiFormatScalesOnceAndChoosesItsDigits)
{
    // The stored precision and truncate flag do not matter for 's'.
    const NumberDisplaySpec si = make_spec('s', 7);
    // Precision 0 here against 7 above; 999999 gives 1,000k and 1000k, which differ by the group
    // separator alone.
    const NumberDisplaySpec si_ungrouped = make_spec('s', 0, false, true);
    // The value is divided by 1000 until it is small enough, and the decimals depend on what
    // remains: 1234567 becomes 1.234567 and shows two (1.23M), while 12345 becomes 12.345 and
    // shows one (12.3k). Trailing zeros go, so 2.5e12 is 2.5T. With the limit of five divisions,
    // 1e21 stops at 1000000 with the suffix P.
    check({
        {"en_US", 1234567, si, "1.23M"},
        {"en_US", -1234567, si, "-1.23M"},
        {"en_US", 12345, si, "12.3k"},
        {"en_US", 150, si, "150"},
        {"en_US", 20, si, "20"},
        {"en_US", 0.5, si, "0.5"},
        {"en_US", 0.001234, si, "0"},
        {"en_US", 2.5e12, si, "2.5T"},
        // Rounding to 1000 is not scaled again.
        {"en_US", 999999, si, "1,000k"},
        {"en_US", 999999, si_ungrouped, "1000k"},
        // Five divisions at most.
        {"en_US", 1e18, si_ungrouped, "1000P"},
        {"en_US", 1e21, si_ungrouped, "1000000P"},
        {"de_DE", 1234567, si, "1,23M"},
        {"de_DE", 999999, si, "1.000k"},
    });
}

TEST_F(NumberToString, FixedFormatRoundsHalfTowardPlusInfinity)
{
    // The results match scaling, adding one half and taking the floor. For -1.125 with two
    // decimals that is -112.5 + 0.5 = -112, hence -1.12, where rounding away from zero would give
    // -1.13. The double 2.675 lies slightly below its decimal value, but multiplied by 100 it
    // becomes exactly 267.5 and so rounds up to 2.68.
    check({
        {"en_US", 0.125, make_spec('f', 2), "0.13"},
        {"en_US", -1.125, make_spec('f', 2), "-1.12"},
        {"en_US", 2.5, make_spec('f', 0), "3"},
        {"en_US", -2.5, make_spec('f', 0), "-2"},
        {"en_US", 2.675, make_spec('f', 2), "2.68"},
        {"en_US", 2, make_spec('f', 3), "2.000"},
        // Above nine decimals QLocale rounds.
        {"en_US", 1.23456789012345, make_spec('f', 10), "1.2345678901"},
        {"en_US", 0.1, make_spec('f', 12), "0.100000000000"},
        {"de_DE", -1.125, make_spec('f', 2), "-1,12"},
    });
}

TEST_F(NumberToString, TruncateStripsTrailingZerosWithEitherDecimalSeparator)
{
    // Only zeros after the decimal separator may go. 1000 is first 1,000.000 and must end as
    // 1,000, and 100 without decimals must stay 100. German swaps the two separators, so stripping
    // at a fixed dot would turn 1.000 into 1.
    const NumberDisplaySpec truncated = make_spec('f', 3, true);
    check({
        {"en_US", 2, truncated, "2"},
        {"en_US", 1.25, truncated, "1.25"},
        {"en_US", 1.5, truncated, "1.5"},
        {"en_US", 1000, truncated, "1,000"},
        {"en_US", 100, make_spec('f', 0, true), "100"},
        {"de_DE", 1.5, truncated, "1,5"},
        {"de_DE", 2, truncated, "2"},
        {"de_DE", 1000, truncated, "1.000"},
        {"de_DE", 1234.5, truncated, "1.234,5"},
    });
}

TEST_F(NumberToString, GroupSeparatorsAreOmittedOnRequest)
{
    // The flag removes grouping in both locales and leaves the decimal separator alone. The last
    // row shows the same for the general format, where 15 digits are enough to keep 123456.5 out
    // of exponent notation.
    check({
        {"en_US", 1234567.891, make_spec('f', 2), "1,234,567.89"},
        {"en_US", 1234567.891, make_spec('f', 2, false, true), "1234567.89"},
        {"de_DE", 1234567.891, make_spec('f', 2), "1.234.567,89"},
        {"de_DE", 1234567.891, make_spec('f', 2, false, true), "1234567,89"},
        {"en_US", 123456.5, make_spec('g', 15, true, true), "123456.5"},
    });
}

TEST_F(NumberToString, PositiveExponentsAreWrittenWithoutLeadingZeros)
{
    // Only positive exponents are shortened: 1.23E+4 has one exponent digit and 1.00E+0 keeps its
    // single zero, while negative ones keep two digits, as in 1.5E-05. With format g the exponent
    // form appears once the number needs more digits than the precision, so 1234.5 with three
    // digits becomes 1.23E+3.
    check({
        {"en_US", 1.5e20, make_spec('g', 15, true, true), "1.5E+20"},
        {"en_US", 1234.5, make_spec('g', 3), "1.23E+3"},
        {"en_US", 12345, make_spec('e', 2), "1.23E+4"},
        {"en_US", 1, make_spec('e', 2), "1.00E+0"},
        {"en_US", 1.5e-5, make_spec('g', 15), "1.5E-05"},
        {"de_DE", 1234.5, make_spec('g', 3), "1,23E+3"},
        {"de_DE", 1.5e-5, make_spec('e', 1), "1,5E-05"},
    });
}

// Blank-corrected blanks scatter around zero: a value whose text rounds to zero
// is written without a sign, in every format; a value that keeps a digit keeps
// its sign.
TEST_F(NumberToString, ValuesThatRoundToZeroShowNoSign)
{
    // The sign depends on the rounded text and not on the value. With three decimals -0.0004
    // becomes 0.000, but -0.0006 rounds to -0.001 and keeps its minus. The general and exponent
    // formats never round a nonzero value to zero, so -1e-300 keeps its sign there and only
    // negative zero loses it.
    check({
        {"en_US", -0.00003, make_spec('s', 3), "0"},
        {"en_US", -0.004, make_spec('s', 3), "0"},
        {"en_US", -0.0, make_spec('s', 3), "0"},
        {"en_US", -0.006, make_spec('s', 3), "-0.01"},
        {"en_US", -0.0004, make_spec('f', 3), "0.000"},
        {"en_US", -0.0004, make_spec('f', 3, true), "0"},
        {"en_US", -0.0, make_spec('f', 2), "0.00"},
        {"en_US", -0.4, make_spec('f', 0), "0"},
        {"en_US", -0.0006, make_spec('f', 3, true), "-0.001"},
        {"en_US", -0.0, make_spec('g', 3), "0"},
        {"en_US", -0.0, make_spec('g', 0), "0"},
        {"en_US", -1e-300, make_spec('g', 3), "-1E-300"},
        {"en_US", -0.0, make_spec('e', 2), "0.00E+0"},
        {"en_US", -1e-300, make_spec('e', 2), "-1.00E-300"},
        {"de_DE", -0.00003, make_spec('s', 3), "0"},
        {"de_DE", -0.0, make_spec('f', 2), "0,00"},
        {"de_DE", -0.0, make_spec('e', 1), "0,0E+0"},
    });
    // Above nine decimals the locale rounds, and a tiny negative value still
    // reads as zero.
    check({{"en_US", -1e-15, make_spec('f', 12), "0.000000000000"}});
    // The f suffix passes a float, so the rule is checked for single precision as well.
    EXPECT_EQ(data::number_to_string(-0.00003f, make_spec('s', 3)), QStringLiteral("0"));
    EXPECT_EQ(data::number_to_string(-0.0f, make_spec('g', 3)), QStringLiteral("0"));
}

// Qt keeps one significant digit for 'g' with precision 0; dilutions need
// their digits.
TEST_F(NumberToString, GeneralFormatWithoutPrecisionKeepsSixDigits)
{
    // The same format, precision and grouping as DILUTION_SPEC, which the last test pins. Six
    // digits leave 1000 in plain notation, while 1234567 needs seven and becomes 1.23457E+6.
    const NumberDisplaySpec dilution = make_spec('g', 0, false, true);
    check({
        {"en_US", 2.5, dilution, "2.5"},
        {"en_US", 10, dilution, "10"},
        {"en_US", 1000, dilution, "1000"},
        {"en_US", 1234567, dilution, "1.23457E+6"},
        {"de_DE", 2.5, dilution, "2,5"},
    });
}

// Precisions come from stored files.
TEST_F(NumberToString, OutlandishPrecisionsAreClamped)
{
    // Truncate is set for the oversized precisions, so the rows do not depend on where the upper
    // limit lies: 0.5 reads the same at any number of decimals. Negative precisions must give the
    // same text as 0.
    constexpr int largest = std::numeric_limits<std::int32_t>::max();
    check({
        {"en_US", 0.5, make_spec('f', largest, true), "0.5"},
        {"en_US", 0.5, make_spec('f', 99, true), "0.5"},
        {"en_US", 2.5, make_spec('f', -5), "3"},
        {"en_US", 2.5, make_spec('f', 0), "3"},
        {"en_US", 1234, make_spec('e', -5), "1E+3"},
        {"en_US", 1234, make_spec('e', 0), "1E+3"},
    });
}

TEST_F(NumberToString, HugeFixedValuesStayFinite)
{
    // Scaling 1e300 for rounding overflows; the value is written unrounded.
    const QString text = data::number_to_string(1e300, make_spec('f', 9, true, true));
    // 1e300 has 301 digits before the decimal point. Truncate strips the nine decimals and
    // grouping is off, so nothing else adds to the length.
    EXPECT_EQ(text.size(), 301);
    EXPECT_TRUE(text.startsWith(QStringLiteral("100000000000000005250476025520442")));
}

TEST_F(NumberToString, FloatsTakeTheSameStepsInSinglePrecision)
{
    // 2.675f lies below 2.675, 2.675 as a double rounds up.
    EXPECT_EQ(data::number_to_string(2.675f, make_spec('f', 2)), QStringLiteral("2.67"));
    // Fifteen digits reveal that the float nearest to 0.1 is slightly larger; the double 0.1 would
    // show as 0.1.
    EXPECT_EQ(data::number_to_string(0.1f, make_spec('g', 15)), QStringLiteral("0.100000001490116"));
    EXPECT_EQ(data::number_to_string(1234567.f, make_spec('s', 3)), QStringLiteral("1.23M"));
    EXPECT_EQ(data::number_to_string(1.5e20f, make_spec('g', 3)), QStringLiteral("1.5E+20"));
    EXPECT_EQ(data::number_to_string(std::numeric_limits<float>::infinity(),
                                     with_infinity(InfinityStyle::SymbolOutOfRange)),
              QString::fromUtf8("∞ (Out of Range)"));
    EXPECT_EQ(data::number_to_string(std::numeric_limits<float>::quiet_NaN(), with_infinity(InfinityStyle::Word, "x")),
              QStringLiteral("x"));
    use_locale("de_DE");
    EXPECT_EQ(data::number_to_string(1.5f, make_spec('f', 3, true)), QStringLiteral("1,5"));
}

NumberDisplaySpec with_affixes(const char* prefix, const char* suffix)
{
    // infinity_style is left at its default, and the infinite values below are expected to read "∞
    // (Out of Range)" because of it.
    NumberDisplaySpec number_spec = make_spec('f', 3, true);
    number_spec.prefix = QString::fromUtf8(prefix);
    number_spec.suffix = QString::fromUtf8(suffix);
    return number_spec;
}

TEST_F(NumberFormat, QuantityAffixesFollowTheMode)
{
    struct Case
    {
        NumberDisplaySpec number_spec;
        QuantityAffixMode mode;
        double value;
        const char* expected;
    };
    // One space joins each affix to the number, and an empty affix adds no space. PrefixOnly drops
    // the suffix but keeps the prefix. An infinite value still gets its unit, after the bracketed
    // text.
    const std::vector<Case> cases{
        {with_affixes("~", "mg/l"), QuantityAffixMode::PrefixAndSuffix, 1.5, "~ 1.5 mg/l"},
        {with_affixes("~", "mg/l"), QuantityAffixMode::PrefixOnly, 1.5, "~ 1.5"},
        {with_affixes("", "mg/l"), QuantityAffixMode::PrefixAndSuffix, 1.5, "1.5 mg/l"},
        {with_affixes("", "mg/l"), QuantityAffixMode::PrefixOnly, 1.5, "1.5"},
        {with_affixes("~", ""), QuantityAffixMode::PrefixAndSuffix, 2, "~ 2"},
        {with_affixes("", ""), QuantityAffixMode::PrefixAndSuffix, 2, "2"},
        {with_affixes("", "µg"), QuantityAffixMode::PrefixAndSuffix, inf, "∞ (Out of Range) µg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(data::format_quantity(c.number_spec, c.mode, c.value), QString::fromUtf8(c.expected));
    }
}

TEST_F(NumberFormat, LabelResultCellsBecomeText)
{
    using data::LabelResultCell;
    using data::LabelResultNumber;
    const NumberDisplaySpec od = with_affixes("", "OD");
    // Each number carries its own spec, so a list is formatted entry by entry. Entries are joined
    // by line breaks with none at the end, and an empty list gives an empty text. A plain string
    // passes through unchanged in the cases below.
    const std::vector<LabelResultNumber> readouts{{1.5, od}, {2, od}, {-inf, od}};
    struct Case
    {
        LabelResultCell cell;
        QuantityAffixMode mode;
        const char* expected;
    };
    const std::vector<Case> cases{
        {LabelResultCell{std::string("column-name")}, QuantityAffixMode::PrefixAndSuffix, "column-name"},
        {LabelResultCell{std::string("Größe")}, QuantityAffixMode::PrefixAndSuffix, "Größe"},
        {LabelResultCell{LabelResultNumber{1.25, od}}, QuantityAffixMode::PrefixAndSuffix, "1.25 OD"},
        {LabelResultCell{LabelResultNumber{1.25, od}}, QuantityAffixMode::PrefixOnly, "1.25"},
        {LabelResultCell{readouts}, QuantityAffixMode::PrefixAndSuffix, "1.5 OD\n2 OD\n-∞ (Out of Range) OD"},
        {LabelResultCell{readouts}, QuantityAffixMode::PrefixOnly, "1.5\n2\n-∞ (Out of Range)"},
        {LabelResultCell{std::vector<LabelResultNumber>{}}, QuantityAffixMode::PrefixAndSuffix, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(data::assay::detail::format_label_result_cell(c.cell, c.mode), QString::fromUtf8(c.expected));
    }
    // The same cells give German text after the switch, so a cell holds values and the locale is
    // applied at the moment of formatting.
    use_locale("de_DE");
    EXPECT_EQ(data::assay::detail::format_label_result_cell(LabelResultCell{readouts}, QuantityAffixMode::PrefixOnly),
              QString::fromUtf8("1,5\n2\n-∞ (Out of Range)"));
}

// The display format a stored number format stands for, as the result tables build it.
NumberDisplaySpec displayed(const orv::foundation::data::v2::NumberSpec& stored)
{
    // Only four fields are carried over. The affixes and nan_text_id of the stored spec are left
    // out, which loses nothing for the specs tested below because they are first checked to have
    // none.
    return make_spec(stored.format, stored.precision, stored.truncate, stored.omit_group_separator);
}

TEST_F(NumberFormat, StoredNumberSpecsShowTheirQuantities)
{
    namespace specs = data::number_specs;
    for (const auto* number_spec : {&specs::ABSORBANCE_SPEC, &specs::CONCENTRATION_SPEC, &specs::DILUTION_SPEC,
                             &specs::FLUORESCENCE_SPEC, &specs::PERCENT_SPEC}) {
        EXPECT_TRUE(number_spec->omit_group_separator);
        EXPECT_FALSE(number_spec->truncate);
        EXPECT_FALSE(number_spec->prefix || number_spec->suffix || number_spec->nan_text_id);
    }
    struct Case
    {
        // A reference, so the table reads the stored spec itself and not a copy.
        const orv::foundation::data::v2::NumberSpec& number_spec;
        double value;
        const char* expected;
    };
    // These rows tie each spec to its decimals and to the rounding rule: 0.0125 scaled by 1000 is
    // 12.5, which gives 0.013, and 99.995 scaled by 100 is 9999.5, which carries over to 100.00.
    const std::vector<Case> cases{
        {specs::ABSORBANCE_SPEC, 1234.5, "1234.500"},
        {specs::CONCENTRATION_SPEC, 0.0125, "0.013"},
        {specs::DILUTION_SPEC, 2.5, "2.5"},
        {specs::DILUTION_SPEC, 10, "10"},
        {specs::DILUTION_SPEC, 1000, "1000"},
        {specs::FLUORESCENCE_SPEC, 12345.5, "12346"},
        {specs::PERCENT_SPEC, 99.995, "100.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(data::number_to_string(c.value, displayed(c.number_spec)), QString::fromUtf8(c.expected));
    }
    // Precision 0 together with format g selects the six-digit behaviour, so changing either one
    // would change how dilutions read.
    EXPECT_EQ(specs::DILUTION_SPEC.format, 'g');
    EXPECT_EQ(specs::DILUTION_SPEC.precision, 0);
}

} // namespace
