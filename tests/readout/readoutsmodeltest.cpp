// The readouts model over a real Pimrose assay: rows and their roles, the
// statuses of the current entry, edits, and the later readout rounds.
#include "app/applog.h"
#include "tests/data/scopedlanguage.h"
#include "fakeworkflowclock.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "readout/readoutsmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace readouts_model_test {
namespace {

using data::assay::pimrose::PimroseAssay;
using data::protocol::pimrose::PimroseProtocol;
using readout::ReadoutsModel;

// The members are public because the edge case scripts are lambdas outside this class that reach
// the model and measure() through a reference to it.
class ReadoutsModelTest : public ::testing::Test
{
public:
    // The protocol is set before make_model(), since the assay is built from it. A test that
    // changes the protocol later has to call make_model() again for the change to count.
    ReadoutsModelTest()
    {
        orv::test::enable_app_log();
        protocol.set_analysis(data::protocol::Analysis::Direct);
        protocol.set_with_blank(true);
        protocol.set_with_dilution(true);
        make_model();
    }

    // Replaces the assay and the model, so nothing of an earlier case remains. The tester goes
    // first because it watches the model. The clock is kept, so its time runs on across calls.
    void make_model()
    {
        tester.reset();
        model.reset();
        assay = std::make_shared<PimroseAssay>(protocol);
        // Events posted while the assay was made are delivered before the model is attached to it.
        workflow_test::FakeWorkflowClock::deliver_events();
        model = std::make_unique<ReadoutsModel>(assay, clock);
        // In this mode a breach of Qt's item model rules ends the program, so each test also
        // checks the signals and indexes of the changes it makes.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // One entry through its statuses, as a workflow drives it.
    void measure(ReadoutsModel::WellLabelType type, float value,
                 ReadoutsModel::EntryStatus end = ReadoutsModel::Done)
    {
        // Makes the entry that the three calls after it act on, as they take no row. The value is
        // set before the end status; whether that is Done or the removal status, the cases below
        // then find the result stored in the assay.
        model->add_new_entry(type);
        model->set_status_for_current_entry(ReadoutsModel::Measuring);
        model->set_measurement_result_for_current_entry(value);
        model->set_status_for_current_entry(end);
    }

    // A row past the end gives an invalid index and so an invalid value, which
    // RoleValuesForEachLabelKind relies on.
    QVariant role(int row, int role_number) const { return model->data(model->index(row), role_number); }

    // "status name value removable number" of each row, from row 0 down.
    std::vector<std::string> rows() const
    {
        // Row 0 is the newest entry. The status is printed as its enum number: 0 is Done, 1
        // WaitingForCuvette, 4 WaitingForCuvetteRemovalOrRemeasure. So "4 Sample #1 0.500 - 1" is
        // a measured sample whose cuvette is still to be removed or measured again, not removable,
        // with number 1.
        std::vector<std::string> texts;
        for (int row = 0; row < model->rowCount(); ++row) {
            texts.push_back(std::to_string(role(row, ReadoutsModel::StatusRole).toInt()) + " " +
                            role(row, ReadoutsModel::NameRole).toString().toStdString() + " " +
                            role(row, ReadoutsModel::MeasurementValueRole).toString().toStdString() + " " +
                            (role(row, ReadoutsModel::RemovableRole).toBool() ? "removable" : "-") + " " +
                            std::to_string(role(row, ReadoutsModel::NumberRole).toUInt()));
        }
        return texts;
    }

    // The expected texts depend on this language, as in the grouped digits of "1,234.500".
    orv::test::ScopedLanguage english{"en_US"};
    PimroseProtocol protocol;
    std::shared_ptr<workflow_test::FakeWorkflowClock> clock = std::make_shared<workflow_test::FakeWorkflowClock>();
    std::shared_ptr<PimroseAssay> assay;
    std::unique_ptr<ReadoutsModel> model;
    // Declared last so that it is destroyed first, before the model it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

using Rows = std::vector<std::string>;

// The script starts from a fresh model. The rows and the stored count are checked separately
// because they can differ: a waiting entry has a row but no measurement.
struct EdgeCase
{
    const char* name;
    std::function<void(ReadoutsModelTest&)> script;
    Rows expected;
    std::uint32_t stored; // measurements of readout 0 afterwards
};

class ReadoutsModelEdgeCases : public ReadoutsModelTest
{
public:
    // The checks do not stop the test, so the remaining cases still run after a mismatch, and the
    // name tells which one failed.
    void run(const EdgeCase& edge_case)
    {
        make_model();
        edge_case.script(*this);
        EXPECT_EQ(rows(), edge_case.expected) << edge_case.name;
        EXPECT_EQ(assay->measurement_count(0), edge_case.stored) << edge_case.name;
    }
};

TEST_F(ReadoutsModelEdgeCases, RowsFollowEntriesAndStoredResults)
{
    using M = ReadoutsModel;
    const std::vector<EdgeCase> cases{
        {"fresh model", [](auto&) {}, {}, 0},
        {"first sample entry", [](auto& t) { t.model->add_new_entry(M::Sample); }, {"1 Sample #1 --- - 1"}, 0},
        {"B0 creates nothing", [](auto& t) { t.model->add_new_entry(M::B0); }, {}, 0},
        {"result then Done", [](auto& t) { t.measure(M::Sample, 0.5F); }, {"0 Sample #1 0.500 removable 1"}, 1},
        {"result then removal status",
         [](auto& t) { t.measure(M::Sample, 0.5F, M::WaitingForCuvetteRemovalOrRemeasure); },
         {"4 Sample #1 0.500 - 1"},
         1},
        {"new entry in removal status takes the result back",
         [](auto& t) {
             // The removal status has already stored 0.5. Adding an entry now means measuring the
             // same sample again: the result is taken out, the count falls from 1 to 0, and the
             // entry waits once more as Sample #1 rather than #2.
             t.measure(M::Sample, 0.5F, M::WaitingForCuvetteRemovalOrRemeasure);
             t.model->add_new_entry(M::Sample);
         },
         {"1 Sample #1 --- - 1"},
         0},
        {"remeasurement in removal status replaces the result",
         [](auto& t) {
             // Here the new value arrives without a new entry, so 0.75 takes the place of the
             // stored 0.5 and the count stays 1.
             t.measure(M::Sample, 0.5F, M::WaitingForCuvetteRemovalOrRemeasure);
             t.model->set_measurement_result_for_current_entry(0.75F);
             t.model->set_status_for_current_entry(M::Done);
         },
         {"0 Sample #1 0.750 removable 1"},
         1},
        {"remove_last_entry without measurements drops the entry",
         [](auto& t) {
             // Nothing has been measured, so only the waiting row goes.
             t.model->add_new_entry(M::Substraction);
             t.model->remove_last_entry();
         },
         {},
         0},
        {"remove_last_entry drops the entry and the newest result",
         [](auto& t) {
             // Two results are stored and a third entry waits. The one call drops the waiting
             // entry and also the 0.5 below it, leaving the blank, which becomes removable as the
             // newest result.
             t.measure(M::Substraction, 0.1F);
             t.measure(M::Sample, 0.5F);
             t.model->add_new_entry(M::Sample);
             t.model->remove_last_entry();
         },
         {"0 Blank 0.100 removable 1"},
         1},
        {"ordinals count per kind, newest first",
         [](auto& t) {
             // The three measured samples make the waiting one number 4, while the blank counts on
             // its own and keeps number 1. Only the newest result, 0.4, is removable, although a
             // waiting row lies above it.
             t.measure(M::Substraction, 0.1F);
             t.measure(M::Sample, 0.2F);
             t.measure(M::Sample, 0.3F);
             t.measure(M::Sample, 0.4F);
             t.model->add_new_entry(M::Sample);
         },
         {"1 Sample #4 --- - 4", "0 Sample #3 0.400 removable 3", "0 Sample #2 0.300 - 2",
          "0 Sample #1 0.200 - 1", "0 Blank 0.100 - 1"},
         4},
        {"unfinished entry removed, result kept in removal status",
         [](auto& t) {
             // The entry counts as unfinished, but its result is already in the assay. The row
             // therefore stays, now as Done and removable.
             t.measure(M::Sample, 0.5F, M::WaitingForCuvetteRemovalOrRemeasure);
             t.model->remove_unfinished_entries();
         },
         {"0 Sample #1 0.500 removable 1"},
         1},
    };
    for (const auto& edge_case : cases)
        run(edge_case);
}

TEST_F(ReadoutsModelTest, DefaultLabelsOfEachKind)
{
    model->add_new_entry(ReadoutsModel::Sample);
    EXPECT_EQ(role(0, ReadoutsModel::NameRole).toString(), "Sample #1");
    EXPECT_EQ(role(0, ReadoutsModel::StatusRole).toInt(), ReadoutsModel::WaitingForCuvette);
    EXPECT_EQ(role(0, ReadoutsModel::SampleDilutionRole).toFloat(), 1.0F);
    // An entry from the lines above is still waiting. Adding another does not use up a number: the
    // first stored label is still Sample #1.
    measure(ReadoutsModel::Sample, 0.5F);
    measure(ReadoutsModel::Standard, 0.6F);
    measure(ReadoutsModel::Sample, 0.7F);
    measure(ReadoutsModel::Substraction, 0.05F);

    // std::get throws if the label is of another kind, so each of these reads checks the kind as
    // well as the fields.
    const auto first = std::get<data::UnknownLabel>(*assay->label(0));
    EXPECT_EQ(first.name, "Sample #1");
    EXPECT_EQ(first.short_name, "SP_0");
    EXPECT_EQ(first.dilution, 1.0F);
    const auto standard = std::get<data::KnownLabel>(*assay->label(1));
    EXPECT_EQ(standard.name, "Standard");
    EXPECT_EQ(standard.short_name, "ST_0");
    // A standard added by kind alone has no concentration yet. This is held as NaN, which compares
    // unequal even to itself, so a plain comparison could not test it.
    EXPECT_TRUE(std::isnan(standard.concentration));
    // The full name counts from 1 and the short name from 0, both per kind: the third measurement
    // is the second sample, hence "Sample #2" and "SP_1" despite the standard in between.
    const auto second = std::get<data::UnknownLabel>(*assay->label(2));
    EXPECT_EQ(second.name, "Sample #2");
    EXPECT_EQ(second.short_name, "SP_1");
    const auto blank = std::get<data::ControlLabel>(*assay->label(3));
    EXPECT_EQ(blank.name, "Blank");
    EXPECT_EQ(blank.short_name, "BK");
    EXPECT_EQ(blank.type, data::ControlLabelType::Blank);
}

TEST_F(ReadoutsModelTest, RoleValuesForEachLabelKind)
{
    // Changed on the assay's own protocol, because the model and assay were already made in the
    // fixture's constructor.
    assay->protocol()->set_analysis(data::protocol::Analysis::Regression);
    assay->protocol()->set_evaluation_unit("mg/l");
    assay->protocol()->set_with_dilution(true);
    data::KnownLabel known{"Std A", "SA", std::nullopt, std::nullopt, 2.5F};
    // Passing a complete label instead of a kind keeps its name and concentration, so the row
    // shows "Std A" and 2.5 rather than the defaults.
    model->add_new_entry(ReadoutsModel::EntryLabel(known));
    model->set_measurement_result_for_current_entry(0.25F);
    model->set_status_for_current_entry(ReadoutsModel::Done);
    // Separates the two results in time: the standard is stamped 12:00:00.000 and the blank
    // 12:00:01.500.
    clock->advance(std::chrono::milliseconds(1500));
    measure(ReadoutsModel::Substraction, std::numeric_limits<float>::quiet_NaN());
    model->add_new_entry(ReadoutsModel::Sample);

    // Row 0 is the sample entry, row 1 the blank, row 2 the standard.
    EXPECT_EQ(role(0, ReadoutsModel::WellTypeRole).toInt(), ReadoutsModel::Sample);
    EXPECT_TRUE(role(0, ReadoutsModel::WithDilutionRole).toBool());
    EXPECT_EQ(role(0, ReadoutsModel::SampleDilutionRole).toFloat(), 1.0F);
    EXPECT_FALSE(role(0, ReadoutsModel::WithConcentrationRole).toBool());
    EXPECT_FALSE(role(0, ReadoutsModel::ConcentrationRole).isValid());
    EXPECT_FALSE(role(0, ReadoutsModel::MeasurementTimestampRole).isValid());
    // Dashes mean that there is no result yet; the blank's NaN is a result and gives an empty text
    // instead.
    EXPECT_EQ(role(0, ReadoutsModel::MeasurementValueRole).toString(), "---");

    EXPECT_EQ(role(1, ReadoutsModel::WellTypeRole).toInt(), ReadoutsModel::Substraction);
    EXPECT_FALSE(role(1, ReadoutsModel::WithDilutionRole).toBool());
    EXPECT_FALSE(role(1, ReadoutsModel::SampleDilutionRole).isValid());
    EXPECT_FALSE(role(1, ReadoutsModel::ConcentrationUnitRole).isValid());
    EXPECT_EQ(role(1, ReadoutsModel::MeasurementValueRole).toString(), QString()); // NaN: empty text
    EXPECT_EQ(role(1, ReadoutsModel::MeasurementTimestampRole).toDateTime(),
              QDateTime(QDate(2026, 6, 1), QTime(12, 0, 1, 500), Qt::UTC));
    // Being removable belongs to the newest result, here the blank, even though a waiting entry
    // stands above it; the older standard is not removable.
    EXPECT_TRUE(role(1, ReadoutsModel::RemovableRole).toBool());

    EXPECT_EQ(role(2, ReadoutsModel::WellTypeRole).toInt(), ReadoutsModel::Standard);
    EXPECT_EQ(role(2, ReadoutsModel::NameRole).toString(), "Std A");
    EXPECT_TRUE(role(2, ReadoutsModel::WithConcentrationRole).toBool());
    EXPECT_EQ(role(2, ReadoutsModel::ConcentrationRole).toFloat(), 2.5F);
    EXPECT_EQ(role(2, ReadoutsModel::ConcentrationUnitRole).toString(), "mg/l");
    EXPECT_EQ(role(2, ReadoutsModel::MeasurementTimestampRole).toDateTime(),
              QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(role(2, ReadoutsModel::MeasurementValueRole).toString(), "0.250");
    EXPECT_FALSE(role(2, ReadoutsModel::RemovableRole).toBool());

    // The three entries fill rows 0 to 2, so row 3 does not exist.
    EXPECT_FALSE(role(3, ReadoutsModel::NameRole).isValid());
    // Literal numbers pin the role values themselves, so a reordered enum shows up here.
    // Qt::UserRole is 256, which puts 257 directly after it.
    EXPECT_EQ(model->roleNames().value(257), "status");
    EXPECT_EQ(model->roleNames().value(268), "number");
}

TEST_F(ReadoutsModelTest, ValuesAreRoundedHalfUpWithInfinitiesOutOfRange)
{
    // Finite values get three decimals, so 0.12345 becomes 0.123 and 0.0005 becomes 0.001.
    // Infinite values are accepted as results too and keep their sign in the text.
    const std::vector<std::pair<float, QString>> cases{
        {0.12345F, "0.123"}, {0.0005F, "0.001"}, {1.5F, "1.500"}, {1234.5F, "1,234.500"},
        {std::numeric_limits<float>::infinity(), QString::fromUtf8("∞ (Out of Range)")},
        {-std::numeric_limits<float>::infinity(), QString::fromUtf8("-∞ (Out of Range)")},
    };
    for (const auto& [value, text] : cases) {
        make_model();
        measure(ReadoutsModel::Sample, value);
        EXPECT_EQ(role(0, ReadoutsModel::MeasurementValueRole).toString(), text) << value;
    }
}

TEST_F(ReadoutsModelTest, StatusChangesNotifyTheirRoles)
{
    model->add_new_entry(ReadoutsModel::Sample);
    // Connected after the entry is added, so only the status changes are counted.
    QSignalSpy changes(model.get(), &ReadoutsModel::dataChanged);
    model->set_status_for_current_entry(ReadoutsModel::Measuring);
    // Setting the status it already has sends no signal, which is why two calls give one change.
    model->set_status_for_current_entry(ReadoutsModel::Measuring);
    ASSERT_EQ(changes.size(), 1);
    const QList<int> result_roles{ReadoutsModel::MeasurementValueRole, ReadoutsModel::MeasurementTimestampRole,
                                  ReadoutsModel::StatusRole};
    EXPECT_EQ(changes.at(0).at(2).value<QList<int>>(), result_roles);

    measure(ReadoutsModel::Sample, 0.1F);
    // Drops the signals of the measurement above; the five counted below come from the three calls
    // that follow.
    changes.clear();
    model->add_new_entry(ReadoutsModel::Sample);
    model->set_measurement_result_for_current_entry(0.2F);
    model->set_status_for_current_entry(ReadoutsModel::Done);
    // add_new_entry: all roles of row 0; the result: its value and time;
    // Done: removable of rows 0 and 1, then the result roles.
    ASSERT_EQ(changes.size(), 5);
    // In dataChanged an empty role list stands for all roles.
    EXPECT_TRUE(changes.at(0).at(2).value<QList<int>>().isEmpty());
    EXPECT_EQ(changes.at(1).at(2).value<QList<int>>(),
              (QList<int>{ReadoutsModel::MeasurementValueRole, ReadoutsModel::MeasurementTimestampRole}));
    // Row 0 becomes the newest result and gains the removable mark, and row 1 loses it, so both
    // rows have to be announced.
    EXPECT_EQ(changes.at(2).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changes.at(2).at(2).value<QList<int>>(), QList<int>{ReadoutsModel::RemovableRole});
    EXPECT_EQ(changes.at(3).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changes.at(4).at(2).value<QList<int>>(), result_roles);
}

TEST_F(ReadoutsModelTest, KineticAssayShowsOneMeasuredRow)
{
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    // The assay made in the constructor came from the endpoint set-up, so a new one is needed for
    // the kinetic method to apply.
    make_model();
    ASSERT_TRUE(assay->is_kinetic());
    measure(ReadoutsModel::Substraction, 0.1F);
    // Further kinetic values go in as the assay's own measurements.
    for (int value = 0; value < 3; ++value) {
        // These readings bypass the model. The assay then holds 1 + 3 = 4 measurements, but the
        // model still shows just the row it measured itself.
        data::assay::WellMeasurement reading;
        reading.value = value;
        assay->add_measurement(reading, data::UnknownLabel{"Kinetic Sample", "K", {}, {}, 1.0F});
    }
    ASSERT_EQ(assay->measurement_count(0), 4u);
    EXPECT_EQ(rows(), Rows{"0 Blank 0.100 removable 1"});
}

TEST_F(ReadoutsModelTest, OnlySampleNamesAndPositiveDilutionsAreEditable)
{
    measure(ReadoutsModel::Standard, 0.2F);
    // The new entry takes row 0 and moves the measured standard to row 1, the one whose edits are
    // refused below.
    model->add_new_entry(ReadoutsModel::Sample);
    EXPECT_TRUE(model->flags(model->index(0)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model->flags(model->index(1)).testFlag(Qt::ItemIsEditable));

    EXPECT_FALSE(model->setData(model->index(1), QStringLiteral("renamed"), ReadoutsModel::NameRole));
    EXPECT_FALSE(model->setData(model->index(0), 0.5, ReadoutsModel::StatusRole));
    EXPECT_FALSE(model->setData(QModelIndex(), QStringLiteral("x"), ReadoutsModel::NameRole));
    // Covers text that is no number, zero, a negative value, infinity, NaN and an empty variant.
    // After each refusal the dilution must still be its default of 1.
    const std::vector<QVariant> refused{QStringLiteral("abc"), 0.0, -1.0, std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN(), QVariant()};
    for (const auto& value : refused) {
        EXPECT_FALSE(model->setData(model->index(0), value, ReadoutsModel::SampleDilutionRole))
            << value.toString().toStdString();
        EXPECT_EQ(role(0, ReadoutsModel::SampleDilutionRole).toFloat(), 1.0F);
    }
    // Connected after the refusals, so the count of 2 belongs to the two accepted edits.
    QSignalSpy changes(model.get(), &ReadoutsModel::dataChanged);
    EXPECT_TRUE(model->setData(model->index(0), QStringLiteral("Serum"), ReadoutsModel::NameRole));
    EXPECT_TRUE(model->setData(model->index(0), 4.0, ReadoutsModel::SampleDilutionRole));
    EXPECT_EQ(changes.size(), 2);
    // The edited label reaches the assay with the result.
    model->set_measurement_result_for_current_entry(0.3F);
    model->set_status_for_current_entry(ReadoutsModel::Done);
    // Labels are numbered from the oldest measurement and rows from the newest, so row 0 here is
    // label 1 and the standard is label 0.
    const auto stored = std::get<data::UnknownLabel>(*assay->label(1));
    EXPECT_EQ(stored.name, "Serum");
    EXPECT_EQ(stored.dilution, 4.0F);

    // A measured sample row is edited in the assay; a bad dilution still is not.
    EXPECT_FALSE(model->setData(model->index(0), -3.0, ReadoutsModel::SampleDilutionRole));
    EXPECT_TRUE(model->setData(model->index(0), 2.0, ReadoutsModel::SampleDilutionRole));
    EXPECT_EQ(std::get<data::UnknownLabel>(*assay->label(1)).dilution, 2.0F);
}

TEST_F(ReadoutsModelTest, EditsInTheRemovalStatusReachTheAssay)
{
    measure(ReadoutsModel::Sample, 0.3F, ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
    EXPECT_TRUE(model->setData(model->index(0), QStringLiteral("Urine"), ReadoutsModel::NameRole));
    // The result is already stored in this status, so a new name has to be written to the assay at
    // once; no later Done is needed to carry it over.
    EXPECT_EQ(std::get<data::UnknownLabel>(*assay->label(0)).name, "Urine");
}

TEST_F(ReadoutsModelTest, LaterRoundsShowTheLabelsOfTheFirst)
{
    measure(ReadoutsModel::Substraction, 0.1F);
    measure(ReadoutsModel::Sample, 0.2F);
    // Gives the sample a dilution other than the default, so the next round can show that it comes
    // from the stored label.
    ASSERT_TRUE(model->setData(model->index(0), 5.0, ReadoutsModel::SampleDilutionRole));
    QSignalSpy resets(model.get(), &ReadoutsModel::modelReset);
    // Announced as one reset, not as single removals. The view is emptied, but the results and
    // labels of readout 0 remain in the assay.
    model->set_next_readout();
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(model->rowCount(), 0);

    // Whatever label is passed, the round measures readout 0's labels in order.
    model->add_new_entry(ReadoutsModel::Sample);
    EXPECT_EQ(role(0, ReadoutsModel::NameRole).toString(), "Blank");
    // The row took the blank's label although a sample was passed, and the blank is not editable.
    EXPECT_FALSE(model->flags(model->index(0)).testFlag(Qt::ItemIsEditable));
    model->set_measurement_result_for_current_entry(0.15F);
    model->set_status_for_current_entry(ReadoutsModel::Done);
    model->add_new_entry(ReadoutsModel::Sample);
    EXPECT_EQ(role(0, ReadoutsModel::NameRole).toString(), "Sample #1");
    EXPECT_EQ(role(0, ReadoutsModel::SampleDilutionRole).toFloat(), 5.0F);

    // Renaming in a later round keeps the sample's dilution.
    EXPECT_TRUE(model->setData(model->index(0), QStringLiteral("Plasma"), ReadoutsModel::NameRole));
    // Read before this round's result is set: in a later round the name goes straight to the
    // shared label in the assay, whereas in the first round the edit of a waiting entry is checked
    // only after its result.
    const auto stored = std::get<data::UnknownLabel>(*assay->label(1));
    EXPECT_EQ(stored.name, "Plasma");
    EXPECT_EQ(stored.dilution, 5.0F);
    model->set_measurement_result_for_current_entry(0.25F);
    model->set_status_for_current_entry(ReadoutsModel::Done);
    // Readouts count from 0, so this is the second round, with one blank and one sample.
    EXPECT_EQ(assay->measurement_count(1), 2u);
    // The blank is not counted as a sample, so two measurements give a count of 1.
    EXPECT_EQ(model->current_readouts_sample_count(), 1u);
    EXPECT_EQ(rows(), (Rows{"0 Plasma 0.250 removable 1", "0 Blank 0.150 - 1"}));
}

} // namespace
} // namespace readouts_model_test
