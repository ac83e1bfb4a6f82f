#pragma once

#include "foundation/data/module/valuerecords.h"
#include "foundation/data/record/fieldtypes.h"
#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orv::foundation::data::module::v3 {

// A table whose cells name their kind under "value_id"; null is an empty cell.
struct Table
{
    using Value = record::TaggedUnion<"value_id", data::v1::StringValue, data::v1::Int32Value,
                                      data::v1::DoubleValue, data::v1::UuidValue>;
    using Cell = std::optional<Value>;

    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::vector<std::string> headers;
    std::vector<std::vector<Cell>> items;

    std::size_t col_index(const std::string& name) const;

    bool operator==(const Table&) const = default;
};
BOOST_DESCRIBE_STRUCT(Table, (), (id, urn, headers, items))

} // namespace orv::foundation::data::module::v3

// Copied, moved, destroyed and compared through code compiled once, in moduleunions.cpp.
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::module::v3::Table::Value)
