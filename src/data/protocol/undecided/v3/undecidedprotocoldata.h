#pragma once

// The current stored form of an undecided protocol (a protocol whose reader
// model is not chosen yet): the common protocol head and its six optional
// lists, then the protocol's star and the in-memory mark of a new protocol.

#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace data::protocol::undecided::v3 {

namespace record = orv::foundation::data::record;

struct UndecidedProtocolData
{
    static constexpr std::string_view record_tag = "3";

    record::Literal<"3"> derived_version;
    record::Flatten<orv::foundation::data::common::v1::CommonProtocolData> common;
    bool starred = false;
    // Marks a protocol that is new in this session; never stored.
    record::SkipFlag fresh;

    // Whether a lifting step produced this record (never true after a read).
    bool was_migrated() const;

    bool operator==(const UndecidedProtocolData&) const = default;
};
BOOST_DESCRIBE_STRUCT(UndecidedProtocolData, (), (derived_version, common, starred, fresh))

} // namespace data::protocol::undecided::v3

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::protocol::undecided::v3::UndecidedProtocolData>
    : CompiledRecordCodec<::data::protocol::undecided::v3::UndecidedProtocolData>
{
};
extern template struct CompiledRecordCodec<::data::protocol::undecided::v3::UndecidedProtocolData>;

} // namespace orv::foundation::data::record
