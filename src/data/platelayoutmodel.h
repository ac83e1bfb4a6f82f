#pragma once

#include "foundation/data/module/v3/table.h"

#include <QAbstractListModel>

#include <memory>

namespace data {

namespace protocol {
class PlateProtocol;
}

namespace detail {
struct PlateLayoutModelPrivate;
}

// One row per well of a plate protocol, row-major, over the protocol's layout
// table: each well is empty or assigned to one row of one component
// ("component_id" and "row" cells). Every well either resolves to an existing
// component row or has both cells empty; assignments that stop resolving are
// cleared.
class PlateLayoutModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        RowIndexRole,
        AssignedRole,
        LabelRole,
        ColorRole,
        NeighborMaskRole,
        ConfigTypeRole,
        ConfigRole,
        RowDataRole,
    };
    Q_ENUM(Role)

    // Adds the "component_id" and "row" headers the table lacks, fits its
    // rows to the protocol's well count and clears wells that do not resolve,
    // all without a signal. The protocol is the Qt parent; a null table makes
    // an empty model.
    PlateLayoutModel(protocol::PlateProtocol* protocol, orv::foundation::data::module::v3::Table* layout);
    ~PlateLayoutModel() override;

    protocol::PlateProtocol* protocol() const;

    // The protocol's well count when there is a table and `parent` is invalid.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Re-checks every well after the protocol's components changed: clears
    // wells that no longer resolve, announces all wells, and emits
    // layout_mutated() when a well lost its assignment.
    void components_changed();

signals:
    // The layout table was changed through this model.
    void layout_mutated();

private:
    std::unique_ptr<detail::PlateLayoutModelPrivate> d;
};

} // namespace data
