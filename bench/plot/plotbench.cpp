// Frame time of the plot engine for a 384-well kinetic run: 384 curves of 100
// points with lines and circles of size 4, drawn into an 800 x 500 image at
// the auto range, a shifted range and a narrowed range. The same chart drawn
// with plain antialiased polylines and ellipses is the reference.
#include "bench/support/benchmark.h"

#include "foundation/plot/detail/croppedplot.h"
#include "foundation/plot/detail/plotcurveitem.h"
#include "foundation/plot/detail/plotgrid.h"
#include "foundation/plot/detail/plotlinemarker.h"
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
            const QColor color = QColor::fromHsvF(well / double(wells), 0.8, 0.85);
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
    return 0;
}
