/*
 * Tests BSpline through its public results: natural cubic interpolation, derivation, cutting,
 * bisection and JSON. Shared sample sets are flattened and interpolated with dimension 2, and the
 * curve is then compared with the samples, with a separately computed spline, with difference
 * quotients or with itself. The samples sit at evenly spaced parameters from 0 to 1 whatever their
 * x values are, so x and y are both functions of t and neither is an argument of the other.
 */
#include "foundation/math/bspline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using orv::foundation::math::BSpline;
using orv::foundation::math::BSplineError;

struct Sample
{
    double x;
    double y;
};

// Interleaves the coordinates as interpolate_cubic_natural expects them for dimension 2: {{0,
// 0.05}, {1, 0.2}} becomes 0, 0.05, 1, 0.2.
std::vector<double> flatten(const std::vector<Sample>& samples)
{
    std::vector<double> flat;
    for (const auto& s : samples) {
        flat.push_back(s.x);
        flat.push_back(s.y);
    }
    return flat;
}

// An independent natural cubic spline of one component over the uniform
// parameter t_i = i/(n-1), through its second derivatives M (M_0 = M_{n-1} = 0).
class ComponentSpline
{
public:
    // Needs at least two values, since the step is 1/(n-1). With exactly two, the second
    // derivatives stay zero and the curve is a straight line. For 0, 1, 0 the step is 0.5, the
    // single equation reads M/3 = -4, and M_1 becomes -12.
    explicit ComponentSpline(std::vector<double> values)
        : m_values(std::move(values))
    {
        const std::size_t n = m_values.size();
        m_h = 1.0 / static_cast<double>(n - 1);
        m_second.assign(n, 0.0);
        if (n < 3)
            return;
        // Tridiagonal system h/6 M_{i-1} + 2h/3 M_i + h/6 M_{i+1} = (v_{i+1} - 2 v_i + v_{i-1}) / h,
        // solved by Gaussian elimination.
        const std::size_t m = n - 2;
        std::vector<double> diag(m, 2.0 * m_h / 3.0), rhs(m);
        const double off = m_h / 6.0;
        for (std::size_t i = 0; i < m; ++i)
            rhs[i] = (m_values[i + 2] - 2.0 * m_values[i + 1] + m_values[i]) / m_h;
        // Forward elimination must run upwards, because each row uses the already reduced diagonal
        // and right side of the row before it.
        for (std::size_t i = 1; i < m; ++i) {
            const double f = off / diag[i - 1];
            diag[i] -= f * off;
            rhs[i] -= f * rhs[i - 1];
        }
        // Back substitution runs from the last row down; testing before decrementing keeps the
        // unsigned index from wrapping at zero. Row i belongs to M_{i+1}, hence the shift by one,
        // and the last row's neighbour is the zero second derivative at the end.
        for (std::size_t i = m; i-- > 0;) {
            const double next = i + 1 < m ? m_second[i + 2] : 0.0;
            m_second[i + 1] = (rhs[i] - off * next) / diag[i];
        }
    }

    double operator()(double t) const
    {
        const std::size_t n = m_values.size();
        // The cap puts t = 1 into the last segment. With five values the step is 0.25, t / m_h
        // gives 4, and the cap makes it 3; a is then 0 and b is 1, which yields the last value.
        std::size_t i = std::min(static_cast<std::size_t>(t / m_h), n - 2);
        const double a = (static_cast<double>(i + 1) * m_h - t) / m_h;
        const double b = 1.0 - a;
        // The cubic terms vanish where a is 0 or 1, so the curve meets the values exactly there.
        return a * m_values[i] + b * m_values[i + 1]
            + ((a * a * a - a) * m_second[i] + (b * b * b - b) * m_second[i + 1]) * m_h * m_h / 6.0;
    }

private:
    std::vector<double> m_values;
    std::vector<double> m_second;
    double m_h = 1.0;
};

// Later cases pick sets 1 and 2 by index and rely on their values, so new sets belong at the end.
// The first set has no interior sample, the third has strongly growing gaps in x, and the fourth
// has a y that falls and rises.
const std::vector<std::vector<Sample>> sample_sets = {
    {{0, 0}, {1, 1}},
    {{0, 0.05}, {1, 0.2}, {2, 0.6}, {3, 1.4}, {4, 2.1}},
    {{0.5, 0.1}, {1, 0.3}, {5, 0.9}, {25, 1.8}, {125, 2.4}, {625, 2.5}},
    {{-3, 10}, {-1, -2}, {2, 4}, {2.5, 0}},
};

