/*
 * Splits a target rectangle into axis areas, titles and canvas. compute reserves the two axis
 * areas first and derives everything else from the canvas that remains.
 */
#include "foundation/plot/detail/plotlayout.h"

#include <algorithm>
#include <cmath>

namespace orv::foundation::plot::detail {
namespace plot_layout {

double axis_area(double extent, double title_height)
{
    // An extent of 30.2 with a title 14.5 high gives 31 + 1, then 15 + 2 more: 49 in all.
    double area = std::ceil(extent) + 1.0;
    if (title_height > 0.0)
        area += std::ceil(title_height) + PlotLayout::title_spacing;
    return area;
}

} // namespace plot_layout

QRectF PlotLayout::frame() const
{
    return QRectF(canvas.left(), target.top(), (target.right() - 1.0) - canvas.left(),
                  canvas.bottom() - target.top());
}

PlotLayout PlotLayout::compute(const QRectF& target, double left_extent, double left_title_height,
                               double bottom_extent, double bottom_title_height)
{
    const double left_area = plot_layout::axis_area(left_extent, left_title_height);
    const double bottom_area = plot_layout::axis_area(bottom_extent, bottom_title_height);
    PlotLayout layout;
    layout.target = target;
    // A target smaller than its axis areas gets a canvas of zero width or height, not a negative
    // one.
    layout.canvas = QRectF(target.left() + left_area, target.top(),
                           std::max(0.0, target.width() - left_area),
                           std::max(0.0, target.height() - bottom_area));
    // The extra pixel from axis_area makes room for the axis lines: with a canvas starting at x =
    // 32 the left line is at 31, and the bottom line lies directly below the canvas.
    layout.left_axis_line = layout.canvas.left() - 1.0;
    layout.bottom_axis_line = layout.canvas.bottom();
    layout.left_title = QRectF(target.left(), layout.canvas.top(), std::ceil(left_title_height),
                               layout.canvas.height());
    layout.bottom_title = QRectF(layout.canvas.left(), target.bottom() - std::ceil(bottom_title_height),
                                 layout.canvas.width(), std::ceil(bottom_title_height));
    return layout;
}

} // namespace orv::foundation::plot::detail
