/*
 * Plays scripted steps that picture single components apart from the program's own pages. Each
 * step's action lays a small QML page over the main window or drives the one already there with
 * synthetic mouse events, and its condition says when the picture may be taken. The page in
 * shown_page, the mouse button and open popups carry over from step to step, so the steps work in
 * their listed order. Problems on the way are raised as StepFailure. The plate protocol and the
 * heat map model are static, because pages only borrow them.
 */
#include "componentpages.h"

#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/plateevaluationgraph.h"
#include "data/assay/plateresultmodel.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "defaultplatecomponents.h"
#include "foundation/data/record/uuidtext.h"
#include "readoutcontroller.h"
#include "scenarioplayer.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <memory>
#include <vector>

namespace screenshots {
namespace {

// The page shown last; replaced by the next one.
QPointer<QQuickItem> shown_page;

// Returns a reference so that the mouse helpers need no null check of their own; outside a running
// scenario it throws.
QQuickWindow& main_window()
{
    ScenarioPlayer* player = ScenarioPlayer::current();
    if (player == nullptr)
        throw StepFailure(QStringLiteral("no scenario is being played"));
    return player->main_window();
}

// Lays a page of the QML `body` over the main window, in place of the last
// one, with `properties` set on its root.
void show_page(const QByteArray& body, const QVariantMap& properties = {})
{
    ScenarioPlayer* player = ScenarioPlayer::current();
    if (player == nullptr)
        throw StepFailure(QStringLiteral("no scenario is being played"));
    // The last page goes first and at once, because the pages share the object name
    // "componentPage" and a lookup by name could otherwise find the old one. The QPointer clears
    // itself, so a failure below leaves no dangling page.
    if (shown_page)
        delete shown_page.data();
    QQmlComponent component(&player->engine());
    component.setData(body, QUrl(QStringLiteral("qrc:/componentpages/ComponentPage.qml")));
    // Properties that a page declares as required must be supplied here, during creation. Setting
    // them afterwards would be too late and the page would not be created.
    QObject* created = component.createWithInitialProperties(properties);
    auto* page = qobject_cast<QQuickItem*>(created);
    if (page == nullptr) {
        // Covers both failures: nothing was created, where deleting null does nothing, or the root
        // is an object but not a visual item.
        delete created;
        throw StepFailure(QStringLiteral("the component page did not load: ") + component.errorString());
    }
    // Two parents with different jobs: the QObject parent settles who deletes the page, the visual
    // parent puts it on screen and gives its "anchors.fill: parent" something to fill.
    page->setParent(player->engine().rootObjects().value(0));
    page->setParentItem(player->main_window().contentItem());
    shown_page = page;
}

QQuickItem& named_item(const QString& name)
{
    auto* item = qobject_cast<QQuickItem*>(object(name));
    // An item inside a hidden ancestor also counts as not visible, so a step fails here with a
    // name instead of clicking at a place where nothing is shown.
    if (item == nullptr || !item->isVisible())
        throw StepFailure(QStringLiteral("no shown item named \"%1\"").arg(name));
    return *item;
}

// A point of the named item, at fractions of its size, in the window.
QPoint point_of(const QString& name, double fx, double fy)
{
    QQuickItem& item = named_item(name);
    // Fractions keep the steps independent of item sizes. For an item 200 wide and 100 high, (0.3,
    // 0.4) is the local point (60, 40), which is then mapped through all ancestors and rounded to
    // whole pixels.
    return item.mapToScene(QPointF(fx * item.width(), fy * item.height())).toPoint();
}

void move_to(const QPoint& point)
{
    QTest::mouseMove(&main_window(), point);
}

// Press and release are separate so that a step can end with the button held and the picture shows
// the drag in progress. A later step then has to release it.
void press_at(const QPoint& point)
{
    QTest::mousePress(&main_window(), Qt::LeftButton, Qt::NoModifier, point);
}

void release_at(const QPoint& point)
{
    QTest::mouseRelease(&main_window(), Qt::LeftButton, Qt::NoModifier, point);
}

// The heat map of a 96-well absorbance assay whose layout holds one sample
// per well, after one endpoint readout of the first 60 wells.
QObject* evaluated_plate_model()
{
    // Built on the first call and kept until the program ends, so a page can be deleted and shown
    // again without losing the model it points to.
    static std::unique_ptr<data::assay::PlateResultModel> model;
    if (model)
        return model.get();
    auto protocol = std::make_shared<data::protocol::kelvant::KelvantProtocol>();
    // The labels have to be in the protocol before the assay is made from it.
    detail::fill_plate_with_unknown_labels(protocol.get());
    auto assay = std::make_shared<data::assay::kelvant::KelvantAssay>(*protocol);
    data::assay::PlateMeasurement readout;
    // A constant time in place of the clock, so each run produces the same readout.
    const orv::foundation::util::timepoint taken{std::chrono::seconds{1'780'000'000}};
    // The remaining 36 wells stay without a value, so the heat map also shows unmeasured wells.
    for (int well = 0; well < 60; ++well) {
        // As 37 and 60 share no factor, the product modulo 60 takes each value from 0 to 59 once
        // and scatters the readings over 0.05 to 2.41. Every twelfth well from 5 on is raised by
        // 1.5: well 17 gives 629 % 60 = 29, so 0.05 + 1.16 + 1.5 = 2.71.
        const double value = 0.05 + 0.04 * ((well * 37) % 60) + (well % 12 == 5 ? 1.5 : 0.0);
        readout.values.push_back({value, taken, "OD 450"});
    }
    assay->add_endpoint_measurement(readout);
    // The graph is a local that evaluates the assay once. The model is then built from the assay,
    // so update() has to come before it for the results to be there.
    data::assay::PlateEvaluationGraph graph(assay);
    graph.update();
    model = std::make_unique<data::assay::PlateResultModel>(assay);
    return model.get();
}

// The last samples lie at x = 300, and drawn_plot_range() waits for the range to reach that value.
// The marker step hovers (180, 0.82), a point of "Standard 1". Changing the samples means changing
// both places. The fit is given as a function, not as points: at x = 150 it yields about 0.76.
const QByteArray plot_page = R"(
import QtQuick
import Orvane.App
import Orvane.Foundation as F

Rectangle {
    objectName: "componentPage"
    anchors.fill: parent
    z: 1000
    color: "white"

    F.Plot {
        id: kinetics
        xTitle: "Time"
        xUnit: "s"
        yTitle: "Absorbance"
        yUnit: "OD"

        F.PlotCurve {
            name: "Standard 1"
            color: "#e53935"
            symbol: F.PlotCurve.Circle
            symbolSize: 7
            samples: [Qt.point(0, 0.12), Qt.point(60, 0.35), Qt.point(120, 0.61), Qt.point(180, 0.82),
                      Qt.point(240, 0.97), Qt.point(300, 1.08)]
        }
        F.PlotCurve {
            name: "Sample A"
            color: "#1e88e5"
            symbol: F.PlotCurve.Circle
            symbolSize: 7
            samples: [Qt.point(0, 0.08), Qt.point(60, 0.21), Qt.point(120, 0.33), Qt.point(180, 0.41),
                      Qt.point(240, 0.47), Qt.point(300, 0.5)]
        }
        F.PlotCurve {
            name: "Fit"
            color: "#43a047"
            samples: x => 1.2 * (1 - Math.exp(-x / 150))
        }
    }

    PlotViewer {
        objectName: "componentPlotViewer"
        x: 60
        y: 60
        width: 900
        height: 560
        plot: kinetics
    }
}
)";

// Shows the bare plate with empty delegates. The model count has to equal rows times columns, here
// 8 x 12 = 96.
const QByteArray plate_page = R"(
import QtQuick
import Orvane.App

Rectangle {
    objectName: "componentPage"
    anchors.fill: parent
    z: 1000
    color: "white"

    PlateView {
        objectName: "componentPlateView"
        x: 60
        y: 60
        rows: 8
        cols: 12
        model: 96
        delegate: Item {
            required property int index
            width: 48
            height: 48
        }
    }
}
)";

// The heat map is a required property without a default, so this page can be shown only together
// with a model in the properties of show_page(). The viewer has no height set and takes its own.
const QByteArray heat_map_page = R"(
import QtQuick
import Orvane.App

Rectangle {
    objectName: "componentPage"
    anchors.fill: parent
    z: 1000
    color: "white"

    required property PlateResultModel heatMap

    PlateResultViewer {
        objectName: "componentHeatMap"
        x: 60
        y: 60
        width: 1000
        plateResultModel: parent.heatMap
    }
}
)";

// The progress strip of a running readout, as the running readout binds it
// to a workflow: `kind` "timer" (a running wait step), "kinetic" (a kinetic
// readout with its interval) or "subSteps" (a plate readout's wavelengths).
const QByteArray progress_page = R"(
import QtQuick
import Orvane.Lumivo as L
import Orvane.App

Rectangle {
    objectName: "componentPage"
    anchors.fill: parent
    z: 1000
    color: L.Theme.shadedBackground

    required property string kind

    ListModel {
        id: steps
        ListElement { type: 0; name: "Measure plate"; wait_time_enabled: false }
        ListElement { type: 1; name: "Incubate"; wait_time_enabled: false }
        ListElement { type: 2; name: "Add stop solution"; wait_time_enabled: true }
        ListElement { type: 0; name: "Measure again"; wait_time_enabled: false }
    }

    ReadoutProgress {
        objectName: "componentReadoutProgress"
        x: 60
        y: 60
        width: implicitWidth
        model: steps
        step: kind === "timer" ? 1 : kind === "kinetic" ? 0 : 3
        subStep: kind === "subSteps" ? 1 : -1
        subSteps: kind === "subSteps" ? ["405 nm", "450 nm", "620 nm"] : []
        progress: kind === "subSteps" ? 0.4 : 0
        timerStartTime: new Date()
        timerEndTime: kind === "timer" ? new Date(Date.now() + 200000)
                    : kind === "kinetic" ? new Date(Date.now() + 2400000) : new Date(NaN)
        timerTotalSeconds: kind === "timer" ? 300 : kind === "kinetic" ? 3600 : 0
        subTimerStartTime: new Date()
        subTimerEndTime: kind === "kinetic" ? new Date(Date.now() + 20000) : new Date(NaN)
        subTimerTotalSeconds: kind === "kinetic" ? 60 : 0
        isKinetic: kind === "kinetic"
    }
}
)";

