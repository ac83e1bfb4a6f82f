// The proxy behind the document lists of the views: favourites first in both
// orders, names without regard to case, the newest first, the filter through
// the owner's predicate, its change signals, and whether favourites are
// listed, over a plain item model and over the real list of Pimrose protocols.
#include "data/documentsortfiltermodel.h"

#include "data/protocol/pimrose/pimroseprotocolmodel.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace document_sort_filter_test {
namespace {

using data::DocumentSortFilterModel;

constexpr int date_role = 259;
constexpr int name_role = 260;
constexpr int starred_role = 261;

// As the controllers match: the name contains the text, ignoring case.
bool name_contains(const QString& filter, const QModelIndex& index)
{
    return index.data(name_role).toString().contains(filter, Qt::CaseInsensitive);
}

QDateTime day(int number)
{
    return QDateTime(QDate(2026, 3, number), QTime(9, 0), QTimeZone::utc());
}

std::unique_ptr<DocumentSortFilterModel> make_proxy(bool with_favourites)
{
    DocumentSortFilterModel::SortingRoles roles;
    if (with_favourites)
        roles.favourite_role = starred_role;
    roles.date_role = date_role;
    roles.name_role = name_role;
    return std::make_unique<DocumentSortFilterModel>(std::move(roles), name_contains, nullptr);
}

std::vector<std::string> listed_names(const QAbstractItemModel& proxy)
{
    std::vector<std::string> names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names.push_back(proxy.index(row, 0).data(name_role).toString().toStdString());
    return names;
}

class DocumentSortFilterTest : public ::testing::Test
{
protected:
    void add(const char* name, int day_number, bool starred = false)
    {
        auto* item = new QStandardItem;
        item->setData(QString::fromUtf8(name), name_role);
        item->setData(day(day_number), date_role);
        item->setData(starred, starred_role);
        source.appendRow(item);
    }

