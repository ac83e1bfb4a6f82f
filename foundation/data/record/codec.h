#pragma once

// The record kit: one generic reader and writer for every stored record.
//
// A record is a plain struct whose fields are declared once with
// BOOST_DESCRIBE_STRUCT; the field names are the JSON keys and their order is
// the written order. `Codec<T>` reads and writes one value of type T; a type
// with a stored form of its own specialises it, and a single field can name a
// reader of its own through `FieldCodec`.

#include "foundation/data/record/fieldtypes.h"
#include "foundation/data/record/jsontext.h"
#include "foundation/data/record/numbertext.h"
#include "foundation/data/record/readresult.h"
#include "foundation/data/record/timetext.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/util/jsonvalue.h"

#include <QMetaEnum>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/uuid/uuid.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace orv::foundation::data::record {

using util::JsonValue;

// The error of a failed read, or nothing when the value was read.
using ReadError = std::optional<std::string>;

// Codec<T>: `static ReadError read(const JsonValue&, T& out)` fills `out`
// (which holds T's default) and `static JsonValue write(const T&)`, which may
// throw RecordWriteError. A codec with `static constexpr bool skip = true`
// marks a field that is never written.
template <typename T, typename Enable = void>
struct Codec;

template <typename T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value && !is_tagged_union_v<T>
                          && !is_flatten_v<T>;

template <typename T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

// Enumerations that Qt's meta-object system knows by name (Q_ENUM, Q_ENUM_NS).
template <typename T>
concept QtNamedEnum = std::is_enum_v<T> && !DescribedEnum<T> && bool(QtPrivate::IsQEnumHelper<T>::Value);

template <typename M>
struct member_value;
template <typename M, typename C>
struct member_value<M C::*>
{
    using type = M;
};

// The codec that reads and writes the field `Member`; specialise it for a
// field whose stored form differs from that of its type.
template <auto Member>
struct FieldCodec
{
    using type = Codec<typename member_value<decltype(Member)>::type>;
};

template <typename C>
concept SkippingCodec = requires { requires C::skip; };

// The unqualified name of a type, as the tag of a tagged-union alternative.
std::string unqualified_type_name(const std::type_info& type);

template <typename T>
concept HasRecordTag = requires {
    { T::record_tag } -> std::convertible_to<std::string_view>;
};

template <typename T>
std::string_view record_tag()
{
    if constexpr (HasRecordTag<T>) {
        return T::record_tag;
    } else {
        static const std::string tag = unqualified_type_name(typeid(T));
        return tag;
    }
}

// ---------------------------------------------------------------------------
// Reading and writing entry points.

template <typename T>
ReadResult<T> read_value(const JsonValue& json)
{
    T value{};
    if (ReadError error = Codec<T>::read(json, value))
        return std::unexpected(std::move(*error));
    return value;
}

// Parses the text of a stored record strictly: nothing may stand before the
// root value, not even a byte-order mark. A text that is no such JSON fails
// with "Could not parse document: " and the parser's (or our) message.
std::expected<JsonValue, std::string> parse_record_text(std::string_view text);

// Parses a JSON text and reads its root as a T.
template <typename T>
ReadResult<T> read_json_text(std::string_view text)
{
    auto parsed = parse_record_text(text);
    if (!parsed)
        return std::unexpected(std::move(parsed.error()));
    return read_value<T>(*parsed);
}

template <typename T>
JsonValue write_value(const T& value)
{
    return Codec<T>::write(value);
}

// The JSON text of a record, or why it has none (a NaN or infinite plain double).
template <typename T>
std::expected<std::string, std::string> write_json_text(const T& value)
{
    try {
        return to_json_text(write_value(value));
    } catch (const RecordWriteError& error) {
        return std::unexpected(std::string(error.what()));
    }
}

// ---------------------------------------------------------------------------
// Basic values.

