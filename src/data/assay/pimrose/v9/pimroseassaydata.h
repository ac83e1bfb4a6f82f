#pragma once

// The current stored form of a Pimrose assay: the common assay head and
// lists, a full copy of the protocol it was run with, and its fitting
// parameters.

#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>

namespace data::assay::pimrose::v9 {

namespace record = orv::foundation::data::record;

struct PimroseAssayData
{
    static constexpr std::string_view record_tag = "9";

    record::Literal<"9"> derived_version;
    record::Flatten<orv::foundation::data::common::v1::CommonAssayData> common;
    // Declared after the assay's head, so a new assay draws its own id and
    // time stamps before those of its protocol.
    ::data::protocol::pimrose::v8::PimroseProtocolData protocol;
    std::optional<orv::foundation::data::module::v2::FittingParameters> fitting_parameters;

    // Whether a lifting step produced the assay or its protocol.
    bool was_migrated() const;

    bool operator==(const PimroseAssayData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PimroseAssayData, (), (derived_version, common, protocol, fitting_parameters))

} // namespace data::assay::pimrose::v9

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::assay::pimrose::v9::PimroseAssayData>
    : CompiledRecordCodec<::data::assay::pimrose::v9::PimroseAssayData>
{
};
extern template struct CompiledRecordCodec<::data::assay::pimrose::v9::PimroseAssayData>;

} // namespace orv::foundation::data::record
