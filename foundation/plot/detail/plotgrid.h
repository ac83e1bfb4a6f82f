#pragma once

#include "foundation/plot/detail/plotitem.h"
#include "foundation/plot/detail/scalediv.h"

#include <QPen>

namespace orv::foundation::plot::detail {

// Grid lines at the ticks of both axes: major lines with the major pen and,
// where enabled per axis (off at first), minor lines with the minor pen,
// drawn below the major ones. Takes no part in auto scaling.
class PlotGrid : public PlotItem
{
public:
    static constexpr double default_z = 10.0;

    PlotGrid();

    void set_major_pen(const QPen& pen) { m_major_pen = pen; }
    const QPen& major_pen() const { return m_major_pen; }
    void set_minor_pen(const QPen& pen) { m_minor_pen = pen; }
    const QPen& minor_pen() const { return m_minor_pen; }

    void enable_x_minor(bool on) { m_x_minor = on; }
    bool x_minor_enabled() const { return m_x_minor; }
    void enable_y_minor(bool on) { m_y_minor = on; }
    bool y_minor_enabled() const { return m_y_minor; }

    void update_scale_div(const ScaleDiv& x_div, const ScaleDiv& y_div) override;
    void draw(QPainter& painter, const ScaleMap& x_map, const ScaleMap& y_map,
              const QRectF& canvas_rect) override;

private:
    QPen m_major_pen;
    QPen m_minor_pen{Qt::DotLine};
    bool m_x_minor = false;
    bool m_y_minor = false;
    ScaleDiv m_x_div;
    ScaleDiv m_y_div;
};

} // namespace orv::foundation::plot::detail
