/*
 * Adapts the protocol's standard-library accessors to Qt types for the property system. Each
 * wrapper converts its value and calls the matching virtual function, so storing and change
 * signals are left to the implementing class. Nothing is cached here: reading the logo decodes its
 * bytes anew each time.
 */
#include "foundation/data/protocol/baseprotocol.h"

#include <QBuffer>

namespace orv::foundation::data::protocol::v1 {

BaseProtocol::BaseProtocol() = default;
BaseProtocol::~BaseProtocol() = default;

std::string BaseProtocol::description_key()
{
    // Gives "orv.foundation.data.protocol.common.description"; records store values under these
    // keys, so changing one hides values already stored.
    return std::string(URN) + ".description";
}

std::string BaseProtocol::supplier_key()
{
    return std::string(URN) + ".supplier";
}

std::string BaseProtocol::manual_link_key()
{
    return std::string(URN) + ".manual_link";
}

std::string BaseProtocol::logo_key()
{
    return std::string(URN) + ".logo_base64";
}

QString BaseProtocol::q_description() const
{
    return QString::fromStdString(description());
}

void BaseProtocol::q_set_description(const QString& text)
{
    set_description(text.toStdString());
}

QString BaseProtocol::q_supplier() const
{
    return QString::fromStdString(supplier());
}

void BaseProtocol::q_set_supplier(const QString& text)
{
    set_supplier(text.toStdString());
}

QUrl BaseProtocol::q_manual_link() const
{
    return QUrl(QString::fromStdString(manual_link()), QUrl::TolerantMode);
}

void BaseProtocol::q_set_manual_link(const QUrl& url)
{
    set_manual_link(url.toString().toStdString());
}

QImage BaseProtocol::q_logo() const
{
    const std::vector<char> bytes = logo();
    // The format is detected from the bytes; empty or undecodable ones give a null image.
    return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void BaseProtocol::q_set_logo(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    // Whatever format the image was loaded from, PNG bytes are stored; -1 selects the default
    // compression.
    buffer.open(QIODevice::WriteOnly);
    // A null image writes nothing, which stores an empty logo.
    image.save(&buffer, "PNG", -1);
    set_logo(std::vector<char>(data.begin(), data.end()));
}

void BaseProtocol::q_set_logo(const QUrl& url)
{
    // A URL that is not a local file gives an empty path, hence a null image and an empty logo.
    q_set_logo(QImage(url.toLocalFile()));
}

bool BaseProtocol::q_verified() const
{
    return verified();
}

QString BaseProtocol::q_verification_color() const
{
    const auto color = verification_color();
    return color ? QString::fromStdString(*color) : QString();
}

} // namespace orv::foundation::data::protocol::v1
