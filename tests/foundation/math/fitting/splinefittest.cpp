/*
 * Fits calibration standards with a parametric spline and checks the result through the functions
 * that read it. The samples go into spline::optimize, which answers with a list of parameters or
 * an error code; the list then goes to make_image_function for the response at a concentration and
 * to make_inverse_image_function for the way back. The curve itself travels between these steps as
 * JSON text in entry 2 of the list, so several tests write that entry by hand to see how bad data
 * is met. The later tests pin down which spacings of standards are refused and that the unit of
 * concentration does not matter.
 */
#include "foundation/math/algorithm/spline.h"
#include "foundation/math/bspline.h"
#include "foundation/math/fitting.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

namespace spline = orv::foundation::math::algorithm::spline;
using orv::foundation::math::BSpline;
using orv::foundation::math::FittingParameter;
using orv::foundation::math::Point2D;

// Uses EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns a
// value. A failed fit becomes an empty list, so the readers below then throw from at(), which also
// fails the test, and no missing element is read.
std::vector<FittingParameter> spline_fit(std::vector<Point2D> samples)
{
    auto result = spline::optimize(std::move(samples));
    EXPECT_TRUE(result.has_value());
    return result.value_or(std::vector<FittingParameter>{});
}

// Entry 0 tells whether the curve is monotonic, entry 1 whether it is free of self-intersection. A
// position past the end or an entry of another type throws.
bool flag(const std::vector<FittingParameter>& parameters, std::size_t position)
{
    return std::get<bool>(*parameters.at(position).value);
}

double number(const std::vector<FittingParameter>& parameters, std::size_t position)
{
    return std::get<double>(*parameters.at(position).value);
}

// Entry 2 holds the curve as JSON text; parsing it gives tests the control points that the public
// functions do not show.
BSpline stored(const std::vector<FittingParameter>& parameters)
{
    return BSpline::parse_json(std::get<std::string>(*parameters.at(2).value));
}

// Unevenly spaced standards whose curve keeps rising in x (steeper spacing
// makes the parametric curve double back in x, which the fit refuses).
const std::vector<Point2D> standards = {{0, 0.05}, {1, 0.2}, {2.5, 0.6}, {4, 1.4}, {6, 2.1}};

TEST(SplineFit, TemplateHasSevenInternalEntries)
{
    const auto& layout = spline::parameter_template();
    // Fatal, because the next lines index up to entry 6.
    ASSERT_EQ(layout.size(), 7u);
    EXPECT_EQ(layout[1].name, "Self-Intersection free");
    EXPECT_EQ(layout[6].name, "Limits Height");
    for (const auto& entry : layout) {
        EXPECT_EQ(entry.type, FittingParameter::Type::Internal);
        EXPECT_FALSE(entry.value);
    }
}

TEST(SplineFit, StraightLineOfTwoSamplesIsOneMonotonicSegment)
{
    const auto parameters = spline_fit({{0, 0}, {1, 1}});
    EXPECT_TRUE(flag(parameters, 0));
    EXPECT_TRUE(flag(parameters, 1));
    // Four control points are what a single cubic segment takes, so two samples add no joint.
    EXPECT_EQ(stored(parameters).num_control_points(), 4u);
}

TEST(SplineFit, SortsSamplesAndReportsShapeAndLimits)
{
    // Given out of order on purpose: the first control point must be the sample with the lowest x,
    // (0, 0), not the first one passed, (2, 4).
    const auto parameters = spline_fit({{2, 4}, {0, 0}, {1, 1}});
    const auto curve = stored(parameters);
    EXPECT_EQ(curve.control_point_at(0), (std::vector<double>{0, 0}));
    EXPECT_GE(number(parameters, 4), 4.0);     // top edge of the box
    EXPECT_DOUBLE_EQ(number(parameters, 3), 0.0);
    // The samples run from x = 0 to x = 2, which gives the width 2.
    EXPECT_NEAR(number(parameters, 5), 2.0, 1e-6);
    EXPECT_TRUE(flag(parameters, 0));

    // Rises to 2 and falls back to 0, so the fit succeeds but the monotonic flag must be off.
    const auto peaked = spline_fit({{0, 0}, {1, 2}, {2, 0}});
    EXPECT_FALSE(flag(peaked, 0));
}

