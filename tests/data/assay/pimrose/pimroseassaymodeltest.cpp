// The list of Pimrose assays over its row store: a readout's assay entering
// at row 0, the refused insertion, removals, upserts of a stored assay, the
// assays' own signals forwarded to their rows, the roles, the language change
// and the meta object the views see.
#include "data/assay/pimrose/pimroseassaymodel.h"

#include "app/applog.h"
#include "app/listmodeljournal.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "signalwait.h"
#include "tests/data/scopedlanguage.h"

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

namespace pimrose_assay_model_test {
namespace {

using data::assay::pimrose::PimroseAssay;
using data::assay::pimrose::PimroseAssayModel;
using data::protocol::pimrose::PimroseProtocol;
using Role = data::assay::AssayListModel::Role;
using Journal = std::vector<std::string>;

// Members are built in declaration order and destroyed in reverse, so the tester and the journal,
// which both refer to the model, are gone before it. Keep new observers below the model.
class PimroseAssayModelTest : public ::testing::Test
{
protected:
    PimroseAssayModelTest() { orv::test::enable_app_log(); }

    // Assays named `names`, in order, as the list's rows, with their queued
    // meta-data refreshes delivered; the journal starts empty afterwards.
    void fill(std::initializer_list<const char*> names)
    {
        // The assays are built and named outside the model, so set_name has no row to report to
        // yet. The vector reserves nothing, so its growth depends on the assay being movable.
        std::vector<PimroseAssay> made;
        for (const char* name : names) {
            made.emplace_back(protocol);
            made.back().set_name(name);
        }
        // The whole batch goes in at row 0 and keeps its own order, so names[0] is row 0.
        model.add_rows(std::move(made), 0);
        // The refreshes are delivered before the journal is cleared; in the reverse order they
        // could leave entries that a test would take for its own.
        QCoreApplication::sendPostedEvents();
        journal.clear();
    }

    std::vector<std::string> names() const
    {
        // Names are read from the stored objects, not through NameRole, so an unnamed assay shows
        // up as "" and not as the replacement text the role gives.
        std::vector<std::string> texts;
        for (const auto& row : model.rows)
            texts.push_back(row->name());
        return texts;
    }

    // A row beyond the end yields an invalid index here, because index() checks the range first.
    QVariant role(int row, int role) const { return model.data(model.index(row), role); }

