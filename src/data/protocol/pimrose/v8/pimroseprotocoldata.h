#pragma once

// The current stored form of a Pimrose protocol: the common protocol head and
// lists, then the protocol's own mark and one named field per single module.
// The same object is a whole protocol document and the "protocol" of an assay.

#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/module/modules.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>

namespace data::protocol::pimrose::v8 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

struct PimroseProtocolData
{
    static constexpr std::string_view record_tag = "8";

    record::Literal<"8"> derived_version;
    record::Flatten<orv::foundation::data::common::v1::CommonProtocolData> common;
    bool starred = false;
    // Marks a protocol that is new in this session; never stored.
    record::SkipFlag fresh;
    std::optional<modules::v1::KineticConfig> kinetic_config;
    std::optional<modules::v1::PimroseReadoutConfig> readout_config;
    std::optional<modules::v1::SimpleWorkflow> simple_workflow;
    std::optional<modules::v3::CuvetteMultiReadoutWorkflow> cuvette_multi_readout_workflow;
    std::optional<modules::v3::CuvetteRegressionWorkflow> cuvette_regression_workflow;

    // Whether a lifting step produced this record (never true after a read).
    bool was_migrated() const;

    bool operator==(const PimroseProtocolData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PimroseProtocolData, (), (derived_version, common, starred, fresh, kinetic_config,
                                                readout_config, simple_workflow, cuvette_multi_readout_workflow,
                                                cuvette_regression_workflow))

} // namespace data::protocol::pimrose::v8

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::protocol::pimrose::v8::PimroseProtocolData>
    : CompiledRecordCodec<::data::protocol::pimrose::v8::PimroseProtocolData>
{
};
extern template struct CompiledRecordCodec<::data::protocol::pimrose::v8::PimroseProtocolData>;

} // namespace orv::foundation::data::record
