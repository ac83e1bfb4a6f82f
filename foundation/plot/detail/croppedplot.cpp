/*
 * Turns the values of the attached items into axis divisions and paints axes, titles, frame and
 * items from them. replot() gathers the items' extents and has each axis's scale engine divide its
 * range; the layout then depends on those divisions through the room the labels need, and the
 * scale maps depend on both. A replot therefore has to come before layout() and drawing, as
 * render() does it. Setters only store their values, and the division changes at the next replot.
 */
#include "foundation/plot/detail/croppedplot.h"

#include "foundation/plot/detail/linearscaleengine.h"
#include "foundation/plot/detail/plotitem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace orv::foundation::plot::detail {
namespace cropped_plot {

// Takes only the family from the application font. The constructor calls this once, so a later
// change of the application font does not reach the titles.
QFont title_font()
{
    QFont font(QGuiApplication::font().family());
    font.setPointSizeF(CroppedPlot::title_point_size);
    font.setBold(true);
    return font;
}

// The union of the value intervals of the visible items along one axis.
struct ValueSpan
{
    std::optional<AxisInterval> interval;

    // Expects a <= b, since the first pair is stored as it comes. After (2, 5), uniting (-1, 3)
    // gives -1..5. The empty optional tells "no values yet" apart from a real span of 0..0.
    void unite(double a, double b)
    {
        if (!interval) {
            interval = AxisInterval{a, b};
            return;
        }
        interval->minimum = std::min(interval->minimum, a);
        interval->maximum = std::max(interval->maximum, b);
    }
};

} // namespace cropped_plot

// Each axis starts with an engine, and set_axis_scale_engine() ignores null, so the code can
// dereference engine without a check.
CroppedPlot::AxisData::AxisData(Qt::Orientation orientation)
    : engine(std::make_unique<LinearScaleEngine>())
    , scale_draw(orientation)
{
}

// The order of the two entries must follow the values of PlotAxis, Left = 0 and Bottom = 1,
// because axis_data() uses them as the index.
CroppedPlot::CroppedPlot()
    : m_axes{AxisData(Qt::Vertical), AxisData(Qt::Horizontal)}
    , m_title_font(cropped_plot::title_font())
    , m_palette(QColor(Qt::white))
{
}

CroppedPlot::~CroppedPlot()
{
    // Items outlive a plot only as detached items.
    for (PlotItem* item : m_items)
        item->m_plot = nullptr;
}

void CroppedPlot::set_axis_scale_engine(PlotAxis axis, std::unique_ptr<ScaleEngine> engine)
{
    if (!engine)
        return;
    AxisData& data = axis_data(axis);
    data.engine = std::move(engine);
    data.division_valid = false;
}

// The fixed values survive a later switch to auto scaling and are used again when the division is
// invalid and no item supplies a span.
void CroppedPlot::set_axis_scale(PlotAxis axis, double minimum, double maximum, double step)
{
    AxisData& data = axis_data(axis);
    data.auto_scale = false;
    data.fixed_minimum = minimum;
    data.fixed_maximum = maximum;
    data.fixed_step = step;
    data.division_valid = false;
}

AxisInterval CroppedPlot::axis_interval(PlotAxis axis) const
{
    const ScaleDiv& division = axis_data(axis).division;
    return {division.lower_bound(), division.upper_bound()};
}

double CroppedPlot::axis_extent(PlotAxis axis) const
{
    const AxisData& data = axis_data(axis);
    return data.scale_draw.extent(data.division);
}

// Computes both divisions before telling the items, so each item receives the new x and y
// divisions together. Hidden items do not affect the scales but are still told.
void CroppedPlot::replot()
{
    cropped_plot::ValueSpan x_span;
    cropped_plot::ValueSpan y_span;
    // A logarithmic axis cannot show zero or less: such values would stretch
    // its auto scale towards its smallest bound.
    const auto logarithmic = [this](PlotAxis axis) {
        return axis_data(axis).engine->transformation() == ScaleTransformation::Log10;
    };
    const bool positive_x = logarithmic(PlotAxis::Bottom);
    const bool positive_y = logarithmic(PlotAxis::Left);
    for (const PlotItem* item : m_items) {
        if (!item->is_visible())
            continue;
        // A negative width or height means no usable values along that axis, while zero counts, as
        // for a single point. The two are tested separately, so an item can contribute to one axis
        // alone. The rectangle is in values, with top the lower y: x 1, y 2, width 4, height 6
        // gives 1..5 and 2..8.
        const QRectF rect = item->drawable_bounding_rect(positive_x, positive_y);
        if (rect.width() >= 0.0)
            x_span.unite(rect.left(), rect.right());
        if (rect.height() >= 0.0)
            y_span.unite(rect.top(), rect.bottom());
    }
    // An auto-scaled axis with a span is divided at every replot. Otherwise the division is redone
    // only if it was marked invalid, so an axis whose items are all hidden, or whose auto scaling
    // was just turned off, keeps its last one.
    const auto update_axis = [](AxisData& data, const cropped_plot::ValueSpan& span) {
        if (data.auto_scale && span.interval) {
            data.division = data.engine->auto_scale(span.interval->minimum, span.interval->maximum,
                                                    max_major_steps, max_minor_steps);
            data.division_valid = true;
        } else if (!data.division_valid) {
            data.division = data.engine->divide_scale(data.fixed_minimum, data.fixed_maximum,
                                                      max_major_steps, max_minor_steps,
                                                      data.fixed_step);
            data.division_valid = true;
        }
    };
    update_axis(axis_data(PlotAxis::Bottom), x_span);
    update_axis(axis_data(PlotAxis::Left), y_span);
    for (PlotItem* item : m_items)
        item->update_scale_div(axis_scale_div(PlotAxis::Bottom), axis_scale_div(PlotAxis::Left));
}

