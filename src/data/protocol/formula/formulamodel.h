#pragma once

#include "foundation/math/formula.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <tuple>

namespace data::protocol::formula {

class Formula;
class FormulaVariableTableModel;

namespace detail {
struct FormulaModelPrivate;
}

// The text of a formula as a flat list of display elements (literals,
// variables, brackets, operators) that partition the text in order, and
// whether the formula is acceptable. Rebuilt by each update; it keeps no
// reference to the formula or the variable table.
class FormulaModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool acceptable READ is_acceptable NOTIFY acceptable_changed)

public:
    enum ModelRole {
        TextRole = Qt::DisplayRole,
        BackgroundColorRole = Qt::BackgroundRole,
        SpanRole = Qt::UserRole + 1,
        TypeRole = Qt::UserRole + 2,
        ForegroundRole = Qt::UserRole + 3,
    };
    Q_ENUM(ModelRole)

    // Updates make literals, variables, brackets and operators; the other
    // kinds exist for the views.
    enum ElementType {
        LiteralType = Qt::UserRole + 1,
        VariableType,
        ElementSeparatorType,
        BraceType,
        InvocationType,
        OperatorType,
        UnparsedType,
        UnfulfilledExpectationType,
    };
    Q_ENUM(ElementType)

    struct Element
    {
        int type = LiteralType;
        QString text;         // what the element shows
        QString formula_text; // the characters of the formula text it stands for
        QColor background;
        QColor foreground;
        int character_count = 0; // length of formula_text
        int span = 0;
    };

    FormulaModel();
    ~FormulaModel() override;

    // `variables` may be null; `expected` Unknown accepts either kind of result.
    void update(std::shared_ptr<Formula> formula, FormulaVariableTableModel* variables,
                orv::foundation::math::Formula::ResultType expected);
    // Removes the elements; the counts and the acceptability stay.
    void clear();

    // (element index, offset in the element) of an absolute text position; a
    // position on a boundary belongs to the element ending there.
    std::tuple<int, int> transform_cursor_position(int absolute) const;
    // The absolute position of (element index, offset); variables, brackets
    // and operators are entered only at their ends.
    int transform_cursor_position(std::tuple<int, int> relative) const;

    int character_count() const;
    int character_count(int index) const; // 0 outside the list
    int type(int index) const;            // LiteralType outside the list
    bool is_acceptable() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void acceptable_changed(bool acceptable);

private:
    std::unique_ptr<detail::FormulaModelPrivate> d;
};

} // namespace data::protocol::formula
