// The undecided protocol: its document constants, the device settings it
// drops, the kinetic switch the base accepts without effect, copies and
// clones, and a round trip through the stored form of its record.
#include "app/applog.h"
#include "app/protocolsignaljournal.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "data/protocol/undecided/undecidedprotocolserializer.h"
#include "logcapture.h"

#include <QMetaObject>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace undecided_protocol_class_test {

using data::protocol::Analysis;
using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using data::protocol::undecided::UndecidedProtocol;
using Common = orv::foundation::data::common::v1::CommonBase;
using Serializer = orv::foundation::data::Serializer<UndecidedProtocol::Record>;

// Exercises a protocol with no device model behind it, through its public calls and its stored
// record. The fixture holds one shared protocol, a journal that notes the signals it sends and a
// capture of the app log. A test changes the protocol and then compares data(), the journal or the
// log, which tells a dropped edit from one that was stored or announced. The copy and storage
// tests follow the new mark: it survives cloning but is cleared by a trip through Serializer. The
// last two tests do without the fixture and look at the meta object and at shared ownership.
class UndecidedProtocolTest : public ::testing::Test
{
protected:
    // The capture is made in the body, not in a member initializer, so that enable_app_log() runs
    // before it. The protocol and the journal are already built by then, so what they might log
    // during construction is not captured.
    UndecidedProtocolTest()
    {
        orv::test::enable_app_log();
        log = std::make_unique<orv::test::LogCapture>();
    }

    std::shared_ptr<UndecidedProtocol> protocol = std::make_shared<UndecidedProtocol>();
    // Declared after the protocol because it is built from a reference to it; members are
    // destroyed in reverse order, so the journal goes first.
    orv::test::ProtocolSignalJournal journal{*protocol};
    std::unique_ptr<orv::test::LogCapture> log;
};

TEST_F(UndecidedProtocolTest, NewProtocolCarriesOnlyTheCommonParts)
{
    EXPECT_EQ(protocol->type(), Common::Type::Undecided);
    EXPECT_EQ(protocol->generator_name(), "Undecided");
    EXPECT_EQ(protocol->generator_version(), "2026.6.0.1");
    EXPECT_TRUE(protocol->q_is_new());
    EXPECT_FALSE(protocol->starred());
    EXPECT_TRUE(protocol->workflow_steps().empty());
    // workflow_steps() reads as empty although the module itself is absent; only the optional in
    // the common data tells a missing module from an empty one.
    EXPECT_FALSE(protocol->common_data().workflow_steps.has_value());
    // The emptiness test has to come first: front() may only be called when there is an entry.
    EXPECT_TRUE(protocol->synopsis_meta().empty() || protocol->synopsis_meta().front().name != "wavelength");
    std::vector<data::MetaRow> rows;
    protocol->append_parameter_meta(rows);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(protocol->measurement_unit(), "");
    EXPECT_EQ(protocol->evaluation_unit(), "");
    EXPECT_EQ(protocol->q_protocol_method(), QString());
    EXPECT_EQ(protocol->q_protocol_container(), QString());
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol->evaluation(), Evaluation::NoEvaluation);
    EXPECT_EQ(protocol->measurement_method(), MeasurementMethod::Endpoint);
    EXPECT_FALSE(protocol->use_blank_correction());
    EXPECT_EQ(protocol->fitting_algorithm(), orv::foundation::math::FittingAlgorithm::None);
    EXPECT_EQ(protocol->fitting_weight_mode(), orv::foundation::math::FittingWeightMode::Unit);
    EXPECT_FALSE(protocol->fitting_parameters_ref().has_value());
    EXPECT_FALSE(protocol->meta_with_blank() || protocol->meta_with_dilution() || protocol->meta_with_standard() ||
                 protocol->meta_standard_predefined());
    // In the format string the doubled braces print one literal brace each and the inner pair is
    // the field, so a name N and an id 12 give "N {12}". WithoutBraces keeps QUuid from adding a
    // second pair.
    EXPECT_EQ(fmt::format("{}", *protocol),
              fmt::format("{} {{{}}}", protocol->name(), protocol->q_id().toString(QUuid::WithoutBraces).toStdString()));
}

