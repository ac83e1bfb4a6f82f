/*
 * Edits the text of one formula from key events and direct calls. keyPressEvent tries the key
 * rules first and takes printable text that is left over as typed input. Typed and pasted text
 * pass their own character check, then end in the private insert_at_cursor, which writes through
 * Formula::set_text. The text_changed signal that follows records an undo state and refills the
 * FormulaModel. A position is kept both as a character count in the text and as element plus
 * offset in the model, so the second form is recomputed whenever the model is refilled.
 */
#include "data/protocol/formula/formulacontroller.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulamodel.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"
#include "foundation/math/formulalexer.h"
#include "utility/languagechange.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <tuple>

namespace data::protocol::formula {

namespace detail {

namespace formula_controller_detail {

// Handed to the logger as the file part of the source location in the debug messages below.
constexpr const char* source_file = "src/data/protocol/formula/formulacontroller";

bool locale_uses_decimal_comma()
{
    return QLocale().decimalPoint() == QStringLiteral(",");
}

// The characters a person may type: digits, operators, brackets and the
// decimal separator of the language in use.
QRegularExpression typed_input_pattern(bool decimal_comma)
{
    // Only one of comma and dot is in the set: with a decimal comma "1,5" passes and "1.5" does
    // not. Letters are in neither set, so variable names come in by paste or through
    // insert_at_cursor.
    return QRegularExpression(decimal_comma ? QStringLiteral("^[0-9,+\\-*/\\^(\\)<>=&\\|]*$")
                                            : QStringLiteral("^[0-9.+\\-*/\\^(\\)<>=&\\|]*$"));
}

const QRegularExpression& free_input_pattern()
{
    // Has no anchors because set_allowed_copy_formula builds it into a larger pattern that brings
    // its own. The decimal separator is the dot, as in the stored text.
    static const QRegularExpression pattern(QStringLiteral("[0-9.+\\-*/\\^(\\)<>=&\\|]*"));
    return pattern;
}

// The variable references of a formula text: each name with its index
// accessor ("BK[0]"), as the token model forms variable elements.
QStringList variable_references(const QString& text)
{
    namespace math = orv::foundation::math;
    const std::vector<math::FormulaToken> tokens = math::FormulaLexer::tokenize(text.toStdString());
    QStringList references;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != math::FormulaTokenKind::Symbol)
            continue;
        std::string reference = tokens[i].text;
        // The bound keeps the last token looked at, i + 3, inside the list. A symbol without a
        // complete index after it is added under its bare name.
        if (i + 3 < tokens.size() && tokens[i + 1].text == "[" && tokens[i + 2].kind == math::FormulaTokenKind::Number
            && tokens[i + 3].text == "]") {
            reference += "[" + tokens[i + 2].text + "]";
            // Skips the three index tokens just joined; the loop's own step then reaches the token
            // after the closing bracket.
            i += 3;
        }
        references.append(QString::fromStdString(reference));
    }
    return references;
}

bool uses_name(const QStringList& references, const QString& name)
{
    return std::ranges::any_of(references, [&name](const QString& reference) {
        // A bare name covers its indexed uses, an indexed one only itself: "BK" matches the
        // reference "BK[0]", while "BK[1]" does not.
        return reference == name || reference.section(QLatin1Char('['), 0, 0) == name;
    });
}

} // namespace formula_controller_detail

struct FormulaControllerPrivate
{
    // One position in two forms: absolute counts characters in the text, index and offset name a
    // model element and the place within it. Whoever changes one form must bring the other up to
    // date with the matching update method. The field order matters to select_index, which fills
    // the struct by position.
    struct Cursor
    {
        int index = 0;
        int offset = 0;
        int absolute = 0;
    };

    // A formula text together with the absolute cursor position to restore with it.
    struct UndoState
    {
        QString text;
        int cursor = 0;
    };

    static const QRegularExpression ALLOWED_FORMULA;

    explicit FormulaControllerPrivate(FormulaController* owner)
        : q(owner)
        , decimal_comma(formula_controller_detail::locale_uses_decimal_comma())
        , allowed_input_characters(formula_controller_detail::typed_input_pattern(decimal_comma))
    {
    }

