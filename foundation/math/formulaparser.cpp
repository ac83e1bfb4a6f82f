/*
 * Compiles formula text into a FormulaExpression tree by recursive descent. compile gets the
 * tokens from the lexer, passes them through FormulaRewriter and gives them to a Parser. Its
 * methods call each other from the loosest binding level, parse_or, down to parse_primary, which
 * comes back to parse_or for bracketed parts. They share m_pos, the next unread token, and move it
 * past what they consume. The first error throws a ParseFailure, which compile catches and stores
 * as the diagnostic. Checks that evaluation relies on, such as argument counts, are made here.
 */
#include "foundation/math/formulaparser.h"

#include "foundation/math/formulalexer.h"
#include "foundation/math/formularewriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orv::foundation::math {
namespace {

using Expr = FormulaExpression;
using ExprPtr = std::unique_ptr<FormulaExpression>;
using K = FormulaTokenKind;

// Thrown inside the parser only; compile() turns it into the diagnostic.
struct ParseFailure
{
    FormulaDiagnostic diagnostic;
};

ExprPtr make(Expr::Kind kind)
{
    auto node = std::make_unique<Expr>();
    node->kind = kind;
    return node;
}

ExprPtr constant(double value)
{
    auto node = make(Expr::Kind::Constant);
    node->value = value;
    return node;
}

// The numbers the lexer accepts always read; out-of-range ones become inf or 0.
double read_number(const std::string& text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The error code does not tell overflow from underflow, so the exponent sign decides:
        // 1e999 gives infinity, 1e-999 gives 0.
        const bool tiny = text.find("e-") != std::string::npos || text.find("E-") != std::string::npos;
        return tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return value;
}

// The value of a subtree that reads no list and no unknown name, if it is one.
std::optional<double> constant_value(const Expr& node)
{
    // A subtree is evaluated only when it is made of constants throughout. Vector, Index and Size
    // fall to the default, so for a known list v the formula v[v[]] compiles and gives NaN at
    // evaluation.
    switch (node.kind) {
    case Expr::Kind::Constant: return node.value;
    case Expr::Kind::Negate:
    case Expr::Kind::Chain:
    case Expr::Kind::Power:
    case Expr::Kind::Call:
        if (node.is_vector)
            return std::nullopt;
        for (const auto& child : node.children)
            if (!constant_value(*child))
                return std::nullopt;
        return node.evaluate_scalar();
    default: return std::nullopt;
    }
}

char closing_for(const std::string& open)
{
    return open == "(" ? ')' : (open == "[" ? ']' : '}');
}

// Holds references, so the tokens, symbols and unknown-name list must outlive it. One instance
// serves one parse, since m_pos and m_depth are not reset.
class Parser
{
public:
    Parser(const std::vector<FormulaToken>& tokens, std::size_t text_length, const FormulaSymbolTable& symbols,
           FormulaParserOptions options, std::vector<std::string>& unknown_names)
        : m_tokens(tokens)
        , m_text_length(text_length)
        , m_symbols(symbols)
        , m_options(options)
        , m_unknown_names(unknown_names)
    {
    }

    ExprPtr parse()
    {
        if (m_tokens.empty())
            fail(FormulaErrorCode::EmptyExpression, 0, "");
        ExprPtr root = parse_or();
        // parse_or stops at the first token it cannot use. For the tokens 1 and ) it returns the
        // 1, and the bracket left over is reported here.
        if (const FormulaToken* left = peek())
            fail_at(*left);
        return root;
    }

private:
    // Counts one level of nesting while it lives.
    class Nesting
    {
    public:
        explicit Nesting(Parser& parser)
            : m_parser(parser)
        {
            // The limit bounds the recursion here and, through the depth of the tree, in evaluate
            // and in freeing the nodes. If fail throws, the destructor does not run and m_depth
            // stays one too high, which no longer matters because the parse is over.
            if (++m_parser.m_depth > FormulaParser::max_depth)
                m_parser.fail(FormulaErrorCode::TooDeep, m_parser.position(), m_parser.current_text());
        }
        ~Nesting() { --m_parser.m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& m_parser;
    };

    const FormulaToken* peek() const { return m_pos < m_tokens.size() ? &m_tokens[m_pos] : nullptr; }
    std::size_t position() const { return m_pos < m_tokens.size() ? m_tokens[m_pos].position : m_text_length; }
    std::string current_text() const { return m_pos < m_tokens.size() ? m_tokens[m_pos].text : std::string(); }

    // text must be lower case, since only the token's side is lowered.
    bool at(K kind, std::string_view text) const
    {
        const FormulaToken* token = peek();
        return token && token->kind == kind && to_lower_ascii(token->text) == text;
    }

