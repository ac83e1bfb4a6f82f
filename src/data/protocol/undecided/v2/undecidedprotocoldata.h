#pragma once

// An undecided protocol as stored in version 2: the common record of version 8
// (its module list of version 8) flattened beside the protocol's star and the
// in-memory mark of a new protocol. Only read, then lifted at once.

#include "foundation/data/common/commondata.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace data::protocol::undecided::v2 {

namespace record = orv::foundation::data::record;

struct UndecidedProtocolData
{
    static constexpr std::string_view record_tag = "2";

    record::Literal<"2"> derived_version;
    record::Flatten<orv::foundation::data::common::v8::CommonData> common;
    bool starred = false;
    // Marks a protocol that is new in this session; never stored.
    record::SkipFlag fresh;

    // Whether a lifting step produced this record (never true after a read).
    bool was_migrated() const;

    bool operator==(const UndecidedProtocolData&) const = default;
};
BOOST_DESCRIBE_STRUCT(UndecidedProtocolData, (), (derived_version, common, starred, fresh))

} // namespace data::protocol::undecided::v2

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::protocol::undecided::v2::UndecidedProtocolData>
    : CompiledRecordCodec<::data::protocol::undecided::v2::UndecidedProtocolData>
{
};
extern template struct CompiledRecordCodec<::data::protocol::undecided::v2::UndecidedProtocolData>;

} // namespace orv::foundation::data::record
