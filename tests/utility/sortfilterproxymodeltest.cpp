/*
 * Checks that a sort and filter proxy takes its filter and its ordering from callables and applies
 * a change of either at once. The fixture fills a source model of four two-column rows, each with
 * one child, and connects it to the proxy; the tests then install a callable and compare what
 * rows() reads back through the proxy. An empty callable brings back the behaviour of the base
 * class.
 */
#include "utility/sortfilterproxymodel.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using utility::SortFilterProxyModel;

class SortFilterProxy : public ::testing::Test
{
protected:
    SortFilterProxy()
    {
        for (const auto* name : {"delta", "Alpha", "charlie", "bravo"}) {
            auto* item = new QStandardItem(QString::fromLatin1(name));
            item->appendRow(new QStandardItem(QStringLiteral("child of %1").arg(QString::fromLatin1(name))));
            source.appendRow({item, new QStandardItem(QStringLiteral("second column"))});
        }
        proxy.setSourceModel(&source);
    }

    QStringList rows() const
    {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names << proxy.index(row, 0).data().toString();
        return names;
    }

    // The source is declared before the proxy and the proxy before the tester, so each is
    // destroyed before the model it refers to.
    QStandardItemModel source;
    SortFilterProxyModel proxy;
    // Watches the proxy from before the source is set. In Warning mode a broken model rule is
    // logged and does not fail the test.
    QAbstractItemModelTester tester{&proxy, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(SortFilterProxy, WithoutFunctionsShowsEveryRowInSourceOrder)
{
    EXPECT_EQ(rows(), QStringList({"delta", "Alpha", "charlie", "bravo"}));
    EXPECT_STREQ(proxy.metaObject()->className(), "utility::SortFilterProxyModel");
}

TEST_F(SortFilterProxy, FilterFunctionAppliesAtOnceAndCanBeRemoved)
{
    std::vector<int> columns_seen;
    proxy.set_filter_function([&](const QModelIndex& index) {
        columns_seen.push_back(index.column());
        EXPECT_EQ(index.model(), &source);
        return false;
    });
    EXPECT_EQ(proxy.rowCount(), 0);
    // all_of() holds for an empty list, so the column check below needs proof that the filter was
    // called.
    ASSERT_FALSE(columns_seen.empty());
    EXPECT_TRUE(std::ranges::all_of(columns_seen, [](int column) { return column == 0; }));

    // All four names contain a lower-case "a" ("Alpha" by its last letter), so the rows hidden
    // before must come back.
    proxy.set_filter_function([](const QModelIndex& index) { return index.data().toString().contains('a'); });
    EXPECT_EQ(rows(), QStringList({"delta", "Alpha", "charlie", "bravo"}));
    proxy.set_filter_function([](const QModelIndex& index) { return index.data().toString().startsWith('c'); });
    EXPECT_EQ(rows(), QStringList({"charlie"}));

    proxy.set_filter_function({});
    EXPECT_EQ(rows().size(), 4);
}

TEST_F(SortFilterProxy, FilterSeesChildRowsUnderTheirParent)
{
    // Top-level rows pass by having no parent; of the children only "child of bravo" passes, hence
    // the sum of 1.
    proxy.set_filter_function([](const QModelIndex& index) {
        return !index.parent().isValid() || index.data().toString().endsWith("bravo");
    });
    int children = 0;
    for (int row = 0; row < proxy.rowCount(); ++row)
        children += proxy.rowCount(proxy.index(row, 0));
    EXPECT_EQ(children, 1);
}

TEST_F(SortFilterProxy, LessThanFunctionResortsAtOnce)
{
    proxy.sort(0);
    // The base class compares the display text, case-sensitively by default.
    EXPECT_EQ(rows(), QStringList({"Alpha", "bravo", "charlie", "delta"}));

    proxy.set_lt_sort_function([](const QModelIndex& left, const QModelIndex& right) {
        return left.data().toString().back() < right.data().toString().back();
    });
    EXPECT_EQ(rows(), QStringList({"delta", "Alpha", "charlie", "bravo"}));  // a, a, e, o: stable

    // "charlie" has seven letters and the others five, so only the front row is determined by this
    // order.
    proxy.set_lt_sort_function([](const QModelIndex& left, const QModelIndex& right) {
        return left.data().toString().size() > right.data().toString().size();
    });
    EXPECT_EQ(rows().front(), "charlie");

    proxy.set_lt_sort_function({});
    EXPECT_EQ(rows(), QStringList({"Alpha", "bravo", "charlie", "delta"}));
}

} // namespace
