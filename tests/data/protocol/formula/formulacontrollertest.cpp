/*
 * Drives a formula controller through key events, the clipboard and direct calls, and checks the
 * text that ends up in the formula. The fixture holds a plate protocol with the controls BK and
 * B0, the variable table made from it and one formula; editing() connects a new controller to
 * them, and press() and type() hand it one key event at a time. The formula and the table outlive
 * the controller, so a test can run several controllers one after another on the same formula. The
 * clipboard and the default locale belong to the whole process: tests fill the clipboard before
 * they read it, and DefaultLocale puts the old locale back.
 */
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulacontroller.h"
#include "data/protocol/formula/formulavariabletablemodel.h"

#include "../platefixture.h"
#include "app/testprotocol.h"
#include "signalwait.h"
#include "tests/data/scopedlanguage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace formula_controller_test {

namespace module = orv::foundation::data::module;
using data::protocol::formula::Formula;
using data::protocol::formula::FormulaController;
using data::protocol::formula::FormulaVariableTableModel;

// Sets the default locale for the lifetime of the object.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous); }
    // A copy would restore the locale a second time, possibly after another one has been set, so
    // copying is ruled out.
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    // A default-constructed QLocale takes on the current default. Members are initialised before
    // the constructor's body, so this holds the old locale by the time the new one is set.
    QLocale previous;
};

// The first binding of a standard key on this platform, as a key event.
QKeyEvent standard_key(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    EXPECT_FALSE(bindings.isEmpty()) << "no binding for standard key " << key;
    // Takes the first key combination of the first binding. Without a binding the expectation
    // above reports the failure, and the empty combination avoids indexing into an empty list.
    const QKeyCombination combination = bindings.isEmpty() ? QKeyCombination() : bindings.first()[0];
    return QKeyEvent(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
}

QKeyEvent typed(const QString& text)
{
    // The key is unknown on purpose, so that the event matches no shortcut and just its text can
    // have an effect.
    return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
}

QKeyEvent backspace(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, modifiers);
}

class FormulaControllerTest : public ::testing::Test
{
protected:
    FormulaControllerTest()
    {
        // The second text of each control is the name that formulas use for it. The controls have
        // to be in place before the table is built from the protocol, which is why the table is a
        // pointer filled in this body.
        protocol->state.control = {plate_test::component("Blank", "BK", module::v1::SubtractionWellDataTableConfig{false}),
                                   plate_test::component("Zero", "B0", module::v1::SubtractionWellDataTableConfig{false})};
        table = std::make_unique<FormulaVariableTableModel>(FormulaVariableTableModel::VariableSet::EvaluationFormula,
                                                            protocol, formula);
    }

    // A controller editing `formula` with the given text, cursor at the end.
    std::unique_ptr<FormulaController> editing(const QString& text, bool with_table = true)
    {
        // The text is set before the controller gets the formula, so the undo history begins with
        // it: after "12+4" and one typed digit, a second Undo has nothing to go back to.
        formula->set_text(text);
        auto made = std::make_unique<FormulaController>();
        made->set_formula(formula);
        if (with_table)
            made->set_variables_model(table.get());
        made->update_model();
        made->move_cursor_to_end();
        return made;
    }

    // A key press event starts out accepted, so false means that the key was ignored on its way
    // through the controller. The event is a local object, which lets the flag be read after the
    // call.
    static bool press(FormulaController& controller, QKeyEvent event)
    {
        controller.keyPressEvent(&event);
        return event.isAccepted();
    }

    static void press(FormulaController& controller, QKeySequence::StandardKey key)
    {
        press(controller, standard_key(key));
    }

    // Sends one event per character, as a keyboard would. A refused character does not stop the
    // ones after it.
    static void type(FormulaController& controller, const QString& keys)
    {
        for (const QChar key : keys)
            press(controller, typed(QString(key)));
    }

    std::shared_ptr<orv::test::TestPlateProtocol> protocol = orv::test::TestPlateProtocol::create();
    std::shared_ptr<Formula> formula = std::make_shared<Formula>();
    std::unique_ptr<FormulaVariableTableModel> table;
};

