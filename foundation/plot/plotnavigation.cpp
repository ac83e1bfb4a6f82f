// Pan, zoom and picking of the plot item, in pixels of the item through the
// scale maps of its last drawing.
#include "foundation/plot/plot.h"

#include "foundation/plot/detail/plotprivate.h"
#include "foundation/plot/plotcurve.h"
#include "foundation/plot/plotcurvepoint.h"

#include <algorithm>
#include <limits>

namespace orv::foundation::plot {
namespace detail {

namespace plot_navigation {

// Picking: a sample counts within 10 pixels (squared), and a point of a
// point list wins over a function sample up to 10 squared pixels nearer.
constexpr double pick_limit = 100.0;
// Subtracted from the squared distance: a listed point at 105 scores 95 and beats a function
// sample at 96.
constexpr double point_list_pick_bias = 10.0;

} // namespace plot_navigation

// Does nothing when auto range is already off, so the signal marks a real change. The flag is
// cleared before the signal, so handlers already see the new state.
void PlotPrivate::leave_auto_range()
{
    if (!auto_range)
        return;
    auto_range = false;
    emit owner->auto_range_changed(false);
    update_scale();
}

// Each edge runs from its present value, so a call during a running animation continues from where
// the range is now.
void PlotPrivate::animate_range(double left, double right, double top, double bottom)
{
    start_range_animation_values(left_animation, range.left(), left);
    start_range_animation_values(right_animation, range.right(), right);
    start_range_animation_values(top_animation, range.top(), top);
    start_range_animation_values(bottom_animation, range.bottom(), bottom);
    // Starting a running group does nothing: the animations go on for the
    // rest of their time towards the new values.
    if (range_animation_group.state() == QAbstractAnimation::Stopped)
        range_animation_group.start();
}

} // namespace detail

// Shifts the edges in pixels and maps them back, which also suits a logarithmic axis, where equal
// pixel steps are not equal value steps. With 0 to 10 drawn over pixels 0 to 500, a dx of 50 gives
// 1 to 11. The range is set at once, without animation, and each axis is decided separately: a
// refused x move does not stop the y move.
void Plot::move_px(double dx, double dy)
{
    d->leave_auto_range();
    const detail::ScaleMap& x_map = d->scale_spy.x_map();
    const double left = x_map.inv_transform(x_map.transform(d->range.left()) + dx);
    const double right = x_map.inv_transform(x_map.transform(d->range.right()) + dx);
    // A logarithmic axis keeps its range rather than reach 0 (NaN included).
    if (!d->x_log || left > 0.0)
        d->range.set_x_range(left, right);

    const detail::ScaleMap& y_map = d->scale_spy.y_map();
    const double bottom = y_map.inv_transform(y_map.transform(d->range.bottom()) + dy);
    const double top = y_map.inv_transform(y_map.transform(d->range.top()) + dy);
    if (!d->y_log || bottom > 0.0)
        d->range.set_y_range(bottom, top);
}

// Takes delta pixels off each axis, split so that the value under the point keeps its place; a
// negative delta zooms out. With edges at 0 and 500, the point at 125 and a delta of 100, fx is
// 0.25 and the new edges are 25 and 425, where 125 is again a quarter of the way.
void Plot::zoom_towards_px(const QPointF& point, double delta)
{
    d->leave_auto_range();
    const detail::ScaleMap& x_map = d->scale_spy.x_map();
    const double xl = x_map.transform(d->range.left());
    const double xr = x_map.transform(d->range.right());
    const double fx = (point.x() - xl) / (xr - xl);
    const double left = x_map.inv_transform(xl + delta * fx);
    const double right = x_map.inv_transform(xr - delta * (1.0 - fx));

    const detail::ScaleMap& y_map = d->scale_spy.y_map();
    const double yb = y_map.transform(d->range.bottom());
    const double yt = y_map.transform(d->range.top());
    // Measured from the bottom edge, which has the larger pixel value, hence the opposite signs
    // below: with yb 400, yt 0, the point at 100 and a delta of 100, fy is 0.75 and the edges
    // become 325 and 25.
    const double fy = (point.y() - yb) / (yt - yb);
    const double bottom = y_map.inv_transform(yb - delta * fy);
    const double top = y_map.inv_transform(yt + delta * (1.0 - fy));

    // Written as a negated comparison so that NaN is refused too. One bad axis cancels the zoom of
    // both, but auto range stays off.
    if ((d->x_log && !(left > 0.0)) || (d->y_log && !(bottom > 0.0)))
        return;
    d->animate_range(left, right, top, bottom);
}

void Plot::zoom_to_rect_px(const QRectF& rect)
{
    d->leave_auto_range();
    const detail::ScaleMap& x_map = d->scale_spy.x_map();
    const detail::ScaleMap& y_map = d->scale_spy.y_map();
    const double x1 = x_map.inv_transform(rect.x());
    const double x2 = x_map.inv_transform(rect.x() + rect.width());
    const double y1 = y_map.inv_transform(rect.y());
    const double y2 = y_map.inv_transform(rect.y() + rect.height());
    // Sorting lets the rectangle have a negative width or height, and gives top the larger value
    // although pixel y grows downwards.
    d->animate_range(std::min(x1, x2), std::max(x1, x2), std::max(y1, y2), std::min(y1, y2));
}

PlotCurvePoint* Plot::nearest_point(const QPointF& at) const
{
    const detail::ScaleMap& x_map = d->scale_spy.x_map();
    const detail::ScaleMap& y_map = d->scale_spy.y_map();
    const PlotCurve* best_curve = nullptr;
    QPointF best_sample;
    double best_score = std::numeric_limits<double>::max();
    for (const auto& [curve, curve_item] : d->curves) {
        const detail::SeriesData* data = curve_item->data();
        // Hidden curves and curves without series data cannot be picked.
        if (!curve->isVisible() || !data)
            continue;
        const double bias =
            curve->sample_data_type() == PlotCurve::point_samples ? detail::plot_navigation::point_list_pick_bias : 0.0;
        for (const QPointF& sample : data->samples()) {
            const double dx = x_map.transform(sample.x()) - at.x();
            const double dy = y_map.transform(sample.y()) - at.y();
            const double score = dx * dx + dy * dy - bias;
            // The strict comparison keeps the first of equal scores and passes over a NaN score.
            if (score < best_score) {
                best_score = score;
                best_curve = curve;
                best_sample = sample;
            }
        }
    }
    // The score already contains the bias, so a listed point is accepted up to 110 squared pixels,
    // a function sample up to 100.
    if (!best_curve || best_score > detail::plot_navigation::pick_limit)
        return nullptr;
    // A new object without a parent on each call; the caller has to take ownership.
    return new PlotCurvePoint(best_curve->color(), best_sample, QPointF(0.0, 0.0));
}

} // namespace orv::foundation::plot
