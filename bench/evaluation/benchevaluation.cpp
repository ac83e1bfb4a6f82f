// Times the plate evaluation graph on the test plate kinds: a 384-well kinetic
// plate of 100 cycles as a listing, the same plate on a four-parameter
// logistic standard curve, and a 96-well endpoint plate on a linear curve.
// Each case runs twice, once with the graph alone and once with the result
// models of the views attached to the assay: the construction, the first
// update and 20 further updates (median, 95th percentile and maximum), and
// how many storable_data_changed one update emits. The logging is set up as
// the application does, with its log file in a temporary folder.
#include "bench/support/benchmark.h"

#include "appversion.h"
#include "data/assay/plateevaluationgraph.h"
#include "data/assay/resultmodel.h"
#include "data/assay/validationresultmodel.h"
#include "foundation/logging/manager.h"
#include "foundation/math/fittingalgorithm.h"
#include "kinds/testplateassay.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QObject>
#include <QTemporaryDir>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace bench = orv::bench;
namespace module_v1 = orv::foundation::data::module::v1;
namespace values_v1 = orv::foundation::data::v1;
using data::LabelType;
using data::assay::PlateMeasurement;
using data::assay::WellMeasurement;
using orv::test::TestPlateAssay;
using orv::test::TestPlateProtocol;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using LayoutTable = data::protocol::PlateProtocol::Table;

constexpr Milliseconds target{100.0};
constexpr int timed_updates = 20;
constexpr int kinetic_cycles = 100;
constexpr int cycle_seconds = 30;
constexpr double blank_reading = 0.05;
constexpr double b0_reading = 2.0;
// Eight standards, each in duplicate.
const std::vector<double> standard_concentrations{0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0};

LayoutTable::Cell number_cell(double value)
{
    return LayoutTable::Value{values_v1::DoubleValue{value}};
}

LayoutTable::Cell text_cell(std::string text)
{
    return LayoutTable::Value{values_v1::StringValue{std::move(text)}};
}

// The standard curve the readings follow above the blank.
double four_pl(double concentration)
{
    constexpr double bottom = 0.05;
    constexpr double top = 2.5;
    constexpr double mid = 8.0;
    constexpr double slope = 1.2;
    return top + (bottom - top) / (std::pow(concentration / mid, slope) + 1.0);
}

double linear(double concentration)
{
    return 0.1 + 0.02 * concentration;
}

struct PlateCase
{
    std::string name;
    int rows = 16;
    int columns = 24;
    bool kinetic = true;
    // Regression on this curve; listing without one.
    std::optional<orv::foundation::math::FittingAlgorithm> algorithm;
    std::function<double(double)> curve;
};

// Blanks in the first two wells, B0 in the next two (both flagged), then the
// standards in duplicate when the case has a curve, then samples in duplicate
// on every other well (an odd last well holds a single sample).
struct PlateLayout
{
    std::vector<double> well_concentration; // NaN for blanks and B0
    std::vector<bool> is_b0;
};