// layout() reads m_geometry, so target has to be in place before it is called, and the replot has
// to come first because label extents follow from the divisions.
void CroppedPlot::render(QPainter& painter, const QRect& target)
{
    const QRect remembered = m_geometry;
    m_geometry = target;
    replot();
    draw(painter, layout());
    m_geometry = remembered;
    replot();
}

// The binary search needs m_items sorted by z, so the z of an attached item may change only
// together with a removal and a new insertion. With z values 0, 0, 10, a new item of z 0 goes to
// index 2.
void CroppedPlot::insert_item(PlotItem* item)
{
    // After every item of a lower or equal z: equal z keeps the attach order.
    const auto position = std::upper_bound(m_items.begin(), m_items.end(), item->z(),
                                           [](double z, const PlotItem* other) { return z < other->z(); });
    m_items.insert(position, item);
}

void CroppedPlot::remove_item(PlotItem* item)
{
    std::erase(m_items, item);
}

// An empty title takes no room. For the left axis this height is horizontal room, as its title is
// rotated.
double CroppedPlot::title_height(PlotAxis axis) const
{
    return axis_title(axis).isEmpty() ? 0.0 : m_title_font.height();
}

PlotLayout CroppedPlot::layout_for(const QRectF& target) const
{
    return PlotLayout::compute(target, axis_extent(PlotAxis::Left), title_height(PlotAxis::Left),
                               axis_extent(PlotAxis::Bottom), title_height(PlotAxis::Bottom));
}

// Labels and items both get their maps from here, which keeps tick labels in line with the drawn
// data.
ScaleMap CroppedPlot::map_for(PlotAxis axis, const PlotLayout& layout) const
{
    const AxisData& data = axis_data(axis);
    ScaleMap map;
    map.set_transformation(data.engine->transformation());
    map.set_scale_interval(data.division.lower_bound(), data.division.upper_bound());
    if (axis == PlotAxis::Bottom)
        map.set_paint_interval(layout.x_paint_start(), layout.x_paint_end());
    else
        map.set_paint_interval(layout.y_paint_start(), layout.y_paint_end());
    return map;
}

// The items come last because drawing them can leave a clip on the painter; the outer save and
// restore undo that for the caller.
void CroppedPlot::draw(QPainter& painter, const PlotLayout& layout)
{
    if (layout.target.isEmpty())
        return;
    painter.save();
    const QColor text_color = m_palette.color(QPalette::Text);
    const AxisData& left = axis_data(PlotAxis::Left);
    const AxisData& bottom = axis_data(PlotAxis::Bottom);
    left.scale_draw.draw(painter, left.division, map_for(PlotAxis::Left, layout),
                         layout.left_axis_line, layout.target, text_color);
    bottom.scale_draw.draw(painter, bottom.division, map_for(PlotAxis::Bottom, layout),
                           layout.bottom_axis_line, layout.target, text_color);
    draw_titles(painter, layout);
    draw_items(painter, layout);
    painter.restore();
}

// drawText() takes the baseline, hence the ascent added to the top of the box. The bottom title
// has to come first, since the left one leaves the painter rotated until the restore.
void CroppedPlot::draw_titles(QPainter& painter, const PlotLayout& layout) const
{
    painter.save();
    painter.setFont(m_title_font.font());
    painter.setPen(m_palette.color(QPalette::Text));
    const double ascent = m_title_font.ascent();
    if (const QString& title = axis_title(PlotAxis::Bottom); !title.isEmpty()) {
        const QRectF& box = layout.bottom_title;
        const double width = m_title_font.width(title);
        painter.drawText(QPointF(box.center().x() - width / 2.0, box.top() + ascent), title);
    }
    if (const QString& title = axis_title(PlotAxis::Left); !title.isEmpty()) {
        // Rotated to read upwards, centred along the canvas height.
        const QRectF& box = layout.left_title;
        const double width = m_title_font.width(title);
        // From the box's lower left corner, the rotated x axis runs up and y runs right. With a
        // box height of 200 and a text width of 60, the text starts 70 above the bottom and ends
        // at 130.
        painter.translate(box.left(), box.bottom());
        painter.rotate(-90.0);
        painter.drawText(QPointF(box.height() / 2.0 - width / 2.0, ascent), title);
    }
    painter.restore();
}

