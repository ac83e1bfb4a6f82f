/*
 * Turns the samples of a series into pixel positions and paints them as clipped lines and disc
 * symbols. draw fills m_pixels first, and draw_lines and draw_symbols work from that buffer, so it
 * must be current before either runs. Lines go first, which leaves the symbols on top of them. The
 * two buffers keep their memory between frames, and the disc sprites stay until colour, size or
 * pixel ratio no longer match.
 */
#include "foundation/plot/detail/plotcurveitem.h"

#include "foundation/plot/detail/discsprites.h"
#include "foundation/plot/detail/scalemap.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace orv::foundation::plot::detail {
namespace curve_item {

bool finite(const QPointF& point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// Cuts the segment a-b to rect (Liang-Barsky). False when nothing of it is
// inside.
bool clip_segment(QPointF& a, QPointF& b, const QRectF& rect)
{
    // The segment is a + t * (dx, dy) with t from 0 to 1; t0 and t1 close in on the part inside.
    // From (-10, 5) to (10, 5) with a rect from x = 0 to 8, the left edge gives t0 = 0.5 and the
    // right edge t1 = 0.9, so the result runs from (0, 5) to (8, 5).
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const auto edge = [&](double p, double q) {
        // Parallel to this edge: there is no crossing to divide for, and the segment survives if
        // it lies on the inner side or on the edge itself.
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, a.x() - rect.left()) || !edge(dx, rect.right() - a.x())
        || !edge(-dy, a.y() - rect.top()) || !edge(dy, rect.bottom() - a.y()))
        return false;
    // Both cuts are measured from the uncut a. An end that needs no cut is left untouched, so
    // neighbouring segments still meet there and draw_polylines can join them.
    const QPointF start = a;
    if (t1 < 1.0)
        b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    if (t0 > 0.0)
        a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    return true;
}

// Consecutive segments that meet end to start become one polyline, so a
// dash pattern runs on across samples.
void draw_polylines(QPainter& painter, const std::vector<QLineF>& segments)
{
    std::vector<QPointF> run;
    for (const QLineF& segment : segments) {
        // A gap means that a segment was cut or dropped in between; the run so far is painted and
        // a new one starts.
        if (!run.empty() && run.back() != segment.p1()) {
            painter.drawPolyline(run.data(), static_cast<int>(run.size()));
            run.clear();
        }
        if (run.empty())
            run.push_back(segment.p1());
        run.push_back(segment.p2());
    }
    if (!run.empty())
        painter.drawPolyline(run.data(), static_cast<int>(run.size()));
}

} // namespace curve_item

PlotCurveItem::PlotCurveItem()
    : PlotItem(default_z)
{
    set_antialiased(true);
}

// Defined here, where DiscSprites is a complete type; the header merely declares it, and the
// unique_ptr could not delete it there.
PlotCurveItem::~PlotCurveItem() = default;

void PlotCurveItem::set_samples(std::vector<QPointF> points)
{
    // The old series object is destroyed, so a pointer obtained earlier from data() must not be
    // used afterwards.
    m_data = std::make_unique<PointSeriesData>(std::move(points));
}

void PlotCurveItem::set_data(std::unique_ptr<SeriesData> data)
{
    m_data = std::move(data);
}

QRectF PlotCurveItem::bounding_rect() const
{
    // Without data the base class answers its rectangle of negative size, which keeps the curve
    // out of auto scaling.
    return m_data ? m_data->bounding_rect() : PlotItem::bounding_rect();
}

QRectF PlotCurveItem::drawable_bounding_rect(bool positive_x, bool positive_y) const
{
    return m_data ? m_data->drawable_bounding_rect(positive_x, positive_y) : PlotItem::bounding_rect();
}

void PlotCurveItem::draw(QPainter& painter, const ScaleMap& x_map, const ScaleMap& y_map,
                         const QRectF& canvas_rect)
{
    if (!m_data)
        return;
    const std::span<const QPointF> samples = m_data->samples();
    // One entry per sample, non-finite positions included: they stay in the buffer as gaps for the
    // two drawing steps to skip.
    m_pixels.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        m_pixels[i] = QPointF(x_map.transform(samples[i].x()), y_map.transform(samples[i].y()));
    if (m_pen.style() != Qt::NoPen)
        draw_lines(painter, canvas_rect);
    if (m_symbol && m_symbol->size > 0.0)
        draw_symbols(painter, canvas_rect);
}

void PlotCurveItem::draw_lines(QPainter& painter, const QRectF& canvas_rect)
{
    // Cut at a little beyond the canvas, so the cut ends (and their caps)
    // stay outside what is shown.
    const double pad = m_pen.widthF() + 2.0;
    const QRectF bounds = canvas_rect.adjusted(-pad, -pad, pad, pad);
    m_segments.clear();
    // Starts at the second sample, so a single sample gives no line but can still get its symbol.
    for (std::size_t i = 1; i < m_pixels.size(); ++i) {
        QPointF a = m_pixels[i - 1];
        QPointF b = m_pixels[i];
        // The finite test has to come first: comparisons with NaN are false, so clip_segment could
        // report such a segment as inside. With samples 0 to 4 and a NaN at 2, the segments 0-1
        // and 3-4 remain. a and b are copies because clipping moves them, while draw_symbols needs
        // the uncut pixels.
        if (curve_item::finite(a) && curve_item::finite(b) && curve_item::clip_segment(a, b, bounds))
            m_segments.emplace_back(a, b);
    }
    if (m_segments.empty())
        return;
    painter.setPen(m_pen);
    painter.setBrush(Qt::NoBrush);
    if (m_pen.style() == Qt::SolidLine)
        painter.drawLines(m_segments.data(), static_cast<int>(m_segments.size()));
    else
        curve_item::draw_polylines(painter, m_segments);
}

void PlotCurveItem::draw_symbols(QPainter& painter, const QRectF& canvas_rect)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Discs are rendered for one pixel ratio, so painting to a device with another ratio renders
    // them anew.
    if (!m_sprites || !m_sprites->matches(m_symbol->color, m_symbol->size, ratio))
        m_sprites = std::make_unique<DiscSprites>(m_symbol->color, m_symbol->size, ratio);
    // A disc centred just outside the canvas still reaches into it: with a radius of 3, centres up
    // to 4 pixels beyond the edge are kept.
    const double reach = m_sprites->radius() + 1.0;
    const QRectF bounds = canvas_rect.adjusted(-reach, -reach, reach, reach);
    // Copying pixels straight into an image saves the painter's work per disc.
    const std::optional<DiscSprites::RasterTarget> raster = DiscSprites::raster_target(painter);
    for (const QPointF& pixel : m_pixels) {
        if (!curve_item::finite(pixel) || !bounds.contains(pixel))
            continue;
        if (raster)
            m_sprites->blit(*raster, pixel);
        else
            m_sprites->draw(painter, pixel);
    }
}

} // namespace orv::foundation::plot::detail