TEST_F(FormulaControllerTest, TypedSeparatorFollowsTheLocaleAndIsStoredAsAPoint)
{
    {
        // In force before the controller is made and gone at the closing brace, so the English
        // half below starts from the locale the process had before.
        const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        auto controller = editing("");
        QSignalSpy invalid(controller.get(), &FormulaController::invalid_input);
        type(*controller, "1,5");
        // The formula keeps a point whatever the locale, so a stored text does not depend on the
        // language it was typed in.
        EXPECT_EQ(formula->text(), "1.5");
        EXPECT_EQ(controller->cursor_absolute(), 3);
        // With a comma as the separator the point is not typed text of a number. It is refused,
        // and the signal carries the refused character.
        type(*controller, ".");
        EXPECT_EQ(formula->text(), "1.5");
        ASSERT_EQ(invalid.size(), 1);
        EXPECT_EQ(invalid.at(0).at(0).toString(), ".");
    }
    const DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    auto controller = editing("");
    QSignalSpy invalid(controller.get(), &FormulaController::invalid_input);
    // The other way round: the comma is refused and leaves "1", so the point and the 5 that follow
    // complete "1.5".
    type(*controller, "1,");
    type(*controller, ".5");
    EXPECT_EQ(formula->text(), "1.5");
    ASSERT_EQ(invalid.size(), 1);
    EXPECT_EQ(invalid.at(0).at(0).toString(), ",");
}

// The language is switched while the controller edits a formula: typed
// numbers follow the new decimal separator at once, and the number already in
// the formula is shown with it.
TEST_F(FormulaControllerTest, LanguageSwitchWhileEditingChangesTheTypedSeparator)
{
    orv::test::ScopedLanguage language("en_US");
    auto controller = editing("2.5");
    QSignalSpy invalid(controller.get(), &FormulaController::invalid_input);
    // Reads the first element as the model displays it, which follows the language, unlike the
    // formula's own text.
    const auto shown = [&] { return controller->model_ptr()->index(0).data().toString(); };
    ASSERT_EQ(shown(), "2.5");

    language.use("de_DE");
    // The display may follow the switch with a delay, so the test waits for it before typing. The
    // assertion stops here, because the lines below rely on the new separator.
    ASSERT_TRUE(orv::test::wait_for([&] { return shown() == "2,5"; })) << shown().toStdString();
    type(*controller, "*1,5");
    EXPECT_EQ(formula->text(), "2.5*1.5");
    type(*controller, ".");
    EXPECT_EQ(formula->text(), "2.5*1.5");
    ASSERT_EQ(invalid.size(), 1);
    EXPECT_EQ(invalid.at(0).at(0).toString(), ".");

    language.use("en_US");
    ASSERT_TRUE(orv::test::wait_for([&] { return shown() == "2.5"; })) << shown().toStdString();
    // The comma is refused by now, which leaves "+0"; ".5" then completes it to "+0.5". This is
    // the second refusal that the spy has seen.
    type(*controller, "+0,");
    type(*controller, ".5");
    EXPECT_EQ(formula->text(), "2.5*1.5+0.5");
    ASSERT_EQ(invalid.size(), 2);
    EXPECT_EQ(invalid.at(1).at(0).toString(), ",");
}

TEST_F(FormulaControllerTest, TypedLettersAreRefused)
{
    auto controller = editing("12");
    QSignalSpy invalid(controller.get(), &FormulaController::invalid_input);
    // Watches the formula as well as its text: a refused key must not set the same text once more.
    QSignalSpy changed(formula.get(), &Formula::text_changed);
    type(*controller, "a");
    EXPECT_EQ(formula->text(), "12");
    EXPECT_EQ(changed.size(), 0);
    ASSERT_EQ(invalid.size(), 1);
    EXPECT_EQ(invalid.at(0).at(0).toString(), "a");
}

TEST_F(FormulaControllerTest, PastedTextIsCheckedAgainstTheTableNames)
{
    struct Case
    {
        const char* clipboard;
        // Without a table there are no names to check against, so any well-formed name such as
        // ab_1[0] passes, while a character like ";" is still refused.
        bool with_table;
        // DILUTION[0] is accepted as a name just while the formula's manual dilution processing is
        // on.
        bool dilution;
        const char* expected; // nullptr: refused
    };
    const std::vector<Case> cases = {
        {"BK * 2", true, false, "BK*2"},
        {"XY+1", true, false, nullptr},
        {"DILUTION[0]", true, false, nullptr},
        {"DILUTION[0]*B0", true, true, "DILUTION[0]*B0"},
        {"ab_1[0]+(2)", false, false, "ab_1[0]+(2)"},
        {"a;b", false, false, nullptr},
    };
    for (const Case& c : cases) {
        // The formula is shared by all cases, so the flag is reset before the controller is made,
        // and the case's own value is set afterwards.
        formula->set_dilution_manual_processing(false);
        auto controller = editing("", c.with_table);
        formula->set_dilution_manual_processing(c.dilution);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        QSignalSpy invalid(controller.get(), &FormulaController::invalid_input);
        press(*controller, QKeySequence::Paste);
        // A refused text is dropped as a whole: of "XY+1" not even the valid "+1" gets in. A null
        // QString compares equal to an empty one, so QString() stands for the unchanged empty
        // formula.
        EXPECT_EQ(formula->text(), c.expected ? QString::fromLatin1(c.expected) : QString()) << c.clipboard;
        EXPECT_EQ(invalid.size(), c.expected ? 0 : 1) << c.clipboard;
    }
}

