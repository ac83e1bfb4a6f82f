/*
 * Holds two replaceable functions that the base class reaches through its filterAcceptsRow and
 * lessThan hooks. Each setter stores its function before invalidating, so that the rows are judged
 * again by the new one.
 */
#include "utility/sortfilterproxymodel.h"

namespace utility {

SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

SortFilterProxyModel::~SortFilterProxyModel() = default;

void SortFilterProxyModel::set_filter_function(FilterFunction&& filter)
{
    m_filter = std::move(filter);
    invalidateFilter();
}

void SortFilterProxyModel::set_lt_sort_function(LessThanFunction&& less_than)
{
    m_less_than = std::move(less_than);
    invalidate();
}

bool SortFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    if (!m_filter)
        return true;
    return m_filter(sourceModel()->index(source_row, 0, source_parent));
}

bool SortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // While a function is set the base comparison is bypassed, and with it the sort role and case
    // sensitivity settings.
    if (m_less_than)
        return m_less_than(left, right);
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace utility
