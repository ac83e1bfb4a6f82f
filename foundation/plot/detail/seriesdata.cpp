#include "foundation/plot/detail/seriesdata.h"

#include <algorithm>
#include <cmath>

namespace orv::foundation::plot::detail {

PointSeriesData::PointSeriesData(std::vector<QPointF> points)
    : m_points(std::move(points))
    , m_bounding_rect(1.0, 1.0, -2.0, -2.0)
{
    bool any = false;
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    for (const QPointF& point : m_points) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
        if (!any) {
            left = right = point.x();
            top = bottom = point.y();
            any = true;
            continue;
        }
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    if (any)
        m_bounding_rect = QRectF(left, top, right - left, bottom - top);
}

} // namespace orv::foundation::plot::detail
