#pragma once

#include <QList>

namespace orv::foundation::plot::detail {

// A scale division: the bounds of an axis and its major and minor ticks.
// The bounds may be inverted (lower > upper); a division built from unusable
// bounds has no ticks.
class ScaleDiv
{
public:
    ScaleDiv() = default;
    ScaleDiv(double lower, double upper, QList<double> majors = {}, QList<double> minors = {})
        : m_lower(lower)
        , m_upper(upper)
        , m_majors(std::move(majors))
        , m_minors(std::move(minors))
    {
    }

    double lower_bound() const { return m_lower; }
    double upper_bound() const { return m_upper; }
    double range() const { return m_upper - m_lower; }
    const QList<double>& majors() const { return m_majors; }
    const QList<double>& minors() const { return m_minors; }

    // Whether value lies between the bounds (either order), ends included.
    bool contains(double value) const
    {
        return m_lower <= m_upper ? m_lower <= value && value <= m_upper
                                  : m_upper <= value && value <= m_lower;
    }

    // Swaps the bounds and reverses the tick lists.
    void invert();

    friend bool operator==(const ScaleDiv&, const ScaleDiv&) = default;

private:
    double m_lower = 0.0;
    double m_upper = 0.0;
    QList<double> m_majors;
    QList<double> m_minors;
};

} // namespace orv::foundation::plot::detail
