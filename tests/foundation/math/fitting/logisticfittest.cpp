/*
 * Tests the four- and five-parameter logistic curves and their fits, from the closed formulas to
 * the restarting optimiser underneath. Exact samples must give back the coefficients that made
 * them, noisy ones must match reference optima, and a fresh Nelder–Mead run started at a fitted
 * point must find nothing better. Results are read by position: coefficients first, then SSE, R²
 * and IC50, with the last three one place later for the five-parameter model. The remaining tests
 * cover error codes, start points, bounds and short or overlong constraint lists.
 */
#include "fittingtesthelpers.h"
#include "logcapture.h"

#include "foundation/math/algorithm/fivepl.h"
#include "foundation/math/algorithm/fourpl.h"
#include "foundation/math/fitting.h"
#include "foundation/math/nloptrun.h"

#include <nlopt.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace orv::foundation::math;
using orv::test::fitting::expect_coefficients;
using orv::test::fitting::value_at;
namespace fourpl = algorithm::fourpl;
namespace fivepl = algorithm::fivepl;

// A dilution series around the inflection at 10.
const std::vector<double> dilution{0.1, 0.3, 1, 3, 10, 30, 100, 300};

// Noisy responses on the same series (see reference_values.py).
const std::vector<Point2D> noisy_logistic{{0.1, 0.112}, {0.3, 0.128}, {1, 0.259},  {3, 0.571},
                                 {10, 1.042},  {30, 1.602},  {100, 1.838}, {300, 1.967}};

// Takes any callable curve and adds no noise, so a fit of these samples has a true minimum of zero
// at the generating coefficients.
template <typename Curve>
std::vector<Point2D> sampled(const Curve& curve, const std::vector<double>& xs)
{
    std::vector<Point2D> samples;
    for (const double x : xs)
        samples.push_back({x, curve(x)});
    return samples;
}

TEST(LogisticCurves, ImageInverseAndDerivativeAgree)
{
    const fourpl::Coefficients four{0.1, 1.3, 10, 2};
    // The same a, b, c and d with g = 0.6, so the two curves differ only by the asymmetry.
    const fivepl::Coefficients five{0.1, 1.3, 10, 2, 0.6};
    struct Curve
    {
        const char* name;
        CurveFunction image, inverse, derivative;
    };
    const std::vector<Curve> curves{
        {"4PL", fourpl::make_image_function(four), fourpl::make_inverse_image_function(four),
         fourpl::make_derivative_function(four)},
        {"5PL", fivepl::make_image_function(five), fivepl::make_inverse_image_function(five),
         fivepl::make_derivative_function(five)},
    };
    for (const auto& c : curves) {
        for (const double x : {0.5, 3.0, 10.0, 40.0}) {
            EXPECT_NEAR(c.inverse(c.image(x)), x, 1e-9 * x) << c.name << " at " << x;
            // The step scales with x, so it is as fine relative to 0.5 as to 40. The central
            // difference that follows has an error of order h², well inside the tolerance.
            const double h = 1e-6 * x;
            const double slope = (c.image(x + h) - c.image(x - h)) / (2 * h);
            EXPECT_NEAR(c.derivative(x), slope, 1e-6 * std::abs(slope)) << c.name << " at " << x;
        }
        // Responses beyond the asymptotes have no concentration.
        EXPECT_TRUE(std::isnan(c.inverse(2.5))) << c.name;
        // Both curves run between a = 0.1 and d = 2. For the four-parameter curve, solving at 0.05
        // leads to (a − d)/(y − d) − 1 ≈ −0.026, and a negative number has no real power 1/1.3,
        // hence NaN.
        EXPECT_TRUE(std::isnan(c.inverse(0.05))) << c.name;
    }
    // With g = 1 the five-parameter curve is the four-parameter one.
    const auto symmetric = fivepl::make_image_function({0.1, 1.3, 10, 2, 1});
    // With g = 1 the extra power changes nothing, so only a few units of rounding are allowed.
    EXPECT_NEAR(symmetric(7.0), fourpl::make_image_function(four)(7.0), 1e-15);
}

