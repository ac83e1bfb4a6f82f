#pragma once

#include <QAbstractTableModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data {

class FittingsParametersAccessor;

namespace detail {
class FittingParameterModelPrivate;
}

// The fitting parameters of one protocol or assay as a table: column 0 the
// name, column 1 the value with its unit (editable through ValueRole). It only
// observes the accessor: once that is gone it shows no rows.
class FittingParameterModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Roles {
        NameRole = Qt::UserRole + 1, // "name": column 0 the name, column 1 the shown value
        ValueRole,                   // "value": column 1 the value as a double
        TypeRole,                    // "type": the ParameterType
    };
    Q_ENUM(Roles)

    enum ParameterType {
        Base = 0,
        Derived = 1,
        Internal = 2,
        Limit = 3,
    };
    Q_ENUM(ParameterType)

    FittingParameterModel(std::weak_ptr<FittingsParametersAccessor> accessor, QObject* parent = nullptr);
    ~FittingParameterModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::unique_ptr<detail::FittingParameterModelPrivate> d;
};

} // namespace data
