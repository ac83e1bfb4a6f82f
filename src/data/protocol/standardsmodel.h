#pragma once

#include <QAbstractTableModel>
#include <QModelIndex>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace data::protocol {

namespace pimrose {
class PimroseProtocol;
}

// The table of the standards of a single-sample protocol, one row per
// standard. Its protocol holds it by value for its whole life and offers it
// to the views; it has no rows or columns yet.
class StandardsModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit StandardsModel(pimrose::PimroseProtocol& protocol, QObject* parent = nullptr);
    ~StandardsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    pimrose::PimroseProtocol& protocol() const { return *m_protocol; }

private:
    pimrose::PimroseProtocol* m_protocol;
};

} // namespace data::protocol
