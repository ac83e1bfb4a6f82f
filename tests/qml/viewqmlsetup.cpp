// The QML test programs of the application's views: the application's module
// is a static plug-in, imported as the program does; the English catalogue
// is installed, and every engine gets "formulaTest" for formulas and
// variable tables.
#include "formulatesthelper.h"

#include "app/applog.h"
#include "qmltestsetup.h"
#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace {

const orv::test::QmlEngineSetup view_qml_setup([](QQmlEngine& engine) {
    orv::test::enable_app_log();
    static QTranslator catalogue;
    if (catalogue.isEmpty() && load_translation(catalogue, QLocale(QStringLiteral("en"))))
        QCoreApplication::installTranslator(&catalogue);
    engine.rootContext()->setContextProperty(QStringLiteral("formulaTest"), new orv::test::FormulaTestHelper(&engine));
});

} // namespace