TEST(LogisticFit, RecoversExactFourParameterCurves)
{
    const std::vector<fourpl::Coefficients> cases{
        {0.1, 1, 10, 2},    // rising response
        {0.1, -1.5, 5, 2},  // falling response
        {-1, 0.8, 20, 3.5}, // negative lower asymptote
    };
    for (const auto& k : cases) {
        const auto samples = sampled(fourpl::make_image_function(k), dilution);
        const auto result = fourpl::optimize(samples, fourpl::parameter_template(), {});
        ASSERT_TRUE(result);
        ASSERT_EQ(result->size(), 7u);
        // The tolerance scales with the largest coefficient. For the first curve that is c = 10,
        // so each coefficient, a = 0.1 included, may be off by 1e-4.
        expect_coefficients(*result, {k.begin(), k.end()}, 1e-5, "4PL b=" + std::to_string(k[1]));
        // Entry 4 is SSE and entry 5 is R². Noise-free samples leave almost no residual, so they
        // must come close to 0 and 1.
        EXPECT_LT(value_at(*result, 4), 1e-10);
        EXPECT_NEAR(value_at(*result, 5), 1.0, 1e-9);
        // IC50 of the four-parameter curve is its inflection.
        EXPECT_NEAR(value_at(*result, 6), value_at(*result, 2), 1e-9 * value_at(*result, 2));
    }
}

TEST(LogisticFit, RecoversAnExactFiveParameterCurve)
{
    const fivepl::Coefficients k{0.1, 1.2, 10, 2, 0.6};
    // Thirteen concentrations from 0.03 to 1000, a wider and denser series than the shared one,
    // for a model with one more coefficient to determine.
    const std::vector<double> xs{0.03, 0.1, 0.3, 1, 2, 3, 5, 10, 20, 30, 100, 300, 1000};
    const auto result = fivepl::optimize(sampled(fivepl::make_image_function(k), xs),
                                         fivepl::parameter_template(), {});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 8u);
    expect_coefficients(*result, {k.begin(), k.end()}, 1e-5, "5PL");
    EXPECT_LT(value_at(*result, 5), 1e-10);
    EXPECT_NEAR(value_at(*result, 6), 1.0, 1e-9);
    // IC50 = c · (2^(1/g) − 1)^(1/b) for the fitted coefficients.
    const double b = value_at(*result, 1), c = value_at(*result, 2), g = value_at(*result, 4);
    // With the generating values, 2^(1/0.6) − 1 ≈ 2.175 and its power 1/1.2 is about 1.911, so
    // IC50 ≈ 19.1. Unlike the four-parameter case it is not the inflection c = 10.
    EXPECT_NEAR(value_at(*result, 7), c * std::pow(std::pow(2.0, 1 / g) - 1, 1 / b), 1e-9 * c);
}

// Levenberg–Marquardt in 40-digit arithmetic gave these optima.
TEST(LogisticFit, NoisyFourParameterFitMatchesAnIndependentLeastSquaresFit)
{
    struct Case
    {
        FittingWeightMode mode;
        std::vector<double> coefficients;
        double sse, r2, ic50;
    };
    // The second SSE is larger than the first, as it must be: the unit-weight fit minimises just
    // this unweighted sum, while the other one trades it for closeness at small responses. IC50
    // equals c in both.
    const std::vector<Case> cases{
        {FittingWeightMode::Unit,
         {0.086319234127616687, 1.0224597633853492, 9.4306368016832736, 2.0171762672552246},
         0.0043760304393141578, 0.99897146648725099, 9.4306368016832736},
        {FittingWeightMode::InverseYSquared,
         {0.091993793564636733, 1.0953576547367237, 8.6539322945580154, 1.9678300123701857},
         0.0067436291142940365, 0.99841499079181715, 8.6539322945580154},
    };
    for (const auto& c : cases) {
        const std::string what = "mode " + std::to_string(static_cast<int>(c.mode));
        const auto result = fourpl::optimize(noisy_logistic, fourpl::parameter_template(), {c.mode});
        ASSERT_TRUE(result) << what;
        expect_coefficients(*result, c.coefficients, 1e-5, what);
        // The SSE written is unweighted even for the weighted fit.
        EXPECT_NEAR(value_at(*result, 4), c.sse, 1e-6 * c.sse) << what;
        EXPECT_NEAR(value_at(*result, 5), c.r2, 1e-8) << what;
        EXPECT_NEAR(value_at(*result, 6), c.ic50, 1e-4) << what;
    }
}

