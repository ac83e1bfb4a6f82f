#pragma once

// Lifting stored records one version at a time. `Migrator<T>::migrate` takes
// a record of version T and returns the next version; `NextVersion<T>` names
// that version. `migrate_to<Target>` drives the chain and logs each step.

#include "foundation/data/record/fieldtypes.h"
#include "foundation/logging/logger.h"

#include <boost/core/demangle.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace orv::foundation::data {

template <typename T>
struct NextVersion;

namespace detail {

template <typename T, typename Variant>
inline constexpr bool has_alternative_v = false;
template <typename T, typename... Ts>
inline constexpr bool has_alternative_v<T, std::variant<Ts...>> = (std::is_same_v<T, Ts> || ...);

// A module of a kind the next list admits unchanged.
template <typename ToModule, typename T>
ToModule carry_module(const T& module)
{
    static_assert(has_alternative_v<T, typename ToModule::variant_type>,
                  "the next version changes this module kind: its step needs a conversion");
    return ToModule(std::in_place_type<T>, module);
}

// Every module in order, each converted by `convert` (an overload set that
// falls back to carry_module for unchanged kinds).
template <typename ToModule, typename FromModule, typename Convert>
std::vector<ToModule> convert_modules(const std::vector<FromModule>& modules, Convert convert)
{
    std::vector<ToModule> out;
    out.reserve(modules.size());
    for (const FromModule& module : modules)
        out.push_back(std::visit(convert, module.as_variant()));
    return out;
}

template <typename ToModule>
auto carry_all()
{
    return [](const auto& module) { return carry_module<ToModule>(module); };
}

template <typename T>
concept ModuleList = requires { typename T::value_type::variant_type; };

// A module list carried kind by kind into the list type `ToList`.
template <ModuleList ToList, ModuleList FromList>
ToList carry_module_list(const FromList& modules)
{
    using ToModule = typename ToList::value_type;
    return convert_modules<ToModule>(modules, carry_all<ToModule>());
}

// Copies each field of `from` to the field of `to` with the same name and
// type; version literals keep the target's. With `CarryModules`, module lists
// of the same name are carried kind by kind; a step that converts modules
// leaves them to itself.
template <bool CarryModules, typename From, typename To>
void copy_same_named_fields(const From& from, To& to)
{
    using boost::describe::describe_members;
    using boost::describe::mod_public;
    boost::mp11::mp_for_each<describe_members<To, mod_public>>([&](auto target) {
        boost::mp11::mp_for_each<describe_members<From, mod_public>>([&](auto source) {
            using TargetType = std::remove_cvref_t<decltype(to.*target.pointer)>;
            using SourceType = std::remove_cvref_t<decltype(from.*source.pointer)>;
            if (std::string_view(target.name) != source.name)
                return;
            if constexpr (std::is_same_v<TargetType, SourceType>) {
                to.*target.pointer = from.*source.pointer;
            } else if constexpr (CarryModules && ModuleList<TargetType> && ModuleList<SourceType>) {
                to.*target.pointer = carry_module_list<TargetType>(from.*source.pointer);
            }
        });
    });
}

template <typename T>
std::string type_name()
{
    return boost::core::demangle(typeid(T).name());
}

} // namespace detail

// The generic step: every field copied by name, every module carried as it is,
// and the result marked as migrated. It suits steps that only admit a new kind.
template <typename From>
struct Migrator
{
    using To = typename NextVersion<From>::type;

    static To migrate(const From& from)
    {
        To to;
        detail::copy_same_named_fields<true>(from, to);
        to.migrated = true;
        return to;
    }
};

// Lifts `record` through every step up to `Target`, logging "Migrate {} -> {}"
// with the full type names at debug level before each step.
template <typename Target, typename Source>
Target migrate_to(const Source& record)
{
    if constexpr (std::is_same_v<Source, Target>) {
        return record;
    } else {
        using Next = typename NextVersion<Source>::type;
        logging::detail::logger(log_c_foundation())
            ->debug("Migrate {} -> {}", detail::type_name<Source>(), detail::type_name<Next>());
        return migrate_to<Target>(Migrator<Source>::migrate(record));
    }
}

} // namespace orv::foundation::data