TEST(SplineFit, ImageAndInverseAgreeInsideTheCurve)
{
    const auto parameters = spline_fit(standards);
    const auto image = spline::make_image_function(parameters);
    const auto inverse = spline::make_inverse_image_function(parameters);
    // The inverse and the image are called right below, and an empty function cannot be called.
    ASSERT_TRUE(image && inverse);
    for (const auto& s : standards)
        EXPECT_NEAR(image(s.x), s.y, 1e-6) << s.x;
    // Runs from 0.06 to 2.06, inside the standards' responses of 0.05 to 2.1, so the extensions
    // beyond the ends are not involved here.
    for (double y = 0.06; y < 2.1; y += 0.1)
        EXPECT_NEAR(image(inverse(y)), y, 1e-4) << y;
}

TEST(SplineFit, ExtendsAlongTheEndTangents)
{
    const auto parameters = spline_fit(standards);
    const auto curve = stored(parameters);
    const auto image = spline::make_image_function(parameters);
    const auto inverse = spline::make_inverse_image_function(parameters);
    const std::size_t n = curve.num_control_points();
    const auto last = curve.control_point_at(n - 1);
    const auto before = curve.control_point_at(n - 2);
    // The curve leaves its last point along the line from the control point before it, so these
    // two points give the end slope.
    const double slope = (last[1] - before[1]) / (last[0] - before[0]);
    // x = 200 lies far beyond the last standard at 6, where the image must be that straight line
    // and not the cubic carried on.
    EXPECT_NEAR(image(200), last[1] + slope * (200 - last[0]), 1e-9);
    EXPECT_DOUBLE_EQ(image(0), 0.05);

    // The curve starts at 0.05 for x = 0 and rises, so a response of 0 is found on the extension
    // at a negative x; likewise 3.0 lies above the last response, 2.1, and is found beyond x = 6.
    EXPECT_LT(inverse(0.0), 0.0);
    EXPECT_GT(inverse(3.0), 6.0);
    // NaN must come back as NaN and not as an end of the curve or a failed search.
    EXPECT_TRUE(std::isnan(inverse(NAN)));
    EXPECT_TRUE(std::isnan(image(NAN)));
}

TEST(SplineFit, MissingOrWrongSplineDataGivesEmptyFunctions)
{
    // A number, a truth value and a list: values the entry can hold, but not the text that the
    // curve is stored as.
    std::vector<FittingParameter::Value> wrong = {1.5, true, std::vector<double>{1, 2}};
    for (const auto& value : wrong) {
        auto parameters = spline::parameter_template();
        parameters[2].value = value;
        EXPECT_FALSE(spline::make_image_function(parameters));
        EXPECT_FALSE(spline::make_inverse_image_function(parameters));
    }
    // The untouched template has no value in entry 2, the other way the curve can be absent.
    EXPECT_FALSE(spline::make_image_function(spline::parameter_template()));
}

TEST(SplineFit, MalformedSplineDataIsLoggedAndRefused)
{
    // In turn: text that does not parse, degree 2, dimension 1, a cubic with five control points
    // and a lone inner knot at 0.5, and knots that go down from 1 to 0. The second, third and
    // fourth have matching counts, for example 5 points + degree 3 + 1 = 9 knots, so counting
    // alone would not refuse them.
    const char* texts[] = {
        "not json",
        R"({"degree": 2, "dimension": 2, "control_points": [0,0,1,1,2,2], "knots": [0,0,0,1,1,1]})",
        R"({"degree": 3, "dimension": 1, "control_points": [0,1,2,3], "knots": [0,0,0,0,1,1,1,1]})",
        R"({"degree": 3, "dimension": 2, "control_points": [0,0,1,1,2,2,3,3,4,4], "knots": [0,0,0,0,0.5,1,1,1,1]})",
        R"({"degree": 3, "dimension": 2, "control_points": [0,0,1,1,2,2,3,3], "knots": [0,0,0,1,0,1,1,1]})",
    };
    for (const char* text : texts) {
        // Declared inside the loop so that a message logged for an earlier text cannot satisfy the
        // check for this one.
        orv::test::LogCapture log;
        auto parameters = spline::parameter_template();
        parameters[2].value = std::string(text);
        EXPECT_FALSE(spline::make_image_function(parameters)) << text;
        EXPECT_TRUE(log.contains("Invalid spline data")) << text;
    }
}

