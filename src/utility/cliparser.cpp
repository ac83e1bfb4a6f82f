#include "utility/cliparser.h"

#include <QCoreApplication>

namespace utility {

CLIParser::CLIParser(QCoreApplication& application)
{
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(QStringLiteral("filename"), QStringLiteral("Filename to load."), QString());
    m_parser.process(application);
}

QString CLIParser::filename_arg() const
{
    const QStringList arguments = m_parser.positionalArguments();
    return arguments.isEmpty() ? QString() : arguments.first();
}

} // namespace utility
