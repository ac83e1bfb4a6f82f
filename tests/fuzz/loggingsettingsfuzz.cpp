// The logging settings ("logging.ini" beside the program, which a user edits):
// any text gives the levels of its top-level keys, or the INI reader's error.

#include "foundation/logging/levelconfiguration.h"
#include "fuzzinput.h"

#include <boost/property_tree/ini_parser.hpp>

using orv::foundation::logging::detail::LevelConfiguration;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const auto levels = LevelConfiguration::parse(std::string(orv::fuzz::as_text(data, size)), "logging.ini");
        (void)levels.value("orv");
    } catch (const boost::property_tree::ini_parser_error&) {
    }
    return 0;
}