// The page edits the protocol it is given and keeps no copy in this QML, so assignments made in
// one step are still in the protocol at the next.
const QByteArray plate_layout_page = R"(
import QtQuick
import Orvane.App
import Orvane.Lumivo as L

Rectangle {
    objectName: "componentPage"
    anchors.fill: parent
    z: 1000
    color: L.Theme.background

    required property PlateProtocol layoutProtocol

    PlateLayoutEditor {
        objectName: "componentPlateLayout"
        x: 60
        // High enough that the replication popup opens below its box.
        y: 20
        protocol: parent.layoutProtocol
    }
}
)";

// A new 96-well fluorescence protocol with its default sample and blank and
// the standard of a regression analysis; its layout starts empty.
data::protocol::fendrix::FendrixProtocol& plate_layout_protocol()
{
    // One protocol for the whole run. The button names built from its component ids and the page
    // that shows those buttons must come from the same object, as another protocol would have
    // components with other ids.
    static std::shared_ptr<data::protocol::fendrix::FendrixProtocol> protocol;
    if (!protocol) {
        protocol = std::make_shared<data::protocol::fendrix::FendrixProtocol>();
        detail::ensure_default_plate_components(protocol);
        // Supplies the standard that the groups step assigns; the default components bring the
        // sample and the blank.
        detail::add_regression_components(protocol);
    }
    return *protocol;
}

