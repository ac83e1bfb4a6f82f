#pragma once

#include "data/dataenums.h"
#include "foundation/data/module/v3/table.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <utility>
#include <vector>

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
// cleared by every operation that meets them. Component identifiers cross
// this interface as UUID text; a text that does not parse names no component.
class PlateLayoutModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Role {
        IdRole = Qt::UserRole + 1, // "component_id": the raw identifier cell as text
        NameRole,                  // "component_name"
        RowIndexRole,              // "row_index": the raw row cell, -1 without one
        AssignedRole,              // "assigned": whether the well resolves
        LabelRole,                 // "label"
        ColorRole,                 // "color": "transparent" for an unassigned well
        NeighborMaskRole,          // "neighbor_mask": NeighborDirection bits
        ConfigTypeRole,            // "config_type"
        ConfigRole,                // "config": the component's settings as a map
        RowDataRole,               // "row_data": the component row, header to value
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
    // Every role of a well, display first: the role list of every change
    // notification of the model.
    static QList<int> well_roles();

    // How many item rows of the table (also beyond the wells) name that
    // component and that component row; 0 for an identifier that does not parse.
    int reference_count(const QString& component_id, int row) const;
    // Assigns each well of the (well, component row) pairs, in order; pairs
    // with a negative component row are skipped. One announcement of all wells.
    void set_assignments(const QString& component_id, const std::vector<std::pair<int, int>>& assignments);
    // Clears the listed wells; one announcement of all wells.
    void clear_assignments(const std::vector<int>& rows);
    // Removes rows of a component's table and renumbers the wells of that
    // component so that they keep pointing at the same rows. Rows outside the
    // table are ignored; false when none is left or the component is unknown.
    bool remove_component_rows_and_reindex(const QString& component_id, std::vector<int> rows);

public slots:
    // Assigns well `row`; an identifier that does not parse clears the well.
    // An assignment that does not resolve is cleared again at once.
    void set_assignment(int row, const QString& component_id, int row_index);
    // True when the well had an assignment.
    bool clear_assignment(int row);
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
