#pragma once

#include "foundation/plot/detail/plotitem.h"

#include <QPen>

namespace orv::foundation::plot::detail {

// A line across the canvas at one value: vertical at an x value or
// horizontal at a y value. Takes no part in auto scaling.
class PlotLineMarker : public PlotItem
{
public:
    static constexpr double default_z = 30.0;

    explicit PlotLineMarker(Qt::Orientation orientation = Qt::Vertical, double value = 0.0);

    void set_orientation(Qt::Orientation orientation) { m_orientation = orientation; }
    Qt::Orientation orientation() const { return m_orientation; }
    void set_value(double value) { m_value = value; }
    double value() const { return m_value; }
    void set_pen(const QPen& pen) { m_pen = pen; }
    const QPen& pen() const { return m_pen; }

    void draw(QPainter& painter, const ScaleMap& x_map, const ScaleMap& y_map,
              const QRectF& canvas_rect) override;

private:
    Qt::Orientation m_orientation;
    double m_value;
    QPen m_pen;
};

} // namespace orv::foundation::plot::detail
