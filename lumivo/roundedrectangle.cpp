/*
 * Paints a rectangle with separately rounded corners as up to two filled paths: the inner area in
 * the fill colour and the ring around it in the border colour. Setters store their values and emit
 * a change signal, and the constructor ties those signals to update(), so no setter asks for a
 * repaint itself. Radii are kept as given and limited only in paint(), where the item's size is
 * known.
 */
#include "lumivo/roundedrectangle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <optional>

namespace orv::lumivo {
namespace detail {

struct RoundedRectanglePrivate
{
    QColor color = Qt::white;
    qreal radius = 0;
    // Indexed by Corner, whose order differs from that of RoundedRectangleRadii. An empty slot
    // means the corner follows `radius`.
    std::array<std::optional<qreal>, 4> corners;
    // Owned by the item through the QObject parent, not by this struct.
    RoundedRectangleBorder* border = nullptr;
};

// The radii in the order top left, top right, bottom right, bottom left.
struct RoundedRectangleRadii
{
    qreal top_left = 0;
    qreal top_right = 0;
    qreal bottom_right = 0;
    qreal bottom_left = 0;

    // Radii for an outline moved inwards by `amount`, so that both curves share a centre: 20
    // shrunk by 4 gives 16. A radius not above `amount` becomes 0, a square corner.
    RoundedRectangleRadii shrunk_by(qreal amount) const
    {
        const auto less = [amount](qreal r) { return std::max<qreal>(0, r - amount); };
        return {less(top_left), less(top_right), less(bottom_right), less(bottom_left)};
    }
};

// The outline of `rect` with each corner rounded by its radius, clockwise
// from the top edge.
QPainterPath rounded_rectangle_path(const QRectF& rect, const RoundedRectangleRadii& radii)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const qreal left = rect.left();
    const qreal top = rect.top();
    const qreal right = rect.right();
    const qreal bottom = rect.bottom();
    // Each line stops one radius short of its corner, and a quarter arc of sweep -90 leads
    // clockwise into the next edge. With radius 0 the arc is left out and the two lines meet in
    // the corner.
    path.moveTo(left + radii.top_left, top);
    path.lineTo(right - radii.top_right, top);
    if (radii.top_right > 0)
        path.arcTo(right - 2 * radii.top_right, top, 2 * radii.top_right, 2 * radii.top_right, 90, -90);
    path.lineTo(right, bottom - radii.bottom_right);
    if (radii.bottom_right > 0)
        path.arcTo(right - 2 * radii.bottom_right, bottom - 2 * radii.bottom_right, 2 * radii.bottom_right,
                   2 * radii.bottom_right, 0, -90);
    path.lineTo(left + radii.bottom_left, bottom);
    if (radii.bottom_left > 0)
        path.arcTo(left, bottom - 2 * radii.bottom_left, 2 * radii.bottom_left, 2 * radii.bottom_left, 270, -90);
    path.lineTo(left, top + radii.top_left);
    if (radii.top_left > 0)
        path.arcTo(left, top, 2 * radii.top_left, 2 * radii.top_left, 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace detail

RoundedRectangleBorder::RoundedRectangleBorder(QObject* parent)
    : QObject(parent)
{
}

qreal RoundedRectangleBorder::width() const
{
    return m_width;
}

void RoundedRectangleBorder::set_width(qreal width)
{
    width = std::max<qreal>(0, width);
    // qFuzzyCompare compares relative to the size of the values, which does not work against 0,
    // the default width; adding 1 to both sides avoids that.
    if (qFuzzyCompare(m_width + 1, width + 1))
        return;
    m_width = width;
    emit changed();
}

QColor RoundedRectangleBorder::color() const
{
    return m_color;
}

void RoundedRectangleBorder::set_color(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit changed();
}

RoundedRectangle::RoundedRectangle(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<detail::RoundedRectanglePrivate>())
{
    setAntialiasing(true);
    d->border = new RoundedRectangleBorder(this);
    // The border is a separate object, so its changes reach the painted item only through this
    // connection.
    connect(d->border, &RoundedRectangleBorder::changed, this, [this] { update(); });
    connect(this, &RoundedRectangle::color_changed, this, [this] { update(); });
    connect(this, &RoundedRectangle::radii_changed, this, [this] { update(); });
}

RoundedRectangle::~RoundedRectangle() = default;

QColor RoundedRectangle::color() const
{
    return d->color;
}

void RoundedRectangle::set_color(const QColor& color)
{
    if (d->color == color)
        return;
    d->color = color;
    emit color_changed();
}

qreal RoundedRectangle::radius() const
{
    return d->radius;
}

void RoundedRectangle::set_radius(qreal radius)
{
    if (qFuzzyCompare(d->radius + 1, radius + 1))
        return;
    d->radius = radius;
    emit radii_changed();
}

qreal RoundedRectangle::corner_radius(Corner corner) const
{
    return d->corners.at(corner).value_or(d->radius);
}

void RoundedRectangle::set_corner_radius(Corner corner, qreal radius)
{
    auto& slot = d->corners.at(corner);
    // An empty slot is filled even when the value equals `radius`, because the corner then stops
    // following it: with `radius` 8, setting a corner to 8 keeps it at 8 when `radius` becomes 12.
    if (slot && qFuzzyCompare(*slot + 1, radius + 1))
        return;
    slot = radius;
    emit radii_changed();
}

void RoundedRectangle::reset_corner_radius(Corner corner)
{
    auto& slot = d->corners.at(corner);
    if (!slot)
        return;
    slot.reset();
    emit radii_changed();
}

RoundedRectangleBorder* RoundedRectangle::border() const
{
    return d->border;
}

void RoundedRectangle::paint(QPainter* painter)
{
    const QRectF bounds = boundingRect();
    if (bounds.isEmpty())
        return;
    // At half the shorter side two neighbouring arcs just meet and cannot overlap: a 100x40 item
    // has the limit 20, so a radius of 30 is drawn as 20.
    const qreal limit = std::min(bounds.width(), bounds.height()) / 2;
    const auto limited = [limit](qreal r) { return std::clamp<qreal>(r, 0, limit); };
    // The initializers must follow the member order of the struct, with bottom right before bottom
    // left.
    const detail::RoundedRectangleRadii radii{limited(top_left_radius()), limited(top_right_radius()),
                                              limited(bottom_right_radius()), limited(bottom_left_radius())};
    // The border lies inside the edge, never wider than half the shorter side.
    const qreal border_width = std::min(d->border->width(), limit);
    // A border of 4 in a 100x40 item leaves 92x32. At the full limit of 20 the inner rectangle has
    // no height, its path is empty and the border colour covers the whole shape.
    const QRectF inner = bounds.adjusted(border_width, border_width, -border_width, -border_width);
    const QPainterPath outer_path = detail::rounded_rectangle_path(bounds, radii);
    const QPainterPath inner_path = detail::rounded_rectangle_path(inner, radii.shrunk_by(border_width));

    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setPen(Qt::NoPen);
    // With a border only the inner area is filled, so a translucent border shows what lies behind
    // the item, not the fill colour.
    if (d->color.alpha() > 0)
        painter->fillPath(border_width > 0 ? inner_path : outer_path, d->color);
    if (border_width > 0 && d->border->color().alpha() > 0)
        painter->fillPath(outer_path.subtracted(inner_path), d->border->color());
}

} // namespace orv::lumivo
