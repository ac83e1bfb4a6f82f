/*
 * Keeps the cached start value and pixel factor of a linear or logarithmic map in step with its
 * bounds: each setter stores its input and ends in update_factor(), and both transforms build on
 * that result.
 */
#include "foundation/plot/detail/scalemap.h"

#include <algorithm>
#include <cmath>

namespace orv::foundation::plot::detail {

void ScaleMap::set_transformation(ScaleTransformation transformation)
{
    m_transformation = transformation;
    // The bounds are held to the logarithmic range only while it applies.
    m_s1 = bounded(m_s1);
    m_s2 = bounded(m_s2);
    update_factor();
}

void ScaleMap::set_scale_interval(double s1, double s2)
{
    m_s1 = bounded(s1);
    m_s2 = bounded(s2);
    update_factor();
}

void ScaleMap::set_paint_interval(double p1, double p2)
{
    m_p1 = p1;
    m_p2 = p2;
    update_factor();
}

double ScaleMap::inv_transform(double position) const
{
    const double value = m_ts1 + (position - m_p1) / m_factor;
    return is_logarithmic() ? std::pow(10.0, value) : value;
}

double ScaleMap::transform_value(double value) const
{
    return is_logarithmic() ? std::log10(value) : value;
}

double ScaleMap::bounded(double value) const
{
    return is_logarithmic() && !std::isnan(value) ? std::clamp(value, log_min, log_max) : value;
}

void ScaleMap::update_factor()
{
    m_ts1 = transform_value(m_s1);
    const double ts2 = transform_value(m_s2);
    // A logarithmic scale of 1..1000 painted on 0..300 gives 300 / 3 = 100 pixels per decade, so
    // the value 10 lands at 100.
    m_factor = ts2 != m_ts1 ? (m_p2 - m_p1) / (ts2 - m_ts1) : 1.0;
}

} // namespace orv::foundation::plot::detail
