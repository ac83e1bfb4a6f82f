/*
 * Shows a pending edit of a plate on top of its source model and writes it to the layout only on
 * commit. begin_overlay() fixes the first block and, like update_overlay(), runs update(), which
 * rebuilds two vectors indexed by well: which wells are covered and which component row each gets.
 * data() reads them through effective(), so names, colours and neighbour flags follow the drag.
 * commit_overlay() hands the covered wells to the layout and then discards the overlay. A reset of
 * the source or a change of its row count ends the overlay, because the vectors are sized to the
 * wells.
 */
#include "data/platelayoutoverlaymodel.h"

#include "data/abstractwelldatatablemodel.h"
#include "data/dataenums.h"
#include "data/platelayoutmodel.h"
#include "data/protocol/plateprotocol.h"
#include "data/resulttablehelpers.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace data {

namespace detail {

// Holds the overlay's state and calculations. An idle overlay is what reset() leaves: inactive,
// with both vectors empty.
struct PlateLayoutOverlayModelPrivate
{
    using Uuid = boost::uuids::uuid;
    using Component = orv::foundation::data::module::v1::WellDataTableComponent;

    // What a well shows: the overlay's assignment where it covers the well,
    // else the layout's.
    struct Assignment
    {
        bool assigned = false;
        QString id;
        int row = -1;
    };

    // Back pointer to the owning model, set in its constructor body; not owned.
    PlateLayoutOverlayModel* model;
    std::vector<QMetaObject::Connection> source_connections;

    bool active = false;
    // Well at the top left corner of the first block; it stays put while the pointer moves.
    int anchor = -1;
    int current = -1;
    QString component_id;
    int first_row = -1;
    bool delete_mode = false;
    // Block width and height in wells, at least 1 once begin_overlay() has set them, so they can
    // serve as divisors.
    int replication_x = 1;
    int replication_y = 1;
    // While this is false the blocks are numbered row by row, whatever `horizontal` says.
    bool axis_locked = false;
    bool horizontal = true;
    std::vector<bool> mask;
    // Component row per well, same length as mask; -1 for a well that is uncovered, marked for
    // deletion or numbered past the int range.
    std::vector<int> targets;

    PlateLayoutModel* layout() const { return qobject_cast<PlateLayoutModel*>(model->sourceModel()); }

    protocol::PlateProtocol* plate() const
    {
        const PlateLayoutModel* source = layout();
        return source ? source->protocol() : nullptr;
    }

    // The plate's column count, or 0 without a layout source and protocol.
    int plate_columns() const
    {
        const protocol::PlateProtocol* protocol = plate();
        return protocol ? protocol->plate_layout_column_count() : 0;
    }

    static std::optional<Uuid> parse_id(const QString& text)
    {
        const auto parsed = orv::foundation::data::record::parse_uuid_text(text.toStdString());
        return parsed ? std::optional<Uuid>(*parsed) : std::nullopt;
    }

    // A showing overlay may still cover no well, for instance when a block is larger than the
    // plate and place() skips it.
    bool showing() const { return active && !mask.empty(); }
    bool covered(int well) const { return well >= 0 && static_cast<std::size_t>(well) < mask.size() && mask[static_cast<std::size_t>(well)]; }

    // Sends no signal; a caller that had something on show has to call refresh() itself.
    void reset()
    {
        active = false;
        anchor = -1;
        current = -1;
        component_id.clear();
        first_row = -1;
        delete_mode = false;
        replication_x = 1;
        replication_y = 1;
        axis_locked = false;
        horizontal = true;
        mask.clear();
        targets.clear();
    }

    // The layout's roles, then the overlay's own.
    static QList<int> refresh_roles()
    {
        return PlateLayoutModel::well_roles()
               << PlateLayoutOverlayModel::MarkedForDeletionRole << PlateLayoutOverlayModel::IsOverlayedRole;
    }

    // Announces all the wells and not just the covered ones: a shrinking drag gives wells back to
    // the layout, and the neighbour flags change just outside the rectangle too.
    void refresh() const
    {
        if (const int rows = model->rowCount(); rows > 0)
            emit model->dataChanged(model->index(0, 0), model->index(rows - 1, 0), refresh_roles());
    }

    void discard()
    {
        if (!showing())
            return;
        reset();
        refresh();
    }

