// The kinetic and regression plots of PimroseAssay.
#include "data/assay/pimrose/pimroseassay.h"
#include "data/assay/assayplots.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QPointF>

#include <vector>

namespace data::assay::pimrose {

namespace pimrose_plots_detail {

const QColor kinetic_curve_color{0, 15, 160};
const QColor regression_fit_color{175, 43, 43};

// The kinetic result with x in units of `seconds_per_unit`.
std::vector<QPointF> kinetic_plot_points(const PimroseAssay& assay, double seconds_per_unit)
{
    std::vector<QPointF> points;
    for (const auto& point : assay.kinetic_result())
        points.emplace_back(point.x / seconds_per_unit, point.y);
    return points;
}

} // namespace pimrose_plots_detail

std::unique_ptr<orv::foundation::plot::Plot> PimroseAssay::make_kinetic_plot() const
{
    namespace detail = pimrose_plots_detail;
    const auto protocol_copy = protocol();
    if (protocol_copy->measurement_method() != data::protocol::MeasurementMethod::Kinetic) {
        orv::foundation::logging::detail::logger(log_c_app())->error("Cannot make a kinetic plot for an endpoint assay.");
        return nullptr;
    }
    const auto axis = plots::kinetic_time_axis(protocol_copy->kinetic_duration_unit());
    auto plot = plots::make_titled_plot("axis-time", axis.unit, "axis-absorbance", QStringLiteral("OD"));
    auto* curve = plots::add_styled_curve(*plot, {.color = detail::kinetic_curve_color,
                                                  .pen_style = std::nullopt,
                                                  .symbol = orv::foundation::plot::PlotCurve::Circle,
                                                  .symbol_size = 7,
                                                  .name_id = nullptr,
                                                  .skip_model = false});
    const auto refresh = [this, curve, divisor = axis.seconds_per_unit] {
        const auto points = detail::kinetic_plot_points(*this, divisor);
        curve->set_samples(std::span<const QPointF>(points));
    };
    // The curve is the context: the connection ends with it.
    connect(this, &BaseAssay::kinetic_result_changed, curve, refresh);
    refresh();
    return plot;
}

std::unique_ptr<orv::foundation::plot::Plot> PimroseAssay::make_regression_plot() const
{
    const auto protocol_copy = protocol();
    if (protocol_copy->analysis() != data::protocol::Analysis::Regression) {
        orv::foundation::logging::detail::logger(log_c_app())
            ->error("Cannot make a regression plot for a non-regression assay.");
        return nullptr;
    }
    return plots::make_regression_plot(*this, protocol_copy,
                                       {.x_unit = protocol_copy->q_evaluation_unit(),
                                        .y_title_id = "axis-absorbance",
                                        .y_unit = QStringLiteral("OD"),
                                        .fit_color = pimrose_plots_detail::regression_fit_color,
                                        .with_standards = protocol_copy->with_standard()});
}

} // namespace data::assay::pimrose
