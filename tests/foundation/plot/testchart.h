#pragma once

#include "foundation/plot/detail/croppedplot.h"
#include "foundation/plot/detail/plotcurveitem.h"
#include "foundation/plot/detail/plotgrid.h"
#include "foundation/plot/detail/plotlinemarker.h"
#include "foundation/plot/scalespy.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <memory>
#include <optional>
#include <vector>

namespace orv::test {

// A chart set up as the plot item sets up its plot: a scale spy, a grid in
// #d9d9d9 (dotted minor lines), zero lines in #7f7f7f one z above the grid,
// x margins 0 and 1, and curves with a 1.5 pixel pen.
struct TestChart
{
    inline static const QColor grid_color{217, 217, 217};
    inline static const QColor axis_color{127, 127, 127};

    foundation::plot::detail::CroppedPlot plot;
    foundation::plot::ScaleSpy spy;
    foundation::plot::detail::PlotGrid grid;
    foundation::plot::detail::PlotLineMarker vertical_zero{Qt::Vertical, 0.0};
    foundation::plot::detail::PlotLineMarker horizontal_zero{Qt::Horizontal, 0.0};
    std::vector<std::unique_ptr<foundation::plot::detail::PlotCurveItem>> curves;

    TestChart()
    {
        using foundation::plot::detail::PlotAxis;
        plot.axis_scale_engine(PlotAxis::Bottom).set_margins(0.0, 1.0);
        spy.attach(&plot);
        grid.set_major_pen(QPen(grid_color, 1.0, Qt::SolidLine));
        grid.set_minor_pen(QPen(grid_color, 1.0, Qt::DotLine));
        grid.attach(&plot);
        for (auto* line : {&vertical_zero, &horizontal_zero}) {
            line->set_pen(QPen(axis_color, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            line->set_z(grid.z() + 1.0);
            line->attach(&plot);
        }
        plot.set_border_color(axis_color);
    }

    foundation::plot::detail::PlotCurveItem& add_curve(std::vector<QPointF> points, const QColor& color,
                                                       Qt::PenStyle pen_style = Qt::SolidLine,
                                                       std::optional<double> symbol_size = std::nullopt)
    {
        auto curve = std::make_unique<foundation::plot::detail::PlotCurveItem>();
        curve->set_samples(std::move(points));
        style(*curve, color, pen_style, symbol_size);
        curve->attach(&plot);
        curves.push_back(std::move(curve));
        return *curves.back();
    }

    static void style(foundation::plot::detail::PlotCurveItem& curve, const QColor& color,
                      Qt::PenStyle pen_style, std::optional<double> symbol_size)
    {
        curve.set_pen(QPen(QBrush(color), 1.5, pen_style, Qt::SquareCap, Qt::BevelJoin));
        if (symbol_size)
            curve.set_symbol(foundation::plot::detail::CircleSymbol{color, *symbol_size});
    }

    // Renders into a fresh image of the given size and background; the plot's
    // geometry becomes the image's rectangle, so layout() and canvas_map()
    // describe the drawing afterwards.
    QImage render(QSize size = {800, 500}, const QColor& background = Qt::white)
    {
        plot.set_geometry(QRect(QPoint(0, 0), size));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        plot.render(painter, QRect(QPoint(0, 0), size));
        return image;
    }
};

} // namespace orv::test
