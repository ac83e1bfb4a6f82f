// The assays of the plate reader kinds (Kelvant, Fendrix) over real
// protocols: creation from a protocol and from a stored record, emptiness,
// the fitting-parameter module, moves, the meta object, the log text, the
// measured quantity of their result tables and bad input.
#include "tests/data/assay/assayfixture.h"
#include "tests/data/assay/platekindassayfixture.h"
#include "tests/data/scopedlanguage.h"

#include "app/applog.h"
#include "data/assay/resultmodel.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <boost/uuid/nil_generator.hpp>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace plate_kind_assay_test {
namespace {

using assay_test::AssaySignalJournal;
using assay_test::Entries;
using ::testing::ElementsAre;
namespace modules = orv::foundation::data::module;

// 2026-03-01 08:00:00 UTC plus `seconds`.
orv::foundation::util::timepoint stored_time(int seconds)
{
    // Goes through sys_days so the calendar date becomes a UTC time point without any time zone
    // lookup. The cast then sets microsecond resolution; days, hours and seconds alone would add
    // up to whole seconds. stored_time(120), for example, is 08:02:00 on that day.
    const auto day = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
    return std::chrono::time_point_cast<std::chrono::microseconds>(day) + std::chrono::hours(8) +
           std::chrono::seconds(seconds);
}

// Builds one readout whose wells count up from `first` in steps of one, each stamped one second
// after the well before. stored_readout(0.5) holds 0.5, 1.5 and 2.5 at 08:00:00, 08:00:01 and
// 08:00:02. The move construction test counts on the default of three wells.
modules::v1::PlateMeasurement stored_readout(double first, int wells = 3)
{
    modules::v1::PlateMeasurement readout;
    for (int well = 0; well < wells; ++well) {
        modules::v1::WellMeasurement value;
        value.value = orv::foundation::data::v2::DoubleValue{first + well};
        value.timestamp = stored_time(well);
        value.quantity = "signal";
        readout.values.push_back(value);
    }
    return readout;
}

// Runs the same tests for each plate reader kind. `Kind` supplies the assay and protocol types
// along with the expected constants, so a difference between kinds belongs in its traits and not
// in a test body.
template <typename Kind>
class PlateKindAssayTest : public ::testing::Test
{
protected:
    using Assay = typename Kind::Assay;
    using Protocol = typename Kind::Protocol;

    // The protocol gets its name here because an assay takes a copy when it is created; a later
    // change to this member would not reach it.
    PlateKindAssayTest()
    {
        orv::test::enable_app_log();
        protocol.set_name("Plate protocol");
    }
    // Turns the event loop while `protocol` still exists, since members are destroyed only after
    // this body has run. Calls left queued by one test are thereby handled before the next begins.
    ~PlateKindAssayTest() override { assay_test::turn_event_loop(); }

    // Hands out an assay whose queued construction work is already done. Tests attach a signal
    // journal right after this call and expect it to hold only what they trigger themselves.
    std::shared_ptr<Assay> make_assay() const
    {
        auto made = std::make_shared<Assay>(protocol);
        assay_test::turn_event_loop();
        return made;
    }

    // A record as a store would hand it back: every member set to values no
    // new assay has.
    typename Assay::Record stored_record() const
    {
        const auto source = make_assay();
        source->set_name("Stored run");
        auto record = source->data();
        auto& common = *record.common;
        // The three times below differ from one another, so a load that mixed up two of them or
        // replaced one with the current time would fail the comparison.
        common.id = orv::foundation::data::record::random_uuid();
        common.created = stored_time(0);
        common.last_user_modified = stored_time(60);
        common.last_modified = stored_time(120);
        common.generator = {"Older build", "2025.1.0.7"};
        // Endpoint and kinetic data are both filled, with different first values, so neither can
        // stand in for the other unnoticed. Tests that need an empty or partial record reset
        // members of this one.
        record.endpoint.emplace().measurement = {stored_readout(0.5)};
        auto& cycle = record.kinetic.emplace().measurements.emplace_back();
        cycle.scheduled_start = stored_time(30);
        cycle.measurements = {stored_readout(1.5)};
        record.heatmap_config.emplace().gradient_type = "Viridis";
        record.heatmap_config->min_override = 0.25;
        auto& fitting = record.fitting_parameters.emplace();
        fitting.id = orv::foundation::data::record::random_uuid();
        fitting.urn = "stored.fitting";
        return record;
    }

