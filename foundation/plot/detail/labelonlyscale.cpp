/*
 * Measures and paints the number labels of one axis. label_values picks the ticks to label, and
 * both extent and draw go through it, so the room reserved and the text painted come from the same
 * list. Both also format with label and measure with m_font, which has to stay so for the labels
 * to fit the reserved space.
 */
#include "foundation/plot/detail/labelonlyscale.h"

#include "foundation/plot/detail/scalemap.h"

#include <QColor>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace orv::foundation::plot::detail {
namespace label_scale {

QFont label_font()
{
    // Only the family is taken over; the application font's size, weight and style are not.
    QFont font(QGuiApplication::font().family());
    font.setPointSizeF(LabelOnlyScale::label_point_size);
    return font;
}

// The start of a label of the given size centred on centre, moved inside
// [low, high] when it would cross one of them (the low edge wins).
double flush_inside(double centre, double size, double low, double high)
{
    double start = centre - size / 2.0;
    if (start + size > high)
        start = high - size;
    // Tested last, so a label longer than the range starts at low and runs past high. With centre
    // 5, size 20 and low 0 the start moves from -5 to 0.
    if (start < low)
        start = low;
    return start;
}

} // namespace label_scale

LabelOnlyScale::LabelOnlyScale(Qt::Orientation orientation)
    : m_orientation(orientation)
    , m_font(label_scale::label_font())
{
}

QString LabelOnlyScale::label(double value)
{
    // The default format keeps six significant digits, so values that differ only beyond those get
    // the same text.
    return QLocale().toString(value);
}

QList<double> LabelOnlyScale::label_values(const ScaleDiv& division) const
{
    QList<double> values;
    if (!m_labels_enabled)
        return values;
    for (double value : division.majors()) {
        if (division.contains(value))
            values.append(value);
    }
    return values;
}

double LabelOnlyScale::extent(const ScaleDiv& division) const
{
    double widest = 0.0;
    for (double value : label_values(division)) {
        const double size = m_orientation == Qt::Vertical ? m_font.width(label(value)) : m_font.height();
        widest = std::max(widest, size);
    }
    // A widest label of 30 gives 30 + 4 + 8 + 1 = 43 in total; with no labels the spacing is
    // dropped too and 9 remains.
    const double label_part = widest > 0.0 ? widest + spacing : 0.0;
    return label_part + tick_length + pen_width;
}

void LabelOnlyScale::draw(QPainter& painter, const ScaleDiv& division, const ScaleMap& map,
                          double axis_line, const QRectF& target, const QColor& color) const
{
    const QList<double> values = label_values(division);
    if (values.isEmpty())
        return;
    painter.save();
    painter.setFont(m_font.font());
    painter.setPen(color);
    const double height = m_font.height();
    for (double value : values) {
        const double position = map.transform(value);
        // An infinite or NaN position gives no place for a box, so that label is left out.
        if (!std::isfinite(position))
            continue;
        const QString text = label(value);
        const double width = m_font.width(text);
        QRectF box;
        if (m_orientation == Qt::Vertical) {
            const double top = label_scale::flush_inside(position, height, target.top(), target.bottom());
            box = QRectF(axis_line - label_distance - width, top, width, height);
        } else {
            const double left = label_scale::flush_inside(position, width, target.left(), target.right());
            box = QRectF(left, axis_line + label_distance, width, height);
        }
        // Drawing text at a point places its baseline there, hence the ascent added to the top of
        // the box.
        painter.drawText(QPointF(box.left(), box.top() + m_font.ascent()), text);
    }
    painter.restore();
}

} // namespace orv::foundation::plot::detail
