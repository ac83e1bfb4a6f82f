/*
 * Checks how the linear and logarithmic scale engines turn an interval into bounds, major ticks
 * and minor ticks. The calls to auto_scale may widen the interval to aligned bounds, while those
 * to divide_scale must keep the bounds they are given. A table of cases worked out by hand drives
 * the first, with the helpers below building the expected tick lists, and single cases cover the
 * second. The rest feeds in what cannot be scaled: NaN, infinite, overflowing, equal and
 * non-positive bounds, and unusable margins.
 */
#include "foundation/plot/detail/linearscaleengine.h"
#include "foundation/plot/detail/logscaleengine.h"

#include "nonfinite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace plot = orv::foundation::plot::detail;

using orv::test::inf;
using orv::test::nan;

std::vector<double> values(const QList<double>& list)
{
    return {list.begin(), list.end()};
}

// Tick lists compared with a tolerance relative to their largest magnitude.
MATCHER_P(TicksAre, expected, "")
{
    const std::vector<double> actual = values(arg);
    // Checked first, because the loop below indexes both lists by the expected size.
    if (actual.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each tick has its own tolerance: 1e-9 of its expected value, but never less than 1e-9
        // itself. An expected 1e12 may be off by 1000, while 1e-4 may be off by only 1e-9.
        const double scale = std::max(1.0, std::fabs(expected[i]));
        if (std::fabs(actual[i] - expected[i]) > 1e-9 * scale)
            return false;
    }
    return true;
}

// Both ends are included. Each value is computed from its index and not by repeated addition, so
// rounding errors do not build up along the list.
std::vector<double> range(double first, double last, double step)
{
    std::vector<double> result;
    // Rounded and not cut off, because a quotient such as 1.2 / 0.2 can fall just below 6 in
    // doubles and would lose the last tick.
    const int count = static_cast<int>(std::lround((last - first) / step));
    for (int i = 0; i <= count; ++i)
        result.push_back(first + i * step);
    return result;
}

// Values from first to last in steps, leaving out every value that is a
// multiple of skip (the majors among the minor ticks).
std::vector<double> between(double first, double last, double step, double skip)
{
    std::vector<double> result;
    for (double value : range(first, last, step)) {
        // A multiple of skip gives a whole ratio, up to rounding. For between(0, 10, 0.5, 2), 0.5
        // gives 0.25 and stays, while 4 gives 2 and goes; 15 of the 21 values remain.
        const double ratio = value / skip;
        if (std::fabs(ratio - std::round(ratio)) > 1e-9)
            result.push_back(value);
    }
    return result;
}

enum class Engine { Linear, Log };

// One row of the table: the data and margins that go in, then the bounds and ticks that must come
// out. Rows are written by position, so the order of the fields matters.
struct AutoScaleCase
{
    std::string name;
    Engine engine;
    // The data's two ends, in either order.
    double x1;
    double x2;
    double lower_margin;
    double upper_margin;
    double lower;
    double upper;
    std::vector<double> majors;
    std::optional<std::vector<double>> minors; // unset: not checked
};