    // Joins the urns with blanks in the order in which the tables are stored, so a comparison
    // checks names and order at once. An assay without tables gives an empty text.
    static std::string table_urns(const Assay& assay)
    {
        std::vector<std::string> urns;
        if (assay.common_data().tables) {
            for (const auto& table : *assay.common_data().tables)
                urns.push_back(table.urn);
        }
        return fmt::format("{}", fmt::join(urns, " "));
    }

    Protocol protocol;
};

TYPED_TEST_SUITE(PlateKindAssayTest, PlateKinds, PlateKindNames);

// The fixture is a dependent base class in a typed test, which is why its members are reached
// through `this->` here and in the tests below.
TYPED_TEST(PlateKindAssayTest, NewAssayFromAProtocolCarriesTheKindsValues)
{
    const auto assay = this->make_assay();
    const auto record = assay->data();
    EXPECT_EQ(record.common->type, TypeParam::type);
    EXPECT_EQ(assay->type(), static_cast<orv::foundation::data::common::v1::CommonBase::Type>(TypeParam::type));
    EXPECT_EQ(record.common->generator.name, TypeParam::generator);
    EXPECT_EQ(record.common->generator.version, "2026.6.0.1");
    EXPECT_EQ(record.protocol, this->protocol.data());
    EXPECT_FALSE(record.common->tables.has_value());
    EXPECT_FALSE(record.fitting_parameters.has_value());
    EXPECT_FALSE(record.endpoint.has_value());
    EXPECT_FALSE(record.kinetic.has_value());
    EXPECT_TRUE(assay->is_empty());

    // A kind may have no gradient of its own. Its new assay must then lack the whole heat map
    // configuration, not just hold an empty one. For a kind with a gradient, all other members
    // must equal those of a default configuration.
    const auto gradient = TypeParam::new_gradient();
    ASSERT_EQ(record.heatmap_config.has_value(), gradient.has_value());
    if (gradient) {
        modules::v1::HeatmapConfig expected;
        expected.gradient_type = *gradient;
        EXPECT_EQ(*record.heatmap_config, expected);
        EXPECT_EQ(assay->heatmap_gradient_type(), *gradient);
        // Both times may fall on the same clock tick, so equality is accepted.
        EXPECT_GE(record.common->last_modified, record.common->created);
    }
}

TYPED_TEST(PlateKindAssayTest, ProtocolIsACopyThatTheRecordKeepsAsItWas)
{
    const auto assay = this->make_assay();
    const auto copy = assay->protocol();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &this->protocol);
    EXPECT_EQ(copy->data(), this->protocol.data());
    // These compare shared pointers, not contents: all three accessors must give out the same
    // protocol object.
    EXPECT_EQ(assay->protocol_base(), copy);
    EXPECT_EQ(assay->plate_protocol(), copy);
    // The original and the copy go their own ways; the record keeps the
    // protocol as it was at creation.
    const auto at_creation = this->protocol.data();
    // Both sides are renamed because the record could follow either by mistake. Afterwards three
    // states exist: the changed original, the changed copy that the assay hands out, and the
    // untouched protocol data in the record.
    this->protocol.set_name("Changed original");
    copy->set_name("Changed copy");
    EXPECT_EQ(assay->data().protocol, at_creation);
    EXPECT_EQ(assay->protocol()->name(), "Changed copy");
}

