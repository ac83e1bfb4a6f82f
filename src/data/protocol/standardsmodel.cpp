#include "data/protocol/standardsmodel.h"

namespace data::protocol {

StandardsModel::StandardsModel(pimrose::PimroseProtocol& protocol, QObject* parent)
    : QAbstractTableModel(parent), m_protocol(&protocol)
{
}

StandardsModel::~StandardsModel() = default;

int StandardsModel::rowCount(const QModelIndex& /*parent*/) const
{
    return 0;
}

int StandardsModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 0;
}

QVariant StandardsModel::data(const QModelIndex& /*index*/, int /*role*/) const
{
    return {};
}

} // namespace data::protocol