PlateLayout lay_out_plate(TestPlateProtocol& protocol, const PlateCase& plate)
{
    const std::size_t wells = static_cast<std::size_t>(plate.rows * plate.columns);
    PlateLayout layout{std::vector<double>(wells, std::nan("")), std::vector<bool>(wells, false)};
    const auto blanks =
        protocol.add_test_component("Blank", "BK", module_v1::SubtractionWellDataTableConfig{true}, {}, {{}});
    const auto b0s = protocol.add_test_component("B0", "B0", module_v1::B0WellDataTableConfig{true}, {}, {{}});
    protocol.assign_well(0, blanks->id, 0);
    protocol.assign_well(1, blanks->id, 0);
    protocol.assign_well(2, b0s->id, 0);
    protocol.assign_well(3, b0s->id, 0);
    layout.is_b0[2] = layout.is_b0[3] = true;
    std::size_t well = 4;

    if (plate.algorithm) {
        std::vector<std::vector<LayoutTable::Cell>> rows;
        for (const double concentration : standard_concentrations)
            rows.push_back({number_cell(concentration)});
        const auto standards = protocol.add_test_component(
            "Standards", "ST", module_v1::StandardDataTableConfig{"mg/l"}, {"concentration"}, rows);
        for (std::size_t row = 0; row < standard_concentrations.size(); ++row) {
            for (int copy = 0; copy < 2; ++copy) {
                layout.well_concentration[well] = standard_concentrations[row];
                protocol.assign_well(well++, standards->id, static_cast<int>(row));
            }
        }
    }

    const std::size_t sample_count = (wells - well + 1) / 2;
    std::vector<std::vector<LayoutTable::Cell>> rows;
    for (std::size_t row = 0; row < sample_count; ++row)
        rows.push_back({text_cell(fmt::format("Sample {}", row + 1)), number_cell(2.0)});
    const auto samples = protocol.add_test_component("Samples", "SP", module_v1::SampleWellDataTableConfig{},
                                                     {"id", "dilution"}, rows);
    for (std::size_t row = 0; well < wells; ++row) {
        // Sample concentrations spread over the standards' range.
        const double concentration = 0.5 + 60.0 * static_cast<double>(row) / static_cast<double>(sample_count);
        for (int copy = 0; copy < 2 && well < wells; ++copy) {
            layout.well_concentration[well] = concentration * (copy == 0 ? 1.0 : 1.02);
            protocol.assign_well(well++, samples->id, static_cast<int>(row));
        }
    }
    return layout;
}

void add_criteria(TestPlateProtocol& protocol)
{
    data::protocol::BaseProtocol::Criterion positive;
    positive.enabled = true;
    positive.name = "positive";
    positive.formula.text = "SP_0[0] > 0";
    protocol.add_validation_criteria(0, positive);
    data::protocol::BaseProtocol::Criterion rising = positive;
    rising.name = "rising";
    rising.formula.text = "SP_1[0] > SP_0[0]";
    rising.formula.use_blank_correction = true;
    protocol.add_validation_criteria(1, rising);
}

std::shared_ptr<TestPlateProtocol> make_protocol(const PlateCase& plate, PlateLayout& layout)
{
    auto protocol = TestPlateProtocol::create();
    protocol->state.rows = plate.rows;
    protocol->state.columns = plate.columns;
    if (plate.kinetic) {
        module_v1::KineticConfig config;
        config.interval_seconds = cycle_seconds;
        config.duration_seconds = kinetic_cycles * cycle_seconds;
        protocol->state.kinetic = config;
    }
    if (plate.algorithm) {
        protocol->state.analysis = data::protocol::Analysis::Regression;
        data::protocol::PlateProtocol::RegressionConfig config;
        config.fitting_algorithm = static_cast<module_v1::FittingAlgorithm>(*plate.algorithm);
        protocol->state.regression = config;
    }
    layout = lay_out_plate(*protocol, plate);
    add_criteria(*protocol);
    return protocol;
}

