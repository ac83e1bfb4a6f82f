#include "foundation/util/jsonvalue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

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

// Reads the shape stored documents have without nlohmann's lexer, which
// builds every string a character at a time: strings of printable ASCII with
// the short escapes, integers that fit in 64 bits, decimal reals in range,
// the three literals, arrays and objects. Its values go to a TreeBuilder as
// nlohmann hands them, so both build the same tree. Any other text (a \u
// escape, a byte above 0x7F, a number out of range, a leading byte order
// mark, anything that is no JSON) makes scan() answer false, and the caller
// reads the text with nlohmann, which decides.
class PlainScanner
{
public:
    PlainScanner(std::string_view text, TreeBuilder& builder)
        : m_text(text)
        , m_builder(builder)
    {
    }

    bool scan()
    {
        skip_space();
        if (!value())
            return false;
        skip_space();
        return m_at == m_text.size();
    }

private:
    bool at(char c) const { return m_at < m_text.size() && m_text[m_at] == c; }

    void skip_space()
    {
        while (m_at < m_text.size()
               && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }

    bool value()
    {
        if (m_at >= m_text.size())
            return false;
        switch (m_text[m_at]) {
        case '{': return object();
        case '[': return array();
        case '"': {
            std::string text;
            return string(text) && m_builder.string(text);
        }
        case 't': return literal("true") && m_builder.boolean(true);
        case 'f': return literal("false") && m_builder.boolean(false);
        case 'n': return literal("null") && m_builder.null();
        default: return number();
        }
    }

    bool object()
    {
        return m_builder.start_object(static_cast<std::size_t>(-1))
               && items('}', [this] { return member(); }, [this] { return m_builder.end_object(); });
    }

    bool array()
    {
        return m_builder.start_array(static_cast<std::size_t>(-1))
               && items(']', [this] { return value(); }, [this] { return m_builder.end_array(); });
    }

    // A key, its colon and its value.
    bool member()
    {
        std::string key;
        if (!at('"') || !string(key) || !m_builder.key(key))
            return false;
        skip_space();
        if (!at(':'))
            return false;
        ++m_at;
        skip_space();
        return value();
    }

    // The items of the container opened at the current place up to `close`,
    // each read by `item`, with commas between; `end` ends the container.
    template <typename Item, typename End>
    bool items(char close, Item item, End end)
    {
        ++m_at;
        skip_space();
        if (at(close)) {
            ++m_at;
            return end();
        }
        for (;;) {
            if (!item())
                return false;
            skip_space();
            if (at(close)) {
                ++m_at;
                return end();
            }
            if (!at(','))
                return false;
            ++m_at;
            skip_space();
        }
    }

    // The string whose opening quote is at the current place.
    bool string(std::string& out)
    {
        ++m_at;
        std::size_t run = m_at;
        while (m_at < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                out.append(m_text.substr(run, m_at - run));
                ++m_at;
                return true;
            }
            if (c < 0x20 || c > 0x7E)
                return false;
            if (c != '\\') {
                ++m_at;
                continue;
            }
            out.append(m_text.substr(run, m_at - run));
            if (++m_at >= m_text.size())
                return false;
            switch (m_text[m_at]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return false;
            }
            run = ++m_at;
        }
        return false;
    }

    bool literal(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    void skip_digits()
    {
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
            ++m_at;
    }

    bool digit_here() const { return m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9'; }

    // A number as JSON writes it: "-"? ("0" | [1-9][0-9]*) fraction? exponent?
    bool number()
    {
        const std::size_t start = m_at;
        const bool negative = at('-');
        if (negative)
            ++m_at;
        if (at('0'))
            ++m_at;
        else if (digit_here())
            skip_digits();
        else
            return false;
        bool real = false;
        if (at('.')) {
            real = true;
            ++m_at;
            if (!digit_here())
                return false;
            skip_digits();
        }
        if (at('e') || at('E')) {
            real = true;
            ++m_at;
            if (at('+') || at('-'))
                ++m_at;
            if (!digit_here())
                return false;
            skip_digits();
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        if (real) {
            double value = 0.0;
            const auto [end, error] = std::from_chars(first, last, value);
            std::string number_text;
            return error == std::errc() && end == last && m_builder.number_float(value, number_text);
        }
        if (negative) {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            return error == std::errc() && end == last && m_builder.number_integer(value);
        }
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        return error == std::errc() && end == last && m_builder.number_unsigned(value);
    }

    std::string_view m_text;
    TreeBuilder& m_builder;
    std::size_t m_at = 0;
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
    {
        TreeBuilder plain;
        if (PlainScanner(text, plain).scan())
            return std::move(plain.result);
    }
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