// The five-parameter optimum is ill-conditioned: compare the fit's quality
// and its curve, not its coefficients.
TEST(LogisticFit, NoisyFiveParameterFitMatchesAnIndependentFitsCurve)
{
    const std::vector<double> reference_curve{0.099995758470510667, 0.14211639310753095, 0.26902251074924739,
                                              0.54426320198170339,  1.0728530584295483,  1.5702494837516151,
                                              1.8662260981699428,   1.9542734953399014};
    // Lower than the 0.004376 of the four-parameter fit to the same samples. That model is the
    // case g = 1 of this one, so the larger model cannot have a higher minimum.
    const double reference_sse = 0.0040773644943134615;
    const auto result = fivepl::optimize(noisy_logistic, fivepl::parameter_template(), {});
    ASSERT_TRUE(result);
    EXPECT_NEAR(value_at(*result, 5), reference_sse, 1e-5 * reference_sse);
    // The curve is rebuilt from the returned entries 0 to 4, so the comparison also covers the
    // order in which the fit writes its coefficients.
    const auto curve = fivepl::make_image_function({value_at(*result, 0), value_at(*result, 1), value_at(*result, 2),
                                                    value_at(*result, 3), value_at(*result, 4)});
    for (std::size_t i = 0; i < noisy_logistic.size(); ++i)
        EXPECT_NEAR(curve(noisy_logistic[i].x), reference_curve[i], 1e-4) << "x = " << noisy_logistic[i].x;
}

// Σ w·(y − f(x))² of the four-parameter curve, weighted as the fit weighs.
double weighted_objective(const std::vector<Point2D>& samples, const std::vector<double>& k, FittingWeightMode mode)
{
    // Reads k[0] to k[3] without a size check; callers must pass at least four coefficients in the
    // order a, b, c, d.
    const auto curve = fourpl::make_image_function({k[0], k[1], k[2], k[3]});
    double sum = 0.0;
    for (const Point2D& sample : samples) {
        // The weight comes from the measured response, not from the curve, so it stays constant
        // while the coefficients change.
        const double weight = orv::foundation::math::detail::sample_weight(mode, sample.y);
        sum += weight * (sample.y - curve(sample.x)) * (sample.y - curve(sample.x));
    }
    return sum;
}

// The lowest weighted objective that Nelder–Mead, with the fit's settings,
// reaches when started at `start`.
struct WeightedSamples
{
    // A reference, not a copy: the samples must outlive the optimiser run that reads them through
    // the data pointer.
    const std::vector<Point2D>& samples;
    FittingWeightMode mode;
};

// Has the signature NLopt expects of an objective. The gradient stays untouched because
// Nelder–Mead does not use derivatives.
double weighted_objective_of(const std::vector<double>& x, std::vector<double>& /*gradient*/, void* data)
{
    const auto& d = *static_cast<const WeightedSamples*>(data);
    // Points with a > d count as infinitely bad. No curve is lost by this: swapping a and d and
    // negating b describes the same one, so the condition leaves a single description of each.
    return x[0] > x[3] ? std::numeric_limits<double>::infinity() : weighted_objective(d.samples, x, d.mode);
}

// The start is taken by value because NLopt overwrites it with the best point found; the caller's
// coefficients stay as they were.
double nelder_mead_from(const std::vector<Point2D>& samples, std::vector<double> start, FittingWeightMode mode)
{
    WeightedSamples data{samples, mode};
    nlopt::opt optimizer(nlopt::LN_NELDERMEAD, 4);
    optimizer.set_min_objective(weighted_objective_of, &data);
    optimizer.set_maxeval(1000000);
    optimizer.set_xtol_rel(1e-7);
    double minimum = 0.0;
    optimizer.optimize(start, minimum);
    return minimum;
}

// On this noisy_logistic standard curve a single Nelder–Mead run stops (its simplex
// collapsed) with the unweighted and the 1/|y| weighting at an objective
// hundreds of times above the optimum; the fit must go on to the minimum.
TEST(LogisticFit, StalledSimplexIsRestartedUntilTheFitIsAtItsMinimum)
{
    const fourpl::Coefficients k{0.11, 2.3, 11, 2.9};
    const std::vector<double> concentrations{0.5, 1, 2, 4, 8, 16, 32, 64, 128};
    const std::vector<double> noise{0.002, -0.007, 0, -0.009, -0.004, -0.009, -0.008, 0.011, 0.019};
    const auto curve = fourpl::make_image_function(k);
    std::vector<Point2D> samples;
    // The noise is a fixed list, so each run sees the same samples and the stall can be
    // reproduced.
    for (std::size_t i = 0; i < concentrations.size(); ++i)
        samples.push_back({concentrations[i], curve(concentrations[i]) + noise[i]});

    for (const auto mode : {FittingWeightMode::Unit, FittingWeightMode::InverseY, FittingWeightMode::InverseYSquared}) {
        const std::string what = "mode " + std::to_string(static_cast<int>(mode));
        const auto result = fourpl::optimize(samples, fourpl::parameter_template(), {mode});
        ASSERT_TRUE(result) << what;
        const std::vector<double> fitted{value_at(*result, 0), value_at(*result, 1), value_at(*result, 2),
                                         value_at(*result, 3)};
        const double reached = weighted_objective(samples, fitted, mode);
        // The generating coefficients are one candidate among all, so a fit at its minimum cannot
        // do worse than they do on the noisy samples.
        EXPECT_LE(reached, weighted_objective(samples, {k.begin(), k.end()}, mode)) << what;
        // A new simplex started at the fitted point is full-sized again. If it gets lower by more
        // than one part in 10⁹, the fit had stopped early.
        EXPECT_GE(nelder_mead_from(samples, fitted, mode), reached * (1 - 1e-9)) << what;
    }
}