// The base assay names its tables by the kind's key; the Kelvant kind shares
// the single-sample assay's key, on which stored Kelvant documents rely.
TYPED_TEST(PlateKindAssayTest, ResultsAreStoredUnderTheKindsKey)
{
    const auto assay = this->make_assay();
    assay->set_result(data::LabelType::Sample, {"well", "value"},
                      {{std::string("A1"), orv::foundation::data::v2::DoubleValue{0.5}}});
    assay->set_validation_result({"criterion"}, {{"passed"}});
    using orv::foundation::data::v2::DoubleValue;
    assay->set_plate_well_result({"value"}, {{DoubleValue{0.5}}}, {{DoubleValue{0.25}}});
    const std::string key = TypeParam::key;
    // The tables appear in the order of the three calls above, and the plate well call adds two of
    // them, raw before processed. `{0}` puts the same key in front of all four names.
    EXPECT_EQ(this->table_urns(*assay), fmt::format("{0}.samples_result {0}.validation_result "
                                                    "{0}.plate_well_raw {0}.plate_well_processed",
                                                    key));
    EXPECT_EQ(assay->result_header(data::LabelType::Sample), (std::vector<std::string>{"well", "value"}));
}

// The plate assay reaches the kind's record through the overrides.
TYPED_TEST(PlateKindAssayTest, PlateReadoutsLandInTheRecord)
{
    const auto assay = this->make_assay();
    data::assay::PlateMeasurement readout;
    readout.values.push_back({0.75, stored_time(0), "signal"});
    assay->add_endpoint_measurement(readout);
    EXPECT_FALSE(assay->is_empty());
    const auto record = assay->data();
    ASSERT_TRUE(record.endpoint.has_value());
    ASSERT_EQ(record.endpoint->measurement.size(), 1U);
    EXPECT_EQ(record.endpoint->measurement.front().values.at(0).value.value.value, 0.75);
    // Comparing addresses shows that the const and the writable accessor refer to the same member.
    // If one returned a copy, values could still match while writes were lost.
    EXPECT_EQ(&assay->endpoint_data(), &std::as_const(*assay).endpoint_data());
    EXPECT_EQ(&assay->kinetic_data(), &std::as_const(*assay).kinetic_data());
    EXPECT_EQ(&assay->heatmap_config_data(), &std::as_const(*assay).heatmap_config_data());
    ASSERT_EQ(assay->measurements().size(), 1U);
    EXPECT_EQ(assay->measurements().front().measurements.at(0).value, 0.75);

    // The next line dereferences the optional configuration, so this setter has to create one for
    // a kind whose new assay starts without it.
    assay->set_heatmap_scale_mode(data::assay::PlateAssay::ScaleMode::Logarithmic);
    EXPECT_EQ(assay->data().heatmap_config->scale_mode, data::assay::PlateAssay::ScaleMode::Logarithmic);
}

TYPED_TEST(PlateKindAssayTest, LoadedRecordIsKeptWhole)
{
    auto record = this->stored_record();
    // The expected state is copied first because the constructor below takes the record by move.
    const auto expected = record;
    typename TypeParam::Assay loaded(std::move(record));
    // Turning the loop before comparing also catches a change that loading would make only later,
    // through a queued call. The stored modification time has to survive that as well.
    assay_test::turn_event_loop();
    EXPECT_EQ(loaded.data(), expected);
    EXPECT_EQ(loaded.id(), expected.common->id);
    EXPECT_EQ(loaded.name(), "Stored run");
    EXPECT_EQ(loaded.common_data().generator.name, "Older build");
    EXPECT_EQ(loaded.common_data().created, stored_time(0));
    EXPECT_EQ(loaded.common_data().last_modified, stored_time(120));
    EXPECT_EQ(loaded.heatmap_gradient_type(), "Viridis");
    ASSERT_NE(loaded.protocol(), nullptr);
    EXPECT_EQ(loaded.protocol()->data(), expected.protocol);
    EXPECT_FALSE(loaded.is_empty());
}

