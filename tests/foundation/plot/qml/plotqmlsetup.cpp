// Gives the plot QML tests "plotFiller", which fills curves from code.
#include "plotfiller.h"

#include "qmltestsetup.h"

#include <QQmlContext>

namespace {

const orv::test::QmlEngineSetup plot_qml_setup([](QQmlEngine& engine) {
    engine.rootContext()->setContextProperty(QStringLiteral("plotFiller"), new orv::test::PlotFiller(&engine));
});

} // namespace