template <>
struct Codec<std::string>
{
    static ReadError read(const JsonValue& json, std::string& out);
    static JsonValue write(const std::string& value) { return JsonValue(value); }
};

template <>
struct Codec<bool>
{
    static ReadError read(const JsonValue& json, bool& out);
    static JsonValue write(bool value) { return JsonValue(value); }
};

template <>
struct Codec<double>
{
    static ReadError read(const JsonValue& json, double& out);
    static JsonValue write(double value);
};

// Signed integers (and the 8-bit character codes): a JSON integer taken as
// 64 bits and narrowed to the field's width without a range check.
std::optional<std::int64_t> read_integer(const JsonValue& json);

template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct Codec<T>
{
    static ReadError read(const JsonValue& json, T& out)
    {
        const auto value = read_integer(json);
        if (!value)
            return std::string(text::not_an_int);
        out = static_cast<T>(*value);
        return std::nullopt;
    }
    static JsonValue write(T value) { return JsonValue(static_cast<std::int64_t>(value)); }
};

template <>
struct Codec<boost::uuids::uuid>
{
    static ReadError read(const JsonValue& json, boost::uuids::uuid& out);
    static JsonValue write(const boost::uuids::uuid& value) { return JsonValue(uuid_text(value)); }
};

template <>
struct Codec<TimePoint>
{
    static ReadError read(const JsonValue& json, TimePoint& out);
    static JsonValue write(TimePoint value) { return JsonValue(util::serialize_timepoint(value)); }
};

template <>
struct Codec<SkipFlag>
{
    static constexpr bool skip = true;
    static ReadError read(const JsonValue&, SkipFlag& out)
    {
        out = false;
        return std::nullopt;
    }
    static JsonValue write(const SkipFlag&) { return JsonValue(); }
};

ReadError read_literal(const JsonValue& json, std::string_view allowed);

template <FixedString Text>
struct Codec<Literal<Text>>
{
    static ReadError read(const JsonValue& json, Literal<Text>&) { return read_literal(json, Text.view()); }
    static JsonValue write(const Literal<Text>&) { return JsonValue(std::string(Text.view())); }
};

// Enumerations are stored by name, or as the decimal text of a value without
// a name; reading takes an exact name, else the text as a decimal integer.
// Names come from Boost.Describe or from Qt's meta-object system.
ReadError read_enum_text(const JsonValue& json, std::string& text_out);

template <DescribedEnum E>
struct Codec<E>
{
    static ReadError read(const JsonValue& json, E& out)
    {
        std::string name;
        if (ReadError error = read_enum_text(json, name))
            return error;
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
            if (!found && name == D.name) {
                out = D.value;
                found = true;
            }
        });
        if (found)
            return std::nullopt;
        const auto number = parse_int32_text(name);
        if (!number)
            return number.error();
        out = static_cast<E>(*number);
        return std::nullopt;
    }
    static JsonValue write(E value)
    {
        std::string text;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
            if (text.empty() && value == D.value)
                text = D.name;
        });
        if (text.empty())
            text = std::to_string(static_cast<std::int64_t>(value));
        return JsonValue(std::move(text));
    }
};

template <QtNamedEnum E>
struct Codec<E>
{
    static ReadError read(const JsonValue& json, E& out)
    {
        std::string name;
        if (ReadError error = read_enum_text(json, name))
            return error;
        const QMetaEnum names = QMetaEnum::fromType<E>();
        for (int i = 0; i < names.keyCount(); ++i) {
            if (name == names.key(i)) {
                out = static_cast<E>(names.value(i));
                return std::nullopt;
            }
        }
        const auto number = parse_int32_text(name);
        if (!number)
            return number.error();
        out = static_cast<E>(*number);
        return std::nullopt;
    }
    static JsonValue write(E value)
    {
        const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
        return JsonValue(key ? std::string(key) : std::to_string(static_cast<std::int64_t>(value)));
    }
};

// ---------------------------------------------------------------------------
// Containers.

