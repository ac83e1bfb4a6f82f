#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace orv::foundation::plot::detail {

// A font with one QFontMetricsF that measures for layout, drawing and
// getters alike. Height, ascent and text widths are remembered: asking the
// metrics anew on every frame costs more than drawing the texts.
class MeasuredFont
{
public:
    explicit MeasuredFont(const QFont& font);

    const QFont& font() const { return m_font; }
    const QFontMetricsF& metrics() const { return m_metrics; }
    double height() const { return m_height; }
    double ascent() const { return m_ascent; }
    double width(const QString& text) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    double m_height;
    double m_ascent;
    mutable QHash<QString, double> m_widths;
};

} // namespace orv::foundation::plot::detail
