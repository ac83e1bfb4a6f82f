/*
 * Gives each QML engine a `plateFixtures` context object, owned by the view rig. Its one invokable
 * builds a protocol, an assay and a readout in turn, evaluates them and returns a result model
 * over the assay.
 */
#include "platefixtures.h"

#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/plateevaluationgraph.h"
#include "data/assay/plateresultmodel.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "readoutcontroller.h"
#include "viewrig.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <chrono>
#include <limits>
#include <memory>

namespace orv::test {

namespace {

const ViewRigExtension plate_fixtures_extension([](QQmlEngine& engine, ViewRig& rig) {
    engine.rootContext()->setContextProperty(QStringLiteral("plateFixtures"), new PlateFixtures(&rig));
});

::data::assay::PlateMeasurement readout_of(const QVariantList& values)
{
    const orv::foundation::util::timepoint taken{std::chrono::seconds{1'780'000'000}};
    ::data::assay::PlateMeasurement readout;
    for (const QVariant& value : values) {
        const double number = value.isNull() ? std::numeric_limits<double>::quiet_NaN() : value.toDouble();
        readout.values.push_back({number, taken, "OD 450"});
    }
    return readout;
}

} // namespace

PlateFixtures::PlateFixtures(QObject* parent)
    : QObject(parent)
{
}

QObject* PlateFixtures::evaluatedPlateModel(const QVariantList& values)
{
    auto protocol = std::make_shared<::data::protocol::kelvant::KelvantProtocol>();
    detail::fill_plate_with_unknown_labels(protocol.get());
    auto assay = std::make_shared<::data::assay::kelvant::KelvantAssay>(*protocol);
    assay->add_endpoint_measurement(readout_of(values));
    ::data::assay::PlateEvaluationGraph graph(assay);
    // The graph lives only in this call, so the evaluation has to run before the model is built
    // and returned.
    graph.update();
    return new ::data::assay::PlateResultModel(assay, this);
}

} // namespace orv::test
