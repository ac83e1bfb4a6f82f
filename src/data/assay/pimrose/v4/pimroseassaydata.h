#pragma once

// A Pimrose assay as stored in version 4: the common record of version 4
// (its module list of version 4) flattened, then a full copy of the protocol
// it was run with, in the protocol's stored version 4.

#include "data/protocol/pimrose/v4/pimroseprotocoldata.h"
#include "foundation/data/common/commondata.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace data::assay::pimrose::v4 {

namespace record = orv::foundation::data::record;

struct PimroseAssayData
{
    static constexpr std::string_view record_tag = "4";

    record::Literal<"4"> derived_version;
    record::Flatten<orv::foundation::data::common::v4::CommonData> common;
    // Declared after the assay's head, so a new assay draws its own id and
    // time stamp before those of its protocol.
    ::data::protocol::pimrose::v4::PimroseProtocolData protocol;

    // Whether a lifting step produced the assay or its protocol.
    bool was_migrated() const;

    bool operator==(const PimroseAssayData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PimroseAssayData, (), (derived_version, common, protocol))

} // namespace data::assay::pimrose::v4

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::assay::pimrose::v4::PimroseAssayData>
    : CompiledRecordCodec<::data::assay::pimrose::v4::PimroseAssayData>
{
};
extern template struct CompiledRecordCodec<::data::assay::pimrose::v4::PimroseAssayData>;

} // namespace orv::foundation::data::record
