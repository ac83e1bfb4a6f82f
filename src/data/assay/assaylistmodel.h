#pragma once

#include "data/documentlistmembers.h"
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

namespace data::assay::detail {
template <typename Model, typename Assay>
struct AssayListPrivate;
}

// The members of the assay list `Model` over `Assay`, written as the last
// thing in its class; the bodies are ORV_DEFINE_DOCUMENT_LIST_MEMBERS. Assays
// enter only through the row store (the data manager's add_rows, a readout's
// emplace_row(0, protocol), an import): insertRows keeps Qt's default and
// inserts nothing.
#define ORV_ASSAY_LIST_MEMBERS(Model, Assay)                                                                           \
    using ListPrivate = data::assay::detail::AssayListPrivate<Model, Assay>;                                           \
                                                                                                                       \
public:                                                                                                                \
    ORV_DOCUMENT_LIST_MEMBERS(Model)
