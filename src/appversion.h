#pragma once

// The application's version, shown in the log, offered by --version and
// written into the database's writer record.
inline constexpr const char* app_version = "2026.6.0.1";

// The application's relative folder: log and configuration folder of the
// logging manager and data folder of the document database.
inline constexpr const char* app_folder_name = "Orvane/Pimrose";