    // A change of language may bring another decimal separator: typing
    // follows it, and the numbers are shown with it.
    void follow_language()
    {
        decimal_comma = formula_controller_detail::locale_uses_decimal_comma();
        allowed_input_characters = formula_controller_detail::typed_input_pattern(decimal_comma);
        q->update_model();
    }

    FormulaController* q;
    std::shared_ptr<Formula> formula = std::make_shared<Formula>();
    orv::foundation::math::Formula::ResultType expected_result_type = orv::foundation::math::Formula::ResultType::Unknown;
    std::unique_ptr<FormulaModel> model = std::make_unique<FormulaModel>();
    // Not owned: the table must outlive its use here or be replaced through set_variables_model.
    FormulaVariableTableModel* variables_model = nullptr;
    Cursor cursor;
    // The fixed end of the selection, with cursor as the moving end. Nothing is selected while
    // both have the same absolute position.
    Cursor selection_start;
    QRegularExpression allowed_copy_formula;
    // Whether typed numbers take a decimal comma, as allowed_input_characters says.
    bool decimal_comma;
    // Must stay declared after decimal_comma: members are initialized in declaration order, and
    // the constructor builds this pattern from that flag.
    QRegularExpression allowed_input_characters;
    QList<UndoState> undo_stack;
    // The entry that matches the text shown; entries after it are the ones redo can reach.
    int undo_index = 0;
    // Set while a stored state is written back, so that the text change this causes is not
    // recorded as a new edit.
    bool applying_undo = false;

    int text_length() const { return formula ? static_cast<int>(formula->text().size()) : 0; }
    int clamped(int position) const { return std::clamp(position, 0, text_length()); }

    // Derives index and offset from the absolute position, using the model's present elements, so
    // the model must be refilled before this is called for a new text. It signals only when a part
    // differs, which is why callers that changed the absolute position also signal themselves.
    void update_relative_cursor(Cursor& c)
    {
        const auto [index, offset] = model->transform_cursor_position(c.absolute);
        const bool index_changed = index != c.index;
        const bool offset_changed = offset != c.offset;
        c.index = index;
        c.offset = offset;
        if (index_changed)
            emit q->cursor_changed();
        if (offset_changed)
            emit q->cursor_changed();
    }

    // The opposite direction: index and offset are given and the character position follows.
    // Either end of the selection may be passed in, hence the selection signal as well.
    void update_absolute_cursor(Cursor& c)
    {
        c.absolute = model->transform_cursor_position(std::tuple<int, int>{c.index, c.offset});
        emit q->cursor_changed();
        emit q->has_selection_changed();
    }

    // A setter of one relative part: a new value moves the absolute position.
    void set_cursor_part(Cursor& c, int Cursor::*part, int value)
    {
        if (c.*part == value)
            return;
        c.*part = value;
        update_absolute_cursor(c);
    }

    // Moves by delta characters and stops at both ends of the model's text. The selection start
    // stays where it is, so a move by itself opens or extends a selection; the key rules decide
    // whether it is then dropped.
    void move_cursor(int delta)
    {
        const int position = std::clamp(cursor.absolute + delta, 0, model->character_count());
        if (position == cursor.absolute)
            return;
        cursor.absolute = position;
        update_relative_cursor(cursor);
        emit q->cursor_changed();
    }

    void move_cursor_left(int count) { move_cursor(-count); }
    void move_cursor_right(int count) { move_cursor(count); }

    // Anything but a literal counts as one unit: the cursor steps over it and the delete keys
    // remove it in one go, whereas a literal is handled character by character.
    bool is_entry_atomic(int index) const { return model->type(index) != FormulaModel::LiteralType; }
    int index_width(int index) const { return model->character_count(index); }
    // At offset 0 the neighbour on the left is the previous element, otherwise it is the one the
    // cursor is in. At the very start of the text this gives -1.
    int index_left_of_cursor() const { return cursor.offset <= 0 ? cursor.index - 1 : cursor.index; }