    [[noreturn]] void fail(FormulaErrorCode code, std::size_t position, std::string token) const
    {
        throw ParseFailure{{code, position, std::move(token)}};
    }

    // The error for a token that cannot come where it is.
    [[noreturn]] void fail_at(const FormulaToken& token) const
    {
        FormulaErrorCode code = FormulaErrorCode::UnexpectedToken;
        switch (token.kind) {
        case K::Separator: code = FormulaErrorCode::Statement; break;
        case K::Assignment: code = FormulaErrorCode::Assignment; break;
        case K::String: code = FormulaErrorCode::String; break;
        case K::Comment: code = FormulaErrorCode::Comment; break;
        case K::InvalidNumber: code = FormulaErrorCode::InvalidNumber; break;
        case K::Error: code = FormulaErrorCode::UnexpectedCharacter; break;
        case K::RightBracket: code = FormulaErrorCode::MismatchedBracket; break;
        case K::Symbol:
            if (FormulaSymbolTable::is_reserved(token.text) && !find_formula_function(to_lower_ascii(token.text)))
                code = FormulaErrorCode::ReservedWord;
            break;
        default: break;
        }
        fail(code, token.position, token.text);
    }

    [[noreturn]] void fail_here() const
    {
        if (const FormulaToken* token = peek())
            fail_at(*token);
        fail(FormulaErrorCode::UnexpectedEnd, m_text_length, "");
    }

    // One left-associative precedence level: operand (op operand)*.
    template <typename Next>
    ExprPtr parse_chain(std::initializer_list<std::pair<std::string_view, Expr::Operator>> operators, Next next)
    {
        // next is the method of the next tighter level. Calling it for each operand gives the
        // tighter operators priority: in 1 + 2 * 3 the sum receives 2 * 3 as one operand.
        ExprPtr first = (this->*next)();
        ExprPtr chain;
        while (const FormulaToken* token = peek()) {
            if (token->kind != K::Operator)
                break;
            const std::string text = to_lower_ascii(token->text);
            const auto found = std::ranges::find_if(operators, [&](const auto& op) { return op.first == text; });
            // Not an error: an operator of another level is left for the caller to take.
            if (found == operators.end())
                break;
            ++m_pos;
            // The node is made only when an operator turns up, so a lone operand passes through
            // the levels unwrapped. A run of operators of one level shares one flat node: 8 - 3 -
            // 2 gives three children and two operators, and long sums add no depth to the tree.
            if (!chain) {
                chain = make(Expr::Kind::Chain);
                chain->is_vector = first->is_vector;
                chain->children.push_back(std::move(first));
            }
            ExprPtr operand = (this->*next)();
            chain->is_vector = chain->is_vector || operand->is_vector;
            chain->ops.push_back(found->second);
            chain->children.push_back(std::move(operand));
        }
        return chain ? std::move(chain) : std::move(first);
    }

    ExprPtr parse_or()
    {
        return parse_chain({{"|", Expr::Operator::Or}, {"or", Expr::Operator::Or}}, &Parser::parse_and);
    }

    ExprPtr parse_and()
    {
        return parse_chain({{"&", Expr::Operator::And}, {"and", Expr::Operator::And}}, &Parser::parse_comparison);
    }

    ExprPtr parse_comparison()
    {
        // Comparisons share one level and go left to right, so 3 > 2 > 1 is (3 > 2) > 1, that is 1
        // > 1, which gives 0.
        return parse_chain({{"<", Expr::Operator::Less},
                            {"<=", Expr::Operator::LessEqual},
                            {">", Expr::Operator::Greater},
                            {">=", Expr::Operator::GreaterEqual},
                            {"=", Expr::Operator::Equal},
                            {"==", Expr::Operator::Equal},
                            {"!=", Expr::Operator::NotEqual},
                            {"<>", Expr::Operator::NotEqual}},
                           &Parser::parse_sum);
    }

    ExprPtr parse_sum()
    {
        return parse_chain({{"+", Expr::Operator::Add}, {"-", Expr::Operator::Subtract}}, &Parser::parse_product);
    }

    ExprPtr parse_product()
    {
        return parse_chain({{"*", Expr::Operator::Multiply},
                            {"/", Expr::Operator::Divide},
                            {"%", Expr::Operator::Modulo}},
                           &Parser::parse_unary);
    }

    // Unary minus binds looser than ^, so -2^2 is -(2^2).
    ExprPtr parse_unary()
    {
        if (at(K::Operator, "-") || at(K::Operator, "+")) {
            const bool negate = peek()->text == "-";
            // Signs recurse without brackets, so a long run of minus signs has to count toward the
            // depth limit too.
            Nesting nesting(*this);
            ++m_pos;
            ExprPtr operand = parse_unary();
            if (!negate)
                return operand;
            auto node = make(Expr::Kind::Negate);
            node->is_vector = operand->is_vector;
            node->children.push_back(std::move(operand));
            return node;
        }
        return parse_power();
    }

