#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QModelIndex>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace data::protocol {

namespace pimrose {
class PimroseProtocol;
}

// The editable table of the standards of a single-sample protocol: one row
// per standard with its name, its concentration and the protocol's evaluation
// unit. It keeps no copy: every read asks the protocol, every change goes
// through the protocol's standard operations. The protocol holds it by value
// for its whole life and offers it to the views.
//
// Only a regression analysis has standards. In any other analysis the table
// has no rows and its operations do nothing; it resets whenever the analysis
// changes and whenever the protocol resets its standards.
class StandardsModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Role { NameRole = Qt::UserRole + 1, ValueRole, UnitRole };
    Q_ENUM(Role)

    explicit StandardsModel(pimrose::PimroseProtocol& protocol, QObject* parent = nullptr);
    ~StandardsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Name, concentration and unit.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The display role is the role of the index's column.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Concentrations (a value that is no number becomes NaN) and the unit of
    // every row; names are not edited here.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The column titles for every role; an empty text elsewhere.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    pimrose::PimroseProtocol& protocol() const { return *m_protocol; }

public slots:
    // A standard named after its number, concentration 1.
    void append();
    void pop();
    void remove(int row);

private:
    bool has_standards() const;

    pimrose::PimroseProtocol* m_protocol;
};

} // namespace data::protocol
