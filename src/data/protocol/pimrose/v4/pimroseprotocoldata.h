#pragma once

// A Pimrose protocol as stored in version 4: the common record of version 4
// (its module list of version 4) flattened beside the protocol's star.
// The same object is a whole protocol document and the "protocol" of an assay.

#include "foundation/data/common/commondata.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace data::protocol::pimrose::v4 {

namespace record = orv::foundation::data::record;

struct PimroseProtocolData
{
    static constexpr std::string_view record_tag = "4";

    record::Literal<"4"> derived_version;
    record::Flatten<orv::foundation::data::common::v4::CommonData> common;
    bool starred = false;

    // Whether a lifting step produced this record (never true after a read).
    bool was_migrated() const;

    bool operator==(const PimroseProtocolData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PimroseProtocolData, (), (derived_version, common, starred))

} // namespace data::protocol::pimrose::v4

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::protocol::pimrose::v4::PimroseProtocolData>
    : CompiledRecordCodec<::data::protocol::pimrose::v4::PimroseProtocolData>
{
};
extern template struct CompiledRecordCodec<::data::protocol::pimrose::v4::PimroseProtocolData>;

} // namespace orv::foundation::data::record
