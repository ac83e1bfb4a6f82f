/*
 * Holds one image and draws it fitted and centred in the item. Writes go through set_image(),
 * which stores the image, schedules a repaint and then notifies, so handlers already read the new
 * image.
 */
#include "lumivo/imageitem.h"

#include <QPainter>

#include <cmath>

namespace orv::lumivo {
namespace detail {

struct ImageItemPrivate
{
    QImage image;
};

} // namespace detail

ImageItem::ImageItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<detail::ImageItemPrivate>())
{
}

// Defined here because the unique_ptr needs the complete ImageItemPrivate to delete it.
ImageItem::~ImageItem() = default;

QImage ImageItem::image() const
{
    return d->image;
}

bool ImageItem::has_image() const
{
    return !d->image.isNull();
}

// Images are not compared: every write repaints and notifies.
void ImageItem::set_image(const QImage& image)
{
    d->image = image;
    update();
    emit image_changed();
    emit has_image_changed();
}

void ImageItem::clear_image()
{
    // Notifies even when the image was already null.
    set_image(QImage());
}

void ImageItem::paint(QPainter* painter)
{
    if (d->image.isNull())
        return;
    const QRectF bounds = boundingRect();
    // std::lround rounds halves away from zero.
    const QSize target(static_cast<int>(std::lround(bounds.width())), static_cast<int>(std::lround(bounds.height())));
    // A 400x400 image in a 200x100 item becomes 100x100 and is drawn at x 50, y 0.
    const QImage scaled = d->image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPointF top_left(bounds.x() + bounds.width() / 2 - scaled.width() / 2.0,
                           bounds.y() + bounds.height() / 2 - scaled.height() / 2.0);
    painter->drawImage(top_left, scaled);
}

} // namespace orv::lumivo