    void move_cursor_left()
    {
        if (is_entry_atomic(index_left_of_cursor()))
            move_cursor_by_word_left();
        else
            move_cursor(-1);
    }

    // Decides by what lies to the right of the cursor. For a literal of width 2, offset 1 is still
    // inside and moves one character; offset 2 is its end, so the type of the next element decides
    // between one character and a whole element.
    void move_cursor_right()
    {
        int type = model->type(cursor.index);
        if (cursor.offset > 0) {
            if (type == FormulaModel::LiteralType && cursor.offset < index_width(cursor.index)) {
                move_cursor(1);
                return;
            }
            type = model->type(cursor.index + 1);
        }
        if (type == FormulaModel::LiteralType)
            move_cursor(1);
        else
            move_cursor_by_word_right();
    }

    // Goes to the start of the element the cursor is in, or to the start of the previous one if it
    // is already there. The second path leaves the selection signal to the key rule that asked for
    // the move.
    void move_cursor_by_word_left()
    {
        if (cursor.offset > 0) {
            cursor.offset = 0;
            cursor.absolute = model->transform_cursor_position(std::tuple<int, int>{cursor.index, 0});
            emit q->cursor_changed();
            emit q->has_selection_changed();
            return;
        }
        cursor.absolute = model->transform_cursor_position(std::tuple<int, int>{cursor.index - 1, 0});
        update_relative_cursor(cursor);
    }

    void move_cursor_by_word_right()
    {
        int next = cursor.index + 1;
        // At the end of an element the cursor already stands where the next one begins, so the
        // target is one further. In element 0 of width 2, offset 1 leads to element 1 and offset 2
        // to element 2.
        if (cursor.offset >= index_width(cursor.index))
            ++next;
        cursor.absolute = model->transform_cursor_position(std::tuple<int, int>{next, 0});
        update_relative_cursor(cursor);
    }

    // The one place where text enters the formula. It replaces the selection if there is one, and
    // an empty text then simply deletes it, which the cut and delete rules rely on. Text outside
    // ALLOWED_FORMULA is reported by invalid_input and changes nothing. With "A+12" and characters
    // 2 to 4 selected, inserting "3" gives "A+3" and the cursor at 3.
    void insert_at_cursor(const QString& text)
    {
        if (!formula)
            return;
        if (!ALLOWED_FORMULA.match(text).hasMatch()) {
            emit q->invalid_input(text);
            return;
        }
        QString s = formula->text();
        int position = clamped(cursor.absolute);
        if (has_selection()) {
            const auto [first, last] = selection_range();
            // The cursor may be at either end of the selection, so the insertion point is taken
            // from its lower end.
            position = first;
            s.replace(first, last - first, text);
        } else {
            s.insert(position, text);
        }
        // Runs the text_changed handler before it returns: the undo state is recorded with the old
        // cursor, and the model is refilled. Only after that can the new position be turned into
        // index and offset.
        formula->set_text(s);
        cursor.absolute = position + static_cast<int>(text.size());
        update_relative_cursor(cursor);
        selection_start = cursor;
        emit q->cursor_changed();
        emit q->has_selection_changed();
    }

    void insert_external_input_at_cusor(QString text)
    {
        if (!formula)
            return;
        orv::foundation::logging::detail::logger(log_c_default())
            ->log(spdlog::source_loc{formula_controller_detail::source_file, __LINE__, "insert_external_input_at_cusor"},
                  spdlog::level::debug, "allowed_input_characters.pattern()={}",
                  allowed_input_characters.pattern().toStdString());
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        text.remove(blanks);
        if (!allowed_input_characters.match(text).hasMatch()) {
            emit q->invalid_input(text);
            return;
        }
        // Has to stand between the two checks: the typed pattern expects the comma, while
        // insert_at_cursor accepts only the dot. The replacement keeps the length, so "1,5"
        // becomes "1.5".
        if (decimal_comma)
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        insert_at_cursor(text);
    }

