#include "foundation/plot/scalespy.h"

namespace orv::foundation::plot {
namespace detail {

struct ScaleSpyPrivate
{
    ScaleSpy* owner = nullptr;
    ScaleMap x_map;
    ScaleMap y_map;
};

} // namespace detail

ScaleSpy::ScaleSpy()
    : detail::PlotItem(0.0)
    , d(std::make_unique<detail::ScaleSpyPrivate>())
{
    d->owner = this;
}

ScaleSpy::~ScaleSpy() = default;

const detail::ScaleMap& ScaleSpy::x_map() const
{
    return d->x_map;
}

const detail::ScaleMap& ScaleSpy::y_map() const
{
    return d->y_map;
}

void ScaleSpy::draw(QPainter&, const detail::ScaleMap& x_map, const detail::ScaleMap& y_map,
                    const QRectF&)
{
    if (!(d->x_map == x_map))
        d->x_map = x_map;
    if (!(d->y_map == y_map))
        d->y_map = y_map;
}

} // namespace orv::foundation::plot