// A loaded Fendrix assay keeps a record without heat map as it is.
TYPED_TEST(PlateKindAssayTest, LoadedRecordWithoutOptionalMembersStaysWithout)
{
    auto record = this->stored_record();
    record.endpoint.reset();
    record.kinetic.reset();
    record.heatmap_config.reset();
    record.fitting_parameters.reset();
    const auto expected = record;
    typename TypeParam::Assay loaded(std::move(record));
    assay_test::turn_event_loop();
    EXPECT_EQ(loaded.data(), expected);
    // Differs from creation from a protocol, where a kind with a gradient gets its configuration
    // filled in. Loading must not add that default.
    EXPECT_FALSE(loaded.heatmap_config_data().has_value());
    EXPECT_TRUE(loaded.is_empty());
}

TYPED_TEST(PlateKindAssayTest, IsEmptyUnlessAReadoutIsStored)
{
    using EndpointData = data::assay::PlateAssay::EndpointData;
    using KineticData = data::assay::PlateAssay::KineticData;
    EndpointData no_readouts;
    EndpointData one_readout;
    one_readout.measurement = {stored_readout(1.0)};
    KineticData no_cycles;
    KineticData one_cycle;
    one_cycle.measurements.emplace_back().measurements = {stored_readout(1.0)};
    struct Case
    {
        const char* name;
        std::optional<EndpointData> endpoint;
        std::optional<KineticData> kinetic;
        bool empty;
    };
    // An assay counts as empty when it has neither an endpoint readout nor a kinetic cycle.
    // Whether the optionals are set does not matter: an endpoint with an empty readout list is as
    // empty as no endpoint, and data on one side is enough to make the assay non-empty.
    const std::vector<Case> cases{
        {"neither", std::nullopt, std::nullopt, true},
        {"endpoint without readouts", no_readouts, std::nullopt, true},
        {"endpoint readout", one_readout, std::nullopt, false},
        {"kinetic cycle", std::nullopt, one_cycle, false},
        {"kinetic without cycles", std::nullopt, no_cycles, true},
        {"both without", no_readouts, no_cycles, true},
        {"empty endpoint, kinetic cycle", no_readouts, one_cycle, false},
        {"endpoint readout, no cycles", one_readout, no_cycles, false},
    };
    for (const Case& current : cases) {
        SCOPED_TRACE(current.name);
        // A fresh record is needed for each case, since the constructor moves it away.
        auto record = this->stored_record();
        record.endpoint = current.endpoint;
        record.kinetic = current.kinetic;
        const typename TypeParam::Assay loaded(std::move(record));
        EXPECT_EQ(loaded.is_empty(), current.empty);
    }
    assay_test::turn_event_loop();
}

TYPED_TEST(PlateKindAssayTest, FittingModuleIsCreatedOnceAndOnlyByTheWritableForm)
{
    const auto assay = this->make_assay();
    AssaySignalJournal journal(*assay);
    // The const reference selects the overload that only looks and returns an optional. Calling
    // through `assay` would pick the writable form, which creates the module and would spoil the
    // two checks that follow.
    const auto& reader = *assay;
    EXPECT_FALSE(reader.assay_fitting_parameters_ref().has_value());
    EXPECT_FALSE(assay->data().fitting_parameters.has_value());

    auto& module = assay->assay_fitting_parameters_ref();
    EXPECT_NE(module.id, boost::uuids::nil_uuid());
    EXPECT_TRUE(module.urn.empty());
    EXPECT_TRUE(module.parameters.empty());
    const auto id = module.id;
    // The second call must return the existing module at the same address; a new one would carry
    // another id and orphan references handed out earlier.
    EXPECT_EQ(&assay->assay_fitting_parameters_ref(), &module);
    EXPECT_EQ(assay->assay_fitting_parameters_ref().id, id);
    ASSERT_TRUE(reader.assay_fitting_parameters_ref().has_value());
    EXPECT_EQ(&reader.assay_fitting_parameters_ref()->get(), &module);
    EXPECT_EQ(assay->data().fitting_parameters->id, id);
    // Adding the module is no stored change of its own.
    EXPECT_TRUE(journal.entries().empty());
    // A second assay gets a different id, so the id is generated per module and is not a constant.
    EXPECT_NE(this->make_assay()->assay_fitting_parameters_ref().id, id);
}