TEST(BSplineInterpolation, PassesThroughEverySampleAtItsUniformParameter)
{
    for (const auto& samples : sample_sets) {
        const auto spline = BSpline::interpolate_cubic_natural(flatten(samples), 2);
        const std::size_t n = samples.size();
        // Each of the n-1 segments has four control points of its own, so five samples give 16 and
        // joints are not shared.
        ASSERT_EQ(spline.num_control_points(), (n - 1) * 4);
        ASSERT_EQ(spline.degree(), 3u);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(n - 1);
            const auto point = spline.eval(t).point;
            // The tolerance is relative for values above 1 and absolute below, so x = 625 may be
            // off by 6.25e-5 and x = 0.5 by 1e-7.
            EXPECT_NEAR(point[0], samples[i].x, 1e-7 * std::max(1.0, std::fabs(samples[i].x)));
            EXPECT_NEAR(point[1], samples[i].y, 1e-7 * std::max(1.0, std::fabs(samples[i].y)));
        }
    }
}

TEST(BSplineInterpolation, MatchesAnIndependentParametricNaturalSpline)
{
    for (const auto& samples : sample_sets) {
        std::vector<double> xs, ys;
        for (const auto& s : samples) {
            xs.push_back(s.x);
            ys.push_back(s.y);
        }
        const ComponentSpline ref_x(xs), ref_y(ys);
        const auto spline = BSpline::interpolate_cubic_natural(flatten(samples), 2);
        // The steps include both ends and many points between samples, where a spline with wrong
        // end conditions would still pass the previous test but differ here.
        for (int step = 0; step <= 200; ++step) {
            const double t = step / 200.0;
            const auto point = spline.eval(t).point;
            const double scale_x = std::max(1.0, std::fabs(ref_x(t)));
            const double scale_y = std::max(1.0, std::fabs(ref_y(t)));
            EXPECT_NEAR(point[0], ref_x(t), 1e-6 * scale_x) << "t=" << t;
            EXPECT_NEAR(point[1], ref_y(t), 1e-6 * scale_y) << "t=" << t;
        }
    }
}

TEST(BSplineDerivative, AgreesWithDifferenceQuotientsAndIsContinuous)
{
    const auto spline = BSpline::interpolate_cubic_natural(flatten(sample_sets[2]), 2);
    const auto derivative = spline.derive(1, 1e-5);
    EXPECT_EQ(derivative.degree(), 2u);
    const double h = 1e-6;
    // Leaving out 0 and 1 keeps t - h and t + h inside the domain. Set 2 has six samples, so steps
    // 20, 40, 60 and 80 land on joints, where the quotient straddles two segments.
    for (int step = 1; step < 100; ++step) {
        const double t = step / 100.0;
        const auto d = derivative.eval(t).point;
        const auto ahead = spline.eval(t + h).point;
        const auto behind = spline.eval(t - h).point;
        for (int c = 0; c < 2; ++c) {
            const double quotient = (ahead[c] - behind[c]) / (2 * h);
            EXPECT_NEAR(d[c], quotient, 1e-4 * std::max(1.0, std::fabs(quotient))) << "t=" << t;
        }
    }
}

TEST(BSplineDerivative, RefusesAJumpAtAJoint)
{
    // Two segments that do not meet at the joint.
    const BSpline broken(1, 1, {0, 1, 5, 6}, {0, 0, 1, 1, 2, 2});
    // The first segment ends at 1 and the second starts at 5, both with slope 1. The derivative
    // alone would look continuous, so the jump must be detected in the curve itself.
    EXPECT_THROW((void)broken.derive(1, 1e-5), BSplineError);
}

TEST(BSplineSubSpline, KeepsTheCurveOnItsPartOfTheDomain)
{
    const auto spline = BSpline::interpolate_cubic_natural(flatten(sample_sets[1]), 2);
    // The bounds are passed in descending order on purpose; the resulting domain must still run
    // from low to high.
    const auto sub = spline.sub_spline(0.6, 0.13);
    const auto [lo, hi] = sub.domain();
    EXPECT_DOUBLE_EQ(lo, 0.13);
    EXPECT_DOUBLE_EQ(hi, 0.6);
    // Covers both new ends, the joints at 0.25 and 0.5, and a point inside a segment.
    for (double t : {0.13, 0.2, 0.25, 0.5, 0.6}) {
        const auto expected = spline.eval(t).point;
        const auto actual = sub.eval(t).point;
        EXPECT_NEAR(actual[0], expected[0], 1e-12);
        EXPECT_NEAR(actual[1], expected[1], 1e-12);
    }
}

