// The kinetic and regression plots of the plate reader assays (Kelvant,
// Fendrix), read through the plot item: axes, curve styles, the time of
// each kinetic reading, growing and shrinking well lists, the label curves,
// the timing lines and the end of a plot's connections.
#include "tests/data/assay/assayfixture.h"
#include "tests/data/assay/durationunitcases.h"
#include "tests/data/assay/platekindassayfixture.h"

#include "app/applog.h"
#include "data/assay/platemeasurement.h"
#include "data/fittingsparametersaccessor.h"
#include "foundation/math/fittingdispatch.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"
#include "logcapture.h"
#include "tests/data/scopedlanguage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace plate_kind_assay_test {
namespace {

using orv::foundation::plot::Plot;
using orv::foundation::plot::PlotCurve;
using data::protocol::TimeUnit;
using TimePoint = data::assay::PlateAssay::TimePoint;

// 2026-03-02 09:00:00 UTC plus `seconds` (and `millis`).
TimePoint cycle_time(int seconds, int millis = 0)
{
    // sys_days counts in UTC, so the result does not depend on the machine's time zone.
    // cycle_time(42, 500), for example, is 09:00:42.500.
    const auto day = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2};
    return std::chrono::time_point_cast<std::chrono::microseconds>(day) + std::chrono::hours(9) +
           std::chrono::seconds(seconds) + std::chrono::milliseconds(millis);
}

// A readout of `wells` wells valued first, first + 1, ...; each value with
// `stamp` as its own time stamp (none for the epoch).
data::assay::PlateMeasurement plate_readout(double first, int wells, TimePoint stamp = {})
{
    data::assay::PlateMeasurement readout;
    for (int well = 0; well < wells; ++well) {
        data::assay::WellMeasurement value;
        // The value tells the well: plate_readout(5.0, 2) gives 5 for well 0 and 6 for well 1, so
        // a curve fed from the wrong well shows up at once.
        value.value = first + well;
        value.timestamp = stamp;
        readout.values.push_back(value);
    }
    return readout;
}

// Returns the points by value, so a list taken here does not change when the plot is refreshed
// later. In kinetic plots the curve index is the well index.
std::vector<QPointF> points_of(const Plot& plot, int index)
{
    return plot.curve(index)->sample_vector();
}

// Each test runs once per plate kind. The base class depends on the template parameter, so the
// tests have to reach its members through this->.
template <typename Kind>
class PlateKindPlotTest : public ::testing::Test
{
protected:
    using Assay = typename Kind::Assay;

    PlateKindPlotTest() { orv::test::enable_app_log(); }
    // The destructor body runs before the members are destroyed, so events still queued are
    // delivered while the protocol exists.
    ~PlateKindPlotTest() override { assay_test::turn_event_loop(); }

    // An assay of a kinetic protocol: interval and duration unit as given.
    std::shared_ptr<Assay> kinetic_assay(qint64 interval_s, TimeUnit duration_unit)
    {
        // The interval is given in seconds whatever the duration unit is; the duration unit
        // decides the scale of the time axis. The protocol belongs to the fixture, so a later call
        // in the same test overwrites these settings.
        protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
        protocol.set_kinetic_interval_unit(TimeUnit::Seconds);
        protocol.set_kinetic_interval_value(interval_s);
        protocol.set_kinetic_duration_unit(duration_unit);
        return make_assay();
    }

    // An assay of a regression protocol, with or without predefined parameters.
    std::shared_ptr<Assay> regression_assay(bool predefined)
    {
        protocol.set_evaluation(data::protocol::Evaluation::Quantitative);
        protocol.set_analysis(data::protocol::Analysis::Regression);
        protocol.set_predefined_parameters(predefined);
        protocol.set_fitting_algorithm(orv::foundation::math::FittingAlgorithm::Linear);
        return make_assay();
    }

