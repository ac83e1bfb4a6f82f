#pragma once

// Finding and changing the keyed text and blob entries of a current common
// record (its "texts" and "blobs" lists, matched by urn).

#include "foundation/data/module/v1/basicmodules.h"

#include <optional>
#include <string>
#include <vector>

namespace orv::foundation::data::common::detail {

template <typename Module>
const Module* find_entry(const std::optional<std::vector<Module>>& list, const std::string& urn)
{
    if (!list)
        return nullptr;
    for (const Module& module : *list) {
        if (module.urn == urn)
            return &module;
    }
    return nullptr;
}

// The entry with `urn`, added (with a fresh id) when missing.
template <typename Module>
Module& entry(std::optional<std::vector<Module>>& list, const std::string& urn)
{
    if (!list)
        list.emplace();
    for (Module& module : *list) {
        if (module.urn == urn)
            return module;
    }
    Module& added = list->emplace_back();
    added.urn = urn;
    return added;
}

template <typename Record>
std::string text_value(const Record& record, const std::string& urn)
{
    const auto* text = find_entry(record.texts, urn);
    return text ? text->content : std::string();
}

} // namespace orv::foundation::data::common::detail
