#pragma once

#include "foundation/plot/detail/plotitem.h"
#include "foundation/plot/detail/seriesdata.h"

#include <QColor>
#include <QPen>

#include <memory>
#include <optional>
#include <vector>

namespace orv::foundation::plot::detail {

class DiscSprites;

// A filled circle of size x size pixels without outline, drawn at every sample.
struct CircleSymbol
{
    QColor color;
    double size = 1.0;
};

// A data series drawn as lines between consecutive samples (with the pen,
// unless it is NoPen) and optional circle symbols at the samples, in float
// coordinates. Its samples are a point list or any SeriesData (such as
// FunctionPointData) and stay as they were given. Drawing leaves out what lies
// outside the canvas (a line crossing the edge is kept) and never hands a
// non-finite position to the painter: a line breaks at such a sample.
// Solid lines go to the painter as one batch of separate segments and
// symbols are copied from pre-rendered discs, which keeps hundreds of curves
// fast.
class PlotCurveItem : public PlotItem
{
public:
    static constexpr double default_z = 20.0;

    PlotCurveItem();
    ~PlotCurveItem() override;

    void set_samples(std::vector<QPointF> points);
    // Null leaves the curve without samples.
    void set_data(std::unique_ptr<SeriesData> data);
    // Null while the curve has no samples.
    const SeriesData* data() const { return m_data.get(); }
    std::size_t data_size() const { return m_data ? m_data->size() : 0; }

    void set_pen(const QPen& pen) { m_pen = pen; }
    const QPen& pen() const { return m_pen; }

    void set_symbol(std::optional<CircleSymbol> symbol) { m_symbol = std::move(symbol); }
    const std::optional<CircleSymbol>& symbol() const { return m_symbol; }

    QRectF bounding_rect() const override;
    QRectF drawable_bounding_rect(bool positive_x, bool positive_y) const override;
    void draw(QPainter& painter, const ScaleMap& x_map, const ScaleMap& y_map,
              const QRectF& canvas_rect) override;

private:
    void draw_lines(QPainter& painter, const QRectF& canvas_rect);
    void draw_symbols(QPainter& painter, const QRectF& canvas_rect);

    std::unique_ptr<SeriesData> m_data;
    QPen m_pen;
    std::optional<CircleSymbol> m_symbol;
    std::unique_ptr<DiscSprites> m_sprites;
    // Scratch space reused from frame to frame.
    std::vector<QPointF> m_pixels;
    std::vector<QLineF> m_segments;
};

} // namespace orv::foundation::plot::detail
