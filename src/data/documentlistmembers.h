#pragma once

// The members that every document list (the protocols and the assays of each
// device model) declares and defines alike. moc reads no class templates, so
// each list is a Q_OBJECT class of its own; these macros write its members
// once. The class names its private part `ListPrivate` (a private template of
// its family) before the members; the bodies pass each operation on to it and
// expand in the list's own source file, where that template is complete.

#include <QModelIndex>
#include <QVariant>

#include <memory>

// The row store of the list over `Document` in `Namespace`, by the name
// Document##DataModel through which qt_metacast finds it. Stands outside
// every namespace.
#define ORV_DOCUMENT_ROW_STORE(Namespace, Document)                                                                    \
    namespace Namespace {                                                                                              \
    using Document##DataModel = orv::foundation::data::DataModel<Document>;                                            \
    }                                                                                                                  \
    Q_DECLARE_INTERFACE(Namespace::Document##DataModel, "orv::foundation::data::DataModel<" #Document ">")

// Construction, reading and the row store's notifications. Stands in the
// public part of the class and ends it.
#define ORV_DOCUMENT_LIST_MEMBERS(Model)                                                                               \
    Model();                                                                                                           \
    ~Model() override;                                                                                                 \
                                                                                                                       \
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;                                            \
    QVariant data(const QModelIndex& index, int role) const override;                                                  \
    /* Refused (false) unless 1 <= count and the rows lie inside the list. */                                          \
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;               \
                                                                                                                       \
    void data_rows_adding_begins(int first, int last) override;                                                        \
    void data_rows_added(int first, int last) override;                                                                \
    void data_row_changed(int row) override;                                                                           \
    void data_rows_removing_begins(int first, int last) override;                                                      \
    void data_rows_removed(int first, int last) override;                                                              \
                                                                                                                       \
private:                                                                                                               \
    std::unique_ptr<ListPrivate> d;

// The bodies of those members, inside the list's namespace.
#define ORV_DEFINE_DOCUMENT_LIST_MEMBERS(Model)                                                                        \
    Model::Model() : d(std::make_unique<ListPrivate>(this)) { d->watch_language(); }                                   \
                                                                                                                       \
    Model::~Model() = default;                                                                                         \
                                                                                                                       \
    int Model::rowCount(const QModelIndex& /*parent*/) const { return static_cast<int>(rows.size()); }                 \
                                                                                                                       \
    QVariant Model::data(const QModelIndex& index, int role) const { return d->data(index, role); }                    \
                                                                                                                       \
    bool Model::removeRows(int row, int count, const QModelIndex& /*parent*/) { return d->remove_rows(row, count); }   \
                                                                                                                       \
    void Model::data_rows_adding_begins(int first, int last) { beginInsertRows(QModelIndex(), first, last); }          \
                                                                                                                       \
    void Model::data_rows_added(int first, int last)                                                                   \
    {                                                                                                                  \
        endInsertRows();                                                                                               \
        d->connect_rows(first, last);                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    void Model::data_row_changed(int row) { d->announce_row_changed(row); }                                            \
                                                                                                                       \
    void Model::data_rows_removing_begins(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }        \
                                                                                                                       \
    void Model::data_rows_removed(int /*first*/, int /*last*/) { endRemoveRows(); }
