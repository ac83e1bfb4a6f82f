/*
 * Turns a formula's text into display elements and decides whether the text is acceptable. An
 * update compiles the text, walks the tokens in order and gives each stretch of characters to one
 * element, then evaluates the text once more to compare its kind of result with the expected one.
 * The character counts of the elements always refer to the formula text and not to what is shown,
 * and both cursor conversions add up those counts. Names and colours of variables are copied from
 * the variable table during the update, so a changed table shows only after another update.
 */
#include "data/protocol/formula/formulamodel.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "foundation/logging/logger.h"
#include "foundation/math/formulaparser.h"
#include "foundation/math/formulasymboltable.h"
#include "logcategories.h"

#include <QLocale>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace data::protocol::formula {

namespace detail {

// The element colours, made once per process.
struct FormulaModelColours
{
    QColor default_background = QColor::fromString(QLatin1String("#D6D6D6"));
    QColor default_foreground = QColor::fromString(QLatin1String("#000000"));
    QColor variable_background_fallback = QColor::fromString(QLatin1String("#FFFFFF"));
};

const FormulaModelColours& formula_model_colours()
{
    // A function-local static is built on first use, and C++ guarantees that happens once even
    // with several threads.
    static const FormulaModelColours colours;
    return colours;
}

// The formula text in UTF-8, as the language reads it, with the position in
// the text of every byte offset: a byte inside a character maps to the end of
// that character, so token boundaries never split one.
struct FormulaTextBytes
{
    // For "µg" the bytes are two for "µ" and one for "g", so offsets becomes 0, 1, 1, 2: byte 1,
    // inside "µ", maps to position 1, where "g" starts.
    explicit FormulaTextBytes(const QString& text)
    {
        offsets.reserve(static_cast<std::size_t>(text.size()) + 1);
        for (qsizetype at = 0; at < text.size();) {
            // A surrogate pair is encoded as one character of two positions; encoding its halves
            // separately would not give valid UTF-8. An unpaired half is taken alone.
            const qsizetype width =
                text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
            const QByteArray encoded = text.mid(at, width).toUtf8();
            utf8.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
            offsets.push_back(static_cast<int>(at));
            // The first byte has its entry already, so this adds one for each further byte and
            // keeps offsets in step with utf8.
            for (qsizetype inner = 1; inner < encoded.size(); ++inner)
                offsets.push_back(static_cast<int>(at + width));
            at += width;
        }
        offsets.push_back(static_cast<int>(text.size()));
    }

    // Offsets past the end are clamped to the last entry, the length of the text; the constructor
    // always pushes that entry, so the list is never empty.
    int position(std::size_t byte) const { return offsets[std::min(byte, offsets.size() - 1)]; }

    std::string utf8;
    std::vector<int> offsets; // one per byte, plus the end
};

struct FormulaModelPrivate
{
    using Element = FormulaModel::Element;
    using Token = orv::foundation::math::FormulaToken;
    using TokenKind = orv::foundation::math::FormulaTokenKind;

    explicit FormulaModelPrivate(FormulaModel* owner)
        : q(owner)
    {
    }

    static std::shared_ptr<spdlog::logger> log() { return orv::foundation::logging::detail::logger(log_c_app()); }

    // Sum of the character counts before an element, which is its absolute start. An index past
    // the end gives the length of all elements, which update uses for the total.
    int start(int index) const
    {
        int sum = 0;
        for (int i = 0; i < index && i < elements.size(); ++i)
            sum += elements[i].character_count;
        return sum;
    }

    // A new element showing its characters, in the default colours.
    void append(int type, const QString& formula_text, const QString& text)
    {
        // The count is taken from the formula text, since the shown text may be longer or shorter,
        // as with a variable's display name.
        elements.append({type, text, formula_text, formula_model_colours().default_background,
                         formula_model_colours().default_foreground, static_cast<int>(formula_text.size()), 0});
    }

