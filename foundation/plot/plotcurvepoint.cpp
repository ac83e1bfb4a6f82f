/*
 * Holds the values of one picked sample, copied in at construction and only read afterwards, so
 * the object does not depend on the curve it came from.
 */
#include "foundation/plot/plotcurvepoint.h"

namespace orv::foundation::plot {
namespace detail {

// Filled by position in the constructor: swapping the two QPointF members would still compile but
// exchange their values.
struct PlotCurvePointPrivate
{
    PlotCurvePoint* owner = nullptr;
    QColor color;
    QPointF logical;
    QPointF screen;
};

} // namespace detail

PlotCurvePoint::PlotCurvePoint(const QColor& color, const QPointF& logical, const QPointF& screen)
    : d(std::make_unique<detail::PlotCurvePointPrivate>(detail::PlotCurvePointPrivate{this, color, logical, screen}))
{
}

PlotCurvePoint::~PlotCurvePoint() = default;

QColor PlotCurvePoint::color() const
{
    return d->color;
}

QPointF PlotCurvePoint::logical() const
{
    return d->logical;
}

QPointF PlotCurvePoint::screen() const
{
    return d->screen;
}

} // namespace orv::foundation::plot
