/*
 * Builds the firmware index as JSON text, with one object under the key "pimRose" that holds the
 * three arguments unchanged, and gives the path to serve it at.
 */
#include "firmwareindex.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace orv::updateservice {

QString firmwareIndexPath()
{
    return QStringLiteral("/device-updates/info.json");
}

QByteArray firmwareIndexDocument(const QString& version, const QString& file, const QString& releaseNote)
{
    const QJsonObject entry{{QStringLiteral("version"), version},
                            {QStringLiteral("file"), file},
                            {QStringLiteral("release_notes"), releaseNote}};
    return QJsonDocument(QJsonObject{{QStringLiteral("pimRose"), entry}}).toJson();
}

} // namespace orv::updateservice