    PimroseProtocol protocol;
    PimroseAssayModel model;
    // The tester listens to the model through each test and aborts the process on an inconsistent
    // signal or index, so even tests that look only at names also check the model's contract.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    orv::test::ListModelJournal journal{model};
};

// The job manager's call: the new assay is in place when rowsInserted is
// told (the data manager stores it then), and the former rows move down.
TEST_F(PimroseAssayModelTest, EmplaceRowPutsANewAssayAtRowZeroInOneInsertion)
{
    fill({"a", "b"});
    // The protocol is renamed after fill, so only the assay made below can carry "Nitrite"; "a"
    // and "b" were built from it earlier.
    protocol.set_name("Nitrite");
    // It starts as null so that the comparison below fails if rowsInserted is never emitted. The
    // pointer is only compared.
    const void* seen_at_insertion = nullptr;
    // The slot runs directly inside emplace_row, so it sees the model exactly as an outside
    // listener does at the moment of the signal, before the call has returned.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, [&](const QModelIndex&, int first, int) {
        seen_at_insertion = qvariant_cast<PimroseAssay*>(model.data(model.index(first), Role::AssayRole));
    });
    const auto made = model.emplace_row(0, protocol);
    EXPECT_EQ(seen_at_insertion, made.get());
    EXPECT_EQ(model.rows.at(0), made);
    EXPECT_EQ(names(), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(made->protocol()->name(), "Nitrite");
    EXPECT_TRUE(made->is_empty());
    EXPECT_EQ(made->shared_ptr(), made);
    // Both numbers are inclusive, so (0,0) is one row. A single pair also shows that the new assay
    // was not announced again by a later change.
    EXPECT_EQ(journal.entries, (Journal{"about_to_insert(0,0)", "inserted(0,0)"}));
}

TEST_F(PimroseAssayModelTest, InsertRowsAddsNothing)
{
    fill({"a"});
    // With one row, 0 is the front and 1 the append position. Both are valid places to insert, so
    // the refusal does not come from the range.
    EXPECT_FALSE(model.insertRows(0, 1));
    EXPECT_FALSE(model.insertRows(1, 1));
    EXPECT_EQ(model.rowCount(), 1);
    // An about-to-insert without its matching end would leave views in a broken state, so the
    // refusal has to come before the first signal.
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(PimroseAssayModelTest, RemoveRowsAnswersAsItsRangeAllows)
{
    fill({"a", "b", "c", "d", "e"});
    struct Case
    {
        int row;
        int count;
        bool result;
        std::vector<std::string> names_after;
    };
    // The cases run in order on one shared list. With five rows, 5 starts past the end, -1 before
    // it, and 4 with count 2 would need row 5; counts 0 and -1 name no rows. Then (3, 2) takes "d"
    // and "e", and (0, 1) takes "a" from the three that are left. Reordering the cases changes the
    // expected names.
    const std::vector<Case> cases{
        {5, 1, false, {"a", "b", "c", "d", "e"}}, {-1, 1, false, {"a", "b", "c", "d", "e"}},
        {4, 2, false, {"a", "b", "c", "d", "e"}}, {0, 0, false, {"a", "b", "c", "d", "e"}},
        {3, -1, false, {"a", "b", "c", "d", "e"}}, {3, 2, true, {"a", "b", "c"}},
        {0, 1, true, {"b", "c"}},
    };
    for (const Case& current : cases) {
        SCOPED_TRACE(fmt::format("removeRows({}, {})", current.row, current.count));
        journal.clear();
        bool with_parent = false;
        // The call goes by name through the meta object, as a QML caller's would. The outer
        // assertion says that a matching signature was found; the method's own answer lands in
        // with_parent.
        ASSERT_TRUE(QMetaObject::invokeMethod(&model, "removeRows", Q_RETURN_ARG(bool, with_parent),
                                              Q_ARG(int, current.row), Q_ARG(int, current.count),
                                              Q_ARG(QModelIndex, QModelIndex())));
        EXPECT_EQ(with_parent, current.result);
        EXPECT_EQ(names(), current.names_after);
        if (current.result) {
            // Qt's row signals name the last row inclusively: row 3 with count 2 ends at 4.
            const int last = current.row + current.count - 1;
            EXPECT_EQ(journal.entries, (Journal{fmt::format("about_to_remove({},{})", current.row, last),
                                                fmt::format("removed({},{})", current.row, last)}));
            // A successful removal has shifted the rows, so repeating the same range would remove
            // others.
            continue;
        }
        // A refusal changes nothing, so the form without parent and the row
        // store's own removal can be tried on the same range.
        bool without_parent = true;
        // The variable starts as true, so the false expected next must have been written by the
        // call.
        ASSERT_TRUE(QMetaObject::invokeMethod(&model, "removeRows", Q_RETURN_ARG(bool, without_parent),
                                              Q_ARG(int, current.row), Q_ARG(int, current.count)));
        EXPECT_FALSE(without_parent);
        model.remove_rows(current.row, current.count);
        EXPECT_EQ(names(), current.names_after);
        // The journal was cleared once at the top of the pass, so this covers all three refused
        // calls together.
        EXPECT_TRUE(journal.entries.empty());
    }
}

// An import of a newer file with a known id: the row keeps its object and
// the object its connections; it takes the imported record, the row is
// announced once with every role, and the meta data follows on the next turn
// of the event loop.
TEST_F(PimroseAssayModelTest, UpsertWithAKnownIdReplacesTheContentInPlace)
{
    fill({"a", "b"});
    const auto held = model.rows.at(1);
    // The record carries the id of "b" along, which is what makes the later add_row an update and
    // not an insertion.
    PimroseAssay imported(held->data());
    imported.set_name("imported");
    QSignalSpy meta_refreshed(held.get(), &data::assay::BaseAssay::meta_data_changed);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // Row 0 is asked for, but the known id decides: the content lands in row 1, where the id
    // already is.
    model.add_row(std::move(imported), 0);
    EXPECT_EQ(model.rows.at(1), held);
    EXPECT_EQ(held->name(), "imported");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changes.first().at(1).toModelIndex().row(), 1);
    const auto roles = changes.first().at(2).value<QList<int>>();
    // The set shows which roles are named, the list below also their order and that none is named
    // twice.
    EXPECT_EQ(std::set<int>(roles.begin(), roles.end()), (std::set<int>{257, 258, 259, 260, 261}));
    EXPECT_EQ(roles, (QList<int>{257, 258, 259, 260, 261}));
    // The refresh is queued, so nothing has arrived before the event loop turns. Checking for zero
    // first separates a queued refresh from an immediate one.
    EXPECT_EQ(meta_refreshed.size(), 0);
    EXPECT_TRUE(orv::test::wait_for_count(meta_refreshed));

    journal.clear();
    // The rename is made on the object held since before the upsert; its entries at row 1 show
    // that the old connections still work.
    held->set_name("renamed");
    EXPECT_EQ(journal.entries, (Journal{"changed(1,1,[260])", "changed(1,1,[259])", "storable(1)"}));
}

TEST_F(PimroseAssayModelTest, AssaySignalsBecomeSignalsOfTheRowThatHoldsThem)
{
    fill({"a", "b"});
    auto* const moved = model.rows.at(1).get();
    // The new assay pushes "b" from row 1 to row 2. The signals must then name row 2, so the row
    // has to be found when a signal arrives and not remembered from the time of connecting.
    model.emplace_row(0, protocol);
    journal.clear();
    moved->set_name("b2");
    EXPECT_EQ(journal.entries, (Journal{"changed(2,2,[260])", "changed(2,2,[259])", "storable(2)"}));
    journal.clear();
    moved->set_kinetic_result({{0.0, 0.1}, {1.0, 0.2}});
    // A kinetic result leaves the name alone, so role 260 is missing and only the modification
    // time, 259, is announced.
    EXPECT_EQ(journal.entries, (Journal{"changed(2,2,[259])", "storable(2)"}));
}

// The connections of a removed assay stay: it is silent while no row has
// its id and speaks for the row that has it again.
TEST_F(PimroseAssayModelTest, RemovedAssayIsIgnoredUntilItsIdReturns)
{
    fill({"a", "b", "c"});
    // This shared pointer keeps the assay alive after its row is gone, so it can still emit.
    const auto kept = model.rows.at(0);
    model.remove_row(kept->id());
    journal.clear();
    kept->set_name("gone");
    EXPECT_TRUE(journal.entries.empty());

    // Two rows are left, so 2 appends. The row gets a new object built from the record, with the
    // same id as the kept one but separate from it.
    model.add_row(PimroseAssay(kept->data()), 2);
    journal.clear();
    kept->set_name("back");
    EXPECT_EQ(journal.entries, (Journal{"changed(2,2,[260])", "changed(2,2,[259])", "storable(2)"}));
    // The signal was matched by id alone. The row's own object still has the name it was copied
    // with, "gone", although the renamed one is "back".
    EXPECT_EQ(model.rows.at(2)->name(), "gone");
}

TEST_F(PimroseAssayModelTest, RolesOfARow)
{
    fill({"named", ""});
    const auto& first = model.rows.at(0);
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "id"},
                                                          {258, "assay"},
                                                          {259, "last_modified"},
                                                          {260, "name"},
                                                          {261, "type"}}));
    EXPECT_EQ(role(0, Role::IdRole).toUuid(), first->q_id());
    // The variant holds the concrete pointer type, and the two casts below show that it can be
    // read both as that type and as a plain QObject pointer.
    const QVariant pointer = role(0, Role::AssayRole);
    EXPECT_EQ(pointer.metaType(), QMetaType::fromType<PimroseAssay*>());
    EXPECT_EQ(qvariant_cast<PimroseAssay*>(pointer), first.get());
    EXPECT_EQ(qobject_cast<PimroseAssay*>(qvariant_cast<QObject*>(pointer)), first.get());
    EXPECT_EQ(role(0, Role::LastModifiedRole).toDateTime(), first->q_last_modified());
    EXPECT_EQ(role(0, Role::NameRole).toString(), QStringLiteral("named"));
    EXPECT_EQ(role(0, Role::TypeRole).value<orv::foundation::data::common::v1::CommonBase::Type>(),
              orv::foundation::data::common::v1::CommonBase::Type::Pimrose);
    // Without a catalogue the id itself is shown; with one, its text.
    EXPECT_EQ(role(1, Role::NameRole).toString(), QStringLiteral("untitled-result-name"));
    {
        orv::test::ScopedLanguage english("en");
        EXPECT_EQ(role(1, Role::NameRole).toString(), QStringLiteral("Untitled Result"));
    }
    // The replacement text exists only in the role's answer; the assay's own name stays empty and
    // is not stored with a translated text.
    EXPECT_TRUE(model.rows.at(1)->q_name().isEmpty());

    // These are the neighbours just below and just above the valid roles 257 to 261.
    for (const int outside : {256, 262})
        EXPECT_FALSE(role(0, outside).isValid()) << outside;
    // Two rows make index(2) invalid, and a list has only column 0, so index(0, 1) is invalid as
    // well.
    EXPECT_FALSE(model.data(model.index(2), Role::IdRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Role::IdRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 1), Role::IdRole).isValid());
}

