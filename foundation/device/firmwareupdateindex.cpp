#include "foundation/device/firmwareupdateindex.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace orv::foundation::device {

namespace {

QString json_text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

bool is_plain_service_path(const QString& path)
{
    return !path.contains(QStringLiteral("..")) && !path.contains(QStringLiteral("://"))
        && !path.contains(QLatin1Char('?')) && !path.contains(QLatin1Char('#'));
}

std::variant<QHash<int, FirmwareUpdateIndexEntry>, FirmwareUpdateIndexError>
read_firmware_update_index(const QByteArray& json, const QHash<int, QString>& family_keys)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString reason = error.error != QJsonParseError::NoError
            ? error.errorString()
            : QStringLiteral("the document is not a JSON object");
        return FirmwareUpdateIndexError{true, reason, {}, {}};
    }
    QHash<int, FirmwareUpdateIndexEntry> read;
    for (auto key = family_keys.cbegin(); key != family_keys.cend(); ++key) {
        const QJsonObject member = document.object().value(key.value()).toObject();
        FirmwareUpdateIndexEntry entry{json_text(member, "version"), json_text(member, "file"),
                                       json_text(member, "release_notes")};
        if (!is_plain_service_path(entry.file))
            return FirmwareUpdateIndexError{false, {}, key.value(), entry.file};
        read.insert(key.key(), std::move(entry));
    }
    return read;
}

} // namespace orv::foundation::device