    // Pasted text may contain the variable names of the table as well as numbers and operators. No
    // comma is converted here: selected_text copies from the stored text, which uses the dot in
    // all languages.
    void insert_external_copy_input_at_cusor(QString text)
    {
        if (!formula)
            return;
        orv::foundation::logging::detail::logger(log_c_default())
            ->log(spdlog::source_loc{formula_controller_detail::source_file, __LINE__,
                                     "insert_external_copy_input_at_cusor"},
                  spdlog::level::debug, "allowed_copy_formula.pattern()={}",
                  allowed_copy_formula.pattern().toStdString());
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        text.remove(blanks);
        if (!allowed_copy_formula.match(text).hasMatch()) {
            emit q->invalid_input(text);
            return;
        }
        insert_at_cursor(text);
    }

    // Removes up to count characters before the cursor. At position 0 the clamp turns any count
    // into 0, the text stays equal and set_text sends no signal.
    void remove_left_at_cursor(int count)
    {
        if (!formula)
            return;
        const int position = clamped(cursor.absolute);
        count = std::clamp(count, 0, position);
        QString s = formula->text();
        // Moved before the text changes, so that the model refill triggered by set_text places the
        // cursor at its new position in the shortened text.
        move_cursor(-count);
        s.remove(position - count, count);
        formula->set_text(s);
    }

    // Backspace for one step: a whole element if the left neighbour is atomic, else a single
    // character.
    void remove_left_at_cursor()
    {
        const int left = index_left_of_cursor();
        remove_left_at_cursor(is_entry_atomic(left) ? index_width(left) : 1);
    }

    // The cursor keeps its position because only text behind it goes. The count is limited to what
    // is left, so nothing happens at the end of the text.
    void remove_right_at_cursor(int count)
    {
        if (!formula)
            return;
        const int position = clamped(cursor.absolute);
        QString s = formula->text();
        s.remove(position, std::clamp(count, 0, static_cast<int>(s.size()) - position));
        formula->set_text(s);
    }

    // Past offset 0 there are three cases: inside a literal one character goes; otherwise the next
    // element decides, going whole if it is atomic and losing one character if not. At offset 0
    // the element under the cursor itself decides in the same way.
    void remove_right_at_cursor()
    {
        if (cursor.offset > 0) {
            if (!is_entry_atomic(cursor.index) && cursor.offset != index_width(cursor.index))
                remove_right_at_cursor(1);
            else if (is_entry_atomic(cursor.index + 1))
                remove_right_at_cursor(index_width(cursor.index + 1));
            else
                remove_right_at_cursor(1);
            return;
        }
        remove_right_at_cursor(is_entry_atomic(cursor.index) ? index_width(cursor.index) : 1);
    }

    bool has_selection() const { return selection_start.absolute != cursor.absolute; }

    // Lower end first, whichever way the selection was made, and both ends limited to the text so
    // they can be used directly for cutting it.
    std::tuple<int, int> selection_range() const
    {
        return {clamped(std::min(cursor.absolute, selection_start.absolute)),
                clamped(std::max(cursor.absolute, selection_start.absolute))};
    }

    QString selected_text() const
    {
        if (!has_selection() || !formula)
            return {};
        const auto [first, last] = selection_range();
        return formula->text().mid(first, last - first);
    }

    // Starts the history with the present text as its only entry, so there is nothing to undo yet.
    void initialize_undo()
    {
        undo_stack = {UndoState{formula ? formula->text() : QString(), 0}};
        undo_index = 0;
    }

    // Called after the formula has its new text but, for an insertion, before the cursor has
    // moved.
    void push_undo()
    {
        if (applying_undo || !formula)
            return;
        if (undo_stack.isEmpty())
            initialize_undo();
        // An edit made after an undo drops the states that could have been redone. With three
        // entries and index 1, the list is cut to two and the new state becomes entry 2.
        if (undo_index < undo_stack.size() - 1)
            undo_stack.resize(undo_index + 1);
        // Gives the state being left the cursor from which the edit started. Typing "2" after "1"
        // appends "12" with cursor 1; typing "3" next corrects that entry to 2, so undo returns to
        // "12" with the cursor at its end.
        undo_stack[undo_index].cursor = cursor.absolute;
        undo_stack.append(UndoState{formula->text(), cursor.absolute});
        ++undo_index;
    }