data::assay::PlateAssay::TimePoint at_second(int seconds)
{
    return data::assay::PlateAssay::TimePoint{std::chrono::seconds{1'780'000'000 + seconds}};
}

// One readout: blanks and B0 at their levels, standards exactly on the curve
// and samples drifting slowly from cycle to cycle, each above the blank.
PlateMeasurement plate_readout(const PlateCase& plate, const PlateLayout& layout, int cycle)
{
    PlateMeasurement measurement;
    const auto time = at_second(cycle * cycle_seconds);
    const double drift = 1.0 + 0.002 * cycle;
    const auto curve = plate.curve ? plate.curve : four_pl;
    for (std::size_t well = 0; well < layout.well_concentration.size(); ++well) {
        double value = blank_reading;
        if (layout.is_b0[well])
            value += b0_reading;
        else if (!std::isnan(layout.well_concentration[well]))
            value += curve(layout.well_concentration[well]);
        const bool standard = plate.algorithm && well >= 4 && well < 4 + 2 * standard_concentrations.size();
        if (!standard && well >= 4)
            value *= drift;
        measurement.values.push_back(WellMeasurement{value, time, "OD 450"});
    }
    return measurement;
}

void measure_plate(TestPlateAssay& assay, const PlateCase& plate, const PlateLayout& layout)
{
    if (!plate.kinetic) {
        assay.add_endpoint_measurement(plate_readout(plate, layout, 0));
        return;
    }
    for (int cycle = 0; cycle < kinetic_cycles; ++cycle)
        assay.add_kinetic_measurement(at_second(cycle * cycle_seconds), plate_readout(plate, layout, cycle));
}

// The models the views keep on an assay while it is shown.
struct AttachedModels
{
    std::vector<std::unique_ptr<data::assay::ResultModel>> results;
    std::unique_ptr<data::assay::ValidationResultModel> validation;
};

AttachedModels attach_models(const std::shared_ptr<TestPlateAssay>& assay, bool with_standards)
{
    AttachedModels models;
    std::vector<LabelType> labels{LabelType::Blank, LabelType::B0, LabelType::Sample};
    if (with_standards)
        labels.push_back(LabelType::Standard);
    for (const LabelType label : labels)
        models.results.push_back(std::make_unique<data::assay::ResultModel>(assay, label));
    models.validation = std::make_unique<data::assay::ValidationResultModel>(assay);
    return models;
}

Milliseconds since(Clock::time_point start)
{
    return Clock::now() - start;
}

// The value below which `share` of the sorted samples lie (nearest rank).
Milliseconds percentile(const std::vector<Milliseconds>& sorted, double share)
{
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

std::string in_ms(Milliseconds duration)
{
    return fmt::format("{:.1f}", duration.count());
}

void run_case(const PlateCase& plate, bool with_models)
{
    PlateLayout layout;
    const auto protocol = make_protocol(plate, layout);
    const auto assay = TestPlateAssay::create(protocol);
    measure_plate(*assay, plate, layout);
    QCoreApplication::sendPostedEvents();
    AttachedModels models;
    if (with_models)
        models = attach_models(assay, plate.algorithm.has_value());

    int stored_changes = 0;
    QObject counter;
    QObject::connect(assay.get(), &TestPlateAssay::storable_data_changed, &counter, [&] { ++stored_changes; });

    auto start = Clock::now();
    data::assay::PlateEvaluationGraph graph(assay);
    const Milliseconds construction = since(start);
    start = Clock::now();
    graph.update();
    const Milliseconds first = since(start);

    std::vector<Milliseconds> updates;
    for (int round = 0; round < timed_updates; ++round) {
        stored_changes = 0;
        start = Clock::now();
        graph.update();
        updates.push_back(since(start));
    }
    std::sort(updates.begin(), updates.end());
    const Milliseconds median = bench::median(std::vector<std::chrono::duration<double>>(updates.begin(), updates.end()));
    const Milliseconds p95 = percentile(updates, 0.95);
    const Milliseconds maximum = updates.back();

    const auto name = fmt::format("{}, {}", plate.name, with_models ? "with models" : "graph alone");
    const auto figure = fmt::format("build {} ms, first {} ms, median {} / p95 {} / max {} ms, {} stored/update",
                                    in_ms(construction), in_ms(first), in_ms(median), in_ms(p95), in_ms(maximum),
                                    stored_changes);
    bench::report_ratio(name, figure, std::max(median, p95) / target, "the 100 ms target (median, p95)");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);

    // The log file and the logging configuration in a temporary folder, the
    // levels as the application starts with them.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "Cannot make a temporary folder\n");
        return 1;
    }
    qputenv("XDG_STATE_HOME", folder.filePath("state").toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
    orv::foundation::logging::Manager log_manager(app_folder_name);
    log_manager.create_logger(log_c_app, false);

    using orv::foundation::math::FittingAlgorithm;
    const std::vector<PlateCase> cases{
        {"plate kinetic listing 384x100", 16, 24, true, std::nullopt, {}},
        {"plate kinetic 4PL 384x100", 16, 24, true, FittingAlgorithm::FourPL, four_pl},
        {"plate endpoint Linear 96", 8, 12, false, FittingAlgorithm::Linear, linear},
    };
    for (const auto& plate : cases) {
        for (const bool with_models : {false, true})
            run_case(plate, with_models);
    }
    return 0;
}
