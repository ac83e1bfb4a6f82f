// Frame time of the plot engine for a 384-well kinetic run: 384 curves of 100
// points with lines and circles of size 4, drawn into an 800 x 500 image at
// the auto range, a shifted range and a narrowed range. The same chart drawn
// with plain antialiased polylines and ellipses is the reference.
// Then the plot item with the same curves, as a view drives it: one pan step
// and one frame of a zoom animation (each with its replot and one paint), and
// picking the nearest of all samples.
#include "bench/support/benchmark.h"

#include "foundation/plot/detail/croppedplot.h"
#include "foundation/plot/detail/plotcurveitem.h"
#include "foundation/plot/detail/plotgrid.h"
#include "foundation/plot/detail/plotlinemarker.h"
#include "foundation/plot/detail/plotprivate.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"
#include "foundation/plot/scalespy.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

namespace plot = orv::foundation::plot::detail;
using plot::PlotAxis;

constexpr int wells = 384;
constexpr int points_per_well = 100;
constexpr double symbol_size = 4.0;
const QSize frame_size(800, 500);

std::vector<QPointF> kinetic_points(int well)
{
    std::vector<QPointF> points;
    points.reserve(points_per_well);
    const double plateau = 0.2 + 2.2 * well / double(wells - 1);
    const double rate = 0.004 + 0.0003 * (well % 24);
    for (int i = 0; i < points_per_well; ++i) {
        const double t = i * 6.0;
        points.emplace_back(t, plateau * (1 - std::exp(-rate * t)) + 0.05 + 0.01 * std::sin(i + well));
    }
    return points;
}

// The chart as the plot item sets it up, with the kinetic curves.
struct KineticChart
{
    plot::CroppedPlot plot;
    orv::foundation::plot::ScaleSpy spy;
    plot::PlotGrid grid;
    plot::PlotLineMarker vertical_zero{Qt::Vertical, 0.0};
    plot::PlotLineMarker horizontal_zero{Qt::Horizontal, 0.0};
    std::vector<std::unique_ptr<plot::PlotCurveItem>> curves;

