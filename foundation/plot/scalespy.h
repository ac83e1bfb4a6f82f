#pragma once

#include "foundation/plot/detail/plotitem.h"
#include "foundation/plot/detail/scalemap.h"

#include <memory>

namespace orv::foundation::plot {

namespace detail {
struct ScaleSpyPrivate;
}

// A plot item that draws nothing and records the x and y maps of the last
// drawing (default maps until then), so pixel positions of the drawn plot can
// be turned into values and back. It takes no part in auto scaling.
class ScaleSpy : public detail::PlotItem
{
public:
    ScaleSpy();
    ~ScaleSpy() override;

    const detail::ScaleMap& x_map() const;
    const detail::ScaleMap& y_map() const;

    void draw(QPainter& painter, const detail::ScaleMap& x_map, const detail::ScaleMap& y_map,
              const QRectF& canvas_rect) override;

private:
    std::unique_ptr<detail::ScaleSpyPrivate> d;
};

} // namespace orv::foundation::plot