    Assignment effective(int well) const
    {
        // Without a source the row count is 0, so this check also returns before the source
        // pointer is used below.
        if (well < 0 || well >= model->rowCount())
            return {};
        // A covered well does not fall through to the layout: one marked for deletion, or without
        // a row number, shows as empty.
        if (covered(well)) {
            const int target = targets[static_cast<std::size_t>(well)];
            if (delete_mode || target < 0)
                return {};
            return {true, component_id, target};
        }
        const QAbstractItemModel* source = model->sourceModel();
        const QModelIndex index = source->index(well, 0);
        if (!source->data(index, PlateLayoutModel::AssignedRole).toBool())
            return {};
        return {true, source->data(index, PlateLayoutModel::IdRole).toString(),
                source->data(index, PlateLayoutModel::RowIndexRole).toInt()};
    }

    std::shared_ptr<Component> component_of(const Assignment& assignment) const
    {
        const protocol::PlateProtocol* protocol = plate();
        if (!assignment.assigned || !protocol)
            return nullptr;
        const auto id = parse_id(assignment.id);
        return id ? protocol->find_component_by_uuid(*id) : nullptr;
    }

    // Sets a flag for each side where the adjoining well has the same component and the same
    // component row. The neighbours are read through effective(), so pending wells and wells of
    // the layout join up.
    int neighbor_mask(int well, const Assignment& assignment) const
    {
        const int columns = plate_columns();
        if (!assignment.assigned || columns < 1)
            return NoNeighbors;
        const int wells = model->rowCount();
        const int plate_row = well / columns;
        const int plate_column = well % columns;
        const auto matches = [&](int other) {
            const Assignment neighbour = effective(other);
            return neighbour.assigned && neighbour.id == assignment.id && neighbour.row == assignment.row;
        };
        NeighborDirections result;
        if (plate_row >= 1 && matches(well - columns))
            result |= TopNeighbor;
        if (plate_column + 1 < columns && well + 1 < wells && matches(well + 1))
            result |= RightNeighbor;
        if (plate_row + 1 < wells / columns && matches(well + columns))
            result |= BottomNeighbor;
        // With 12 columns, well 12 is row 1, column 0: its left side is not looked up, since well
        // 11 ends the row above.
        if (plate_column > 0 && matches(well - 1))
            result |= LeftNeighbor;
        // Four bits: the flags fit an int, the type the views read.
        return static_cast<int>(result.toInt());
    }

    // Along one axis: how many blocks of `size` cover the distance `delta`
    // from the anchor block (truncating division).
    static qint64 block_count(qint64 delta, qint64 size)
    {
        if (delta == 0)
            return 1;
        // The anchor well is its block's top left corner, so a move left or up leaves the block at
        // once. With size 2, a delta of 3 gives 3 / 2 + 1 = 2 blocks, -1 gives 0 / 2 + 2 = 2 and
        // -3 gives 2 / 2 + 2 = 3, the anchor block included.
        return delta > 0 ? delta / size + 1 : (-delta - 1) / size + 2;
    }

    static qint64 sign_of(qint64 value) { return (value > 0) - (value < 0); }

    // Decides the drag direction on the first move out of the anchor block.
    void decide_axis(int anchor_well, int pointer, int columns, int wells)
    {
        // Measured from the last pointer well, not from the anchor, so the latest move decides.
        const int previous = current < 0 || current >= wells ? anchor_well : current;
        if (pointer == previous)
            return;
        axis_locked = true;
        const int pointer_row = pointer / columns;
        const int pointer_column = pointer % columns;
        const int previous_row = previous / columns;
        const int previous_column = previous % columns;
        // A straight move decides by itself; on a diagonal the longer side wins and a tie goes to
        // horizontal. With 12 columns, going from well 0 to well 13 is one row and one column, so
        // horizontal.
        if (pointer_row == previous_row)
            horizontal = true;
        else if (pointer_column == previous_column)
            horizontal = false;
        else
            horizontal = std::abs(pointer_column - previous_column) >= std::abs(pointer_row - previous_row);
    }

