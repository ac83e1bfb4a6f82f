/*
 * Declares the options before handing the arguments to Qt's parser, which recognizes only what was
 * added by then. Both constructors keep that order, and the file name is read from the parsed
 * result afterwards.
 */
#include "utility/cliparser.h"

#include <QCoreApplication>

namespace utility {

CLIParser::CLIParser(QCoreApplication& application)
{
    define();
    m_parser.process(application);
}

CLIParser::CLIParser(const QStringList& arguments)
{
    define();
    m_parser.process(arguments);
}

void CLIParser::define()
{
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(QStringLiteral("filename"), QStringLiteral("Filename to load."), QString());
}

QString CLIParser::filename_arg() const
{
    const QStringList arguments = m_parser.positionalArguments();
    return arguments.isEmpty() ? QString() : arguments.first();
}

} // namespace utility
