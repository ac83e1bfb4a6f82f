/*
 * Builds the text that goes before and after a device's diagnostic report, as bytes ready to be
 * written to the file. Both blocks are lists of lines that one helper joins and encodes.
 */
#include "devicediagnosticreport.h"

#include "devices/version.h"
#include "foundation/version.h"

#include <QCoreApplication>
#include <QStringList>

namespace diagnostic_report_detail {

constexpr QLatin1String crlf("\r\n");

// The line end goes between the lines and not after the last one, so a caller that wants a final
// line end adds it. Characters outside Latin-1 are lost in the conversion.
QByteArray latin1_lines(const QStringList& lines)
{
    return lines.join(crlf).toLatin1();
}

} // namespace diagnostic_report_detail

QByteArray diagnostic_report_header(const QDateTime& generated)
{
    const QString foundation_version = QString::fromUtf8(orv::foundation::version().data(),
                                                         static_cast<qsizetype>(orv::foundation::version().size()));
    // The empty last entry makes the join end right after the line end of the closing rule; the
    // line end added below completes the empty line, and the report starts on a line of its own.
    return diagnostic_report_detail::latin1_lines({
               QString(96, QLatin1Char('=')),
               QStringLiteral("Device Diagnostic Report"),
               QString(96, QLatin1Char('-')),
               QStringLiteral("Generated:   ") + generated.toString(Qt::ISODate),
               QStringLiteral("Application: ") + QCoreApplication::applicationName() + QLatin1Char(' ')
                   + QCoreApplication::applicationVersion(),
               QStringLiteral("Driver:      ") + orv::devices::version(),
               QStringLiteral("Foundation:      ") + foundation_version,
               QString(96, QLatin1Char('=')),
               QString(),
           })
        + QByteArray("\r\n");
}

// The empty first entry makes the block start with a line end, so it never continues the report's
// last line. An error code of 26 is written as 0x1a.
QByteArray diagnostic_error_block(int error_code, const QString& error_tr_id, const QString& additional_tr_id)
{
    // The labels are 23 characters wide, so the values line up.
    return diagnostic_report_detail::latin1_lines({
        QString(),
        QString(98, QLatin1Char('=')),
        QStringLiteral("An error occurred while collecting the device diagnostics report."),
        QStringLiteral("Code:                  0x") + QString::number(error_code, 16),
        QStringLiteral("Error TrId:            ") + error_tr_id,
        QStringLiteral("Additional Error TrId: ") + additional_tr_id,
    });
}
