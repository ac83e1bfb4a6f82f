#pragma once

// The version step that the Kelvant and Fendrix protocols share: the common
// part lifted by one generation and marked as migrated, each member the step
// computes handed over with `with`, every other member carried from the stored
// record by name. The new record is built in one piece, member by member in
// declaration order, so no member falls back to a default that would draw a
// fresh id or read the clock: a member that the stored record lacks, or holds
// as another type, does not compile unless the step hands it over. Included
// only by the migration sources of the plate protocols.

#include "data/commondatasteps.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace data::protocol {

// A value that a step computed for the member `Member` of the new record.
template <auto Member, typename T>
struct StepValue
{
    static constexpr auto member = Member;
    T value;
};

template <auto Member, typename T>
StepValue<Member, std::decay_t<T>> with(T&& value)
{
    return {std::forward<T>(value)};
}

namespace plate_protocol_step {

template <typename Record>
using Members = boost::describe::describe_members<Record, boost::describe::mod_public>;

template <typename Record, typename Descriptor>
using MemberType = std::remove_cvref_t<decltype(std::declval<const Record&>().*Descriptor::pointer)>;

template <typename Descriptor, typename Other>
using SameName = boost::mp11::mp_bool<std::string_view(Descriptor::name) == std::string_view(Other::name)>;

// Whether `Member` points to the described member `Descriptor`.
template <typename Descriptor, auto Member>
constexpr bool points_to()
{
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Member)>, std::remove_cv_t<decltype(Descriptor::pointer)>>)
        return Member == Descriptor::pointer;
    else
        return false;
}

template <typename Descriptor, typename First, typename... Rest>
auto&& handed_value(First& first, Rest&... rest)
{
    if constexpr (points_to<Descriptor, First::member>())
        return std::move(first.value);
    else
        return handed_value<Descriptor>(rest...);
}

// The member of `from` with the name of `Descriptor`, which must be of the same type.
template <typename Target, typename Descriptor, typename From>
const Target& same_named_member(const From& from)
{
    using Sources = Members<From>;
    using Found = boost::mp11::mp_find_if_q<Sources, boost::mp11::mp_bind_front<SameName, Descriptor>>;
    static_assert(Found::value < boost::mp11::mp_size<Sources>::value,
                  "the stored record has no member of this name: the step must hand it over");
    using Source = boost::mp11::mp_at<Sources, Found>;
    static_assert(std::is_same_v<MemberType<From, Source>, Target>,
                  "the member changes its type: the step must hand it over");
    return from.*Source::pointer;
}

// The value of the member `Descriptor` of the new record: the one handed over,
// nothing for a member that holds nothing (the version literal), else the
// stored record's.
template <typename To, typename Descriptor, typename From, typename... Handed>
MemberType<To, Descriptor> member_value(const From& from, Handed&... handed)
{
    using Target = MemberType<To, Descriptor>;
    constexpr std::size_t times = (std::size_t{points_to<Descriptor, Handed::member>()} + ... + 0);
    static_assert(times <= 1, "a member is handed over twice");
    if constexpr (times == 1) {
        auto&& value = handed_value<Descriptor>(handed...);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, Target>)
            return std::move(value);
        else
            return Target{std::move(value)};
    } else if constexpr (std::is_empty_v<Target>) {
        return Target{};
    } else {
        return same_named_member<Target, Descriptor>(from);
    }
}

template <typename To, typename From, typename... Handed>
To carried_record(const From& from, Handed... handed)
{
    return [&]<template <typename...> typename List, typename... Descriptors>(List<Descriptors...>) {
        return To{member_value<To, Descriptors>(from, handed...)...};
    }(Members<To>{});
}

} // namespace plate_protocol_step

// One version step of a plate protocol: logs it, lifts the common part with
// `lift_common` and marks it as migrated; the members in `computed` come from
// the step, every other one from `from`.
template <typename To, typename From, typename LiftCommon, typename... Computed>
To migrate_plate_protocol(const From& from, LiftCommon lift_common, Computed... computed)
{
    log_protocol_migration(from);
    auto common = lift_common(*from.common);
    common.migrated = true;
    return plate_protocol_step::carried_record<To>(from, with<&To::common>(std::move(common)), std::move(computed)...);
}

} // namespace data::protocol