TEST(SplineFit, TooFewOrNonFiniteSamplesFail)
{
    // Two samples are the least a fit takes; one and none both give error 1.
    EXPECT_EQ(spline::optimize({{1, 1}}).error(), 1);
    EXPECT_EQ(spline::optimize({}).error(), 1);

    orv::test::LogCapture log;
    // There are enough samples here, so the infinite response is what fails, with its own code 2
    // and a log line.
    EXPECT_EQ(spline::optimize({{0, 0}, {1, INFINITY}, {2, 1}}).error(), 2);
    EXPECT_TRUE(log.contains("Runtime error while calculating spline: "));
}

// Standards spaced tenfold make the parametric curve loop back in x: one
// response would read as several concentrations, so the fit is refused.
// Closer spacing, falling curves and a flat top are functions of x.
TEST(SplineFit, CurvesThatTurnBackInConcentrationAreRefused)
{
    struct Case
    {
        const char* name;
        std::vector<Point2D> samples;
        // Whether the curve is expected to have one response for each concentration, and so to be
        // accepted.
        bool function;
    };
    // Saturating responses that reach half of the maximum 2.0 at x = 100. The formula is the same
    // for the four rising cases, so only the spacing of x decides between them.
    const auto rising = [](std::initializer_list<double> xs) {
        std::vector<Point2D> samples;
        for (const double x : xs)
            samples.push_back({x, 2.0 * x / (x + 100.0)});
        return samples;
    };
    const Case cases[] = {
        {"evenly spaced", rising({20, 40, 60, 80, 100, 120}), true},
        {"doubling", rising({0.5, 1, 2, 4, 8, 16}), true},
        {"tenfold", rising({1, 10, 100, 1000}), false},
        {"five tenfold", rising({0.01, 0.1, 1, 10, 100}), false},
        {"falling", {{1, 1.7}, {2, 1.4}, {3, 1.1}, {4, 0.8}, {5, 0.5}}, true},
        {"flat top", {{1, 0.4}, {2, 0.8}, {3, 1.2}, {4, 1.6}, {5, 1.6}, {6, 1.6}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = spline::optimize(c.samples);
        if (c.function) {
            ASSERT_TRUE(result.has_value());
            EXPECT_TRUE(flag(*result, 1));
        } else {
            ASSERT_FALSE(result.has_value());
            EXPECT_EQ(result.error(), orv::foundation::math::fitting_error::not_a_function);
        }
    }
}

// The inverse settles the concentration far below what the tables show,
// on low-signal curves too: the inverse of the curve's own image gives the
// concentration back within 1e-7 relative.
TEST(SplineFit, InverseSettlesTheConcentrationOnAnyResponseSpan)
{
    // With span 0.01 the responses only run from about 0.0023 to 0.012. The slope near x = 1.3 is
    // then about 0.0007, so a tolerance of 1.3e-7 in x means settling the response to about 1e-10.
    // A search that stops at a fixed, coarser response difference would pass for span 3.0 and fail
    // here.
    for (const double span : {0.01, 0.1, 1.0, 3.0}) {
        SCOPED_TRACE(span);
        std::vector<Point2D> samples;
        for (const double x : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0})
            samples.push_back({x, 0.002 + span * (x / 6.0) * (x / 6.0)});
        const auto parameters = spline_fit(samples);
        const auto image = spline::make_image_function(parameters);
        const auto inverse = spline::make_inverse_image_function(parameters);
        ASSERT_TRUE(image && inverse);
        // These lie between the standards, so the search has to work inside the segments and
        // cannot land on a joint.
        for (const double x : {1.3, 2.2, 3.7, 4.5, 5.9})
            EXPECT_NEAR(inverse(image(x)), x, 1e-7 * x) << x;
    }
}

} // namespace

