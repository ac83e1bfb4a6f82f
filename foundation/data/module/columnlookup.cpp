#include "foundation/data/module/columnlookup.h"

#include "foundation/data/record/uuidtext.h"

#include <fmt/format.h>

#include <stdexcept>

namespace orv::foundation::data::module::detail {

std::size_t column_index(const std::vector<std::string>& headers, const std::string& name,
                         const boost::uuids::uuid& table_id, const std::string& table_urn)
{
    for (std::size_t i = 0; i < headers.size(); ++i) {
        if (headers[i] == name)
            return i;
    }
    throw std::out_of_range(fmt::format("The header with name {} could not be found in table ({}/{})", name,
                                        record::uuid_text(table_id), table_urn));
}

} // namespace orv::foundation::data::module::detail
