/*
 * Renders small charts into images, a pixmap and a recording paint device, then checks the pixels
 * or the coordinates that came out. Most tests fix or derive the axis scales, render, and then use
 * the maps held by the chart's spy to turn values into pixel positions, so the maps have to be
 * read after the render they describe. Small colour helpers absorb rounding and antialiasing. The
 * last part feeds extreme sizes, bounds and samples through the same drawing path and checks that
 * the painter receives no bad positions.
 */
#include "recordingpaintdevice.h"
#include "testchart.h"

#include "foundation/plot/detail/functionpointdata.h"
#include "foundation/plot/detail/logscaleengine.h"

#include "nonfinite.h"

#include <QPainterPath>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

namespace plot = orv::foundation::plot::detail;
using plot::PlotAxis;
using orv::test::TestChart;

using orv::test::inf;
using orv::test::nan;

// Compares channel by channel, alpha included; a tolerance of 0 asks for the exact colour.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// Flooring selects the pixel that contains the point: 12.7 is in pixel 12, and -0.3 is in pixel
// -1, where a plain cast would give 0.
QColor pixel_at(const QImage& image, double x, double y)
{
    return image.pixelColor(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// Whether a pixel within one pixel of (x, y) has the colour.
bool colour_near(const QImage& image, double x, double y, const QColor& colour, int tolerance = 0)
{
    // A thin line may be rounded to either side of its exact position, so the surrounding 3 by 3
    // block is searched. Positions off the image are skipped.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(static_cast<int>(std::floor(x)) + dx, static_cast<int>(std::floor(y)) + dy);
            if (image.rect().contains(p) && near(image.pixelColor(p), colour, tolerance))
                return true;
        }
    }
    return false;
}

// Mostly red: the colour of a red curve over white, antialiasing allowed.
bool reddish(const QColor& c)
{
    // Over white, red at 60 percent coverage has green and blue at 102 and passes; at 50 percent
    // they are near 127 and it fails.
    return c.red() > 200 && c.green() < 110 && c.blue() < 110;
}

bool red_near(const QImage& image, double x, double y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (reddish(pixel_at(image, x + dx, y + dy)))
                return true;
        }
    }
    return false;
}

