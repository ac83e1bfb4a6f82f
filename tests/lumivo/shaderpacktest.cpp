/*
 * Checks that the compiled shaders and one image are present in the resources under fixed paths.
 */
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each effect's shader packages lie under the names the components load.
TEST(LumivoShaderPacks, LieUnderTheirNames)
{
    for (const char* path : {":/qt/qml/Orvane/Lumivo/FrostedGlass/frostedglass.vert.qsb",
                             ":/qt/qml/Orvane/Lumivo/FrostedGlass/frostedglass.frag.qsb",
                             ":/qt/qml/Orvane/Lumivo/FrostedGlass/bluritems.vert.qsb",
                             ":/qt/qml/Orvane/Lumivo/FrostedGlass/bluritems.frag.qsb",
                             ":/qt/qml/Orvane/Lumivo/FrostedGlass/blackcircle.png",
                             ":/qt/qml/Orvane/Lumivo/opacitymask.vert.qsb",
                             ":/qt/qml/Orvane/Lumivo/opacitymask.frag.qsb"}) {
        QFile file(QString::fromLatin1(path));
        // The first file that does not open ends the test and is named in the message.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        // Opening alone would accept an empty file; one of 100 bytes or fewer fails.
        EXPECT_GT(file.size(), 100) << path;
    }
}

} // namespace
