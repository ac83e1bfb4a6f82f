#pragma once

// The current stored form of a Fendrix (96-well fluorescence) protocol: the
// common protocol head with its named lists, the kinetic and readout
// settings, the weighted evaluation, the three component lists and the plate
// layout. The same object is a whole protocol document and the "protocol" of
// a current assay.

#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/module/v1/fendrixreadoutconfig.h"
#include "foundation/data/module/v1/kineticconfig.h"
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

namespace data::protocol::fendrix::v3 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

struct FendrixProtocolData
{
    // Shared, so the protocol model's table models can hold weak references;
    // an empty entry is allowed.
    using Components = std::vector<std::shared_ptr<modules::v1::WellDataTableComponent>>;

    static constexpr std::string_view record_tag = "3";

    record::Literal<"3"> derived_version;
    record::Flatten<orv::foundation::data::common::v1::CommonProtocolData> common;
    bool starred = false;
    // Marks a protocol that is new in this session; never stored.
    record::SkipFlag fresh;
    std::optional<modules::v1::KineticConfig> kinetic_config;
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
BOOST_DESCRIBE_STRUCT(FendrixProtocolData, (), (derived_version, common, starred, fresh, kinetic_config,
                                                readout_config,
                                                evaluation, known_components, unknown_components,
                                                control_components, plate_layout))

} // namespace data::protocol::fendrix::v3

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::protocol::fendrix::v3::FendrixProtocolData>
    : CompiledRecordCodec<::data::protocol::fendrix::v3::FendrixProtocolData>
{
};
extern template struct CompiledRecordCodec<::data::protocol::fendrix::v3::FendrixProtocolData>;

} // namespace orv::foundation::data::record