    void undo()
    {
        if (undo_index > 0) {
            --undo_index;
            apply_undo_state();
        }
    }

    void redo()
    {
        if (undo_index < undo_stack.size() - 1) {
            ++undo_index;
            apply_undo_state();
        }
    }

    // Writes the entry at undo_index back into the formula. The text goes first, because the
    // cursor can be mapped only once the model holds the elements of that text; the selection ends
    // up empty.
    void apply_undo_state()
    {
        if (!formula || undo_index < 0 || undo_index >= undo_stack.size())
            return;
        applying_undo = true;
        const UndoState state = undo_stack[undo_index];
        formula->set_text(state.text);
        cursor.absolute = state.cursor;
        update_relative_cursor(cursor);
        selection_start = cursor;
        emit q->cursor_changed();
        emit q->has_selection_changed();
        applying_undo = false;
    }

    // Rebuilds the pattern for pasted text from the names the table offers now. If BK[0] is among
    // them, "BK[0]*2" passes, the name through the alternation and "*2" through the free
    // characters, while "XX*2" is refused.
    void set_allowed_copy_formula()
    {
        QStringList names;
        if (variables_model) {
            // Escaped because a name may hold brackets: "[0]" taken as a pattern would match a
            // plain 0 instead of the index.
            for (const QString& name : variables_model->vector_variables())
                names.append(QRegularExpression::escape(name));
            if (formula && formula->dilution_manual_processing())
                names.append(QRegularExpression::escape(QStringLiteral("DILUTION[0]")));
        }
        // Both parts are later filled in by one arg call, so a percent sign within a name is not
        // taken for a placeholder.
        const QString alternation = names.join(QLatin1Char('|'));
        if (alternation.isEmpty())
            allowed_copy_formula = formula_controller_detail::free_input_pattern();
        else
            allowed_copy_formula = QRegularExpression(
                QStringLiteral("^(?:%1|(?:%2))*$").arg(formula_controller_detail::free_input_pattern().pattern(), alternation));
    }

    // The table dropped variables: a formula that uses one of them is emptied.
    void react_to_removed_names(const QStringList& names)
    {
        if (!formula)
            return;
        const QString text = formula->text();
        const QStringList references = formula_controller_detail::variable_references(text);
        const bool used = std::ranges::any_of(
            names, [&references](const QString& name) { return formula_controller_detail::uses_name(references, name); });
        // Emptying goes through set_text and so can be undone. If no removed name is used, the
        // same text is passed and nothing is signalled.
        formula->set_text(used ? QString() : text);
    }

    void move_to_start_of_line() { move_cursor(-cursor.absolute); }
    // Relies on the clamp in move_cursor: from position 3 in a text of 4 the sum is 7, which is
    // cut back to the end.
    void move_to_end_of_line() { move_cursor(text_length()); }
    // Sets the two ends directly instead of moving, since a move would leave the selection start
    // where it was.
    void select_all()
    {
        selection_start.absolute = 0;
        cursor.absolute = text_length();
        update_relative_cursor(selection_start);
        update_relative_cursor(cursor);
        emit q->has_selection_changed();
    }

    // Applies the first key rule the event matches; false when none does.
    bool apply_key_rule(QKeyEvent* event);

    // Kept so that a replaced formula or table can be disconnected. Both may live on elsewhere,
    // and their signals would otherwise still act on this controller.
    QMetaObject::Connection formula_text_connection;
    QMetaObject::Connection formula_dilution_connection;
    QMetaObject::Connection table_reset_connection;
    QMetaObject::Connection table_removed_connection;
};

// The characters of the stored form: names, indexes, operators and the dot as decimal separator.
// It checks characters only, not whether the formula makes sense. The empty text matches too,
// which deleting a selection needs.
const QRegularExpression FormulaControllerPrivate::ALLOWED_FORMULA(
    QStringLiteral("^[a-zA-Z0-9_.+\\-*/\\^(\\)\\[\\]<>=&\\|]*$"));

