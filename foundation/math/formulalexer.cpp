/*
 * Cuts a formula text into tokens in one pass from left to right. Scanner::run looks at the
 * current character and picks a scan method, which moves m_pos past what it takes and appends one
 * token; blanks are skipped. Nothing is rejected here: unreadable input becomes InvalidNumber or
 * Error tokens, which the parser turns into diagnostics. A token keeps a copy of its text and its
 * start offset, so it does not depend on the source text afterwards.
 */
#include "foundation/math/formulalexer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orv::foundation::math {
namespace {

// A plain range test that takes negative char values, which std::isdigit does not allow and which
// the bytes of UTF-8 text may have.
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

class Scanner
{
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    {
    }

    std::vector<FormulaToken> run()
    {
        // Every branch moves m_pos forward, so the loop ends. Comments are tested before
        // punctuation, because '/' is also the division operator; a '.' without a digit after it
        // falls through to an Error token.
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (is_blank(c))
                ++m_pos;
            else if (is_digit(c) || (c == '.' && is_digit(at(m_pos + 1))))
                scan_number();
            else if (is_letter(c) || c == '_')
                scan_symbol();
            else if (c == '\'' || c == '"')
                scan_string(c);
            else if (starts_comment())
                scan_comment();
            else
                scan_punctuation();
        }
        return std::move(m_tokens);
    }

private:
    // Reading past the end gives a zero character, which lets the scan methods look ahead without
    // bounds checks.
    char at(std::size_t pos) const { return pos < m_text.size() ? m_text[pos] : '\0'; }

    // Call this after m_pos has moved past the token; the text is the range from start up to
    // m_pos.
    void push_token(FormulaTokenKind kind, std::size_t start)
    {
        m_tokens.push_back({kind, std::string(m_text.substr(start, m_pos - start)), start, false});
    }

    void scan_number()
    {
        const std::size_t start = m_pos;
        while (is_digit(at(m_pos)))
            ++m_pos;
        // Digits are optional on one side of the point: .5 and 2. both read as numbers.
        if (at(m_pos) == '.') {
            ++m_pos;
            while (is_digit(at(m_pos)))
                ++m_pos;
        }
        // An exponent only when digits follow; otherwise the "e" starts a
        // name, so 2e reads as 2 times e.
        if (at(m_pos) == 'e' || at(m_pos) == 'E') {
            // Looks ahead with a separate index, so m_pos stays on the e when no digit follows:
            // 1.5e+3 is taken whole, while 2e+ stops after the 2.
            std::size_t exponent = m_pos + 1;
            if (at(exponent) == '+' || at(exponent) == '-')
                ++exponent;
            if (is_digit(at(exponent))) {
                m_pos = exponent;
                while (is_digit(at(m_pos)))
                    ++m_pos;
            }
        }
        // A second decimal point glued to the number (1.2.3) cannot be read.
        if (at(m_pos) == '.') {
            // Takes the whole run of digits and points, so the bad number gives one token rather
            // than several.
            while (is_digit(at(m_pos)) || at(m_pos) == '.')
                ++m_pos;
            push_token(FormulaTokenKind::InvalidNumber, start);
            return;
        }
        push_token(FormulaTokenKind::Number, start);
    }

    void scan_symbol()
    {
        const std::size_t start = m_pos;
        while (is_letter(at(m_pos)) || is_digit(at(m_pos)) || at(m_pos) == '_')
            ++m_pos;
        const std::string_view word = m_text.substr(start, m_pos - start);
        // The whole word is compared, so AND is an operator but order is a symbol. The token keeps
        // its spelling; the parser lowers it.
        const bool word_operator = equals_ignoring_case(word, "and") || equals_ignoring_case(word, "or");
        push_token(word_operator ? FormulaTokenKind::Operator : FormulaTokenKind::Symbol, start);
    }

    void scan_string(char quote)
    {
        const std::size_t start = m_pos++;
        // There are no escapes: the next matching quote ends the string, and without one the token
        // runs to the end of the text.
        while (m_pos < m_text.size() && m_text[m_pos] != quote)
            ++m_pos;
        if (m_pos < m_text.size())
            ++m_pos; // the closing quote
        push_token(FormulaTokenKind::String, start);
    }