    // Right-associative: 2^3^2 is 2^(3^2); the exponent may carry a sign.
    ExprPtr parse_power()
    {
        ExprPtr base = parse_primary();
        if (!at(K::Operator, "^"))
            return base;
        // Kept for the error below, when m_pos has moved past the exponent; the token list does
        // not change during the parse, so the reference holds.
        const FormulaToken& caret = *peek();
        Nesting nesting(*this);
        ++m_pos;
        // Going back to parse_unary allows 2^-1, and since that leads to parse_power again, 2^3^2
        // groups from the right: 2^9 = 512.
        ExprPtr exponent = parse_unary();
        // Only the base may be a list: v^2 squares each element, 2^v is refused.
        if (exponent->is_vector)
            fail(FormulaErrorCode::VectorNotAllowed, caret.position, caret.text);
        auto node = make(Expr::Kind::Power);
        node->is_vector = base->is_vector;
        node->children.push_back(std::move(base));
        node->children.push_back(std::move(exponent));
        return node;
    }

    ExprPtr parse_primary()
    {
        const FormulaToken* token = peek();
        if (!token)
            fail_here();
        switch (token->kind) {
        case K::Number:
            ++m_pos;
            return constant(read_number(token->text));
        // Round, square and curly brackets can all group. No node is made for them; the grouping
        // shows only in the shape of the tree.
        case K::LeftBracket: {
            Nesting nesting(*this);
            ++m_pos;
            ExprPtr inner = parse_or();
            expect_closing(*token);
            return inner;
        }
        case K::Symbol:
            return parse_symbol(*token);
        default:
            fail_at(*token);
        }
    }

    void expect_closing(const FormulaToken& open)
    {
        // Three failures are told apart: the end of the text, a token that closes nothing, and a
        // closing bracket of the wrong shape, as in (1].
        const FormulaToken* token = peek();
        if (!token)
            fail(FormulaErrorCode::UnexpectedEnd, m_text_length, "");
        if (token->kind != K::RightBracket)
            fail_at(*token);
        if (token->text.front() != closing_for(open.text))
            fail(FormulaErrorCode::MismatchedBracket, token->position, token->text);
        ++m_pos;
    }

    ExprPtr parse_symbol(const FormulaToken& name)
    {
        const std::string lower = to_lower_ascii(name.text);
        ++m_pos;
        if (at(K::LeftBracket, "("))
            return parse_call(name, lower);
        // Settled before the reserved-word check and the symbol table, so a symbol of the same
        // name would not be reached.
        if (lower == "true" || lower == "false")
            return constant(lower == "true" ? 1.0 : 0.0);
        if (find_formula_function(lower))
            fail(FormulaErrorCode::FunctionWithoutCall, name.position, name.text);
        if (FormulaSymbolTable::is_reserved(lower))
            fail(FormulaErrorCode::ReservedWord, name.position, name.text);

        const FormulaSymbol* symbol = m_symbols.find(name.text);
        if (!symbol && !m_options.unknown_names_are_variables)
            fail(FormulaErrorCode::UndefinedSymbol, name.position, name.text);
        // Each spelling is recorded once, in the order of first use; the list stays filled even if
        // a later token fails the parse.
        if (!symbol && std::ranges::find(m_unknown_names, name.text) == m_unknown_names.end())
            m_unknown_names.push_back(name.text);

        if (at(K::LeftBracket, "["))
            return parse_index(name, symbol);
        if (!symbol) {
            // An unknown name stands for a number nobody knows: it reads NaN
            // and is never folded as a constant.
            auto node = make(Expr::Kind::Index);
            // The child is needed although its value has no effect: evaluation of an Index node
            // reads children[0] before it looks at the null items.
            node->children.push_back(constant(0.0));
            return node;
        }
        // A number is copied into the tree, so a later change of the symbol does not reach it.
        if (!symbol->is_vector)
            return constant(symbol->value);
        auto node = make(Expr::Kind::Vector);
        node->is_vector = true;
        // A list is only pointed at: it must outlive the expression, and evaluation sees its
        // elements as they are then.
        node->items = symbol->items;
        return node;
    }

