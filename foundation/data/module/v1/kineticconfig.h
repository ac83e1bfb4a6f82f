#pragma once

#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>

namespace orv::foundation::data::module::v1 {

// Interval and duration of a kinetic run, kept in seconds; the units only
// say how they are shown.
struct KineticConfig
{
    enum class TimeUnit : std::int32_t { Seconds = 0, Minutes = 1, Hours = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(TimeUnit, Seconds, Minutes, Hours)

    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::int64_t interval_seconds = 0;
    std::int64_t duration_seconds = 0;
    TimeUnit preferred_interval_unit = TimeUnit::Seconds;
    TimeUnit preferred_duration_unit = TimeUnit::Seconds;
    bool is_infinite_duration = false;

    // Seconds of one unit; throws std::runtime_error for a value without a name.
    static std::int64_t time_unit_in_sec(TimeUnit unit);

    bool operator==(const KineticConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(KineticConfig, (), (id, urn, interval_seconds, duration_seconds,
                                          preferred_interval_unit, preferred_duration_unit,
                                          is_infinite_duration))

} // namespace orv::foundation::data::module::v1
