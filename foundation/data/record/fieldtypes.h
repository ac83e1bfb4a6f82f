#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <variant>

namespace orv::foundation::data::record {

// A text usable as a template argument (the literal of a version field, the
// discriminator key of a tagged union).
template <std::size_t N>
struct FixedString
{
    char data[N]{};
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, data); }
    constexpr std::string_view view() const { return {data, N - 1}; }
};

// A field whose one allowed value is `Text` ("base_version", "derived_version").
// It holds no state; reading checks the stored text against it.
template <FixedString Text>
struct Literal
{
    static constexpr std::string_view value() { return Text.view(); }
    bool operator==(const Literal&) const = default;
};

// An in-memory flag that is never stored ("migrated", "fresh"): writing leaves
// it out, reading accepts the key with any value and leaves the flag false.
struct SkipFlag
{
    bool value = false;

    SkipFlag() = default;
    SkipFlag(bool flag) : value(flag) {}
    explicit operator bool() const { return value; }
    bool operator==(const SkipFlag&) const = default;
};

// A record embedded flat: its fields stand beside the fields of the record
// that holds it, in one object with one set of seen keys.
template <typename T>
struct Flatten
{
    T value{};

    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    bool operator==(const Flatten&) const = default;
};

template <typename T>
inline constexpr bool is_flatten_v = false;
template <typename T>
inline constexpr bool is_flatten_v<Flatten<T>> = true;

// A value holding one of several records, stored as an object that names its
// alternative under the key `Key`. The tag of an alternative is its
// `record_tag` when it declares one, else its unqualified type name.
template <FixedString Key, typename... Ts>
struct TaggedUnion : std::variant<Ts...>
{
    using variant_type = std::variant<Ts...>;
    using variant_type::variant_type;

    static constexpr std::string_view discriminator() { return Key.view(); }
    const variant_type& as_variant() const { return *this; }
    variant_type& as_variant() { return *this; }
};

template <typename T>
inline constexpr bool is_tagged_union_v = false;
template <FixedString Key, typename... Ts>
inline constexpr bool is_tagged_union_v<TaggedUnion<Key, Ts...>> = true;

} // namespace orv::foundation::data::record
