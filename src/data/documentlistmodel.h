#pragma once

// The document list of one device model (its protocols or its assays) over
// the row store of its documents: a list base that fixes the roles
// (ProtocolListModel, AssayListModel), the row store DataModel<Document>, and
// a private part that does each Qt model operation and answers each row store
// notification. A class template without a meta-object: moc reads no
// templates, so each list is a thin Q_OBJECT class above it. The members are
// defined in documentlistmodelimpl.h and instantiated in the list's own
// source file.

#include "foundation/data/datamodel.h"

#include <QModelIndex>
#include <QVariant>

#include <memory>

namespace data {

template <typename ListBase, typename Document, template <typename List, typename Doc> class Private>
class DocumentListModel : public ListBase, public orv::foundation::data::DataModel<Document>
{
public:
    using ListPrivate = Private<DocumentListModel, Document>;

    DocumentListModel();
    ~DocumentListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Refused (false) unless 1 <= count and the rows lie inside the list.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void data_rows_adding_begins(int first, int last) override;
    void data_rows_added(int first, int last) override;
    void data_row_changed(int row) override;
    void data_rows_removing_begins(int first, int last) override;
    void data_rows_removed(int first, int last) override;

protected:
    ListPrivate& list_private() { return *d; }

private:
    std::unique_ptr<ListPrivate> d;
};

} // namespace data