// Rosenbrock's function, counting its calls.
double counted_rosenbrock(const std::vector<double>& x, std::vector<double>& /*gradient*/, void* calls)
{
    // The data pointer carries the test's counter, so restarts hidden inside run_nlopt are counted
    // too.
    ++*static_cast<int*>(calls);
    // The minimum is 0 at (1, 1). From the start (−1.2, 1) the value is 100 · 0.44² + 2.2² = 24.2.
    return 100 * (x[1] - x[0] * x[0]) * (x[1] - x[0] * x[0]) + (1 - x[0]) * (1 - x[0]);
}

TEST(NloptRun, RestartsShareTheEvaluationLimitOfTheFit)
{
    int calls = 0;
    nlopt::opt optimizer(nlopt::LN_NELDERMEAD, 2);
    optimizer.set_min_objective(counted_rosenbrock, &calls);
    // A loose tolerance ends the single run early and leaves a restart something to do.
    optimizer.set_xtol_rel(1e-2);
    std::vector<double> single{-1.2, 1.0};
    double single_minimum = 0.0;
    optimizer.optimize(single, single_minimum);
    // Saved because the counter is reset for each limit below. It is the yardstick for whether a
    // restart took place.
    const int single_run = calls;

    // To NLopt a limit of 0 means no limit. The other one leaves five evaluations after the first
    // run, enough to show a restart but not to complete a full second run on a fresh allowance.
    for (const int limit : {0, single_run + 5}) {
        SCOPED_TRACE(limit);
        calls = 0;
        optimizer.set_maxeval(limit);
        const auto outcome = orv::foundation::math::detail::run_nlopt(optimizer, {-1.2, 1.0});
        ASSERT_TRUE(outcome);
        EXPECT_GT(calls, single_run) << "restarted";
        // A restart may improve the result but must not lose the best point of the first run.
        EXPECT_LE(outcome->minimum, single_minimum);
        if (limit > 0)
            EXPECT_LE(calls, limit);
        // The remaining allowance shrinks from run to run, yet the optimiser belongs to the
        // caller, who must find the setting unchanged.
        EXPECT_EQ(optimizer.get_maxeval(), limit) << "the caller's limit is restored";
    }
}

TEST(LogisticFit, TooFewSamplesGiveCodeOne)
{
    const std::vector<Point2D> three(noisy_logistic.begin(), noisy_logistic.begin() + 3);
    EXPECT_EQ(fourpl::optimize(three, fourpl::parameter_template(), {}).error(), fitting_error::too_few_samples);
    EXPECT_EQ(fivepl::optimize(three, fivepl::parameter_template(), {}).error(), fitting_error::too_few_samples);
    // Four samples are enough even for the five-parameter model, although it has one more
    // coefficient than that.
    const std::vector<Point2D> four(noisy_logistic.begin(), noisy_logistic.begin() + 4);
    EXPECT_TRUE(fivepl::optimize(four, fivepl::parameter_template(), {}));
}

