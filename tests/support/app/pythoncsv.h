#pragma once

// Reads a CSV file the way another program would: with python3's csv module.
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace orv::test {

using CsvRows = std::vector<std::vector<std::string>>;

// The rows and fields Python's csv module reads from the file with the
// one-character delimiter; no value (and a test failure) when python3 fails.
std::optional<CsvRows> python_csv_rows(const QString& path, const QString& delimiter);

} // namespace orv::test