TEST_F(FormulaControllerTest, RemovalAndMovementTreatVariablesAndOperatorsAsWholes)
{
    auto controller = editing("BK+123");
    // A number is edited digit by digit, so this removes the 3 and nothing more.
    press(*controller, backspace());
    EXPECT_EQ(formula->text(), "BK+12");

    press(*controller, QKeySequence::MoveToStartOfLine);
    EXPECT_EQ(controller->cursor_absolute(), 0);
    std::vector<int> positions;
    for (int i = 0; i < 4; ++i) {
        press(*controller, QKeySequence::MoveToNextChar);
        positions.push_back(controller->cursor_absolute());
    }
    // In "BK+12" the first step jumps over both letters to 2, the next passes the operator to 3,
    // and then each digit takes one step, to 4 and 5.
    EXPECT_EQ(positions, (std::vector<int>{2, 3, 4, 5}));
    positions.clear();
    for (int i = 0; i < 4; ++i) {
        press(*controller, QKeySequence::MoveToPreviousChar);
        positions.push_back(controller->cursor_absolute());
    }
    // The way back mirrors this: from 2 the cursor goes straight to 0, without a stop inside the
    // variable.
    EXPECT_EQ(positions, (std::vector<int>{4, 3, 2, 0}));

    press(*controller, QKeySequence::MoveToNextChar); // behind BK
    press(*controller, QKeySequence::Delete);         // the operator in front
    EXPECT_EQ(formula->text(), "BK12");
    // Shift does not change what Backspace does. The cursor stands at 2, behind BK, so both
    // letters go at once.
    press(*controller, backspace(Qt::ShiftModifier)); // the whole variable
    EXPECT_EQ(formula->text(), "12");
    EXPECT_EQ(controller->cursor_absolute(), 0);
}

TEST_F(FormulaControllerTest, SelectingAnElementThenTypingReplacesIt)
{
    auto controller = editing("BK+123");
    // The index counts elements, not characters: BK is 0, the operator 1 and the number 2. The
    // selection therefore runs from position 3 to 6.
    controller->select_index(2);
    EXPECT_TRUE(controller->has_selection());
    EXPECT_EQ(controller->selection_start_absolute(), 3);
    EXPECT_EQ(controller->cursor_absolute(), 6);
    type(*controller, "7");
    EXPECT_EQ(formula->text(), "BK+7");
    EXPECT_FALSE(controller->has_selection());
    // The three digits were replaced by one, so the cursor stands behind the 7 at position 4.
    EXPECT_EQ(controller->cursor_absolute(), 4);
}

TEST_F(FormulaControllerTest, UndoAndRedoRestoreTextsAndRecordedCursors)
{
    auto controller = editing("12+4");
    controller->set_cursor_index(2); // the literal 4, at its start
    controller->set_cursor_offset(0);
    // Goes to the end at 4 and one step back to 3, in front of the last digit, so that the edit
    // happens inside the text.
    press(*controller, QKeySequence::MoveToEndOfLine);
    press(*controller, QKeySequence::MoveToPreviousChar);
    ASSERT_EQ(controller->cursor_absolute(), 3);
    type(*controller, "5");
    EXPECT_EQ(formula->text(), "12+54");

    press(*controller, QKeySequence::Undo);
    EXPECT_EQ(formula->text(), "12+4");
    // Undo brings back the cursor along with the text, to the place where the 5 was typed.
    EXPECT_EQ(controller->cursor_absolute(), 3);
    press(*controller, QKeySequence::Undo); // no earlier state
    EXPECT_EQ(formula->text(), "12+4");

    press(*controller, QKeySequence::Redo);
    EXPECT_EQ(formula->text(), "12+54");
    // The cursor comes back at 3, in front of the 5, and not behind it.
    EXPECT_EQ(controller->cursor_absolute(), 3);

    press(*controller, QKeySequence::Undo);
    // Typed after an Undo, so the history branches off here and the Redo below finds nothing to
    // restore.
    type(*controller, "9"); // a new edit drops the undone state
    EXPECT_EQ(formula->text(), "12+94");
    press(*controller, QKeySequence::Redo);
    EXPECT_EQ(formula->text(), "12+94");

    // Alt+Backspace is bound to Undo here: it must not reach the Backspace rule.
    ASSERT_TRUE(QKeySequence::keyBindings(QKeySequence::Undo).contains(QKeySequence(Qt::ALT | Qt::Key_Backspace)));
    EXPECT_TRUE(press(*controller, backspace(Qt::AltModifier)));
    EXPECT_EQ(formula->text(), "12+4");
}

