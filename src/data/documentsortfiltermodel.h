#pragma once

#include "utility/sortfilterproxymodel.h"

#include <QModelIndex>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace data {

namespace detail {
struct DocumentSortFilterModelPrivate;
}

// The proxy behind every list of stored documents (protocols, assays) in the
// views: it keeps the documents that match the search text, orders them by
// date (newest first) or by name (A to Z) with favourites always on top, and
// tells the views whether any favourite is listed, so that they can show the
// favourites under their own section. Its owner names the roles of the source
// that carry the favourite flag, the modification time and the name, and
// gives the predicate that decides whether a document matches the text.
class DocumentSortFilterModel : public utility::SortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString filter READ filter WRITE set_filter NOTIFY filter_changed FINAL)
    Q_PROPERTY(SortingOption sorting READ sorting WRITE set_sorting NOTIFY sorting_changed FINAL)
    Q_PROPERTY(bool groupFavorites READ group_favorites NOTIFY group_favorites_changed FINAL)

public:
    enum SortingOption {
        SortByDate = 0,
        SortByName = 1,
    };
    Q_ENUM(SortingOption)

    struct SortingRoles
    {
        // Read as a boolean; absent for lists without favourites.
        std::optional<int> favourite_role;
        // Read as a QDateTime: the modification time.
        int date_role = 0;
        // Read as text: the name.
        int name_role = 0;
    };

    // Whether the document at the source index matches the filter text.
    using Predicate = std::function<bool(const QString& filter, const QModelIndex& source_index)>;

    DocumentSortFilterModel(SortingRoles&& roles, Predicate&& predicate, QObject* parent = nullptr);
    ~DocumentSortFilterModel() override;

    QString filter() const;
    // An equal text (compared exactly) changes nothing.
    void set_filter(const QString& filter);
    SortingOption sorting() const;
    // By date sorts newest first, by name from A to Z.
    void set_sorting(SortingOption sorting);
    // Whether a favourite is among the listed (filtered) rows; always false
    // without a favourite role.
    bool group_favorites() const;

signals:
    void filter_changed();
    void sorting_changed();
    void group_favorites_changed();

private:
    bool document_accepted(const QModelIndex& source_index) const;
    bool document_less_than(const QModelIndex& left, const QModelIndex& right) const;
    void check_favorites();

    std::unique_ptr<detail::DocumentSortFilterModelPrivate> d;
};

} // namespace data
