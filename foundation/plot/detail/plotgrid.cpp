/*
 * Paints the grid by mapping the ticks of two stored scale divisions to pixel lines across the
 * canvas. update_scale_div stores the divisions and draw combines them with the maps it is given,
 * so changed ticks appear only after they were handed over. Before that the divisions are empty
 * and give no lines.
 */
#include "foundation/plot/detail/plotgrid.h"

#include "foundation/plot/detail/scalemap.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace orv::foundation::plot::detail {
namespace plot_grid {

// Lines across the canvas at the given values: vertical ones at x positions,
// horizontal ones at y positions. Positions outside the canvas (or not finite)
// are left out.
void draw_lines(QPainter& painter, const QRectF& canvas, Qt::Orientation orientation,
                const ScaleMap& map, const QList<double>& values)
{
    const double left = canvas.left();
    // right() of a QRectF is left plus width, one past the last pixel column. A canvas at 40 with
    // width 200 gives 239 here, so a tick mapped to 239.5 is left out.
    const double right = canvas.right() - 1.0;
    const double top = canvas.top();
    const double bottom = canvas.bottom() - 1.0;
    std::vector<QLineF> lines;
    lines.reserve(static_cast<std::size_t>(values.size()));
    for (double value : values) {
        const double position = map.transform(value);
        if (!std::isfinite(position))
            continue;
        if (orientation == Qt::Vertical && position >= left && position <= right)
            lines.emplace_back(position, top, position, bottom);
        else if (orientation == Qt::Horizontal && position >= top && position <= bottom)
            lines.emplace_back(left, position, right, position);
    }
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

} // namespace plot_grid

PlotGrid::PlotGrid()
    : PlotItem(default_z)
{
}

void PlotGrid::update_scale_div(const ScaleDiv& x_div, const ScaleDiv& y_div)
{
    // QList shares its data until one side changes, so these copies are cheap.
    m_x_div = x_div;
    m_y_div = y_div;
}

void PlotGrid::draw(QPainter& painter, const ScaleMap& x_map, const ScaleMap& y_map,
                    const QRectF& canvas_rect)
{
    // The minor lines of both axes come before any major line, so a minor line of one axis does
    // not cross over a major line of the other.
    painter.setPen(m_minor_pen);
    if (m_x_minor)
        plot_grid::draw_lines(painter, canvas_rect, Qt::Vertical, x_map, m_x_div.minors());
    if (m_y_minor)
        plot_grid::draw_lines(painter, canvas_rect, Qt::Horizontal, y_map, m_y_div.minors());
    painter.setPen(m_major_pen);
    plot_grid::draw_lines(painter, canvas_rect, Qt::Vertical, x_map, m_x_div.majors());
    plot_grid::draw_lines(painter, canvas_rect, Qt::Horizontal, y_map, m_y_div.majors());
}

} // namespace orv::foundation::plot::detail
