#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orv::foundation::util {

// A parsed JSON document that keeps what stored records rely on and a plain
// DOM loses: object members in document order with every duplicate kept (a
// lookup finds the first occurrence), and integers apart from reals.
class JsonValue
{
public:
    enum class Kind { Null, Boolean, Integer, Unsigned, Real, String, Array, Object };

    using Member = std::pair<std::string, JsonValue>;
    using Array = std::vector<JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    explicit JsonValue(bool value) : m_data(value) {}
    explicit JsonValue(std::int64_t value) : m_data(value) {}
    explicit JsonValue(std::uint64_t value) : m_data(value) {}
    explicit JsonValue(double value) : m_data(value) {}
    explicit JsonValue(std::string value) : m_data(std::move(value)) {}
    explicit JsonValue(Array value) : m_data(std::move(value)) {}
    explicit JsonValue(Object value) : m_data(std::move(value)) {}

    // The deepest nesting of arrays and objects a parsed text may have, the
    // root counting as the first level.
    static constexpr std::size_t max_depth = 512;

    // Parses a complete JSON text strictly. On failure the error is the
    // parser's own message (for example "[json.exception.parse_error.101]
    // parse error at ..."), or ours for what that parser lets through or
    // cannot survive: "input length is 0" for an empty text, a raw NUL byte
    // anywhere, and nesting deeper than `max_depth`. A leading UTF-8
    // byte-order mark is skipped.
    static std::expected<JsonValue, std::string> parse(std::string_view text);

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    bool is_null() const { return kind() == Kind::Null; }
    bool is_boolean() const { return kind() == Kind::Boolean; }
    // Integer or Unsigned: a number written without fraction and exponent.
    bool is_integer() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
    bool is_real() const { return kind() == Kind::Real; }
    bool is_number() const { return is_integer() || is_real(); }
    bool is_string() const { return kind() == Kind::String; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_object() const { return kind() == Kind::Object; }

    // Accessors for the matching kind; calling one for another kind throws
    // std::bad_variant_access.
    bool as_boolean() const { return std::get<bool>(m_data); }
    std::int64_t as_int64() const { return std::get<std::int64_t>(m_data); }
    std::uint64_t as_uint64() const { return std::get<std::uint64_t>(m_data); }
    double as_real() const { return std::get<double>(m_data); }
    const std::string& as_string() const { return std::get<std::string>(m_data); }
    const Array& as_array() const { return std::get<Array>(m_data); }
    const Object& as_object() const { return std::get<Object>(m_data); }
    Array& as_array() { return std::get<Array>(m_data); }
    Object& as_object() { return std::get<Object>(m_data); }

    // The first member named `key` of an object, or nullptr (also for non-objects).
    const JsonValue* find(std::string_view key) const;

    // The name of a kind as used in messages: "null", "boolean", "integer",
    // "unsigned", "real", "string", "array", "object".
    static std::string_view kind_name(Kind kind);

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>
        m_data;
};

} // namespace orv::foundation::util