TEST_F(FormulaControllerTest, SettingTheSameFormulaEmitsNothingAnotherStartsANewHistory)
{
    auto controller = editing("1");
    type(*controller, "2");
    QSignalSpy changed(controller.get(), &FormulaController::formula_changed);
    controller->set_formula(formula);
    EXPECT_EQ(changed.size(), 0);

    auto other = std::make_shared<Formula>();
    other->set_text("BK*3");
    // Takes a bare pointer but still ends up sharing ownership: the controller's formula equals
    // the shared pointer made above.
    controller->set_formula_ptr(other.get());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(controller->formula(), other);
    EXPECT_EQ(controller->model_ptr()->rowCount(), 3);
    // The "2" typed into the first formula must not be undone here, as that would write the old
    // text into the new formula.
    press(*controller, QKeySequence::Undo);
    EXPECT_EQ(other->text(), "BK*3");

    Formula unowned;
    // This formula lives on the stack without a shared owner, so none can be obtained from the
    // bare pointer and the call throws instead of keeping a pointer that would dangle.
    EXPECT_THROW(controller->set_formula_ptr(&unowned), std::bad_weak_ptr);
}

TEST_F(FormulaControllerTest, CursorOffsetSnapsToTheEndsOfAVariable)
{
    auto controller = editing("BK+1");
    controller->set_cursor_index(0);
    controller->set_cursor_offset(0);
    QSignalSpy moved(controller.get(), &FormulaController::cursor_changed);
    // The offset is already 0, so no signal may follow; the spy was attached after the cursor had
    // been put there.
    controller->set_cursor_offset(0);
    EXPECT_EQ(moved.size(), 0);
    // Offset 1 would lie between the B and the K. A variable is entered as a whole, so the cursor
    // lands behind it at 2.
    controller->set_cursor_offset(1);
    EXPECT_EQ(controller->cursor_absolute(), 2);
    EXPECT_GT(moved.size(), 0);
}

TEST_F(FormulaControllerTest, ClipboardKeysAndSelectionKeys)
{
    auto controller = editing("12+34");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("untouched");
    // Nothing is selected, so Cut must leave both the clipboard and the formula as they are.
    press(*controller, QKeySequence::Cut);
    EXPECT_EQ(clipboard->text(), "untouched");
    EXPECT_EQ(formula->text(), "12+34");

    press(*controller, QKeySequence::SelectPreviousChar);
    press(*controller, QKeySequence::SelectPreviousChar);
    EXPECT_TRUE(controller->has_selection());
    press(*controller, QKeySequence::Copy);
    EXPECT_EQ(clipboard->text(), "34");
    // Copy has kept the selection, so one more step extends it from "34" to "+34".
    press(*controller, QKeySequence::SelectPreviousChar); // extends over the operator
    press(*controller, QKeySequence::Cut);
    EXPECT_EQ(clipboard->text(), "+34");
    EXPECT_EQ(formula->text(), "12");

    press(*controller, QKeySequence::SelectAll);
    EXPECT_EQ(controller->selection_start_absolute(), 0);
    EXPECT_EQ(controller->cursor_absolute(), 2);
    // The clipboard still holds "+34" from the Cut. It takes the place of the selected "12"
    // instead of being added to it.
    press(*controller, QKeySequence::Paste); // replaces the selection
    EXPECT_EQ(formula->text(), "+34");

    // F5 carries no text and stays unaccepted, while a typed digit is taken.
    EXPECT_FALSE(press(*controller, QKeyEvent(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier)));
    EXPECT_TRUE(press(*controller, typed("1")));
}

