#pragma once

// The index of a firmware update service, "/device-updates/info.json": one
// package for the Pimrose family ("pimRose"), with its version, its file below
// "/device-updates/" and its release note. The update service tool, the view
// rig and the screenshot player serve it alike.
#include <QByteArray>
#include <QString>

namespace orv::updateservice {

// Where the firmware catalogue reads the index, below the service's origin.
QString firmwareIndexPath();

// The index document naming `file` (a path below "/device-updates/") as the
// package of `version` with its release note.
QByteArray firmwareIndexDocument(const QString& version, const QString& file, const QString& releaseNote);

} // namespace orv::updateservice
