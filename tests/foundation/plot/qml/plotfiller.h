#pragma once

#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"

#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QVariantList>

#include <vector>

namespace orv::test {

// Fills curves from code, as the application does, for QML tests that
// declare their curves: points go through the span overload of set_samples.
// Also hands out point lists of a type that is not a script array but
// converts to a list of points (a QPolygonF, whose conversion the test
// program registers).
class PlotFiller : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void set_points(orv::foundation::plot::PlotCurve* curve, const QVariantList& points) const
    {
        std::vector<QPointF> samples;
        for (const QVariant& point : points)
            samples.push_back(point.toPointF());
        curve->set_samples(std::span<const QPointF>(samples));
    }

    // Pairs of numbers (x, y, x, y, ...) as a polygon.
    Q_INVOKABLE QVariant point_polygon(const QVariantList& coordinates) const
    {
        QPolygonF polygon;
        for (qsizetype i = 0; i + 1 < coordinates.size(); i += 2)
            polygon.append(QPointF(coordinates[i].toDouble(), coordinates[i + 1].toDouble()));
        return QVariant::fromValue(polygon);
    }
};

} // namespace orv::test
