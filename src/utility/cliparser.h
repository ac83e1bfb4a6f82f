#pragma once

#include <QCommandLineParser>
#include <QString>

class QCoreApplication;

namespace utility {

// The application's command line: help, version and one optional file name.
// Processing happens on construction; a bad option, help or version prints
// and ends the process as QCommandLineParser::process does.
class CLIParser
{
public:
    explicit CLIParser(QCoreApplication& application);
    // Processes the given arguments (the program name first) in place of the
    // application's.
    explicit CLIParser(const QStringList& arguments);

    // The first positional argument, or an empty text; further ones are ignored.
    QString filename_arg() const;

private:
    void define();

    QCommandLineParser m_parser;
};

} // namespace utility
