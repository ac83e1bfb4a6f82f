#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The text around a device's diagnostic report in the file the user saves:
// Latin-1 with CR LF line ends.

// The nine header lines: generation time, application, device and foundation
// library versions between rules of 96 characters, and an empty line.
QByteArray diagnostic_report_header(const QDateTime& generated);

// What follows the report of a failed run: an empty line, a rule of 98
// characters, the error code in hexadecimal and the error's translation ids,
// the last line without a line end.
QByteArray diagnostic_error_block(int error_code, const QString& error_tr_id, const QString& additional_tr_id);
