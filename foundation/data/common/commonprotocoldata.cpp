/*
 * Sorts the mixed module list of a version-8 record into the named lists of the current records.
 * Both conversions copy the head, then visit the modules once and append each to the list of its
 * exact type. A kind without a branch is passed over silently, with no error or log entry.
 */
#include "foundation/data/common/commonprotocoldata.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace orv::foundation::data {

namespace {

// Appends a module to its target list, making the list present.
template <typename T>
void append(std::optional<std::vector<T>>& list, const T& module)
{
    // A list comes into being with its first module, so a kind that does not occur stays absent
    // and is never present but empty.
    if (!list)
        list.emplace();
    list->push_back(module);
}

// Copies the head field by field, so a head field added later must be added here too. The base
// version keeps the target's own literal.
template <typename To>
To with_head_of(const common::v8::CommonData& from)
{
    To to;
    to.id = from.id;
    to.last_modified = from.last_modified;
    to.last_user_modified = from.last_user_modified;
    to.created = from.created;
    to.type = from.type;
    to.generator = from.generator;
    to.migrated = true;
    return to;
}

} // namespace

common::v1::CommonProtocolData to_common_protocol_data(const common::v8::CommonData& data)
{
    auto out = with_head_of<common::v1::CommonProtocolData>(data);
    for (const auto& module : data.modules) {
        std::visit([&out](const auto& m) {
            using T = std::remove_cvref_t<decltype(m)>;
            // The choice is made at compile time for each module type. A plain if would also
            // compile append for lists of other types and fail. Types are compared exactly, so
            // only version 4 tables match.
            if constexpr (std::is_same_v<T, module::v1::AssayValidation>)
                append(out.assay_validations, m);
            else if constexpr (std::is_same_v<T, module::v1::Blob>)
                append(out.blobs, m);
            else if constexpr (std::is_same_v<T, module::v1::RestrictionPolicy>)
                append(out.restriction_policies, m);
            else if constexpr (std::is_same_v<T, module::v4::Table>)
                append(out.tables, m);
            else if constexpr (std::is_same_v<T, module::v1::Text>)
                append(out.texts, m);
            else if constexpr (std::is_same_v<T, module::v1::WorkflowSteps>)
                append(out.workflow_steps, m);
        }, module.as_variant());
    }
    return out;
}

common::v1::CommonAssayData to_common_assay_data(const common::v8::CommonData& data)
{
    auto out = with_head_of<common::v1::CommonAssayData>(data);
    for (const auto& module : data.modules) {
        std::visit([&out](const auto& m) {
            using T = std::remove_cvref_t<decltype(m)>;
            // Assay validations, restriction policies and workflow steps have no list in this
            // record and fall through.
            if constexpr (std::is_same_v<T, module::v1::Blob>)
                append(out.blobs, m);
            else if constexpr (std::is_same_v<T, module::v4::Table>)
                append(out.tables, m);
            else if constexpr (std::is_same_v<T, module::v1::Text>)
                append(out.texts, m);
        }, module.as_variant());
    }
    return out;
}

} // namespace orv::foundation::data