    bool starts_comment() const
    {
        const char c = m_text[m_pos];
        return c == '#' || (c == '/' && (at(m_pos + 1) == '/' || at(m_pos + 1) == '*'));
    }

    void scan_comment()
    {
        const std::size_t start = m_pos;
        if (m_text[m_pos] == '/' && at(m_pos + 1) == '*') {
            const std::size_t end = m_text.find("*/", m_pos + 2);
            m_pos = end == std::string_view::npos ? m_text.size() : end + 2;
        } else {
            const std::size_t end = m_text.find('\n', m_pos);
            m_pos = end == std::string_view::npos ? m_text.size() : end;
        }
        push_token(FormulaTokenKind::Comment, start);
    }

    void scan_punctuation()
    {
        const std::size_t start = m_pos;
        const char c = m_text[m_pos];
        static constexpr std::array<std::string_view, 5> comparisons{"<=", ">=", "==", "!=", "<>"};
        static constexpr std::array<std::string_view, 6> assignments{":=", "+=", "-=", "*=", "/=", "%="};
        const std::string_view pair = m_text.substr(m_pos, 2);
        // Pairs go before single characters; otherwise <= would become < and =.
        if (pair.size() == 2 && std::ranges::find(comparisons, pair) != comparisons.end()) {
            m_pos += 2;
            push_token(FormulaTokenKind::Operator, start);
        } else if (pair.size() == 2 && std::ranges::find(assignments, pair) != assignments.end()) {
            m_pos += 2;
            push_token(FormulaTokenKind::Assignment, start);
        } else if (std::string_view("+-*/%^<>=&|").find(c) != std::string_view::npos) {
            ++m_pos;
            push_token(FormulaTokenKind::Operator, start);
        } else if (c == '(' || c == '[' || c == '{') {
            ++m_pos;
            push_token(FormulaTokenKind::LeftBracket, start);
        } else if (c == ')' || c == ']' || c == '}') {
            ++m_pos;
            push_token(FormulaTokenKind::RightBracket, start);
        } else if (c == ',') {
            ++m_pos;
            push_token(FormulaTokenKind::Comma, start);
        } else if (c == ';') {
            ++m_pos;
            push_token(FormulaTokenKind::Separator, start);
        } else {
            // One unknown character; a multi-byte UTF-8 character stays whole.
            ++m_pos;
            // Bytes from 0xC0 up start a multi-byte character and those of the form 10xxxxxx
            // continue it, so é (C3 A9) becomes one token of two bytes.
            if (static_cast<unsigned char>(c) >= 0xC0) {
                while (m_pos < m_text.size() && (static_cast<unsigned char>(m_text[m_pos]) & 0xC0) == 0x80)
                    ++m_pos;
            }
            push_token(FormulaTokenKind::Error, start);
        }
    }

    // A view, not a copy: the text must outlive the scan.
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::vector<FormulaToken> m_tokens;
};

} // namespace

std::string_view to_string(FormulaTokenKind kind)
{
    switch (kind) {
    case FormulaTokenKind::Number: return "number";
    case FormulaTokenKind::Symbol: return "symbol";
    case FormulaTokenKind::Operator: return "operator";
    case FormulaTokenKind::LeftBracket: return "left bracket";
    case FormulaTokenKind::RightBracket: return "right bracket";
    case FormulaTokenKind::Comma: return "comma";
    case FormulaTokenKind::Separator: return "separator";
    case FormulaTokenKind::Assignment: return "assignment";
    case FormulaTokenKind::String: return "string";
    case FormulaTokenKind::Comment: return "comment";
    case FormulaTokenKind::InvalidNumber: return "invalid number";
    case FormulaTokenKind::Error: return "error";
    }
    return "error";
}

std::vector<FormulaToken> FormulaLexer::tokenize(std::string_view text)
{
    return Scanner(text).run();
}

} // namespace orv::foundation::math
