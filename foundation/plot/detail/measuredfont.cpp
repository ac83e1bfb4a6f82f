#include "foundation/plot/detail/measuredfont.h"

namespace orv::foundation::plot::detail {

MeasuredFont::MeasuredFont(const QFont& font)
    : m_font(font)
    , m_metrics(m_font)
    , m_height(m_metrics.height())
    , m_ascent(m_metrics.ascent())
{
}

double MeasuredFont::width(const QString& text) const
{
    // Texts are few (labels, titles); a cache grown by endless zooming is
    // simply started again.
    constexpr qsizetype most_widths = 1000;
    if (const auto found = m_widths.constFind(text); found != m_widths.constEnd())
        return *found;
    if (m_widths.size() >= most_widths)
        m_widths.clear();
    return *m_widths.insert(text, m_metrics.horizontalAdvance(text));
}

} // namespace orv::foundation::plot::detail