    // Turns the event loop once after construction, so work queued by the new assay is done before
    // a test starts to watch its signals or the log.
    std::shared_ptr<Assay> make_assay()
    {
        auto made = std::make_shared<Assay>(protocol);
        assay_test::turn_event_loop();
        return made;
    }

    // Title and unit of the value axis are what the two kinds differ in here; the rest of the plot
    // is expected to be the same for both.
    static QString y_title() { return Kind::type == Type::Kelvant ? "Absorbance" : "Fluorescence"; }
    static QString y_unit() { return Kind::type == Type::Kelvant ? "OD" : "RFU"; }

    // Titles and units are compared as English text, so the language is fixed for the test. Being
    // declared first, it is set up before the protocol and released after it.
    orv::test::ScopedLanguage language{"en"};
    typename Kind::Protocol protocol;
};

TYPED_TEST_SUITE(PlateKindPlotTest, PlateKinds, PlateKindNames);

// An endpoint assay without analysis fits neither plot. Both calls answer with null and one error
// line and do not throw, so callers have to check the pointer.
TYPED_TEST(PlateKindPlotTest, WrongKindsOfProtocolGiveNoPlotAndAnErrorLine)
{
    this->protocol.set_measurement_method(data::protocol::MeasurementMethod::Endpoint);
    this->protocol.set_analysis(data::protocol::Analysis::NoAnalysis);
    const auto assay = this->make_assay();
    // The capture starts after the assay is made, so the counts below cover the two plot calls.
    orv::test::LogCapture log;

    EXPECT_EQ(assay->make_kinetic_plot(), nullptr);
    EXPECT_EQ(assay->make_regression_plot(), nullptr);

    EXPECT_EQ(log.count(spdlog::level::err, "Cannot make a kinetic plot for an endpoint assay."), 1);
    EXPECT_EQ(log.count(spdlog::level::err, "Cannot make a regression plot for a non-regression assay."), 1);
}

