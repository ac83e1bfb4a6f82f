#pragma once

#include <QRectF>

class QPainter;

namespace orv::foundation::plot::detail {

class CroppedPlot;
class ScaleDiv;
class ScaleMap;

// Something a CroppedPlot draws inside its canvas frame. Items are drawn in
// the order of their z values, items of equal z in the order they were
// attached. The plot never owns its items: an item detaches itself when it is
// destroyed, and a plot that goes away first detaches all of its items.
class PlotItem
{
public:
    virtual ~PlotItem();
    PlotItem(const PlotItem&) = delete;
    PlotItem& operator=(const PlotItem&) = delete;

    // Attaches to plot (detaching from any other first); null detaches.
    void attach(CroppedPlot* plot);
    void detach() { attach(nullptr); }
    CroppedPlot* plot() const { return m_plot; }

    double z() const { return m_z; }
    void set_z(double z);

    bool is_visible() const { return m_visible; }
    void set_visible(bool visible) { m_visible = visible; }

    // Whether the painter antialiases while this item draws.
    bool is_antialiased() const { return m_antialiased; }
    void set_antialiased(bool antialiased) { m_antialiased = antialiased; }

    // The values the item covers, for auto scaling; an item that takes no part
    // answers a rectangle of negative width and height.
    virtual QRectF bounding_rect() const { return QRectF(1.0, 1.0, -2.0, -2.0); }
    // The same on axes that show only positive values (logarithmic ones):
    // what lies at zero or below on such an axis is not drawn and takes no part.
    virtual QRectF drawable_bounding_rect(bool positive_x, bool positive_y) const
    {
        static_cast<void>(positive_x);
        static_cast<void>(positive_y);
        return bounding_rect();
    }

    // Called after the plot chose its axis divisions.
    virtual void update_scale_div(const ScaleDiv& x_div, const ScaleDiv& y_div);

    // Draws with the maps of the drawing into canvas_rect (the frame's rectangle).
    virtual void draw(QPainter& painter, const ScaleMap& x_map, const ScaleMap& y_map,
                      const QRectF& canvas_rect) = 0;

protected:
    explicit PlotItem(double z = 0.0)
        : m_z(z)
    {
    }

private:
    friend class CroppedPlot;

    CroppedPlot* m_plot = nullptr;
    double m_z = 0.0;
    bool m_visible = true;
    bool m_antialiased = false;
};

} // namespace orv::foundation::plot::detail