    KineticChart()
    {
        const QColor grid_color(217, 217, 217);
        const QColor axis_color(127, 127, 127);
        spy.attach(&plot);
        grid.set_major_pen(QPen(grid_color, 1.0));
        grid.set_minor_pen(QPen(grid_color, 1.0, Qt::DotLine));
        grid.attach(&plot);
        for (auto* line : {&vertical_zero, &horizontal_zero}) {
            line->set_pen(QPen(axis_color, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            line->set_z(grid.z() + 1.0);
            line->attach(&plot);
        }
        plot.set_border_color(axis_color);
        plot.set_axis_title(PlotAxis::Left, QStringLiteral("Absorbance (OD)"));
        plot.set_axis_title(PlotAxis::Bottom, QStringLiteral("Time (s)"));
        for (int well = 0; well < wells; ++well) {
            auto curve = std::make_unique<plot::PlotCurveItem>();
            const QColor color = QColor::fromHsvF(float(well) / float(wells), 0.8f, 0.85f);
            curve->set_samples(kinetic_points(well));
            curve->set_pen(QPen(QBrush(color), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            curve->set_symbol(plot::CircleSymbol{color, symbol_size});
            curve->attach(&plot);
            curves.push_back(std::move(curve));
        }
        plot.axis_scale_engine(PlotAxis::Bottom).set_margins(0, 594.0 / 20);
        plot.axis_scale_engine(PlotAxis::Left).set_margins(0, 2.45 / 20);
        plot.set_geometry(QRect(QPoint(0, 0), frame_size));
        plot.replot();
    }

    void draw(QImage& image)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        plot.render(painter, image.rect());
    }

    // The reference: the same frame with a plain polyline and an ellipse per
    // sample for every curve, through the same maps and clip.
    void draw_plainly(QImage& image)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        plot.set_geometry(image.rect());
        const QRectF frame = plot.layout().frame();
        QPainterPath clip;
        clip.addRoundedRect(frame.adjusted(1, 1, -1, -1), 9, 9);
        painter.setClipPath(clip);
        const plot::ScaleMap x = plot.canvas_map(PlotAxis::Bottom);
        const plot::ScaleMap y = plot.canvas_map(PlotAxis::Left);
        std::vector<QPointF> pixels;
        for (const auto& curve : curves) {
            pixels.clear();
            for (const QPointF& sample : curve->data()->samples())
                pixels.emplace_back(x.transform(sample.x()), y.transform(sample.y()));
            painter.setPen(curve->pen());
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
            painter.setPen(Qt::NoPen);
            painter.setBrush(curve->symbol()->color);
            for (const QPointF& pixel : pixels)
                painter.drawEllipse(pixel, symbol_size / 2, symbol_size / 2);
        }
    }
};

// The plot item with the kinetic curves, filled in one bulk update and drawn
// once at its automatic range.
struct KineticPlotItem
{
    orv::foundation::plot::Plot item;
    QImage image{frame_size, QImage::Format_ARGB32_Premultiplied};

    KineticPlotItem()
    {
        using orv::foundation::plot::PlotCurve;
        item.setSize(QSizeF(frame_size));
        item.set_x_title(QStringLiteral("Time"));
        item.set_x_unit(QStringLiteral("s"));
        item.set_y_title(QStringLiteral("Absorbance"));
        item.set_y_unit(QStringLiteral("OD"));
        item.begin_bulk_update();
        for (int well = 0; well < wells; ++well) {
            auto* curve = new PlotCurve(&item);
            curve->set_color(QColor::fromHsvF(float(well) / float(wells), 0.8f, 0.85f));
            curve->set_symbol(PlotCurve::Circle);
            curve->set_symbol_size(static_cast<int>(symbol_size));
            const std::vector<QPointF> points = kinetic_points(well);
            curve->set_samples(std::span<const QPointF>(points));
        }
        item.finish_bulk_update();
        replot_and_paint();
        // The automatic range follows the axes after the first replot.
        replot_and_paint();
    }

    // The timed replot, run at once, and one paint of the item.
    void replot_and_paint()
    {
        auto& priv = item.private_part();
        priv.replot_timer.stop();
        priv.do_replot();
        image.fill(Qt::white);
        QPainter painter(&image);
        item.paint(&painter);
    }
};

void run_plot_item_cases()
{
    KineticPlotItem plot;
    orv::bench::report("plot item: 384 curves x 100 points, 800x500, target", "<= 40 ms/step, picking < 1 ms");

    int pan_steps = 0;
    const auto pan = orv::bench::measure([&] {
        // Back and forth, so the range stays over the data.
        const double dx = (pan_steps++ % 2 == 0) ? 12.0 : -12.0;
        plot.item.move_px(dx, -dx / 2);
        plot.replot_and_paint();
    });
    orv::bench::report("plot item: pan step (move_px, replot, paint)",
                       fmt::format("{:.2f} ms/step (n={})", pan.median.count() * 1e3, pan.repetitions));

    // A zoom towards the canvas centre, held in the middle of its animation
    // and stepped between two frames by hand.
    auto& group = plot.item.private_part().range_animation_group;
    plot.item.zoom_towards_px(plot.item.canvas_rect().center(), 80.0);
    group.pause();
    int zoom_frames = 0;
    const auto zoom = orv::bench::measure([&] {
        group.setCurrentTime((zoom_frames++ % 2 == 0) ? 40 : 80);
        plot.replot_and_paint();
    });
    group.stop();
    orv::bench::report("plot item: zoom animation frame (range, replot, paint)",
                       fmt::format("{:.2f} ms/frame (n={})", zoom.median.count() * 1e3, zoom.repetitions));

    const QPointF pointer = plot.item.canvas_rect().center();
    const auto pick = orv::bench::measure([&] { delete plot.item.nearest_point(pointer); });
    orv::bench::report("plot item: nearest_point over 38,400 samples",
                       fmt::format("{} (n={})", orv::bench::format_duration(pick.median), pick.repetitions));
}

double milliseconds(const orv::bench::Measurement& measurement)
{
    return measurement.median.count() * 1e3;
}

std::string per_frame(const orv::bench::Measurement& measurement)
{
    return fmt::format("{:.2f} ms/frame (n={})", milliseconds(measurement), measurement.repetitions);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    KineticChart chart;
    QImage image(frame_size, QImage::Format_ARGB32_Premultiplied);
    const plot::AxisInterval x = chart.plot.axis_interval(PlotAxis::Bottom);
    const plot::AxisInterval y = chart.plot.axis_interval(PlotAxis::Left);
    const double width = x.maximum - x.minimum;
    const double height = y.maximum - y.minimum;

    orv::bench::report("plot: 384 curves x 100 points, 800x500, target", "<= 40 ms/frame (aim 33)");

    // "--no-reference" leaves out the slow reference drawing (for profiling).
    const bool with_reference = !QCoreApplication::arguments().contains(QStringLiteral("--no-reference"));
    orv::bench::Measurement plain;
    if (with_reference) {
        plain = orv::bench::measure([&] { chart.draw_plainly(image); });
        orv::bench::report("plot: reference, plain polylines and ellipses", per_frame(plain));
    }

    const auto run_case = [&](const char* name) {
        const auto measured = orv::bench::measure([&] { chart.draw(image); });
        const std::string case_name = fmt::format("plot: {}", name);
        if (with_reference)
            orv::bench::report_ratio(case_name, per_frame(measured),
                                     milliseconds(measured) / milliseconds(plain), "plain drawing");
        else
            orv::bench::report(case_name, per_frame(measured));
    };
    run_case("auto range");

    chart.plot.set_axis_scale(PlotAxis::Bottom, x.minimum + width / 4, x.maximum + width / 4);
    chart.plot.set_axis_scale(PlotAxis::Left, y.minimum - height / 5, y.maximum - height / 5);
    run_case("shifted range (a quarter right, a fifth down)");

    chart.plot.set_axis_scale(PlotAxis::Bottom, x.minimum + width * 0.4, x.minimum + width * 0.6);
    chart.plot.set_axis_scale(PlotAxis::Left, y.minimum + height * 0.4, y.minimum + height * 0.6);
    run_case("narrowed range (a fifth of each axis)");

    run_plot_item_cases();
    return 0;
}
