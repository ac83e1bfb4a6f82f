/*
 * Declares the two current records and the functions that fill them from a version-8 record. Both
 * share the same head and differ in the module lists they offer, the assay record having a subset
 * of the protocol record's. Each struct is followed by a description of its members, which has to
 * be kept in step with it.
 */
#pragma once

// The current common records: one named, optional list per module kind.

#include "foundation/data/common/commondata.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace orv::foundation::data::common::v1 {

struct CommonProtocolData
{
    record::Literal<"1"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    // Members are initialised in declaration order, so last_modified must stay above the two that
    // copy it. One clock reading serves all three, and a new record starts with equal times;
    // separate readings could differ slightly.
    record::TimePoint last_user_modified = last_modified;
    record::TimePoint created = last_modified;
    record::SkipFlag migrated;
    Type type = Type::Pimrose;
    Generator generator;
    // An absent list and a present but empty one are different values, and they compare unequal.
    // Check for presence before reading a list.
    std::optional<std::vector<module::v1::AssayValidation>> assay_validations;
    std::optional<std::vector<module::v1::Blob>> blobs;
    std::optional<std::vector<module::v1::RestrictionPolicy>> restriction_policies;
    std::optional<std::vector<module::v4::Table>> tables;
    std::optional<std::vector<module::v1::Text>> texts;
    std::optional<std::vector<module::v1::WorkflowSteps>> workflow_steps;
    // Neither this nor the colour has a source in the conversion from version 8, so both are
    // absent in a converted record.
    std::optional<bool> verified;
    std::optional<std::string> verification_color;

    ORV_COMMON_DATA_OPERATIONS(CommonProtocolData)
};
// Code that walks the described members sees only the names listed here, so a new field must be
// added to this list as well.
BOOST_DESCRIBE_STRUCT(CommonProtocolData, (), (base_version, id, last_modified, last_user_modified, created,
                                               migrated, type, generator, assay_validations, blobs,
                                               restriction_policies, tables, texts, workflow_steps, verified,
                                               verification_color))

struct CommonAssayData
{
    record::Literal<"1"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    // Depends on last_modified being declared first, as in the protocol record.
    record::TimePoint last_user_modified = last_modified;
    record::TimePoint created = last_modified;
    record::SkipFlag migrated;
    Type type = Type::Pimrose;
    Generator generator;
    std::optional<std::vector<module::v1::Blob>> blobs;
    std::optional<std::vector<module::v4::Table>> tables;
    std::optional<std::vector<module::v1::Text>> texts;

    ORV_COMMON_DATA_OPERATIONS(CommonAssayData)
};
BOOST_DESCRIBE_STRUCT(CommonAssayData, (), (base_version, id, last_modified, last_user_modified, created,
                                            migrated, type, generator, blobs, tables, texts))

} // namespace orv::foundation::data::common::v1

namespace orv::foundation::data {

// The current records from a version-8 record: the kinds they carry go into
// their named lists in stored order; the other kinds are left to the caller.
common::v1::CommonProtocolData to_common_protocol_data(const common::v8::CommonData& data);
common::v1::CommonAssayData to_common_assay_data(const common::v8::CommonData& data);

} // namespace orv::foundation::data
