#pragma once

#include <QIdentityProxyModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data {

namespace detail {
struct PlateLayoutOverlayModelPrivate;
}

// A pending edit of a plate layout, shown over a PlateLayoutModel as if it
// were applied: the wells of the dragged rectangle show the chosen component
// with consecutive component rows, one row per replicate block of
// replicationX by replicationY wells, or are marked for deletion. Only a
// commit writes into the layout. With a source of any other kind the model
// only forwards.
class PlateLayoutOverlayModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        MarkedForDeletionRole = Qt::UserRole + 1000, // "marked_for_deletion"
        IsOverlayedRole,                             // "is_overlayed"
    };
    Q_ENUM(Role)

    explicit PlateLayoutOverlayModel(QObject* parent = nullptr);
    ~PlateLayoutOverlayModel() override;

    // A new source drops the overlay without a signal.
    void setSourceModel(QAbstractItemModel* source) override;
    // The source's wells with the overlay's assignments in place.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Starts an overlay at a well (a new one replaces a showing one). In
    // assign mode it starts only for a component of the protocol and a
    // component row of at least 0; delete mode works on single wells.
    Q_INVOKABLE void begin_overlay(int startRow, const QString& componentUuid, int componentRow, bool deleteMode,
                                   int replicationX, int replicationY);
    // Stretches the showing overlay from its first block to the well.
    Q_INVOKABLE void update_overlay(int row);
    // Writes the overlay into the layout and ends it. Assign mode: answers
    // the component row after the last one placed; otherwise -1. An
    // assignment asking for rows beyond the tables' row cap is refused whole
    // (logged, ended as a discard, -1).
    Q_INVOKABLE int commit_overlay();
    // Ends the overlay without writing.
    Q_INVOKABLE void discard_overlay();

private:
    std::unique_ptr<detail::PlateLayoutOverlayModelPrivate> d;
};

} // namespace data
