#pragma once

// The current stored form of a Fendrix (96-well fluorescence) assay: the
// common assay head with its named lists, the current protocol, the assay's
// own fitting parameters, its plate readouts and its heat-map settings.

#include "data/protocol/fendrix/v3/fendrixprotocoldata.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/module/v1/platemeasurements.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>

namespace data::assay::fendrix::v3 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

struct FendrixAssayData
{
    static constexpr std::string_view record_tag = "3";

    record::Literal<"3"> derived_version;
    record::Flatten<orv::foundation::data::common::v1::CommonAssayData> common;
    // Declared after the assay's head, so a new assay draws its own id and
    // time stamps before those of its protocol.
    ::data::protocol::fendrix::v3::FendrixProtocolData protocol;
    std::optional<modules::v2::FittingParameters> fitting_parameters;
    std::optional<modules::v1::EndpointData> endpoint;
    std::optional<modules::v1::KineticData> kinetic;
    std::optional<modules::v1::HeatmapConfig> heatmap_config;

    // Whether a lifting step produced the assay or its protocol.
    bool was_migrated() const;

    bool operator==(const FendrixAssayData&) const = default;
};
BOOST_DESCRIBE_STRUCT(FendrixAssayData, (), (derived_version, common, protocol, fitting_parameters, endpoint, kinetic,
                                             heatmap_config))

} // namespace data::assay::fendrix::v3

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::assay::fendrix::v3::FendrixAssayData>
    : CompiledRecordCodec<::data::assay::fendrix::v3::FendrixAssayData>
{
};
extern template struct CompiledRecordCodec<::data::assay::fendrix::v3::FendrixAssayData>;

} // namespace orv::foundation::data::record