TYPED_TEST(PlateKindAssayTest, MoveConstructionTakesRecordProtocolAndPlateState)
{
    auto original = std::make_shared<typename TypeParam::Assay>(this->stored_record());
    assay_test::turn_event_loop();
    // Record, protocol pointer and label count are read before the move, because the original's
    // state may not be relied on afterwards.
    const auto expected = original->data();
    const auto protocol = original->protocol();
    const auto labels = original->assigned_labels().size();

    typename TypeParam::Assay moved(std::move(*original));
    assay_test::turn_event_loop();
    EXPECT_EQ(moved.data(), expected);
    EXPECT_EQ(moved.protocol(), protocol);
    EXPECT_EQ(moved.assigned_labels().size(), labels);
    // Three is the number of wells in a stored readout. The record holds two readouts, one
    // endpoint and one kinetic, so the list has one entry per well and not one per readout.
    EXPECT_EQ(moved.measurements().size(), 3U);
    // Watches the new object: a change made after the move must be announced by `moved` itself,
    // and exactly once.
    QSignalSpy stored(&moved, &orv::foundation::data::common::v1::CommonBase::storable_data_changed);
    moved.set_heatmap_gradient_type("Magma");
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(moved.data().heatmap_config->gradient_type, "Magma");
}

// The list model refreshes a row's assay by move assignment: holders of the
// object keep it, its protocol and connections, and see the new record.
TYPED_TEST(PlateKindAssayTest, MoveAssignmentShowsTheNewRecordInTheSameObject)
{
    const auto assay = this->make_assay();
    const auto protocol = assay->protocol();
    const auto* accessor = assay->fitting_parameters();
    const auto labels = assay->assigned_labels().size();
    auto incoming = std::make_unique<typename TypeParam::Assay>(this->stored_record());
    const auto expected = incoming->data();
    AssaySignalJournal journal(*assay);
    // Attached before the assignment and counted only after the rename below. The total of one
    // therefore also shows that the assignment emits no name_changed, although it changes the
    // name, and that the connection outlives it.
    QSignalSpy renamed(assay.get(), &orv::foundation::data::common::v1::CommonBase::name_changed);

    *assay = std::move(*incoming);
    // Destroys the source before the checks, so the target cannot pass by still leaning on it.
    incoming.reset();
    EXPECT_EQ(assay->data(), expected);
    EXPECT_EQ(assay->name(), "Stored run");
    // The protocol object stays the same although the record now contains the stored protocol
    // data. Holders of the pointer are not left with a replaced object.
    EXPECT_EQ(assay->protocol(), protocol);
    EXPECT_EQ(assay->fitting_parameters(), accessor);
    EXPECT_EQ(assay->assigned_labels().size(), labels);
    // The meta data follows once the event loop turns.
    EXPECT_TRUE(journal.entries().empty());
    assay_test::turn_event_loop();
    EXPECT_THAT(journal.entries(), ElementsAre("meta_data_changed()"));

    journal.clear();
    assay->set_name("Renamed");
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_THAT(journal.entries(), ElementsAre("last_modified_changed()", "storable_data_changed()"));
}

TYPED_TEST(PlateKindAssayTest, HeatMapGradientTouchesAndAsksToStore)
{
    const auto assay = this->make_assay();
    AssaySignalJournal journal(*assay);
    assay->set_heatmap_gradient_type("Radon");
    // The order counts: the modification time is updated before storing is asked for, so a
    // listener that saves on the second signal writes the new time.
    EXPECT_THAT(journal.entries(), ElementsAre("last_modified_changed()", "storable_data_changed()"));
    EXPECT_EQ(assay->data().heatmap_config->gradient_type, "Radon");
}

