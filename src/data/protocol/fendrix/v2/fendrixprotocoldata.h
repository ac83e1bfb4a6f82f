#pragma once

// The second stored form of a Fendrix (96-well fluorescence) protocol: the
// first form on the common head of generation 8, with the weighted
// evaluation.

#include "foundation/data/common/commondata.h"
#include "foundation/data/module/v1/fendrixreadoutconfig.h"
#include "foundation/data/module/v1/welldatatablecomponent.h"
#include "foundation/data/module/v2/regressionconfig.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace data::protocol::fendrix::v2 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

struct FendrixProtocolData
{
    // Shared, so the protocol model's table models can hold weak references;
    // an empty entry is allowed.
    using Components = std::vector<std::shared_ptr<modules::v1::WellDataTableComponent>>;

    static constexpr std::string_view record_tag = "2";

    record::Literal<"2"> derived_version;
    record::Flatten<orv::foundation::data::common::v8::CommonData> common;
    bool starred = false;
    // Marks a protocol that is new in this session; never stored.
    record::SkipFlag fresh;
    modules::v1::FendrixReadoutConfig readout_config;
    std::optional<modules::v2::RegressionConfig> evaluation;
    Components known_components;
    Components unknown_components;
    Components control_components;
    // Which component row each well is assigned to.
    modules::v3::Table plate_layout;

    // Whether a lifting step produced this record (never true after a read).
    bool was_migrated() const;

    // Components compare by what they hold, not by their addresses.
    bool operator==(const FendrixProtocolData& other) const;
};
BOOST_DESCRIBE_STRUCT(FendrixProtocolData, (), (derived_version, common, starred, fresh, readout_config,
                                                evaluation, known_components, unknown_components,
                                                control_components, plate_layout))

} // namespace data::protocol::fendrix::v2

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::protocol::fendrix::v2::FendrixProtocolData>
    : CompiledRecordCodec<::data::protocol::fendrix::v2::FendrixProtocolData>
{
};
extern template struct CompiledRecordCodec<::data::protocol::fendrix::v2::FendrixProtocolData>;

} // namespace orv::foundation::data::record