TEST(BSplineSubSpline, BoundsWithinTheKnotToleranceGiveAnEmptyDomain)
{
    const auto spline = BSpline::interpolate_cubic_natural(flatten(sample_sets[1]), 2);
    try {
        (void)spline.sub_spline(0.3, 0.30005);
        FAIL() << "expected an error";
    } catch (const BSplineError& error) {
        // Bounds only 5e-5 apart count as the same knot, so nothing is left between them.
        EXPECT_STREQ(error.what(), "empty domain");
    }
}

TEST(BSplineBisect, FindsAComponentValueOrReportsExhaustion)
{
    const auto spline = BSpline::interpolate_cubic_natural(flatten(sample_sets[1]), 2);
    // The x component runs from 0 to 4 in this set, so 2.5 is reached. The third argument selects
    // strict mode, the fourth the component, and the last limits the iterations.
    const auto found = spline.bisect(2.5, 1e-9, true, 0, true, 60);
    EXPECT_NEAR(found.point[0], 2.5, 1e-9);
    EXPECT_NEAR(spline.eval(found.knot).point[0], 2.5, 1e-9);

    // A value the curve never reaches: strict mode fails, relaxed mode returns
    // the last point it looked at (the end of the domain it ran towards).
    EXPECT_THROW((void)spline.bisect(100.0, 1e-4, true, 1, true, 50), BSplineError);
    const auto relaxed = spline.bisect(100.0, 0.0, false, 1, true, 50);
    // Fifty halvings of the unit domain leave a gap far below 1e-12.
    EXPECT_NEAR(relaxed.knot, 1.0, 1e-12);

    // Relaxed mode forgives a missed value but not bad arguments: component 2 does not exist in
    // two dimensions, and zero iterations would leave no point to return.
    EXPECT_THROW((void)spline.bisect(1.0, 0.0, false, 2, true, 50), BSplineError);
    EXPECT_THROW((void)spline.bisect(1.0, 0.0, false, 0, true, 0), BSplineError);
}

TEST(BSplineJson, WritesTheExactTextAndReadsItBack)
{
    const auto spline = BSpline::interpolate_cubic_natural({0, 0, 3, 3}, 2);
    const std::string expected = R"({
    "degree": 3,
    "dimension": 2,
    "control_points": [
        0,
        0,
        1.0000000298023224,
        1.0000000298023224,
        2.0000000596046448,
        2.0000000596046448,
        3,
        3
    ],
    "knots": [
        0,
        0,
        0,
        0,
        1,
        1,
        1,
        1
    ]
})";
    // The comparison covers indentation, key order and digits, so any change to the writer's
    // format fails here. The inner points are 1.0000000298023224 and its double, not exact thirds
    // of the line.
    EXPECT_EQ(spline.to_json(), expected);

    const auto read = BSpline::parse_json(expected);
    // Exact equality is intended: the written digits must restore the same doubles.
    EXPECT_EQ(read.control_points(), spline.control_points());
    EXPECT_EQ(read.knots(), spline.knots());
    EXPECT_EQ(read.to_json(), expected);
}

TEST(BSplineJson, RefusesMalformedDescriptions)
{
    // Besides wrong JSON types and a missing key, the texts break the size rules: four control
    // points of degree 3 need 4 + 3 + 1 = 8 knots, and seven numbers cannot fill points of
    // dimension 2. Another has knots that fall from 1 to 0.5. Each must end in BSplineError, not
    // in an error type of the JSON reader.
    const char* cases[] = {
        "not json",
        "[]",
        R"({"degree": 3, "dimension": 2, "control_points": [0, 0], "knots": [0, 1]})",
        R"({"degree": 3, "dimension": 2, "control_points": [0, 0, 1, 1, 2, 2, 3], "knots": [0,0,0,0,1,1,1,1]})",
        R"({"degree": 1, "dimension": 1, "control_points": [0, 1], "knots": [0, 1, 0.5, 2]})",
        R"({"degree": -1, "dimension": 1, "control_points": [0], "knots": [0, 1]})",
        R"({"degree": 1, "dimension": 1, "control_points": [0, "a"], "knots": [0, 0, 1, 1]})",
        R"({"dimension": 1, "control_points": [0, 1], "knots": [0, 0, 1, 1]})",
        R"({"degree": 1, "dimension": 0, "control_points": [0, 1], "knots": [0, 0, 1, 1]})",
    };
    for (const char* text : cases)
        EXPECT_THROW((void)BSpline::parse_json(text), BSplineError) << text;
}

} // namespace
