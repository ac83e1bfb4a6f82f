#pragma once

// The third stored form of a Kelvant (96-well absorbance) protocol: the
// common head of generation 8, and an evaluation that weights its fit.

#include "foundation/data/common/commondata.h"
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

namespace data::protocol::kelvant::v3 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

struct KelvantProtocolData
{
    // Shared, so the protocol model's table models can hold weak references.
    using Components = std::vector<std::shared_ptr<modules::v1::WellDataTableComponent>>;

    static constexpr std::string_view record_tag = "3";

    record::Literal<"3"> derived_version;
    record::Flatten<orv::foundation::data::common::v8::CommonData> common;
    bool starred = false;
    // Marks a protocol that is new in this session; never stored.
    record::SkipFlag fresh;
    std::optional<modules::v2::RegressionConfig> evaluation;
    Components known_components;
    Components unknown_components;
    Components control_components;
    modules::v3::Table plate_layout;

    // Whether a lifting step produced this record (never true after a read).
    bool was_migrated() const;

    // Components compare by what they hold, not by their addresses.
    bool operator==(const KelvantProtocolData& other) const;
};
BOOST_DESCRIBE_STRUCT(KelvantProtocolData, (), (derived_version, common, starred, fresh, evaluation,
                                                known_components, unknown_components, control_components,
                                                plate_layout))

} // namespace data::protocol::kelvant::v3

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::protocol::kelvant::v3::KelvantProtocolData>
    : CompiledRecordCodec<::data::protocol::kelvant::v3::KelvantProtocolData>
{
};
extern template struct CompiledRecordCodec<::data::protocol::kelvant::v3::KelvantProtocolData>;

} // namespace orv::foundation::data::record
