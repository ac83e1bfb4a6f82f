#pragma once

#include <QString>

// Moves the crash dumps ("*.dmp") and the "last_crash" marker that a crash
// reporter left below "sentry" in the log folder, flat, into "crash_backup",
// and keeps only the five newest dumps there. Does nothing when the log folder
// has no "sentry" folder. Failures are logged and skip only the step concerned.
void backup_crash_data(const QString& log_folder);
