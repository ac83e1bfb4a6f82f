#include "foundation/plot/detail/discsprites.h"

#include <QPainter>
#include <QPointF>

#include <cmath>

namespace orv::foundation::plot::detail {
namespace disc_sprites {

// A sprite's disc centre lies this far (plus its phase) from the sprite's
// top-left corner, leaving room for the antialiased edge.
constexpr double border = 1.0;

} // namespace disc_sprites

DiscSprites::DiscSprites(const QColor& color, double diameter, qreal device_pixel_ratio)
    : m_color(color)
    , m_diameter(diameter)
    , m_ratio(device_pixel_ratio > 0.0 ? device_pixel_ratio : 1.0)
{
    // One spare pixel for the largest offset (3/4).
    const double side = std::ceil(diameter) + 2.0 * disc_sprites::border + 1.0;
    const int device_side = static_cast<int>(std::ceil(side * m_ratio));
    for (int py = 0; py < phases; ++py) {
        for (int px = 0; px < phases; ++px) {
            QImage image(device_side, device_side, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(m_ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            const QPointF centre(disc_sprites::border + radius() + double(px) / phases,
                                 disc_sprites::border + radius() + double(py) / phases);
            painter.drawEllipse(centre, radius(), radius());
            painter.end();
            m_images[static_cast<std::size_t>(py * phases + px)] = std::move(image);
        }
    }
}

void DiscSprites::draw(QPainter& painter, const QPointF& centre) const
{
    // Split the sprite's corner into whole pixels and a quarter-pixel phase.
    const auto split = [](double corner, double& whole) {
        whole = std::floor(corner);
        int phase = static_cast<int>(std::lround((corner - whole) * phases));
        if (phase == phases) {
            phase = 0;
            whole += 1.0;
        }
        return phase;
    };
    double left = 0.0;
    double top = 0.0;
    const int px = split(centre.x() - radius() - disc_sprites::border, left);
    const int py = split(centre.y() - radius() - disc_sprites::border, top);
    painter.drawImage(QPointF(left, top), m_images[static_cast<std::size_t>(py * phases + px)]);
}

} // namespace orv::foundation::plot::detail
