// The JSON reader under every stored record (JsonValue::parse), read against
// nlohmann's parser alone: JsonValue::parse reads most texts with its own
// plain scanner and hands the rest to nlohmann, so every text must give the
// tree nlohmann's events build (the same members in the same order, the same
// number kinds, reals bit for bit) or fail where nlohmann fails. A value read
// also writes to a text that reads and writes again to the same text.

#include "foundation/data/record/jsontext.h"
#include "foundation/data/record/readresult.h"
#include "foundation/util/jsonvalue.h"
#include "fuzzinput.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using orv::foundation::util::JsonValue;
namespace record = orv::foundation::data::record;

namespace {

// The tree of nlohmann's events, each mapped to the value kind the reader
// promises: non-negative integers that fit are signed, larger ones unsigned,
// and no deeper than JsonValue::max_depth.
class ReferenceTree final : public nlohmann::json_sax<nlohmann::json>
{
public:
    std::optional<JsonValue> root;

    bool null() override { return add(JsonValue()); }
    bool boolean(bool value) override { return add(JsonValue(value)); }
    bool number_integer(number_integer_t value) override { return add(JsonValue(std::int64_t{value})); }
    bool number_unsigned(number_unsigned_t value) override
    {
        if (value <= static_cast<number_unsigned_t>(INT64_MAX))
            return add(JsonValue(static_cast<std::int64_t>(value)));
        return add(JsonValue(std::uint64_t{value}));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(JsonValue(double{value})); }
    bool string(string_t& value) override { return add(JsonValue(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(JsonValue(JsonValue::Object{})); }
    bool key(string_t& name) override
    {
        m_keys.back() = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonValue(JsonValue::Array{})); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    std::vector<JsonValue> m_open;
    std::vector<std::string> m_keys;

    bool open(JsonValue container)
    {
        if (m_open.size() >= JsonValue::max_depth)
            return false;
        m_open.push_back(std::move(container));
        m_keys.emplace_back();
        return true;
    }

    bool close()
    {
        JsonValue done = std::move(m_open.back());
        m_open.pop_back();
        m_keys.pop_back();
        return add(std::move(done));
    }

    bool add(JsonValue value)
    {
        if (m_open.empty())
            root = std::move(value);
        else if (m_open.back().is_array())
            m_open.back().as_array().push_back(std::move(value));
        else
            m_open.back().as_object().emplace_back(m_keys.back(), std::move(value));
        return true;
    }
};

bool same_tree(const JsonValue& a, const JsonValue& b)
{
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case JsonValue::Kind::Null: return true;
    case JsonValue::Kind::Boolean: return a.as_boolean() == b.as_boolean();
    case JsonValue::Kind::Integer: return a.as_int64() == b.as_int64();
    case JsonValue::Kind::Unsigned: return a.as_uint64() == b.as_uint64();
    case JsonValue::Kind::Real: return std::bit_cast<std::uint64_t>(a.as_real()) == std::bit_cast<std::uint64_t>(b.as_real());
    case JsonValue::Kind::String: return a.as_string() == b.as_string();
    case JsonValue::Kind::Array: {
        const auto& x = a.as_array();
        const auto& y = b.as_array();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!same_tree(x[i], y[i]))
                return false;
        return true;
    }
    case JsonValue::Kind::Object: {
        const auto& x = a.as_object();
        const auto& y = b.as_object();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].first != y[i].first || !same_tree(x[i].second, y[i].second))
                return false;
        return true;
    }
    }
    return false;
}

// nlohmann's tree of `text`, or nothing where nlohmann refuses it.
std::optional<JsonValue> reference_tree(std::string_view text)
{
    ReferenceTree tree;
    if (!nlohmann::json::sax_parse(text, &tree))
        return std::nullopt;
    return std::move(tree.root);
}

void check_writes_stably(const JsonValue& value)
{
    std::string written;
    try {
        written = record::to_json_text(value);
    } catch (const record::RecordWriteError&) {
        // A number too large for a double reads as infinity, which JSON cannot hold.
        return;
    }
    const auto again = JsonValue::parse(written);
    if (!again || record::to_json_text(*again) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = orv::fuzz::as_text(data, size);
    const auto value = JsonValue::parse(text);
    // nlohmann's lexer ends the input at a NUL byte, which the reader refuses
    // anywhere: no reference to compare with.
    if (text.find('\0') != std::string_view::npos) {
        if (value)
            std::abort();
        return 0;
    }
    const auto reference = reference_tree(text);
    if (value.has_value() != reference.has_value())
        std::abort();
    if (!value)
        return 0;
    if (!same_tree(*value, *reference))
        std::abort();
    check_writes_stably(*value);
    return 0;
}
