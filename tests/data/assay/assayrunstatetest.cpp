// The run state of an assay: set by the readout workflow, never stored.
#include "assayfixture.h"

#include <gtest/gtest.h>

namespace assay_test::run_state {
namespace {

using State = data::assay::BaseAssay::WorkflowState;

// Adds nothing to the shared fixture and only gives these tests a name of their own.
class AssayRunStateTest : public AssayTest
{
};

// A state to set and the journal entries that setting it must leave, in order.
struct StateCase
{
    State state;
    Entries emitted;
};

TEST_F(AssayRunStateTest, EachChangeSignalsOnceAndOnlyTheEndStatesTheirOwn)
{
    EXPECT_EQ(assay->workflow_state(), State::Unknown);
    // All cases run on one assay, so their order matters: each state differs from the one before
    // it, and the first from Unknown. The number in an entry is the state's enum value, as 2 for
    // Finished.
    const StateCase cases[] = {
        {State::Running, {"workflow_state_changed(1)"}},
        {State::Error, {"workflow_state_changed(3)"}},
        {State::Running, {"workflow_state_changed(1)"}},
        {State::Finished, {"workflow_state_changed(2)", "finished()"}},
        {State::Aborted, {"workflow_state_changed(4)", "aborted()"}},
        {State::Unknown, {"workflow_state_changed(0)"}},
    };
    for (const auto& test : cases) {
        journal->clear();
        assay->set_workflow_state(test.state);
        EXPECT_EQ(assay->workflow_state(), test.state);
        EXPECT_EQ(journal->entries(), test.emitted) << static_cast<int>(test.state);

        // Setting the state it already has must stay silent, even for Finished, whose own signal
        // would otherwise be sent twice.
        journal->clear();
        assay->set_workflow_state(test.state);
        EXPECT_TRUE(journal->entries().empty()) << "repeated " << static_cast<int>(test.state);
    }
}

TEST_F(AssayRunStateTest, TheStateIsNeitherStoredNorAnnouncedAsAStorableChange)
{
    // A copy of the whole record, so that a change to any compared field shows up.
    const auto before = assay->record_data;
    assay->set_workflow_state(State::Running);
    assay->set_workflow_state(State::Finished);
    EXPECT_EQ(assay->record_data, before);
    for (const auto& entry : journal->entries()) {
        EXPECT_NE(entry, "storable_data_changed()");
        EXPECT_NE(entry, "last_modified_changed()");
    }
}

TEST_F(AssayRunStateTest, ThePropertyFollowsTheState)
{
    assay->set_workflow_state(State::Error);
    EXPECT_EQ(assay->property("workflowState").value<State>(), State::Error);
}

} // namespace
} // namespace assay_test::run_state
