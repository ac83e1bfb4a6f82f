/*
 * Stores the marker's rectangle and announces changes through area_changed; placing the item on
 * screen is left to whoever follows that signal.
 */
#include "foundation/plot/plotmarker.h"

namespace orv::foundation::plot {
namespace detail {

struct PlotMarkerPrivate
{
    PlotMarker* owner = nullptr;
    QRectF area{0.0, 0.0, 0.0, 0.0};
};

} // namespace detail

PlotMarker::PlotMarker(QQuickItem* parent)
    : QQuickItem(parent)
    , d(std::make_unique<detail::PlotMarkerPrivate>())
{
    d->owner = this;
}

PlotMarker::~PlotMarker() = default;

QRectF PlotMarker::area() const
{
    return d->area;
}

void PlotMarker::set_origin(const QPointF& origin)
{
    // The size stays: an area at (0, 0) of size 4 x 2 moved to (1, 5) still measures 4 x 2.
    d->area.moveTopLeft(origin);
    emit area_changed(d->area);
}

void PlotMarker::set_area(const QRectF& area)
{
    // QRectF compares fuzzily, a zero component by absolute difference.
    if (d->area == area)
        return;
    d->area = area;
    emit area_changed(d->area);
}

} // namespace orv::foundation::plot