TEST_F(UndecidedProtocolTest, DeviceSettingsAreDroppedSilently)
{
    // Plain auto makes this a copy even if data() returns a reference, so the later comparison is
    // against the old state. Comparing the whole record also catches a setter that writes to some
    // other field.
    const auto before = protocol->data();
    protocol->set_evaluation(Evaluation::Quantitative);
    protocol->set_analysis(Analysis::Regression);
    protocol->set_fitting_algorithm(orv::foundation::math::FittingAlgorithm::FourPL);
    protocol->set_fitting_weight_mode(orv::foundation::math::FittingWeightMode::InverseY);
    EXPECT_EQ(protocol->data(), before);
    EXPECT_TRUE(journal.entries().empty()) << fmt::format("{}", fmt::join(journal.entries(), " "));
    EXPECT_EQ(protocol->evaluation(), Evaluation::NoEvaluation);
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
}

// Without a device model there is no kinetic measurement: the switch is
// refused, announced nowhere, and the protocol stays an endpoint protocol.
TEST_F(UndecidedProtocolTest, KineticSwitchIsRefused)
{
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_TRUE(journal.entries().empty()) << fmt::format("{}", fmt::join(journal.entries(), " "));
    EXPECT_FALSE(log->contains(fmt::format("Setting measurement method of protocol {} to Kinetic.", *protocol)));
    EXPECT_FALSE(protocol->kinetic_config_data().has_value());
    EXPECT_EQ(protocol->kinetic_config(), nullptr);
    // as_const picks the const overload; both have to answer with a null pointer, so callers must
    // check before they use the result.
    EXPECT_EQ(std::as_const(*protocol).kinetic_config(), nullptr);
    EXPECT_EQ(protocol->measurement_method(), MeasurementMethod::Endpoint);
    EXPECT_FALSE(protocol->is_kinetic());
    // A search of the whole stored text, so the module may not turn up there even as an empty
    // entry.
    EXPECT_EQ(Serializer::serialize(protocol->data()).find("kinetic"), std::string::npos);

    // Copies and clones start without the unused module.
    UndecidedProtocol copy(*protocol);
    EXPECT_FALSE(copy.kinetic_config_data().has_value());
    EXPECT_FALSE(std::static_pointer_cast<UndecidedProtocol>(protocol->clone())->kinetic_config_data().has_value());
}

TEST_F(UndecidedProtocolTest, DefaultValidationCriterionIsDisabled)
{
    const auto criterion = protocol->default_validation_criterion();
    EXPECT_FALSE(criterion.enabled);
    EXPECT_TRUE(criterion.name.empty());
    EXPECT_TRUE(criterion.formula.text.empty());
    EXPECT_TRUE(criterion.formula.urn.empty());
    EXPECT_FALSE(criterion.formula.use_blank_correction || criterion.formula.use_dilution ||
                 criterion.formula.use_concentration);
    // Each call builds a criterion whose formula has a new id, so two defaults are never the same
    // formula.
    EXPECT_NE(criterion.formula.id, protocol->default_validation_criterion().formula.id);
}

// The base fills in its urn when the module is first added.
TEST_F(UndecidedProtocolTest, FirstWorkflowStepAddsTheModuleUnderTheProtocolsUrn)
{
    EXPECT_TRUE(protocol->default_workflow_steps_module().urn.empty());
    EXPECT_TRUE(protocol->default_workflow_steps_module().steps.empty());
    protocol->add_workflow_step(0, UndecidedProtocol::Step{});
    // An ASSERT, because the next line dereferences the optional and takes the first module.
    ASSERT_TRUE(protocol->common_data().workflow_steps.has_value());
    EXPECT_EQ(protocol->common_data().workflow_steps->front().urn, "orv.undecided.protocol.workflow.steps");
    EXPECT_EQ(protocol->workflow_steps().size(), 1U);
}