    void append_literal(const QString& formula_text)
    {
        // Only the shown copy gets the decimal comma: "1.5" appears as "1,5" while formula_text
        // keeps the point that the language reads.
        QString shown = formula_text;
        if (QLocale().decimalPoint() == QStringLiteral(","))
            shown.replace(QLatin1Char('.'), QLatin1Char(','));
        append(FormulaModel::LiteralType, formula_text, shown);
    }

    void colour_variable(Element& element, const FormulaVariableTableModel* variables)
    {
        // Without a table the element shows its formula text and keeps the default colours that
        // append gave it.
        element.text = variables ? variables->display_name(element.formula_text) : element.formula_text;
        if (!variables)
            return;
        element.background =
            variables->background_color(element.formula_text, formula_model_colours().variable_background_fallback);
        element.foreground =
            variables->foreground_color(element.formula_text, formula_model_colours().default_foreground);
    }

    void append_variable(const QString& formula_text, const FormulaVariableTableModel* variables)
    {
        // The element must be in the list before it is coloured, because colour_variable changes
        // it in place.
        append(FormulaModel::VariableType, formula_text, formula_text);
        colour_variable(elements.last(), variables);
    }

    // Each collected text of an accessor that did not close as an index
    // becomes a literal of its own, shown as written.
    void append_collected(const QStringList& collected)
    {
        for (const QString& fragment : collected)
            append(FormulaModel::LiteralType, fragment, fragment);
    }

    static bool is_one_of(const std::string& text, std::initializer_list<const char*> candidates)
    {
        return std::ranges::any_of(candidates, [&text](const char* candidate) { return text == candidate; });
    }

    // The element a token outside an accessor makes; false for "[", which
    // opens an accessor instead.
    bool append_token(const Token& token, const QString& fragment, const FormulaVariableTableModel* variables)
    {
        // Words are compared in lower case, so "TRUE" and "And" are recognised too; the fragment
        // keeps the spelling of the text.
        const std::string lower = orv::foundation::math::to_lower_ascii(token.text);
        switch (token.kind) {
        case TokenKind::Symbol:
            if (lower == "true" || lower == "false")
                append(FormulaModel::LiteralType, fragment, fragment);
            else
                append_variable(fragment, variables);
            return true;
        case TokenKind::Operator:
            // These connectives get the variable type, so the cursor stops only at their ends. A
            // name the table does not know comes back unchanged as its display name.
            if (is_one_of(lower, {"&", "|", "and", "or"}))
                append_variable(fragment, variables);
            else if (is_one_of(token.text, {"*", "+", "-", "/", "<", "=", "==", ">", "<=", ">="}))
                append(FormulaModel::OperatorType, fragment, fragment);
            else
                append_literal(fragment);
            return true;
        case TokenKind::LeftBracket:
        case TokenKind::RightBracket:
            if (token.text == "[")
                return false;
            // Only round brackets become brackets of their own; a "]" that closes no accessor ends
            // up as a literal.
            if (token.text == "(" || token.text == ")")
                append(FormulaModel::BraceType, fragment, fragment);
            else
                append_literal(fragment);
            return true;
        default:
            append_literal(fragment);
            return true;
        }
    }