template <typename T>
struct Codec<std::optional<T>>
{
    static ReadError read(const JsonValue& json, std::optional<T>& out)
    {
        if (json.is_null()) {
            out.reset();
            return std::nullopt;
        }
        T value{};
        if (ReadError error = Codec<T>::read(json, value))
            return error;
        out = std::move(value);
        return std::nullopt;
    }
    // An absent value is left out of its record; elsewhere (an array cell) it is null.
    static JsonValue write(const std::optional<T>& value)
    {
        return value ? Codec<T>::write(*value) : JsonValue();
    }
};

// Shared records (the components of a plate protocol): null is an empty
// pointer both ways; any other value is read into a newly made record that
// starts from its defaults, shared only once it has been read.
template <typename T>
struct Codec<std::shared_ptr<T>>
{
    static ReadError read(const JsonValue& json, std::shared_ptr<T>& out)
    {
        if (json.is_null()) {
            out.reset();
            return std::nullopt;
        }
        auto value = std::make_shared<T>();
        if (ReadError error = Codec<T>::read(json, *value))
            return error;
        out = std::move(value);
        return std::nullopt;
    }
    static JsonValue write(const std::shared_ptr<T>& value) { return value ? Codec<T>::write(*value) : JsonValue(); }
};

template <typename T>
inline constexpr bool is_optional_v = false;
template <typename T>
inline constexpr bool is_optional_v<std::optional<T>> = true;

// Arrays end at their first failing element, whose text stands unchanged.
template <typename T>
struct Codec<std::vector<T>>
{
    static ReadError read(const JsonValue& json, std::vector<T>& out)
    {
        if (!json.is_array())
            return std::string(text::not_an_array);
        std::vector<T> values;
        values.reserve(json.as_array().size());
        for (const JsonValue& element : json.as_array()) {
            T value{};
            if (ReadError error = Codec<T>::read(element, value))
                return error;
            values.push_back(std::move(value));
        }
        out = std::move(values);
        return std::nullopt;
    }
    static JsonValue write(const std::vector<T>& values)
    {
        JsonValue::Array array;
        array.reserve(values.size());
        for (const T& value : values)
            array.push_back(Codec<T>::write(value));
        return JsonValue(std::move(array));
    }
};

// Maps are objects keyed by text. Every member is read in order, later ones
// with a name already held too: a failing member is reported under its name,
// a good one is added unless its name is held (the first good one stays).
// Any failure fails the whole map with the gathered errors.
template <typename T>
struct Codec<std::map<std::string, T>>
{
    static ReadError read(const JsonValue& json, std::map<std::string, T>& out)
    {
        if (!json.is_object())
            return std::string(text::not_an_object);
        std::map<std::string, T> values;
        std::vector<std::string> errors;
        for (const auto& [key, member] : json.as_object()) {
            T value{};
            if (ReadError error = Codec<T>::read(member, value))
                errors.push_back(field_error(key, *error));
            else
                values.try_emplace(key, std::move(value));
        }
        if (!errors.empty())
            return join_parse_errors(errors);
        out = std::move(values);
        return std::nullopt;
    }
    static JsonValue write(const std::map<std::string, T>& values)
    {
        JsonValue::Object object;
        for (const auto& [key, value] : values)
            object.emplace_back(key, Codec<T>::write(value));
        return JsonValue(std::move(object));
    }
};

// Pairs are arrays read by position: exactly two elements.
std::string pair_element_error(std::size_t index, std::string_view reason);
std::string pair_missing_error(std::size_t index);
std::string pair_extra_error();

