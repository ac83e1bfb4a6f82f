#pragma once

#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>

#include <vector>

namespace orv::test {

// Fills curves from code, as the application does, for QML tests that
// declare their curves: points go through the span overload of set_samples.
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
};

} // namespace orv::test
