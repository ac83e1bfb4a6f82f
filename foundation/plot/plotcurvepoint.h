#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::foundation::plot {

namespace detail {
struct PlotCurvePointPrivate;
}

// A drawn sample found by Plot::nearest_point: the colour of its curve, its
// position in plot coordinates and a screen position. It never changes.
class PlotCurvePoint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QColor color READ color CONSTANT FINAL)
    Q_PROPERTY(QPointF logical READ logical CONSTANT FINAL)
    Q_PROPERTY(QPointF screen READ screen CONSTANT FINAL)

public:
    PlotCurvePoint(const QColor& color, const QPointF& logical, const QPointF& screen);
    ~PlotCurvePoint() override;

    QColor color() const;
    QPointF logical() const;
    QPointF screen() const;

private:
    std::unique_ptr<detail::PlotCurvePointPrivate> d;
};

} // namespace orv::foundation::plot