    // Recomputes the covered wells from the anchor to well `target`. Block
    // positions are computed in 64 bits: the replication comes from the
    // views as any int.
    void update(int target)
    {
        const int wells = model->rowCount();
        const int columns = plate_columns();
        if (wells < 1 || columns < 1)
            return;
        const int last = wells < 2 ? 0 : wells - 1;
        const int anchor_well = std::clamp(anchor, 0, last);
        const int pointer = std::clamp(target, 0, last);
        // Both vectors start over on each update, so wells that the drag has left show the
        // layout's assignment again.
        mask.assign(static_cast<std::size_t>(wells), false);
        targets.assign(static_cast<std::size_t>(wells), -1);

        const qint64 width = replication_x;
        const qint64 height = replication_y;
        const qint64 anchor_row = anchor_well / columns;
        const qint64 anchor_column = anchor_well % columns;
        const qint64 dy = pointer / columns - anchor_row;
        const qint64 dx = pointer % columns - anchor_column;
        const bool in_anchor_block = dy >= 0 && dy < height && dx >= 0 && dx < width;
        if (in_anchor_block) {
            // Back in the first block the direction is open again, so the next move out of it can
            // choose the other axis.
            axis_locked = false;
            current = pointer;
        } else if (!axis_locked && pointer != anchor_well) {
            // Has to run before `current` is overwritten at the end, because it compares with the
            // previous pointer well.
            decide_axis(anchor_well, pointer, columns, wells);
        }

        // Example with 12 columns, anchor well 0, blocks of 2 by 1, first_row 0 and pointer well
        // 17 (row 1, column 5): dx is 5 and dy is 1, so 3 blocks across and 2 down. Numbering
        // along the rows gives 0, 1, 2 above and 3, 4, 5 below; numbering down the columns gives
        // 0, 2, 4 above and 1, 3, 5 below.
        const qint64 across = block_count(dx, width);
        const qint64 down = block_count(dy, height);
        const qint64 step_x = sign_of(dx) * width;
        const qint64 step_y = sign_of(dy) * height;
        const qint64 plate_rows = wells / columns;
        qint64 placed = 0;
        const auto place = [&](qint64 i, qint64 j) {
            const qint64 top = anchor_row + j * step_y;
            const qint64 left = anchor_column + i * step_x;
            // A block that would leave the plate is skipped and takes no number.
            if (top < 0 || left < 0 || top + height > plate_rows || left + width > columns)
                return;
            // A number past the int range is given to no well (and the one
            // after the last must fit an int too).
            const qint64 number = qint64{first_row} + placed;
            const bool numbered = !delete_mode && number < std::numeric_limits<int>::max();
            const int row_number = numbered ? static_cast<int>(number) : -1;
            for (qint64 r = top; r < top + height; ++r) {
                for (qint64 c = left; c < left + width; ++c) {
                    const auto well = static_cast<std::size_t>(r * columns + c);
                    // Set even without a row number, so that highest_asked_row() can count the
                    // well.
                    mask[well] = true;
                    targets[well] = row_number;
                }
            }
            if (!delete_mode)
                ++placed;
        };
        // Only the loop order differs: the inner loop is the direction in which the numbers run.
        if (axis_locked && !horizontal) {
            for (qint64 i = 0; i < across; ++i)
                for (qint64 j = 0; j < down; ++j)
                    place(i, j);
        } else {
            for (qint64 j = 0; j < down; ++j)
                for (qint64 i = 0; i < across; ++i)
                    place(i, j);
        }
        current = pointer;
        refresh();
    }

    std::vector<int> covered_wells() const
    {
        std::vector<int> wells;
        for (std::size_t well = 0; well < mask.size(); ++well)
            if (mask[well])
                wells.push_back(static_cast<int>(well));
        return wells;
    }

    // Clears the covered wells, then removes the component rows that no well
    // uses any more and that hold nothing, renumbering the rest.
    void commit_deletion(PlateLayoutModel& layout_model) const
    {
        // Collected before the wells are cleared, because afterwards the layout no longer tells
        // which rows they used. Read from the layout itself, since this model already shows the
        // covered wells as empty. The set drops the repeats that replicates bring.
        std::map<QString, std::set<int>> used_rows;
        const std::vector<int> wells = covered_wells();
        for (const int well : wells) {
            const QModelIndex index = layout_model.index(well);
            if (!layout_model.data(index, PlateLayoutModel::AssignedRole).toBool())
                continue;
            const QString id = layout_model.data(index, PlateLayoutModel::IdRole).toString();
            const int row = layout_model.data(index, PlateLayoutModel::RowIndexRole).toInt();
            if (!id.isEmpty() && row >= 0)
                used_rows[id].insert(row);
        }
        layout_model.clear_assignments(wells);
        protocol::PlateProtocol* protocol = layout_model.protocol();
        for (const auto& [id, rows] : used_rows) {
            const auto uuid = parse_id(id);
            if (!uuid || !protocol)
                continue;
            std::vector<int> unused;
            for (const int row : rows)
                if (layout_model.reference_count(id, row) == 0 && protocol->is_component_row_prunable(*uuid, row))
                    unused.push_back(row);
            // One call per component with all its rows: after a renumbering, row numbers collected
            // earlier would no longer fit.
            if (!unused.empty())
                layout_model.remove_component_rows_and_reindex(id, unused);
        }
    }

