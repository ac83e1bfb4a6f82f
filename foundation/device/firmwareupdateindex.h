#pragma once

// The update service's index "info.json": per device family the firmware it
// offers, the package file below the service's "/device-updates/" folder and
// the release notes.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <variant>

namespace orv::foundation::device {

struct FirmwareUpdateIndexEntry
{
    QString version;
    QString file;
    QString release_notes;
};

// Why an index is refused: it is no JSON object (`parsing`, with the reader's
// reason), or a family's file is no plain path (`family_key`, `file`).
struct FirmwareUpdateIndexError
{
    bool parsing = false;
    QString reason;
    QString family_key;
    QString file;
};

// The entries of the families in `family_keys` (family -> member name); a
// family the index leaves out gets empty texts.
std::variant<QHash<int, FirmwareUpdateIndexEntry>, FirmwareUpdateIndexError>
read_firmware_update_index(const QByteArray& json, const QHash<int, QString>& family_keys);

// Whether a path from the index or the sub-path file can go into a request
// address below "/device-updates/": nothing that could climb out of that
// folder or turn into another address, a query or a fragment.
bool is_plain_service_path(const QString& path);

} // namespace orv::foundation::device