    // Compiles the text with the table's names as vectors and turns the
    // tokens into elements. Every character of the text lands in exactly one
    // element, also for texts the language cannot read.
    void tokenize(const QString& text, const FormulaVariableTableModel* variables)
    {
        namespace math = orv::foundation::math;
        // Token positions count UTF-8 bytes while the elements are cut from the QString, so every
        // position has to go through this map.
        const FormulaTextBytes bytes(text);
        math::FormulaSymbolTable symbols;
        // One element per table column, because the column number is the index in names such as
        // "OD[1]". The value 1.0 is a placeholder, as this step needs the vectors' names and
        // lengths and no result.
        const std::vector<double> ones(variables ? static_cast<std::size_t>(variables->columnCount()) : 0, 1.0);
        // The table lists "OD[0]" and "OD[1]", but the symbol is the vector itself, so the part
        // from "[" on is cut off.
        if (variables)
            for (const QString& name : variables->vector_variables())
                symbols.add_vector(name.section(QLatin1Char('['), 0, 0).toStdString(), ones);
        const auto compilation = math::FormulaParser::compile(
            bytes.utf8, symbols, {.unknown_names_are_variables = true, .function_calls = false});
        acceptable = compilation.ok();
        log()->trace("INPUT {} acceptable {}", bytes.utf8, acceptable);
        log()->trace("VARIABLES: {}", fmt::join(compilation.unknown_names, ", "));
        // An empty token list replaces the compiler's verdict by a length check, in bytes of
        // UTF-8.
        if (compilation.tokens.empty()) {
            log()->trace("EMPTY :(");
            // Only a text too long to compile has no tokens: it stays refused.
            acceptable = bytes.utf8.size() <= math::FormulaParser::max_text_length;
        }

        // End of the text already handed to elements. Each fragment starts here, which is what
        // leaves no gap and no overlap.
        int consumed = 0;
        // Holds the fragments since an open "["; empty while the walk is outside an accessor. For
        // "OD[0]*2" the element "OD" of 2 characters grows to "OD[0]" with 5, followed by "*" and
        // "2" with 1 each.
        std::optional<QStringList> accessor;
        for (const Token& token : compilation.tokens) {
            log()->trace("Token {} value: {}", math::to_string(token.kind), token.text);
            // An inserted token makes no element and leaves consumed alone, so the elements go on
            // matching the text as typed.
            if (token.inserted)
                continue;
            // A token takes with it any characters the lexer skipped before it.
            const int end = std::max(consumed, bytes.position(token.position + token.text.size()));
            const QString fragment = text.mid(consumed, end - consumed);
            consumed = end;
            // A token that ends at or before consumed has no characters left to show.
            if (fragment.isEmpty())
                continue;
            if (accessor) {
                accessor->append(fragment);
                // Numbers keep the accessor open; any other token ends it, one way or the other.
                if (token.kind == TokenKind::Number)
                    continue;
                // The index joins the element before it, and the name is looked up again because
                // the table knows "OD[0]" and not "OD". In "OD[0+1]" the "+" ends the accessor
                // instead, and "[", "0" and "+" become three literals.
                if (token.text == "]" && !elements.isEmpty()) {
                    Element& last = elements.last();
                    const QString joined = accessor->join(QString());
                    last.formula_text += joined;
                    last.character_count += static_cast<int>(joined.size());
                    colour_variable(last, variables);
                } else {
                    if (token.text != "]")
                        log()->warn("Unexpected token in vector accessor: {}", token.text);
                    append_collected(*accessor);
                }
                accessor.reset();
                continue;
            }
            if (!append_token(token, fragment, variables))
                accessor = QStringList{fragment};
        }
        // The text ended inside an accessor, as in "OD[0"; its fragments still need elements, or
        // the counts would fall short of the text.
        if (accessor)
            append_collected(*accessor);
        // Characters after the last token, or the whole text when there are no tokens, form a
        // closing literal.
        if (consumed < text.size())
            append_literal(text.mid(consumed));
    }

    // A formula whose kind of result contradicts the expected one is refused.
    void check_result_type(const QString& text, const FormulaVariableTableModel* variables,
                           orv::foundation::math::Formula::ResultType expected)
    {
        using ResultType = orv::foundation::math::Formula::ResultType;
        // Works on an evaluator and environment of its own, so the edited formula is not touched.
        // It can only withdraw acceptability, never grant it, and therefore has to run after
        // tokenize, which assigns the flag.
        orv::foundation::math::Formula evaluator;
        orv::foundation::math::Formula::Environment environment;
        if (variables) {
            const std::vector<double> ones(static_cast<std::size_t>(variables->columnCount()), 1.0);
            // The same vector name comes once per column; try_emplace keeps the first, and all
            // have the same values.
            for (const QString& name : variables->vector_variables())
                environment.try_emplace(name.section(QLatin1Char('['), 0, 0).toStdString(), ones);
        }
        // The table does not list the dilution among its variables, so it is added here.
        environment.try_emplace("DILUTION", std::vector<double>{0.0});
        evaluator.set_environment(std::move(environment));
        evaluator.set_expression(text.toStdString(), 1);
        const ResultType result = evaluator.result_type();
        // With no known kind of result there is nothing to contradict, and the verdict of tokenize
        // stands.
        if (result == ResultType::Unknown)
            return;
        if ((expected == ResultType::Boolean && result == ResultType::Numeric)
            || (expected == ResultType::Numeric && result == ResultType::Boolean))
            acceptable = false;
    }

