/*
 * Renders one disc at sixteen sub-pixel offsets up front, then places copies of it instead of
 * filling an ellipse each time. The constructor fills m_images, and sprite_for picks the image and
 * the whole-pixel corner for a given centre. draw hands that image to the painter, while blit
 * blends its pixels straight into an image. A caller of blit first needs a target from
 * raster_target, which returns nothing when the painter's state rules out direct copying.
 */
#include "foundation/plot/detail/discsprites.h"

#include <QPainter>
#include <QPointF>
#include <QRegion>

#include <cmath>

namespace orv::foundation::plot::detail {
namespace disc_sprites {

// A sprite's disc centre lies this far (plus its phase) from the sprite's
// top-left corner, leaving room for the antialiased edge.
constexpr double border = 1.0;

// Each of the four bytes of x times a / 255 (premultiplied source-over).
quint32 byte_mul(quint32 x, quint32 a)
{
    // Two bytes share each multiplication, with 16 bits of room apiece, so no product carries into
    // its neighbour. Adding t >> 8 and 0x80 before the shift gives a rounded division by 255: 255
    // * 128 = 32640, plus 127 and 128 is 32895, and 32895 >> 8 = 128.
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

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
            // Set before the painter is created, so that the ellipse below is given in logical
            // units whatever the ratio.
            image.setDevicePixelRatio(m_ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            const QPointF centre(disc_sprites::border + radius() + double(px) / phases,
                                 disc_sprites::border + radius() + double(py) / phases);
            painter.drawEllipse(centre, radius(), radius());
            // The painter must let go of the image before it is moved into the array.
            painter.end();
            m_images[static_cast<std::size_t>(py * phases + px)] = std::move(image);
        }
    }
}

const QImage& DiscSprites::sprite_for(const QPointF& centre, QPointF& corner) const
{
    // Split the sprite's corner into whole pixels and a quarter-pixel phase.
    const auto split = [](double start, double& whole) {
        whole = std::floor(start);
        // A corner at 6.8 gives whole 6 and phase 3, since 0.8 * 4 = 3.2. At 6.9 the 3.6 rounds to
        // 4, which is phase 0 of the next pixel.
        int phase = static_cast<int>(std::lround((start - whole) * phases));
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
    corner = QPointF(left, top);
    return m_images[static_cast<std::size_t>(py * phases + px)];
}

void DiscSprites::draw(QPainter& painter, const QPointF& centre) const
{
    QPointF corner;
    const QImage& sprite = sprite_for(centre, corner);
    painter.drawImage(corner, sprite);
}

std::optional<DiscSprites::RasterTarget> DiscSprites::raster_target(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QTransform transform = painter.deviceTransform();
    if (image->format() != QImage::Format_ARGB32_Premultiplied || image->devicePixelRatio() != 1.0
        || transform.type() > QTransform::TxTranslate
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || painter.opacity() != 1.0)
        return std::nullopt;
    RasterTarget target{image, QPointF(transform.dx(), transform.dy()), image->rect()};
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() != 1)
            return std::nullopt;
        // The clip region is in painter coordinates and must be shifted into image pixels before
        // it is intersected with the image rectangle.
        target.clip &= clip.boundingRect().translated(qRound(transform.dx()), qRound(transform.dy()));
    }
    return target;
}

void DiscSprites::blit(const RasterTarget& target, const QPointF& centre) const
{
    QPointF corner;
    const QImage& sprite = sprite_for(centre + target.offset, corner);
    const QPoint origin(static_cast<int>(corner.x()), static_cast<int>(corner.y()));
    // raster_target starts the clip as the image rectangle, so this crop keeps the row and column
    // indices below in bounds. The size is in device pixels, so blit needs sprites built for a
    // ratio of 1.
    const QRect area = QRect(origin, sprite.size()) & target.clip;
    if (area.isEmpty())
        return;
    QImage& image = *target.image;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<quint32*>(bits + y * stride);
        const auto* source = reinterpret_cast<const quint32*>(sprite.constScanLine(y - origin.y()));
        for (int x = area.left(); x <= area.right(); ++x) {
            const quint32 pixel = source[x - origin.x()];
            const quint32 alpha = pixel >> 24;
            if (alpha == 255)
                row[x] = pixel;
            else if (alpha != 0)
                row[x] = pixel + disc_sprites::byte_mul(row[x], 255 - alpha);
        }
    }
}

} // namespace orv::foundation::plot::detail
