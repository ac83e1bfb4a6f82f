// Gives the plot QML tests "plotFiller", which fills curves from code, and
// lets a QPolygonF convert to a list of points.
#include "plotfiller.h"

#include "qmltestsetup.h"

#include <QMetaType>
#include <QQmlContext>

namespace {

const orv::test::QmlEngineSetup plot_qml_setup([](QQmlEngine& engine) {
    if (!QMetaType::hasRegisteredConverterFunction<QPolygonF, QList<QPointF>>())
        QMetaType::registerConverter<QPolygonF, QList<QPointF>>([](const QPolygonF& p) { return QList<QPointF>(p); });
    engine.rootContext()->setContextProperty(QStringLiteral("plotFiller"), new orv::test::PlotFiller(&engine));
});

} // namespace