// The name of the editor's button of the first component in a list.
QString component_button(const data::protocol::PlateProtocol::Components& components)
{
    // Taking the front of an empty list is undefined, so this throws instead. It happens while the
    // list of steps is being built, before any of them is played.
    if (components.empty())
        throw StepFailure(QStringLiteral("the plate layout protocol lacks a component"));
    return QStringLiteral("plateLayoutComponent-")
           + QString::fromStdString(orv::foundation::data::record::uuid_text(components.front()->id));
}

// Well numbers start at 0 and end at 95. With twelve wells to a row, number n lies in row n / 12
// and column n % 12, so 27 is the fourth well of the third row.
QString layout_well(int number)
{
    return QStringLiteral("plateWell-") + QString::number(number);
}

QPoint well_centre(int number)
{
    return point_of(layout_well(number), 0.5, 0.5);
}

// Presses on the first well and moves through the others with the button held.
void drag_over_wells(const std::vector<int>& wells)
{
    // The list must not be empty. The button is still down on return: the caller either pictures
    // the drag or releases the button itself.
    move_to(well_centre(wells.front()));
    press_at(well_centre(wells.front()));
    // The loop starts with the first well again, which is a move to the point where the mouse
    // already is. The path should go through neighbouring wells, as the pointer jumps straight
    // from one centre to the next.
    for (const int well : wells)
        move_to(well_centre(well));
}

