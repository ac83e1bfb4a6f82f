/*
 * Declares the item that receives key events and inserted text and exposes formula, cursor,
 * selection and acceptability to QML. The cursor and the selection anchor can each be read in two
 * forms, as an element index with an offset inside that element and as an absolute position; only
 * the relative form can be set. One signal, cursor_changed, announces both forms of both
 * positions, so a handler reads back whichever it needs. The state sits behind a pointer to a
 * private struct.
 */
#pragma once

#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "foundation/math/formula.h"

#include <QAbstractListModel>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A forward declaration is enough, as the header names the event only through a pointer.
class QKeyEvent;

namespace data::protocol::formula {

namespace detail {
struct FormulaControllerPrivate;
}

// The editing engine of a formula field: a cursor and a selection anchor over
// the formula's display elements, typed and pasted input checks, clipboard
// keys and an undo history. Every edit goes through the formula's text.
class FormulaController : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(data::protocol::formula::Formula* formula READ formula_ptr WRITE set_formula_ptr NOTIFY formula_changed)
    // Typed with the views' enumeration (Formula.Numeric), the same names and
    // values as the library's, which has no meta data for QML.
    Q_PROPERTY(data::protocol::formula::Formula::ResultType expectedResultType READ q_expected_result_type WRITE
                   q_set_expected_result_type NOTIFY expected_result_type_changed)
    Q_PROPERTY(QAbstractListModel* model READ model_ptr CONSTANT)
    Q_PROPERTY(data::protocol::formula::FormulaVariableTableModel* variablesModel READ variables_model_ptr WRITE
                   set_variables_model NOTIFY variables_model_changed)
    Q_PROPERTY(int cursorIndex READ cursor_index WRITE set_cursor_index NOTIFY cursor_changed)
    Q_PROPERTY(int cursorOffset READ cursor_offset WRITE set_cursor_offset NOTIFY cursor_changed)
    Q_PROPERTY(int cursorAbsolute READ cursor_absolute NOTIFY cursor_changed)
    Q_PROPERTY(int selectionStartIndex READ selection_start_index WRITE set_selection_start_index NOTIFY cursor_changed)
    Q_PROPERTY(
        int selectionStartOffset READ selection_start_offset WRITE set_selection_start_offset NOTIFY cursor_changed)
    Q_PROPERTY(int selectionStartAbsolute READ selection_start_absolute NOTIFY cursor_changed)
    Q_PROPERTY(bool hasSelection READ has_selection NOTIFY has_selection_changed)
    Q_PROPERTY(bool acceptable READ is_acceptable NOTIFY acceptable_changed)

public:
    explicit FormulaController(QQuickItem* parent = nullptr);
    // Has to be defined where FormulaControllerPrivate is complete, since destroying the
    // unique_ptr deletes it.
    ~FormulaController() override;

    // C++ callers use the shared pointer pair; the QML property goes through the raw pointer pair
    // below, because QML cannot hold a std::shared_ptr.
    std::shared_ptr<Formula> formula() const;
    void set_formula(std::shared_ptr<Formula> formula);
    Formula* formula_ptr() const;
    // Throws std::bad_weak_ptr for a formula no shared pointer owns.
    void set_formula_ptr(Formula* formula);

    orv::foundation::math::Formula::ResultType expected_result_type() const;
    void set_expected_result_type(orv::foundation::math::Formula::ResultType type);
    // The property's accessors, in the enumeration QML can name; the pair above speaks the
    // library's type.
    Formula::ResultType q_expected_result_type() const;
    void q_set_expected_result_type(Formula::ResultType type);

    QAbstractListModel* model_ptr() const;
    FormulaVariableTableModel* variables_model_ptr() const;

    int cursor_index() const;
    int cursor_offset() const;
    // Has no setter: to move the cursor, set its index and offset.
    int cursor_absolute() const;
    int selection_start_index() const;
    int selection_start_offset() const;
    int selection_start_absolute() const;
    bool has_selection() const;
    bool is_acceptable() const;

signals:
    void formula_changed();
    // Carries the library's enumeration, not the one the property is typed with, so a QML handler
    // should read expectedResultType instead of the argument.
    void expected_result_type_changed(orv::foundation::math::Formula::ResultType result_type);
    void cursor_changed();
    void has_selection_changed();
    void acceptable_changed(bool acceptable);
    void invalid_input(QString text);
    void variables_model_changed();

public slots:
    void update_model();
    void set_variables_model(data::protocol::formula::FormulaVariableTableModel* model);
    void keyPressEvent(QKeyEvent* event) override;
    void set_cursor_index(int index);
    void set_cursor_offset(int offset);
    void set_selection_start_index(int index);
    void set_selection_start_offset(int offset);
    void insert_at_cursor(QString text);
    void select_index(int index);
    void clear_selection();
    void move_cursor_to_end();

private:
    // Friendship lets the private struct reach the private and protected members of the item.
    friend struct detail::FormulaControllerPrivate;
    std::unique_ptr<detail::FormulaControllerPrivate> d;
};

} // namespace data::protocol::formula
