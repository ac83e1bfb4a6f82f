#pragma once

// The stored plate readouts of plate assays: one value per measured well of
// each plate readout, grouped as endpoint readouts or as kinetic cycles, and
// the heat-map settings of the plate view. Every plate assay record from the
// second Kelvant version on, and the Fendrix records, store these records.

#include "foundation/data/module/valuerecords.h"
#include "foundation/data/record/timetext.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orv::foundation::data::module::v1 {

// One measured value. A well without a stored value holds NaN; a stored
// value object without its own number holds 0, that object's default.
struct WellMeasurement
{
    data::v2::DoubleValue value{std::numeric_limits<double>::quiet_NaN()};
    // The epoch until a time is stored.
    record::TimePoint timestamp{};
    std::string quantity;

    bool operator==(const WellMeasurement&) const = default;
};
BOOST_DESCRIBE_STRUCT(WellMeasurement, (), (value, timestamp, quantity))

// One readout of a whole plate, in the order the readout delivered the wells.
struct PlateMeasurement
{
    std::vector<WellMeasurement> values;

    bool operator==(const PlateMeasurement&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlateMeasurement, (), (values))

// The endpoint readouts, in the order they were added.
struct EndpointData
{
    std::vector<PlateMeasurement> measurement;

    bool operator==(const EndpointData&) const = default;
};
BOOST_DESCRIBE_STRUCT(EndpointData, (), (measurement))

// The readouts of one kinetic cycle.
struct KineticMeasurementRecord
{
    // When the cycle was to start; the epoch until one is stored.
    record::TimePoint scheduled_start{};
    std::vector<PlateMeasurement> measurements;

    bool operator==(const KineticMeasurementRecord&) const = default;
};
BOOST_DESCRIBE_STRUCT(KineticMeasurementRecord, (), (scheduled_start, measurements))

// The kinetic cycles, in the order they were added.
struct KineticData
{
    std::vector<KineticMeasurementRecord> measurements;

    bool operator==(const KineticData&) const = default;
};
BOOST_DESCRIBE_STRUCT(KineticData, (), (measurements))

// How the plate view colours its wells.
struct HeatmapConfig
{
    enum class ScaleMode : std::int32_t { Linear = 0, Logarithmic = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(ScaleMode, Linear, Logarithmic)

    std::string gradient_type;
    // Fixed ends of the colour scale, when set.
    std::optional<double> min_override;
    std::optional<double> max_override;
    ScaleMode scale_mode = ScaleMode::Linear;

    bool operator==(const HeatmapConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(HeatmapConfig, (), (gradient_type, min_override, max_override, scale_mode))

} // namespace orv::foundation::data::module::v1
