#pragma once

#include "foundation/plot/detail/labelonlyscale.h"
#include "foundation/plot/detail/measuredfont.h"
#include "foundation/plot/detail/plotlayout.h"
#include "foundation/plot/detail/scalediv.h"
#include "foundation/plot/detail/scaleengine.h"
#include "foundation/plot/detail/scalemap.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QPainter;
class QPainterPath;

namespace orv::foundation::plot::detail {

class PlotItem;

// The two axes of a plot: the left axis carries y, the bottom axis x.
enum class PlotAxis
{
    Left = 0,
    Bottom = 1,
};

struct AxisInterval
{
    double minimum = 0.0;
    double maximum = 0.0;
};

// A widget-free x/y plot: two axes with scale engines, label-only scale
// drawings and titles, a geometry, and attached items. It lays itself out for
// a rectangle and renders into any painter: axis labels and titles in the
// palette's text colour, then a rounded frame in the border colour, then the
// items clipped to the frame's inside. No background is filled.
//
// replot() recomputes the axis divisions: an auto-scaled axis unites the
// valid bounding rectangles of the visible items (keeping its last division
// when there is none), a fixed axis divides its interval (0..1000 at first).
class CroppedPlot
{
public:
    static constexpr int max_major_steps = 8;
    static constexpr int max_minor_steps = 5;
    static constexpr double frame_radius = 10.0;
    static constexpr double title_point_size = 12.0;

    CroppedPlot();
    ~CroppedPlot();
    CroppedPlot(const CroppedPlot&) = delete;
    CroppedPlot& operator=(const CroppedPlot&) = delete;

    // A new engine makes the axis divide anew at the next replot.
    void set_axis_scale_engine(PlotAxis axis, std::unique_ptr<ScaleEngine> engine);
    ScaleEngine& axis_scale_engine(PlotAxis axis) { return *axis_data(axis).engine; }
    const ScaleEngine& axis_scale_engine(PlotAxis axis) const { return *axis_data(axis).engine; }

    void set_axis_auto_scale(PlotAxis axis, bool on) { axis_data(axis).auto_scale = on; }
    bool axis_auto_scale(PlotAxis axis) const { return axis_data(axis).auto_scale; }

    // Fixes the axis to [minimum, maximum] (either order) and turns its auto
    // scaling off; step 0 lets the engine choose the major step.
    void set_axis_scale(PlotAxis axis, double minimum, double maximum, double step = 0.0);

    const ScaleDiv& axis_scale_div(PlotAxis axis) const { return axis_data(axis).division; }
    // The bounds of the axis division, as its engine chose them.
    AxisInterval axis_interval(PlotAxis axis) const;

    LabelOnlyScale& axis_scale_draw(PlotAxis axis) { return axis_data(axis).scale_draw; }
    const LabelOnlyScale& axis_scale_draw(PlotAxis axis) const { return axis_data(axis).scale_draw; }

    // Plain text: markup is drawn as it is written.
    void set_axis_title(PlotAxis axis, const QString& title) { axis_data(axis).title = title; }
    const QString& axis_title(PlotAxis axis) const { return axis_data(axis).title; }
    const QFont& axis_title_font() const { return m_title_font.font(); }
    const QFontMetricsF& axis_title_metrics() const { return m_title_font.metrics(); }

    // The room the axis's scale drawing takes from its axis line outward.
    double axis_extent(PlotAxis axis) const;

    void set_geometry(const QRect& geometry) { m_geometry = geometry; }
    const QRect& geometry() const { return m_geometry; }

    void set_palette(const QPalette& palette) { m_palette = palette; }
    const QPalette& palette() const { return m_palette; }

    void set_border_color(const QColor& color) { m_border_color = color; }
    const QColor& border_color() const { return m_border_color; }

    // Recomputes the axis divisions and hands them to the items.
    void replot();

    // The layout, the canvas rectangle and the maps for the current geometry:
    // exactly what a drawing into that rectangle uses.
    PlotLayout layout() const { return layout_for(QRectF(m_geometry)); }
    QRectF canvas_rect() const { return layout().canvas; }
    ScaleMap canvas_map(PlotAxis axis) const { return map_for(axis, layout()); }

    // Draws the plot into target of painter: the geometry becomes target for
    // the drawing (with a replot) and is given back afterwards (replotted again).
    void render(QPainter& painter, const QRect& target);

    // The attached items in drawing order.
    const std::vector<PlotItem*>& items() const { return m_items; }

private:
    friend class PlotItem;

    struct AxisData
    {
        explicit AxisData(Qt::Orientation orientation);

        std::unique_ptr<ScaleEngine> engine;
        bool auto_scale = true;
        double fixed_minimum = 0.0;
        double fixed_maximum = 1000.0;
        double fixed_step = 0.0;
        ScaleDiv division;
        bool division_valid = false;
        LabelOnlyScale scale_draw;
        QString title;
    };

    AxisData& axis_data(PlotAxis axis) { return m_axes[static_cast<std::size_t>(axis)]; }
    const AxisData& axis_data(PlotAxis axis) const { return m_axes[static_cast<std::size_t>(axis)]; }

    void insert_item(PlotItem* item);
    void remove_item(PlotItem* item);

    double title_height(PlotAxis axis) const;
    PlotLayout layout_for(const QRectF& target) const;
    ScaleMap map_for(PlotAxis axis, const PlotLayout& layout) const;
    void draw(QPainter& painter, const PlotLayout& layout);
    void draw_titles(QPainter& painter, const PlotLayout& layout) const;
    void draw_items(QPainter& painter, const PlotLayout& layout);
    bool draw_items_through_layer(QPainter& painter, const QRectF& frame, const QPainterPath& clip,
                                  const ScaleMap& x_map, const ScaleMap& y_map);
    void draw_each_item(QPainter& painter, const QRectF& frame, const ScaleMap& x_map,
                        const ScaleMap& y_map);

    std::array<AxisData, 2> m_axes;
    MeasuredFont m_title_font;
    QRect m_geometry;
    QPalette m_palette;
    QColor m_border_color{127, 127, 127};
    std::vector<PlotItem*> m_items;
    // Kept from frame to frame: the items' layer when drawing into an image.
    QImage m_layer;
};

} // namespace orv::foundation::plot::detail
