#include "runui.h"

#include "foundation/logging/logger.h"
#include "quitsignalwatcher.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

int run_ui(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Pimrose"));
    QGuiApplication::setOrganizationName(QStringLiteral("Orvane"));
    QGuiApplication::setApplicationVersion(QStringLiteral("2026.6.0.1"));

    // A request to quit from the operating system ends the event loop the way
    // closing the last window does, so the program shuts down in order.
    QuitSignalWatcher quit_watcher;
    QObject::connect(&quit_watcher, &QuitSignalWatcher::quit_requested, &app, [](int signal_number) {
        orv::foundation::logging::detail::logger(log_c_default())
            ->info("Received signal {}, quitting", signal_number);
        QCoreApplication::quit();
    });

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvane/App/Main.qml")));
    return QGuiApplication::exec();
}