    // The highest component row the covered wells ask for, counted in 64
    // bits: a block numbered past the int range carries no row but still
    // asks for one; -1 without covered wells.
    qint64 highest_asked_row() const
    {
        qint64 highest = -1;
        for (const int well : covered_wells()) {
            const int row = targets[static_cast<std::size_t>(well)];
            highest = std::max<qint64>(highest, row < 0 ? qint64{std::numeric_limits<int>::max()} : row);
        }
        return highest;
    }

    // The tables stop growing at max_rows, so wells numbered past it would
    // point at rows that do not exist: such a commit is refused whole.
    bool refuse_beyond_table_cap() const
    {
        const qint64 highest = highest_asked_row();
        // `highest` counts from zero, so highest + 1 is the table length needed; without covered
        // wells that is 0 and passes.
        if (highest + 1 <= AbstractWellDataTableModel::max_rows)
            return false;
        const auto component = component_of({true, component_id, 0});
        const std::string name = component ? component->name : component_id.toStdString();
        orv::foundation::logging::detail::logger(log_c_app())
            ->warn("Plate layout not changed: component \"{}\" would need rows {} to {}, but its table holds at "
                   "most {} rows.",
                   name, qint64{first_row} + 1, highest + 1, AbstractWellDataTableModel::max_rows);
        return true;
    }

    // Grows the component's table for the targets, then assigns them; the
    // component row after the last target, or -1 without targets or when
    // the rows asked for pass the tables' row cap.
    int commit_assignment(PlateLayoutModel& layout_model) const
    {
        // Runs before any edit, so a refusal leaves the table and the wells as they were.
        if (refuse_beyond_table_cap())
            return -1;
        std::vector<std::pair<int, int>> pairs;
        int last_row = -1;
        for (const int well : covered_wells()) {
            const int row = targets[static_cast<std::size_t>(well)];
            if (row < 0)
                continue;
            pairs.emplace_back(well, row);
            last_row = std::max(last_row, row);
        }
        // Copied: the signals of the edits below may end the overlay.
        const QString id = component_id;
        protocol::PlateProtocol* protocol = layout_model.protocol();
        // The table grows before the wells point into it. With targets 2, 3 and 4 it needs 5 rows,
        // and 5 is also the answer: the row where a following overlay can go on.
        if (const auto uuid = parse_id(id); last_row >= 0 && uuid && protocol)
            protocol->ensure_component_rows(*uuid, last_row + 1);
        layout_model.set_assignments(id, pairs);
        return last_row >= 0 ? last_row + 1 : -1;
    }
};

} // namespace detail

PlateLayoutOverlayModel::PlateLayoutOverlayModel(QObject* parent)
    : QIdentityProxyModel(parent), d(std::make_unique<detail::PlateLayoutOverlayModelPrivate>())
{
    d->model = this;
}

PlateLayoutOverlayModel::~PlateLayoutOverlayModel() = default;

void PlateLayoutOverlayModel::setSourceModel(QAbstractItemModel* source)
{
    if (source == sourceModel())
        return;
    for (const auto& connection : d->source_connections)
        disconnect(connection);
    d->source_connections.clear();
    d->reset();
    // The base class connects its own handlers here, ahead of those below. Qt calls slots in the
    // order of connection, so the proxy has passed on inserted or removed rows before discard()
    // reads the row count and refreshes.
    QIdentityProxyModel::setSourceModel(source);
    if (!source)
        return;
    const auto discard = [this] { d->discard(); };
    d->source_connections = {
        connect(source, &QAbstractItemModel::modelReset, this, discard),
        connect(source, &QAbstractItemModel::rowsRemoved, this, discard),
        connect(source, &QAbstractItemModel::rowsInserted, this, discard),
        // The layout changed underneath: effective values and masks are re-read.
        connect(source, &QAbstractItemModel::dataChanged, this, [this] {
            if (d->showing())
                d->refresh();
        }),
    };
}

