// Making, owning, moving and naming assays, and the measurement types.
#include "assayfixture.h"

#include <gtest/gtest.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <stdexcept>

namespace assay_test::lifetime {
namespace {

using data::assay::BaseAssay;
using State = BaseAssay::WorkflowState;

class AssayLifetimeTest : public AssayTest
{
};

TEST_F(AssayLifetimeTest, ANullProtocolIsRefused)
{
    // Caught by hand, because EXPECT_THROW would check the type but not the message. FAIL() covers
    // the case that nothing is thrown.
    try {
        orv::test::TestAssay refused(nullptr);
        FAIL() << "an assay was made without protocol";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "An Assay cannot be initialized without a protocol.");
    }
}

TEST_F(AssayLifetimeTest, SharedPointerNeedsAnOwner)
{
    EXPECT_EQ(assay->shared_ptr(), assay);
    // Lives on the stack, so no shared pointer manages it and there is none to hand out; the call
    // throws instead of creating a second owner.
    orv::test::TestAssay unowned(protocol);
    EXPECT_THROW(unowned.shared_ptr(), std::bad_weak_ptr);
}

TEST_F(AssayLifetimeTest, ProtocolAndKineticFollowTheKindsProtocol)
{
    EXPECT_EQ(assay->protocol_ptr(), protocol.get());
    EXPECT_EQ(assay->property("protocol").value<const data::protocol::BaseProtocol*>(), protocol.get());
    EXPECT_FALSE(assay->is_kinetic());
    // Changed after the assay was made: is_kinetic() asks the protocol at each call and keeps no
    // copy.
    protocol->state.kinetic.emplace();
    EXPECT_TRUE(assay->is_kinetic());
    EXPECT_TRUE(assay->property("isKinetic").toBool());

    // The two calls differ when the protocol cannot be had: protocol_ptr() answers null, while
    // is_kinetic() throws, since it has no answer to give.
    assay->protocol_fails = true;
    EXPECT_EQ(assay->protocol_ptr(), nullptr);
    EXPECT_THROW(assay->is_kinetic(), std::runtime_error);
}

TEST_F(AssayLifetimeTest, LogTextIsNameAndBracedId)
{
    assay->set_name("Run 7");
    const std::string expected = "Run 7 " + assay->q_id().toString().toStdString();
    EXPECT_EQ(data::assay::format_as(*assay), expected);
    // fmt finds format_as() through the namespace of the assay, so both ways must give the same
    // text, with the id in the braces QUuid puts around it.
    EXPECT_EQ(fmt::format("{}", *assay), expected);
    EXPECT_EQ(expected.back(), '}');
}

TEST_F(AssayLifetimeTest, MoveConstructionTakesOverTablesStateAndModel)
{
    assay->set_workflow_state(State::Running);
    assay->add_info_meta_data({{"operator", "Kim"}});
    assay->set_validation_result({"status"}, {{"pass"}});
    // Remembered before the move, to show that the model itself changes hands and views attached
    // to it stay valid.
    data::assay::MetaDataModel* model = assay->q_meta_data_ptr();

    orv::test::TestAssay moved(std::move(*assay));
    QSignalSpy changed(&moved, &BaseAssay::meta_data_changed);

    EXPECT_EQ(moved.protocol_ptr(), protocol.get());
    EXPECT_EQ(moved.workflow_state(), State::Running);
    EXPECT_EQ(moved.q_meta_data_ptr(), model);
    EXPECT_EQ(model->assay(), &moved);
    EXPECT_EQ(moved.validation_result(), (std::vector<std::vector<std::string>>{{"pass"}}));
    // The move only queues a refresh. The signal and the row of "operator" arrive when the event
    // loop turns, and just once.
    EXPECT_EQ(changed.size(), 0);
    turn_event_loop();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model->rowCount(), 1);

    // The model goes on showing the assay it moved to.
    moved.add_info_meta_data({{"lab", "B2"}});
    EXPECT_EQ(model->rowCount(), 2);
}

TEST_F(AssayLifetimeTest, MoveAssignmentTakesOverTheStateButKeepsTheObject)
{
    auto other_protocol = orv::test::TestProtocol::create();
    auto source = orv::test::TestAssay::create(other_protocol);
    // Delivers the refresh queued by the construction of the source, so that only the one from the
    // assignment is left to wait for.
    turn_event_loop();
    source->set_workflow_state(State::Error);
    data::assay::MetaDataModel* model = source->q_meta_data_ptr();

    // The casts select the assignment of BaseAssay alone. Workflow state and model move over,
    // while the protocol, which the concrete kind holds, stays the target's own.
    static_cast<BaseAssay&>(*assay) = std::move(static_cast<BaseAssay&>(*source));

    EXPECT_EQ(assay->workflow_state(), State::Error);
    EXPECT_EQ(assay->q_meta_data_ptr(), model);
    EXPECT_EQ(model->assay(), assay.get());
    EXPECT_EQ(assay->protocol_ptr(), protocol.get());
    // Even the change of the workflow state to Error is not announced by the assignment; the
    // queued meta-data refresh is the single signal that follows.
    EXPECT_TRUE(journal->entries().empty());
    turn_event_loop();
    EXPECT_EQ(journal->entries(), (Entries{"meta_data_changed()"}));
    // The target now uses the model that came from the source. Destroying the source and turning
    // the loop again must neither take that model away nor deliver a call to the dead object.
    source.reset();
    turn_event_loop();
}

TEST_F(AssayLifetimeTest, WellMeasurementDefaults)
{
    const data::assay::WellMeasurement reading;
    // NaN marks a reading without a value. It never compares equal, not even to itself, hence
    // isnan().
    EXPECT_TRUE(std::isnan(reading.value));
    EXPECT_EQ(reading.timestamp.time_since_epoch().count(), 0);
    EXPECT_TRUE(reading.quantity.empty());

    std::vector<std::string> members;
    using Described = boost::describe::describe_members<data::assay::WellMeasurement, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Described>([&](auto member) { members.emplace_back(member.name); });
    // Code that walks the described members sees these names in this order, so renaming or
    // reordering them shows up here.
    EXPECT_EQ(members, (std::vector<std::string>{"value", "timestamp", "quantity"}));
}

TEST_F(AssayLifetimeTest, TestAssayIsEmptyUntilAnEntryHoldsAReading)
{
    EXPECT_TRUE(assay->is_empty());
    QSignalSpy evaluable(assay.get(), &BaseAssay::evaluable_data_changed);
    // One entry with a label but no readings: the map has an element, yet the assay still counts
    // as empty.
    assay->set_measurements({{data::ControlLabel{}, {}}});
    EXPECT_TRUE(assay->is_empty());
    assay->set_measurements({{data::ControlLabel{}, {data::assay::WellMeasurement{0.5, {}, {}}}}});
    EXPECT_FALSE(assay->is_empty());
    // Both calls signal, including the first, which left the assay empty.
    EXPECT_EQ(evaluable.size(), 2);
    EXPECT_EQ(assay->measurements().size(), 1U);
}

} // namespace
} // namespace assay_test::lifetime