// The rules are tried in order and the first match wins. Plain moves are wrapped in then_clear and
// selecting moves in then_signal; both use the same move methods and differ only in what happens
// to the selection start.
bool FormulaControllerPrivate::apply_key_rule(QKeyEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // With a selection, a delete key removes just that and skips its own single step.
    const auto delete_selection_then = [this](auto&& without_selection) {
        if (has_selection())
            insert_at_cursor(QString());
        else
            without_selection();
    };
    // Clearing after the action pulls the selection start to the new cursor position, so no
    // selection is left behind.
    const auto then_clear = [this](auto&& action) {
        action();
        q->clear_selection();
    };
    // Leaves the selection start alone, so the move extends the selection and only the signal has
    // to be sent.
    const auto then_signal = [this](auto&& action) {
        action();
        emit q->has_selection_changed();
    };
    // Ignoring the keypad flag lets Backspace match with or without it; Shift with Backspace is
    // also taken as a plain Backspace further down.
    const Qt::KeyboardModifiers backspace_modifiers = event->modifiers() & ~Qt::KeypadModifier;

    if (event->matches(QKeySequence::Paste))
        insert_external_copy_input_at_cusor(clipboard->text());
    else if (event->matches(QKeySequence::Copy)) {
        // Without a selection the clipboard keeps its content, but the key still counts as
        // handled.
        if (has_selection())
            clipboard->setText(selected_text());
    } else if (event->matches(QKeySequence::Cut)) {
        if (has_selection()) {
            clipboard->setText(selected_text());
            insert_at_cursor(QString());
        }
    } else if (event->matches(QKeySequence::Delete))
        delete_selection_then([this] { remove_right_at_cursor(); });
    else if (event->matches(QKeySequence::DeleteStartOfWord))
        then_clear([this] {
            // The move leaves the selection start behind and thereby selects the part up to the
            // word's start, which the empty insertion then deletes. An existing selection is
            // deleted as it is.
            if (!has_selection())
                move_cursor_by_word_left();
            insert_at_cursor(QString());
        });
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        then_clear([this] {
            if (!has_selection())
                move_cursor_by_word_right();
            insert_at_cursor(QString());
        });
    else if (event->matches(QKeySequence::Backspace)
             || (event->key() == Qt::Key_Backspace
                 && (backspace_modifiers == Qt::NoModifier || backspace_modifiers == Qt::ShiftModifier)))
        then_clear([&] { delete_selection_then([this] { remove_left_at_cursor(); }); });
    else if (event->matches(QKeySequence::MoveToPreviousChar))
        then_clear([this] { move_cursor_left(); });
    else if (event->matches(QKeySequence::MoveToNextChar))
        then_clear([this] { move_cursor_right(); });
    else if (event->matches(QKeySequence::MoveToPreviousWord))
        then_clear([this] { move_cursor_by_word_left(); });
    else if (event->matches(QKeySequence::MoveToNextWord))
        then_clear([this] { move_cursor_by_word_right(); });
    else if (event->matches(QKeySequence::MoveToStartOfLine))
        then_clear([this] { move_to_start_of_line(); });
    else if (event->matches(QKeySequence::MoveToEndOfLine))
        then_clear([this] { move_to_end_of_line(); });
    else if (event->matches(QKeySequence::SelectPreviousChar))
        then_signal([this] { move_cursor_left(); });
    else if (event->matches(QKeySequence::SelectNextChar))
        then_signal([this] { move_cursor_right(); });
    else if (event->matches(QKeySequence::SelectPreviousWord))
        then_signal([this] { move_cursor_by_word_left(); });
    else if (event->matches(QKeySequence::SelectNextWord))
        then_signal([this] { move_cursor_by_word_right(); });
    else if (event->matches(QKeySequence::SelectStartOfLine))
        then_signal([this] { move_to_start_of_line(); });
    else if (event->matches(QKeySequence::SelectEndOfLine))
        then_signal([this] { move_to_end_of_line(); });
    else if (event->matches(QKeySequence::SelectAll))
        select_all();
    else if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Redo))
        redo();
    else
        return false;
    // Also reached when the matched rule had nothing to do, such as undo at the first entry, so
    // that key is not treated as typed text afterwards.
    return true;
}

} // namespace detail

