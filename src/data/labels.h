#pragma once

// The labels of measured entries (wells or cuvettes): what a reading is of.

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace data {

enum class ControlLabelType : std::int32_t {
    Blank = 0,
    B0 = 1,
    // A plate well without an assignment.
    Unassigned = 2,
};

// The kind of a labelled entry; it selects an assay's result tables.
enum class LabelType : std::int32_t {
    Blank = 0,
    B0 = 1,
    Standard = 2,
    Sample = 3,
    Unassigned = 4,
};

// A blank, a B0 control or an unassigned well. `apply` says whether the
// control takes part in the evaluation.
struct ControlLabel
{
    std::string name;
    std::string short_name;
    // The plate component and its table row a well's label comes from; empty
    // for single-sample labels.
    std::optional<boost::uuids::uuid> component_id;
    std::optional<std::uint64_t> component_row;
    ControlLabelType type = ControlLabelType::Blank;
    bool apply = false;

    bool operator==(const ControlLabel&) const = default;
};

// A standard: an entry of known concentration (NaN when it is undefined).
struct KnownLabel
{
    std::string name;
    std::string short_name;
    std::optional<boost::uuids::uuid> component_id;
    std::optional<std::uint64_t> component_row;
    float concentration = 0.0F;

    bool operator==(const KnownLabel&) const = default;
};

// A sample with its dilution factor.
struct UnknownLabel
{
    std::string name;
    std::string short_name;
    std::optional<boost::uuids::uuid> component_id;
    std::optional<std::uint64_t> component_row;
    float dilution = 1.0F;

    bool operator==(const UnknownLabel&) const = default;
};

using Label = std::variant<ControlLabel, KnownLabel, UnknownLabel>;

// A control by its type (an unassigned well gives Unassigned), a standard
// Standard, a sample Sample.
LabelType label_type(const Label& label);

} // namespace data
