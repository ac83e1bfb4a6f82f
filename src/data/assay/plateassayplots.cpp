/*
 * Builds the kinetic and the regression plot of a plate assay, or logs an error and returns null
 * when the protocol is not of the matching kind. The kinetic plot starts with a fixed set of
 * curves, is filled at once from the assay, and is refilled by the same lambda on each
 * kinetic_result_changed(). Its curve list is shared between the copies of that lambda, and its
 * time settings are copied from the protocol when the plot is built. The regression plot only
 * gathers a layout and leaves the drawing to make_regression_plot().
 */
#include "data/assay/plateassayplots.h"

#include "data/assay/assayplots.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QPointF>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace data::assay::plots {

namespace plate_plots_detail {

using Curve = orv::foundation::plot::PlotCurve;
using Curves = std::vector<Curve*>;
using TimePoint = PlateAssay::TimePoint;

const QColor plate_curve_color{0x7C, 0x8B, 0xFF};

// No name id is set here: update_kinetic_curves() names each curve after the label of its well.
CurveStyle kinetic_well_curve_style()
{
    return {.color = QColor(0x00, 0x0F, 0xA0),
            .pen_style = Qt::SolidLine,
            .symbol = Curve::Circle,
            .symbol_size = 4,
            .name_id = nullptr,
            .skip_model = true};
}

// The steady clock keeps the duration right when the system time is adjusted meanwhile.
double seconds_since(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What a kinetic update reads besides the assay, fixed when the plot is built.
struct KineticTiming
{
    // Divides seconds into axis units, so it must not be 0: with 60, a reading at 90 s lies at
    // 1.5.
    double seconds_per_unit = 1.0;
    // Seconds between two cycles; a value below 1 counts as no interval.
    std::int64_t interval_s = 0;
};

// The x of the k-th value of a well: its elapsed time since the first
// scheduled cycle, else its place by the interval.
double kinetic_x(const std::vector<TimePoint>& schedule, const WellMeasurement& value, std::size_t k,
                 const KineticTiming& timing)
{
    using std::chrono::microseconds;
    // Microseconds since the epoch, from the first source that has a time: the schedule, the
    // value's own time stamp, or the first start plus k intervals. With two scheduled starts, k =
    // 2, no time stamp and an interval of 30 s, it is the first start plus 60'000'000.
    std::optional<std::int64_t> t;
    if (k < schedule.size())
        t = schedule[k].time_since_epoch().count();
    else if (value.timestamp.time_since_epoch().count() != 0)
        t = value.timestamp.time_since_epoch().count();
    else if (!schedule.empty())
        t = schedule.front().time_since_epoch().count() +
            static_cast<std::int64_t>(k) * timing.interval_s * 1'000'000;
    // A count of 0 is taken as no time, and without a schedule there is no origin to subtract;
    // both cases fall through to the interval.
    if (t && *t != 0 && !schedule.empty()) {
        const auto t0 = schedule.front().time_since_epoch().count();
        return static_cast<double>(*t - t0) / 1'000'000.0 / timing.seconds_per_unit;
    }
    if (timing.interval_s < 1)
        return 0.0;
    // With an interval of 20 s and 60 s per unit, k = 3 lies at 1.
    return static_cast<double>(timing.interval_s) * static_cast<double>(k) / timing.seconds_per_unit;
}

// Ends a bulk update of the plot and logs its duration, however the update ends.
class TimedBulkUpdate
{
public:
    // Keeps references and the bare message pointer, so all three must outlive the object. The
    // message needs a place for the assay and one for the seconds.
    TimedBulkUpdate(orv::foundation::plot::Plot& plot, const PlateAssay& assay, const char* message)
        : m_plot(plot), m_assay(assay), m_message(message)
    {
        m_plot.begin_bulk_update();
    }
    ~TimedBulkUpdate()
    {
        m_plot.finish_bulk_update();
        // fmt::runtime is needed because the format text is a run-time value that cannot be
        // checked at compile time.
        orv::foundation::logging::detail::logger(log_c_app())
            ->debug(fmt::runtime(m_message), m_assay, seconds_since(m_start));
    }
    // A copy would finish the same bulk update a second time.
    TimedBulkUpdate(const TimedBulkUpdate&) = delete;
    TimedBulkUpdate& operator=(const TimedBulkUpdate&) = delete;

private:
    orv::foundation::plot::Plot& m_plot;
    const PlateAssay& m_assay;
    const char* m_message;
    // Initialised before the constructor body runs, so the logged time includes
    // begin_bulk_update().
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

void update_kinetic_curves(orv::foundation::plot::Plot& plot, Curves& curves, const PlateAssay& assay,
                           const KineticTiming& timing)
{
    // Needs a name: an unnamed temporary would end the bulk update on this very line. It also ends
    // the update if measurements() throws.
    const TimedBulkUpdate bulk(plot, assay, "Updated kinetic plot for {} in {:.3f}s");
    const auto entries = assay.measurements();
    const auto schedule = assay.kinetic_measurement_schedule();
    for (std::size_t j = 0; j < entries.size(); ++j) {
        // Adds curves only when the entries outgrow the list: 384 entries on 96 curves add 288,
        // and later updates reuse them.
        if (j >= curves.size())
            curves.push_back(add_styled_curve(plot, kinetic_well_curve_style()));
        const auto& entry = entries[j];
        // The label is a variant, and each of its alternatives has a name.
        curves[j]->set_name(QString::fromStdString(
            std::visit([](const auto& label) { return label.name; }, entry.label)));
        std::vector<QPointF> points;
        points.reserve(entry.measurements.size());
        for (std::size_t k = 0; k < entry.measurements.size(); ++k)
            points.emplace_back(kinetic_x(schedule, entry.measurements[k], k, timing), entry.measurements[k].value);
        curves[j]->set_samples(std::span<const QPointF>(points));
    }
    // Curves beyond the entries stay, unnamed and empty.
    for (std::size_t j = entries.size(); j < curves.size(); ++j) {
        // Without this, an update with fewer entries than the last would leave old wells on
        // display.
        curves[j]->set_name(QString());
        curves[j]->set_samples(std::span<const QPointF>{});
    }
}

} // namespace plate_plots_detail

std::unique_ptr<orv::foundation::plot::Plot> make_plate_kinetic_plot(const PlateAssay& assay,
                                                                     const data::protocol::PlateProtocol& protocol,
                                                                     const PlateYAxis& y_axis)
{
    namespace detail = plate_plots_detail;
    if (protocol.measurement_method() != data::protocol::MeasurementMethod::Kinetic) {
        orv::foundation::logging::detail::logger(log_c_app())->error("Cannot make a kinetic plot for an endpoint assay.");
        return nullptr;
    }
    const auto axis = kinetic_time_axis(protocol.kinetic_duration_unit());
    auto plot = make_titled_plot("axis-time", axis.unit, y_axis.title_id, y_axis.unit);

    constexpr std::size_t plate_wells = 96;
    // Shared, because connect() stores a copy of the lambda: curves added by the direct call below
    // must be known to the connected copy too.
    auto curves = std::make_shared<detail::Curves>();
    {
        // The inner block ends this bulk update before update() starts its own on the same plot.
        const detail::TimedBulkUpdate bulk(*plot, assay, "Initialized kinetic curves for {} in {:.3f}s");
        for (std::size_t well = 0; well < plate_wells; ++well)
            curves->push_back(add_styled_curve(*plot, detail::kinetic_well_curve_style()));
    }
    // Copied values, so the lambda does not depend on the protocol after this function returns.
    const detail::KineticTiming timing{.seconds_per_unit = axis.seconds_per_unit,
                                       .interval_s = protocol.kinetic_interval()};
    auto* plot_item = plot.get();
    const auto update = [plot_item, curves, &assay, timing] {
        detail::update_kinetic_curves(*plot_item, *curves, assay, timing);
    };
    // Shows the readouts the assay already has; without it the plot would stay empty until the
    // next kinetic readout.
    update();
    // The plot is the context: the connection ends with it.
    QObject::connect(&assay, &BaseAssay::kinetic_result_changed, plot_item, update);
    return plot;
}

std::unique_ptr<orv::foundation::plot::Plot>
make_plate_regression_plot(const PlateAssay& assay, std::shared_ptr<const data::protocol::PlateProtocol> protocol,
                           const PlateYAxis& y_axis)
{
    // `protocol` must not be null, as it is dereferenced at once.
    if (protocol->analysis() != data::protocol::Analysis::Regression) {
        orv::foundation::logging::detail::logger(log_c_app())
            ->error("Cannot make a regression plot for a non-regression assay.");
        return nullptr;
    }
    // Filled completely before the protocol is moved into the call below.
    const RegressionPlotLayout layout{.x_unit = protocol->q_standards_unit(),
                                  .y_title_id = y_axis.title_id,
                                  .y_unit = y_axis.unit,
                                  .fit_color = plate_plots_detail::plate_curve_color,
                                  .with_standards = !protocol->predefined_parameters()};
    return make_regression_plot(assay, std::move(protocol), layout);
}

} // namespace data::assay::plots
