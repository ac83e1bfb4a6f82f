#pragma once

// The first stored form of a Fendrix (96-well fluorescence) assay: the
// common head of generation 7 with its module list, the version-1 protocol,
// the plate readouts and the heat-map settings.

#include "data/protocol/fendrix/v1/fendrixprotocoldata.h"
#include "foundation/data/common/commondata.h"
#include "foundation/data/module/v1/platemeasurements.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>

namespace data::assay::fendrix::v1 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

struct FendrixAssayData
{
    static constexpr std::string_view record_tag = "1";

    record::Literal<"1"> derived_version;
    record::Flatten<orv::foundation::data::common::v7::CommonData> common;
    // Declared after the assay's head, so a new assay draws its own id and
    // time stamps before those of its protocol.
    ::data::protocol::fendrix::v1::FendrixProtocolData protocol;
    std::optional<modules::v1::EndpointData> endpoint;
    std::optional<modules::v1::KineticData> kinetic;
    std::optional<modules::v1::HeatmapConfig> heatmap_config;

    // Whether a lifting step produced the assay or its protocol.
    bool was_migrated() const;

    bool operator==(const FendrixAssayData&) const = default;
};
BOOST_DESCRIBE_STRUCT(FendrixAssayData, (), (derived_version, common, protocol, endpoint, kinetic,
                                             heatmap_config))

} // namespace data::assay::fendrix::v1

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::assay::fendrix::v1::FendrixAssayData>
    : CompiledRecordCodec<::data::assay::fendrix::v1::FendrixAssayData>
{
};
extern template struct CompiledRecordCodec<::data::assay::fendrix::v1::FendrixAssayData>;

} // namespace orv::foundation::data::record
