// Times the curve fits of standard curves: one fit per method (and per weight
// mode where the method optimises a weighted objective) on a 9-point, a
// 12-point and a 96-point curve, then the inverse image of each fitted curve over 10,000
// responses. The samples follow a four-parameter logistic with 3 % noise
// drawn with a fixed seed, so every run fits the same data.
#include "bench/support/benchmark.h"

#include "foundation/math/fittingdispatch.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

namespace math = orv::foundation::math;
namespace bench = orv::bench;

constexpr int inverse_responses = 10000;

// A rising standard curve: blank 0.05, top 2.5, midpoint 8, slope 1.3.
double logistic_response(double concentration)
{
    constexpr double a = 0.05;
    constexpr double d = 2.5;
    constexpr double c = 8.0;
    constexpr double b = 1.3;
    return d + (a - d) / (1.0 + std::pow(concentration / c, b));
}

// `count` concentrations spread evenly on a log scale from 0.1 to 500, each
// response with multiplicative noise from a generator seeded with `seed`.
std::vector<math::Point2D> standard_curve(int count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::normal_distribution<double> noise(0.0, 0.03);
    std::vector<math::Point2D> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double concentration = 0.1 * std::pow(5000.0, static_cast<double>(i) / (count - 1));
        samples.push_back({concentration, logistic_response(concentration) * (1.0 + noise(generator))});
    }
    return samples;
}

bool optimising(math::FittingAlgorithm algorithm)
{
    return algorithm != math::FittingAlgorithm::P2P && algorithm != math::FittingAlgorithm::Spline;
}

const char* name_of(math::FittingAlgorithm algorithm)
{
    return boost::describe::enum_to_string(algorithm, "?");
}

const char* name_of(math::FittingWeightMode mode)
{
    return boost::describe::enum_to_string(mode, "?");
}

constexpr math::FittingAlgorithm all_methods[] = {
    math::FittingAlgorithm::Linear, math::FittingAlgorithm::Quadratic, math::FittingAlgorithm::Cubic,
    math::FittingAlgorithm::FourPL, math::FittingAlgorithm::FivePL,    math::FittingAlgorithm::P2P,
    math::FittingAlgorithm::Spline,
};

constexpr math::FittingWeightMode all_weight_modes[] = {
    math::FittingWeightMode::Unit,
    math::FittingWeightMode::InverseY,
    math::FittingWeightMode::InverseYSquared,
};

// Fits once per repetition; a failed fit is reported instead of a time.
void bench_fit(const std::vector<math::Point2D>& samples, math::FittingAlgorithm algorithm,
               math::FittingWeightMode mode)
{
    const std::string name = optimising(algorithm)
        ? fmt::format("fit {} {}, {} points", name_of(algorithm), name_of(mode), samples.size())
        : fmt::format("fit {}, {} points", name_of(algorithm), samples.size());
    const math::FittingOptions options{mode};
    if (!math::optimize(algorithm, samples, {}, options)) {
        bench::report(name, "fit failed");
        return;
    }
    const auto measurement = bench::measure([&] {
        auto result = math::optimize(algorithm, samples, {}, options);
        if (!result)
            std::abort();
    });
    bench::report(name, fmt::format("{} per fit", bench::format_duration(measurement.median)));
}

// The inverse image of the unweighted fit over responses spread evenly across
// the curve's range (a reader plate's worth of unknowns and more).
void bench_inverse(const std::vector<math::Point2D>& samples, math::FittingAlgorithm algorithm)
{
    const std::string name = fmt::format("inverse {} x {}, {} points", name_of(algorithm), inverse_responses,
                                         samples.size());
    const auto fit = math::optimize(algorithm, samples, {}, {});
    const auto inverse = fit ? math::make_inverse_image_function(algorithm, *fit) : math::CurveFunction{};
    if (!inverse) {
        bench::report(name, "no inverse");
        return;
    }
    std::vector<double> responses(inverse_responses);
    for (int i = 0; i < inverse_responses; ++i)
        responses[static_cast<std::size_t>(i)] = 0.08 + 2.3 * i / (inverse_responses - 1);
    volatile double sink = 0.0;
    const auto measurement = bench::measure([&] {
        double sum = 0.0;
        for (double response : responses)
            sum += inverse(response);
        sink = sum;
    });
    bench::report(name, fmt::format("{} ({} per response)", bench::format_duration(measurement.median),
                                     bench::format_duration(measurement.median / inverse_responses)));
}

} // namespace

int main()
{
    const auto small = standard_curve(9, 20260609);
    const auto twelve = standard_curve(12, 20260609);
    const auto large = standard_curve(96, 20260609);
    for (const auto* samples : {&small, &twelve, &large}) {
        for (auto algorithm : all_methods) {
            if (!optimising(algorithm)) {
                bench_fit(*samples, algorithm, math::FittingWeightMode::Unit);
                continue;
            }
            for (auto mode : all_weight_modes)
                bench_fit(*samples, algorithm, mode);
        }
    }
    for (auto algorithm : all_methods)
        bench_inverse(small, algorithm);
    return 0;
}