// Keys whose text is a control character type nothing: the controller lets
// them pass unaccepted, so that the dialog around the field closes on Escape
// and the focus moves on Tab.
TEST_F(FormulaControllerTest, ControlCharacterKeysPassUnaccepted)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const std::vector<Case> cases{
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")},
        {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")},
        {Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t")},
        {Qt::Key_F5, Qt::NoModifier, QString()},
    };
    auto controller = editing("12");
    QSignalSpy invalid(controller.get(), &FormulaController::invalid_input);
    QSignalSpy changed(formula.get(), &Formula::text_changed);
    for (const Case& c : cases) {
        // The events are built with their text because the text is what tells them apart from
        // typed input: Escape and Tab do carry a character, yet it must be neither inserted nor
        // reported as invalid.
        EXPECT_FALSE(press(*controller, QKeyEvent(QEvent::KeyPress, c.key, c.modifiers, c.text))) << c.key;
    }
    EXPECT_EQ(invalid.size(), 0);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(formula->text(), "12");
    // A blank is typed text all the same: taken, and dropped as white space.
    EXPECT_TRUE(press(*controller, typed(" ")));
    EXPECT_EQ(formula->text(), "12");
}

TEST_F(FormulaControllerTest, RemovedNamesEmptyOnlyFormulasThatUseThem)
{
    struct Case
    {
        const char* text;
        QStringList removed;
        bool emptied;
    };
    // Names are compared as wholes and with their case: "B" and "bk" do not touch BK. A name
    // removed without an index also covers its indexed use, so removing "S_1" empties "S_1[0]+1".
    const std::vector<Case> cases = {
        {"BK*2", {"BK"}, true},
        {"BK[0]+1", {"BK[0]"}, true},
        {"S_1[0]+1", {"S_1"}, true},
        {"BK*2", {"B"}, false},
        {"BK*2", {"bk"}, false},
        {"BK*2", {}, false},
    };
    for (const Case& c : cases) {
        auto controller = editing(c.text);
        QSignalSpy changed(formula.get(), &Formula::text_changed);
        // Sent on behalf of the table, so the test needs no real change of the protocol's
        // controls.
        emit table->removed_variable_names(c.removed);
        EXPECT_EQ(formula->text(), c.emptied ? QString() : QString::fromLatin1(c.text)) << c.text;
        // The formula is emptied in one go, not name by name, so there is a single change; a
        // formula without the name gets none.
        EXPECT_EQ(changed.size(), c.emptied ? 1 : 0) << c.text;
    }
}

TEST_F(FormulaControllerTest, WithoutAFormulaEditingDoesNothing)
{
    auto controller = editing("12");
    // The formula object itself lives on in the fixture with the text "12", so the spies and the
    // last check can show that the controller has let go of it.
    controller->set_formula(nullptr);
    EXPECT_EQ(controller->model_ptr()->rowCount(), 0);
    QSignalSpy invalid(controller.get(), &FormulaController::invalid_input);
    QSignalSpy changed(formula.get(), &Formula::text_changed);
    QSignalSpy moved(controller.get(), &FormulaController::cursor_changed);
    QSignalSpy selection(controller.get(), &FormulaController::has_selection_changed);
    // With a formula the 3 would be inserted and the letter reported; without one neither may
    // happen.
    type(*controller, "3a");
    press(*controller, backspace());
    for (const auto key : {QKeySequence::Delete, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll,
                           QKeySequence::Cut, QKeySequence::Paste, QKeySequence::MoveToStartOfLine,
                           QKeySequence::SelectEndOfLine})
        press(*controller, key);
    controller->insert_at_cursor("4");
    controller->insert_at_cursor(";");
    // The table is still connected to the controller, so this signal arrives while there is no
    // formula to empty.
    emit table->removed_variable_names({"BK"});
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(invalid.size(), 0);
    EXPECT_EQ(moved.size(), 0);
    EXPECT_EQ(selection.size(), 0);
    EXPECT_EQ(formula->text(), "12");
}

TEST_F(FormulaControllerTest, PositionsStayInsideTheText)
{
    auto controller = editing("12345");
    // The cursor was at 5, behind "12345", and the text is now one character long. The next key
    // must land at the new end, which gives "12".
    formula->set_text("1"); // changed elsewhere: the cursor is stale
    type(*controller, "2");
    EXPECT_EQ(formula->text(), "12");
    // The cursor is at the end of the text, so there is nothing in front of it to delete.
    press(*controller, QKeySequence::Delete);
    EXPECT_EQ(formula->text(), "12");

    // Neither 40 nor -3 is the index of an element. The insertion below has to bring both back
    // into the text.
    controller->set_cursor_index(40);
    controller->set_selection_start_index(-3);
    controller->insert_at_cursor("7");
    EXPECT_GE(controller->cursor_absolute(), 0);
    // The checks leave open whether the 7 replaces a selection or is added to "12": at most three
    // characters may result, and the 7 has to be among them.
    EXPECT_LE(formula->text().size(), 3);
    EXPECT_TRUE(formula->text().contains('7'));
}

} // namespace formula_controller_test
