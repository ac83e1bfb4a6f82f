#pragma once

// A Pimrose protocol as stored in version 6: the common record of version 7
// (its module list of version 7) flattened beside the protocol's star and
// the in-memory mark of a new protocol.
// The same object is a whole protocol document and the "protocol" of an assay.

#include "foundation/data/common/commondata.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace data::protocol::pimrose::v6 {

namespace record = orv::foundation::data::record;

struct PimroseProtocolData
{
    static constexpr std::string_view record_tag = "6";

    record::Literal<"6"> derived_version;
    record::Flatten<orv::foundation::data::common::v7::CommonData> common;
    bool starred = false;
    // Marks a protocol that is new in this session; never stored.
    record::SkipFlag fresh;

    // Whether a lifting step produced this record (never true after a read).
    bool was_migrated() const;

    bool operator==(const PimroseProtocolData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PimroseProtocolData, (), (derived_version, common, starred, fresh))

} // namespace data::protocol::pimrose::v6

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::protocol::pimrose::v6::PimroseProtocolData>
    : CompiledRecordCodec<::data::protocol::pimrose::v6::PimroseProtocolData>
{
};
extern template struct CompiledRecordCodec<::data::protocol::pimrose::v6::PimroseProtocolData>;

} // namespace orv::foundation::data::record
