// The stored form of a Pimrose assay: construction both ways, the tables of a
// small run field by field, table identifiers, moves and the kinetic result.
#include "pimroseassayfixture.h"

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/util/timepoint.h"

#include <boost/uuid/uuid_io.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdlib>
#include <ctime>
#include <set>
#include <optional>
#include <string>

namespace pimrose_assay_test::store {
namespace {

using orv::foundation::math::Point2D;
using ::testing::ElementsAre;

// The cell's kind and value as text: "s:<text>", "i:<n>", "d:<n>" (with
// "+format" when it carries a number format), "u:<uuid>", "-" when absent.
std::string cell_text(const Table::Cell& cell)
{
    // An absent cell holds no variant to visit, so it is answered first.
    if (!cell)
        return "-";
    // The return type is spelled out because the branches yield different types, a literal and
    // strings, and a lambda must have one.
    return std::visit(
        [](const auto& value) -> std::string {
            using Value = std::decay_t<decltype(value)>;
            // The branches have to be chosen at compile time: value.value is a string in one type
            // and a number in another, and the double has one level more, so a plain if would not
            // compile for every alternative.
            if constexpr (std::is_same_v<Value, cell_v1::StringValue>)
                return "s:" + value.value;
            else if constexpr (std::is_same_v<Value, cell_v1::Int32Value>)
                return fmt::format("i:{}", value.value);
            else if constexpr (std::is_same_v<Value, cell_v2::DoubleValue>)
                return fmt::format("d:{}{}", value.value.value, value.number_spec ? "+format" : "");
            else if constexpr (std::is_same_v<Value, cell_v1::UuidValue>)
                return "u:" + boost::uuids::to_string(value.value);
            else
                return "list";
        },
        cell->as_variant());
}

// at() throws for a missing row, which fails the test with a message instead of reading past the
// end.
std::vector<std::string> row_texts(const Table& table, std::size_t row)
{
    std::vector<std::string> texts;
    for (const auto& cell : table.items.at(row))
        texts.push_back(cell_text(cell));
    return texts;
}

// The same "u:" form as in cell_text, so a table's id can be compared directly with a cell that
// refers to it.
std::string id_text(const Table& table)
{
    return "u:" + boost::uuids::to_string(table.id);
}

// Sets TZ for the test's life, so local-time code would show in the texts.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        // The old value is copied into a string before setenv, because the pointer from getenv may
        // no longer be valid once the environment changes.
        if (const char* previous = std::getenv("TZ"))
            m_previous = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // An unset variable and an empty one mean different things to the C library, so a variable
    // that was not set before is removed again and not set to "". The final tzset makes the
    // restored zone take effect.
    ~ScopedTimeZone()
    {
        if (m_previous)
            ::setenv("TZ", m_previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at construction.
    std::optional<std::string> m_previous;
};

// It adds nothing to the base fixture; the separate type gives these tests their own suite name.
class PimroseAssayStoreTest : public PimroseAssayTest
{
};

TEST_F(PimroseAssayStoreTest, NewAssayHasNoTablesAndAnswersEmpty)
{
    const auto record = assay->data();
    EXPECT_EQ(record.common->type, orv::foundation::data::common::v1::Type::Pimrose);
    EXPECT_EQ(record.common->generator.name, "Pimrose");
    EXPECT_EQ(record.common->generator.version, "2026.6.0.1");
    // Tables and fitting parameters are absent, not merely empty, until something is written.
    EXPECT_FALSE(record.common->tables.has_value());
    EXPECT_FALSE(record.fitting_parameters.has_value());
    EXPECT_EQ(record.protocol, protocol->data());

    EXPECT_TRUE(assay->measurements().empty());
    EXPECT_EQ(assay->current_readout_count(), 0U);
    EXPECT_TRUE(assay->is_empty());
    EXPECT_EQ(assay->measurement_count(0), 0U);
    EXPECT_FALSE(assay->label(0).has_value());
    EXPECT_FALSE(assay->measurement(0, 0).has_value());
    EXPECT_TRUE(assay->kinetic_result().empty());
    // Reading never creates a table.
    EXPECT_FALSE(assay->common_data().tables.has_value());
    // Asking an empty assay for entry 0 is a normal question with an empty answer and leaves no
    // error in the log.
    EXPECT_EQ(all_errors(), 0);
}

TEST_F(PimroseAssayStoreTest, ProtocolIsACopyOfTheGivenOne)
{
    ASSERT_NE(assay->protocol(), nullptr);
    // A different object with equal data: together these two lines show a copy and not a shared
    // protocol.
    EXPECT_NE(assay->protocol().get(), protocol.get());
    EXPECT_EQ(assay->protocol()->data(), protocol->data());
    EXPECT_EQ(assay->protocol_ptr(), assay->protocol().get());
    EXPECT_EQ(assay->protocol_base(), assay->protocol());
    // QML reads the protocol through the base class property.
    EXPECT_EQ(assay->property("protocol").value<const data::protocol::BaseProtocol*>(), assay->protocol().get());
    // A later change of the original reaches neither the copy nor the record.
    protocol->set_wavelength(405);
    // 405 was given to the original only, so the copy must not show it. The record is checked as
    // well, since it holds the protocol's data separately.
    EXPECT_NE(assay->protocol()->wavelength(), 405);
    EXPECT_NE(assay->data().protocol, protocol->data());
}

TEST_F(PimroseAssayStoreTest, SmallRunIsStoredFieldByField)
{
    // The texts are UTC whatever the machine's zone.
    const ScopedTimeZone zone("America/New_York");
    add_three_entries();
    // The second argument is the readout number. Readout 1 does not exist yet, so this call opens
    // it, with a measurement table of its own.
    assay->add_subsequent_measurement(reading(0.125, 60), 1);

    const Table* blanks = table("blanks");
    const Table* standards = table("standards");
    const Table* samples = table("samples");
    const Table* readouts = table("readouts");
    // The pointers are null for missing tables, so the test stops here before the lines below
    // dereference them.
    ASSERT_TRUE(blanks && standards && samples && readouts);
    EXPECT_THAT(blanks->headers, ElementsAre("name", "short_name"));
    EXPECT_THAT(standards->headers, ElementsAre("name", "short_name", "concentration"));
    EXPECT_THAT(samples->headers, ElementsAre("name", "short_name", "dilution"));
    EXPECT_THAT(readouts->headers, ElementsAre("measurement_id"));
    EXPECT_THAT(row_texts(*blanks, 0), ElementsAre("s:Blank", "s:B"));
    EXPECT_THAT(row_texts(*standards, 0), ElementsAre("s:Standard 1", "s:S", "d:2.5"));
    EXPECT_THAT(row_texts(*samples, 0), ElementsAre("s:Sample 1", "s:X", "d:4"));
    // One row per readout.
    ASSERT_EQ(readouts->items.size(), 2U);

    for (std::size_t readout_no : {0U, 1U}) {
        // Measurement tables are found by the protocol's key with the readout number appended,
        // "_0" and "_1" here.
        const Table* readings = table_of(*assay, fmt::format("{}_{}", key("measurements"), readout_no));
        ASSERT_NE(readings, nullptr) << readout_no;
        EXPECT_EQ(readings->id, measurement_id(*assay, readout_no));
        EXPECT_THAT(readings->headers,
                    ElementsAre("measurement_value", "measurement_timestamp", "label_table_id", "label_table_index"));
    }
    const Table* first = table_of(*assay, key("measurements") + "_0");
    const Table* second = table_of(*assay, key("measurements") + "_1");
    // A measurement does not hold its label but points to it: the label table's id and the row
    // within it. Each index is 0 because each of the three labels is the first of its kind.
    EXPECT_THAT(row_texts(*first, 0),
                ElementsAre("d:0.05", "s:2026-06-01 12:00:00.000000", id_text(*blanks), "i:0"));
    EXPECT_THAT(row_texts(*first, 1),
                ElementsAre("d:0.25", "s:2026-06-01 12:00:01.000000", id_text(*standards), "i:0"));
    EXPECT_THAT(row_texts(*first, 2),
                ElementsAre("d:0.5", "s:2026-06-01 12:00:02.000000", id_text(*samples), "i:0"));
    // The first reading of a later readout takes the label of entry 0, so it refers to the same
    // blank row. Its time lies 60 seconds after the start, hence 12:01:00.
    EXPECT_THAT(row_texts(*second, 0),
                ElementsAre("d:0.125", "s:2026-06-01 12:01:00.000000", id_text(*blanks), "i:0"));
    // Label tables, readouts table, two measurement tables.
    EXPECT_EQ(table_count(*assay), 6U);
}

TEST_F(PimroseAssayStoreTest, TimeStampsKeepTheirMicroseconds)
{
    WellMeasurement measured = reading(0.5);
    // 123456 microseconds use all six digits of the stored text, so a loss in writing or in
    // reading back would show.
    measured.timestamp = run_time(5, 123456);
    assay->add_measurement(measured, blank("Blank"));
    EXPECT_EQ(assay->measurement(0, 0)->timestamp, run_time(5, 123456));
}

TEST_F(PimroseAssayStoreTest, LabelAndReadoutsTablesShareIdsWithinARunMeasurementTablesNever)
{
    const auto other = std::make_shared<PimroseAssay>(*protocol);
    // Both assays get the same entries, one of each label kind and a second readout, so that all
    // the tables compared below exist in each.
    for (const auto& target : {assay, other}) {
        target->add_measurement(reading(0.1), blank("Blank"));
        target->add_measurement(reading(0.1), standard("S1", 1.0F));
        target->add_measurement(reading(0.1), sample("X1", 1.0F));
        target->add_subsequent_measurement(reading(0.2), 1);
    }
    std::set<boost::uuids::uuid> kinds;
    for (const char* suffix : {"blanks", "standards", "samples", "readouts"}) {
        // The id of such a table depends on its kind and not on the assay, so it is the same in
        // both.
        EXPECT_EQ(table_of(*assay, key(suffix))->id, table_of(*other, key(suffix))->id) << suffix;
        kinds.insert(table_of(*assay, key(suffix))->id);
    }
    // Four kinds give four ids, so no two kinds share one.
    EXPECT_EQ(kinds.size(), 4U);
    const std::set<boost::uuids::uuid> readings{measurement_id(*assay, 0), measurement_id(*assay, 1),
                                                measurement_id(*other, 0), measurement_id(*other, 1)};
    // Two assays with two readouts each must give four different ids; one shared id would shrink
    // the set to three.
    EXPECT_EQ(readings.size(), 4U);
    EXPECT_EQ(readings.count(*kinds.begin()), 0U);
}

TEST_F(PimroseAssayStoreTest, StoredRecordBuildsAnEqualAssayWithItsOwnProtocol)
{
    add_three_entries();
    assay->set_name("Run 7");
    auto record = assay->data();
    // The record is moved into the new assay below, so a copy is kept for comparison.
    const auto expected = record;

    PimroseAssay restored(std::move(record));
    EXPECT_EQ(restored.data(), expected);
    EXPECT_EQ(restored.name(), "Run 7");
    EXPECT_EQ(restored.q_id(), assay->q_id());
    ASSERT_NE(restored.protocol(), nullptr);
    EXPECT_NE(restored.protocol().get(), assay->protocol().get());
    EXPECT_EQ(restored.protocol()->data(), expected.protocol);
    EXPECT_EQ(restored.measurements().size(), 3U);
    // Entry 1 is the standard. Its label comes back with the known concentration, so the reference
    // from measurement to label table survives the restoring.
    EXPECT_EQ(std::get<data::KnownLabel>(*restored.label(1)).concentration, 2.5F);
    // The text form is the name, a space and the id.
    EXPECT_EQ(fmt::format("{}", restored),
              fmt::format("Run 7 {}", assay->q_id().toString().toStdString()));
    EXPECT_EQ(data::assay::pimrose::format_as(restored), fmt::format("{}", restored));
}

TEST_F(PimroseAssayStoreTest, MoveConstructionTakesRecordAndProtocolAndConnectsAnew)
{
    add_three_entries();
    const auto expected = assay->data();
    // A shared pointer taken before the move, so the protocol can be compared after the source has
    // given it up.
    const auto original_protocol = assay->protocol();

    PimroseAssay moved(std::move(*assay));
    EXPECT_EQ(moved.data(), expected);
    // The very same protocol object is handed over, unlike construction from a protocol or a
    // record, which makes a new one.
    EXPECT_EQ(moved.protocol(), original_protocol);
    QSignalSpy evaluable(&moved, &data::assay::BaseAssay::evaluable_data_changed);
    moved.add_measurement(reading(0.7), sample("X2", 1.0F));
    moved.update_label(0, blank("Blank again"));
    // Qt connections belong to an object and do not move with its contents, so the new assay must
    // make its own. One signal comes from the added measurement and one from the changed label.
    EXPECT_EQ(evaluable.count(), 2);
}

TEST_F(PimroseAssayStoreTest, MoveAssignmentKeepsIdentityProtocolAndConnections)
{
    const auto original_protocol = assay->protocol();
    // The address is noted, since plots and other users may hold on to the accessor and must find
    // the same one after the assignment.
    const auto* accessor = assay->fitting_parameters();
    PimroseAssay stored(*protocol);
    stored.add_measurement(reading(0.3), sample("Stored", 2.0F));
    stored.set_name("Stored");
    const auto expected = stored.data();

    *assay = std::move(stored);
    // The record, including id and name, is taken over from the source, while the protocol object
    // and the accessor stay those of the target.
    EXPECT_EQ(assay->data(), expected);
    EXPECT_EQ(assay->name(), "Stored");
    EXPECT_EQ(assay->protocol(), original_protocol);
    EXPECT_EQ(assay->fitting_parameters(), accessor);
    // Clearing drops what the assignment itself announced, so the entry expected below is the one
    // that had to wait for the event loop.
    journal->clear();
    // The meta data is refreshed once the event loop turns.
    assay_test::turn_event_loop();
    EXPECT_THAT(journal->entries(), ElementsAre("meta_data_changed()"));
    journal->clear();
    // The journal's connections were made before the assignment and still hold.
    assay->add_subsequent_measurement(reading(0.4), 1);
    // The order is part of the check: the specific signals come first, then the modification time,
    // and the request to store last.
    EXPECT_THAT(journal->entries(),
                ElementsAre("evaluable_data_changed()", "current_measurement_count_changed(1)",
                            "current_readout_count_changed()", "last_modified_changed()", "storable_data_changed()"));
}

TEST_F(PimroseAssayStoreTest, SharedPointerAndFittingParameters)
{
    EXPECT_EQ(assay->shared_ptr(), assay);
    // This assay lives on the stack and no shared pointer owns it, so asking for one throws and
    // does not create a second owner.
    PimroseAssay unowned(*protocol);
    EXPECT_THROW(unowned.shared_ptr(), std::bad_weak_ptr);

    // The const reference selects the overload that only looks and may answer with nothing. The
    // non-const one used below creates the parameters on first use.
    const PimroseAssay& reader = *assay;
    EXPECT_FALSE(reader.assay_fitting_parameters_ref().has_value());
    auto& module = assay->assay_fitting_parameters_ref();
    EXPECT_TRUE(module.urn.empty());
    EXPECT_TRUE(module.parameters.empty());
    const auto id = module.id;
    // A second call must return the parameters already made; a new id would mean that they were
    // made again.
    EXPECT_EQ(assay->assay_fitting_parameters_ref().id, id);
    ASSERT_TRUE(reader.assay_fitting_parameters_ref().has_value());
    EXPECT_EQ(reader.assay_fitting_parameters_ref()->get().id, id);
    PimroseAssay other(*protocol);
    EXPECT_NE(other.assay_fitting_parameters_ref().id, id);
}

TEST_F(PimroseAssayStoreTest, KineticResultIsWrittenRewrittenInPlaceAndReadBack)
{
    assay->set_kinetic_result({{0.0, 0.1}, {60.0, 0.2}});
    // The result signal comes last, so a listener to it finds the record already updated.
    EXPECT_THAT(journal->entries(),
                ElementsAre("last_modified_changed()", "storable_data_changed()", "kinetic_result_changed()"));
    const Table* stored = table("kinetic_result");
    ASSERT_NE(stored, nullptr);
    EXPECT_THAT(stored->headers, ElementsAre("x", "y"));
    EXPECT_THAT(row_texts(*stored, 1), ElementsAre("d:60", "d:0.2"));
    const auto id = stored->id;
    EXPECT_THAT(assay->kinetic_result(), ElementsAre(Point2D{0.0, 0.1}, Point2D{60.0, 0.2}));

    journal->clear();
    assay->set_kinetic_result({{30.0, 0.3}});
    EXPECT_THAT(journal->entries(),
                ElementsAre("last_modified_changed()", "storable_data_changed()", "kinetic_result_changed()"));
    // The table is looked up again by name and not read through the earlier pointer. The same id
    // shows that it was rewritten in place.
    EXPECT_EQ(table("kinetic_result")->id, id);
    // One point after two: the old second row does not remain behind the shorter result.
    EXPECT_THAT(assay->kinetic_result(), ElementsAre(Point2D{30.0, 0.3}));
    EXPECT_EQ(table_count(*assay), 1U);
    // A second assay's kinetic table draws an id of its own.
    PimroseAssay other(*protocol);
    // Even an empty result creates the table, which is why its id can be read on the next line.
    other.set_kinetic_result({});
    EXPECT_NE(table_of(other, key("kinetic_result"))->id, id);
}

} // namespace
} // namespace pimrose_assay_test::store
