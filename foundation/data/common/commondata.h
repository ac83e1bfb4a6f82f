/*
 * Declares eight parallel record structs that differ in their version text, in the module kinds
 * they admit and, from version 5 on, in two further time stamps. A default-constructed record
 * already has its own id, the present time and an empty module list. A shared macro gives each
 * struct the same operations, and a Boost.Describe line lists its fields so that generic code can
 * walk them. Record versions share a module type for as long as that kind keeps its form, so a
 * change to one module struct reaches every record version that names it. A further version needs
 * its union in both the extern list below and the instantiation list.
 */
#pragma once

// The common records of versions 1 to 8: the head of every stored protocol
// and assay with one list of modules of mixed kinds. The module list of each
// version admits the kinds of that version, in their fixed order.

#include "foundation/data/common/commontypes.h"
#include "foundation/data/module/modules.h"
#include "foundation/data/record/fieldtypes.h"
#include "foundation/data/record/timetext.h"
#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <vector>

namespace orv::foundation::data::common {

namespace detail {

// A new identity: a fresh id and the present as the last modification.
template <typename Record>
void give_new_id(Record& record)
{
    // Only these two fields change. From version 5 on, created and last_user_modified keep their
    // values, so a copy that gets a new id still carries the creation time of its source.
    record.id = record::random_uuid();
    record.last_modified = record::current_time();
}

} // namespace detail

namespace m1 = module::v1;
namespace m2 = module::v2;
namespace m3 = module::v3;
namespace m4 = module::v4;

// The operations every common record offers over its own fields.
#define ORV_COMMON_DATA_OPERATIONS(Name)                                                                \
    void set_new_id() { detail::give_new_id(*this); }                                                    \
    bool was_migrated() const { return static_cast<bool>(migrated); }                                    \
    bool operator==(const Name&) const = default;

namespace v1 {
using Module = record::TaggedUnion<"module_id", m1::PimroseReadoutConfig, m1::Blob, m1::CuvetteMultiReadoutWorkflow,
                                   m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy,
                                   m1::SimpleWorkflow, m1::Table, m1::Text>;
// The starting point for the later versions: nine module kinds, all in their module::v1 form.
struct CommonData
{
    // The version text is a template argument, so this member has a different type in each record
    // version.
    record::Literal<"1"> base_version;
    // Drawn anew for each default-constructed record. Because the defaulted operator== compares id
    // as well, two fresh records do not compare equal, even with the same content.
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    // was_migrated() reports this flag. No operation of the record sets it, and set_new_id()
    // leaves it as it was.
    record::SkipFlag migrated;
    // A record counts as Pimrose until its creator assigns another device model.
    Type type = Type::Pimrose;
    Generator generator;
    // The vector keeps the order of insertion and does not itself stop two modules of the same
    // kind from standing side by side.
    std::vector<Module> modules;
    ORV_COMMON_DATA_OPERATIONS(CommonData)
};
// A field added to the struct must be added here too. The compiler does not report a missing name;
// code that walks the description would just pass over the field, while operator== would still
// compare it.
BOOST_DESCRIBE_STRUCT(CommonData, (), (base_version, id, last_modified, migrated, type, generator, modules))
} // namespace v1

namespace v2 {
using Module = record::TaggedUnion<"module_id", m1::PimroseReadoutConfig, m1::AssayValidation, m1::Blob,
                                   m2::CuvetteMultiReadoutWorkflow, m1::CuvetteRegressionWorkflow,
                                   m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy,
                                   m1::SimpleWorkflow, m2::Table, m1::Text>;
// Adds AssayValidation and CuvetteRegressionWorkflow, and moves CuvetteMultiReadoutWorkflow and
// Table to their module::v2 forms, which makes eleven kinds.
struct CommonData
{
    record::Literal<"2"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    record::SkipFlag migrated;
    // Type and Generator are the version 1 types here and in all later records, so a change to
    // either one affects all eight versions at once.
    v1::Type type = v1::Type::Pimrose;
    v1::Generator generator;
    std::vector<Module> modules;
    ORV_COMMON_DATA_OPERATIONS(CommonData)
};
BOOST_DESCRIBE_STRUCT(CommonData, (), (base_version, id, last_modified, migrated, type, generator, modules))
} // namespace v2

namespace v3 {
using Module = record::TaggedUnion<"module_id", m1::PimroseReadoutConfig, m1::AssayValidation, m1::Blob,
                                   m2::CuvetteMultiReadoutWorkflow, m1::CuvetteRegressionWorkflow,
                                   m1::KineticConfig, m1::ListOfTablesWithMeta, m1::RestrictionPolicy,
                                   m1::SimpleWorkflow, m2::Table, m1::Text, m1::WorkflowSteps>;
// Differs from version 2 by one more module kind, WorkflowSteps; the fields are the same.
struct CommonData
{
    record::Literal<"3"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    record::SkipFlag migrated;
    v1::Type type = v1::Type::Pimrose;
    v1::Generator generator;
    std::vector<Module> modules;
    ORV_COMMON_DATA_OPERATIONS(CommonData)
};
BOOST_DESCRIBE_STRUCT(CommonData, (), (base_version, id, last_modified, migrated, type, generator, modules))
} // namespace v3

namespace v4 {
using Module = record::TaggedUnion<"module_id", m1::PimroseReadoutConfig, m1::AssayValidation, m1::Blob,
                                   m2::CuvetteMultiReadoutWorkflow, m1::CuvetteRegressionWorkflow,
                                   m1::FittingParameters, m1::KineticConfig, m1::ListOfTablesWithMeta,
                                   m1::RestrictionPolicy, m1::SimpleWorkflow, m2::Table, m1::Text,
                                   m1::WorkflowSteps>;
// Adds FittingParameters in its module::v1 form, for thirteen kinds. This is the last version with
// a single time stamp.
struct CommonData
{
    record::Literal<"4"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    record::SkipFlag migrated;
    v1::Type type = v1::Type::Pimrose;
    v1::Generator generator;
    std::vector<Module> modules;
    ORV_COMMON_DATA_OPERATIONS(CommonData)
};
BOOST_DESCRIBE_STRUCT(CommonData, (), (base_version, id, last_modified, migrated, type, generator, modules))
} // namespace v4

namespace v5 {
using Module = record::TaggedUnion<"module_id", m1::PimroseReadoutConfig, m1::AssayValidation, m1::Blob,
                                   m3::CuvetteMultiReadoutWorkflow, m2::CuvetteRegressionWorkflow,
                                   m2::FittingParameters, m1::KineticConfig, m1::ListOfTablesWithMeta,
                                   m1::RestrictionPolicy, m1::SimpleWorkflow, m3::Table, m1::Text,
                                   m1::WorkflowSteps>;
// Keeps the thirteen kinds of version 4 but takes newer forms of four: CuvetteMultiReadoutWorkflow
// and Table from module::v3, CuvetteRegressionWorkflow and FittingParameters from module::v2. It
// also brings in last_user_modified and created.
struct CommonData
{
    record::Literal<"5"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    // Copies the member above instead of reading the clock again, so all three stamps of a new
    // record are exactly equal. Members are initialized in declaration order, so last_modified
    // must stay declared before this line and the next.
    record::TimePoint last_user_modified = last_modified;
    record::TimePoint created = last_modified;
    record::SkipFlag migrated;
    v1::Type type = v1::Type::Pimrose;
    v1::Generator generator;
    std::vector<Module> modules;
    ORV_COMMON_DATA_OPERATIONS(CommonData)
};
// The two new stamps are listed in their place of declaration, after last_modified.
BOOST_DESCRIBE_STRUCT(CommonData, (), (base_version, id, last_modified, last_user_modified, created, migrated,
                                       type, generator, modules))
} // namespace v5

namespace v6 {
using Module = record::TaggedUnion<"module_id", m1::PimroseReadoutConfig, m1::KelvantReadoutConfig,
                                   m1::AssayValidation, m1::Blob, m3::CuvetteMultiReadoutWorkflow,
                                   m2::CuvetteRegressionWorkflow, m2::FittingParameters, m1::KineticConfig,
                                   m1::ListOfTablesWithMeta, m1::RestrictionPolicy, m1::SimpleWorkflow,
                                   m3::Table, m1::Text, m1::WorkflowSteps>;
// Adds KelvantReadoutConfig as the second kind in the union, for fourteen in all; the fields are
// those of version 5.
struct CommonData
{
    record::Literal<"6"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    record::TimePoint last_user_modified = last_modified;
    record::TimePoint created = last_modified;
    record::SkipFlag migrated;
    v1::Type type = v1::Type::Pimrose;
    v1::Generator generator;
    std::vector<Module> modules;
    ORV_COMMON_DATA_OPERATIONS(CommonData)
};
BOOST_DESCRIBE_STRUCT(CommonData, (), (base_version, id, last_modified, last_user_modified, created, migrated,
                                       type, generator, modules))
} // namespace v6

namespace v7 {
using Module = record::TaggedUnion<"module_id", m1::PimroseReadoutConfig, m1::KelvantReadoutConfig,
                                   m1::AssayValidation, m1::Blob, m3::CuvetteMultiReadoutWorkflow,
                                   m2::CuvetteRegressionWorkflow, m2::FittingParameters, m1::KineticConfig,
                                   m1::ListOfTablesWithMeta, m1::RestrictionPolicy, m1::SimpleWorkflow,
                                   m4::Table, m1::Text, m1::WorkflowSteps>;
// Only Table changes, from its module::v3 to its module::v4 form. The other thirteen kinds are the
// same types as in version 6, so their values fit either union unchanged.
struct CommonData
{
    record::Literal<"7"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    record::TimePoint last_user_modified = last_modified;
    record::TimePoint created = last_modified;
    record::SkipFlag migrated;
    v1::Type type = v1::Type::Pimrose;
    v1::Generator generator;
    std::vector<Module> modules;
    ORV_COMMON_DATA_OPERATIONS(CommonData)
};
BOOST_DESCRIBE_STRUCT(CommonData, (), (base_version, id, last_modified, last_user_modified, created, migrated,
                                       type, generator, modules))
} // namespace v7

namespace v8 {
using Module = record::TaggedUnion<"module_id", m1::PimroseReadoutConfig, m1::KelvantReadoutConfig,
                                   m1::AssayValidation, m1::Blob, m3::CuvetteMultiReadoutWorkflow,
                                   m3::CuvetteRegressionWorkflow, m2::FittingParameters, m1::KineticConfig,
                                   m1::ListOfTablesWithMeta, m1::RestrictionPolicy, m1::SimpleWorkflow,
                                   m4::Table, m1::Text, m1::WorkflowSteps>;
// Only CuvetteRegressionWorkflow changes, from its module::v2 to its module::v3 form. Table stays
// in the module::v4 form that version 7 introduced.
struct CommonData
{
    record::Literal<"8"> base_version;
    boost::uuids::uuid id = record::random_uuid();
    record::TimePoint last_modified = record::current_time();
    record::TimePoint last_user_modified = last_modified;
    // Follows last_modified when a creator supplies that stamp in an aggregate initializer and
    // leaves this one out.
    record::TimePoint created = last_modified;
    record::SkipFlag migrated;
    v1::Type type = v1::Type::Pimrose;
    v1::Generator generator;
    std::vector<Module> modules;
    ORV_COMMON_DATA_OPERATIONS(CommonData)
};
// Nine names, one for each member; versions 1 to 4 list seven, without last_user_modified and
// created.
BOOST_DESCRIBE_STRUCT(CommonData, (), (base_version, id, last_modified, last_user_modified, created, migrated,
                                       type, generator, modules))
} // namespace v8

} // namespace orv::foundation::data::common

// The module lists are copied, compared and destroyed through code compiled once, in commondata.cpp.
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::common::v1::Module)
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::common::v2::Module)
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::common::v3::Module)
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::common::v4::Module)
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::common::v5::Module)
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::common::v6::Module)
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::common::v7::Module)
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::common::v8::Module)
