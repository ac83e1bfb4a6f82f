#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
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
//
// Copying, moving, destroying and comparing are defined out of the class:
// over long lists of large records they are costly to compile, and a union
// declared with ORV_EXTERN_TAGGED_UNION is compiled once, in the source file
// that holds its ORV_INSTANTIATE_TAGGED_UNION, instead of in every unit that
// copies one.
template <FixedString Key, typename... Ts>
struct TaggedUnion : std::variant<Ts...>
{
    using variant_type = std::variant<Ts...>;
    using variant_type::variant_type;

    TaggedUnion() = default;
    TaggedUnion(const TaggedUnion& other);
    TaggedUnion(TaggedUnion&& other) noexcept(std::is_nothrow_move_constructible_v<variant_type>);
    TaggedUnion& operator=(const TaggedUnion& other);
    TaggedUnion& operator=(TaggedUnion&& other) noexcept(std::is_nothrow_move_assignable_v<variant_type>);
    ~TaggedUnion();

    bool operator==(const TaggedUnion& other) const;

    static constexpr std::string_view discriminator() { return Key.view(); }
    const variant_type& as_variant() const { return *this; }
    variant_type& as_variant() { return *this; }
};

template <FixedString Key, typename... Ts>
TaggedUnion<Key, Ts...>::TaggedUnion(const TaggedUnion& other) : variant_type(other.as_variant())
{
}

template <FixedString Key, typename... Ts>
TaggedUnion<Key, Ts...>::TaggedUnion(TaggedUnion&& other) noexcept(
    std::is_nothrow_move_constructible_v<variant_type>)
    : variant_type(std::move(other.as_variant()))
{
}

template <FixedString Key, typename... Ts>
TaggedUnion<Key, Ts...>& TaggedUnion<Key, Ts...>::operator=(const TaggedUnion& other)
{
    as_variant() = other.as_variant();
    return *this;
}

template <FixedString Key, typename... Ts>
TaggedUnion<Key, Ts...>& TaggedUnion<Key, Ts...>::operator=(TaggedUnion&& other) noexcept(
    std::is_nothrow_move_assignable_v<variant_type>)
{
    as_variant() = std::move(other.as_variant());
    return *this;
}

// The held alternative is destroyed by the variant itself.
template <FixedString Key, typename... Ts>
TaggedUnion<Key, Ts...>::~TaggedUnion()
{
}

template <FixedString Key, typename... Ts>
bool TaggedUnion<Key, Ts...>::operator==(const TaggedUnion& other) const
{
    return as_variant() == other.as_variant();
}

template <typename T>
inline constexpr bool is_tagged_union_v = false;
template <FixedString Key, typename... Ts>
inline constexpr bool is_tagged_union_v<TaggedUnion<Key, Ts...>> = true;

} // namespace orv::foundation::data::record

// The compiled members of one TaggedUnion type, named by a fully qualified
// alias: ORV_EXTERN_TAGGED_UNION in the header that declares the alias (at
// global scope), ORV_INSTANTIATE_TAGGED_UNION in one source file of the same
// library. Every alternative must be comparable.
#define ORV_TAGGED_UNION_MEMBERS(prefix, Union)                                                          \
    prefix template Union::TaggedUnion(const Union&);                                                    \
    prefix template Union::TaggedUnion(Union&&);                                                         \
    prefix template Union& Union::operator=(const Union&);                                               \
    prefix template Union& Union::operator=(Union&&);                                                    \
    prefix template Union::~TaggedUnion();                                                               \
    prefix template bool Union::operator==(const Union&) const;
#define ORV_EXTERN_TAGGED_UNION(Union) ORV_TAGGED_UNION_MEMBERS(extern, Union)
#define ORV_INSTANTIATE_TAGGED_UNION(Union) ORV_TAGGED_UNION_MEMBERS(, Union)