std::unique_ptr<plot::ScaleEngine> make_engine(Engine engine)
{
    if (engine == Engine::Log)
        return std::make_unique<plot::LogScaleEngine>();
    return std::make_unique<plot::LinearScaleEngine>();
}

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of its raw bytes, so it must stay in the namespace of the type.
void PrintTo(const AutoScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class AutoScale : public ::testing::TestWithParam<AutoScaleCase>
{
};

TEST_P(AutoScale, ChoosesBoundsAndTicks)
{
    const AutoScaleCase& c = GetParam();
    auto engine = make_engine(c.engine);
    // The margins are state of the engine and have to be set before the scale is computed.
    engine->set_margins(c.lower_margin, c.upper_margin);
    const plot::ScaleDiv division = engine->auto_scale(c.x1, c.x2, 8, 5);
    // The bounds are held to a tolerance a thousand times tighter than the ticks, relative only
    // for values beyond 1.
    EXPECT_NEAR(division.lower_bound(), c.lower, 1e-12 * std::max(1.0, std::fabs(c.lower)));
    EXPECT_NEAR(division.upper_bound(), c.upper, 1e-12 * std::max(1.0, std::fabs(c.upper)));
    EXPECT_THAT(division.majors(), TicksAre(c.majors));
    if (c.minors)
        EXPECT_THAT(division.minors(), TicksAre(*c.minors));
}

// Worked by hand: step = nice(width * (1 - 1e-6) / 8) with mantissas 1, 2, 5, 10,
// ends aligned outward; minors at nice(step / 5).
INSTANTIATE_TEST_SUITE_P(
    HandWorked, AutoScale,
    ::testing::Values(
        // width 10: 1.25 -> step 2; minors at 0.5 (0.4 -> 0.5)
        AutoScaleCase{"Positive", Engine::Linear, 0, 10, 0, 0, 0, 10, range(0, 10, 2),
                      between(0, 10, 0.5, 2)},
        // either order of the data gives the same scale
        AutoScaleCase{"PositiveReversed", Engine::Linear, 10, 0, 0, 0, 0, 10, range(0, 10, 2),
                      std::nullopt},
        // width 8: 0.999999 -> step 1; minors at 0.2
        AutoScaleCase{"Negative", Engine::Linear, -9, -1, 0, 0, -9, -1, range(-9, -1, 1),
                      between(-9, -1, 0.2, 1)},
        // width 10 -> step 2; -3 aligns down to -4, 7 up to 8; a tick at 0
        AutoScaleCase{"Mixed", Engine::Linear, -3, 7, 0, 0, -4, 8, range(-4, 8, 2),
                      between(-4, 8, 0.5, 2)},
        // 5 +- 2.5: width 5 -> 0.625 -> step 1, aligned to 2..8
        AutoScaleCase{"OneValue", Engine::Linear, 5, 5, 0, 0, 2, 8, range(2, 8, 1),
                      std::nullopt},
        // -5 +- 2.5 (v its lower end, |v| / 2)
        AutoScaleCase{"OneNegativeValue", Engine::Linear, -5, -5, 0, 0, -8, -2, range(-8, -2, 1),
                      std::nullopt},
        // 0 +- 0.5: width 1 -> 0.125 -> step 0.2, aligned to -0.6..0.6
        AutoScaleCase{"Zero", Engine::Linear, 0, 0, 0, 0, -0.6, 0.6, range(-0.6, 0.6, 0.2),
                      std::nullopt},
        // -1..12: width 13 -> 1.625 -> step 2, aligned to -2..12
        AutoScaleCase{"Margins", Engine::Linear, 0, 10, 1, 2, -2, 12, range(-2, 12, 2),
                      std::nullopt},
        // the negative lower margin counts as 0: 0..10.5 -> step 2 -> 0..12
        AutoScaleCase{"NegativeMarginCountsZero", Engine::Linear, 0, 10, -5, 0.5, 0, 12,
                      range(0, 12, 2), std::nullopt},
        // an upper margin of x/20 as the plot gives: 1..7.665 -> step 1 -> 1..8
        AutoScaleCase{"KeepsAnAlignedEnd", Engine::Linear, 1, 7.3, 0, 0.365, 1, 8, range(1, 8, 1),
                      std::nullopt},
        // 0.1 * 3 is not 0.3 in doubles: the end stays the value it fuzzily equals
        AutoScaleCase{"FuzzyEnd", Engine::Linear, 0, 0.1 * 3, 0, 0, 0, 0.1 * 3,
                      {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3}, std::nullopt},
        // log: 83x -> decades; log width 1.92 -> 0.24 -> at least 1 decade
        AutoScaleCase{"LogAcrossDecades", Engine::Log, 3, 250, 0, 0, 1, 1000, {1, 10, 100, 1000},
                      std::vector<double>{2, 4, 6, 8, 20, 40, 60, 80, 200, 400, 600, 800}},
        // log inside a decade: the linear scale 2..5 with step 0.5
        AutoScaleCase{"LogInsideDecade", Engine::Log, 2, 5, 0, 0, 2, 5, range(2, 5, 0.5),
                      std::nullopt},
        // inside a decade, but linear alignment reaches 0: decades again
        AutoScaleCase{"LogLinearAlignmentLeavesDecade", Engine::Log, 3, 25, 0, 0, 1, 100,
                      {1, 10, 100}, std::nullopt},
        // 15 decades: 1.875 -> step 2 decades, minors at the decades between
        AutoScaleCase{"LogManyDecades", Engine::Log, 1e-3, 1e12, 0, 0, 1e-4, 1e12,
                      {1e-4, 1e-2, 1, 1e2, 1e4, 1e6, 1e8, 1e10, 1e12},
                      std::vector<double>{1e-3, 1e-1, 1e1, 1e3, 1e5, 1e7, 1e9, 1e11}}),
    [](const ::testing::TestParamInfo<AutoScaleCase>& info) { return info.param.name; });

TEST(FixedScale, DividesExactlyTheGivenInterval)
{
    const plot::LinearScaleEngine engine;
    const plot::ScaleDiv first = engine.divide_scale(0, 1000, 8, 5);
    EXPECT_EQ(first.lower_bound(), 0.0);
    EXPECT_EQ(first.upper_bound(), 1000.0);
    // 1000 / 8 = 125 is rounded up to a step of 200, which gives six ticks with both ends
    // included.
    EXPECT_THAT(first.majors(), TicksAre(range(0, 1000, 200)));

    // bounds kept exactly, ticks only inside
    const plot::ScaleDiv unaligned = engine.divide_scale(0.5, 9.5, 8, 5);
    EXPECT_EQ(unaligned.lower_bound(), 0.5);
    EXPECT_EQ(unaligned.upper_bound(), 9.5);
    // The width 9 gives 1.125 and so a step of 2. Ticks stay at multiples of the step and do not
    // start from the bound 0.5.
    EXPECT_THAT(unaligned.majors(), TicksAre(std::vector<double>{2, 4, 6, 8}));
    for (double tick : unaligned.minors())
        EXPECT_TRUE(tick >= 0.5 && tick <= 9.5) << tick;
}

TEST(FixedScale, KeepsAnInvertedInterval)
{
    const plot::LinearScaleEngine linear;
    const plot::ScaleDiv division = linear.divide_scale(10, 0, 8, 5);
    EXPECT_EQ(division.lower_bound(), 10.0);
    EXPECT_EQ(division.upper_bound(), 0.0);
    // The ticks follow the direction of the interval. The matcher compares position by position,
    // so a list in ascending order would fail.
    EXPECT_THAT(division.majors(), TicksAre(std::vector<double>{10, 8, 6, 4, 2, 0}));

    const plot::LogScaleEngine log;
    const plot::ScaleDiv log_division = log.divide_scale(1000, 1, 8, 5);
    EXPECT_EQ(log_division.lower_bound(), 1000.0);
    EXPECT_EQ(log_division.upper_bound(), 1.0);
    // On the logarithmic axis too, the decades run downwards from the first bound.
    EXPECT_THAT(log_division.majors(), TicksAre(std::vector<double>{1000, 100, 10, 1}));
}

TEST(FixedScale, SnapsTicksNearZeroToZero)
{
    // -0.3 + 3 * 0.1 is not exactly 0 in doubles
    const plot::LinearScaleEngine engine;
    // The last argument fixes the step at 0.1, which leads to the sum above.
    const plot::ScaleDiv division = engine.divide_scale(-0.3, 0.3, 8, 5, 0.1);
    // An exact comparison: a remainder of about 5.6e-17 in place of 0 would fail here.
    EXPECT_TRUE(division.majors().contains(0.0));
    // Minor ticks may be exactly 0 or clearly away from it, but not a tiny remainder in between.
    for (double tick : division.minors())
        EXPECT_TRUE(tick == 0.0 || std::fabs(tick) > 1e-9) << tick;
}

TEST(FixedScale, CapsTheTickCount)
{
    const plot::LinearScaleEngine engine;
    // The given step would ask for a billion major ticks on this interval, so without a limit the
    // lists would exhaust time and memory.
    const plot::ScaleDiv division = engine.divide_scale(0, 1, 8, 5, 1e-9);
    EXPECT_LE(division.majors().size(), 10000);
    EXPECT_LE(division.minors().size(), 10000);
}

// A pair of bounds from which neither engine can make ticks.
struct UnusableCase
{
    std::string name;
    double x1;
    double x2;
};

void PrintTo(const UnusableCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnusableBounds : public ::testing::TestWithParam<UnusableCase>
{
};

TEST_P(UnusableBounds, GiveADivisionWithoutTicks)
{
    const UnusableCase& c = GetParam();
    for (Engine kind : {Engine::Linear, Engine::Log}) {
        auto engine = make_engine(kind);
        // Both ways of making a division are tried with the same bounds. The list keeps the two
        // results alive until the loop ends, so the reference stays valid.
        for (const plot::ScaleDiv& division :
             {engine->auto_scale(c.x1, c.x2, 8, 5), engine->divide_scale(c.x1, c.x2, 8, 5)}) {
            EXPECT_TRUE(division.majors().isEmpty());
            EXPECT_TRUE(division.minors().isEmpty());
        }
    }
}

// In the overflowing case both bounds are finite, but their difference is not. A check of the
// single bounds would let it through, so the width has to be looked at as well.
INSTANTIATE_TEST_SUITE_P(
    Bounds, UnusableBounds,
    ::testing::Values(UnusableCase{"NaN", nan, 1}, UnusableCase{"BothNaN", nan, nan},
                      UnusableCase{"Infinite", 0, inf}, UnusableCase{"BothInfinite", -inf, inf},
                      UnusableCase{"Overflowing", -std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::max()}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

TEST(FixedScale, EqualBoundsGiveNoTicks)
{
    const plot::LinearScaleEngine engine;
    // A fixed scale leaves equal bounds as they are, with nothing to divide. Automatic scaling
    // differs: OneValue in the table widens 5 to the range 2 to 8.
    const plot::ScaleDiv division = engine.divide_scale(5, 5, 8, 5);
    EXPECT_EQ(division.lower_bound(), 5.0);
    EXPECT_EQ(division.upper_bound(), 5.0);
    EXPECT_TRUE(division.majors().isEmpty());
}

TEST(LogScale, NonPositiveDataStaysPositive)
{
    const plot::LogScaleEngine engine;
    // Covers intervals that cross zero, lie below it or consist of it alone. Zero and negative
    // values have no logarithm, so neither a bound nor a tick may be one.
    for (const plot::ScaleDiv& division :
         {engine.auto_scale(-5, 100, 8, 5), engine.auto_scale(-5, -1, 8, 5),
          engine.auto_scale(0, 0, 8, 5), engine.divide_scale(-1, 100, 8, 5),
          engine.divide_scale(0, 0, 8, 5)}) {
        EXPECT_GT(division.lower_bound(), 0.0);
        EXPECT_GT(division.upper_bound(), 0.0);
        for (double tick : division.majors())
            EXPECT_GT(tick, 0.0);
        for (double tick : division.minors())
            EXPECT_GT(tick, 0.0);
    }
}

TEST(ScaleEngine, NegativeOrNanMarginsCountAsZero)
{
    plot::LinearScaleEngine engine;
    // NaN needs its own handling, since every ordering comparison with it is false and a plain
    // test for less than zero would miss it.
    engine.set_margins(-1, nan);
    EXPECT_EQ(engine.lower_margin(), 0.0);
    EXPECT_EQ(engine.upper_margin(), 0.0);
    // Usable margins are kept as given and replace the earlier ones, each on its own side.
    engine.set_margins(0.25, 3);
    EXPECT_EQ(engine.lower_margin(), 0.25);
    EXPECT_EQ(engine.upper_margin(), 3.0);
}

} // namespace
