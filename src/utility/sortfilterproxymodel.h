#pragma once

#include <QSortFilterProxyModel>

#include <functional>

namespace utility {

// A sort-and-filter proxy whose row filter and order are functions set at run
// time. Both functions receive indexes of the source model; the filter gets
// column 0 of the row in question.
class SortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using FilterFunction = std::function<bool(const QModelIndex&)>;
    using LessThanFunction = std::function<bool(const QModelIndex&, const QModelIndex&)>;

    explicit SortFilterProxyModel(QObject* parent = nullptr);
    ~SortFilterProxyModel() override;

    // Replaces the filter and filters again; an empty function accepts every row.
    void set_filter_function(FilterFunction&& filter);
    // Replaces the order and filters and sorts again; an empty function
    // falls back to the base class's comparison of the sort role's data.
    void set_lt_sort_function(LessThanFunction&& less_than);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    FilterFunction m_filter;
    LessThanFunction m_less_than;
};

} // namespace utility
