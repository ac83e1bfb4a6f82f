#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <optional>

class QPainter;
class QPointF;

namespace orv::foundation::plot::detail {

// Pre-rendered antialiased discs of one colour and diameter, for drawing
// many equal symbols by copying pixels instead of filling ellipses. Each disc
// exists in 4 x 4 quarter-pixel offsets, so a copied disc sits within an
// eighth of a pixel of its exact centre.
class DiscSprites
{
public:
    DiscSprites(const QColor& color, double diameter, qreal device_pixel_ratio);

    bool matches(const QColor& color, double diameter, qreal device_pixel_ratio) const
    {
        return color == m_color && diameter == m_diameter && device_pixel_ratio == m_ratio;
    }

    // Draws the disc centred on centre.
    void draw(QPainter& painter, const QPointF& centre) const;

    // An image the discs can be copied into directly, bypassing the painter:
    // the painter's target when it is an ARGB32_Premultiplied image with a
    // device pixel ratio of 1, the painter only translates, composes source
    // over destination at full opacity and clips to one rectangle at most.
    struct RasterTarget
    {
        QImage* image = nullptr;
        QPointF offset; // painter coordinates + offset = image pixels
        QRect clip;     // in image pixels
    };
    static std::optional<RasterTarget> raster_target(QPainter& painter);

    // Blends the disc centred on centre into the target, as draw() would.
    void blit(const RasterTarget& target, const QPointF& centre) const;

    // How far a disc reaches from its centre.
    double radius() const { return m_diameter / 2.0; }

private:
    static constexpr int phases = 4;

    // The sprite for a disc centred on centre and its top-left corner.
    const QImage& sprite_for(const QPointF& centre, QPointF& corner) const;

    QColor m_color;
    double m_diameter;
    qreal m_ratio;
    std::array<QImage, phases * phases> m_images;
};

} // namespace orv::foundation::plot::detail
