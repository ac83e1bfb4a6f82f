/*
 * Lets a Python child process parse the file and takes the rows back as JSON, so that delimiters,
 * quotes and line breaks inside a field survive the trip.
 */
#include "pythoncsv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace orv::test {

std::optional<CsvRows> python_csv_rows(const QString& path, const QString& delimiter)
{
    // The empty newline argument leaves line breaks to the csv module, which keeps those inside
    // quoted fields unchanged.
    static const char* const script = "import csv, json, sys\n"
                                      "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                      "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n";
    QProcess python;
    python.start(QStringLiteral(ORV_PYTHON3), {QStringLiteral("-c"), QString::fromLatin1(script), path, delimiter});
    // A process that fails to start also ends up here, because waiting for it returns false.
    if (!python.waitForFinished() || python.exitCode() != 0) {
        ADD_FAILURE() << "python3 failed: " << python.readAllStandardError().toStdString();
        return std::nullopt;
    }
    CsvRows rows;
    for (const auto row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        rows.emplace_back();
        for (const auto field : row.toArray())
            rows.back().push_back(field.toString().toStdString());
    }
    return rows;
}

} // namespace orv::test
