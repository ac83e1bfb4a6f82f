#include "foundation/plot/detail/seriesdata.h"

#include <algorithm>
#include <cmath>

namespace orv::foundation::plot::detail {

namespace {

// The rectangle around the finite points, leaving out points at zero or below
// on an axis of positive values; a rectangle of negative size without any.
QRectF bounds_of(const std::vector<QPointF>& points, bool positive_x, bool positive_y)
{
    bool any = false;
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    for (const QPointF& point : points) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            continue;
        if ((positive_x && !(point.x() > 0.0)) || (positive_y && !(point.y() > 0.0)))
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
    return any ? QRectF(left, top, right - left, bottom - top) : QRectF(1.0, 1.0, -2.0, -2.0);
}

} // namespace

PointSeriesData::PointSeriesData(std::vector<QPointF> points)
    : m_points(std::move(points))
    , m_bounding_rect(bounds_of(m_points, false, false))
{
}

QRectF PointSeriesData::drawable_bounding_rect(bool positive_x, bool positive_y) const
{
    return positive_x || positive_y ? bounds_of(m_points, positive_x, positive_y) : m_bounding_rect;
}

} // namespace orv::foundation::plot::detail
