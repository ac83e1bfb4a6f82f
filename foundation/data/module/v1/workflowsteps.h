#pragma once

#include "foundation/data/module/v1/basicmodules.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace orv::foundation::data::module::v1 {

// The steps a user walks through in a workflow, tagged by "step_type_id".
struct WorkflowSteps
{
    enum class TimeUnit : std::int32_t { Seconds = 0, Minutes = 1, Hours = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(TimeUnit, Seconds, Minutes, Hours)

    struct Readout
    {
        std::string name;
        std::string description;
        bool description_enabled = false;
        bool operator==(const Readout&) const = default;
    };

    struct Timer
    {
        std::string name;
        std::string description;
        bool description_enabled = false;
        std::int64_t wait_time_seconds = 0;
        TimeUnit preferred_time_unit = TimeUnit::Minutes;
        bool operator==(const Timer&) const = default;
    };

    struct Custom
    {
        std::string name;
        std::string description;
        bool description_enabled = false;
        std::int64_t wait_time_seconds = 0;
        TimeUnit preferred_time_unit = TimeUnit::Minutes;
        bool wait_time_enabled = false;
        Blob image;
        bool image_enabled = false;
        bool operator==(const Custom&) const = default;
    };

    using Step = record::TaggedUnion<"step_type_id", Readout, Timer, Custom>;

    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::vector<Step> steps;
    // Defaulted below the struct: clang checks a comparison defaulted in here
    // before it has read the steps' default member initialisers, and then
    // takes the steps for not default-constructible.
    bool operator==(const WorkflowSteps&) const;
};
BOOST_DESCRIBE_STRUCT(WorkflowSteps::Readout, (), (name, description, description_enabled))
BOOST_DESCRIBE_STRUCT(WorkflowSteps::Timer, (), (name, description, description_enabled, wait_time_seconds,
                                                 preferred_time_unit))
BOOST_DESCRIBE_STRUCT(WorkflowSteps::Custom, (), (name, description, description_enabled, wait_time_seconds,
                                                  preferred_time_unit, wait_time_enabled, image, image_enabled))
BOOST_DESCRIBE_STRUCT(WorkflowSteps, (), (id, urn, steps))
inline bool WorkflowSteps::operator==(const WorkflowSteps&) const = default;

} // namespace orv::foundation::data::module::v1

// Copied, moved, destroyed and compared through code compiled once, in moduleunions.cpp.
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::module::v1::WorkflowSteps::Step)