template <typename A, typename B>
struct Codec<std::pair<A, B>>
{
    static ReadError read(const JsonValue& json, std::pair<A, B>& out)
    {
        if (!json.is_array())
            return std::string(text::not_an_array);
        const auto& array = json.as_array();
        std::pair<A, B> value{};
        if (array.empty())
            return pair_missing_error(0);
        if (ReadError error = Codec<A>::read(array[0], value.first))
            return pair_element_error(0, *error);
        if (array.size() < 2)
            return pair_missing_error(1);
        if (ReadError error = Codec<B>::read(array[1], value.second))
            return pair_element_error(1, *error);
        if (array.size() > 2)
            return pair_extra_error();
        out = std::move(value);
        return std::nullopt;
    }
    static JsonValue write(const std::pair<A, B>& value)
    {
        return JsonValue(JsonValue::Array{Codec<A>::write(value.first), Codec<B>::write(value.second)});
    }
};

// Untagged variants: the alternatives are tried in order; the first that
// reads the value wins. When all fail, every reason is listed.
template <typename... Ts>
struct Codec<std::variant<Ts...>>
{
    static ReadError read(const JsonValue& json, std::variant<Ts...>& out)
    {
        std::vector<std::string> reasons;
        bool done = false;
        (try_alternative<Ts>(json, out, reasons, done), ...);
        if (done)
            return std::nullopt;
        return join_parse_errors(reasons, text::variant_header, variant_error_limit);
    }
    static JsonValue write(const std::variant<Ts...>& value)
    {
        return std::visit([](const auto& alternative) {
            return Codec<std::remove_cvref_t<decltype(alternative)>>::write(alternative);
        }, value);
    }

private:
    template <typename T>
    static void try_alternative(const JsonValue& json, std::variant<Ts...>& out,
                                std::vector<std::string>& reasons, bool& done)
    {
        if (done)
            return;
        T value{};
        if (ReadError error = Codec<T>::read(json, value)) {
            reasons.push_back(std::move(*error));
            return;
        }
        out.template emplace<T>(std::move(value));
        done = true;
    }
};

// ---------------------------------------------------------------------------
// Tagged unions.

std::string missing_tag_error(std::string_view key);
std::string unknown_tag_error(std::string_view key, std::string_view tag,
                              const std::vector<std::string_view>& tags);
std::string alternative_error(std::string_view key, std::string_view tag, std::string_view error);

// The written object of one alternative, its discriminator first and once:
// an alternative that has a field of the discriminator's name (a versioned
// record's own "derived_version") names itself; any other gets `tag` in front.
JsonValue tagged_object(std::string_view key, std::string_view tag, JsonValue fields);

template <FixedString Key, typename... Ts>
struct Codec<TaggedUnion<Key, Ts...>>
{
    using Union = TaggedUnion<Key, Ts...>;

    static ReadError read(const JsonValue& json, Union& out)
    {
        if (!json.is_object())
            return std::string(text::not_an_object);
        const JsonValue* tag_value = json.find(Key.view());
        if (!tag_value || !tag_value->is_string())
            return missing_tag_error(Key.view());
        const std::string& tag = tag_value->as_string();
        ReadError result;
        bool matched = false;
        (try_alternative<Ts>(json, tag, out, matched, result), ...);
        if (!matched)
            return unknown_tag_error(Key.view(), tag, {record_tag<Ts>()...});
        return result;
    }

    // The discriminator comes first, then the alternative's own members.
    static JsonValue write(const Union& value)
    {
        return std::visit([](const auto& alternative) {
            using T = std::remove_cvref_t<decltype(alternative)>;
            return tagged_object(Key.view(), record_tag<T>(), Codec<T>::write(alternative));
        }, value.as_variant());
    }

private:
    template <typename T>
    static void try_alternative(const JsonValue& json, const std::string& tag, Union& out,
                                bool& matched, ReadError& result)
    {
        if (matched || tag != record_tag<T>())
            return;
        matched = true;
        T value{};
        if (ReadError error = Codec<T>::read(json, value)) {
            result = alternative_error(Key.view(), tag, *error);
            return;
        }
        out.template emplace<T>(std::move(value));
    }
};

// ---------------------------------------------------------------------------
// Described records.

