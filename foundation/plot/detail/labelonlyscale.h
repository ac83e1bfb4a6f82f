#pragma once

#include "foundation/plot/detail/measuredfont.h"
#include "foundation/plot/detail/scalediv.h"

#include <QString>

class QColor;
class QPainter;
class QRectF;

namespace orv::foundation::plot::detail {

class ScaleMap;

// The labels of an axis: QLocale().toString(value) at every major tick inside
// the division's bounds, in the application font's family at 10 pt, as plain
// text. Ticks and backbone are not drawn, but the extent still reserves room
// for them, so labels stand label_distance pixels from the axis line. One
// QFontMetricsF measures for layout, drawing and the reported extent.
class LabelOnlyScale
{
public:
    static constexpr double spacing = 4.0;     // between labels and ticks
    static constexpr double tick_length = 8.0; // longest (major) tick
    static constexpr double pen_width = 1.0;   // backbone
    static constexpr double label_distance = spacing + tick_length + pen_width;
    static constexpr double label_point_size = 10.0;

    // Vertical for the left (y) axis, horizontal for the bottom (x) axis.
    explicit LabelOnlyScale(Qt::Orientation orientation);

    Qt::Orientation orientation() const { return m_orientation; }

    void set_labels_enabled(bool enabled) { m_labels_enabled = enabled; }
    bool labels_enabled() const { return m_labels_enabled; }

    const QFont& font() const { return m_font.font(); }
    const QFontMetricsF& metrics() const { return m_font.metrics(); }

    // The text of the label at value in the default locale.
    static QString label(double value);

    // The majors of division that get a label (none while labels are off).
    QList<double> label_values(const ScaleDiv& division) const;

    // Room from the axis line outward: the widest label (the label height on a
    // horizontal scale) plus label_distance, or tick_length + pen_width
    // without labels.
    double extent(const ScaleDiv& division) const;

    // Draws the labels of division in color at the map's positions,
    // label_distance from axis_line (an x position for a vertical scale, a
    // y position for a horizontal one). A label that would cross an edge of
    // target is drawn flush with that edge.
    void draw(QPainter& painter, const ScaleDiv& division, const ScaleMap& map, double axis_line,
              const QRectF& target, const QColor& color) const;

private:
    Qt::Orientation m_orientation;
    bool m_labels_enabled = true;
    MeasuredFont m_font;
};

} // namespace orv::foundation::plot::detail