// A click on one well: moved onto it from outside the plate, pressed, released.
void click_well(int well)
{
    // The corner of the page lies outside the plate. Going there first makes the plate see the
    // pointer enter the well, even when it was already resting on that well.
    move_to(point_of(QStringLiteral("componentPage"), 0.98, 0.98));
    move_to(well_centre(well));
    press_at(well_centre(well));
    release_at(well_centre(well));
}

// Builds a condition and checks nothing yet; the player evaluates it after the step's action.
Condition well_state(int number, const char* property, bool value)
{
    return waitFor(layout_well(number), property, value);
}

Condition shown(const QString& name)
{
    return waitFor(name, "visible", true);
}

// The visible range of the component page's plot, once it has drawn its
// automatic range over all samples.
QObject* drawn_plot_range()
{
    QObject* range = nullptr;
    // Polls while events keep running, so that the plot can lay itself out and draw. It gives up
    // after five seconds.
    const bool drawn = QTest::qWaitFor(
        [&range] {
            // Each lookup can come up empty while the page is still loading, so every pointer is
            // tested before it is followed and the poll simply tries again.
            const QObject* viewer = object(QStringLiteral("componentPlotViewer"));
            const auto* plot = viewer != nullptr ? viewer->property("plot").value<QObject*>() : nullptr;
            range = plot != nullptr ? plot->property("range").value<QObject*>() : nullptr;
            const QObject* layer = object(QStringLiteral("plotMouseHandler"));
            // A right edge of at least 300 means that the range has taken in the last sample. The
            // width test rules out a canvas without a size, on which no data point could be
            // located.
            return range != nullptr && layer != nullptr && range->property("right").toDouble() >= 300
                && layer->property("canvasRect").toRectF().width() > 0;
        },
        5000);
    if (!drawn)
        throw StepFailure(QStringLiteral("the plot did not draw its range"));
    return range;
}

// Moves the mouse onto the data point (x, y) of the component page's plot.
void hover_plot_sample(double x, double y)
{
    // Has to come first: it waits until the range and the canvas rectangle read below have their
    // final values.
    const QObject* range = drawn_plot_range();
    QQuickItem& layer = named_item(QStringLiteral("plotMouseHandler"));
    const QRectF canvas = layer.property("canvasRect").toRectF();
    const double left = range->property("left").toDouble();
    const double right = range->property("right").toDouble();
    const double bottom = range->property("bottom").toDouble();
    const double top = range->property("top").toDouble();
    // Maps data to pixels linearly, with y turned round because pixels count downwards. For a
    // range of 0 to 300 on a canvas starting at 50 and 600 wide, x = 180 lands at 50 + 0.6 x 600 =
    // 410. For 0 to 1.2 on a canvas starting at 10 and 360 high, y = 0.82 lands at 10 + 114 = 124.
    const QPointF at(canvas.x() + (x - left) / (right - left) * canvas.width(),
                     canvas.y() + (top - y) / (top - bottom) * canvas.height());
    // The first move stops three pixels beside the sample, so the second is a real change of
    // position and the plot gets a hover event even if the mouse was already there.
    move_to(layer.mapToScene(at + QPointF(3, 3)).toPoint());
    move_to(layer.mapToScene(at).toPoint());
}

