#pragma once

// The first stored form of a Kelvant (96-well absorbance) assay: the common
// head of generation 6 with its module list, a full copy of the version-1
// protocol it was run with, and its endpoint or kinetic plate readouts with
// their sample results.

#include "data/assay/platemeasurement.h"
#include "data/protocol/kelvant/v1/kelvantprotocoldata.h"
#include "foundation/data/common/commondata.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/fieldtypes.h"
#include "foundation/data/record/timetext.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace data::assay::kelvant::v1 {

namespace record = orv::foundation::data::record;
namespace modules = orv::foundation::data::module;

// The plate readouts of an endpoint measurement, in the order they were taken.
struct KelvantEndpointData
{
    std::vector<PlateMeasurement> measurement;
    modules::v3::Table sample_result_table;

    bool operator==(const KelvantEndpointData&) const = default;
};
BOOST_DESCRIBE_STRUCT(KelvantEndpointData, (), (measurement, sample_result_table))

// The plate readouts of one kinetic cycle.
struct KelvantKineticMeasurementRecord
{
    // The planned start of the cycle; the epoch until one is stored.
    record::TimePoint scheduled_start{};
    std::vector<PlateMeasurement> measurements;

    bool operator==(const KelvantKineticMeasurementRecord&) const = default;
};
BOOST_DESCRIBE_STRUCT(KelvantKineticMeasurementRecord, (), (scheduled_start, measurements))

// One record per kinetic cycle, in cycle order.
struct KelvantKineticData
{
    std::vector<KelvantKineticMeasurementRecord> measurements;
    modules::v3::Table sample_result_table;

    bool operator==(const KelvantKineticData&) const = default;
};
BOOST_DESCRIBE_STRUCT(KelvantKineticData, (), (measurements, sample_result_table))

struct KelvantAssayData
{
    static constexpr std::string_view record_tag = "1";

    record::Literal<"1"> derived_version;
    record::Flatten<orv::foundation::data::common::v6::CommonData> common;
    // Declared after the assay's head, so a new assay draws its own id and
    // time stamps before those of its protocol.
    ::data::protocol::kelvant::v1::KelvantProtocolData protocol;
    std::optional<KelvantEndpointData> endpoint;
    std::optional<KelvantKineticData> kinetic;

    // Whether a lifting step produced the assay or its protocol.
    bool was_migrated() const;

    bool operator==(const KelvantAssayData&) const = default;
};
BOOST_DESCRIBE_STRUCT(KelvantAssayData, (), (derived_version, common, protocol, endpoint, kinetic))

} // namespace data::assay::kelvant::v1

namespace orv::foundation::data::record {

// The record kit's reader and writer, compiled once in the record's source file.
template <>
struct Codec<::data::assay::kelvant::v1::KelvantAssayData>
    : CompiledRecordCodec<::data::assay::kelvant::v1::KelvantAssayData>
{
};
extern template struct CompiledRecordCodec<::data::assay::kelvant::v1::KelvantAssayData>;

} // namespace orv::foundation::data::record