FormulaController::FormulaController(QQuickItem* parent)
    : QQuickItem(parent)
    , d(std::make_unique<detail::FormulaControllerPrivate>(this))
{
    connect(d->model.get(), &FormulaModel::acceptable_changed, this, &FormulaController::acceptable_changed);
    utility::on_language_change(this, [this] { d->follow_language(); });
}

// Defaulted here, where FormulaControllerPrivate is complete, as its unique_ptr requires.
FormulaController::~FormulaController() = default;

std::shared_ptr<Formula> FormulaController::formula() const
{
    return d->formula;
}

// Swaps the edited formula; null is allowed and leaves the model cleared. The old connections are
// cut first, and the undo history starts anew, so undo cannot bring the former formula's text into
// the new one.
void FormulaController::set_formula(std::shared_ptr<Formula> formula)
{
    if (formula == d->formula)
        return;
    disconnect(d->formula_text_connection);
    disconnect(d->formula_dilution_connection);
    d->formula = std::move(formula);
    if (d->formula) {
        d->initialize_undo();
        // Reacts to any change of the text, including one made directly on the formula and not
        // through this controller.
        d->formula_text_connection = connect(d->formula.get(), &Formula::text_changed, this, [this] {
            d->push_undo();
            update_model();
        });
        // The flag decides whether DILUTION[0] may be pasted.
        d->formula_dilution_connection = connect(d->formula.get(), &Formula::dilution_manual_processing_changed, this,
                                                 [this] { d->set_allowed_copy_formula(); });
    }
    emit formula_changed();
    update_model();
}

Formula* FormulaController::formula_ptr() const
{
    return d->formula.get();
}

void FormulaController::set_formula_ptr(Formula* formula)
{
    // The formula must already be owned by a shared pointer; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    set_formula(formula ? formula->shared_from_this() : std::shared_ptr<Formula>());
}

orv::foundation::math::Formula::ResultType FormulaController::expected_result_type() const
{
    return d->expected_result_type;
}

// The type reaches the model through update_model, which passes it along with the formula and the
// table.
void FormulaController::set_expected_result_type(orv::foundation::math::Formula::ResultType type)
{
    if (type == d->expected_result_type)
        return;
    d->expected_result_type = type;
    emit expected_result_type_changed(type);
}

// The views' enumeration mirrors the library's value for value.
static_assert(static_cast<int>(Formula::ResultType::Unknown)
                  == static_cast<int>(orv::foundation::math::Formula::ResultType::Unknown)
              && static_cast<int>(Formula::ResultType::Numeric)
                     == static_cast<int>(orv::foundation::math::Formula::ResultType::Numeric)
              && static_cast<int>(Formula::ResultType::Boolean)
                     == static_cast<int>(orv::foundation::math::Formula::ResultType::Boolean));

// The cast keeps the meaning because the assertion above stops the build when the paired values
// differ.
Formula::ResultType FormulaController::q_expected_result_type() const
{
    return static_cast<Formula::ResultType>(expected_result_type());
}

void FormulaController::q_set_expected_result_type(Formula::ResultType type)
{
    set_expected_result_type(static_cast<orv::foundation::math::Formula::ResultType>(type));
}

QAbstractListModel* FormulaController::model_ptr() const
{
    return d->model.get();
}

FormulaVariableTableModel* FormulaController::variables_model_ptr() const
{
    return d->variables_model;
}

int FormulaController::cursor_index() const
{
    return d->cursor.index;
}

int FormulaController::cursor_offset() const
{
    return d->cursor.offset;
}

int FormulaController::cursor_absolute() const
{
    return d->cursor.absolute;
}

int FormulaController::selection_start_index() const
{
    return d->selection_start.index;
}

int FormulaController::selection_start_offset() const
{
    return d->selection_start.offset;
}

