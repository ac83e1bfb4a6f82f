/*
 * Turns formula text and named variables into a compiled expression and evaluates it on request.
 * Changing the text or the variables recompiles at once, so value() only runs what the last
 * compilation left. The variables live in `environment`, the symbol table refers to the lists
 * inside it, and the expression may refer to them as well; replacing or dropping variables
 * therefore follows a fixed order. Compile errors are logged in full, while callers receive just a
 * kind and a number.
 */
#include "foundation/math/formula.h"

#include "foundation/logging/logger.h"
#include "foundation/math/formulalexer.h"
#include "foundation/math/formulaparser.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <limits>
#include <regex>

namespace orv::foundation::math {

using logging::detail::logger;

namespace detail {

// The state behind a Formula. Members are destroyed in reverse order, so the expression goes
// before the symbols, and both before the lists they may refer to; keep the declaration order.
struct FormulaPrivate
{
    std::string text;
    unsigned long size = 0;
    std::optional<Formula::Environment> environment;
    FormulaSymbolTable symbols; // refers to the lists inside `environment`
    std::unique_ptr<FormulaExpression> expression;
    bool acceptable = false;
    bool boolean_result = false;
    // Set by clear_environment(): the compiled expression may refer to lists
    // that are gone, so it must not run until the next compilation.
    bool environment_dropped = false;
    std::optional<Formula::Error> error;

