// The meta-data model of an assay: when it is refreshed and what it answers.
#include "assayfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace assay_test::meta_data_model {
namespace {

using data::assay::MetaDataModel;
using Kind = data::MetaRow::Kind;

class AssayMetaDataModelTest : public AssayTest
{
protected:
    // Reads the names through index() and data(), as a view would, and so also checks the order of
    // the rows.
    static std::vector<std::string> names(const MetaDataModel& model)
    {
        std::vector<std::string> found;
        for (int row = 0; row < model.rowCount(); ++row)
            found.push_back(model.index(row).data(MetaDataModel::NameRole).toString().toStdString());
        return found;
    }
};

TEST_F(AssayMetaDataModelTest, AnswersTheFourRolesOfEachRowAndNoDisplayRole)
{
    MetaDataModel& model = *assay->q_meta_data_ptr();
    // Watches the model during the changes below and aborts the test as soon as it breaks a rule
    // of Qt's item models.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    assay->add_meta_data({{"info", "operator", "Kim", Kind::Text}, {"parameters", "blank", "", Kind::Check}});

    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex first = model.index(0);
    // The "parameters" row was added second but comes first, so the rows do not follow the order
    // in which they were added.
    EXPECT_EQ(first.data(MetaDataModel::SectionRole).toString(), QStringLiteral("parameters"));
    EXPECT_EQ(first.data(MetaDataModel::NameRole).toString(), QStringLiteral("blank"));
    EXPECT_EQ(first.data(MetaDataModel::ValueRole).toString(), QString());
    EXPECT_EQ(first.data(MetaDataModel::KindRole).toInt(), MetaDataModel::Check);
    // toInt() would also convert an enum value, so the type is checked separately: the role has to
    // deliver a plain int.
    EXPECT_EQ(first.data(MetaDataModel::KindRole).typeId(), QMetaType::Int);
    EXPECT_FALSE(first.data(Qt::DisplayRole).isValid());
    // Qt::UserRole is 256, so this asks for role 261, one past the last role of the model.
    EXPECT_FALSE(model.index(1).data(Qt::UserRole + 5).isValid());
    // The model is a flat list: a row used as parent must report no children.
    EXPECT_EQ(model.rowCount(first), 0);

    const QHash<int, QByteArray> expected{{257, "section"}, {258, "name"}, {259, "value"}, {260, "kind"}};
    EXPECT_EQ(model.roleNames(), expected);
}

// No turn of the event loop here: unlike construction, adding rows resets the model before the
// call returns.
TEST_F(AssayMetaDataModelTest, AddingRefreshesAtOnce)
{
    QSignalSpy resets(assay->q_meta_data_ptr(), &QAbstractItemModel::modelReset);
    assay->add_info_meta_data({{"operator", "Kim"}});
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(names(*assay->q_meta_data_ptr()), (std::vector<std::string>{"operator"}));
}

TEST_F(AssayMetaDataModelTest, InternalRowsDoNotRefresh)
{
    QSignalSpy resets(assay->q_meta_data_ptr(), &QAbstractItemModel::modelReset);
    assay->add_internal_meta_data({{"app-version", "1"}});
    // Turned on purpose, so that a refresh that was merely queued would be counted too.
    turn_event_loop();
    EXPECT_EQ(resets.size(), 0);
}

TEST_F(AssayMetaDataModelTest, ConstructionRefreshesOnlyOnceTheEventLoopTurns)
{
    // Unlike the fixture's own assay, this one has its first refresh still in the queue.
    auto fresh = orv::test::TestAssay::create(protocol);
    QSignalSpy changed(fresh.get(), &data::assay::BaseAssay::meta_data_changed);
    QSignalSpy resets(fresh->q_meta_data_ptr(), &QAbstractItemModel::modelReset);
    // Rows a kind's constructor brings with its record show after the turn.
    Table stored;
    stored.urn = key("meta_data");
    stored.headers = {"section", "name"};
    stored.items.push_back({Table::Value{orv::foundation::data::v1::StringValue{"info"}},
                            Table::Value{orv::foundation::data::v1::StringValue{"loaded"}}});
    // Written straight into the record, past the methods that refresh, so the row can only show up
    // through the queued refresh. The table lacks the value and kind columns and is read all the
    // same.
    fresh->record_data.tables.emplace().push_back(stored);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(fresh->q_meta_data_ptr()->rowCount(), 0);

    turn_event_loop();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(names(*fresh->q_meta_data_ptr()), (std::vector<std::string>{"loaded"}));

    // A second turn finds nothing more to deliver: construction queues exactly one refresh.
    turn_event_loop();
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(AssayMetaDataModelTest, SyncRefreshesOnlyOnceTheEventLoopTurns)
{
    // Replaces the record's tables directly, which raises no signal. The model knows nothing of
    // the new row until sync_meta_data() is called and the loop has turned.
    assay->record_data.tables.emplace();
    Table stored;
    stored.urn = key("meta_data");
    // The name column alone is enough for a row to appear.
    stored.headers = {"name"};
    stored.items.push_back({Table::Value{orv::foundation::data::v1::StringValue{"synced"}}});
    assay->record_data.tables->push_back(stored);

    assay->sync_meta_data();
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(assay->q_meta_data_ptr()->rowCount(), 0);
    turn_event_loop();
    EXPECT_EQ(journal->entries(), (Entries{"meta_data_changed()"}));
    EXPECT_EQ(names(*assay->q_meta_data_ptr()), (std::vector<std::string>{"synced"}));
}

TEST_F(AssayMetaDataModelTest, AnAssayDestroyedBeforeTheLoopTurnsIsNeverRefreshed)
{
    auto short_lived = orv::test::TestAssay::create(protocol);
    QSignalSpy changed(short_lived.get(), &data::assay::BaseAssay::meta_data_changed);
    // The refresh is still queued at this point. It has to vanish with the assay, as delivering it
    // would call into a destroyed object.
    short_lived.reset();
    turn_event_loop();
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(AssayMetaDataModelTest, PopulatingFillsTheModelWithTheProtocolsRows)
{
    protocol->state.parameter_meta = {{"parameters", "wavelength", "450", Kind::Text}};
    QAbstractItemModelTester tester(assay->q_meta_data_ptr(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    assay->populate_protocol_meta();

    // Taken from the protocol and not written out, so the test holds even if the synopsis brings
    // further rows along with "wavelength".
    const auto expected = protocol->synopsis_meta();
    ASSERT_EQ(assay->q_meta_data_ptr()->rowCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(names(*assay->q_meta_data_ptr()).front(), "wavelength");
    EXPECT_EQ(assay->property("metaData").value<MetaDataModel*>(), assay->q_meta_data_ptr());
}

// A null assay is allowed: refresh() leaves the model empty, and index(0) is invalid because there
// is no row 0.
TEST_F(AssayMetaDataModelTest, AModelWithoutAssayShowsNoRows)
{
    MetaDataModel model(nullptr);
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.index(0).isValid());
}

} // namespace
} // namespace assay_test::meta_data_model
