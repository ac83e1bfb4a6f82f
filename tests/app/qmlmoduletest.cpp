// The application module's qmldir as the engine reads it from the resources.
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(AppQmlModule, QmldirHoldsTheModulesFixedLines)
{
    QFile qmldir(QStringLiteral(":/qt/qml/Orvane/App/qmldir"));
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(qmldir.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("module Orvane.App"));
    for (const char* fixed : {"typeinfo app.qmltypes", "prefer :/qt/qml/Orvane/App/", "depends QtQuick",
                              "Main 1.0 Main.qml"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(fixed))) << fixed << "\n" << lines.join('\n').toStdString();
}

} // namespace