// The horizontal extent of everything that is not background in rows top..bottom.
std::pair<int, int> ink_columns(const QImage& image, const QRectF& box, const QColor& background)
{
    // These start values leave last below first when no ink is found, which callers can test for.
    int first = image.width();
    int last = -1;
    // The start is rounded down and the end up, so pixels the box covers partly are searched too.
    for (int y = static_cast<int>(box.top()); y < static_cast<int>(std::ceil(box.bottom())); ++y) {
        for (int x = static_cast<int>(box.left()); x < static_cast<int>(std::ceil(box.right())); ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// Mixed data, so both zero lines and several majors are inside:
// x -4..8 and y -2..8, both with step 2.
struct MixedChart : TestChart
{
    // With no margins the x scale is just the data range -3..7 widened to whole steps of 2, which
    // gives -4..8.
    MixedChart()
    {
        plot.axis_scale_engine(PlotAxis::Bottom).set_margins(0, 0);
        add_curve({{-3, -2}, {7, 8}}, Qt::red);
    }
};

TEST(PlotRendering, DrawsGridLinesAtMajorsOnly)
{
    MixedChart chart;
    const QImage image = chart.render({400, 300});
    const plot::ScaleMap& x = chart.spy.x_map();
    const plot::ScaleMap& y = chart.spy.y_map();
    // The positions probed below depend on a step of 2: x = 4 lies on a major line, x = -3 and x =
    // 3 lie between two. A changed scale should fail here first.
    ASSERT_EQ(chart.plot.axis_scale_div(PlotAxis::Bottom).majors(), (QList<double>{-4, -2, 0, 2, 4, 6, 8}));
    // a vertical major line and a horizontal one, away from curve and zero lines
    EXPECT_TRUE(colour_near(image, x.transform(4), y.transform(-1), TestChart::grid_color));
    EXPECT_TRUE(colour_near(image, x.transform(-3), y.transform(6), TestChart::grid_color));
    // between majors (minor lines are off) nothing is drawn
    EXPECT_EQ(pixel_at(image, x.transform(3), y.transform(-1)), QColor(Qt::white));
}

TEST(PlotRendering, DrawsZeroLinesInTheAxisColour)
{
    MixedChart chart;
    const QImage image = chart.render({400, 300});
    const plot::ScaleMap& x = chart.spy.x_map();
    const plot::ScaleMap& y = chart.spy.y_map();
    EXPECT_TRUE(colour_near(image, x.transform(0), y.transform(-1), TestChart::axis_color));
    EXPECT_TRUE(colour_near(image, x.transform(5), y.transform(0), TestChart::axis_color));
    // Drawing again without the line shows that the colour at x = 0 came from the zero line and
    // not from the grid or the curve.
    chart.vertical_zero.set_visible(false);
    const QImage without = chart.render({400, 300});
    EXPECT_FALSE(colour_near(without, x.transform(0), y.transform(-1), TestChart::axis_color));
}

TEST(PlotRendering, DrawsTheRoundedFrameFromTheCanvasToTheRightEdge)
{
    MixedChart chart;
    const QImage image = chart.render({400, 300});
    const QRectF frame = chart.plot.layout().frame();
    // The width is 399 minus the left edge, so the frame's right edge is at 399, one less than the
    // image width of 400.
    EXPECT_EQ(frame, QRectF(chart.plot.canvas_rect().left(), 0, 399 - chart.plot.canvas_rect().left(),
                            chart.plot.canvas_rect().bottom()));
    // straight edges on whole pixels: left, top, right and bottom
    EXPECT_TRUE(near(pixel_at(image, frame.left(), frame.center().y() + 7), TestChart::axis_color, 2));
    EXPECT_TRUE(near(pixel_at(image, frame.center().x() + 7, frame.top()), TestChart::axis_color, 2));
    // The right and bottom edges are exclusive, so the last pixel of the frame is one before them:
    // 398 for a right edge of 399.
    EXPECT_TRUE(near(pixel_at(image, frame.right() - 1, frame.center().y() + 7), TestChart::axis_color, 2));
    EXPECT_TRUE(near(pixel_at(image, frame.center().x() + 7, frame.bottom() - 1), TestChart::axis_color, 2));
    // the corners are rounded off
    EXPECT_EQ(pixel_at(image, frame.left(), frame.top()), QColor(Qt::white));
    EXPECT_EQ(pixel_at(image, frame.right() - 1, frame.bottom() - 1), QColor(Qt::white));
}

TEST(PlotRendering, FillsNoBackground)
{
    MixedChart chart;
    const QImage image = chart.render({400, 300}, Qt::transparent);
    const plot::ScaleMap& x = chart.spy.x_map();
    const plot::ScaleMap& y = chart.spy.y_map();
    // The point (5, 1) is off the curve, which passes x = 5 at y = 6, and off the major lines, so
    // nothing should have touched it.
    EXPECT_EQ(pixel_at(image, x.transform(5), y.transform(1)).alpha(), 0);
    // The same must hold outside the canvas, near the lower right corner.
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3).alpha(), 0);
}

TEST(PlotRendering, DrawsTheCurveColourAlongASegment)
{
    TestChart chart;
    chart.add_curve({{0, 0}, {10, 10}}, Qt::red);
    const QImage image = chart.render({400, 300});
    const plot::ScaleMap& x = chart.spy.x_map();
    const plot::ScaleMap& y = chart.spy.y_map();
    for (double t : {2.5, 5.0, 7.5})
        EXPECT_TRUE(red_near(image, x.transform(t), y.transform(t))) << t;
    // A point well below the line guards against a check that would find red everywhere.
    EXPECT_FALSE(red_near(image, x.transform(5), y.transform(2)));
}

TEST(PlotRendering, DrawsDashedLines)
{
    TestChart chart;
    chart.add_curve({{0, 0}, {5, 10}, {10, 0}}, Qt::red, Qt::DashLine);
    const QImage image = chart.render({400, 300});
    // Where the gaps fall is not known in advance, so red pixels are counted over the whole image
    // instead of being probed at fixed places.
    int red = 0;
    for (int px = 0; px < image.width(); ++px) {
        for (int py = 0; py < image.height(); ++py)
            red += reddish(image.pixelColor(px, py)) ? 1 : 0;
    }
    EXPECT_GT(red, 100);
}

TEST(PlotRendering, FillsSymbolsAtTheSamples)
{
    TestChart chart;
    // Without the grid, pixels next to a disc are plain white and can be compared exactly.
    chart.grid.set_visible(false);
    chart.add_curve({{2, 3}, {8, 9}, {5.3, 4.7}}, Qt::blue, Qt::NoPen, 7.0);
    const QImage image = chart.render({400, 300});
    const plot::ScaleMap& x = chart.spy.x_map();
    const plot::ScaleMap& y = chart.spy.y_map();
    for (const QPointF& sample : {QPointF(2, 3), QPointF(8, 9), QPointF(5.3, 4.7)}) {
        EXPECT_EQ(pixel_at(image, x.transform(sample.x()), y.transform(sample.y())), QColor(Qt::blue));
        // no outline: the edge of the disc blends blue into white only
        const QColor edge = pixel_at(image, x.transform(sample.x()) + 3.4, y.transform(sample.y()));
        // A disc 7 pixels wide has a radius of 3.5, so an offset of 3.4 hits its rim. Blue blended
        // into white at any coverage keeps red and green equal.
        EXPECT_EQ(edge.red(), edge.green());
        // nothing beyond the disc
        EXPECT_EQ(pixel_at(image, x.transform(sample.x()) + 6, y.transform(sample.y())),
                  QColor(Qt::white));
    }
}

// A chart whose items reach far beyond the frame: huge discs on the corners
// and thick lines out of the canvas.
struct OverflowingChart : TestChart
{
    inline static const QColor green{0, 200, 0};

    OverflowingChart()
    {
        // The scales are fixed, otherwise the distant samples would stretch the axes and nothing
        // would overflow.
        plot.set_axis_scale(PlotAxis::Bottom, 0, 10);
        plot.set_axis_scale(PlotAxis::Left, 0, 10);
        // Discs 300 pixels wide on the four corners of the scale cover far more than the 300 by
        // 200 target, and the last two samples pull the line out of the canvas.
        add_curve({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {-100, -50}, {200, 300}}, green,
                  Qt::SolidLine, 300.0);
        curves.back()->set_pen(QPen(green, 3.0));
        plot.set_geometry(QRect(0, 0, 300, 200));
    }

    // Drawn into a pixmap, which the plot paints directly with the rounded
    // clip (into images it draws through a layer).
    QImage render_through_pixmap()
    {
        QPixmap pixmap(300, 200);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        plot.render(painter, QRect(0, 0, 300, 200));
        // Painting must have ended before the pixmap is read back.
        painter.end();
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

TEST(PlotRendering, DrawsNothingOutsideTheRoundedClip)
{
    OverflowingChart chart;
    const QImage through_layer = chart.render({300, 200}, Qt::transparent);
    const QImage direct = chart.render_through_pixmap();
    const QRectF frame = chart.plot.layout().frame();
    QPainterPath clip;
    // The allowed shape is the frame drawn in by one pixel on each side, with corners of radius 9.
    clip.addRoundedRect(frame.adjusted(1, 1, -1, -1), 9, 9);
    for (const QImage& image : {through_layer, direct}) {
        int outside = 0;
        int inside = 0;
        for (int py = 0; py < image.height(); ++py) {
            for (int px = 0; px < image.width(); ++px) {
                const QColor c = image.pixelColor(px, py);
                // Counts only pixels clearly greener than red. Grid, frame and text would
                // otherwise be taken for overflow.
                if (c.alpha() == 0 || c.green() <= c.red() + 50)
                    continue;
                // Any overlap between the pixel's square and the clip shape counts as inside,
                // which leaves room for antialiased rim pixels.
                if (clip.intersects(QRectF(px, py, 1, 1)))
                    ++inside;
                else
                    ++outside;
            }
        }
        // An empty drawing would also have nothing outside, so a good amount of ink inside is
        // required.
        EXPECT_GT(inside, 1000);
        EXPECT_EQ(outside, 0);
    }
}

TEST(PlotRendering, ImagesAndOtherDevicesGetTheSameDrawing)
{
    TestChart chart;
    // Twelve overlapping curves with amplitudes 1 to 12 and hues 30 degrees apart make differences
    // in drawing order or blending visible.
    for (int i = 0; i < 12; ++i) {
        std::vector<QPointF> points;
        for (int k = 0; k < 30; ++k)
            points.emplace_back(k, std::sin(k * 0.3 + i) * (i + 1));
        chart.add_curve(std::move(points), QColor::fromHsv(i * 30, 200, 200), Qt::SolidLine, 5.0);
    }
    chart.plot.set_geometry(QRect(0, 0, 300, 200));
    const QImage image = chart.render({300, 200}, Qt::transparent);
    QPixmap pixmap(300, 200);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    chart.plot.render(painter, QRect(0, 0, 300, 200));
    painter.end();
    const QImage direct = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Counts pixels with a channel more than 40 apart. Of the 60000 pixels, fewer than 600 may
    // differ.
    int different = 0;
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px)
            different += near(image.pixelColor(px, py), direct.pixelColor(px, py), 40) ? 0 : 1;
    }
    // discs are copied to the nearest quarter pixel and the corners cleared
    // with antialiasing: a few edge pixels may differ
    EXPECT_LT(different, image.width() * image.height() / 100);
}

TEST(PlotRendering, KeepsLinesThatCrossTheCanvasFromOutside)
{
    TestChart chart;
    // No sample falls into the visible 4..6; the nearest are at 0 and 10. The line shows only if
    // the segment between them is kept.
    chart.plot.set_axis_scale(PlotAxis::Bottom, 4, 6);
    chart.plot.set_axis_scale(PlotAxis::Left, 0, 10);
    auto& curve = chart.add_curve({{-100, 5}, {0, 5}, {10, 5}, {100, 5}}, Qt::red);
    const QImage image = chart.render({400, 300});
    EXPECT_TRUE(red_near(image, chart.spy.x_map().transform(5), chart.spy.y_map().transform(5)));
    // Leaving out what is off the canvas must not shorten the curve's own data.
    EXPECT_EQ(curve.data_size(), 4u);
}

TEST(PlotRendering, BreaksTheLineAtNonFiniteSamples)
{
    TestChart chart;
    chart.plot.set_axis_scale(PlotAxis::Bottom, 0, 14);
    chart.plot.set_axis_scale(PlotAxis::Left, 0, 14);
    // Each bad sample must cut the segments on both sides without its neighbours being joined.
    // Joining (0, 0) to (10, 10) would colour 2.5 and 7.5, and joining (12, 12) to (14, 14) would
    // colour 13.5. The segment from 10 to 12 is whole, so 11 is red.
    chart.add_curve({{0, 0}, {5, nan}, {10, 10}, {12, 12}, {inf, 13}, {14, 14}}, Qt::red);
    const QImage image = chart.render({400, 300});
    const plot::ScaleMap& x = chart.spy.x_map();
    const plot::ScaleMap& y = chart.spy.y_map();
    EXPECT_FALSE(red_near(image, x.transform(2.5), y.transform(2.5)));
    EXPECT_FALSE(red_near(image, x.transform(7.5), y.transform(7.5)));
    EXPECT_TRUE(red_near(image, x.transform(11), y.transform(11)));
    EXPECT_FALSE(red_near(image, x.transform(13.5), y.transform(13.5)));
}

TEST(PlotRendering, DrawsSampledFunctions)
{
    TestChart chart;
    chart.plot.set_axis_scale(PlotAxis::Bottom, 0, 10);
    chart.plot.set_axis_scale(PlotAxis::Left, 0, 10);
    chart.plot.set_geometry(QRect(0, 0, 400, 300));
    // The function data is built from the canvas map, so geometry and replot come first; without
    // them the map would not match the 400 pixel chart.
    chart.plot.replot();
    auto& curve = chart.add_curve({}, Qt::red);
    curve.set_data(std::make_unique<plot::FunctionPointData>([](double v) { return 10 - v; }, 400,
                                                             chart.plot.canvas_map(PlotAxis::Bottom)));
    const QImage image = chart.render({400, 300});
    // The function gives 10 - 3 = 7 at x = 3.
    EXPECT_TRUE(red_near(image, chart.spy.x_map().transform(3), chart.spy.y_map().transform(7)));
}

TEST(PlotRendering, DrawsLabelsAndTitlesInThePaletteTextColour)
{
    for (const QColor& background : {QColor(Qt::white), QColor(30, 30, 30)}) {
        TestChart chart;
        chart.plot.set_palette(QPalette(background));
        chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("Absorbance"));
        chart.add_curve({{0, 0}, {10, 10}}, Qt::red);
        const QImage image = chart.render({400, 300}, background);
        const QColor text = chart.plot.palette().color(QPalette::Text);
        // The palette is made from the background alone, and its text colour has to follow: black
        // on light, white on dark.
        EXPECT_EQ(text, background.lightness() > 128 ? QColor(Qt::black) : QColor(Qt::white));
        // the left axis area holds only text: every pixel that is not
        // background lies between background and text colour, and some are text
        const QRectF area(0, 0, chart.plot.canvas_rect().left() - 1, chart.plot.canvas_rect().height());
        int text_pixels = 0;
        for (int py = 0; py < static_cast<int>(area.height()); ++py) {
            for (int px = 0; px < static_cast<int>(area.width()); ++px) {
                const QColor c = image.pixelColor(px, py);
                // Background and text are both greys, so any blend of the two has equal channels.
                // A coloured pixel would mean something other than text was drawn.
                EXPECT_EQ(c.red(), c.green());
                EXPECT_EQ(c.green(), c.blue());
                text_pixels += near(c, text, 20) ? 1 : 0;
            }
        }
        EXPECT_GT(text_pixels, 20) << background.name().toStdString();
    }
}