namespace detail {

// One field of the object being read: its key, where its value goes, how it
// is read, and whether a member has taken it already.
struct FieldSlot
{
    std::string_view key;
    void* target = nullptr;
    ReadError (*read)(const JsonValue&, void*) = nullptr;
    bool seen = false;
};

template <typename C, typename M>
ReadError read_slot(const JsonValue& json, void* target)
{
    return C::read(json, *static_cast<M*>(target));
}

// A nested record is built with its own defaults, not those its holder gave
// it, and replaces the member only once it has been read.
template <typename C, typename M>
ReadError read_fresh_slot(const JsonValue& json, void* target)
{
    M value{};
    if (ReadError error = C::read(json, value))
        return error;
    *static_cast<M*>(target) = std::move(value);
    return std::nullopt;
}

template <typename T>
using record_members =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <typename T>
void collect_fields(T& record, std::vector<FieldSlot>& fields)
{
    boost::mp11::mp_for_each<record_members<T>>([&](auto D) {
        using M = std::remove_cvref_t<decltype(record.*D.pointer)>;
        if constexpr (is_flatten_v<M>) {
            collect_fields((record.*D.pointer).value, fields);
        } else {
            using C = typename FieldCodec<decltype(D)::pointer>::type;
            if constexpr (DescribedRecord<M>)
                fields.push_back({D.name, &(record.*D.pointer), &read_fresh_slot<C, M>});
            else
                fields.push_back({D.name, &(record.*D.pointer), &read_slot<C, M>});
        }
    });
}

template <typename T>
void write_fields(const T& record, JsonValue::Object& object)
{
    boost::mp11::mp_for_each<record_members<T>>([&](auto D) {
        using M = std::remove_cvref_t<decltype(record.*D.pointer)>;
        using C = typename FieldCodec<decltype(D)::pointer>::type;
        const M& field = record.*D.pointer;
        if constexpr (is_flatten_v<M>) {
            write_fields(field.value, object);
        } else if constexpr (SkippingCodec<C>) {
            return;
        } else {
            if constexpr (is_optional_v<M>) {
                if (!field)
                    return;
            }
            object.emplace_back(std::string(D.name), C::write(field));
        }
    });
}

// Offers each member, in document order, to the first unseen field with the
// same key; unmatched members are ignored and field errors gathered.
ReadError read_fields(const JsonValue& json, std::vector<FieldSlot>& fields);

} // namespace detail

// The object form of a described record: its fields by name, in order.
template <typename T>
struct DescribedRecordCodec
{
    static ReadError read(const JsonValue& json, T& out)
    {
        if (!json.is_object())
            return std::string(text::not_an_object);
        std::vector<detail::FieldSlot> fields;
        detail::collect_fields(out, fields);
        return detail::read_fields(json, fields);
    }
    static JsonValue write(const T& value)
    {
        JsonValue::Object object;
        detail::write_fields(value, object);
        return JsonValue(std::move(object));
    }
};

template <DescribedRecord T>
struct Codec<T> : DescribedRecordCodec<T>
{
};

// The codec of a large record, compiled once. The record's header declares
//     template <> struct Codec<R> : CompiledRecordCodec<R> {};
//     extern template struct CompiledRecordCodec<R>;
// and its source file instantiates `template struct CompiledRecordCodec<R>;`.
// (GCC 12 gives the members of a constrained partial specialisation such as
// Codec<DescribedRecord> internal linkage, so that one cannot be shared.)
template <typename T>
struct CompiledRecordCodec
{
    static ReadError read(const JsonValue& json, T& out);
    static JsonValue write(const T& value);
};

template <typename T>
ReadError CompiledRecordCodec<T>::read(const JsonValue& json, T& out)
{
    return DescribedRecordCodec<T>::read(json, out);
}

template <typename T>
JsonValue CompiledRecordCodec<T>::write(const T& value)
{
    return DescribedRecordCodec<T>::write(value);
}

} // namespace orv::foundation::data::record
