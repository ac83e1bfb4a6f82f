/*
 * Turns a function into a fixed number of points spread evenly in pixels, not in values. samples()
 * fills a mutable cache on first use through x() and y(), and set_image_function() empties it.
 */
#include "foundation/plot/detail/functionpointdata.h"

#include <cmath>
#include <limits>

namespace orv::foundation::plot::detail {

FunctionPointData::FunctionPointData(std::function<double(double)> function, std::size_t count,
                                     const ScaleMap& x_map)
    : m_function(std::move(function))
    , m_size(samples_per_pixel * count)
    , m_x_map(x_map)
{
}

void FunctionPointData::set_image_function(std::function<double(double)> function)
{
    m_function = std::move(function);
    // Without this reset samples() would return the emptied cache. Clearing also invalidates spans
    // handed out earlier.
    m_computed = false;
    m_samples.clear();
}

double FunctionPointData::x(std::size_t index) const
{
    const double width = std::fabs(m_x_map.p2() - m_x_map.p1());
    const double margin = width / 20.0;
    // With p1 = 0, p2 = 200 and 2000 samples the margin is 10, so index 0 lies at pixel -10 and
    // index 1999 at about 210.9.
    const double pixel = (m_x_map.p1() - margin)
                         + static_cast<double>(index) * (width + 2.0 * margin + 1.0)
                               / static_cast<double>(m_size);
    return m_x_map.inv_transform(pixel);
}

double FunctionPointData::y(double x) const
{
    // Calling an empty std::function would throw.
    return m_function ? m_function(x) : std::numeric_limits<double>::quiet_NaN();
}

std::span<const QPointF> FunctionPointData::samples() const
{
    if (!m_computed) {
        m_samples.clear();
        m_samples.reserve(m_size);
        for (std::size_t i = 0; i < m_size; ++i) {
            const double value = x(i);
            m_samples.emplace_back(value, y(value));
        }
        m_computed = true;
    }
    return m_samples;
}

} // namespace orv::foundation::plot::detail
