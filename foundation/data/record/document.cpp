/*
 * Binds the shared union error text to the "derived_version" key and turns the reason of a failed
 * document write into an exception.
 */
#include "foundation/data/record/document.h"

#include <stdexcept>

namespace orv::foundation::data::record {

std::string make_derived_version_alternative_error(std::string_view tag, std::string_view error)
{
    return alternative_error(derived_version_key, tag, error);
}

void throw_document_write_error(std::string_view reason)
{
    throw std::runtime_error("An error occured while writing to JSON: " + std::string(reason));
}

} // namespace orv::foundation::data::record