TEST(PlotRendering, TitlesArePlainText)
{
    TestChart chart;
    const QString title = QStringLiteral("<b>mg</b>");
    chart.plot.set_axis_title(PlotAxis::Bottom, title);
    chart.add_curve({{0, 0}, {10, 10}}, Qt::red);
    const QImage image = chart.render({400, 300});
    const auto [first, last] = ink_columns(image, chart.plot.layout().bottom_title, Qt::white);
    const double written = chart.plot.axis_title_metrics().horizontalAdvance(title);
    // Ink is a little narrower than the advance because of the space around the glyphs, hence 8
    // pixels of slack below and 2 above. The 1 is added because both columns are inclusive.
    EXPECT_GT(last - first + 1, written - 8);
    EXPECT_LE(last - first + 1, written + 2);
    // Makes sure the two readings can be told apart: with the tags interpreted, only "mg" would be
    // drawn, at less than a third of the width.
    EXPECT_GT(written, 3 * chart.plot.axis_title_metrics().horizontalAdvance(QStringLiteral("mg")));
}

TEST(PlotRendering, DrawsTheLeftTitleUpwards)
{
    TestChart chart;
    chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("A long left title"));
    const QImage image = chart.render({400, 300});
    const QRectF box = chart.plot.layout().left_title;
    const auto [first, last] = ink_columns(image, box, Qt::white);
    // Fails when the title left no ink, since last is then -1.
    ASSERT_GE(last, first);
    // For text turned by a quarter, the columns span the line height and the rows span its length.
    EXPECT_LE(last - first + 1, std::ceil(chart.plot.axis_title_metrics().height()));
    // the title's ink spans far more rows than columns
    int top = image.height();
    int bottom = -1;
    // Goes through all rows of the image but just the title's columns, so the span found is the
    // length of the text.
    for (int py = 0; py < image.height(); ++py) {
        for (int px = first; px <= last; ++px) {
            if (image.pixelColor(px, py) != QColor(Qt::white)) {
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
        }
    }
    EXPECT_GT(bottom - top, 4 * (last - first));
}

