#pragma once

// The second stored form of a Kelvant (96-well absorbance) assay: the common
// head of generation 7, the version-2 protocol, and the plate readouts in the
// shared plate measurement records, with the heat-map settings.

#include "data/protocol/kelvant/v2/kelvantprotocoldata.h"
#include "foundation/data/common/commondata.h"
#include "foundation/data/module/v1/platemeasurements.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>

namespace data::assay::kelvant::v2 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

struct KelvantAssayData
{
    static constexpr std::string_view record_tag = "2";

    record::Literal<"2"> derived_version;
    record::Flatten<orv::foundation::data::common::v7::CommonData> common;
    // Declared after the assay's head, so a new assay draws its own id and
    // time stamps before those of its protocol.
    ::data::protocol::kelvant::v2::KelvantProtocolData protocol;
    std::optional<modules::v1::EndpointData> endpoint;
    std::optional<modules::v1::KineticData> kinetic;
    std::optional<modules::v1::HeatmapConfig> heatmap_config;

    // Whether a lifting step produced the assay or its protocol.
    bool was_migrated() const;

    bool operator==(const KelvantAssayData&) const = default;
};
BOOST_DESCRIBE_STRUCT(KelvantAssayData, (), (derived_version, common, protocol, endpoint, kinetic,
                                             heatmap_config))

} // namespace data::assay::kelvant::v2

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::assay::kelvant::v2::KelvantAssayData>
    : CompiledRecordCodec<::data::assay::kelvant::v2::KelvantAssayData>
{
};
extern template struct CompiledRecordCodec<::data::assay::kelvant::v2::KelvantAssayData>;

} // namespace orv::foundation::data::record