    FormulaModel* q;
    QList<Element> elements;
    int character_count = 0;
    bool acceptable = true;
};

} // namespace detail

FormulaModel::FormulaModel()
    : d(std::make_unique<detail::FormulaModelPrivate>(this))
{
}

FormulaModel::~FormulaModel() = default;

void FormulaModel::update(std::shared_ptr<Formula> formula, FormulaVariableTableModel* variables,
                          orv::foundation::math::Formula::ResultType expected)
{
    beginResetModel();
    d->elements.clear();
    d->character_count = 0;
    d->acceptable = true;
    // A null formula or an empty text leaves no elements, a count of 0 and an acceptable model.
    if (formula && !formula->text().isEmpty()) {
        const QString text = formula->text();
        d->tokenize(text, variables);
        d->check_result_type(text, variables, expected);
        d->character_count = d->start(static_cast<int>(d->elements.size()));
    }
    endResetModel();
    // Sent after the reset has ended, so receivers read the finished elements, and sent on every
    // update even if the value is the same.
    emit acceptable_changed(d->acceptable);
}

void FormulaModel::clear()
{
    beginResetModel();
    d->elements.clear();
    endResetModel();
}

std::tuple<int, int> FormulaModel::transform_cursor_position(int absolute) const
{
    int start = 0;
    // With counts 5, 1, 1, position 5 gives (0, 5) and position 6 gives (1, 1). Using >= keeps a
    // boundary with the element that ends there.
    for (int index = 0; index < d->elements.size(); ++index) {
        const int end = start + d->elements[index].character_count;
        if (end >= absolute)
            return {index, absolute - start};
        start = end;
    }
    // Past the last element the index equals the element count and the rest becomes the offset:
    // position 9 of 7 characters gives (3, 2).
    return {static_cast<int>(d->elements.size()), absolute - start};
}

int FormulaModel::transform_cursor_position(std::tuple<int, int> relative) const
{
    if (d->elements.isEmpty())
        return 0;
    const auto [index, offset] = relative;
    // The index may equal the element count, meaning behind the last element; larger ones are
    // pulled back to that.
    const int element = std::min(index, static_cast<int>(d->elements.size()));
    if (element < 0)
        return 0;
    const int begin = d->start(element);
    // For "OD[0]" at the start, offsets 1 to 5 all give position 5 and offset 0 gives 0, so no
    // edit position falls inside a name.
    if (element < d->elements.size() && d->elements[element].type != LiteralType)
        return offset < 1 ? begin : begin + d->elements[element].character_count;
    // Literals can be entered at any character. The offset is not checked against the element's
    // length.
    return begin + offset;
}

int FormulaModel::character_count() const
{
    return d->character_count;
}

int FormulaModel::character_count(int index) const
{
    return index >= 0 && index < d->elements.size() ? d->elements[index].character_count : 0;
}

int FormulaModel::type(int index) const
{
    return index >= 0 && index < d->elements.size() ? d->elements[index].type : LiteralType;
}

bool FormulaModel::is_acceptable() const
{
    return d->acceptable;
}

int FormulaModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->elements.size());
}

QVariant FormulaModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= d->elements.size())
        return {};
    const Element& element = d->elements[index.row()];
    switch (role) {
    case TextRole:
        return element.text;
    case BackgroundColorRole:
        return element.background;
    case SpanRole:
        return element.span;
    case TypeRole:
        return element.type;
    case ForegroundRole:
        return element.foreground;
    default:
        return {};
    }
}

QHash<int, QByteArray> FormulaModel::roleNames() const
{
    return {{TextRole, "text"}, {BackgroundColorRole, "background"}, {SpanRole, "span"}, {TypeRole, "type"},
            {ForegroundRole, "foreground"}};
}

} // namespace data::protocol::formula
