/*
 * Writes a QML scene to a temporary file, loads it in a real window and drives it from C++. The
 * case waits until the window is exposed and the automatic range and label positions have settled,
 * then calls the scene's own function with a pointer position near the fourth point. The
 * cross-hair must land on that point's label marker, and the window is then grabbed and saved. The
 * scene and the C++ code are tied together by object names, the function name and the seven
 * readings.
 */
#include "foundation/plot/plot.h"
#include "foundation/plot/plotmarker.h"

#include "screenshot.h"
#include "signalwait.h"
#include "tempdir.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtGui/qtestsupport_gui.h>

#include <gtest/gtest.h>

// A plot view as the application's viewer shows it: a curve over a list
// model with a label delegate at every point and a cross-hair cursor placed
// at the point that nearest_point finds under the pointer.
namespace {

using orv::foundation::plot::Plot;
using orv::foundation::plot::PlotMarker;

// The function hides the cursor and returns false when no point is found; otherwise it moves the
// cursor to an area of zero size at the point's data coordinates. The objectName values and
// showCursorAt are looked up as strings, so renaming them here breaks the case at run time and not
// at compile time.
constexpr char plot_view_scene[] = R"(
import QtQuick
import Orvane.Foundation

Rectangle {
    width: 800
    height: 500
    color: "white"

    function showCursorAt(x, y) {
        const point = plot.nearest_point(Qt.point(x, y))
        cursor.visible = point !== null
        if (!point)
            return false
        cursor.area = Qt.rect(point.logical.x, point.logical.y, 0, 0)
        cursor.color = point.color
        cursorLabel.text = point.logical.x + " " + plot.xUnit + ", " + point.logical.y + " " + plot.yUnit
        return true
    }

    ListModel {
        id: readings
        ListElement { time: 0; value: 0.08 }
        ListElement { time: 60; value: 0.31 }
        ListElement { time: 120; value: 0.62 }
        ListElement { time: 180; value: 0.88 }
        ListElement { time: 240; value: 1.07 }
        ListElement { time: 300; value: 1.19 }
        ListElement { time: 360; value: 1.26 }
    }

    Plot {
        id: plot
        objectName: "plot"
        anchors.fill: parent
        fillColor: "white"
        xTitle: "Time"
        xUnit: "s"
        yTitle: "Absorbance"
        yUnit: "OD"

        PlotCurve {
            color: "#1f77b4"
            symbol: PlotCurve.Circle
            symbolSize: 7
            xRole: "time"
            yRole: "value"
            samples: readings
            delegate: Text {
                objectName: "pointLabel"
                x: -width / 2
                y: -22
                text: "#" + (index + 1)
                font.pixelSize: 11
                color: "#1f77b4"
            }
        }

        PlotMarker {
            id: cursor
            objectName: "cursor"
            visible: false
            property color color: "black"

            Rectangle { x: -12; y: -0.5; width: 25; height: 1; color: cursor.color }
            Rectangle { x: -0.5; y: -12; width: 1; height: 25; color: cursor.color }
            Text {
                id: cursorLabel
                x: 8
                y: 6
                font.pixelSize: 12
                color: cursor.color
            }
        }
    }
}
)";

TEST(PlotScreenshot, ModelCurveWithDelegatesAndCursor)
{
    // The application draws plots on the basic render loop.
    qputenv("QSG_RENDER_LOOP", "basic");
    const orv::test::TempDir dir;
    const QString scene_file = dir.file(QStringLiteral("PlotView.qml"));
    {
        // The block closes the file, and so flushes it, before the view reads it.
        QFile file(scene_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plot_view_scene);
    }
    QQuickView view;
    // Lets the engine find the Orvane.Foundation module among the compiled-in resources.
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setSource(QUrl::fromLocalFile(scene_file));
    // Stops here with the first QML error, since the root object used below exists only for a
    // loaded scene.
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QQuickItem* root = view.rootObject();
    auto* plot = root->findChild<Plot*>(QStringLiteral("plot"));
    ASSERT_NE(plot, nullptr);
    std::vector<PlotMarker*> point_markers;
    // The markers that carry the labels are direct children of the plot, as is the cursor, which
    // is told apart by its name. One marker is expected for each of the seven rows.
    for (QQuickItem* child : plot->childItems()) {
        auto* marker = qobject_cast<PlotMarker*>(child);
        if (marker && marker->objectName() != QStringLiteral("cursor"))
            point_markers.push_back(marker);
    }
    ASSERT_EQ(point_markers.size(), 7u);
    // Drawn at the automatic range, with every label laid out on its point.
    ASSERT_TRUE(orv::test::wait_for([&] {
        // Before the first layout the markers have no useful position, and the pointer below is
        // derived from one. The last reading is at 360, so the range must reach that far.
        return plot->range()->right() >= 360 && point_markers[3]->x() > 0 && !plot->canvas_rect().isEmpty();
    }));

    // Five pixels off the point (4 across, 3 up), so the search has to find the nearest point and
    // not an exact hit. The plot fills the root item, so both share the same coordinates.
    const QPointF pointer = point_markers[3]->position() + QPointF(4, -3);
    QVariant found;
    // Untyped QML function parameters and results are QVariant, and the call only matches when it
    // is made with that type.
    ASSERT_TRUE(QMetaObject::invokeMethod(root, "showCursorAt", Q_RETURN_ARG(QVariant, found),
                                          Q_ARG(QVariant, pointer.x()), Q_ARG(QVariant, pointer.y())));
    ASSERT_TRUE(found.toBool());
    auto* cursor = root->findChild<PlotMarker*>(QStringLiteral("cursor"));
    // The fourth row, time 180 and value 0.88, which also confirms that index 3 is the marker of
    // that row.
    EXPECT_EQ(cursor->area(), QRectF(180, 0.88, 0, 0));
    // Polled, so that the cursor may take up its new place in a later turn of the event loop.
    EXPECT_TRUE(orv::test::wait_for([&] { return cursor->position() == point_markers[3]->position(); }));

    const QImage image = view.grabWindow();
    // The grabbed image is in device pixels: at a ratio of 2 it is 1600 by 1000.
    EXPECT_EQ(image.size(), QSize(800, 500) * view.devicePixelRatio());
    EXPECT_TRUE(orv::test::save_screenshot(image, QStringLiteral("plot-view-model-delegates-cursor")));
}

} // namespace