// The device manager entry over an updater of its own, put into each state
// of a firmware update by the page's showState().
const QByteArray firmware_update_page = R"(
import QtQuick
import Orvane.App
import Orvane.Foundation as F

Rectangle {
    id: page
    objectName: "componentPage"
    anchors.fill: parent
    z: 1000
    color: "white"

    property int similarOpenDevices: 0

    function showState(state) {
        // From Idle, so that each status is a change the entry sees.
        updater.status = F.FirmwareUpdater.Idle
        const steps = ["Prepare Update", "Transfer Data To Device", "Restart", "Initialize device"]
        stepList.clear()
        similarOpenDevices = state === "too-many-devices" ? 1 : 0
        updater.newVersionAvailable = state !== "check-error" && state !== "up-to-date"
        updater.releaseNote = state === "check-in-progress" || state === "check-error" ? ""
            : "Steadier readings and a faster start. The lamp warms up in half the time."
        const shownSteps = { "update-in-progress": 2, "update-error": 2, "update-success": 4 }[state] ?? 0
        for (let i = 0; i < shownSteps; ++i) {
            const last = i === shownSteps - 1
            const running = state === "update-in-progress" && last
            stepList.append({ name: steps[i], done: !running && !(state === "update-error" && last),
                              currentProgress: running ? 40 : 1, maxProgress: running ? 100 : 1 })
        }
        updater.status = {
            "idle": F.FirmwareUpdater.Idle,
            "check-in-progress": F.FirmwareUpdater.CheckInProgress,
            "check-done": F.FirmwareUpdater.CheckDone,
            "too-many-devices": F.FirmwareUpdater.CheckDone,
            "check-error": F.FirmwareUpdater.CheckError,
            "update-in-progress": F.FirmwareUpdater.UpdateInProgress,
            "update-success": F.FirmwareUpdater.Success,
            "update-error": F.FirmwareUpdater.Error,
            "up-to-date": F.FirmwareUpdater.CheckDone,
        }[state]
    }

    QtObject {
        id: updater
        property int status: F.FirmwareUpdater.Idle
        property bool newVersionAvailable: true
        property string releaseNote: ""
        property bool needsUniqueDevice: true
        property var stepsModel: stepList
        function check() {}
        function execute() {}
        function acknowledge() { status = F.FirmwareUpdater.Idle }
    }

    ListModel {
        id: stepList
    }

    DeviceManagerDelegate {
        objectName: "componentDeviceEntry"
        x: 40
        y: 40
        width: page.width - 80
        index: 0
        name: "Pimrose"
        serial: "ORV-0042"
        firmware: "1"
        refNo: "PMR-100-200"
        initialized: true
        occupied: 0
        device: null
        updater: updater
        similarOpenDevices: page.similarOpenDevices
        corruptedFirmware: false
        open: true
        connectionIcon: "usb"
        type: TypedDeviceModel.Pimrose
        partsAligned: false
    }
}
)";

// Shows the firmware update page in `state`.
void show_firmware_update_state(const QString& state)
{
    // The page is reused between firmware states. Its object name is common to all component
    // pages, so the device entry inside it tells whether the right one is shown.
    if (!shown_page || shown_page->objectName() != QLatin1String("componentPage")
        || !shown_page->findChild<QObject*>(QStringLiteral("componentDeviceEntry")))
        show_page(firmware_update_page);
    // A function written in QML takes its arguments as QVariant, so the state is wrapped for the
    // call. With any other argument type the function would not be found.
    QMetaObject::invokeMethod(shown_page.data(), "showState", Q_ARG(QVariant, state));
}