TYPED_TEST(PlateKindPlotTest, EmptyKineticAssayGivesOneStyledEmptyCurvePerWell)
{
    // There are no readings yet, and still the plot gets its 96 curves with their styles at once;
    // names and points come with the first readout.
    const auto assay = this->kinetic_assay(30, TimeUnit::Minutes);
    const auto plot = assay->make_kinetic_plot();
    ASSERT_NE(plot, nullptr);

    // The new plot has no parent of either kind, so its lifetime rests with the pointer the caller
    // holds.
    EXPECT_EQ(plot->parentItem(), nullptr);
    EXPECT_EQ(plot->parent(), nullptr);
    EXPECT_EQ(plot->x_title(), "Time");
    EXPECT_EQ(plot->x_unit(), "minutes");
    EXPECT_EQ(plot->y_title(), this->y_title());
    EXPECT_EQ(plot->y_unit(), this->y_unit());
    ASSERT_EQ(plot->count(), 96);
    for (int i = 0; i < plot->count(); ++i) {
        const PlotCurve* curve = plot->curve(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(curve->name(), "");
        EXPECT_EQ(curve->color(), QColor(0x00, 0x0F, 0xA0));
        EXPECT_EQ(curve->pen_style(), Qt::SolidLine);
        EXPECT_EQ(curve->symbol(), PlotCurve::Circle);
        EXPECT_EQ(curve->symbol_size(), 4);
        EXPECT_TRUE(curve->skip_model());
        EXPECT_TRUE(curve->sample_vector().empty());
    }
}

TYPED_TEST(PlateKindPlotTest, ReadingsLieAtTheirScheduledTimeInTheDurationUnit)
{
    for (const auto& unit : assay_test::duration_unit_cases()) {
        SCOPED_TRACE(unit.text.toStdString());
        // The interval of 45 s differs from the 90 s between the two cycles below. A position
        // worked out from the interval would be half the expected one, so the test tells the two
        // sources of time apart.
        const auto assay = this->kinetic_assay(45, unit.unit);
        const auto plot = assay->make_kinetic_plot();
        QSignalSpy counts(plot.get(), &Plot::count_changed);
        assay->add_kinetic_measurement(cycle_time(0), plate_readout(1.0, 96));
        assay->add_kinetic_measurement(cycle_time(90), plate_readout(2.0, 96));

        EXPECT_EQ(plot->x_unit(), unit.text);
        EXPECT_EQ(counts.count(), 0); // the curves are reused
        // Time is counted from the first cycle and divided by the unit's size: with a divisor of
        // 60, the reading at 90 s lies at 1.5.
        EXPECT_EQ(points_of(*plot, 0), (std::vector<QPointF>{{0, 1.0}, {90 / unit.divisor, 2.0}}));
        EXPECT_EQ(points_of(*plot, 95), (std::vector<QPointF>{{0, 96.0}, {90 / unit.divisor, 97.0}}));
        // The name is empty on a plot without readings and is set with the first readout.
        EXPECT_EQ(plot->curve(0)->name(), "A1");
    }
}

TYPED_TEST(PlateKindPlotTest, ValuesBeyondTheScheduleUseTheirOwnStampElseTheInterval)
{
    // One scheduled reading is followed by a transient one, which has no entry in the schedule.
    // Its values need another source for their time.
    const auto assay = this->kinetic_assay(30, TimeUnit::Seconds);
    const auto plot = assay->make_kinetic_plot();
    assay->add_kinetic_measurement(cycle_time(0), plate_readout(1.0, 2));
    // The transient readout of a running cycle: well 0 stamped, well 1 not.
    auto transient = plate_readout(5.0, 2);
    // Stamps are per value, not per readout: well 0 gets one, well 1 keeps the epoch, which counts
    // as none.
    transient.values[0].timestamp = cycle_time(42, 500);
    assay->set_transient_measurement(transient);
    // The signal is emitted by hand here; the plot has to take in the transient readout when it
    // arrives.
    emit assay->kinetic_result_changed();

    // Well 0 is stamped 42.5 s after the first cycle and lies there, not at the interval's 30.
    EXPECT_EQ(points_of(*plot, 0), (std::vector<QPointF>{{0, 1.0}, {42.5, 5.0}}));
    // Well 1 has no stamp, so its reading with index 1 falls back to 1 x 30 s = 30.
    EXPECT_EQ(points_of(*plot, 1), (std::vector<QPointF>{{0, 2.0}, {30, 6.0}}));
}

TYPED_TEST(PlateKindPlotTest, WithoutScheduleReadingsLieByTheInterval)
{
    // One interval in seconds, the unit of the axis, and the positions expected for the three
    // readings.
    struct Case
    {
        qint64 interval;
        TimeUnit unit;
        std::vector<double> xs;
    };
    // An interval below one second puts every reading at 0.
    for (const Case& setting : {Case{30, TimeUnit::Seconds, {0, 30, 60}}, Case{30, TimeUnit::Minutes, {0, 0.5, 1}},
                                Case{1800, TimeUnit::Hours, {0, 0.5, 1}}, Case{0, TimeUnit::Seconds, {0, 0, 0}}}) {
        SCOPED_TRACE(setting.interval);
        // Position is index times interval in the axis unit: with 1800 s and hours, the readings
        // 0, 1 and 2 lie at 0, 0.5 and 1.
        const auto assay = this->kinetic_assay(setting.interval, setting.unit);
        // Endpoint readouts carry no schedule and here no stamps either.
        for (double first : {1.0, 2.0, 3.0})
            assay->add_endpoint_measurement(plate_readout(first, 1));
        // The plot is built after the readouts, so building it must also draw what the assay
        // already holds and not wait for the next signal.
        const auto plot = assay->make_kinetic_plot();

        const auto points = points_of(*plot, 0);
        ASSERT_EQ(points.size(), 3U);
        for (std::size_t k = 0; k < points.size(); ++k) {
            // Compared with a small tolerance, since the positions come out of a division.
            EXPECT_DOUBLE_EQ(points[k].x(), setting.xs[k]);
            EXPECT_DOUBLE_EQ(points[k].y(), 1.0 + static_cast<double>(k));
        }
    }
}

TYPED_TEST(PlateKindPlotTest, MoreEntriesThanWellsAddCurvesFewerLeaveTheRestEmpty)
{
    const auto assay = this->kinetic_assay(10, TimeUnit::Seconds);
    const auto plot = assay->make_kinetic_plot();
    QSignalSpy counts(plot.get(), &Plot::count_changed);

    // Two wells more than the 96 curves the plot starts with. The added curves get the same style
    // as the first ones, which the last curve is checked for below.
    assay->add_kinetic_measurement(cycle_time(0), plate_readout(1.0, 98));
    ASSERT_EQ(plot->count(), 98);
    // Two curves are added but the change is told once, so a view is not refreshed per curve.
    EXPECT_EQ(counts.count(), 1); // one bulk update
    const PlotCurve* extra = plot->curve(97);
    EXPECT_EQ(extra->sample_vector(), (std::vector<QPointF>{{0, 98.0}}));
    EXPECT_TRUE(extra->skip_model());
    EXPECT_EQ(extra->symbol_size(), 4);

    // The run starts over with three wells.
    assay->kinetic_data()->measurements.clear();
    assay->add_kinetic_measurement(cycle_time(10), plate_readout(1.0, 3));
    // The plot does not shrink with the data. The surplus curves stay, but their names and points
    // are cleared, as otherwise the previous run would remain visible.
    EXPECT_EQ(plot->count(), 98);
    EXPECT_EQ(plot->curve(97)->name(), "");
    EXPECT_TRUE(plot->curve(97)->sample_vector().empty());
}

TYPED_TEST(PlateKindPlotTest, BothKineticTimingLinesAreWrittenAtDebugLevel)
{
    const auto assay = this->kinetic_assay(10, TimeUnit::Seconds);
    // Started after the assay is made and before the plot is, so the first two counts belong to
    // building the plot.
    orv::test::LogCapture log;
    const auto plot = assay->make_kinetic_plot();
    const std::string text = fmt::format("{}", *assay);

    EXPECT_EQ(log.count(spdlog::level::debug, "Initialized kinetic curves for " + text + " in "), 1);
    // Building the plot already includes one update, which is why the next readout brings this
    // count to 2 and not to 1. The searched text stops before the time taken, which differs from
    // run to run.
    EXPECT_EQ(log.count(spdlog::level::debug, "Updated kinetic plot for " + text + " in "), 1);
    assay->add_kinetic_measurement(cycle_time(0), plate_readout(1.0, 2));
    EXPECT_EQ(log.count(spdlog::level::debug, "Updated kinetic plot for " + text + " in "), 2);
}

TYPED_TEST(PlateKindPlotTest, RegressionPlotHasStandardsOnlyWhenTheyAreMeasured)
{
    // With predefined parameters no standards are measured, so their curve is missing and not just
    // empty.
    for (bool predefined : {false, true}) {
        SCOPED_TRACE(predefined);
        const auto assay = this->regression_assay(predefined);
        const auto plot = assay->make_regression_plot();
        ASSERT_NE(plot, nullptr);

        EXPECT_EQ(plot->x_title(), "Concentration");
        EXPECT_EQ(plot->x_unit(), this->protocol.q_standards_unit());
        EXPECT_EQ(plot->y_title(), this->y_title());
        EXPECT_EQ(plot->y_unit(), this->y_unit());
        // The order is fixed: 0 is the fitted curve, 1 the samples, 2 the standards where present.
        // Index 2 may therefore be read only in the measured case.
        ASSERT_EQ(plot->count(), predefined ? 2 : 3);
        const PlotCurve* fitted = plot->curve(0);
        EXPECT_EQ(fitted->name(), "Concentration Curve");
        EXPECT_EQ(fitted->color(), QColor(0x7C, 0x8B, 0xFF));
        EXPECT_TRUE(fitted->skip_model());
        const PlotCurve* samples = plot->curve(1);
        EXPECT_EQ(samples->name(), "Samples");
        EXPECT_EQ(samples->color(), QColor(Qt::black));
        EXPECT_EQ(samples->pen_style(), Qt::NoPen);
        EXPECT_EQ(samples->symbol(), PlotCurve::Circle);
        EXPECT_EQ(samples->symbol_size(), 7);
        EXPECT_FALSE(samples->skip_model());
        if (!predefined) {
            const PlotCurve* standards = plot->curve(2);
            EXPECT_EQ(standards->name(), "Standards");
            EXPECT_EQ(standards->color(), QColor(0x7C, 0x8B, 0xFF));
            EXPECT_EQ(standards->pen_style(), Qt::NoPen);
            EXPECT_EQ(standards->symbol_size(), 7);
        }

        // Label curves follow their fitting results; others change nothing.
        assay->set_fitting_result(data::LabelType::Sample, {{1.0, 0.5}, {2.0, 0.75}});
        // In the predefined case there is no curve for this result, and it has to pass without
        // effect. The blank result below has no curve in either case, and its point must not end
        // up among the samples.
        assay->set_fitting_result(data::LabelType::Standard, {{3.0, 1.5}});
        assay->set_fitting_result(data::LabelType::Blank, {{9.0, 9.0}});
        EXPECT_EQ(samples->sample_vector(), (std::vector<QPointF>{{1.0, 0.5}, {2.0, 0.75}}));
        if (!predefined)
            EXPECT_EQ(plot->curve(2)->sample_vector(), (std::vector<QPointF>{{3.0, 1.5}}));
    }
}

TYPED_TEST(PlateKindPlotTest, ConcentrationCurveFollowsTheFittingParameters)
{
    // Parameters that are not predefined come from a fit, so the curve has no parameters to draw
    // when the plot is built and has to follow them once they are set.
    const auto assay = this->regression_assay(false);
    const auto plot = assay->make_regression_plot();
    // Building the plot gave the record its (empty) fitting module.
    EXPECT_TRUE(assay->data().fitting_parameters.has_value());
    const PlotCurve* fitted = plot->curve(0);

    // The template gives the linear fit's parameters in a fixed order, slope first, and the
    // indices below rely on it.
    auto parameters = orv::foundation::math::parameter_template(orv::foundation::math::FittingAlgorithm::Linear);
    parameters[0].value = 2.0; // slope
    parameters[1].value = 1.0; // intercept
    assay->fitting_parameters()->set_parameters(parameters);
    // The fitted curve holds a function and not a list of points, so it is checked by calling it:
    // 2 x 3 + 1 = 7.
    ASSERT_EQ(fitted->sample_data_type(), PlotCurve::function_samples);
    EXPECT_DOUBLE_EQ(fitted->sample_function()(3.0), 7.0);
}

TYPED_TEST(PlateKindPlotTest, EveryLivePlotIsRefreshedAndADestroyedOneIsLeftAlone)
{
    const auto assay = this->kinetic_assay(10, TimeUnit::Seconds);
    // Not const, unlike the second plot, because it is destroyed halfway through the test while
    // the assay lives on.
    auto first = assay->make_kinetic_plot();
    const auto second = assay->make_kinetic_plot();
    assay->add_kinetic_measurement(cycle_time(0), plate_readout(1.0, 1));
    // Both plots were made from one assay, and a newer plot must not take over the updates of the
    // older one.
    EXPECT_EQ(points_of(*first, 0), points_of(*second, 0));
    EXPECT_EQ(points_of(*second, 0).size(), 1U);

    // Destroying the plot has to end its connections to the assay. Otherwise the next readout
    // would call into an object that is gone.
    first.reset();
    assay->add_kinetic_measurement(cycle_time(10), plate_readout(2.0, 1));
    // The remaining plot still gets its second point, so the end of one plot does not cut off the
    // other.
    EXPECT_EQ(points_of(*second, 0).size(), 2U);
}

} // namespace
} // namespace plate_kind_assay_test
