#pragma once

#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv::foundation::data::module::v2 {

// As version 1, with a UUID alternative for cells (which reading never
// produces: every text is taken by the text alternative first).
struct Table
{
    using Cell = std::optional<std::variant<std::string, std::int32_t, double, boost::uuids::uuid>>;

    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::vector<std::string> headers;
    std::vector<std::vector<Cell>> items;

    std::size_t col_index(const std::string& name) const;

    bool operator==(const Table&) const = default;
};
BOOST_DESCRIBE_STRUCT(Table, (), (id, urn, headers, items))

} // namespace orv::foundation::data::module::v2
