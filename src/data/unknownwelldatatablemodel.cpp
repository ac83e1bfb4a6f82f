/*
 * Presents sample identifiers and dilution factors as an editable table on top of the abstract
 * table model. A display request is first turned into the role of its view column, then answered
 * from the stored cell under that role's header. Reading and writing share the two header
 * constants, so both reach the same cell. Other roles go on to the base class.
 */
#include "data/unknownwelldatatablemodel.h"

#include <cmath>

namespace data {

namespace detail {

constexpr const char* unknown_id_header = "id";
constexpr const char* unknown_dilution_header = "dilution";

} // namespace detail

UnknownWellDataTableModel::UnknownWellDataTableModel(std::weak_ptr<Component> component, QObject* parent)
    : AbstractWellDataTableModel(std::move(component), parent)
{
}

int UnknownWellDataTableModel::columnCount(const QModelIndex& /*parent*/) const
{
    // Columns 1 and 2 carry the two cells; column 0 has an empty title in headerData().
    return 3;
}

QVariant UnknownWellDataTableModel::headerData(int section, Qt::Orientation orientation, int /*role*/) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case 1:
        //: Title of the column of sample identifiers.
        //% "ID"
        return qtTrId("column-title-identifier");
    case 2:
        //: Title of the column of sample dilution factors.
        //% "Dilution Factor"
        return qtTrId("dilution-factor");
    default: return QString();
    }
}

QVariant UnknownWellDataTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        role = role_for_column(index.column());
    if (role == IdRole || role == DilutionRole) {
        const char* header = role == IdRole ? detail::unknown_id_header : detail::unknown_dilution_header;
        return table_value(index, header).value_or(QVariant());
    }
    return AbstractWellDataTableModel::data(index, role);
}

bool UnknownWellDataTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    namespace values = orv::foundation::data::v1;
    // Unlike data(), this maps no view column to a role; the caller has to name the role itself.
    if (role == IdRole)
        return set_table_value(index, detail::unknown_id_header,
                               Table::Value{values::StringValue{value.toString().toStdString()}});
    if (role == DilutionRole) {
        // A dilution that is no positive number would spoil every result of the sample.
        const std::optional<double> dilution = number_of(value);
        // The isfinite test is needed beside the comparison: NaN <= 0.0 is false, so NaN would
        // otherwise pass, as would infinity.
        if (!dilution || !std::isfinite(*dilution) || *dilution <= 0.0)
            return false;
        return set_table_value(index, detail::unknown_dilution_header, number_cell(*dilution));
    }
    return AbstractWellDataTableModel::setData(index, value, role);
}

QHash<int, QByteArray> UnknownWellDataTableModel::roleNames() const
{
    auto names = AbstractWellDataTableModel::roleNames();
    names.insert(IdRole, "identifier");
    names.insert(DilutionRole, "dilution");
    return names;
}

UnknownWellDataTableModel::Row UnknownWellDataTableModel::default_row() const
{
    namespace values = orv::foundation::data::v1;
    // The cells stand in the order of the default sample table's headers, "id" then "dilution";
    // 1.0 passes the check in setData().
    return Row{Table::Value{values::StringValue{}}, Table::Value{values::DoubleValue{1.0}}};
}

} // namespace data
