#pragma once

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace data::protocol {

// The measurement methods of a ProtocolTypeModel, each once, at the first
// row that names it. Over any other source it shows nothing.
class ProtocolTypeMethodModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit ProtocolTypeMethodModel(QObject* parent = nullptr);
    ~ProtocolTypeMethodModel() override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
};

} // namespace data::protocol
