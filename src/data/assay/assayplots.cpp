/*
 * Builds plots for assays and keeps a regression plot in step with its assay.
 * make_regression_plot() takes a plot from make_titled_plot(), adds its curves through
 * add_styled_curve(), connects the signals of the assay and its parameter accessor, and finally
 * runs the same refresh functions once by hand. Those functions read the current state instead of
 * relying on what a signal reports, so they can run in any order and repeatedly. The curves belong
 * to the plot, and the plot is also the context of the connections, so no refresh reaches a
 * deleted curve.
 */
#include "data/assay/assayplots.h"

#include "data/fittingsparametersaccessor.h"
#include "foundation/math/fittingdispatch.h"

#include <QPointF>
#include <QPointer>

#include <map>
#include <utility>
#include <vector>

namespace data::assay::plots {

namespace assay_plots_detail {

using Curve = orv::foundation::plot::PlotCurve;
// The label curves of one regression plot; the curves are the plot's children.
using LabelCurves = std::map<data::LabelType, Curve*>;

const QColor samples_color = Qt::black;

// The fitted curve of the algorithm over the accessor's parameters; no
// samples without a function, nor after a failed fit (an assay stored by an
// earlier version kept the parameters of an earlier curve).
void refresh_fitted_curve(Curve& curve, const QPointer<const BaseAssay>& assay,
                          const data::protocol::BaseProtocol& protocol,
                          const std::weak_ptr<const FittingsParametersAccessor>& weak_accessor)
{
    // A destroyed assay, a fitting error and an expired accessor all end in an empty function, so
    // each of them blanks the curve below.
    const bool fitted = assay && !assay->fitting_error();
    const auto accessor = fitted ? weak_accessor.lock() : nullptr;
    auto function = accessor ? orv::foundation::math::make_image_function(protocol.fitting_algorithm(),
                                                                          accessor->parameters())
                             : orv::foundation::math::CurveFunction{};
    // The empty case must set an empty span rather than do nothing: otherwise the curve of the
    // previous successful fit would stay on the plot.
    if (function)
        curve.set_samples(std::move(function));
    else
        curve.set_samples(std::span<const QPointF>{});
}

// The curve of `label`, if the plot has one, shows that label's fitting
// result; samples have no concentration after a failed fit.
void refresh_label_curve(const BaseAssay& assay, const LabelCurves& curves, data::LabelType label)
{
    // fitting_result_changed() can carry labels that have no curve here, such as Blank, or
    // Standard in a plot laid out without standards; these are ignored.
    const auto entry = curves.find(label);
    if (entry == curves.end())
        return;
    std::vector<QPointF> points;
    // Only sample points depend on the fit, as their concentrations are read back from the curve.
    // With an error set, the samples' vector stays empty and clears their curve, while standards
    // keep their points.
    const bool backfitted = label == data::LabelType::Sample;
    if (!backfitted || !assay.fitting_error()) {
        for (const auto& point : assay.fitting_result(label))
            points.emplace_back(point.x, point.y);
    }
    entry->second->set_samples(std::span<const QPointF>(points));
}

CurveStyle label_curve_style(QColor color, const char* name_id)
{
    // Without a pen no line joins the points, so just the circles are drawn.
    return {.color = color,
            .pen_style = Qt::NoPen,
            .symbol = Curve::Circle,
            .symbol_size = 7,
            .name_id = name_id,
            .skip_model = false};
}

} // namespace assay_plots_detail

TimeAxis kinetic_time_axis(data::protocol::TimeUnit unit)
{
    // Seconds leaves the switch for the shared return, which also serves a value outside the
    // enumeration. With Minutes, for example, a reading taken at 90 seconds belongs at 90 / 60.0 =
    // 1.5 on the axis.
    switch (unit) {
    case data::protocol::TimeUnit::Minutes: return {qtTrId("unit-minutes"), 60.0};
    case data::protocol::TimeUnit::Hours: return {qtTrId("unit-hours"), 3600.0};
    case data::protocol::TimeUnit::Seconds: break;
    }
    return {qtTrId("unit-seconds"), 1.0};
}

std::unique_ptr<orv::foundation::plot::Plot> make_titled_plot(const char* x_title_id, const QString& x_unit,
                                                              const char* y_title_id, const QString& y_unit)
{
    auto plot = std::make_unique<orv::foundation::plot::Plot>();
    plot->set_x_title(qtTrId(x_title_id));
    plot->set_x_unit(x_unit);
    plot->set_y_title(qtTrId(y_title_id));
    plot->set_y_unit(y_unit);
    return plot;
}

orv::foundation::plot::PlotCurve* add_styled_curve(orv::foundation::plot::Plot& plot, const CurveStyle& style)
{
    // The plot owns its child items: the curve dies with it.
    auto* curve = new orv::foundation::plot::PlotCurve(&plot);
    curve->set_color(style.color);
    if (style.pen_style)
        curve->set_pen_style(*style.pen_style);
    if (style.symbol)
        curve->set_symbol(*style.symbol);
    if (style.symbol_size)
        curve->set_symbol_size(*style.symbol_size);
    if (style.name_id)
        curve->set_name(qtTrId(style.name_id));
    // Unlike the optional fields above, this flag is applied every time, so a style that leaves it
    // out sets false.
    curve->set_skip_model(style.skip_model);
    return curve;
}

std::unique_ptr<orv::foundation::plot::Plot>
make_regression_plot(const BaseAssay& assay, std::shared_ptr<const data::protocol::BaseProtocol> protocol,
                     const RegressionPlotLayout& layout)
{
    namespace detail = assay_plots_detail;
    auto plot = make_titled_plot("axis-concentration", layout.x_unit, layout.y_title_id, layout.y_unit);
    auto* fitted = add_styled_curve(*plot, {.color = layout.fit_color,
                                            .pen_style = std::nullopt,
                                            .symbol = std::nullopt,
                                            .symbol_size = std::nullopt,
                                            .name_id = "legend-concentration-curve",
                                            .skip_model = true});
    // The lambdas below copy this map. It holds plain pointers, which stay valid in them because
    // the plot owns the curves and ends the connections.
    detail::LabelCurves label_curves;
    label_curves[data::LabelType::Sample] =
        add_styled_curve(*plot, detail::label_curve_style(detail::samples_color, "legend-samples"));
    if (layout.with_standards)
        label_curves[data::LabelType::Standard] =
            add_styled_curve(*plot, detail::label_curve_style(layout.fit_color, "legend-standards"));

    // Every connection has the plot as context: it ends with the plot.
    const auto weak_accessor = assay.fitting_parameters_ptr();
    // The accessor may outlive the assay.
    const auto refresh_fitted = [fitted, watched = QPointer<const BaseAssay>(&assay), protocol, weak_accessor] {
        // The lambda shares ownership of the protocol, so the algorithm stays readable even after
        // the assay is gone. The protocol must not be null, since it is dereferenced here without
        // a check.
        detail::refresh_fitted_curve(*fitted, watched, *protocol, weak_accessor);
    };
    if (const auto accessor = weak_accessor.lock()) {
        QObject::connect(accessor.get(), &FittingsParametersAccessor::parameters_reset, plot.get(), refresh_fitted);
        QObject::connect(accessor.get(), &FittingsParametersAccessor::parameter_changed, plot.get(), refresh_fitted);
    }
    // Capturing the assay by reference is enough here, unlike in refresh_fitted: the assay is
    // itself the sender, so this connection cannot fire after its destruction.
    QObject::connect(&assay, &BaseAssay::fitting_result_changed, plot.get(),
                     [&assay, label_curves](data::LabelType label) {
                         detail::refresh_label_curve(assay, label_curves, label);
                     });
    // An error that appears or goes away changes both the fitted curve and the visibility of the
    // samples, even if neither parameters nor results were set again. Standards do not depend on
    // it.
    QObject::connect(&assay, &BaseAssay::fitting_error_changed, plot.get(), [&assay, label_curves, refresh_fitted] {
        refresh_fitted();
        detail::refresh_label_curve(assay, label_curves, data::LabelType::Sample);
    });

    // Signals report later changes only. Without this first pass, a plot made for an assay that is
    // already evaluated would stay empty until its next change.
    refresh_fitted();
    for (const auto& [label, curve] : label_curves)
        detail::refresh_label_curve(assay, label_curves, label);
    return plot;
}

} // namespace data::assay::plots