int FormulaController::selection_start_absolute() const
{
    return d->selection_start.absolute;
}

bool FormulaController::has_selection() const
{
    return d->has_selection();
}

bool FormulaController::is_acceptable() const
{
    return d->model->is_acceptable();
}

// Refills the model from the formula, the table and the expected type, or clears it when there is
// no formula.
void FormulaController::update_model()
{
    if (d->formula)
        d->model->update(d->formula, d->variables_model, d->expected_result_type);
    else
        d->model->clear();
    // The character positions are kept, but the new elements may be divided differently, so index
    // and offset of both ends are worked out again.
    d->update_relative_cursor(d->cursor);
    d->update_relative_cursor(d->selection_start);
}

// Null is allowed and leaves no variable names for pasting. A reset of the table renews the
// accepted names, and names it reports as removed may empty the formula.
void FormulaController::set_variables_model(FormulaVariableTableModel* model)
{
    if (model == d->variables_model)
        return;
    disconnect(d->table_reset_connection);
    disconnect(d->table_removed_connection);
    d->variables_model = model;
    emit variables_model_changed();
    if (model) {
        d->table_reset_connection =
            connect(model, &QAbstractItemModel::modelReset, this, [this] { d->set_allowed_copy_formula(); });
        d->table_removed_connection = connect(model, &FormulaVariableTableModel::removed_variable_names, this,
                                              [this](const QStringList& names) { d->react_to_removed_names(names); });
    }
    d->set_allowed_copy_formula();
}

// The event is accepted first, so keys are consumed even without a formula; only the branch for
// invisible input gives it back.
void FormulaController::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    // Without a formula there is nothing to edit.
    if (!d->formula)
        return;
    if (d->apply_key_rule(event))
        return;
    // Keys that type nothing visible (Escape, Tab and the like) are no
    // input: they go on to the field's parents, where Escape closes a
    // dialog and Tab moves the focus.
    const QString text = event->text();
    // This also holds for an empty text, as a key such as an arrow or a modifier delivers when no
    // rule took it.
    if (std::ranges::none_of(text, [](QChar character) { return character.isPrint(); }))
        event->ignore();
    else
        d->insert_external_input_at_cusor(text);
}

void FormulaController::set_cursor_index(int index)
{
    d->set_cursor_part(d->cursor, &detail::FormulaControllerPrivate::Cursor::index, index);
}

void FormulaController::set_cursor_offset(int offset)
{
    d->set_cursor_part(d->cursor, &detail::FormulaControllerPrivate::Cursor::offset, offset);
}

void FormulaController::set_selection_start_index(int index)
{
    d->set_cursor_part(d->selection_start, &detail::FormulaControllerPrivate::Cursor::index, index);
}

void FormulaController::set_selection_start_offset(int offset)
{
    d->set_cursor_part(d->selection_start, &detail::FormulaControllerPrivate::Cursor::offset, offset);
}

// Skips the check for typed input, so names and indexes are accepted; decimals need the dot
// whatever the language.
void FormulaController::insert_at_cursor(QString text)
{
    d->insert_at_cursor(text);
}

// Selects one whole element: the selection starts at its first character and the cursor goes to
// the start of the element after it.
void FormulaController::select_index(int index)
{
    d->selection_start = {index, 0, d->model->transform_cursor_position(std::tuple<int, int>{index, 0})};
    emit cursor_changed();
    emit has_selection_changed();
    d->cursor.absolute = d->model->transform_cursor_position(std::tuple<int, int>{index + 1, 0});
    d->update_relative_cursor(d->cursor);
    emit has_selection_changed();
}

// Copies all three fields, so both forms of the position agree at once; the cursor itself does not
// move.
void FormulaController::clear_selection()
{
    d->selection_start = d->cursor;
    emit cursor_changed();
    emit has_selection_changed();
}

// Adding the text length always reaches the end through the clamp. Without the clearing, the move
// would leave the passed text selected.
void FormulaController::move_cursor_to_end()
{
    d->move_cursor(d->text_length());
    clear_selection();
}

} // namespace data::protocol::formula
