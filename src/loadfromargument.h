#pragma once

class ProtocolController;
class ResultController;

namespace utility {
class CLIParser;
}

// Imports the document named first on the command line, as the user's own
// import would: a protocol file (".orv1p") becomes the current protocol, an
// assay file (".orv1a") the current assay. The endings are compared
// case-sensitively; any other name, or none, imports nothing. A file that
// cannot be imported is logged by its persistence manager and start-up goes on.
void load_from_argument(const utility::CLIParser& parser, ProtocolController& protocols, ResultController& results);
