#pragma once

#include "foundation/plot/detail/scalemap.h"
#include "foundation/plot/detail/seriesdata.h"

#include <functional>

namespace orv::foundation::plot::detail {

// Samples a function y = f(x) across the canvas of an x map: 10 * count
// samples (count being the plot's width in whole pixels), spread over the
// canvas widened by a twentieth of its width on each side. Sample i lies at
// the pixel (p1 - m) + i * (w + 2m + 1) / (10 * count) with w = |p2 - p1| and
// m = w / 20, mapped back to a value. Takes no part in auto scaling. The
// samples are computed once, when first read.
class FunctionPointData : public SeriesData
{
public:
    static constexpr std::size_t samples_per_pixel = 10;

    FunctionPointData(std::function<double(double)> function, std::size_t count, const ScaleMap& x_map);

    // Replaces the function; the samples are computed anew.
    void set_image_function(std::function<double(double)> function);

    double x(std::size_t index) const;
    // f(x); NaN without a function.
    double y(double x) const;

    std::size_t size() const override { return m_size; }
    std::span<const QPointF> samples() const override;
    QRectF bounding_rect() const override { return QRectF(0.0, 0.0, -1.0, -1.0); }

private:
    std::function<double(double)> m_function;
    std::size_t m_size;
    ScaleMap m_x_map;
    mutable std::vector<QPointF> m_samples;
    mutable bool m_computed = false;
};

} // namespace orv::foundation::plot::detail
