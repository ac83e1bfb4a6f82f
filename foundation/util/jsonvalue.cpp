#include "foundation/util/jsonvalue.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace orv::foundation::util {
namespace {

// Builds a JsonValue through nlohmann's SAX interface, so that duplicate
// members and their order survive and number kinds stay apart.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json>
{
public:
    static constexpr std::size_t max_depth = JsonValue::max_depth;

    JsonValue result;
    std::string error;

    bool null() override { return add(JsonValue()); }
    bool boolean(bool value) override { return add(JsonValue(value)); }
    bool number_integer(number_integer_t value) override
    {
        return add(JsonValue(static_cast<std::int64_t>(value)));
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        // nlohmann reports every non-negative integer as unsigned; keep those
        // that fit as signed integers so both read alike.
        if (value <= static_cast<number_unsigned_t>(INT64_MAX))
            return add(JsonValue(static_cast<std::int64_t>(value)));
        return add(JsonValue(static_cast<std::uint64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override
    {
        return add(JsonValue(static_cast<double>(value)));
    }
    bool string(string_t& value) override { return add(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return add(JsonValue()); }

    bool start_object(std::size_t) override
    {
        if (!may_open())
            return false;
        m_stack.push_back(Frame{JsonValue(JsonValue::Object{}), {}});
        return true;
    }
    bool key(string_t& name) override
    {
        m_stack.back().pending_key = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override
    {
        if (!may_open())
            return false;
        m_stack.push_back(Frame{JsonValue(JsonValue::Array{}), {}});
        return true;
    }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override
    {
        error = ex.what();
        return false;
    }

private:
    struct Frame
    {
        JsonValue value;
        std::string pending_key;
    };
    std::vector<Frame> m_stack;

    // Refuses an array or object beyond the deepest level while the tree is
    // built: a deeper tree could exhaust the stack of every recursive walk,
    // its own destruction included.
    bool may_open()
    {
        if (m_stack.size() < max_depth)
            return true;
        error = "nesting deeper than " + std::to_string(max_depth) + " arrays and objects";
        return false;
    }

    bool add(JsonValue value)
    {
        if (m_stack.empty()) {
            result = std::move(value);
            return true;
        }
        Frame& top = m_stack.back();
        if (top.value.is_array())
            top.value.as_array().push_back(std::move(value));
        else
            top.value.as_object().emplace_back(std::move(top.pending_key), std::move(value));
        return true;
    }

    bool close()
    {
        JsonValue done = std::move(m_stack.back().value);
        m_stack.pop_back();
        return add(std::move(done));
    }
};

} // namespace

std::expected<JsonValue, std::string> JsonValue::parse(std::string_view text)
{
    if (text.empty())
        return std::unexpected(std::string("input length is 0"));
    // nlohmann's lexer takes a NUL byte for the end of the input and would
    // accept whatever follows it; JSON allows none outside an escape.
    if (const auto zero = text.find('\0'); zero != std::string_view::npos)
        return std::unexpected("invalid NUL byte at offset " + std::to_string(zero));
    TreeBuilder builder;
    const bool ok = nlohmann::json::sax_parse(text, &builder);
    if (!ok)
        return std::unexpected(builder.error.empty() ? std::string("parse error") : builder.error);
    return std::move(builder.result);
}

const JsonValue* JsonValue::find(std::string_view key) const
{
    if (!is_object())
        return nullptr;
    for (const auto& [name, value] : as_object())
        if (name == key)
            return &value;
    return nullptr;
}

std::string_view JsonValue::kind_name(Kind kind)
{
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Boolean: return "boolean";
    case Kind::Integer: return "integer";
    case Kind::Unsigned: return "unsigned";
    case Kind::Real: return "real";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
    }
    return "unknown";
}

} // namespace orv::foundation::util