// The start point is a = smallest response, d = largest, b = ±1.2 by the
// direction of the response, c halfway between their concentrations; bounds
// that exclude it make NLopt refuse the run.
TEST(LogisticFit, StartOutsideTheBoundsFailsWithCodeTwoAndLogs)
{
    struct Case
    {
        const char* name;
        std::vector<Point2D> samples;
        // Index of the one coefficient that gets bounds; the others stay free.
        std::size_t position;
        double lower, upper;
        bool runs;
    };
    // The largest response is at x = 1 and the smallest at x = 4, so the fit starts with b = −1.2
    // and c = 2.5.
    const std::vector<Point2D> falling{{1, 4}, {2, 3}, {3, 2}, {4, 1}};
    // With equal responses the start takes the first and last x: c = (1 + 9) / 2 = 5. The mean of
    // all four would be 4.25, so the pinned bounds 5 to 5 below tell the two rules apart.
    const std::vector<Point2D> flat{{1, 2}, {3, 2}, {4, 2}, {9, 2}};
    // In the first case the largest response, 1.967, lies below the lower bound 2. Where both
    // bounds equal the start value the run must go ahead, so the bounds are inclusive and the
    // start has to hit −1.2 and 5 exactly.
    const std::vector<Case> cases{
        {"d above the largest response", noisy_logistic, 3, 2.0, 5.0, false},
        {"rising data start with b = +1.2", noisy_logistic, 1, 0.0, 1.0, false},
        {"falling data start with b = -1.2", falling, 1, -1.2, -1.2, true},
        {"equal responses: c between first and last x", flat, 2, 5.0, 5.0, true},
        {"equal responses: c elsewhere", flat, 2, 6.0, 7.0, false},
    };
    for (const auto& c : cases) {
        // Created anew for each case, so the count below sees the lines of this fit alone.
        orv::test::LogCapture log;
        auto constraints = fourpl::parameter_template();
        constraints[c.position].lower_bound = c.lower;
        constraints[c.position].upper_bound = c.upper;
        const auto result = fourpl::optimize(c.samples, constraints, {});
        EXPECT_EQ(result.has_value(), c.runs) << c.name;
        if (!c.runs) {
            EXPECT_EQ(result.error(), fitting_error::optimizer_failed) << c.name;
            // Exactly one line: a refused run is reported once and not tried again.
            EXPECT_EQ(log.count(spdlog::level::err, orv::test::fitting::nelder_mead_failure), 1) << c.name;
        }
    }
    auto five = fivepl::parameter_template();
    five[4].lower_bound = 2.0; // g starts at 1
    EXPECT_EQ(fivepl::optimize(noisy_logistic, five, {}).error(), fitting_error::optimizer_failed);
}

TEST(LogisticFit, KeepsBoundsAndExtraEntriesAndHonoursActiveBounds)
{
    auto constraints = fourpl::parameter_template();
    // The bound excludes the free optimum but not the start value 1.2, so the run begins and then
    // ends on the bound.
    constraints[1].lower_bound = 1.1; // the free optimum has b = 1.022
    constraints[1].upper_bound = 3.0;
    constraints.push_back({"note", FittingParameter::Type::Internal, FittingParameter::Axis::NoAxis, 42.0});
    const auto result = fourpl::optimize(noisy_logistic, constraints, {});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 8u);
    // No tolerance on this side: the result must not slip below the bound even by rounding, while
    // the next check allows 1e-6 above it.
    EXPECT_GE(value_at(*result, 1), 1.1);
    EXPECT_NEAR(value_at(*result, 1), 1.1, 1e-6);
    // Compared with the SSE of the free fit to the same samples. Holding b away from its optimum
    // has to cost something.
    EXPECT_GT(value_at(*result, 4), 0.0043760304393141578);
    for (std::size_t i = 0; i < result->size(); ++i) {
        EXPECT_EQ((*result)[i].name, constraints[i].name);
        EXPECT_EQ((*result)[i].lower_bound, constraints[i].lower_bound);
        EXPECT_EQ((*result)[i].upper_bound, constraints[i].upper_bound);
    }
    // The extra entry comes back whole, its value 42 included; the fit writes only the seven
    // entries of its layout.
    EXPECT_EQ((*result)[7], constraints[7]);
}

TEST(LogisticFit, ShortConstraintListsArePaddedToTheLayout)
{
    const auto reference = fivepl::optimize(noisy_logistic, fivepl::parameter_template(), {});
    ASSERT_TRUE(reference);
    // No entries, part of the coefficients, and all five coefficients with SSE, out of eight. Each
    // must give the reference result exactly, so a missing entry means no bound and not a
    // different start.
    for (const std::size_t size : {0u, 2u, 6u}) {
        const std::vector<FittingParameter> short_list(fivepl::parameter_template().begin(),
                                                       fivepl::parameter_template().begin() + size);
        const auto result = fivepl::optimize(noisy_logistic, short_list, {});
        ASSERT_TRUE(result) << size;
        EXPECT_EQ(*result, *reference) << size;
    }
}

} // namespace
