#include "foundation/data/module/columnlookup.h"
#include "foundation/data/module/v2/table.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/module/v4/table.h"

namespace orv::foundation::data::module {

std::size_t v2::Table::col_index(const std::string& name) const
{
    return detail::column_index(headers, name, id, urn);
}

std::size_t v3::Table::col_index(const std::string& name) const
{
    return detail::column_index(headers, name, id, urn);
}

std::size_t v4::Table::col_index(const std::string& name) const
{
    return detail::column_index(headers, name, id, urn);
}

} // namespace orv::foundation::data::module