TYPED_TEST(PlateKindAssayTest, MetaObjectOfTheAssay)
{
    const QMetaObject& meta = TypeParam::Assay::staticMetaObject;
    EXPECT_STREQ(meta.className(), TypeParam::class_name);
    // Qt's meta object skips the plate assay: the parent is the base assay, and the cast to
    // PlateAssay by name further down gives null. Code that looks up types by name therefore
    // cannot find the plate part.
    EXPECT_EQ(meta.superClass(), &data::assay::BaseAssay::staticMetaObject);
    // A count equal to the offset means that the class adds nothing of its own to what it
    // inherits. The same holds for the properties and enumerators below.
    EXPECT_EQ(meta.methodCount(), meta.methodOffset());
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    EXPECT_EQ(meta.enumeratorCount(), meta.enumeratorOffset());
    const auto assay = this->make_assay();
    EXPECT_TRUE(assay->inherits(TypeParam::class_name));
    EXPECT_TRUE(assay->inherits("data::assay::BaseAssay"));
    EXPECT_EQ(assay->qt_metacast(TypeParam::class_name), static_cast<void*>(assay.get()));
    EXPECT_EQ(assay->qt_metacast("data::assay::PlateAssay"), nullptr);
    EXPECT_FALSE(assay->inherits(TypeParam::type == Type::Kelvant ? FendrixKind::class_name
                                                                    : KelvantKind::class_name));
}

TYPED_TEST(PlateKindAssayTest, LogTextIsTheNameAndTheBracedId)
{
    const auto assay = this->make_assay();
    const std::string id = assay->q_id().toString(QUuid::WithBraces).toStdString();
    // A new assay has an empty name and does not take over the protocol's, so the text starts with
    // the separating blank.
    EXPECT_EQ(format_as(*assay), " " + id);
    EXPECT_EQ(fmt::format("{}", *assay), " " + id);
    assay->set_name("Run 7");
    EXPECT_EQ(format_as(*assay), "Run 7 " + id);
    // The format specification is applied to the whole text. "Run 7 " with the braced id is 6 + 38
    // = 44 characters, wider than 20, so it appears uncut and without padding.
    EXPECT_EQ(fmt::format("[{:>20}]", *assay), fmt::format("[{:>20}]", "Run 7 " + id));
}

TYPED_TEST(PlateKindAssayTest, ResultTableTitlesValuesWithTheKindsQuantity)
{
    // Column titles depend on the language, so English is set for the length of this test.
    orv::test::ScopedLanguage english("en");
    const auto assay = this->make_assay();
    assay->set_result(data::LabelType::Sample, {"well", "value"},
                      {{std::string("A1"), orv::foundation::data::v2::DoubleValue{0.5}}});
    data::assay::ResultModel model(assay, data::LabelType::Sample);
    // Column 1 was stored under the header "value"; the model shows the kind's title in its place.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), TypeParam::values_title);
    EXPECT_EQ(model.measured_quantity_unit(), QString::fromLatin1(TypeParam::type == Type::Fendrix ? "RFU" : "OD"));
}

TYPED_TEST(PlateKindAssayTest, OnlyAnUnownedAssaysSharedPointerThrows)
{
    const auto owned = this->make_assay();
    EXPECT_EQ(owned->shared_ptr(), owned);
    // Lives on the stack without a shared owner. Being const, it also makes the calls below choose
    // the const overloads, so asking for the fitting parameters creates no module.
    const typename TypeParam::Assay unowned(this->protocol);
    EXPECT_THROW(const_cast<typename TypeParam::Assay&>(unowned).shared_ptr(), std::bad_weak_ptr);
    // These members have to work without a shared owner, so none of them may go through
    // shared_ptr() internally.
    EXPECT_NO_THROW({
        (void)unowned.protocol();
        (void)unowned.protocol_base();
        (void)unowned.data();
        (void)unowned.is_empty();
        (void)unowned.measurements();
        (void)unowned.assay_fitting_parameters_ref();
        (void)format_as(unowned);
    });
    assay_test::turn_event_loop();
}

} // namespace
} // namespace plate_kind_assay_test
