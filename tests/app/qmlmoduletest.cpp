// The application's QML modules as the engine reads them from the resources
// and registers them.
#include "devicesqml/deviceforeign.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

#include <memory>

namespace {

QStringList module_qmldir_lines(const QString& path)
{
    QFile qmldir(path);
    if (!qmldir.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(qmldir.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void expect_qmldir_lines(const QStringList& lines, std::initializer_list<const char*> expected)
{
    for (const char* line : expected)
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line << "\n" << lines.join('\n').toStdString();
}

TEST(AppQmlModule, QmldirHoldsTheModulesFixedLines)
{
    const QStringList lines = module_qmldir_lines(QStringLiteral(":/qt/qml/Orvane/App/qmldir"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("module Orvane.App"));
    expect_qmldir_lines(lines, {"typeinfo app.qmltypes", "prefer :/qt/qml/Orvane/App/", "depends QtQuick", "Main 1.0 Main.qml"});
}

// The QML tools read the types of the application's classes' bases and
// properties from the modules named here.
TEST(AppQmlModule, QmldirNamesTheModulesOfTheTypesItsClassesUse)
{
    expect_qmldir_lines(module_qmldir_lines(QStringLiteral(":/qt/qml/Orvane/App/qmldir")),
                 {"depends Orvane.Foundation", "depends Orvane.Devices"});
}

TEST(DevicesQmlModule, QmldirNamesItsTypeInformation)
{
    const QStringList lines = module_qmldir_lines(QStringLiteral(":/qt/qml/Orvane/Devices/qmldir"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("module Orvane.Devices"));
    expect_qmldir_lines(lines, {"typeinfo devices.qmltypes"});
}

std::unique_ptr<QObject> create_from_qml(QQmlEngine& engine, const QByteArray& source, QString* errors)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/devicesqmlmoduletest.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (errors)
        *errors = component.errorString();
    return object;
}

// Start-up's registration: the uncreatable Device of "Orvane.Devices" 1.0,
// with its enumerations reachable by name.
TEST(DevicesQmlModule, RegistersTheUncreatableDeviceWithItsEnumerations)
{
    qml_register_types_Orvane_Devices();
    QQmlEngine engine;
    QString errors;
    const auto object = create_from_qml(engine, "import QtQml\nimport Orvane.Devices 1.0\n"
                                       "QtObject { property int feature: Device.DF_Calibration }",
                               &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    EXPECT_EQ(object->property("feature").toInt(), static_cast<int>(orv::devices::Device::DF_Calibration));

    // The engine's own text: the reason given with the type is empty.
    EXPECT_FALSE(create_from_qml(engine, "import Orvane.Devices\nDevice {}", &errors));
    EXPECT_TRUE(errors.contains(QStringLiteral("Type cannot be created in QML."))) << errors.toStdString();
}

} // namespace
