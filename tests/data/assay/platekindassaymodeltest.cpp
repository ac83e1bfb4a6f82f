// The assay lists of the plate reader kinds (Kelvant, Fendrix) over their
// row stores: a readout's assay entering at row 0, upserts of a stored
// assay, removals by row and by id, the refused insertion, the roles and the
// meta object the views see.
#include "tests/data/assay/platekindassayfixture.h"

#include "app/applog.h"
#include "app/listmodeljournal.h"
#include "signalwait.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QSignalSpy>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace plate_kind_assay_test::model {
namespace {

using Role = data::assay::AssayListModel::Role;
using Journal = std::vector<std::string>;

template <typename Kind>
class PlateKindAssayModelTest : public ::testing::Test
{
protected:
    using Assay = typename Kind::Assay;

    PlateKindAssayModelTest() { orv::test::enable_app_log(); }
    ~PlateKindAssayModelTest() override { QCoreApplication::sendPostedEvents(); }

    // Assays named `names`, in order, as the list's rows, with their queued
    // meta-data refreshes delivered; the journal starts empty afterwards.
    void fill(std::initializer_list<const char*> names)
    {
        std::vector<Assay> made;
        for (const char* name : names) {
            made.emplace_back(protocol);
            made.back().set_name(name);
        }
        model.add_rows(std::move(made), 0);
        QCoreApplication::sendPostedEvents();
        journal.clear();
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> texts;
        for (const auto& row : model.rows)
            texts.push_back(row->name());
        return texts;
    }

    typename Kind::Protocol protocol;
    typename Kind::Model model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    orv::test::ListModelJournal journal{model};
};

TYPED_TEST_SUITE(PlateKindAssayModelTest, PlateKinds, PlateKindNames);

// The job manager's call: the new assay is in place when rowsInserted is
// told (a data manager stores it then), and the former rows move down.
TYPED_TEST(PlateKindAssayModelTest, EmplaceRowPutsANewAssayAtRowZero)
{
    using Assay = typename TypeParam::Assay;
    this->fill({"a", "b"});
    this->protocol.set_name("Plate run");
    const void* seen_at_insertion = nullptr;
    auto& model = this->model;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, [&](const QModelIndex&, int first, int) {
        seen_at_insertion = qvariant_cast<Assay*>(model.data(model.index(first), Role::AssayRole));
    });
    const auto made = model.emplace_row(0, this->protocol);
    EXPECT_EQ(seen_at_insertion, made.get());
    EXPECT_EQ(model.rows.at(0), made);
    EXPECT_EQ(this->names(), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(made->protocol()->name(), "Plate run");
    EXPECT_TRUE(made->is_empty());
    EXPECT_EQ(made->shared_ptr(), made);
    EXPECT_EQ(this->journal.entries, (Journal{"about_to_insert(0,0)", "inserted(0,0)"}));

    const QVariant pointer = model.data(model.index(0), Role::AssayRole);
    EXPECT_EQ(pointer.metaType(), QMetaType::fromType<Assay*>());
    using DocumentType = orv::foundation::data::common::v1::CommonBase::Type;
    EXPECT_EQ(model.data(model.index(0), Role::TypeRole).template value<DocumentType>(),
              static_cast<DocumentType>(TypeParam::type));
    EXPECT_EQ(model.data(model.index(0), Role::IdRole).toUuid(), made->q_id());
}

// An import of a newer file with a known id: the row keeps its object, which
// takes the imported record; the row is announced once with every role, and
// the assay's signals still reach the row.
TYPED_TEST(PlateKindAssayModelTest, UpsertWithAKnownIdReplacesTheContentInPlace)
{
    using Assay = typename TypeParam::Assay;
    this->fill({"a", "b"});
    auto& model = this->model;
    const auto held = model.rows.at(1);
    Assay imported(held->data());
    imported.set_name("imported");
    QSignalSpy meta_refreshed(held.get(), &data::assay::BaseAssay::meta_data_changed);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.add_row(std::move(imported), 0);
    EXPECT_EQ(model.rows.at(1), held);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(held->name(), "imported");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changes.first().at(1).toModelIndex().row(), 1);
    const auto roles = changes.first().at(2).template value<QList<int>>();
    EXPECT_EQ(std::set<int>(roles.begin(), roles.end()), (std::set<int>{257, 258, 259, 260, 261}));
    EXPECT_EQ(roles.size(), 5);
    EXPECT_EQ(meta_refreshed.size(), 0);
    EXPECT_TRUE(orv::test::wait_for_count(meta_refreshed));

    this->journal.clear();
    held->set_name("renamed");
    EXPECT_EQ(this->journal.entries, (Journal{"changed(1,1,[260])", "changed(1,1,[259])", "storable(1)"}));
    this->journal.clear();
    held->set_heatmap_gradient_type("Magma");
    EXPECT_EQ(this->journal.entries, (Journal{"changed(1,1,[259])", "storable(1)"}));
}

TYPED_TEST(PlateKindAssayModelTest, RemovalByRowAndById)
{
    this->fill({"a", "b", "c", "d"});
    auto& model = this->model;
    EXPECT_TRUE(model.removeRows(1, 2));
    EXPECT_EQ(this->names(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(this->journal.entries, (Journal{"about_to_remove(1,2)", "removed(1,2)"}));
    for (const auto& [row, count] : std::vector<std::pair<int, int>>{{2, 1}, {-1, 1}, {1, 2}, {0, 0}}) {
        SCOPED_TRACE(fmt::format("removeRows({}, {})", row, count));
        EXPECT_FALSE(model.removeRows(row, count));
    }
    EXPECT_EQ(this->names(), (std::vector<std::string>{"a", "d"}));

    this->journal.clear();
    const auto removed = model.rows.at(1);
    model.remove_row(removed->id());
    EXPECT_EQ(this->names(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(this->journal.entries, (Journal{"about_to_remove(1,1)", "removed(1,1)"}));
    // The removed assay lives on with its other holders and speaks for no row.
    this->journal.clear();
    removed->set_name("gone");
    EXPECT_TRUE(this->journal.entries.empty());
}

TYPED_TEST(PlateKindAssayModelTest, InsertRowsAddsNothing)
{
    this->fill({"a"});
    EXPECT_FALSE(this->model.insertRows(0, 1));
    EXPECT_FALSE(this->model.insertRows(1, 1));
    EXPECT_EQ(this->model.rowCount(), 1);
    EXPECT_TRUE(this->journal.entries.empty());
}

TYPED_TEST(PlateKindAssayModelTest, MetaObjectOfTheList)
{
    using Model = typename TypeParam::Model;
    const QMetaObject& meta = Model::staticMetaObject;
    EXPECT_STREQ(meta.className(), TypeParam::model_class_name);
    EXPECT_EQ(meta.superClass(), &orv::foundation::data::StorableQAbstractListModel::staticMetaObject);
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    std::vector<std::string> methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods.push_back(meta.method(i).methodSignature().toStdString());
    EXPECT_EQ(methods, (std::vector<std::string>{"removeRows(int,int,QModelIndex)", "removeRows(int,int)"}));
    using Store = orv::foundation::data::DataModel<typename TypeParam::Assay>;
    auto& model = this->model;
    EXPECT_EQ(model.qt_metacast(TypeParam::store_name), static_cast<void*>(static_cast<Store*>(&model)));
    EXPECT_EQ(model.roleNames().size(), 5);
    EXPECT_EQ(model.parent(), nullptr);
}

} // namespace
} // namespace plate_kind_assay_test::model
