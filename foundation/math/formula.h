#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace orv::foundation::math {

namespace detail {
struct FormulaPrivate;
}

// A formula of a protocol, compiled and evaluated over named variables.
//
// The language is expressions only: numbers, true/false, variables (numbers,
// booleans, lists of numbers; names matched without regard to case), list
// elements v[i] and the length v[], arithmetic, comparisons, logic and the
// built-in functions. Evaluation never throws: numeric trouble gives inf or NaN.
class Formula
{
public:
    using Value = std::variant<double, bool, std::vector<double>>;
    using Environment = std::unordered_map<std::string, Value>;

    enum class ResultType : std::int32_t { Unknown = 0, Numeric = 1, Boolean = 2 };

    struct Error
    {
        enum class Kind : std::int32_t { Expression = 0, WrongType = 1 };
        Kind kind = Kind::Expression;
        std::int32_t code = -1; // the "ERRnnn" number of the diagnostic, -1 when none
        std::string message;    // always empty; the diagnostic goes to the log
        std::uint64_t position = 0;

        bool operator==(const Error&) const = default;
    };

    Formula();
    Formula(Formula&& other) noexcept;
    Formula& operator=(Formula&& other) noexcept;
    ~Formula();

    // Compiles the text unless text and size are unchanged. Only the result
    // size 1 exists; any other size, like an empty text, gives an error.
    void set_expression(std::string text, unsigned long size);
    // Replaces the variables and recompiles a set expression with them.
    void set_environment(Environment environment);
    // Drops the variables; value() then answers with an error until the next
    // compilation, so it never reads a dropped list.
    void clear_environment();

    [[nodiscard]] std::expected<Value, Error> value() const;
    [[nodiscard]] std::optional<Error> error() const;
    [[nodiscard]] bool acceptable() const;
    [[nodiscard]] ResultType result_type() const;

private:
    std::unique_ptr<detail::FormulaPrivate> d;
};

// 1.5, true, [1, 2.5]
std::string format_as(const Formula::Value& value);
// ["OD=1.5", "x=[1, 2]"]
std::string format_as(const Formula::Environment& environment);

} // namespace orv::foundation::math

template <>
struct fmt::formatter<orv::foundation::math::Formula::Value> : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(const orv::foundation::math::Formula::Value& value, FormatContext& ctx) const
    {
        return fmt::formatter<std::string_view>::format(orv::foundation::math::format_as(value), ctx);
    }
};

template <>
struct fmt::formatter<orv::foundation::math::Formula::Environment> : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(const orv::foundation::math::Formula::Environment& environment, FormatContext& ctx) const
    {
        return fmt::formatter<std::string_view>::format(orv::foundation::math::format_as(environment), ctx);
    }
};
