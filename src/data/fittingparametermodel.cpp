/*
 * Presents the parameters of an accessor as a table with names in column 0 and editable values in
 * column 1. The model stores no rows: each read locks the weakly held accessor and fetches the
 * record of the row, so the table is empty once the accessor is gone. Edits are handed to the
 * accessor, and its signals, connected in the constructor, make the views read again.
 */
#include "data/fittingparametermodel.h"

#include "data/fittingsparametersaccessor.h"
#include "data/numberdisplayspec.h"
#include "utility/languagechange.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

namespace data {

namespace detail {

class FittingParameterModelPrivate
{
public:
    using Parameter = orv::foundation::math::FittingParameter;
    using Record = orv::foundation::data::module::v2::FittingParameter;

    explicit FittingParameterModelPrivate(std::weak_ptr<FittingsParametersAccessor> parameters)
        : accessor(std::move(parameters))
    {
    }

    static std::optional<Record> record(const FittingsParametersAccessor& source, int row)
    {
        // Tested before the cast, which would turn -1 into a huge unsigned row number.
        if (row < 0)
            return std::nullopt;
        return source.module_parameter(static_cast<std::size_t>(row));
    }

    // A stored type number after Limit counts as bookkeeping.
    static int type_of(const std::optional<Record>& record)
    {
        // A row without a record is reported as Base, so the type role has a number even then.
        if (!record)
            return FittingParameterModel::Base;
        const auto type = static_cast<int>(record->type);
        // Limit itself passes unchanged, while Limit + 1 becomes Internal.
        return type > FittingParameterModel::Limit ? static_cast<int>(FittingParameterModel::Internal) : type;
    }

    // The number with three significant digits and the unit of its axis; an
    // empty unit still leaves the blank.
    static QString value_text(double value, Parameter::Axis axis, const FittingsParametersAccessor& source)
    {
        static const NumberDisplaySpec number_spec{.format = 'g',
                                            .precision = 3,
                                            .truncate = true,
                                            .omit_group_separator = false,
                                            .infinity_style = InfinityStyle::SymbolOutOfRange};
        const QString number = number_to_string(value, number_spec);
        const QString concentration = QString::fromStdString(source.concentration_unit());
        const QString measurement = QString::fromStdString(source.measurement_unit());
        // The squared axes add a superscript two after the unit: the number text "1.5" with the
        // unit "ng/ml" on XAxisSquare reads "1.5 ng/ml²". NoAxis leaves the bare number, without a
        // blank.
        switch (axis) {
        case Parameter::Axis::XAxis:
            return number + QLatin1Char(' ') + concentration;
        case Parameter::Axis::YAxis:
            return number + QLatin1Char(' ') + measurement;
        case Parameter::Axis::XAxisSquare:
            return number + QLatin1Char(' ') + concentration + QChar(0x00B2);
        case Parameter::Axis::YAxisSquare:
            return number + QLatin1Char(' ') + measurement + QChar(0x00B2);
        case Parameter::Axis::NoAxis:
            break;
        }
        return number;
    }

    // Qt's own item roles other than display and edit (decoration, size
    // hint, font, colours, ...) expect values of their own types.
    static bool is_other_item_role(int role)
    {
        // Display and edit are named because they too lie below Qt::UserRole; the model's own
        // roles must not be caught here.
        return role != Qt::DisplayRole && role != Qt::EditRole && role < Qt::UserRole;
    }

