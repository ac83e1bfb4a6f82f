#pragma once

#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv::foundation::data::module::v1 {

// A table of the early versions: cells are untagged, the JSON value decides
// (text, then 32-bit integer, then any other number).
struct Table
{
    using Cell = std::optional<std::variant<std::string, std::int32_t, double>>;

    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::vector<std::string> headers;
    std::vector<std::vector<Cell>> items;
    bool operator==(const Table&) const = default;
};
BOOST_DESCRIBE_STRUCT(Table, (), (id, urn, headers, items))

// A describing table with a list of tables; the same record in every version.
struct ListOfTablesWithMeta
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    Table meta;
    std::vector<Table> tables;
    bool operator==(const ListOfTablesWithMeta&) const = default;
};
BOOST_DESCRIBE_STRUCT(ListOfTablesWithMeta, (), (id, urn, meta, tables))

} // namespace orv::foundation::data::module::v1
