#pragma once

// A plate component: a named group of wells (standards, samples or controls)
// with its kind-specific settings and its table of entries.

#include "foundation/data/module/v3/table.h"
#include "foundation/data/record/fieldtypes.h"
#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace orv::foundation::data::module::v1 {

// Standards: the unit of the concentrations in the component's rows.
struct StandardDataTableConfig
{
    static constexpr std::string_view record_tag = "standard";

    std::string unit;
    bool operator==(const StandardDataTableConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(StandardDataTableConfig, (), (unit))

// Samples: whether the sample may be changed during the readout.
struct SampleWellDataTableConfig
{
    static constexpr std::string_view record_tag = "sample";

    bool allow_override = false;
    bool operator==(const SampleWellDataTableConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(SampleWellDataTableConfig, (), (allow_override))

// Blanks: whether the component's mean is subtracted from every other value.
struct SubtractionWellDataTableConfig
{
    static constexpr std::string_view record_tag = "subtract";

    bool subtract = false;
    bool operator==(const SubtractionWellDataTableConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(SubtractionWellDataTableConfig, (), (subtract))

// B0 controls: whether results are given as percent of this component.
struct B0WellDataTableConfig
{
    static constexpr std::string_view record_tag = "b0";

    bool apply_b0 = false;
    bool operator==(const B0WellDataTableConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(B0WellDataTableConfig, (), (apply_b0))

// The settings of a component, naming their kind under "type".
using WellDataTableConfig = record::TaggedUnion<"type", StandardDataTableConfig, SampleWellDataTableConfig,
                                                SubtractionWellDataTableConfig, B0WellDataTableConfig>;

// The plate layout's "component_id" cells refer to `id`; the layout's "row"
// cells to rows of `table`. A new component and its table draw their own ids.
struct WellDataTableComponent
{
    boost::uuids::uuid id = record::random_uuid();
    std::string name;
    std::string label;
    std::string color_hex;
    std::optional<WellDataTableConfig> config;
    v3::Table table;

    bool operator==(const WellDataTableComponent&) const = default;
};
BOOST_DESCRIBE_STRUCT(WellDataTableComponent, (), (id, name, label, color_hex, config, table))

} // namespace orv::foundation::data::module::v1

// Copied, moved, destroyed and compared through code compiled once, in moduleunions.cpp.
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::module::v1::WellDataTableConfig)