// A step that shows the firmware update page in `state`, pictured once the
// entry's `property` is `value`.
Step firmware_update_step(const QString& state, const char* property, const QVariant& value, bool at_once = false)
{
    // The action runs long after this function has returned, so it holds its own copy of the
    // state. Each state begins from Idle inside the page, which lets these steps follow one
    // another in any order.
    return {.page = QStringLiteral("components"),
            .state = QStringLiteral("firmware-") + state,
            .act = [state] { show_firmware_update_state(state); },
            .until = waitFor(QStringLiteral("componentDeviceEntry"), property, value),
            .pictureAtOnce = at_once};
}

} // namespace

void hide_component_page()
{
    // The QPointer is null after the deletion, so calling this twice or without a page does
    // nothing.
    if (shown_page)
        delete shown_page.data();
}

// Groups of steps build on each other: the rubber band needs the plot page of the marker step, the
// settings step releases the button that the rubber band left pressed, and the logarithmic heat
// map works on the page of the linear one. The progress steps each show a new page.
std::vector<Step> component_page_steps()
{
    return {
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("plot-viewer-marker"),
         .act =
             [] {
                 show_page(plot_page);
                 // Points at an existing sample of "Standard 1", so that the cursor and its tool
                 // tip have a point to attach to.
                 hover_plot_sample(180, 0.82);
             },
         .until = allOf({shown(QStringLiteral("plotCursor")), shown(QStringLiteral("plotCursorToolTip"))})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("plot-viewer-rubber-band"),
         .act =
             [] {
                 // Turns on zooming, so that the drag below draws a selection rectangle.
                 click(QStringLiteral("plotZoomButton"));
                 const QPoint from = point_of(QStringLiteral("plotMouseHandler"), 0.3, 0.25);
                 const QPoint to = point_of(QStringLiteral("plotMouseHandler"), 0.65, 0.6);
                 move_to(from);
                 press_at(from);
                 // A stop halfway gives the plot a drag with an intermediate position before the
                 // end point.
                 move_to((from + to) / 2);
                 // The button stays down, because the rectangle is to be pictured while it is
                 // being drawn. The next step lets go.
                 move_to(to);
             },
         .until = shown(QStringLiteral("plotLasso"))},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("plot-viewer-settings"),
         .act =
             [] {
                 // Ends the drag at the same point where the step before left it. Without this
                 // release the click on the settings button would start with the button already
                 // down.
                 release_at(point_of(QStringLiteral("plotMouseHandler"), 0.65, 0.6));
                 click(QStringLiteral("plotSettingsButton"));
             },
         .until = allOf({waitFor(QStringLiteral("plotSettingsPopup"), "opened", true),
                         waitFor(QStringLiteral("componentPlotViewer"), "mode", 0)})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("plate-view"),
         .act =
             [] {
                 show_page(plate_page);
                 // Leaves the pointer over the plate, so the picture is taken while the plate is
                 // hovered.
                 move_to(point_of(QStringLiteral("platePointerArea"), 0.3, 0.4));
             },
         .until = shown(QStringLiteral("componentPlateView"))},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("heat-map-linear"),
         .act =
             [] {
                 show_page(heat_map_page, {{QStringLiteral("heatMap"), QVariant::fromValue(evaluated_plate_model())}});
                 // The wells may appear some time after the page itself. The result of the wait is
                 // not used, as point_of() throws with the well's name if it is still not there.
                 const QString well = QStringLiteral("plateResultWell17");
                 (void)QTest::qWaitFor([&well] { return object(well) != nullptr; }, 5000);
                 move_to(point_of(well, 0.5, 0.5));
                 click(well);
             },
         .until = allOf({shown(QStringLiteral("componentHeatMap")),
                         waitFor(QStringLiteral("plateResultWell17/wellPopup"), "opened", true)})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("heat-map-log"),
         .act =
             [] {
                 // The results page holds a heat map of its own: names
                 // start at the component page's. The well popup of the
                 // state before closes first, so that the click reaches the
                 // settings button.
                 if (QObject* popup = object(QStringLiteral("plateResultWell17/wellPopup"));
                     popup && popup->property("visible").toBool()) {
                     // A popup stays visible until its closing transition has ended, so the wait
                     // looks at "visible". Waiting for "opened" to turn false would end too early,
                     // with the popup still in the way of the click.
                     QMetaObject::invokeMethod(popup, "close");
                     (void)QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 5000);
                 }
                 click(QStringLiteral("componentHeatMap/heatmapSettingsButton"));
                 (void)QTest::qWaitFor(
                     [] { return object(QStringLiteral("componentHeatMap/heatmapSettingsPopup"))->property("opened").toBool(); },
                     5000);
                 // Clicked once the popup has opened fully, when its controls have stopped moving.
                 // The click is a toggle, and the condition expects it to end checked.
                 click(QStringLiteral("scaleSelector"));
             },
         .until = allOf({waitFor(QStringLiteral("scaleSelector"), "checked", true),
                         waitFor(QStringLiteral("componentHeatMap/heatmapSettingsPopup"), "opened", true)})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("readout-progress-timer"),
         .act = [] { show_page(progress_page, {{QStringLiteral("kind"), QStringLiteral("timer")}}); },
         .until = allOf({waitFor(QStringLiteral("componentReadoutProgress"), "timerRunning", true),
                         shown(QStringLiteral("stepCard1/stepCountdown")),
                         waitFor(QStringLiteral("stepCard1/stepProgress"), "opacity", 1)})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("readout-progress-kinetic"),
         .act = [] { show_page(progress_page, {{QStringLiteral("kind"), QStringLiteral("kinetic")}}); },
         .until = allOf({waitFor(QStringLiteral("componentReadoutProgress"), "timerRunning", true),
                         shown(QStringLiteral("stepCard0/subStepCountdown")),
                         waitFor(QStringLiteral("stepCard0/subStepProgress"), "opacity", 1)})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("readout-progress-sub-steps"),
         .act = [] { show_page(progress_page, {{QStringLiteral("kind"), QStringLiteral("subSteps")}}); },
         .until = allOf({shown(QStringLiteral("stepCard3/subStepList")),
                         shown(QStringLiteral("stepCard0/stepDoneMark")),
                         waitFor(QStringLiteral("stepCard3/stepProgress"), "opacity", 1)})},
        firmware_update_step(QStringLiteral("idle"), "updateAvailable", true),
        firmware_update_step(QStringLiteral("check-in-progress"), "showUpdater", true),
        firmware_update_step(QStringLiteral("check-done"), "checkDone", true),
        firmware_update_step(QStringLiteral("check-error"), "updateCheckError", true),
        firmware_update_step(QStringLiteral("update-in-progress"), "updateInProgress", true),
        firmware_update_step(QStringLiteral("update-error"), "updateError", true),
        firmware_update_step(QStringLiteral("update-success"), "updateDone", true),
        firmware_update_step(QStringLiteral("too-many-devices"), "showTooManyDevicesWarning", true),
        // The chip while it shows: the check found the newest firmware.
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("firmware-up-to-date"),
         .act = [] { show_firmware_update_state(QStringLiteral("up-to-date")); },
         .until = waitFor(QStringLiteral("componentDeviceEntry/upToDateChip"), "opacity", 1),
         .pictureAtOnce = true},
    };
}

