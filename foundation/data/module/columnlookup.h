#pragma once

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace orv::foundation::data::module::detail {

// The position of the first header equal to `name` (byte for byte); throws
// std::out_of_range naming the header and the table's id and urn otherwise.
std::size_t column_index(const std::vector<std::string>& headers, const std::string& name,
                         const boost::uuids::uuid& table_id, const std::string& table_urn);

} // namespace orv::foundation::data::module::detail
