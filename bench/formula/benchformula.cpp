// Times an assay formula over a 384-well plate: blank-corrected, diluted
// optical densities averaged over the vector of one readout cycle, for 100
// kinetic cycles. The formula is compiled once with the plate's variables;
// a full evaluation is 100 cycles of 384 elements.
#include "bench/support/benchmark.h"

#include "foundation/math/formula.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

namespace math = orv::foundation::math;
namespace bench = orv::bench;

constexpr int wells = 384;
constexpr int cycles = 100;
constexpr int blanks = 16;
const char* const assay_formula = "avg((OD - avg(BLANK)) * DILUTION[0])";

std::vector<double> optical_densities(int count, double low, double high, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> density(low, high);
    std::vector<double> values(static_cast<std::size_t>(count));
    for (double& value : values)
        value = density(generator);
    return values;
}

math::Formula::Environment plate_environment(unsigned seed)
{
    return {
        {"OD", optical_densities(wells, 0.05, 3.0, seed)},
        {"BLANK", optical_densities(blanks, 0.04, 0.06, seed + 1)},
        {"DILUTION", std::vector<double>{2.0}},
    };
}

void check(const math::Formula& formula)
{
    const auto value = formula.value();
    if (!value || !std::holds_alternative<double>(*value)) {
        fmt::print(stderr, "The assay formula did not evaluate to a number\n");
        std::exit(1);
    }
}

// The whole 384 x 100 evaluation should take less than this.
constexpr std::chrono::milliseconds target{10};

void report_cycles(std::string_view name, const bench::Measurement& measurement)
{
    bench::report_ratio(name,
                        fmt::format("{} ({}/cycle, {}/element)", bench::format_duration(measurement.median),
                                    bench::format_duration(measurement.median / cycles),
                                    bench::format_duration(measurement.median / (cycles * wells))),
                        measurement.median / target, "the 10 ms target");
}

} // namespace

int main()
{
    // Compiled once; every cycle evaluates the whole vector.
    math::Formula formula;
    formula.set_environment(plate_environment(384));
    formula.set_expression(assay_formula, 1);
    check(formula);
    const auto compiled = bench::measure([&] {
        for (int cycle = 0; cycle < cycles; ++cycle)
            check(formula);
    });
    report_cycles(fmt::format("formula {}x{}, compiled once", wells, cycles), compiled);

    // Each cycle brings new readouts: the environment is replaced, which
    // compiles the formula against it, as the evaluation graph does per set.
    std::vector<math::Formula::Environment> environments;
    for (int cycle = 0; cycle < cycles; ++cycle)
        environments.push_back(plate_environment(static_cast<unsigned>(1000 + cycle)));
    const auto per_cycle = bench::measure([&] {
        for (const auto& environment : environments) {
            formula.set_environment(environment);
            check(formula);
        }
    });
    report_cycles(fmt::format("formula {}x{}, new environment per cycle", wells, cycles), per_cycle);
    return 0;
}