    // Weak, so the model does not keep the accessor alive. Each use locks it and handles null.
    std::weak_ptr<FittingsParametersAccessor> accessor;
};

} // namespace detail

FittingParameterModel::FittingParameterModel(std::weak_ptr<FittingsParametersAccessor> accessor, QObject* parent)
    : QAbstractTableModel(parent)
    , d(std::make_unique<detail::FittingParameterModelPrivate>(std::move(accessor)))
{
    // If the accessor has already expired, none of its signals are connected and the table stays
    // empty.
    if (const auto source = d->accessor.lock()) {
        // The list has already changed when the accessor announces it; when
        // the accessor itself goes, the rows go with it.
        const auto reset_rows = [this] {
            beginResetModel();
            endResetModel();
        };
        connect(source.get(), &FittingsParametersAccessor::parameters_reset, this, reset_rows);
        // When a shared accessor is destroyed its last owner is already gone, so lock() gives null
        // and the views read zero rows after this reset.
        connect(source.get(), &QObject::destroyed, this, reset_rows);
        connect(source.get(), &FittingsParametersAccessor::parameter_changed, this, [this](std::size_t row) {
            const int model_row = static_cast<int>(row);
            emit dataChanged(index(model_row, 0), index(model_row, 1), {ValueRole});
        });
    }
    // A new language brings new titles and the new locale's number format
    // for the shown values; the delegates hold both until they are told.
    utility::on_language_change(this, [this] {
        if (const int columns = columnCount(); columns > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
        // Without rows the last index would be row -1, hence the test. Only column 1 is announced,
        // because names come from the records and do not depend on the language.
        if (const int rows = rowCount(); rows > 0)
            emit dataChanged(index(0, 1), index(rows - 1, 1));
    });
}

FittingParameterModel::~FittingParameterModel() = default;

int FittingParameterModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so only the invalid root parent has rows.
    if (parent.isValid())
        return 0;
    const auto source = d->accessor.lock();
    return source ? static_cast<int>(source->count()) : 0;
}

int FittingParameterModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant FittingParameterModel::data(const QModelIndex& index, int role) const
{
    // The locked pointer is held to the end of the call, so the accessor outlives the reads of the
    // record and its units.
    const auto source = d->accessor.lock();
    if (!index.isValid() || !source)
        return {};
    using Private = detail::FittingParameterModelPrivate;
    const auto record = Private::record(*source, index.row());
    // Answered before the column is looked at, so both columns carry the type of their row.
    if (role == TypeRole)
        return Private::type_of(record);
    // Has to come before the name column, which answers every remaining role with the name and
    // would otherwise give text for a font or a colour.
    if (Private::is_other_item_role(role))
        return {};
    if (index.column() == 0)
        return record ? QString::fromStdString(record->name) : QString();
    if (index.column() != 1 || !record)
        return {};
    const auto parameter = record->to_math();
    // The value may be absent or hold another alternative than double; both give a null pointer
    // and an empty answer.
    const auto* value = parameter.value ? std::get_if<double>(&*parameter.value) : nullptr;
    if (!value)
        return {};
    // The value column gives rounded text with its unit for these two roles. The other roles that
    // get this far, ValueRole and Qt::EditRole among them, receive the full double, so an editor
    // does not start from three digits.
    if (role == Qt::DisplayRole || role == NameRole)
        return Private::value_text(*value, parameter.axis, *source);
    return *value;
}

bool FittingParameterModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const auto source = d->accessor.lock();
    // Only ValueRole in column 1 can be written; Qt::EditRole is refused with false.
    if (!index.isValid() || index.column() != 1 || role != ValueRole || !source)
        return false;
    bool converted = false;
    // The text "2.5" converts to 2.5, while "abc" leaves converted false and is stored as NaN.
    double number = value.toDouble(&converted);
    // NaN stands for "no value"; the protocol's check reports it.
    if (!converted)
        number = std::numeric_limits<double>::quiet_NaN();
    // The model emits nothing here itself; views are told when the accessor emits
    // parameter_changed.
    source->set_parameter_value(static_cast<std::size_t>(index.row()), number);
    return true;
}

QVariant FittingParameterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Titles are given for NameRole as well as the display role; row headers and other roles get
    // an empty string.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != NameRole))
        return QString();
    if (section == 0)
        //: Title of the column of fitting parameter names.
        //% "Name"
        return qtTrId("column-fitting-parameter-name");
    if (section == 1)
        //: Title of the column of fitting parameter values.
        //% "Value"
        return qtTrId("column-fitting-parameter-value");
    return QString();
}

Qt::ItemFlags FittingParameterModel::flags(const QModelIndex& index) const
{
    auto result = QAbstractTableModel::flags(index);
    // Editing is offered in the value column only, the one that setData() accepts.
    if (index.isValid() && index.column() == 1)
        result |= Qt::ItemIsEditable;
    return result;
}

QHash<int, QByteArray> FittingParameterModel::roleNames() const
{
    // These are the names by which QML delegates reach the roles; of the four, setData() accepts
    // only "value".
    return {
        {Qt::DisplayRole, QByteArrayLiteral("display")},
        {NameRole, QByteArrayLiteral("name")},
        {ValueRole, QByteArrayLiteral("value")},
        {TypeRole, QByteArrayLiteral("type")},
    };
}

} // namespace data
