// The protocol lists of the device models over their row store: upserts,
// insertion and removal with the Qt model signals the data managers rely on,
// the protocols' own signals forwarded to their rows, the roles, the language
// change and the meta object the views see. One table of cases for every kind.
#include "protocollistkinds.h"

#include "foundation/data/storableqabstractlistmodel.h"
#include "signalwait.h"
#include "tests/data/scopedlanguage.h"
#include "timeouts.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace protocol_lists_test {

using Role = data::protocol::ProtocolListModel::Role;

// Each test gets an empty list whose signals are written to `journal` as text, so that the kind,
// the order and the row numbers of the signals can be compared in one step.
template <typename Kind>
class ProtocolListTest : public ::testing::Test
{
protected:
    using Model = typename Kind::Model;
    using Protocol = typename Kind::Protocol;

    // Connecting in the constructor means that the journal covers the list from its first row on.
    ProtocolListTest() { record_signals(); }

    // Every row-related signal of the list as a short text, in order.
    void record_signals()
    {
        // The connections are direct, as everything runs in one thread, so the journal holds the
        // signals in the order in which they were emitted.
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &model,
                         [this](const QModelIndex&, int first, int last) {
                             journal.push_back(fmt::format("about_to_insert({},{})", first, last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) {
                             journal.push_back(fmt::format("inserted({},{})", first, last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             journal.push_back(fmt::format("about_to_remove({},{})", first, last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             journal.push_back(fmt::format("removed({},{})", first, last));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             // The roles are printed as numbers between brackets. Empty brackets
                             // mean that no roles were named, which in Qt says that all of the
                             // row's data may have changed.
                             std::vector<int> numbers(roles.begin(), roles.end());
                             journal.push_back(fmt::format("changed({},{},[{}])", from.row(), to.row(),
                                                           fmt::join(numbers, ",")));
                         });
        QObject::connect(&model, &orv::foundation::data::StorableQAbstractListModel::storable_data_changed, &model,
                         [this](int row) { journal.push_back(fmt::format("storable({})", row)); });
    }

    // Protocols named `names`, in order, as the list's rows; the journal
    // starts empty afterwards.
    void fill(std::initializer_list<const char*> names)
    {
        // Each protocol is made with an id of its own, so add_rows() takes all of them as new
        // rows, even where names are equal or empty.
        std::vector<Protocol> made(names.size());
        auto name = names.begin();
        for (auto& protocol : made)
            protocol.set_name(*name++);
        model.add_rows(std::move(made), 0);
        // Without this the entries of the filling would stand in front of those a test compares.
        journal.clear();
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> texts;
        for (const auto& row : model.rows)
            texts.push_back(row->name());
        return texts;
    }

    // A protocol with the id of `row` and a new name.
    Protocol renamed_copy(int row, const char* name)
    {
        // The copy is separate from the row's object, so renaming it causes no signal in the list.
        // at() throws if the row does not exist.
        Protocol copy(*model.rows.at(row));
        copy.set_name(name);
        return copy;
    }

    // Each call gives a new id, so add_row() and add_rows() insert the result and do not update a
    // row with it.
    Protocol named(const char* name)
    {
        Protocol protocol;
        protocol.set_name(name);
        return protocol;
    }

    // Reads through data(), the way a view does, and not from the row's object. Tests can thus
    // compare what is shown with what is stored.
    QVariant role(int row, Role role) const { return model.data(model.index(row), role); }

    // The order of these members matters: the tester takes the address of the model. It checks the
    // model's consistency at each signal and, in Fatal mode, ends the run at the first violation.
    Model model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<std::string> journal;
};

using Kinds = ::testing::Types<orv::test::PimroseListKind, orv::test::UndecidedListKind, orv::test::KelvantListKind,
                               orv::test::FendrixListKind>;
// Each test below runs once for each of the four kinds. The fixture is a template, so its members
// have to be reached with this-> inside the tests.
TYPED_TEST_SUITE(ProtocolListTest, Kinds);

using Journal = std::vector<std::string>;

TYPED_TEST(ProtocolListTest, AddingToAnEmptyListInsertsAllInOrderInOneBlock)
{
    std::vector<typename TypeParam::Protocol> made;
    for (const char* name : {"a", "b", "c"})
        made.push_back(this->named(name));
    // Three rows give one pair of signals for rows 0 to 2, not three pairs. A data manager can
    // thus handle the block at once.
    this->model.add_rows(std::move(made), 0);
    EXPECT_EQ(this->names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(this->journal, (Journal{"about_to_insert(0,2)", "inserted(0,2)"}));
}

TYPED_TEST(ProtocolListTest, InsertionPositionIsClampedIntoTheList)
{
    struct Case
    {
        int position;
        std::vector<std::string> names;
        std::string inserted;
    };
    // With two rows the valid positions are 0 to 2: 9 becomes 2 and is appended, -4 becomes 0 and
    // goes to the front, while 2 and 1 are used as they are.
    for (const Case& current : {Case{9, {"a", "b", "new"}, "inserted(2,2)"}, Case{2, {"a", "b", "new"}, "inserted(2,2)"},
                                Case{-4, {"new", "a", "b"}, "inserted(0,0)"}, Case{1, {"a", "new", "b"}, "inserted(1,1)"}}) {
        SCOPED_TRACE(current.position);
        // Brings the list back to empty before each case. In the first round there are no rows,
        // and removing zero rows does nothing.
        this->model.remove_rows(0, this->model.rowCount());
        this->fill({"a", "b"});
        this->model.add_row(this->named("new"), current.position);
        EXPECT_EQ(this->names(), current.names);
        // Only the last entry is compared, because a finished insertion ends with its rowsInserted
        // signal.
        EXPECT_EQ(this->journal.back(), current.inserted);
    }
}

// Known rows are announced first, in incoming order; the new ones follow in
// one block at the position.
TYPED_TEST(ProtocolListTest, UpsertUpdatesKnownRowsFirstThenInsertsNewOnes)
{
    this->fill({"a", "b", "c"});
    // The address is kept to show at the end that the row was updated in its own object and not
    // replaced by another.
    auto* const first_object = this->model.rows.at(0).get();
    std::vector<typename TypeParam::Protocol> incoming;
    incoming.push_back(this->renamed_copy(2, "c2"));
    incoming.push_back(this->named("n1"));
    incoming.push_back(this->renamed_copy(0, "a2"));
    incoming.push_back(this->named("n2"));
    // c2 and a2 have known ids and update rows 2 and 0, in that incoming order. n1 and n2 are new
    // and go in together at position 1, which gives a2, n1, n2, b, c2.
    this->model.add_rows(std::move(incoming), 1);
    EXPECT_EQ(this->names(), (std::vector<std::string>{"a2", "n1", "n2", "b", "c2"}));
    EXPECT_EQ(this->journal, (Journal{"changed(2,2,[])", "changed(0,0,[])", "about_to_insert(1,2)", "inserted(1,2)"}));
    EXPECT_EQ(this->model.rows.at(0).get(), first_object);
}

// Held pointers see the new content; the update goes through the object's
// own assignment, which announces nothing itself.
TYPED_TEST(ProtocolListTest, UpsertKeepsTheSharedObjectOfTheRow)
{
    this->fill({"a"});
    // The raw pointer is obtained through the role, as a view would get it. It stays good only
    // because an update keeps the object of the row.
    auto* held = qvariant_cast<typename TypeParam::Protocol*>(this->role(0, Role::ProtocolRole));
    ASSERT_NE(held, nullptr);
    this->model.add_row(this->renamed_copy(0, "renamed"), 0);
    EXPECT_EQ(held->name(), "renamed");
    EXPECT_EQ(this->model.rowCount(), 1);
    // A rename by set_name() would add entries for single roles and a storable one. The single
    // entry shows that the update is announced by the list alone.
    EXPECT_EQ(this->journal, (Journal{"changed(0,0,[])"}));
}

TYPED_TEST(ProtocolListTest, SameIdTwiceInOneCall)
{
    // A new id twice: both become rows.
    auto fresh = this->named("twin");
    // The list is empty when the call starts, so neither copy finds a row with its id and both are
    // inserted, each in an object of its own.
    std::vector<typename TypeParam::Protocol> twins;
    twins.emplace_back(fresh);
    twins.emplace_back(fresh);
    this->model.add_rows(std::move(twins), 0);
    ASSERT_EQ(this->model.rowCount(), 2);
    EXPECT_EQ(this->model.rows.at(0)->id(), this->model.rows.at(1)->id());
    EXPECT_NE(this->model.rows.at(0), this->model.rows.at(1));

    // A known id twice: its first row is updated twice, the later one last.
    this->journal.clear();
    // Both rows carry the same id now, and the search stops at the first one: it becomes "first"
    // and then "second", while the other row keeps "twin". Each update is announced separately,
    // even for the same row.
    std::vector<typename TypeParam::Protocol> updates;
    updates.push_back(this->renamed_copy(0, "first"));
    updates.push_back(this->renamed_copy(0, "second"));
    this->model.add_rows(std::move(updates), 0);
    EXPECT_EQ(this->names(), (std::vector<std::string>{"second", "twin"}));
    EXPECT_EQ(this->journal, (Journal{"changed(0,0,[])", "changed(0,0,[])"}));
}

TYPED_TEST(ProtocolListTest, EmplaceRowInsertsWithoutIdSearchAndAnswersTheRow)
{
    this->fill({"a", "b"});
    // The record includes the id of row 0. add_row() would therefore update that row, but
    // emplace_row() inserts a second row with the same id.
    const auto record = this->model.rows.at(0)->data();
    const auto made = this->model.emplace_row(0, record);
    EXPECT_EQ(this->model.rows.at(0), made);
    EXPECT_EQ(made->id(), this->model.rows.at(1)->id());
    // The object must know its own shared pointer, so that a weak pointer taken from it shares
    // ownership with the row.
    EXPECT_EQ(made->weak_ptr().lock(), made);
    EXPECT_EQ(this->journal, (Journal{"about_to_insert(0,0)", "inserted(0,0)"}));
    // Rows outside the list are clamped into it.
    const auto appended = this->model.emplace_row(17);
    // 17 is past the end of the three rows and becomes an append; -2 below becomes an insertion at
    // the front. With the two rows of the filling and the first emplaced one that makes five.
    EXPECT_EQ(appended, this->model.rows.back());
    const auto prepended = this->model.emplace_row(-2);
    EXPECT_EQ(prepended, this->model.rows.front());
    EXPECT_EQ(this->model.rowCount(), 5);
}

TYPED_TEST(ProtocolListTest, RemovingOutsideTheListOrAnUnknownIdDoesNothing)
{
    this->fill({"a", "b"});
    // A newly made protocol has an id that no row carries.
    this->model.remove_row(typename TypeParam::Protocol().id());
    // Removal is strict where insertion clamps. With two rows, (1,2) and (0,3) reach one row past
    // the end and are refused as a whole, and the rows that do exist stay.
    for (const auto& [row, count] : std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {-1, 1}, {0, 0}, {0, -1}, {0, 3}})
        this->model.remove_rows(row, count);
    EXPECT_EQ(this->names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(this->journal.empty());
    this->model.remove_row(this->model.rows.at(1)->id());
    EXPECT_EQ(this->names(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(this->journal, (Journal{"about_to_remove(1,1)", "removed(1,1)"}));
}

TYPED_TEST(ProtocolListTest, InsertRowsAndRemoveRowsAnswerAsTheirRangeAllows)
{
    this->fill({"a", "b", "c"});
    // Called by name through the meta object, in the form without a parent index. The inserted row
    // is a default protocol: marked new and without a name.
    QMetaObject::invokeMethod(&this->model, "insertRows", Q_ARG(int, 0), Q_ARG(int, 1));
    ASSERT_EQ(this->model.rowCount(), 4);
    EXPECT_TRUE(this->model.rows.at(0)->q_is_new());
    EXPECT_EQ(this->names(), (std::vector<std::string>{"", "a", "b", "c"}));

    struct Case
    {
        const char* operation;
        int row;
        int count;
        bool result;
        int rows_after;
    };
    // The cases build on each other, starting from four rows, so their order must be kept: 5 rows
    // until removeRows(3, 2) leaves 3, then 2, then 5 again. Inserting at the row count appends. A
    // count of zero succeeds for an insertion but is refused for a removal.
    const std::vector<Case> cases{
        {"insertRows", 4, 1, true, 5},  {"insertRows", 6, 1, false, 5}, {"insertRows", 2, 0, true, 5},
        {"insertRows", -1, 1, false, 5}, {"insertRows", 0, -1, false, 5}, {"removeRows", 5, 1, false, 5},
        {"removeRows", -1, 1, false, 5}, {"removeRows", 4, 2, false, 5}, {"removeRows", 0, 0, false, 5},
        {"removeRows", 3, -1, false, 5}, {"removeRows", 3, 2, true, 3},  {"removeRows", 0, 1, true, 2},
        {"insertRows", 2, 3, true, 5},
    };
    for (const Case& current : cases) {
        SCOPED_TRACE(fmt::format("{}({}, {})", current.operation, current.row, current.count));
        bool with_parent = false;
        bool without_parent = false;
        // invokeMethod() itself answers only whether the call could be made; the model's own
        // answer arrives in with_parent.
        ASSERT_TRUE(QMetaObject::invokeMethod(&this->model, current.operation, Q_RETURN_ARG(bool, with_parent),
                                              Q_ARG(int, current.row), Q_ARG(int, current.count),
                                              Q_ARG(QModelIndex, QModelIndex())));
        EXPECT_EQ(with_parent, current.result);
        EXPECT_EQ(this->model.rowCount(), current.rows_after);
        // A refusal changes nothing, so the form without parent can answer too.
        if (!current.result) {
            ASSERT_TRUE(QMetaObject::invokeMethod(&this->model, current.operation,
                                                  Q_RETURN_ARG(bool, without_parent), Q_ARG(int, current.row),
                                                  Q_ARG(int, current.count)));
            EXPECT_FALSE(without_parent);
            EXPECT_EQ(this->model.rowCount(), current.rows_after);
        }
    }
}

// The data manager connects directly: it reads the inserted rows when told,
// and the rows to delete before they go.
TYPED_TEST(ProtocolListTest, DataManagerSeesRowsInPlace)
{
    this->fill({"a", "b"});
    std::vector<std::string> seen;
    auto& model = this->model;
    // The handler runs while add_rows() is still at work, so the new rows must already be readable
    // under their final numbers when rowsInserted is emitted.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                     [&](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             seen.push_back("stored " + model.rows.at(row)->name());
                     });
    // The ids have to be read at this signal. Once the rows are gone, the same numbers name other
    // rows or none.
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
                     [&](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             seen.push_back("deleted " + model.data(model.index(row), Role::IdRole)
                                                             .toUuid()
                                                             .toString(QUuid::WithoutBraces)
                                                             .toStdString());
                     });
    std::vector<typename TypeParam::Protocol> incoming;
    incoming.push_back(this->named("x"));
    incoming.push_back(this->named("y"));
    model.add_rows(std::move(incoming), 1);
    // After the insertion the rows are a, x, y, b. The ids of the first two are noted before the
    // removal takes their objects out of the list.
    const std::string a_id = model.rows.at(0)->q_id().toString(QUuid::WithoutBraces).toStdString();
    const std::string x_id = model.rows.at(1)->q_id().toString(QUuid::WithoutBraces).toStdString();
    EXPECT_TRUE(model.removeRows(0, 2));
    EXPECT_EQ(seen, (std::vector<std::string>{"stored x", "stored y", "deleted " + a_id, "deleted " + x_id}));

    // A protocol's change names the row it is in now.
    auto* const moved = model.rows.at(1).get();
    // Two new rows in front move "b" from row 1 to row 3. The protocol was not touched itself, so
    // the list has to look up its row when it signals.
    model.insertRows(0, 2);
    this->journal.clear();
    // A rename gives role 260, followed by role 259 and the storable signal, all for row 3.
    moved->set_name("b2");
    EXPECT_EQ(this->journal, (Journal{"changed(3,3,[260])", "changed(3,3,[259])", "storable(3)"}));
}

TYPED_TEST(ProtocolListTest, ProtocolSignalsBecomeRowSignals)
{
    this->fill({"a", "b"});
    auto& protocol = *this->model.rows.at(1);
    // The change is made on the protocol and not through the model; the list turns the protocol's
    // own signals into signals for its row.
    protocol.set_starred(true);
    EXPECT_EQ(this->journal, (Journal{"changed(1,1,[259])", "storable(1)"}));
    this->journal.clear();
    // The protocol starts out as new, so both calls are real changes and each is announced with
    // role 262. No storable entry follows, unlike after a change of the content.
    protocol.q_set_new(false);
    protocol.q_set_new(true);
    EXPECT_EQ(this->journal, (Journal{"changed(1,1,[262])", "changed(1,1,[262])"}));
}

// The connections of a removed protocol stay: it is silent while no row has
// its id and speaks for the row that has it again.
TYPED_TEST(ProtocolListTest, RemovedProtocolIsIgnoredUntilItsIdReturns)
{
    this->fill({"a", "b", "c"});
    // This shared pointer keeps the protocol alive after its row is removed, so that it can still
    // signal.
    const auto kept = this->model.rows.at(0);
    this->model.remove_row(kept->id());
    this->journal.clear();
    kept->set_name("gone");
    EXPECT_TRUE(this->journal.empty());

    // The row gets a copy with the same id, not the kept object itself. It comes after b and c and
    // thus becomes row 2.
    this->model.add_row(typename TypeParam::Protocol(*kept), 2);
    this->journal.clear();
    // The row is found by id, not by address: row 2 is announced although the kept object is not
    // the one stored there. The row's copy still has the name "gone", as the check below shows.
    kept->set_name("back");
    EXPECT_EQ(this->journal, (Journal{"changed(2,2,[260])", "changed(2,2,[259])", "storable(2)"}));
    EXPECT_EQ(this->model.rows.at(2)->name(), "gone");
}

TYPED_TEST(ProtocolListTest, RolesOfARow)
{
    this->fill({"named"});
    // Adds a row that is new and has no name, for the fallback name and the error role further
    // down.
    this->model.insertRows(1, 1);
    const auto& first = this->model.rows.at(0);
    EXPECT_EQ(this->role(0, Role::IdRole).toUuid(), first->q_id());
    const QVariant pointer = this->role(0, Role::ProtocolRole);
    // The variant holds a pointer of the exact protocol class. It must also convert to QObject*,
    // so that code which knows no concrete class can use it.
    EXPECT_EQ(pointer.metaType(), QMetaType::fromType<typename TypeParam::Protocol*>());
    EXPECT_EQ(qvariant_cast<typename TypeParam::Protocol*>(pointer), first.get());
    EXPECT_EQ(qobject_cast<typename TypeParam::Protocol*>(qvariant_cast<QObject*>(pointer)), first.get());
    EXPECT_EQ(this->role(0, Role::LastModifiedRole).toDateTime(), first->q_last_modified());
    EXPECT_EQ(this->role(0, Role::NameRole).toString(), QStringLiteral("named"));
    EXPECT_EQ(this->role(0, Role::StarredRole), QVariant(false));
    EXPECT_EQ(this->role(0, Role::TypeRole).template value<orv::foundation::data::common::v1::CommonBase::Type>(),
              first->type());
    // Without a catalogue the id itself is shown; with one, its text.
    EXPECT_EQ(this->role(1, Role::NameRole).toString(), QStringLiteral("untitled-protocol-name"));
    {
        orv::test::ScopedLanguage english("en");
        EXPECT_EQ(this->role(1, Role::NameRole).toString(), QStringLiteral("Untitled Protocol"));
    }
    // The fallback name exists only in the role. The protocol's own name stays empty, so the
    // placeholder is neither stored nor fixed to one language.
    EXPECT_TRUE(this->model.rows.at(1)->q_name().isEmpty());
    // A new protocol shows no error, whatever its settings.
    EXPECT_EQ(this->role(1, Role::ErrorRole), QVariant(false));

    // 256 and 264 lie just outside the list's own roles. Those, a row past the end, an index
    // without a row and a second column must all give an invalid QVariant.
    EXPECT_FALSE(this->model.data(this->model.index(0), 256).isValid());
    EXPECT_FALSE(this->model.data(this->model.index(0), 264).isValid());
    EXPECT_FALSE(this->model.data(this->model.index(5), Role::IdRole).isValid());
    EXPECT_FALSE(this->model.data(QModelIndex(), Role::IdRole).isValid());
    EXPECT_FALSE(this->model.data(this->model.index(0, 1), Role::IdRole).isValid());
}

TYPED_TEST(ProtocolListTest, ErrorRoleOfAStoredProtocol)
{
    // Empty for the kind without configuration checks, and the test is then skipped for that kind,
    // because there would be no error to show.
    auto stored = TypeParam::stored_with_errors();
    if (!stored)
        GTEST_SKIP() << "this kind has no configuration checks";
    this->model.add_row(std::move(*stored), 0);
    EXPECT_EQ(this->role(0, Role::ErrorRole), QVariant(true));
    // The same settings on a new protocol: no error until the mark is cleared.
    this->model.rows.at(0)->q_set_new(true);
    EXPECT_EQ(this->role(0, Role::ErrorRole), QVariant(false));
    this->journal.clear();
    // The settings stay the same; only the mark changes. The list has to announce role 262 for
    // that, or a view would go on showing the old answer.
    this->model.rows.at(0)->q_set_new(false);
    EXPECT_EQ(this->journal, (Journal{"changed(0,0,[262])"}));
    EXPECT_EQ(this->role(0, Role::ErrorRole), QVariant(true));
}

TYPED_TEST(ProtocolListTest, LanguageChangeAnnouncesEveryName)
{
    orv::test::ScopedLanguage language("en");
    // A second list without rows hears the same language change, to show that it announces
    // nothing.
    typename TypeParam::Model empty;
    QSignalSpy empty_changes(&empty, &QAbstractItemModel::dataChanged);
    // The row in the middle has no name, so its shown text depends on the language. The named rows
    // are announced together with it.
    this->fill({"a", "", "c"});
    QSignalSpy changes(&this->model, &QAbstractItemModel::dataChanged);
    language.use("de");
    // The list reacts to the language change later, from the event loop, so the test waits for the
    // first signal. It then lets things settle, so that a surplus signal would be counted too.
    ASSERT_TRUE(orv::test::wait_for_count(changes));
    orv::test::settle_quietly();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changes.first().at(1).toModelIndex().row(), 2);
    EXPECT_EQ(changes.first().at(2).value<QList<int>>(), QList<int>{Role::NameRole});
    EXPECT_EQ(this->role(1, Role::NameRole).toString(), QStringLiteral("Unbenanntes Protokoll"));
    // A list without rows has no first and last row to name, so it must stay silent.
    EXPECT_EQ(empty_changes.size(), 0);
}

TYPED_TEST(ProtocolListTest, MetaObjectOfTheList)
{
    const QMetaObject& meta = TypeParam::Model::staticMetaObject;
    EXPECT_STREQ(meta.className(), TypeParam::class_name);
    EXPECT_EQ(meta.superClass(), &orv::foundation::data::StorableQAbstractListModel::staticMetaObject);
    // A count equal to its offset means that the class adds nothing of its own to what it
    // inherits: no class info, no properties and no enumerators.
    EXPECT_EQ(meta.classInfoCount(), meta.classInfoOffset());
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    EXPECT_EQ(meta.enumeratorCount(), meta.enumeratorOffset());
    std::vector<std::string> methods;
    // Starting at the offset leaves out inherited methods. Each remaining one must be a plain
    // invokable method that returns bool, not a signal or a slot.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        EXPECT_EQ(method.methodType(), QMetaMethod::Method);
        EXPECT_EQ(method.returnMetaType(), QMetaType::fromType<bool>());
        methods.push_back(method.methodSignature().toStdString());
    }
    // Both forms of each method must be registered, since callers by name, like the insert and
    // remove test above, find a method only by its exact argument list.
    EXPECT_EQ(methods, (std::vector<std::string>{"insertRows(int,int,QModelIndex)", "insertRows(int,int)",
                                                 "removeRows(int,int,QModelIndex)", "removeRows(int,int)"}));
    auto& model = this->model;
    using Store = orv::foundation::data::DataModel<typename TypeParam::Protocol>;
    // The row store is a base class of its own and may lie at another address than the model. The
    // expected pointer is therefore cast to Store first and only then to void*.
    EXPECT_EQ(model.qt_metacast(TypeParam::interface_name), static_cast<void*>(static_cast<Store*>(&model)));
    EXPECT_EQ(model.qt_metacast("orv::foundation::data::StorableQAbstractListModel"),
              static_cast<void*>(&model));
    EXPECT_EQ(model.parent(), nullptr);
    // QAbstractListModel makes columnCount() private, so it has to be called through
    // QAbstractItemModel.
    EXPECT_EQ(static_cast<QAbstractItemModel&>(model).columnCount(), 1);
}

} // namespace protocol_lists_test
