#pragma once

#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <vector>

namespace orv::foundation::data::module::v1 {

// A formula text with the corrections it asks for.
struct AnnotatedFormula
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::string text;
    bool use_blank_correction = false;
    bool use_dilution = false;
    bool use_concentration = false;
    bool operator==(const AnnotatedFormula&) const = default;
};
BOOST_DESCRIBE_STRUCT(AnnotatedFormula, (), (id, urn, text, use_blank_correction, use_dilution,
                                             use_concentration))

// The validation criteria of an assay.
struct AssayValidation
{
    struct Criterion
    {
        bool enabled = false;
        std::string name;
        AnnotatedFormula formula;
        bool operator==(const Criterion&) const = default;
    };

    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::vector<Criterion> criteria;
    bool operator==(const AssayValidation&) const = default;
};
BOOST_DESCRIBE_STRUCT(AssayValidation::Criterion, (), (enabled, name, formula))
BOOST_DESCRIBE_STRUCT(AssayValidation, (), (id, urn, criteria))

} // namespace orv::foundation::data::module::v1
