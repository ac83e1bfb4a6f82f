#pragma once

#include "data/documentlistmodel.h"
#include "foundation/data/storableqabstractlistmodel.h"

#include <QByteArray>
#include <QHash>

namespace data::assay {

// The base of the assay list of each device model: it fixes the roles through
// which every assay list is read. The lists give rowCount() and data(). No
// meta-object of its own: the views see the concrete lists.
class AssayListModel : public orv::foundation::data::StorableQAbstractListModel
{
public:
    enum Role {
        IdRole = 257,           // "id": the assay's QUuid
        AssayRole = 258,        // "assay": the assay object, as the list's assay class
        LastModifiedRole = 259, // "last_modified": QDateTime
        NameRole = 260,         // "name": the name, or the translated untitled name
        TypeRole = 261,         // "type": the device model (CommonBase::Type)
    };

    using orv::foundation::data::StorableQAbstractListModel::StorableQAbstractListModel;
    ~AssayListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override = 0;
    QVariant data(const QModelIndex& index, int role) const override = 0;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace data::assay

namespace data::assay {

namespace detail {
template <typename Model, typename Assay>
struct AssayListPrivate;
}

// The assay list over `Assay`: the shape every device model's list shares,
// under that list's own Q_OBJECT class. Assays enter only through the row
// store (the data manager's add_rows, a readout's emplace_row(0, protocol),
// an import): insertRows keeps Qt's default and inserts nothing.
template <typename Assay>
using AssayList = DocumentListModel<AssayListModel, Assay, detail::AssayListPrivate>;

} // namespace data::assay
