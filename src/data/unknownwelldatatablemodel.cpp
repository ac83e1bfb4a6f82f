#include "data/unknownwelldatatablemodel.h"

namespace data {

UnknownWellDataTableModel::UnknownWellDataTableModel(std::weak_ptr<Component> component, QObject* parent)
    : AbstractWellDataTableModel(std::move(component), parent)
{
}

int UnknownWellDataTableModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 3;
}

UnknownWellDataTableModel::Row UnknownWellDataTableModel::default_row() const
{
    namespace values = orv::foundation::data::v1;
    return Row{Table::Value{values::StringValue{}}, Table::Value{values::DoubleValue{1.0}}};
}

} // namespace data