TEST(PlotRendering, DrawsLabelsFlushWithTheTargetEdges)
{
    TestChart chart;
    chart.plot.set_axis_scale(PlotAxis::Bottom, 0, 1000000);
    chart.plot.set_axis_scale(PlotAxis::Left, 0, 1);
    const QImage image = chart.render({300, 200});
    // the last x label ("1,000,000" or its locale form) would reach past the right edge
    const QRectF row(0, chart.plot.layout().bottom_axis_line + 13, 300,
                     chart.plot.axis_scale_draw(PlotAxis::Bottom).metrics().height());
    // Centred on its tick, the last label would be cut off. Its ink has to end within the last
    // three columns, 297 to 299.
    const auto [first, last] = ink_columns(image, row, Qt::white);
    EXPECT_GE(first, 0);
    EXPECT_GE(last, 300 - 3);
    EXPECT_LE(last, 299);
}

// The name becomes the suffix of the generated test, so it has to be unique and made of letters
// and digits.
struct RobustnessCase
{
    std::string name;
    std::function<void(TestChart&)> setup;
    QSize size;
};

// GoogleTest finds this by argument lookup and prints the name in messages instead of the raw
// bytes of the struct.
void PrintTo(const RobustnessCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotRobustness : public ::testing::TestWithParam<RobustnessCase>
{
};

TEST_P(PlotRobustness, HandsThePainterOnlySaneCoordinates)
{
    const RobustnessCase& c = GetParam();
    TestChart chart;
    chart.add_curve({{1, 2}, {3, 4}}, Qt::red, Qt::SolidLine, 4.0);
    // The setup runs after a plain curve has been added, so it can alter or remove that curve, and
    // before the chart is drawn.
    c.setup(chart);
    orv::test::RecordingPaintDevice device(c.size);
    QPainter painter(&device);
    chart.plot.render(painter, QRect(QPoint(0, 0), c.size));
    painter.end();
    // The device gathers what the painter passes on, so the count is read after the painter has
    // ended.
    EXPECT_EQ(device.bad_positions(), 0);
    // and a real image survives it too
    chart.render(c.size);
}

// Removes the spy along with the visible items, which is possible because the robustness test
// reads no maps.
void no_items(TestChart& chart)
{
    chart.curves.clear();
    chart.grid.detach();
    chart.vertical_zero.detach();
    chart.horizontal_zero.detach();
    chart.spy.detach();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotRobustness,
    ::testing::Values(
        RobustnessCase{"ZeroSizeTarget", [](TestChart&) {}, QSize(0, 0)},
        RobustnessCase{"TinyTarget", [](TestChart&) {}, QSize(3, 2)},
        RobustnessCase{"NoItems", no_items, QSize(200, 100)},
        RobustnessCase{"NanBounds",
                       [](TestChart& chart) {
                           // One axis gets a single bad bound and the other two, so both mixtures
                           // are covered.
                           chart.plot.set_axis_scale(PlotAxis::Bottom, nan, 1);
                           chart.plot.set_axis_scale(PlotAxis::Left, nan, nan);
                       },
                       QSize(200, 100)},
        RobustnessCase{"InfiniteBounds",
                       [](TestChart& chart) {
                           chart.plot.set_axis_scale(PlotAxis::Bottom, -inf, inf);
                           chart.plot.set_axis_scale(PlotAxis::Left, 0, inf);
                       },
                       QSize(200, 100)},
        RobustnessCase{"EqualBounds",
                       [](TestChart& chart) {
                           // A scale of width 0 would lead to a division by zero in a plain linear
                           // mapping.
                           chart.plot.set_axis_scale(PlotAxis::Bottom, 2, 2);
                           chart.plot.set_axis_scale(PlotAxis::Left, 3, 3);
                       },
                       QSize(200, 100)},
        RobustnessCase{"HugeBounds",
                       [](TestChart& chart) {
                           // The width of this scale, 2e308, is beyond the largest double and
                           // overflows to infinity. The other axis goes to the opposite extreme
                           // with a width of 1e-300.
                           chart.plot.set_axis_scale(PlotAxis::Bottom, -1e308, 1e308);
                           chart.plot.set_axis_scale(PlotAxis::Left, 1e-300, 2e-300);
                       },
                       QSize(200, 100)},
        RobustnessCase{"NonPositiveDataOnLogAxes",
                       [](TestChart& chart) {
                           // Zero and negative values have no logarithm, and 1e-320 is positive
                           // but below the smallest normal double.
                           chart.add_curve({{-5, -1}, {0, 0}, {1e-320, 7}, {10, -3}}, Qt::blue,
                                           Qt::DashLine, 7.0);
                           chart.plot.set_axis_scale_engine(PlotAxis::Bottom,
                                                            std::make_unique<plot::LogScaleEngine>());
                           chart.plot.set_axis_scale_engine(PlotAxis::Left,
                                                            std::make_unique<plot::LogScaleEngine>());
                       },
                       QSize(200, 100)},
        RobustnessCase{"NonFiniteAndHugeSamples",
                       [](TestChart& chart) {
                           // Mixes samples to be skipped with finite ones whose pixel positions
                           // lie far outside what a painter can handle, and ends on an ordinary
                           // one.
                           chart.add_curve({{nan, 1}, {2, inf}, {-inf, -inf}, {1e300, 1}, {2, 1e-300},
                                            {3, -1e300}, {4, 2}},
                                           Qt::blue, Qt::DotLine, 5.0);
                       },
                       QSize(200, 100)},
        RobustnessCase{"FunctionOnALogAxis",
                       [](TestChart& chart) {
                           chart.plot.set_axis_scale_engine(PlotAxis::Bottom,
                                                            std::make_unique<plot::LogScaleEngine>());
                           // The log engine, the geometry and the replot must come in this order
                           // before the map is taken, so that the function is sampled on the
                           // logarithmic axis.
                           chart.plot.set_geometry(QRect(0, 0, 200, 100));
                           chart.plot.replot();
                           // The logarithm of v - 1 is NaN below v = 1 and minus infinity at 1, so
                           // the samples themselves can be non-finite too.
                           chart.add_curve({}, Qt::blue).set_data(std::make_unique<plot::FunctionPointData>(
                               [](double v) { return std::log(v - 1); }, 200,
                               chart.plot.canvas_map(PlotAxis::Bottom)));
                       },
                       QSize(200, 100)}),
    [](const ::testing::TestParamInfo<RobustnessCase>& info) { return info.param.name; });

} // namespace