// The four steps form one session on the same plate: drag a sample block, add the other groups,
// preview a deletion, drop it again. Each relies on the button state and the wells left by the one
// before.
std::vector<Step> plate_layout_page_steps()
{
    const auto& protocol = plate_layout_protocol();
    // The names are worked out now and copied into the actions that use them. The three lists
    // correspond to standard, sample and blank, and an empty one raises a StepFailure here.
    const QString standard = component_button(protocol.known_components());
    const QString sample = component_button(protocol.unknown_components());
    const QString blank = component_button(protocol.control_components());
    return {
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("plate-layout-assign-drag"),
         .act =
             [sample] {
                 show_page(plate_layout_page,
                           {{QStringLiteral("layoutProtocol"), QVariant::fromValue(&plate_layout_protocol())}});
                 (void)QTest::qWaitFor([] { return object(layout_well(95)) != nullptr; }, 5000);
                 // The component is picked before the drag, since it is what the wells will
                 // receive.
                 click(sample);
                 // Blocks of 2 x 2 wells, picked in the replication popup.
                 click(QStringLiteral("replicationSelector"));
                 (void)QTest::qWaitFor(
                     [] { return object(QStringLiteral("replicationPopup"))->property("opened").toBool(); }, 5000);
                 // The cells count from 0, so 1-1 stands for blocks of 2 x 2, as 2-1 further down
                 // shows as "3x2".
                 click(QStringLiteral("replicationCell-1-1"));
                 (void)QTest::qWaitFor(
                     [] { return !object(QStringLiteral("replicationPopup"))->property("visible").toBool(); },
                     5000);
                 // Goes along the first row to well 3 and then down its column through 15 and 27.
                 // The button stays pressed, so the picture shows the overlay and not yet the
                 // assignment.
                 drag_over_wells({0, 1, 2, 3, 15, 27});
             },
         .until = allOf({well_state(27, "isOverlayed", true), well_state(0, "isOverlayed", true)})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("plate-layout-groups"),
         .act =
             [standard, blank] {
                 // Releasing on the last well turns the previewed samples into an assignment. It
                 // has to happen before another component is picked.
                 release_at(well_centre(27));
                 click(standard);
                 // The same shape further right, from well 6 to 7 and down to 43. These wells now
                 // hold standards, among them well 19, which the later steps use.
                 drag_over_wells({6, 7, 19, 31, 43});
                 release_at(well_centre(43));
                 click(blank);
                 // Blocks of 2 x 2 still apply, so a click fills more than its own well: the
                 // condition looks at well 87, although the click goes to 86.
                 click_well(84);
                 click_well(86);
                 // Takes the pointer off the plate so that no hover overlay covers the groups; the
                 // condition checks that on well 43.
                 move_to(point_of(QStringLiteral("componentPage"), 0.98, 0.98));
             },
         .until = allOf({well_state(43, "hasContent", true), well_state(87, "hasContent", true),
                         well_state(43, "isOverlayed", false)})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("plate-layout-delete-preview"),
         .act =
             [] {
                 click(QStringLiteral("plateLayoutDelete"));
                 // Runs along the second row from 13 to 19 and keeps the button down. The wells
                 // are marked but not yet emptied.
                 drag_over_wells({13, 14, 15, 16, 17, 18, 19});
             },
         .until = allOf({well_state(19, "markedForDeletion", true), well_state(13, "markedForDeletion", true)})},
        {.page = QStringLiteral("components"),
         .state = QStringLiteral("plate-layout-replication-popup"),
         .act =
             [sample] {
                 // Released outside the plate: the deletion is dropped.
                 const QPoint outside = point_of(QStringLiteral("componentPage"), 0.98, 0.98);
                 // The move has to precede the release. Letting go over the plate would carry out
                 // the deletion, and well 19 must still have its content afterwards.
                 move_to(outside);
                 release_at(outside);
                 // Picking a component leaves the delete mode of the step before.
                 click(sample);
                 click(QStringLiteral("replicationSelector"));
                 (void)QTest::qWaitFor(
                     [] { return object(QStringLiteral("replicationPopup"))->property("opened").toBool(); }, 5000);
                 // Hovering is enough: the selector previews "3x2" for this cell without a click,
                 // and the popup stays open for the picture.
                 move_to(point_of(QStringLiteral("replicationCell-2-1"), 0.5, 0.5));
             },
         .until = allOf({waitFor(QStringLiteral("replicationPopup"), "opened", true),
                         waitFor(QStringLiteral("replicationSelector"), "displayText", QStringLiteral("3x2")),
                         well_state(19, "markedForDeletion", false), well_state(19, "hasContent", true)})},
    };
}

} // namespace screenshots
