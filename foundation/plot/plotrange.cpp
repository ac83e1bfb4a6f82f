#include "foundation/plot/plotrange.h"

namespace orv::foundation::plot {
namespace detail {

struct PlotRangePrivate
{
    PlotRange* owner = nullptr;
    double left = 0.0;
    double right = 1.0;
    double top = 1.0;
    double bottom = 0.0;

    // Stores value unless it equals stored fuzzily (0 equals only 0);
    // returns whether it changed.
    static bool store_range_value(double& stored, double value)
    {
        if (qFuzzyCompare(stored, value))
            return false;
        stored = value;
        return true;
    }
};

} // namespace detail

PlotRange::PlotRange(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<detail::PlotRangePrivate>())
{
    d->owner = this;
    connect(this, &PlotRange::left_changed, this, &PlotRange::changed);
    connect(this, &PlotRange::right_changed, this, &PlotRange::changed);
    connect(this, &PlotRange::top_changed, this, &PlotRange::changed);
    connect(this, &PlotRange::bottom_changed, this, &PlotRange::changed);
}

PlotRange::~PlotRange() = default;

double PlotRange::left() const
{
    return d->left;
}

double PlotRange::right() const
{
    return d->right;
}

double PlotRange::top() const
{
    return d->top;
}

double PlotRange::bottom() const
{
    return d->bottom;
}

void PlotRange::set_left(double left)
{
    if (detail::PlotRangePrivate::store_range_value(d->left, left))
        emit left_changed(d->left);
}

void PlotRange::set_right(double right)
{
    if (detail::PlotRangePrivate::store_range_value(d->right, right))
        emit right_changed(d->right);
}

void PlotRange::set_top(double top)
{
    if (detail::PlotRangePrivate::store_range_value(d->top, top))
        emit top_changed(d->top);
}

void PlotRange::set_bottom(double bottom)
{
    if (detail::PlotRangePrivate::store_range_value(d->bottom, bottom))
        emit bottom_changed(d->bottom);
}

void PlotRange::set_x_range(double left, double right)
{
    set_left(left);
    set_right(right);
}

void PlotRange::set_y_range(double bottom, double top)
{
    set_top(top);
    set_bottom(bottom);
}

void PlotRange::move_x(double dx)
{
    const double old_right = d->right;
    set_left(d->left + dx);
    set_right(old_right + dx);
}

void PlotRange::move_y(double dy)
{
    const double old_bottom = d->bottom;
    set_top(d->top + dy);
    set_bottom(old_bottom + dy);
}

} // namespace orv::foundation::plot
