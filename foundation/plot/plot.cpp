/*
 * Drives an embedded plot widget from a Qt Quick item: property setters, child items and resizes
 * change the widget, and a single-shot timer gathers replot requests into one do_replot(). Samples
 * travel from the curves through update_samples(), which hands over point lists, replots so that
 * the bottom map is current, and only then builds function data from that map. With auto range on,
 * the computed axes flow back into the PlotRange; with it off, the range sets the axes. An open
 * bulk update holds back the sample update and the timed replot until finish_bulk_update().
 */
#include "foundation/plot/plot.h"

#include "foundation/plot/detail/functionpointdata.h"
#include "foundation/plot/detail/linearscaleengine.h"
#include "foundation/plot/detail/logscaleengine.h"
#include "foundation/plot/detail/plotprivate.h"
#include "foundation/plot/plotcurve.h"
#include "foundation/plot/plotmarker.h"

#include <QPainter>

#include <algorithm>

#include <cmath>

namespace orv::foundation::plot {
namespace detail {

namespace plot_item {

constexpr int replot_interval_ms = 10;
constexpr double curve_pen_width = 1.5;
constexpr int range_animation_ms = 200;

QPen axis_line_pen(const QColor& color)
{
    return QPen(QBrush(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// "title (unit)", or the title alone without a unit.
QString axis_title_text(const QString& title, const QString& unit)
{
    // The two-argument arg() fills both places in one pass, so a title that itself contains "%2"
    // is not replaced by the unit.
    return unit.isEmpty() ? QStringLiteral("%1").arg(title) : QStringLiteral("%1 (%2)").arg(title, unit);
}

// Refuses infinities as well as NaN: a PlotCurve drops at most the NaN points itself, so infinite
// coordinates do arrive here.
bool is_drawable_point(const QPointF& point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace plot_item

PlotPrivate::PlotPrivate(Plot* plot)
    : owner(plot)
    , curve_model(plot)
{
}

PlotPrivate::~PlotPrivate() = default;

// Leaves a running timer alone, so a request never pushes back a replot that is already due:
// requests at 0, 4 and 8 ms share the one at about 10 ms. Restarting the timer instead could hold
// off the replot for as long as requests keep coming.
void PlotPrivate::request_replot()
{
    if (!replot_timer.isActive())
        replot_timer.start();
}

// Runs when the timer fires. A hidden plot or an open bulk update drops the request rather than
// keeping it; itemChange() asks again once the plot is visible, and finish_bulk_update() once the
// bulk update ends.
void PlotPrivate::do_replot()
{
    if (!owner->isVisible() || bulk_update_active)
        return;
    ++replot_count;
    plot_widget.replot();
    // Markers are placed through the canvas maps, which the replot may just have changed, so they
    // follow it.
    layout_plot_marker_items();
    owner->update();
    // Publishes the scale the axes ended up with. If this runs update_scale() through
    // PlotRange::changed, no fixed scale is set there in auto mode, so the published range does
    // not feed back into the axes.
    if (auto_range) {
        const AxisInterval x = plot_widget.axis_interval(PlotAxis::Bottom);
        range.set_x_range(x.minimum, x.maximum);
        const AxisInterval y = plot_widget.axis_interval(PlotAxis::Left);
        range.set_y_range(y.minimum, y.maximum);
    }
}

void PlotPrivate::layout_plot_marker_items()
{
    // The maps of a drawing into the item's own rectangle.
    const ScaleMap x_map = plot_widget.canvas_map(PlotAxis::Bottom);
    const ScaleMap y_map = plot_widget.canvas_map(PlotAxis::Left);
    for (QQuickItem* child : owner->childItems()) {
        auto* marker = qobject_cast<PlotMarker*>(child);
        if (!marker)
            continue;
        const QRectF area = marker->area();
        const double left = x_map.transform(area.x());
        const double right = x_map.transform(area.x() + area.width());
        const double upper = y_map.transform(area.y());
        // The height is subtracted because an area hangs down from its upper value: y = 8 with
        // height 3 spans the values 8 to 5. Pixels grow downwards, so the position of 5 is the
        // larger one and lower - upper is the height in pixels.
        const double lower = y_map.transform(area.y() - area.height());
        marker->setPosition(QPointF(left, upper));
        marker->setSize(QSizeF(right - left, lower - upper));
    }
}

// Passes the range to the axes and then always goes through update_samples(), because function
// samples depend on the visible x scale. During a bulk update the axes are set at once and only
// the samples wait.
void PlotPrivate::update_scale()
{
    plot_widget.set_axis_auto_scale(PlotAxis::Bottom, auto_range);
    plot_widget.set_axis_auto_scale(PlotAxis::Left, auto_range);
    if (!auto_range) {
        plot_widget.set_axis_scale(PlotAxis::Bottom, range.left(), range.right());
        plot_widget.set_axis_scale(PlotAxis::Left, range.bottom(), range.top());
    }
    update_samples();
}

void PlotPrivate::update_samples()
{
    if (bulk_update_active) {
        // Only noted here: finish_bulk_update() then runs one full update, however many curves
        // have changed.
        samples_update_pending = true;
        return;
    }
    double largest_x = std::nan("");
    double largest_y = std::nan("");
    for (auto& [curve, curve_item] : curves) {
        // Function curves are emptied here too, so the replot below works from point lists alone;
        // they get their data back in the second loop. A hidden point curve stays empty until it
        // is shown, when visibleChanged brings it back here.
        if (curve->sample_data_type() != PlotCurve::point_samples || !curve->isVisible()) {
            curve_item->set_data(nullptr);
            continue;
        }
        // sample_vector() returns a copy, so erasing points here leaves the curve's own list, and
        // the sources kept beside it, unchanged.
        std::vector<QPointF> points = curve->sample_vector();
        std::erase_if(points, [](const QPointF& p) { return !plot_item::is_drawable_point(p); });
        for (const QPointF& point : points) {
            // NaN stands for "no point yet". std::max() is reached only with two real numbers, as
            // the non-finite points are already erased.
            largest_x = std::isnan(largest_x) ? point.x() : std::max(largest_x, point.x());
            largest_y = std::isnan(largest_y) ? point.y() : std::max(largest_y, point.y());
        }
        curve_item->set_samples(std::move(points));
    }
    // The upper margin is a twentieth of the largest value: points up to x = 200 set it to 10.
    // Without points the engine keeps the margins it has, and a logarithmic engine is left alone.
    if (!x_log && !std::isnan(largest_x))
        plot_widget.axis_scale_engine(PlotAxis::Bottom).set_margins(0.0, largest_x / 20.0);
    if (!y_log && !std::isnan(largest_y))
        plot_widget.axis_scale_engine(PlotAxis::Left).set_margins(0.0, largest_y / 20.0);

    // Replots at once instead of through the timer: canvas_map() below has to reflect the new
    // points and margins before the function data is built from it.
    plot_widget.replot();
    // One function sample per pixel of item width, rounded up: a width of 300.4 asks for 301, a
    // width of 0 for none.
    const auto sample_count = static_cast<std::size_t>(std::max(0.0, std::ceil(owner->width())));
    for (auto& [curve, curve_item] : curves) {
        if (curve->sample_data_type() != PlotCurve::function_samples)
            continue;
        // Built anew on each update, since the map and the sample count are given at construction
        // and either may be outdated after a zoom or resize.
        curve_item->set_data(std::make_unique<FunctionPointData>(
            curve->sample_function(), sample_count, plot_widget.canvas_map(PlotAxis::Bottom)));
    }
    // The direct replot ran before the function data existed, so another one is needed to show it.
    request_replot();
}

void PlotPrivate::update_plot_curve_style(const PlotCurve& curve, PlotCurveItem& curve_item)
{
    curve_item.set_pen(QPen(QBrush(curve.color()), plot_item::curve_pen_width, curve.pen_style(),
                            Qt::SquareCap, Qt::BevelJoin));
    // A curve set back to no symbol loses its circles.
    if (curve.symbol() == PlotCurve::Circle)
        curve_item.set_symbol(CircleSymbol{curve.color(), static_cast<double>(curve.symbol_size())});
    else
        curve_item.set_symbol(std::nullopt);
}

void PlotPrivate::register_plot_curve(PlotCurve* curve)
{
    auto curve_item = std::make_unique<PlotCurveItem>();
    update_plot_curve_style(*curve, *curve_item);
    curve_item->set_antialiased(true);
    curve_item->attach(&plot_widget);
    curve_item->set_visible(curve->isVisible());

    // The raw pointer stays valid when the unique_ptr moves into curves. The connections that
    // capture it are cut in unregister_plot_curve() and ~Plot() before the item is deleted.
    PlotCurveItem* item = curve_item.get();
    // With owner as the context object, a disconnect that names the curve and the plot also ends
    // these lambda connections.
    QObject::connect(curve, &PlotCurve::samples_changed, owner, [this] { update_samples(); });
    QObject::connect(curve, &QQuickItem::visibleChanged, owner, [this, curve, item] {
        item->set_visible(curve->isVisible());
        update_samples();
    });
    const auto restyle = [this, curve, item] {
        update_plot_curve_style(*curve, *item);
        request_replot();
    };
    QObject::connect(curve, &PlotCurve::color_changed, owner, restyle);
    QObject::connect(curve, &PlotCurve::pen_style_changed, owner, restyle);
    QObject::connect(curve, &PlotCurve::symbol_changed, owner, restyle);
    QObject::connect(curve, &PlotCurve::symbol_size_changed, owner, restyle);
    // The curve is only a QObject by now: the item is compared by address.
    QObject::connect(curve, &QObject::destroyed, owner,
                     [this, curve] { unregister_plot_curve(curve); });

    // Entered before update_samples(), which reaches only the curves in this list.
    curves.emplace_back(curve, std::move(curve_item));
    update_samples();
    request_replot();
    if (bulk_update_active)
        count_change_pending = true;
    else
        emit owner->count_changed();
}

// Reached from ~PlotCurve(), from a child leaving the plot and from destroyed, so it uses the
// curve as a QObject and an address only. The disconnect comes first: no later signal can then
// reach the item erased below, and a curve that has left does not come back through destroyed.
void PlotPrivate::unregister_plot_curve(PlotCurve* curve)
{
    QObject::disconnect(curve, nullptr, owner, nullptr);
    const auto entry = std::ranges::find_if(curves, [curve](const auto& e) { return e.first == curve; });
    if (entry != curves.end()) {
        entry->second->detach();
        curves.erase(entry);
        request_replot();
    }
    emit owner->count_changed();
}

// Compares addresses without casting item or calling into it, so item may be a child whose derived
// parts are already destroyed. Any item that is not a registered curve gives null.
PlotCurve* PlotPrivate::registered_curve(const QQuickItem* item) const
{
    const auto entry = std::ranges::find_if(curves, [item](const auto& e) { return e.first == item; });
    return entry != curves.end() ? entry->first : nullptr;
}

// Sets the two ends only; nothing is started here.
void PlotPrivate::start_range_animation_values(QPropertyAnimation* animation, double start, double end)
{
    animation->setStartValue(start);
    animation->setEndValue(end);
}

void PlotPrivate::update_x_axis_title()
{
    plot_widget.set_axis_title(PlotAxis::Bottom, plot_item::axis_title_text(x_title, x_unit));
    request_replot();
}

void PlotPrivate::update_y_axis_title()
{
    plot_widget.set_axis_title(PlotAxis::Left, plot_item::axis_title_text(y_title, y_unit));
    request_replot();
}

void PlotPrivate::set_zero_line_pens()
{
    vertical_zero_line.set_pen(plot_item::axis_line_pen(axis_color));
    horizontal_zero_line.set_pen(plot_item::axis_line_pen(axis_color));
}

void PlotPrivate::set_grid_pens()
{
    grid.set_major_pen(QPen(QBrush(grid_color), 1.0, Qt::SolidLine));
    grid.set_minor_pen(QPen(QBrush(grid_color), 1.0, Qt::DotLine));
}

// The new engine replaces the old one together with its margins. Callers set x_log or y_log first
// and call update_scale() afterwards, which gives a linear axis margins that fit its points.
void PlotPrivate::install_scale_engine(PlotAxis axis, bool logarithmic)
{
    if (logarithmic) {
        plot_widget.set_axis_scale_engine(axis, std::make_unique<LogScaleEngine>());
        return;
    }
    auto engine = std::make_unique<LinearScaleEngine>();
    // The x axis keeps its data clear of the right edge until samples set margins.
    if (axis == PlotAxis::Bottom)
        engine->set_margins(0.0, 1.0);
    plot_widget.set_axis_scale_engine(axis, std::move(engine));
}

} // namespace detail

Plot::Plot(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<detail::PlotPrivate>(this))
{
    using detail::PlotAxis;
    setAntialiasing(true);
    d->plot_widget.set_palette(QPalette(QColor(Qt::white)));
    connect(this, &QQuickPaintedItem::fillColorChanged, this,
            [this] { d->plot_widget.set_palette(QPalette(fillColor())); });
    // The first engine does not come from install_scale_engine(), so it gets the same starting
    // margins here.
    d->plot_widget.axis_scale_engine(PlotAxis::Bottom).set_margins(0.0, 1.0);

    d->scale_spy.attach(&d->plot_widget);
    d->set_grid_pens();
    d->grid.attach(&d->plot_widget);
    for (auto* line : {&d->vertical_zero_line, &d->horizontal_zero_line}) {
        line->set_z(d->grid.z() + 1.0);
        line->attach(&d->plot_widget);
    }
    d->set_zero_line_pens();
    d->plot_widget.set_border_color(d->axis_color);

    connect(&d->range, &PlotRange::changed, this, [this] { d->update_scale(); });
    d->replot_timer.setSingleShot(true);
    d->replot_timer.setInterval(detail::plot_item::replot_interval_ms);
    connect(&d->replot_timer, &QTimer::timeout, this, [this] { d->do_replot(); });

    const auto make_animation = [this](const char* property) {
        // Each animation writes one edge of the range by property name, so its steps reach the
        // axes through PlotRange::changed like any other range change. The group takes ownership
        // in addAnimation(); the returned pointers must not be deleted.
        auto* animation = new QPropertyAnimation(&d->range, property);
        animation->setEasingCurve(QEasingCurve::OutExpo);
        animation->setDuration(detail::plot_item::range_animation_ms);
        d->range_animation_group.addAnimation(animation);
        return animation;
    };
    d->left_animation = make_animation("left");
    d->right_animation = make_animation("right");
    d->top_animation = make_animation("top");
    d->bottom_animation = make_animation("bottom");
}

// Cuts the curves off while the private part still exists. Curves that are children of the plot
// are deleted later, by the base destructors, and a signal of theirs would otherwise run a lambda
// that holds the destroyed PlotPrivate.
Plot::~Plot()
{
    for (auto& [curve, curve_item] : d->curves) {
        curve_item->detach();
        disconnect(curve, nullptr, this, nullptr);
    }
}

bool Plot::x_log() const
{
    return d->x_log;
}

bool Plot::y_log() const
{
    return d->y_log;
}

bool Plot::y_axis_labels() const
{
    return d->plot_widget.axis_scale_draw(detail::PlotAxis::Left).labels_enabled();
}

bool Plot::x_axis_labels() const
{
    return d->plot_widget.axis_scale_draw(detail::PlotAxis::Bottom).labels_enabled();
}

bool Plot::show_grid() const
{
    return d->show_grid;
}

QColor Plot::grid_color() const
{
    return d->grid_color;
}

QColor Plot::axis_color() const
{
    return d->axis_color;
}

// Read from the widget's current layout. The matching change signal is sent by paint(), not by
// whatever altered the layout; bottom_inset() and canvas_rect() work the same way.
double Plot::left_inset() const
{
    return d->plot_widget.axis_extent(detail::PlotAxis::Left);
}

double Plot::bottom_inset() const
{
    return d->plot_widget.axis_extent(detail::PlotAxis::Bottom);
}

QRectF Plot::canvas_rect() const
{
    return d->plot_widget.canvas_rect();
}

QString Plot::x_title() const
{
    return d->x_title;
}

QString Plot::y_title() const
{
    return d->y_title;
}

QString Plot::x_unit() const
{
    return d->x_unit;
}

QString Plot::y_unit() const
{
    return d->y_unit;
}

// Points into the private part: the range lives exactly as long as the plot, and the caller must
// not delete it.
PlotRange* Plot::range() const
{
    return &d->range;
}

bool Plot::auto_range() const
{
    return d->auto_range;
}

QAbstractItemModel* Plot::curves() const
{
    return &d->curve_model;
}

int Plot::count() const
{
    return static_cast<int>(d->curves.size());
}

// Clears both pending marks, which is why the calls cannot nest: an inner begin would forget the
// changes noted since the outer one.
void Plot::begin_bulk_update()
{
    d->samples_update_pending = false;
    d->count_change_pending = false;
    d->bulk_update_active = true;
}

void Plot::finish_bulk_update()
{
    if (!d->bulk_update_active)
        return;
    // Has to be cleared before update_samples(), which would otherwise only mark itself pending
    // again.
    d->bulk_update_active = false;
    if (std::exchange(d->samples_update_pending, false))
        d->update_samples();
    if (std::exchange(d->count_change_pending, false))
        emit count_changed();
    d->request_replot();
}

void Plot::register_plot_curve(PlotCurve* curve)
{
    d->register_plot_curve(curve);
}

void Plot::unregister_plot_curve(PlotCurve* curve)
{
    d->unregister_plot_curve(curve);
}

PlotCurve* Plot::curve(int index)
{
    return index >= 0 && index < count() ? d->curves[static_cast<std::size_t>(index)].first : nullptr;
}

const PlotCurve* Plot::curve(int index) const
{
    return index >= 0 && index < count() ? d->curves[static_cast<std::size_t>(index)].first : nullptr;
}

void Plot::paint(QPainter* painter, const QRect& rect, const QBrush& background)
{
    if (background.style() != Qt::NoBrush)
        painter->fillRect(rect, background);
    d->plot_widget.render(*painter, rect);
}

void Plot::paint(QPainter* painter)
{
    paint(painter, boundingRect().toRect(), QBrush(fillColor()));
    // Rendering may have laid the widget out anew, so the markers and the three layout properties
    // are brought up to date after it. The signals go out on each paint, whether or not the values
    // differ.
    d->layout_plot_marker_items();
    emit left_inset_changed(left_inset());
    emit bottom_inset_changed(bottom_inset());
    emit canvas_rect_changed(canvas_rect());
}

void Plot::set_x_log(bool x_log)
{
    if (d->x_log == x_log)
        return;
    // The flag changes before update_scale() runs, because update_samples() reads it to decide
    // whether the axis gets margins. The engine is also swapped before that call, so that a fixed
    // scale is set with the new engine in place.
    d->x_log = x_log;
    emit x_log_changed(x_log);
    d->grid.enable_x_minor(x_log);
    d->install_scale_engine(detail::PlotAxis::Bottom, x_log);
    d->update_scale();
}

void Plot::set_y_log(bool y_log)
{
    if (d->y_log == y_log)
        return;
    d->y_log = y_log;
    emit y_log_changed(y_log);
    d->grid.enable_y_minor(y_log);
    d->install_scale_engine(detail::PlotAxis::Left, y_log);
    d->update_scale();
}

void Plot::set_x_axis_labels(bool show_axis_labels)
{
    auto& scale_draw = d->plot_widget.axis_scale_draw(detail::PlotAxis::Bottom);
    if (scale_draw.labels_enabled() == show_axis_labels)
        return;
    scale_draw.set_labels_enabled(show_axis_labels);
    emit x_axis_labels_changed(show_axis_labels);
}

void Plot::set_y_axis_labels(bool show_axis_labels)
{
    auto& scale_draw = d->plot_widget.axis_scale_draw(detail::PlotAxis::Left);
    if (scale_draw.labels_enabled() == show_axis_labels)
        return;
    scale_draw.set_labels_enabled(show_axis_labels);
    emit y_axis_labels_changed(show_axis_labels);
}

void Plot::set_show_grid(bool show_grid)
{
    if (d->show_grid == show_grid)
        return;
    d->show_grid = show_grid;
    emit show_grid_changed(show_grid);
    // The grid and both zero lines share one switch. They stay members of the private part while
    // hidden, so their pens can still be changed.
    auto* target = show_grid ? &d->plot_widget : nullptr;
    d->grid.attach(target);
    d->vertical_zero_line.attach(target);
    d->horizontal_zero_line.attach(target);
    d->request_replot();
}

void Plot::set_grid_color(const QColor& color)
{
    if (d->grid_color == color)
        return;
    d->grid_color = color;
    d->set_grid_pens();
    emit grid_color_changed(color);
    d->request_replot();
}

void Plot::set_axis_color(const QColor& color)
{
    if (d->axis_color == color)
        return;
    d->axis_color = color;
    d->set_zero_line_pens();
    d->plot_widget.set_border_color(color);
    emit axis_color_changed(color);
    d->request_replot();
}

void Plot::set_auto_range(bool enabled)
{
    if (d->auto_range == enabled)
        return;
    d->auto_range = enabled;
    emit auto_range_changed(enabled);
    // Switching auto range off fixes the axes to the range that do_replot() last copied from them,
    // so the view starts from the automatic scale.
    d->update_scale();
}

void Plot::set_x_title(const QString& x_title)
{
    if (d->x_title == x_title)
        return;
    d->x_title = x_title;
    emit x_title_changed(x_title);
    d->update_x_axis_title();
}

void Plot::set_y_title(const QString& y_title)
{
    if (d->y_title == y_title)
        return;
    d->y_title = y_title;
    emit y_title_changed(y_title);
    d->update_y_axis_title();
}

void Plot::set_x_unit(const QString& x_unit)
{
    if (d->x_unit == x_unit)
        return;
    d->x_unit = x_unit;
    emit x_unit_changed(x_unit);
    d->update_x_axis_title();
}

void Plot::set_y_unit(const QString& y_unit)
{
    if (d->y_unit == y_unit)
        return;
    d->y_unit = y_unit;
    emit y_unit_changed(y_unit);
    d->update_y_axis_title();
}

void Plot::replot()
{
    d->request_replot();
}

void Plot::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange) {
        if (auto* marker = qobject_cast<PlotMarker*>(value.item)) {
            d->markers.push_back(marker);
            // A changed area moves markers only. The canvas maps stay as they are, so no replot is
            // requested.
            connect(marker, &PlotMarker::area_changed, this, [this] { d->layout_plot_marker_items(); });
            d->layout_plot_marker_items();
        } else if (auto* curve = qobject_cast<PlotCurve*>(value.item)) {
            // Serves curves that are given to the plot after construction. One constructed with
            // the plot as parent is still a plain QQuickItem at this moment, fails the cast, and
            // registers itself in its own constructor.
            d->register_plot_curve(curve);
        }
    } else if (change == ItemChildRemovedChange) {
        // A child that is being destroyed leaves from its base destructor,
        // when its own class is gone: it is never cast, only looked up.
        if (std::erase(d->markers, value.item) > 0) {
            disconnect(value.item, nullptr, this, nullptr);
        } else if (PlotCurve* curve = d->registered_curve(value.item)) {
            d->unregister_plot_curve(curve);
        }
    } else if (change == ItemVisibleHasChanged && value.boolValue) {
        // Requests that came due while the plot was hidden were dropped by do_replot().
        d->request_replot();
    }
    QQuickPaintedItem::itemChange(change, value);
}

void Plot::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry)
{
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    // The widget works in whole pixels from the origin: 300.4 x 200.6 becomes 300 x 201. It needs
    // the new size before update_samples(), which replots and then takes the canvas map for the
    // functions.
    d->plot_widget.set_geometry(QRect(0, 0, qRound(new_geometry.width()), qRound(new_geometry.height())));
    d->update_samples();
}

} // namespace orv::foundation::plot
