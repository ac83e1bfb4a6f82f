#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace orv::test {

class ViewRig;

// What the analysis-editor tests need beyond QML, as the context object
// "analysisFixtures" of every engine: stored results made with a protocol,
// stored through the assay data manager of the protocol's kind, so that the
// protocol controller lists them as it lists any stored result. Each engine
// also stores and offers the 96-well absorbance protocols and assays.
class AnalysisFixtures : public QObject
{
    Q_OBJECT

public:
    explicit AnalysisFixtures(ViewRig& rig);

    // Stores a result named `name` made with a copy of `protocol` (a
    // single-sample or 96-well absorbance protocol), lists it first and gives
    // it the fitted parameter values `fitted`, in the order of the method's
    // parameters; false for any other protocol or too many values.
    Q_INVOKABLE bool store_result(QObject* protocol, const QString& name, const QVariantList& fitted) const;
    // Places a standards component of a 96-well protocol on the plate, row i
    // in well i with the concentration `concentrations[i]`, a cell left
    // empty where that is not a number; false for any other protocol.
    Q_INVOKABLE bool place_standards(QObject* protocol, const QVariantList& concentrations) const;

private:
    ViewRig& m_rig;
};

} // namespace orv::test