    // name[index] reads one element, name[] gives the length.
    ExprPtr parse_index(const FormulaToken& name, const FormulaSymbol* symbol)
    {
        if (symbol && !symbol->is_vector)
            fail(FormulaErrorCode::NotAVector, name.position, name.text);
        const FormulaToken& open = *peek();
        Nesting nesting(*this);
        ++m_pos;
        const std::vector<double>* items = symbol ? symbol->items : nullptr;
        if (at(K::RightBracket, "]")) {
            ++m_pos;
            auto node = make(Expr::Kind::Size);
            node->items = items;
            return node;
        }
        const std::size_t index_position = position();
        const std::string index_text = current_text();
        ExprPtr index = parse_or();
        if (index->is_vector)
            fail(FormulaErrorCode::VectorNotAllowed, index_position, index_text);
        expect_closing(open);
        // Only a constant index into a known list can be checked now; others are left to
        // evaluation, which gives NaN outside the list.
        if (const auto fixed = constant_value(*index); fixed && items) {
            // Truncates as evaluation does, and the negated test also catches NaN. With three
            // elements v[2.9] reads element 2, while v[3] and v[-0.5] are refused.
            if (!(*fixed >= 0.0) || std::trunc(*fixed) >= static_cast<double>(items->size()))
                fail(FormulaErrorCode::IndexOutOfRange, index_position, index_text);
        }
        auto node = make(Expr::Kind::Index);
        node->items = items;
        node->children.push_back(std::move(index));
        return node;
    }

    ExprPtr parse_call(const FormulaToken& name, const std::string& lower)
    {
        if (!m_options.function_calls)
            fail(FormulaErrorCode::CallsNotAllowed, name.position, name.text);
        const FormulaFunction* function = find_formula_function(lower);
        if (!function) {
            const bool reserved = FormulaSymbolTable::is_reserved(lower);
            fail(reserved ? FormulaErrorCode::ReservedWord : FormulaErrorCode::UnknownFunction, name.position,
                 name.text);
        }
        const FormulaToken& open = *peek();
        Nesting nesting(*this);
        ++m_pos;
        auto node = make(Expr::Kind::Call);
        node->function = function;
        if (!at(K::RightBracket, ")")) {
            node->children.push_back(parse_or());
            while (peek() && peek()->kind == K::Comma) {
                ++m_pos;
                node->children.push_back(parse_or());
            }
        }
        expect_closing(open);
        check_arguments(name, *node);
        return node;
    }

    // Evaluation indexes children without checking, so the count must be right for each kind.
    // Reduction, Binary and Ternary calls keep is_vector false, because they give one number.
    void check_arguments(const FormulaToken& name, Expr& call) const
    {
        const std::size_t count = call.children.size();
        const bool any_vector = std::ranges::any_of(call.children, [](const auto& c) { return c->is_vector; });
        std::size_t wanted = 1;
        switch (call.function->kind) {
        case FormulaFunctionKind::Elementwise:
            call.is_vector = any_vector;
            break;
        case FormulaFunctionKind::Reduction:
            // A reduction takes one list or a series of numbers, not a mix: sum(v) passes, sum(v,
            // 1) does not.
            if (count > 1 && any_vector)
                fail(FormulaErrorCode::VectorNotAllowed, name.position, name.text);
            // A count of 0 asks for 1 and so fails below: sum() is an ArgumentCount error.
            wanted = std::max<std::size_t>(count, 1);
            break;
        case FormulaFunctionKind::Binary: wanted = 2; break;
        case FormulaFunctionKind::Ternary: wanted = 3; break;
        }
        if (count != wanted)
            fail(FormulaErrorCode::ArgumentCount, name.position, name.text);
        const bool scalar_only = call.function->kind == FormulaFunctionKind::Binary
                                 || call.function->kind == FormulaFunctionKind::Ternary;
        if (scalar_only && any_vector)
            fail(FormulaErrorCode::VectorNotAllowed, name.position, name.text);
    }

    const std::vector<FormulaToken>& m_tokens;
    std::size_t m_text_length;
    const FormulaSymbolTable& m_symbols;
    FormulaParserOptions m_options;
    std::vector<std::string>& m_unknown_names;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace

FormulaCompilation FormulaParser::compile(std::string_view text, const FormulaSymbolTable& symbols,
                                          FormulaParserOptions options)
{
    FormulaCompilation result;
    // Tokens are set even when compiling fails, so the result carries them along with the
    // diagnostic.
    result.tokens = FormulaRewriter::rewrite(FormulaLexer::tokenize(text));
    if (text.size() > max_text_length) {
        result.diagnostic = FormulaDiagnostic{FormulaErrorCode::TooLong, max_text_length, ""};
        return result;
    }
    try {
        // The parser refers to result.tokens and writes to result.unknown_names, so result must
        // stay in place until parse returns.
        Parser parser(result.tokens, text.size(), symbols, options, result.unknown_names);
        result.expression = parser.parse();
    } catch (const ParseFailure& failure) {
        result.diagnostic = failure.diagnostic;
    }
    return result;
}

} // namespace orv::foundation::math