// Answers the layout's roles from the effective assignment instead of forwarding them, because the
// source knows nothing of the overlay. Roles not listed go to the base class.
QVariant PlateLayoutOverlayModel::data(const QModelIndex& index, int role) const
{
    const QModelIndex source_index = mapToSource(index);
    if (!source_index.isValid())
        return {};
    const int well = source_index.row();
    const auto assignment = d->effective(well);
    const auto component = d->component_of(assignment);
    switch (role) {
    case Qt::DisplayRole:
    case PlateLayoutModel::NameRole: return component ? QString::fromStdString(component->name) : QString();
    case PlateLayoutModel::IdRole: return assignment.assigned ? QVariant(assignment.id) : QVariant();
    case PlateLayoutModel::RowIndexRole: return assignment.assigned ? assignment.row : -1;
    case PlateLayoutModel::AssignedRole: return assignment.assigned;
    case PlateLayoutModel::LabelRole: return component ? QString::fromStdString(component->label) : QString();
    case PlateLayoutModel::ColorRole:
        return component ? QString::fromStdString(component->color_hex) : QStringLiteral("transparent");
    case PlateLayoutModel::NeighborMaskRole: return d->neighbor_mask(well, assignment);
    case PlateLayoutModel::ConfigTypeRole: return component ? type_of(component->config) : 0;
    case PlateLayoutModel::ConfigRole: return component ? to_qvariantmap(component->config) : QVariantMap();
    case PlateLayoutModel::RowDataRole:
        return component ? to_qvariantmap(component->table, assignment.row) : QVariantMap();
    case MarkedForDeletionRole: return d->delete_mode && d->covered(well);
    case IsOverlayedRole: return d->covered(well);
    default: return QIdentityProxyModel::data(index, role);
    }
}

QHash<int, QByteArray> PlateLayoutOverlayModel::roleNames() const
{
    auto names = QIdentityProxyModel::roleNames();
    names.insert(MarkedForDeletionRole, "marked_for_deletion");
    names.insert(IsOverlayedRole, "is_overlayed");
    return names;
}

void PlateLayoutOverlayModel::begin_overlay(int startRow, const QString& componentUuid, int componentRow,
                                            bool deleteMode, int replicationX, int replicationY)
{
    // Remembered before reset() clears it: a start that fails must still repaint the wells of the
    // overlay it was to replace.
    const bool was_showing = d->showing();
    d->reset();
    const auto stop = [&] {
        if (was_showing)
            d->refresh();
    };
    const int wells = rowCount();
    const int columns = d->plate_columns();
    if (!d->layout() || wells < 1 || columns < 1)
        return stop();
    const int last = wells < 2 ? 0 : wells - 1;
    const int start = std::clamp(startRow, 0, last);
    // Delete mode always works on single wells.
    const int width = replicationX >= 2 && !deleteMode ? replicationX : 1;
    const int height = replicationY >= 2 && !deleteMode ? replicationY : 1;

    // The first block is moved left or up until it lies on the plate.
    const qint64 plate_rows = wells / columns;
    // With 96 wells in 12 columns, start 95 is row 7, column 11. A 2 by 2 block allows at most row
    // 6 and column 10, so the anchor is 6 * 12 + 10 = 82 and the block covers 82, 83, 94 and 95. A
    // block larger than the plate gets position 0 on that axis.
    const qint64 anchor_row = std::min<qint64>(start / columns, std::max<qint64>(plate_rows - height, 0));
    const qint64 anchor_column = std::min<qint64>(start % columns, std::max<qint64>(qint64{columns} - width, 0));
    if (!deleteMode) {
        // Not null here: plate_columns() is 0 without a protocol, and that has already stopped the
        // start.
        const protocol::PlateProtocol* protocol = d->plate();
        const auto id = detail::PlateLayoutOverlayModelPrivate::parse_id(componentUuid);
        if (componentRow < 0 || componentUuid.isEmpty() || !id || !protocol->find_component_by_uuid(*id))
            return stop();
    }

    d->active = true;
    d->anchor = static_cast<int>(anchor_row * columns + anchor_column);
    d->current = d->anchor;
    d->component_id = componentUuid;
    d->first_row = componentRow;
    d->delete_mode = deleteMode;
    d->replication_x = width;
    d->replication_y = height;
    d->mask.assign(static_cast<std::size_t>(wells), false);
    d->targets.assign(static_cast<std::size_t>(wells), -1);
    d->axis_locked = false;
    d->horizontal = true;
    // Takes the well asked for, not the shifted anchor. The refresh inside also repaints what a
    // replaced overlay showed.
    d->update(start);
}

void PlateLayoutOverlayModel::update_overlay(int row)
{
    if (d->showing())
        d->update(row);
}

int PlateLayoutOverlayModel::commit_overlay()
{
    PlateLayoutModel* layout = d->layout();
    if (!layout || !d->showing())
        return -1;
    int next_row = -1;
    if (d->delete_mode)
        d->commit_deletion(*layout);
    else
        next_row = d->commit_assignment(*layout);
    // Ends the overlay after a refused assignment too. If signals from the edits have already
    // ended it, discard() finds nothing to do.
    d->discard();
    return next_row;
}

void PlateLayoutOverlayModel::discard_overlay()
{
    d->discard();
}

} // namespace data