namespace spline_units {

// Standards of one shape, their concentrations multiplied by `scale`.
std::vector<Point2D> scaled(const std::vector<Point2D>& standards, double scale)
{
    std::vector<Point2D> samples;
    // Only x is scaled; the responses stay, so both curves can be asked for the same y.
    for (const auto& s : standards)
        samples.push_back({s.x * scale, s.y});
    return samples;
}

// Takes a plain function pointer, which the lambdas below convert to because they capture nothing.
std::vector<Point2D> along(std::initializer_list<double> xs, double (*response)(double))
{
    std::vector<Point2D> samples;
    for (const double x : xs)
        samples.push_back({x, response(x)});
    return samples;
}

struct Shape
{
    const char* name;
    std::vector<Point2D> standards;
};

// Straight, bending, falling and level at the end. The last one holds 1.6 from x = 4 on, where a
// response no longer names a single concentration.
const Shape shapes[] = {
    {"linear", along({1, 2, 3, 4, 5, 6}, [](double x) { return 0.1 + 0.3 * x; })},
    {"saturating", along({1, 2, 4, 8, 16, 32}, [](double x) { return 2.0 * x / (x + 8.0); })},
    {"falling", along({1, 2, 3, 4, 5}, [](double x) { return 1.7 - 0.3 * x; })},
    {"flat top", {{1, 0.4}, {2, 0.8}, {3, 1.2}, {4, 1.6}, {5, 1.6}, {6, 1.6}}},
};

// The factor 1.0 repeats the unscaled fit as a control.
const double scales[] = {1e-6, 1e-3, 1.0, 1e3};

} // namespace spline_units

// Whether a curve follows the standards depends on its shape, not on the unit
// its concentrations are given in (mol/l or nmol/l): every shape is accepted
// at every scale and reads the concentrations of the unscaled curve times
// the scale; tenfold standards turn back at every scale.
TEST(SplineFit, TheUnitOfConcentrationChangesNothingButTheScale)
{
    using namespace spline_units;
    const auto tenfold = along({1, 10, 100, 1000}, [](double x) { return 2.0 * x / (x + 100.0); });
    for (const double scale : scales) {
        SCOPED_TRACE(scale);
        for (const auto& shape : shapes) {
            SCOPED_TRACE(shape.name);
            const auto unscaled = spline::optimize(shape.standards);
            const auto result = spline::optimize(scaled(shape.standards, scale));
            ASSERT_TRUE(unscaled.has_value());
            // The error is read only when the assertion fails, that is, when there is one.
            ASSERT_TRUE(result.has_value()) << "error " << result.error();
            EXPECT_EQ(flag(*result, 0), flag(*unscaled, 0));
            const auto image = spline::make_image_function(*unscaled);
            const auto inverse = spline::make_inverse_image_function(*unscaled);
            const auto scaled_image = spline::make_image_function(*result);
            const auto scaled_inverse = spline::make_inverse_image_function(*result);
            // Inside the standards of every shape, and before the flat top begins at x = 4, so the
            // inverse has one answer.
            for (const double x : {1.3, 2.2, 3.7}) {
                const double y = image(x);
                EXPECT_NEAR(scaled_image(x * scale), y, 1e-9 * std::abs(y)) << x;
                // The tolerance shrinks with the unit: for x = 1.3 at scale 1e-6 it is about
                // 1.3e-15. A fixed tolerance would accept almost anything at that scale.
                EXPECT_NEAR(scaled_inverse(y), inverse(y) * scale, 1e-9 * inverse(y) * scale) << x;
            }
        }
        const auto refused = spline::optimize(scaled(tenfold, scale));
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(refused.error(), orv::foundation::math::fitting_error::not_a_function);
    }
}

// Ten standards diluted fourfold span five decades; their curve rises
// throughout and is fitted in every unit, reading each standard back, the
// lowest as closely as the highest (the curve's joints are placed with
// single-precision weights, so readings on its flat top come back within
// about 1e-6).
TEST(SplineFit, TenStandardsDilutedFourfoldAreFitted)
{
    using namespace spline_units;
    // Hides the file's shared standards within this test.
    std::vector<Point2D> standards;
    for (int k = 0; k < 10; ++k) {
        // Gives 1, 4, 16 and so on up to 262144. The responses go from about 0.051 to 2.53, and
        // the last two differ by only about 0.055 while x grows fourfold.
        const double x = std::pow(4.0, k);
        standards.push_back({x, 0.05 + 2.5 * x / (x + 2000.0)});
    }
    for (const double scale : scales) {
        SCOPED_TRACE(scale);
        const auto samples = scaled(standards, scale);
        const auto result = spline::optimize(samples);
        ASSERT_TRUE(result.has_value()) << "error " << result.error();
        EXPECT_TRUE(flag(*result, 0));
        const auto inverse = spline::make_inverse_image_function(*result);
        // Relative to each standard: the lowest must be read back within 0.00001, the highest
        // within about 2.6.
        for (const auto& s : samples)
            EXPECT_NEAR(inverse(s.y), s.x, 1e-5 * s.x) << s.x;
    }
}
