/*
 * Filters and orders a source model through two callbacks given to the base proxy: one asks the
 * owner's predicate, the other compares two rows by the roles the owner named. The setters store
 * the new value, run the proxy again and then emit their signal, so callbacks and listeners read
 * the current state. Changes to the listed rows lead to a fresh search for a favourite, which is
 * signalled only when the answer flips.
 */
#include "data/documentsortfiltermodel.h"

#include <QDateTime>

namespace data {

namespace detail {

struct DocumentSortFilterModelPrivate
{
    DocumentSortFilterModel::SortingRoles roles;
    DocumentSortFilterModel::Predicate predicate;
    QString filter;
    DocumentSortFilterModel::SortingOption sorting = DocumentSortFilterModel::SortByDate;
    // The last answer of check_favorites(), kept so that it can tell a flip from a repeat.
    bool favorites_present = false;
};

} // namespace detail

DocumentSortFilterModel::DocumentSortFilterModel(SortingRoles&& roles, Predicate&& predicate, QObject* parent)
    : utility::SortFilterProxyModel(parent),
      d(std::make_unique<detail::DocumentSortFilterModelPrivate>())
{
    // Roles and predicate are stored before the callbacks are installed and the first sort runs,
    // since both callbacks read them.
    d->roles = std::move(roles);
    d->predicate = std::move(predicate);
    set_filter_function([this](const QModelIndex& source_index) { return document_accepted(source_index); });
    set_lt_sort_function(
        [this](const QModelIndex& left, const QModelIndex& right) { return document_less_than(left, right); });
    // Descending fits the initial SortByDate. set_sorting() returns early for that value, so the
    // first sort has to be requested here.
    sort(0, Qt::DescendingOrder);

    connect(this, &QAbstractItemModel::rowsInserted, this, &DocumentSortFilterModel::check_favorites);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &DocumentSortFilterModel::check_favorites);
    connect(this, &QAbstractItemModel::dataChanged, this, &DocumentSortFilterModel::check_favorites);
    connect(this, &QAbstractItemModel::modelReset, this, &DocumentSortFilterModel::check_favorites);
    // A new filter text re-filters through invalidate(), which tells the
    // views of a layout change, not of removed or inserted rows: the listed
    // favourites are counted again then too.
    connect(this, &QAbstractItemModel::layoutChanged, this, &DocumentSortFilterModel::check_favorites);
}

DocumentSortFilterModel::~DocumentSortFilterModel() = default;

QString DocumentSortFilterModel::filter() const
{
    return d->filter;
}

void DocumentSortFilterModel::set_filter(const QString& filter)
{
    if (filter == d->filter)
        return;
    // Stored before invalidate(), because document_accepted() reads the text from here while the
    // rows are filtered again.
    d->filter = filter;
    invalidate();
    emit filter_changed();
}

DocumentSortFilterModel::SortingOption DocumentSortFilterModel::sorting() const
{
    return d->sorting;
}

void DocumentSortFilterModel::set_sorting(SortingOption sorting)
{
    if (sorting == d->sorting)
        return;
    // Stored before sort(), because document_less_than() chooses between name and date by this
    // value.
    d->sorting = sorting;
    sort(0, sorting == SortByDate ? Qt::DescendingOrder : Qt::AscendingOrder);
    emit sorting_changed();
}

bool DocumentSortFilterModel::group_favorites() const
{
    return d->favorites_present;
}

bool DocumentSortFilterModel::document_accepted(const QModelIndex& source_index) const
{
    // Without a predicate every document is listed.
    return !d->predicate || d->predicate(d->filter, source_index);
}

bool DocumentSortFilterModel::document_less_than(const QModelIndex& left, const QModelIndex& right) const
{
    // With A a favourite and B not, descending order asks whether B is less than A and ascending
    // order whether A is less than B. Both get true, so A comes first either way. Rows with equal
    // flags fall through to the name or date.
    if (d->roles.favourite_role) {
        const bool left_favourite = left.data(*d->roles.favourite_role).toBool();
        const bool right_favourite = right.data(*d->roles.favourite_role).toBool();
        // Favourites go first whichever way the list is sorted: descending
        // order places L before R when R is less than L.
        if (left_favourite != right_favourite)
            return sortOrder() == Qt::DescendingOrder ? right_favourite : left_favourite;
    }
    if (d->sorting != SortByDate) {
        // Names that differ only in case, such as "Assay" and "assay", count as equal: neither is
        // less.
        return QString::compare(left.data(d->roles.name_role).toString(), right.data(d->roles.name_role).toString(),
                                Qt::CaseInsensitive) < 0;
    }
    // The older document is the lesser one; the descending order set for dates turns this into
    // newest first.
    return left.data(d->roles.date_role).toDateTime() < right.data(d->roles.date_role).toDateTime();
}

void DocumentSortFilterModel::check_favorites()
{
    bool present = false;
    if (d->roles.favourite_role) {
        // Counts the proxy's own rows, not the source's, so a favourite hidden by the filter does
        // not count. The loop stops at the first one found.
        const int count = rowCount();
        for (int row = 0; row < count && !present; ++row)
            present = index(row, 0).data(*d->roles.favourite_role).toBool();
    }
    if (present == d->favorites_present)
        return;
    // Stored before the signal, so a listener that reads group_favorites() gets the new answer.
    d->favorites_present = present;
    emit group_favorites_changed();
}

} // namespace data
