/*
 * Checks the Orvane.Lumivo QML module through what it places in the Qt resource system. Two tests
 * read qmldir files with one shared reader: the main module's file is searched for required lines,
 * while the frosted-glass file must match a full list. The third test compiles an inline QML
 * document in a new engine and casts the created properties back to their C++ classes, so a wrong
 * registration shows up as a null pointer.
 */
#include "lumivo/clipboard.h"
#include "lumivo/imageitem.h"
#include "lumivo/roundedrectangle.h"
#include "lumivo/rowrecord.h"
#include "lumivo/textloader.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns an empty list when the resource cannot be opened, so a caller fails on its own
// comparison. Blank lines are dropped, including the empty part after a final newline.
QStringList qmldir_lines(const QString& path = QStringLiteral(":/qt/qml/Orvane/Lumivo/qmldir"))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every line the module definition must hold for the types that exist; the
// engine ignores their order.
TEST(LumivoModule, DefinitionHoldsEveryLineOfTheExistingTypes)
{
    const QStringList lines = qmldir_lines();
    // Must stop the test here, because first() may not be called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    // The module directive has to be the first line of a qmldir file, so this one line is checked
    // by position.
    EXPECT_EQ(lines.first(), QStringLiteral("module Orvane.Lumivo"));
    // The check runs one way: extra lines in the file pass. An entry has to equal a whole line, so
    // a changed version number or file name counts as missing.
    for (const char* expected :
         {"linktarget orvane_lumivoplugin", "optional plugin orvane_lumivoplugin", "classname Orvane_LumivoPlugin",
          "typeinfo orvane_lumivo.qmltypes", "prefer :/qt/qml/Orvane/Lumivo/", "singleton Theme 1.0 Theme.qml",
          "MathUtil 1.0 MathUtil.mjs", "DashedLine 1.0 DashedLine.qml", "Divider 1.0 Divider.qml",
          "GlassPane 1.0 GlassPane.qml", "GlassPopup 1.0 GlassPopup.qml", "Icon 1.0 Icon.qml",
          "OpacityMask 1.0 OpacityMask.qml", "ScrollBar 1.0 ScrollBar.qml", "Spacer 1.0 Spacer.qml",
          "ToolTip 1.0 ToolTip.qml", "WarningPane 1.0 WarningPane.qml", "Button 1.0 Button.qml",
          "CheckBox 1.0 CheckBox.qml", "ComboBox 1.0 ComboBox.qml", "DashedButton 1.0 DashedButton.qml",
          "ListSelectorDelegate 1.0 ListSelectorDelegate.qml", "RunButton 1.0 RunButton.qml",
          "Switch 1.0 Switch.qml", "ProgressBar 1.0 ProgressBar.qml",
          "SelectionSlider 1.0 SelectionSlider.qml", "ImageSelector 1.0 ImageSelector.qml",
          "PlaceholderRectangle 1.0 PlaceholderRectangle.qml", "TextField 1.0 TextField.qml",
          "TextArea 1.0 TextArea.qml", "SearchField 1.0 SearchField.qml", "PasswordField 1.0 PasswordField.qml",
          "SelectionBar 1.0 SelectionBar.qml", "GeometryDebugger 1.0 GeometryDebugger.qml", "depends QtQuick"}) {
        // EXPECT keeps the loop going, so one run reports every missing entry.
        EXPECT_TRUE(lines.contains(QString::fromLatin1(expected)))
            << expected << "\n" << lines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(LumivoModule, FrostedGlassDefinitionIsQtsGeneratedFile)
{
    EXPECT_EQ(qmldir_lines(QStringLiteral(":/qt/qml/Orvane/Lumivo/FrostedGlass/qmldir")),
              (QStringList{"module Orvane.Lumivo.FrostedGlass", "linktarget orvane_lumivo_frosted_glassplugin",
                           "optional plugin orvane_lumivo_frosted_glassplugin",
                           "classname Orvane_Lumivo_FrostedGlassPlugin",
                           "typeinfo orvane_lumivo_frosted_glass.qmltypes",
                           "prefer :/qt/qml/Orvane/Lumivo/FrostedGlass/", "BlurHelper 1.0 BlurHelper.qml",
                           "FrostedGlass 1.0 FrostedGlass.qml"}));
}

// The module's resources are all it needs: the engine gets no import path of
// the build folder, only the resource folder beside Qt's defaults.
TEST(LumivoModule, FreshEngineWithTheResourceImportPathCreatesTheNativeTypes)
{
    // Declared first and so destroyed last: the component and the created object both need a
    // living engine.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Orvane.Lumivo
        Item {
            property TextLoader loader: TextLoader {}
            property ImageItem image: ImageItem {}
            property QtObject clipboard: Clipboard
            property int ready: TextLoader.Ready
            property Item pane: GlassPane {}
            property Item rounded: RoundedRectangle {}
            property QtObject row: RowRecord {}
        })",
                      QUrl::fromLocalFile(QStringLiteral("/fresh-engine.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The caller owns what create() returns, and gets null if creation fails.
    const std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root);
    EXPECT_NE(qobject_cast<orv::lumivo::TextLoader*>(root->property("loader").value<QObject*>()), nullptr);
    EXPECT_NE(qobject_cast<orv::lumivo::ImageItem*>(root->property("image").value<QObject*>()), nullptr);
    // The QML names Clipboard without braces, so this reads the singleton itself and not a new
    // instance.
    EXPECT_NE(qobject_cast<orv::lumivo::Clipboard*>(root->property("clipboard").value<QObject*>()), nullptr);
    // The enum value was resolved by name in QML; comparing it with the C++ constant shows that
    // both sides agree.
    EXPECT_EQ(root->property("ready").toInt(), orv::lumivo::TextLoader::Ready);
    EXPECT_NE(qobject_cast<orv::lumivo::RoundedRectangle*>(root->property("rounded").value<QObject*>()), nullptr);
    EXPECT_NE(qobject_cast<orv::lumivo::RowRecord*>(root->property("row").value<QObject*>()), nullptr);
    // The glass pane imports the frosted-glass module, which the kit's
    // library brings along.
    EXPECT_NE(root->property("pane").value<QObject*>(), nullptr);
}

} // namespace
