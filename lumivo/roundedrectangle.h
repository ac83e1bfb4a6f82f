/*
 * Declares a QML item with a fill colour, a common radius, four corner radii and a grouped border
 * object. The public corner accessors are thin wrappers that pass a Corner value to three private
 * methods, which hold the actual rules. Changes are told by signals: one for the fill colour, one
 * shared by all radii, and one on the border object for both of its properties.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::lumivo {

namespace detail {
// Complete only in the source file, so the item's destructor has to be defined there as well.
struct RoundedRectanglePrivate;
}

// The border of a RoundedRectangle, drawn inside its edge.
class RoundedRectangleBorder : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE set_width NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY changed FINAL)

public:
    explicit RoundedRectangleBorder(QObject* parent = nullptr);

    qreal width() const;
    // Negative widths are stored as 0.
    void set_width(qreal width);
    QColor color() const;
    void set_color(const QColor& color);

signals:
    // Emitted only when a stored value really changes; the owning item repaints on it.
    void changed();

private:
    // At 0 no border is drawn, whatever its colour.
    qreal m_width = 0;
    QColor m_color = Qt::black;
};

// A filled rectangle with its own radius at each corner and an optional
// border, painted antialiased. A corner whose radius was never set (or was
// reset) follows `radius`; every radius is limited to half the shorter side.
class RoundedRectangle : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY color_changed FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY radii_changed FINAL)
    Q_PROPERTY(qreal topLeftRadius READ top_left_radius WRITE set_top_left_radius RESET reset_top_left_radius
                   NOTIFY radii_changed FINAL)
    Q_PROPERTY(qreal topRightRadius READ top_right_radius WRITE set_top_right_radius RESET reset_top_right_radius
                   NOTIFY radii_changed FINAL)
    Q_PROPERTY(qreal bottomLeftRadius READ bottom_left_radius WRITE set_bottom_left_radius
                   RESET reset_bottom_left_radius NOTIFY radii_changed FINAL)
    Q_PROPERTY(qreal bottomRightRadius READ bottom_right_radius WRITE set_bottom_right_radius
                   RESET reset_bottom_right_radius NOTIFY radii_changed FINAL)
    Q_PROPERTY(orv::lumivo::RoundedRectangleBorder* border READ border CONSTANT FINAL)

public:
    // The values serve as indices into the array of four corner radii, so the two must be changed
    // together.
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    explicit RoundedRectangle(QQuickItem* parent = nullptr);
    ~RoundedRectangle() override;

    QColor color() const;
    void set_color(const QColor& color);

    // Changing this also changes what the corner getters return for corners without a radius of
    // their own.
    qreal radius() const;
    void set_radius(qreal radius);
    // The getters return the radius as set, which may be larger than the one painted.
    qreal top_left_radius() const { return corner_radius(TopLeft); }
    void set_top_left_radius(qreal radius) { set_corner_radius(TopLeft, radius); }
    // QML calls the reset methods when `undefined` is assigned to the property.
    void reset_top_left_radius() { reset_corner_radius(TopLeft); }
    qreal top_right_radius() const { return corner_radius(TopRight); }
    void set_top_right_radius(qreal radius) { set_corner_radius(TopRight, radius); }
    void reset_top_right_radius() { reset_corner_radius(TopRight); }
    qreal bottom_left_radius() const { return corner_radius(BottomLeft); }
    void set_bottom_left_radius(qreal radius) { set_corner_radius(BottomLeft, radius); }
    void reset_bottom_left_radius() { reset_corner_radius(BottomLeft); }
    qreal bottom_right_radius() const { return corner_radius(BottomRight); }
    void set_bottom_right_radius(qreal radius) { set_corner_radius(BottomRight, radius); }
    void reset_bottom_right_radius() { reset_corner_radius(BottomRight); }

    // The pointer stays the same for the item's lifetime, hence CONSTANT; changes inside the
    // border are told by its own signal.
    RoundedRectangleBorder* border() const;

    void paint(QPainter* painter) override;

signals:
    void color_changed();
    // Shared by all five radius properties, since a new `radius` can alter each corner that
    // follows it.
    void radii_changed();

private:
    qreal corner_radius(Corner corner) const;
    void set_corner_radius(Corner corner, qreal radius);
    // Does nothing, and emits nothing, for a corner that has no radius of its own.
    void reset_corner_radius(Corner corner);

    std::unique_ptr<detail::RoundedRectanglePrivate> d;
};

} // namespace orv::lumivo