TEST_F(UndecidedProtocolTest, ClonesAndCopiesKeepIdStarAndNewMark)
{
    // The default is false, so only a set star shows that the clone really takes it over.
    protocol->set_starred(true);
    const auto clone = protocol->clone();
    EXPECT_EQ(clone->id(), protocol->id());
    EXPECT_TRUE(clone->q_is_new());
    EXPECT_TRUE(clone->starred());
    // The clone has an owner of its own: shared_ptr() called on it yields the pointer that clone()
    // returned, not the one that holds the original.
    EXPECT_EQ(std::static_pointer_cast<UndecidedProtocol>(clone)->shared_ptr(), clone);

    // A record that has been through the serializer comes back without the new mark. This gives a
    // second source for cloning, so the mark is seen to be copied in both of its states rather
    // than set anew.
    const auto stored = std::make_shared<UndecidedProtocol>(Serializer::deserialize(Serializer::serialize(protocol->data())));
    EXPECT_FALSE(stored->q_is_new());
    const auto stored_clone = stored->clone();
    EXPECT_EQ(stored_clone->id(), protocol->id());
    EXPECT_FALSE(stored_clone->q_is_new());

    UndecidedProtocol assigned;
    const auto old_id = assigned.id();
    // Attached before the assignment, to show that assigning replaces the id and the data without
    // a signal. Whoever observes the target is not told and has to read it again.
    orv::test::ProtocolSignalJournal assigned_journal(assigned);
    assigned = *stored;
    EXPECT_NE(assigned.id(), old_id);
    EXPECT_EQ(assigned.data(), stored->data());
    EXPECT_TRUE(assigned_journal.entries().empty());
    // Only the target of the move is checked; assigned is not read after this.
    UndecidedProtocol moved(std::move(assigned));
    EXPECT_EQ(moved.id(), protocol->id());
}

TEST_F(UndecidedProtocolTest, StoringAndReloadingLosesOnlyTheNewMark)
{
    protocol->set_starred(true);
    protocol->set_name("Plain");
    protocol->add_workflow_step(0, UndecidedProtocol::Step{});
    const std::string text = Serializer::serialize(protocol->data());
    const UndecidedProtocol reloaded(Serializer::deserialize(text));
    EXPECT_FALSE(reloaded.q_is_new());
    EXPECT_TRUE(reloaded.starred());
    EXPECT_EQ(reloaded.id(), protocol->id());
    EXPECT_EQ(reloaded.name(), "Plain");
    EXPECT_EQ(reloaded.type(), Common::Type::Undecided);
    EXPECT_EQ(reloaded.generator_name(), "Undecided");
    EXPECT_EQ(reloaded.workflow_steps().size(), 1U);
    auto expected = protocol->data();
    // The mark is the one field adjusted before the comparison, so losing anything else that the
    // record compares would fail the test.
    expected.fresh = false;
    EXPECT_EQ(reloaded.data(), expected);
}

TEST(UndecidedProtocolMetaObject, DeclaresNothingOfItsOwnAndIsCreatable)
{
    const QMetaObject& meta = UndecidedProtocol::staticMetaObject;
    EXPECT_STREQ(meta.className(), "data::protocol::undecided::UndecidedProtocol");
    EXPECT_EQ(meta.superClass(), &data::protocol::BaseProtocol::staticMetaObject);
    // In Qt the count includes what is inherited and the offset is the inherited part, so equal
    // values mean that the class adds nothing. With 40 inherited properties both are 40; one of
    // its own would make the count 41. Methods and enumerators work the same way.
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    EXPECT_EQ(meta.methodCount(), meta.methodOffset());
    EXPECT_EQ(meta.enumeratorCount(), meta.enumeratorOffset());
    std::vector<std::pair<std::string, std::string>> infos;
    // Starting at the offset leaves out the class infos inherited from the base.
    for (int i = meta.classInfoOffset(); i < meta.classInfoCount(); ++i)
        infos.emplace_back(meta.classInfo(i).name(), meta.classInfo(i).value());
    // QML_ELEMENT leaves this one entry. A type marked as uncreatable would carry a further class
    // info, and the comparison would fail.
    const std::vector<std::pair<std::string, std::string>> expected{{"QML.Element", "auto"}};
    EXPECT_EQ(infos, expected);
}

TEST(UndecidedProtocolOwnership, SharedPointerNeedsAnOwner)
{
    UndecidedProtocol unowned;
    EXPECT_THROW(unowned.shared_ptr(), std::bad_weak_ptr);
    // The standard weak_from_this() returns an empty pointer for an object without an owner;
    // weak_ptr() throws instead, just as shared_ptr() does.
    EXPECT_THROW(unowned.weak_ptr(), std::bad_weak_ptr);
    const auto owned = std::make_shared<UndecidedProtocol>();
    EXPECT_EQ(owned->weak_ptr().lock(), owned);
}

} // namespace undecided_protocol_class_test
