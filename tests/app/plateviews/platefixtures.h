#pragma once

#include <QObject>
#include <QVariantList>

namespace orv::test {

class ViewRig;

// What the plate view tests need beyond QML, as the context object
// "plateFixtures" of every engine: heat-map models over evaluated 96-well
// absorbance assays, which this build only makes for plate readouts.
class PlateFixtures : public QObject
{
    Q_OBJECT

public:
    explicit PlateFixtures(QObject* parent);

    // The plate result model of a new 96-well absorbance assay whose layout
    // holds one sample per well, after one endpoint readout with `values`
    // (well 0 first; null or a missing entry leaves a well without a value)
    // and its evaluation. The model belongs to this object.
    Q_INVOKABLE QObject* evaluatedPlateModel(const QVariantList& values);
};

} // namespace orv::test
