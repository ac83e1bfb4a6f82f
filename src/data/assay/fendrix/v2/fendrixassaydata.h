#pragma once

// The second stored form of a Fendrix (96-well fluorescence) assay: the
// first form on the common head of generation 8, with the version-2
// protocol.

#include "data/protocol/fendrix/v2/fendrixprotocoldata.h"
#include "foundation/data/common/commondata.h"
#include "foundation/data/module/v1/platemeasurements.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>

namespace data::assay::fendrix::v2 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

struct FendrixAssayData
{
    static constexpr std::string_view record_tag = "2";

    record::Literal<"2"> derived_version;
    record::Flatten<orv::foundation::data::common::v8::CommonData> common;
    // Declared after the assay's head, so a new assay draws its own id and
    // time stamps before those of its protocol.
    ::data::protocol::fendrix::v2::FendrixProtocolData protocol;
    std::optional<modules::v1::EndpointData> endpoint;
    std::optional<modules::v1::KineticData> kinetic;
    std::optional<modules::v1::HeatmapConfig> heatmap_config;

    // Whether a lifting step produced the assay or its protocol.
    bool was_migrated() const;

    bool operator==(const FendrixAssayData&) const = default;
};
BOOST_DESCRIBE_STRUCT(FendrixAssayData, (), (derived_version, common, protocol, endpoint, kinetic,
                                             heatmap_config))

} // namespace data::assay::fendrix::v2

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::assay::fendrix::v2::FendrixAssayData>
    : CompiledRecordCodec<::data::assay::fendrix::v2::FendrixAssayData>
{
};
extern template struct CompiledRecordCodec<::data::assay::fendrix::v2::FendrixAssayData>;

} // namespace orv::foundation::data::record
