#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::foundation::plot {

namespace detail {
struct PlotMarkerPrivate;
}

// An item that carries a rectangle in plot coordinates (x the left value,
// y the upper value, width to the right, height downwards in value). As a
// child item of a plot it is moved and sized to cover that rectangle.
class PlotMarker : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PlotMarker)
    Q_PROPERTY(QRectF area READ area WRITE set_area NOTIFY area_changed FINAL)

public:
    explicit PlotMarker(QQuickItem* parent = nullptr);
    ~PlotMarker() override;

    QRectF area() const;

signals:
    void area_changed(const QRectF& area);

public slots:
    // Moves the area's upper left corner; always emits area_changed.
    void set_origin(const QPointF& origin);
    void set_area(const QRectF& area);

private:
    std::unique_ptr<detail::PlotMarkerPrivate> d;
};

} // namespace orv::foundation::plot
