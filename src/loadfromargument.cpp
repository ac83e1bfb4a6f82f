/*
 * Chooses the importing controller by the file name's ending and hands it the name as a local-file
 * URL; without a matching ending the function returns having done nothing.
 */
#include "loadfromargument.h"

#include "protocolcontroller.h"
#include "resultcontroller.h"
#include "utility/cliparser.h"

#include <QUrl>

void load_from_argument(const utility::CLIParser& parser, ProtocolController& protocols, ResultController& results)
{
    const QString name = parser.filename_arg();
    // The import's outcome is the controllers' to report.
    if (name.endsWith(QLatin1String(".orv1p"), Qt::CaseSensitive))
        protocols.import_protocol(QUrl::fromLocalFile(name));
    else if (name.endsWith(QLatin1String(".orv1a"), Qt::CaseSensitive))
        results.import_assay(QUrl::fromLocalFile(name));
}
