#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::lumivo {

namespace detail {
struct ImageItemPrivate;
}

// Paints an in-memory image scaled to fit the item, keeping its aspect ratio,
// centred; nothing while the image is null.
class ImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE set_image NOTIFY image_changed FINAL)
    Q_PROPERTY(bool has_image READ has_image NOTIFY has_image_changed FINAL)

public:
    explicit ImageItem(QQuickItem* parent = nullptr);
    ~ImageItem() override;

    QImage image() const;
    bool has_image() const;
    void set_image(const QImage& image);

    Q_INVOKABLE void clear_image();

    void paint(QPainter* painter) override;

signals:
    void image_changed();
    void has_image_changed();

private:
    std::unique_ptr<detail::ImageItemPrivate> d;
};

} // namespace orv::lumivo
