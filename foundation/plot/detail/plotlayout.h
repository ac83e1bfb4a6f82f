#pragma once

#include <QRectF>

namespace orv::foundation::plot::detail {

// Where the parts of a plot go inside a target rectangle. The left axis area
// is ceil(extent) + 1 wide, plus ceil(title height) + 2 with a title; the
// bottom axis area likewise high. The canvas is the rest, up to the target's
// top and right edges. The scales run 10 pixels inside both ends of the canvas.
struct PlotLayout
{
    static constexpr double canvas_margin = 10.0;
    static constexpr double title_spacing = 2.0;

    QRectF target;
    QRectF canvas;
    QRectF left_title;   // unrotated box of the rotated left title
    QRectF bottom_title;
    double left_axis_line = 0.0;   // x of the left axis line
    double bottom_axis_line = 0.0; // y of the bottom axis line

    // The paint intervals of the scales: x from left to right, y from bottom to top.
    double x_paint_start() const { return canvas.left() + canvas_margin; }
    double x_paint_end() const { return canvas.right() - canvas_margin; }
    double y_paint_start() const { return canvas.bottom() - canvas_margin; }
    double y_paint_end() const { return canvas.top() + canvas_margin; }

    // The rounded frame's rectangle: from the canvas's left edge to the
    // target's right edge less one pixel, and from the target's top down to
    // the canvas bottom. Items draw into it, clipped to its rounded shape.
    QRectF frame() const;

    // title heights of 0 mean no title.
    static PlotLayout compute(const QRectF& target, double left_extent, double left_title_height,
                              double bottom_extent, double bottom_title_height);
};

} // namespace orv::foundation::plot::detail