    // The proxy over the source, wrapped in the model tester.
    DocumentSortFilterModel& over_source(bool with_favourites = true)
    {
        proxy = make_proxy(with_favourites);
        proxy->setSourceModel(&source);
        tester = std::make_unique<QAbstractItemModelTester>(proxy.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return *proxy;
    }

    QStandardItemModel source;
    std::unique_ptr<DocumentSortFilterModel> proxy;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

using Names = std::vector<std::string>;

TEST_F(DocumentSortFilterTest, StartsNewestFirstWithAnEmptyFilter)
{
    const auto fresh = make_proxy(true);
    EXPECT_EQ(fresh->sortColumn(), 0);
    EXPECT_EQ(fresh->sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(fresh->sorting(), DocumentSortFilterModel::SortByDate);
    EXPECT_TRUE(fresh->filter().isEmpty());
    EXPECT_FALSE(fresh->group_favorites());
    EXPECT_EQ(fresh->parent(), nullptr);
}

// The starred document is older than one and later in the alphabet than
// both others.
TEST_F(DocumentSortFilterTest, StarredDocumentComesFirstInBothOrders)
{
    add("alpha", 3);
    add("Zulu", 1, true);
    add("beta", 2);
    auto& model = over_source();
    EXPECT_EQ(listed_names(model), (Names{"Zulu", "alpha", "beta"}));
    model.set_sorting(DocumentSortFilterModel::SortByName);
    EXPECT_EQ(model.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(listed_names(model), (Names{"Zulu", "alpha", "beta"}));
    model.set_sorting(DocumentSortFilterModel::SortByDate);
    EXPECT_EQ(model.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(listed_names(model), (Names{"Zulu", "alpha", "beta"}));
}

TEST_F(DocumentSortFilterTest, NamesIgnoreCaseAndDatesPutTheNewestFirst)
{
    add("Beta", 4);
    add("alpha", 1);
    add("Charlie", 2);
    add("Alpha2", 3);
    auto& model = over_source();
    EXPECT_EQ(listed_names(model), (Names{"Beta", "Alpha2", "Charlie", "alpha"}));
    model.set_sorting(DocumentSortFilterModel::SortByName);
    EXPECT_EQ(listed_names(model), (Names{"alpha", "Alpha2", "Beta", "Charlie"}));
}

// Names equal without regard to case and equal dates: the source order stays.
TEST_F(DocumentSortFilterTest, EqualKeysKeepTheSourceOrder)
{
    add("same", 5);
    add("SAME", 5);
    add("Same", 5);
    auto& model = over_source();
    EXPECT_EQ(listed_names(model), (Names{"same", "SAME", "Same"}));
    model.set_sorting(DocumentSortFilterModel::SortByName);
    EXPECT_EQ(listed_names(model), (Names{"same", "SAME", "Same"}));
}

TEST_F(DocumentSortFilterTest, ChangeSignalsOnlyOnARealChange)
{
    add("one", 1);
    auto& model = over_source();
    QSignalSpy filter_changes(&model, &DocumentSortFilterModel::filter_changed);
    QSignalSpy sorting_changes(&model, &DocumentSortFilterModel::sorting_changed);
    model.set_filter("on");
    model.set_filter("on");
    EXPECT_EQ(filter_changes.size(), 1);
    // The comparison is exact: another case is another text.
    model.set_filter("ON");
    EXPECT_EQ(filter_changes.size(), 2);
    model.set_sorting(DocumentSortFilterModel::SortByDate);
    EXPECT_EQ(sorting_changes.size(), 0);
    model.set_sorting(DocumentSortFilterModel::SortByName);
    model.set_sorting(DocumentSortFilterModel::SortByName);
    EXPECT_EQ(sorting_changes.size(), 1);
    // Through the properties the views bind to.
    EXPECT_TRUE(model.setProperty("filter", QStringLiteral("x")));
    EXPECT_TRUE(model.setProperty("sorting", QVariant::fromValue(DocumentSortFilterModel::SortByDate)));
    EXPECT_EQ(filter_changes.size(), 3);
    EXPECT_EQ(sorting_changes.size(), 2);
    EXPECT_EQ(model.property("groupFavorites"), QVariant(false));
}

TEST_F(DocumentSortFilterTest, FilterHidesWhatDoesNotMatchAndTheEmptyTextShowsAll)
{
    add("Nitrite", 1);
    add("nitrate", 2);
    add("Glucose", 3);
    auto& model = over_source();
    model.set_filter("NIT");
    EXPECT_EQ(listed_names(model), (Names{"nitrate", "Nitrite"}));
    model.set_filter("phosphate");
    EXPECT_EQ(model.rowCount(), 0);
    model.set_filter("");
    EXPECT_EQ(listed_names(model), (Names{"Glucose", "nitrate", "Nitrite"}));
}

TEST_F(DocumentSortFilterTest, GroupFavoritesFollowsTheListedRows)
{
    add("starred", 1, true);
    add("plain", 2);
    auto& model = over_source();
    QSignalSpy grouping(&model, &DocumentSortFilterModel::group_favorites_changed);
    EXPECT_TRUE(model.group_favorites());

    // A new filter text re-filters as a layout change, without row signals.
    model.set_filter("plain");
    EXPECT_FALSE(model.group_favorites());
    model.set_filter("");
    EXPECT_TRUE(model.group_favorites());
    EXPECT_EQ(grouping.size(), 2);

    // A change of the flag in the source, a removal and an insertion.
    source.item(0)->setData(false, starred_role);
    EXPECT_FALSE(model.group_favorites());
    source.item(1)->setData(true, starred_role);
    EXPECT_TRUE(model.group_favorites());
    source.removeRow(1);
    EXPECT_FALSE(model.group_favorites());
    add("new star", 3, true);
    EXPECT_TRUE(model.group_favorites());

    // A reset of the source is checked again.
    source.clear();
    EXPECT_FALSE(model.group_favorites());
    add("after reset", 4, true);
    EXPECT_TRUE(model.group_favorites());
    QStandardItemModel other;
    model.setSourceModel(&other);
    EXPECT_FALSE(model.group_favorites());
}

TEST_F(DocumentSortFilterTest, NoFavoritesWithoutAFavouriteRole)
{
    add("plain", 2);
    add("starred", 1, true);
    auto& model = over_source(false);
    QSignalSpy grouping(&model, &DocumentSortFilterModel::group_favorites_changed);
    EXPECT_FALSE(model.group_favorites());
    // The flag does not order the list either.
    EXPECT_EQ(listed_names(model), (Names{"plain", "starred"}));
    add("another star", 3, true);
    model.set_filter("star");
    EXPECT_FALSE(model.group_favorites());
    EXPECT_EQ(grouping.size(), 0);
}

TEST(DocumentSortFilterOverProtocols, FavouritesNamesAndFilterOverTheProtocolList)
{
    data::protocol::pimrose::PimroseProtocolModel protocols;
    std::vector<data::protocol::pimrose::PimroseProtocol> made(3);
    made[0].set_name("beta");
    made[1].set_name("Alpha");
    made[2].set_name("zeta");
    protocols.add_rows(std::move(made), 0);
    const auto proxy = make_proxy(true);
    proxy->setSourceModel(&protocols);
    QAbstractItemModelTester tester(proxy.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy->set_sorting(DocumentSortFilterModel::SortByName);
    EXPECT_EQ(listed_names(*proxy), (Names{"Alpha", "beta", "zeta"}));
    EXPECT_FALSE(proxy->group_favorites());

    // Starring announces only the new modification time; the list follows.
    protocols.rows.at(2)->set_starred(true);
    EXPECT_EQ(listed_names(*proxy), (Names{"zeta", "Alpha", "beta"}));
    EXPECT_TRUE(proxy->group_favorites());

    proxy->set_filter("A");
    EXPECT_EQ(listed_names(*proxy), (Names{"zeta", "Alpha", "beta"}));
    proxy->set_filter("et");
    EXPECT_EQ(listed_names(*proxy), (Names{"zeta", "beta"}));
    proxy->set_filter("alp");
    EXPECT_EQ(listed_names(*proxy), (Names{"Alpha"}));
    EXPECT_FALSE(proxy->group_favorites());
    proxy->set_filter("");
    EXPECT_TRUE(proxy->group_favorites());

    // Newest first: the last one touched leads among the others.
    proxy->set_sorting(DocumentSortFilterModel::SortByDate);
    // Modification times count milliseconds: the rename must land in a later
    // millisecond than the star above, or the two would tie.
    const qint64 starred_at = QDateTime::currentMSecsSinceEpoch();
    while (QDateTime::currentMSecsSinceEpoch() <= starred_at) {
    }
    protocols.rows.at(0)->set_name("beta2");
    EXPECT_EQ(listed_names(*proxy).front(), "zeta");
    EXPECT_EQ(listed_names(*proxy).at(1), "beta2");
    protocols.rows.at(2)->set_starred(false);
    EXPECT_FALSE(proxy->group_favorites());
    EXPECT_EQ(listed_names(*proxy).front(), "zeta");
    EXPECT_EQ(protocols.removeRows(2, 1), true);
    EXPECT_EQ(listed_names(*proxy), (Names{"beta2", "Alpha"}));
}

} // namespace
} // namespace document_sort_filter_test
