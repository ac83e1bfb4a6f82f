/*
 * Paints one line across the canvas, its position taken from the x map when vertical and from the
 * y map when horizontal.
 */
#include "foundation/plot/detail/plotlinemarker.h"

#include "foundation/plot/detail/scalemap.h"

#include <QPainter>

namespace orv::foundation::plot::detail {

PlotLineMarker::PlotLineMarker(Qt::Orientation orientation, double value)
    : PlotItem(default_z)
    , m_orientation(orientation)
    , m_value(value)
{
}

void PlotLineMarker::draw(QPainter& painter, const ScaleMap& x_map, const ScaleMap& y_map,
                          const QRectF& canvas_rect)
{
    const bool vertical = m_orientation == Qt::Vertical;
    const double position = vertical ? x_map.transform(m_value) : y_map.transform(m_value);
    // Lines beyond the canvas are not drawn (nor handed huge coordinates).
    const bool inside = vertical ? position >= canvas_rect.left() && position <= canvas_rect.right()
                                 : position >= canvas_rect.top() && position <= canvas_rect.bottom();
    // A NaN position fails both comparisons and ends here too.
    if (!inside)
        return;
    painter.setPen(m_pen);
    // The far end stops one pixel short because bottom() and right() lie just past the last pixel:
    // a canvas from 0 with height 100 gives a line from 0 to 99.
    if (vertical)
        painter.drawLine(QLineF(position, canvas_rect.top(), position, canvas_rect.bottom() - 1.0));
    else
        painter.drawLine(QLineF(canvas_rect.left(), position, canvas_rect.right() - 1.0, position));
}

} // namespace orv::foundation::plot::detail