TEST_F(PimroseAssayModelTest, LanguageChangeAnnouncesEveryName)
{
    orv::test::ScopedLanguage language("en");
    // A model without rows has no first and last row to name, so it must stay silent on the
    // language change.
    PimroseAssayModel empty;
    QSignalSpy empty_changes(&empty, &QAbstractItemModel::dataChanged);
    fill({"a", "", "c"});
    // The spy is made after fill, which has already delivered the queued refreshes, so the count
    // below starts clean.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    language.use("de");
    ASSERT_TRUE(orv::test::wait_for_count(changes));
    // Waiting ends with an announcement; settling afterwards gives a surplus one the time to
    // arrive before the exact count is checked.
    orv::test::settle_quietly();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changes.first().at(1).toModelIndex().row(), 2);
    EXPECT_EQ(changes.first().at(2).value<QList<int>>(), QList<int>{Role::NameRole});
    EXPECT_EQ(role(1, Role::NameRole).toString(), QStringLiteral("Unbenanntes Ergebnis"));
    EXPECT_EQ(empty_changes.size(), 0);
}

TEST_F(PimroseAssayModelTest, MetaObjectOfTheList)
{
    const QMetaObject& meta = PimroseAssayModel::staticMetaObject;
    EXPECT_STREQ(meta.className(), "data::assay::pimrose::PimroseAssayModel");
    EXPECT_EQ(meta.superClass(), &orv::foundation::data::StorableQAbstractListModel::staticMetaObject);
    // Count equal to offset means that the class adds no property of its own to those it inherits;
    // the enumerators are checked in the same way.
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    EXPECT_EQ(meta.enumeratorCount(), meta.enumeratorOffset());
    std::vector<std::string> methods;
    // Starting at methodOffset skips the inherited methods.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods.push_back(meta.method(i).methodSignature().toStdString());
    EXPECT_EQ(methods, (std::vector<std::string>{"removeRows(int,int,QModelIndex)", "removeRows(int,int)"}));
    using Store = orv::foundation::data::DataModel<PimroseAssay>;
    // With several base classes the store part may sit at another address than the object, so the
    // expected pointer is converted to the store type before it becomes void.
    EXPECT_EQ(model.qt_metacast("orv::foundation::data::DataModel<PimroseAssay>"),
              static_cast<void*>(static_cast<Store*>(&model)));
    EXPECT_EQ(model.parent(), nullptr);
    // QAbstractListModel makes columnCount private, so it is called through the base class, where
    // it is public.
    EXPECT_EQ(static_cast<QAbstractItemModel&>(model).columnCount(), 1);
}

} // namespace
} // namespace pimrose_assay_model_test
