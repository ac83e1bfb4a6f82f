// Numbers stored as text: the meaning of the standard conversions, without
// the process locale.

#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/module/valuerecords.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/numbertext.h"

#include "casename.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <ostream>
#include <string>

namespace {

namespace record = orv::foundation::data::record;

// One text and the number it must give. NaN cannot be listed here, since the test compares with
// equality and NaN equals nothing.
struct DoubleCase
{
    const char* text;
    double value;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// DoubleCase. Failures then show the text instead of the raw bytes of the struct.
void PrintTo(const DoubleCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

// The parameterised cases run as the suite Forms/DoubleTexts, which keeps them apart from the
// plain tests named DoubleTexts below.
class DoubleTexts : public ::testing::TestWithParam<DoubleCase>
{
};

TEST_P(DoubleTexts, ReadAsTheStandardConversion)
{
    const auto value = record::parse_double_text(GetParam().text);
    ASSERT_TRUE(value.has_value()) << GetParam().text;
    EXPECT_EQ(*value, GetParam().value) << GetParam().text;
}

// Reading stops at the first character that no longer fits: "2.5,7" gives 2.5, "1e" gives 1, and
// "0x" without digits gives its leading 0. Hexadecimal exponents are powers of two, so "-0X1.8P1"
// is -(1.5 * 2) = -3. The last two values are subnormal and must be read, not refused as
// underflow.
INSTANTIATE_TEST_SUITE_P(
    Forms, DoubleTexts,
    ::testing::Values(DoubleCase{"2.5", 2.5}, DoubleCase{"  -2.5", -2.5}, DoubleCase{"+7", 7.0},
                      DoubleCase{"1e3", 1000.0}, DoubleCase{"1E-2", 0.01}, DoubleCase{"0x1p3", 8.0},
                      DoubleCase{"-0X1.8P1", -3.0}, DoubleCase{"0x", 0.0}, DoubleCase{"0xg", 0.0},
                      DoubleCase{"2.5,7", 2.5}, DoubleCase{"12abc", 12.0}, DoubleCase{"1e", 1.0},
                      DoubleCase{".5", 0.5}, DoubleCase{"Infinity", HUGE_VAL}, DoubleCase{"-inf", -HUGE_VAL},
                      DoubleCase{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
                      DoubleCase{"2.2250738585072009e-308", 2.2250738585072009e-308}),
    [](const ::testing::TestParamInfo<DoubleCase>& info) { return orv::test::case_name(info.index, info.param.text); });

TEST(DoubleTexts, NanAndFailures)
{
    for (const char* nan : {"NaN", "nan", "-nan", "nan(123)"}) {
        const auto value = record::parse_double_text(nan);
        ASSERT_TRUE(value.has_value()) << nan;
        EXPECT_TRUE(std::isnan(*value)) << nan;
    }
    // Besides texts without a number, these include overflow in both directions and 1e-999, which
    // would underflow to zero.
    for (const char* bad : {"", "   ", "abc", ",5", "1e999", "-1e999", "1e-999", "- 1"}) {
        const auto value = record::parse_double_text(bad);
        ASSERT_FALSE(value.has_value()) << bad;
        EXPECT_EQ(value.error(), "stod") << bad;
    }
}

// One sign only: a second sign ends the text's number as it ends strtod's.
TEST(DoubleTexts, SignsReadAsStrtodReadsThem)
{
    // Copied into a string, because a later setlocale call may overwrite the text it returned. The
    // locale is pinned since strtod takes its decimal point from LC_NUMERIC, which matters for
    // "-0x.8".
    const std::string old_numeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    for (const char* text : {"+1", "-1", " -1", "+-1", "-+1", "--1", "-0x1", "-0x-1", "- 1", "-inf", "+nan",
                             "0x-1", "-0xinf", "0xnan", "-0x.8", "+0x+1"}) {
        char* used = nullptr;
        const double expected = std::strtod(text, &used);
        const auto value = record::parse_double_text(text);
        // An unmoved end pointer means that strtod converted nothing, and then the parser must
        // refuse the text too.
        if (used == text) {
            EXPECT_FALSE(value.has_value()) << text << " read as " << value.value_or(0.0);
            if (!value.has_value())
                EXPECT_EQ(value.error(), "stod") << text;
        } else if (!value.has_value()) {
            ADD_FAILURE() << text << " refused, strtod reads " << expected;
        } else if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(*value)) << text;
        } else {
            EXPECT_EQ(*value, expected) << text;
            // Equality treats -0.0 and 0.0 as the same, so the sign is checked separately: "-0x-1"
            // reads as "-0" and stops at the x.
            EXPECT_EQ(std::signbit(*value), std::signbit(expected)) << text << " read as " << *value;
        }
    }
    // The loop uses no ASSERT, so a failing text cannot return early and leave the changed locale
    // behind.
    std::setlocale(LC_NUMERIC, old_numeric.c_str());
}

TEST(DoubleTexts, ShortestTextReadsBackExactly)
{
    EXPECT_EQ(record::format_double_text(3.0), "3");
    EXPECT_EQ(record::format_double_text(1e16), "1e+16");
    EXPECT_EQ(record::format_double_text(1e-5), "1e-05");
    EXPECT_EQ(record::format_double_text(-0.0), "-0");
    EXPECT_EQ(record::format_double_text(std::nan("")), "NaN");
    EXPECT_EQ(record::format_double_text(-HUGE_VAL), "-Infinity");
    // The JSON form keeps a fraction where the plain text form writes just "3".
    EXPECT_EQ(record::format_double_json(3.0), "3.0");
    for (const double value : {0.1, 1.0 / 3.0, 1.5e300, std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::max(), -123456.789}) {
        EXPECT_EQ(*record::parse_double_text(record::format_double_text(value)), value);
    }
}

TEST(IntegerTexts, ReadAsStoi)
{
    EXPECT_EQ(*record::parse_int32_text(" -2147483648"), std::numeric_limits<std::int32_t>::min());
    // The trailing x is ignored, as stoi does. The refused numbers below lie one past either end
    // of the range, and one does not even fit 64 bits.
    EXPECT_EQ(*record::parse_int32_text("+2147483647x"), std::numeric_limits<std::int32_t>::max());
    for (const char* bad : {"", "x1", "2147483648", "-2147483649", "99999999999999999999999"})
        EXPECT_EQ(record::parse_int32_text(bad).error(), "stoi") << bad;
}

// Reads and writes a record with every kind of number text, so one run under
// the C locale and one under a German locale can be compared.
std::string read_and_write(const std::string& json)
{
    using Document = orv::foundation::data::common::v1::CommonProtocolData;
    // This function returns a string, so the checks are EXPECT; ASSERT needs a function returning
    // void.
    const auto table = record::read_json_text<orv::foundation::data::module::v4::Table>(json);
    EXPECT_TRUE(table.has_value()) << table.error();
    const auto written = record::write_json_text(*table);
    EXPECT_TRUE(written.has_value());
    const auto common = record::read_json_text<Document>(
        R"({"last_modified": "2026-06-01 12:00:00.250000", "type": "3"})");
    EXPECT_TRUE(common.has_value()) << common.error();
    // A plain double field, subnormal, as a JSON number.
    orv::foundation::data::module::v2::FittingParameter parameter;
    // The smallest subnormal must survive being written and read again, and 2.5 would show a
    // decimal comma.
    parameter.lower_bound = std::numeric_limits<double>::denorm_min();
    parameter.upper_bound = 2.5;
    const auto bounds = record::read_json_text<orv::foundation::data::module::v2::FittingParameter>(
        *record::write_json_text(parameter));
    EXPECT_TRUE(bounds.has_value());
    EXPECT_EQ(*bounds, parameter);
    return *written + "|" + *record::write_json_text(*bounds) + "|" + orv::foundation::util::serialize_timepoint(common->last_modified) + "|"
           + std::to_string(static_cast<int>(common->type));
}

TEST(NumberTexts, GermanLocaleReadsTheSameNumbersAsC)
{
    const std::string json = R"({"id": "0123abcd-4567-89ab-cdef-0123456789ab", "items": [[{"value_id": "v2::DoubleValue", "value": "2.5"},
        {"value_id": "v2::DoubleValue", "value": 1234.5},
        {"value_id": "v2::DoubleVectorValue", "value": [{"value": "0x1p3"}, {"value": "-1.25e-3"}]}]]})";
    // The reference run has to come before the locale is changed.
    const std::string in_c = read_and_write(json);
    // Fixed expectations, since two runs that were wrong in the same way would still compare
    // equal. "0x1p3" is written back as "8".
    EXPECT_NE(in_c.find(R"({"value_id":"v2::DoubleValue","value":"2.5"})"), std::string::npos) << in_c;
    EXPECT_NE(in_c.find(R"("value":"8")"), std::string::npos) << in_c;

    const std::string old_c_locale = std::setlocale(LC_ALL, nullptr);
    // A default-constructed locale is a copy of the current global one, kept here to be restored.
    const std::locale old_global;
    // Both the C library's and the C++ global locale, as a German desktop
    // session and Qt would leave them.
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    ASSERT_NE(set, nullptr) << "the locale de_DE.UTF-8 is not installed (package locales-all)";
    std::locale::global(std::locale("de_DE.UTF-8"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Proves that the switch took effect; with a point as separator, the comparison would show
    // nothing.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");

    const std::string in_german = read_and_write(json);

    // Making a named C++ locale global also sets the C library's locale, so the C locale is
    // restored after it to have the last word.
    std::locale::global(old_global);
    std::setlocale(LC_ALL, old_c_locale.c_str());
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(in_german, in_c);
}

} // namespace
