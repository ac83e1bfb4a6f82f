#pragma once

#include "foundation/plot/detail/plotprivate.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"
#include "foundation/plot/plotmarker.h"
#include "foundation/plot/plotrange.h"

#include "signalwait.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv::test {

// A windowless plot of a fixed size with helpers to let its timed replots
// run and to paint it into an image.
struct PlotItemFixture : ::testing::Test
{
    static constexpr QSize plot_size{400, 300};

    std::unique_ptr<foundation::plot::Plot> plot = std::make_unique<foundation::plot::Plot>();

    PlotItemFixture() { plot->setSize(QSizeF(plot_size)); }

    const foundation::plot::detail::PlotPrivate& priv() const { return plot->private_part(); }

    // Processes events until no replot is pending any more.
    bool settle_replots() const
    {
        return wait_for([this] { return !priv().replot_timer.isActive(); });
    }

    foundation::plot::PlotCurve* add_curve(std::vector<QPointF> points, const QColor& color = Qt::blue)
    {
        auto* curve = new foundation::plot::PlotCurve(plot.get());
        curve->set_color(color);
        curve->set_samples(std::span<const QPointF>(points));
        return curve;
    }

    const foundation::plot::detail::PlotCurveItem& curve_item(int index) const
    {
        return *priv().curves.at(static_cast<std::size_t>(index)).second;
    }

    // The plot painted through the item's own paint into a white image.
    QImage paint_item()
    {
        QImage image(plot_size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        plot->paint(&painter);
        return image;
    }

    static int pixels_near(const QImage& image, const QColor& color, int tolerance = 24)
    {
        int found = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance
                    && std::abs(c.blue() - color.blue()) <= tolerance)
                    ++found;
            }
        }
        return found;
    }
};

} // namespace orv::test