    void compile();
    void set_error(const std::optional<FormulaDiagnostic>& diagnostic);
    void scan_for_comparisons();
};

void FormulaPrivate::compile()
{
    environment_dropped = false;
    // Reset first because the size branch below assigns no expression: a formula that compiled
    // earlier would otherwise stay acceptable under an unsupported size.
    expression.reset();
    std::optional<FormulaDiagnostic> diagnostic;
    if (size != 1) {
        diagnostic = FormulaDiagnostic{FormulaErrorCode::ResultSize, 0, ""};
    } else {
        FormulaCompilation compilation = FormulaParser::compile(text, symbols);
        expression = std::move(compilation.expression);
        diagnostic = std::move(compilation.diagnostic);
    }
    acceptable = expression != nullptr;
    if (!acceptable)
        logger(log_c_foundation())->warn("Failed to compile expression");
    set_error(diagnostic);
}

void FormulaPrivate::set_error(const std::optional<FormulaDiagnostic>& diagnostic)
{
    error.reset();
    if (!diagnostic)
        return;
    const std::string message = diagnostic->text();
    // The second log line marks the token under the formula: position 4 with the token "abc" gives
    // four blanks and "^~~". The blanks stop at the end of the text, and the empty-token test
    // keeps size() - 1 from wrapping around.
    const std::size_t blanks = std::min(text.size(), diagnostic->position);
    const std::size_t tildes = diagnostic->token.empty() ? 0 : diagnostic->token.size() - 1;
    auto log = logger(log_c_foundation());
    log->warn("{}", text);
    log->warn("{}^{}", std::string(blanks, ' '), std::string(tildes, '~'));
    log->warn("{}", message);

    Formula::Error recorded{Formula::Error::Kind::Expression, -1, {}, 0};
    static const std::regex pattern("ERR(\\d+)");
    std::smatch match;
    // The search takes the first match, which is the prefix that text() puts at the front, so a
    // token containing "ERR1" cannot replace it. "ERR022" is read in base ten and gives 22.
    if (std::regex_search(message, match, pattern))
        recorded.code = std::stoi(match[1].str());
    error = recorded;
}

void FormulaPrivate::scan_for_comparisons()
{
    static constexpr std::array<std::string_view, 8> comparisons{"<", "<=", ">", ">=", "=", "==", "!=", "<>"};
    // One comparison anywhere makes the whole result boolean: with a = 2, "(a > 1) * 5" evaluates
    // to 5 and is reported as true.
    boolean_result = std::ranges::any_of(FormulaLexer::tokenize(text), [](const FormulaToken& token) {
        return token.kind == FormulaTokenKind::Operator
               && std::ranges::find(comparisons, token.text) != comparisons.end();
    });
}

} // namespace detail

namespace {

Formula::Error plain_expression_error()
{
    return {Formula::Error::Kind::Expression, -1, {}, 0};
}

} // namespace

Formula::Formula()
    : d(std::make_unique<detail::FormulaPrivate>())
{
}

// Leaves `other` without a FormulaPrivate. It may then be destroyed or assigned to, but its other
// methods would dereference a null pointer.
Formula::Formula(Formula&& other) noexcept = default;

Formula& Formula::operator=(Formula&& other) noexcept
{
    // The previous state of this formula moves into `other` and lives as long as that object does.
    std::swap(d, other.d);
    return *this;
}

Formula::~Formula() = default;

void Formula::set_expression(std::string text, unsigned long size)
{
    logger(log_c_foundation())->trace("Set formula expression: {}", text);
    // An unchanged formula keeps its expression and its recorded error, and logs no diagnostic a
    // second time.
    if (text == d->text && size == d->size)
        return;
    d->text = std::move(text);
    d->size = size;
    // Needs the text alone, so result_type() answers even for a formula that fails to compile.
    d->scan_for_comparisons();
    d->compile();
}

void Formula::set_environment(Environment environment)
{
    // The text form costs a string per variable: build it only when traced.
    if (auto log = logger(log_c_foundation()); log->should_log(spdlog::level::trace))
        log->trace("Set formula environment: {}", format_as(environment));
    clear_environment();
    // Stored before the loop because add_vector() must be given the lists that stay in
    // `environment`, not those of the parameter.
    d->environment = std::move(environment);
    for (const auto& [name, value] : *d->environment) {
        // Names the language cannot use are skipped; a formula that uses one
        // then fails to compile with an undefined or reserved name.
        if (const auto* number = std::get_if<double>(&value))
            d->symbols.add_scalar(name, *number);
        else if (const auto* flag = std::get_if<bool>(&value))
            d->symbols.add_scalar(name, *flag ? 1.0 : 0.0);
        else
            d->symbols.add_vector(name, std::get<std::vector<double>>(value));
    }
    // The old expression was built against the previous symbols. With no text yet, compilation
    // waits for set_expression().
    if (!d->text.empty())
        d->compile();
}

void Formula::clear_environment()
{
    // The symbols go first, since they refer to the lists that the next line destroys. The
    // expression is kept, and the flag stops value() from running it.
    d->symbols.clear();
    d->environment.reset();
    d->environment_dropped = true;
}

std::expected<Formula::Value, Formula::Error> Formula::value() const
{
    // A formula that compiled but lost its variables gives the plain error with code -1. One that
    // failed gives its recorded error, and one never compiled has none and falls back to the plain
    // error.
    if (!d->acceptable || d->environment_dropped || !d->expression)
        return std::unexpected(d->acceptable ? plain_expression_error() : d->error.value_or(plain_expression_error()));
    const double result = d->expression->evaluate_scalar();
    if (d->boolean_result)
        return Value(result < 0.0 || result > 0.0);
    return Value(result);
}

std::optional<Formula::Error> Formula::error() const
{
    return d->error;
}

bool Formula::acceptable() const
{
    return d->acceptable;
}

Formula::ResultType Formula::result_type() const
{
    if (d->text.empty())
        return ResultType::Unknown;
    return d->boolean_result ? ResultType::Boolean : ResultType::Numeric;
}

std::string format_as(const Formula::Value& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return fmt::format("{}", *number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return fmt::format("[{}]", fmt::join(std::get<std::vector<double>>(value), ", "));
}

std::string format_as(const Formula::Environment& environment)
{
    // Entries follow the unordered map's iteration order, so equal environments may print
    // differently.
    std::vector<std::string> entries;
    entries.reserve(environment.size());
    for (const auto& [name, value] : environment)
        entries.push_back(fmt::format("{}={}", name, format_as(value)));
    return fmt::format("{}", entries);
}

} // namespace orv::foundation::math
