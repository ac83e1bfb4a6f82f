#include "foundation/util/timepoint.h"
#include "scopedenv.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include <cfenv>
#include <ctime>
#include <locale>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace orv::foundation::util;
using namespace std::chrono;
using namespace std::chrono_literals;

timepoint utc(date::year_month_day day, microseconds time_of_day = 0us)
{
    return timepoint(date::sys_days(day).time_since_epoch() + time_of_day);
}

TEST(SerializeTimepoint, WritesUtcWithSixFractionDigits)
{
    using namespace date::literals;
    EXPECT_EQ(serialize_timepoint(utc(2026_y / jun / 1, 12h)), "2026-06-01 12:00:00.000000");
    EXPECT_EQ(serialize_timepoint(utc(2026_y / jun / 1, 14h + 3min + 7s + 123456us)),
              "2026-06-01 14:03:07.123456");
    EXPECT_EQ(serialize_timepoint(timepoint(-500ms)), "1969-12-31 23:59:59.500000");
    EXPECT_EQ(serialize_timepoint(utc(1000_y / jan / 1)), "1000-01-01 00:00:00.000000");
    EXPECT_EQ(serialize_timepoint(utc(9999_y / dec / 31, 24h - 1us)), "9999-12-31 23:59:59.999999");
}

struct ParseCase
{
    const char* text;
    std::optional<timepoint> expected;
};

TEST(DeserializeTimepoint, AcceptsTheStoredFormsAndRejectsTheRest)
{
    using namespace date::literals;
    const auto noon = utc(2026_y / jun / 1, 12h);
    const ParseCase cases[] = {
        {"2026-06-01 12:00:00.123456", noon + 123456us},
        {"2026-06-01 12:00:00.5", noon + 500ms},
        {"2026-06-01 12:00:00", noon},
        {"2026-06-01 12:00", noon},
        {"2026-06-01 12:00:00Z", noon},
        {"2028-02-29 12:00:00", utc(2028_y / feb / 29, 12h)},
        {"2000-02-29 00:00", utc(2000_y / feb / 29)},
        {"1969-12-31 23:59:59.500000", timepoint(-500ms)},
        {"2026-13-01 12:00:00", std::nullopt},
        {"2026-02-29 12:00:00", std::nullopt},
        {"1900-02-29 12:00:00", std::nullopt},
        {"2026-04-31 12:00:00", std::nullopt},
        {"2026-06-01 24:00:00", std::nullopt},
        {"2026-06-01 12:60", std::nullopt},
        {"2026-06-01", std::nullopt},
        {"2026-06-01T12:00:00", std::nullopt},
        {"01.06.2026 12:00", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<timepoint> result;
        EXPECT_NO_THROW(result = deserialize_timepoint(c.text));
        EXPECT_EQ(result, c.expected);
    }
}

// Texts whose seconds field holds no digit: they read in the minute form, as
// a text without seconds does, and never make the date library convert a
// seconds value it did not read. The test build starts the time text reader's
// unset values with a pattern that no integer holds, so such a conversion
// raises the invalid-operation flag checked here (and stops a sanitizer build).
TEST(DeserializeTimepoint, SecondsWithoutDigitsReadInTheMinuteForm)
{
    using namespace date::literals;
    const auto ten = utc(2026_y / may / 1, 10h);
    const ParseCase cases[] = {
        {"2026-05-01 10:00:~", ten},
        {"2026-05-01 10:00:", ten},
        {"2026-05-01 10:00: 7", ten},
        {"2026-05-01 10:00:-1", ten},
        {"2026-05-01 10:00:+3", ten},
        {"2026-05-01 10:00:Z", ten},
        {"2026-05-01 10:00:~.123456", ten},
        {"9999-12-31 23:59:~", utc(9999_y / dec / 31, 23h + 59min)},
        {"2026-02-30 10:00:~", std::nullopt},
        {"2026-05-01 24:00:~", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<timepoint> result;
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_NO_THROW(result = deserialize_timepoint(c.text));
        EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << "a seconds value that was never read was converted";
        EXPECT_EQ(result, c.expected);
    }
    // A decimal point is where the seconds begin: it reads as before.
    EXPECT_EQ(deserialize_timepoint("2026-05-01 10:00:.5"), ten + 500ms);
}

TEST(DeserializeTimepoint, GivesBackEverySerializedTimepoint)
{
    using namespace date::literals;
    const auto first = utc(1000_y / jan / 1).time_since_epoch().count();
    const auto last = utc(9999_y / dec / 31, 24h - 1us).time_since_epoch().count();
    std::mt19937_64 random(20260601);
    std::uniform_int_distribution<std::int64_t> ticks(first, last);
    std::vector<timepoint> samples{timepoint(microseconds(first)), timepoint(microseconds(last)),
                                   timepoint(-1us), timepoint(0us)};
    for (int i = 0; i < 2000; ++i)
        samples.emplace_back(microseconds(ticks(random)));
    for (const auto& time : samples) {
        const auto text = serialize_timepoint(time);
        ASSERT_EQ(deserialize_timepoint(text), time) << text;
    }
}

// The date library's own reading of a text in `format`.
std::optional<timepoint> date_library_reading(const std::string& text, const char* format)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    timepoint time;
    stream >> date::parse(format, time);
    if (stream.fail())
        return std::nullopt;
    return time;
}

// The date library's reading with seconds, else in the minute form.
std::optional<timepoint> date_library_reading(const std::string& text)
{
    if (auto time = date_library_reading(text, "%Y-%m-%d %H:%M:%S"))
        return time;
    return date_library_reading(text, "%Y-%m-%d %H:%M");
}

// Texts of the form that serialize_timepoint() writes, every field at its
// edge or past it, read as the date library reads them.
TEST(DeserializeTimepoint, StoredFormReadsAsTheDateLibraryReadsIt)
{
    const char* const texts[] = {
        "2026-06-01 12:00:00.123456", "2028-02-29 23:59:59.999999", "2026-02-29 12:00:00.000000",
        "1900-02-29 00:00:00.000000", "2000-02-29 00:00:00.000000", "2026-04-30 00:00:00.000001",
        "2026-04-31 00:00:00.000000", "2026-00-10 00:00:00.000000", "2026-13-10 00:00:00.000000",
        "2026-06-00 00:00:00.000000", "2026-06-01 24:00:00.000000", "2026-06-01 23:60:00.000000",
        "2026-06-01 23:59:60.000000", "0000-01-01 00:00:00.000000", "9999-12-31 23:59:59.999999",
        "1969-12-31 23:59:59.500000",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(deserialize_timepoint(text), date_library_reading(text));
    }
}

TEST(LocalTimeStrings, UseTheLocalZoneWithoutFraction)
{
    // A fixed zone two hours east of UTC (POSIX writes the offset west-positive).
    orv::test::ScopedEnv zone("TZ", "XYZ-2");
    ::tzset();
    using namespace date::literals;
    const auto time = utc(2026_y / jun / 1, 14h + 3min + 7s + 999999us);
    EXPECT_EQ(to_local_date_time_string(time), "2026-06-01 16:03:07");
    EXPECT_EQ(to_local_time_string(time, true), "16:03:07");
    EXPECT_EQ(to_local_time_string(time, false), "16:03");
    EXPECT_EQ(to_local_date_time_string(utc(2026_y / dec / 31, 23h)), "2027-01-01 01:00:00");
}

} // namespace