void CroppedPlot::draw_items(QPainter& painter, const PlotLayout& layout)
{
    const QRectF frame = layout.frame();
    // The clip lies one unit inside the frame on each side, so a frame of 2 or less has no room
    // for items.
    if (frame.width() <= 2.0 || frame.height() <= 2.0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(m_border_color, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.setClipping(false);
    // The half-unit inset puts the 1-wide pen exactly on the outermost unit of the frame; the clip
    // below starts where that line ends, with its radius reduced to match.
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), frame_radius, frame_radius);
    QPainterPath clip;
    clip.addRoundedRect(frame.adjusted(1.0, 1.0, -1.0, -1.0), frame_radius - 1.0, frame_radius - 1.0);

    const ScaleMap x_map = map_for(PlotAxis::Bottom, layout);
    const ScaleMap y_map = map_for(PlotAxis::Left, layout);
    // A false result means nothing has been painted yet, so the direct way below can draw
    // everything.
    if (draw_items_through_layer(painter, frame, clip, x_map, y_map))
        return;
    painter.setClipPath(clip, Qt::ReplaceClip);
    draw_each_item(painter, frame, x_map, y_map);
}

// Clipping every line and symbol to a rounded path costs the raster engine far
// more than clipping to a rectangle. Into an image, the items are therefore
// drawn onto a transparent layer clipped to the rectangle, the layer's corners
// outside the rounded clip are cleared, and the layer is drawn over the
// target: the same pixels for a fraction of the time.
bool CroppedPlot::draw_items_through_layer(QPainter& painter, const QRectF& frame,
                                           const QPainterPath& clip, const ScaleMap& x_map,
                                           const ScaleMap& y_map)
{
    // The layer is copied back as finished pixels, which fits a shift but not a scaled or rotated
    // painter; such painters, and other devices or composition modes, are left to the caller's
    // direct drawing.
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image
        || painter.worldTransform().type() > QTransform::TxTranslate
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QRectF inside = clip.boundingRect();
    // Grows the clip's bounds to whole units, and the size is rounded up in device pixels: an area
    // of 101 by 50 at ratio 1.5 needs 152 by 75 pixels.
    const QRect area = inside.toAlignedRect();
    const qreal ratio = device->devicePixelRatioF();
    const QSize size(static_cast<int>(std::ceil(area.width() * ratio)),
                     static_cast<int>(std::ceil(area.height() * ratio)));
    // The image is reused while size and ratio stay the same. It carries the ratio so that the
    // layer is painted in the same logical units as the target.
    if (m_layer.size() != size || m_layer.devicePixelRatio() != ratio) {
        m_layer = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_layer.setDevicePixelRatio(ratio);
    }
    // A null image means it could not be allocated; the caller then draws directly.
    if (m_layer.isNull())
        return false;
    // A reused layer still holds the items of the previous drawing.
    m_layer.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image it paints on is drawn to the target.
        QPainter layer(&m_layer);
        // Items draw in plot coordinates, so the shift brings the area's top left corner to the
        // layer's origin.
        layer.translate(-QPointF(area.topLeft()));
        layer.setClipRect(inside);
        draw_each_item(layer, frame, x_map, y_map);
        // The rectangular clip must go, or the strip between it and the area's whole-unit edge
        // would not be cleared. Clear mode erases whatever the brush colour is, and antialiasing
        // makes it erase edge pixels partly, which keeps the corners smooth.
        layer.setClipping(false);
        layer.setRenderHint(QPainter::Antialiasing, true);
        layer.setCompositionMode(QPainter::CompositionMode_Clear);
        QPainterPath outside;
        outside.addRect(QRectF(area));
        layer.fillPath(outside.subtracted(clip), Qt::black);
    }
    painter.drawImage(QPointF(area.topLeft()), m_layer);
    return true;
}

void CroppedPlot::draw_each_item(QPainter& painter, const QRectF& frame, const ScaleMap& x_map,
                                 const ScaleMap& y_map)
{
    for (PlotItem* item : m_items) {
        if (!item->is_visible())
            continue;
        // Set anew for each item, since the hint left by the item before would otherwise carry
        // over.
        painter.setRenderHint(QPainter::Antialiasing, item->is_antialiased());
        item->draw(painter, x_map, y_map, frame);
    }
}

} // namespace orv::foundation::plot::detail
