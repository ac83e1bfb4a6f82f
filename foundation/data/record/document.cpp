#include "foundation/data/record/document.h"

namespace orv::foundation::data::record {

std::string make_derived_version_alternative_error(std::string_view tag, std::string_view error)
{
    return alternative_error(derived_version_key, tag, error);
}

} // namespace orv::foundation::data::record
