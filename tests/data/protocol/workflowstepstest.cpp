// Workflow steps of the protocol base: adding with padding, removing,
// updating, moving blocks and aligning with a device model's base steps.
#include "protocolfixture.h"

#include <fmt/format.h>

#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace protocol_test {
namespace {

using data::protocol::BaseProtocol;
using Steps = BaseProtocol::WorkflowSteps;
using Step = BaseProtocol::Step;

// Checks how a protocol edits its list of workflow steps and brings it in line with the steps a
// device model asks for. Small makers build named readout, timer and custom steps, store() puts
// them into the state, and describe() turns the outcome into short texts that are easy to compare.
// Alongside the list, the tests read the journal for the signals and their order, and the log for
// errors. Moves and base steps run from tables of cases, where a row gives the input and the
// outcome expected of it.
Step readout(const std::string& name)
{
    return Step(Steps::Readout{name, {}, false});
}

// Only the name is set; the remaining fields keep the defaults of a Timer.
Step timer(const std::string& name)
{
    Steps::Timer step;
    step.name = name;
    return Step(step);
}

Step custom(const std::string& name)
{
    Steps::Custom step;
    step.name = name;
    return Step(step);
}

// "R:name", "T:name" or "C:name" for each step.
std::vector<std::string> describe(const std::vector<Step>& steps)
{
    std::vector<std::string> texts;
    for (const Step& step : steps) {
        texts.push_back(std::visit(
            [](const auto& s) {
                using Kind = std::decay_t<decltype(s)>;
                // Anything that is neither a readout nor a timer is tagged "C", so a further kind
                // of step would show up as a custom one until a tag is added here.
                const char* tag = std::is_same_v<Kind, Steps::Readout> ? "R" : std::is_same_v<Kind, Steps::Timer> ? "T" : "C";
                return fmt::format("{}:{}", tag, s.name);
            },
            step.as_variant()));
    }
    return texts;
}

class WorkflowStepsTest : public ProtocolTest
{
protected:
    // Puts the steps into the protocol's module without announcing them.
    void store(std::vector<Step> steps)
    {
        // Starts from the protocol's own default module because workflow_steps() picks its module
        // by urn; under a different urn the stored steps would read as empty.
        Steps module = protocol->default_workflow_steps_module();
        module.steps = std::move(steps);
        protocol->state.common.workflow_steps = std::vector<Steps>{std::move(module)};
    }

    void store_five() { store({readout("A"), readout("B"), readout("C"), readout("D"), readout("E")}); }
};

TEST_F(WorkflowStepsTest, WithoutTheModuleReadingRemovingUpdatingAndMovingLogAndFail)
{
    EXPECT_TRUE(protocol->workflow_steps().empty());
    protocol->remove_workflow_step(0);
    protocol->update_workflow_step(0, readout("A"));
    EXPECT_FALSE(protocol->move_workflow_steps(0, 1, 1));
    // One message for each of the four calls, the read included. Unlike an add, none of them
    // creates the module.
    EXPECT_EQ(log->count(spdlog::level::err, "Missing workflow module."), 4);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_FALSE(protocol->state.common.workflow_steps.has_value());
}

TEST_F(WorkflowStepsTest, AnotherProtocolsModuleIsNotOurs)
{
    Steps foreign;
    foreign.urn = "orv.other.protocol.workflow.steps";
    foreign.steps = {readout("X")};
    protocol->state.common.workflow_steps = std::vector<Steps>{foreign};
    EXPECT_TRUE(protocol->workflow_steps().empty());
    protocol->add_workflow_step(0, readout("A"));
    // The protocol's own module is put behind the foreign one, which stays first and untouched.
    // Code that simply takes the first module would read the wrong steps here.
    ASSERT_EQ(protocol->state.common.workflow_steps->size(), 2U);
    EXPECT_EQ(describe(protocol->state.common.workflow_steps->at(0).steps), std::vector<std::string>{"R:X"});
    EXPECT_EQ(describe(protocol->workflow_steps()), std::vector<std::string>{"R:A"});
}

TEST_F(WorkflowStepsTest, AddingToAProtocolWithoutModuleCreatesIt)
{
    protocol->add_workflow_step(0, readout("A"));
    ASSERT_TRUE(protocol->state.common.workflow_steps);
    ASSERT_EQ(protocol->state.common.workflow_steps->size(), 1U);
    EXPECT_EQ(protocol->state.common.workflow_steps->front().urn, "orv.test.protocol.workflow.steps");
    EXPECT_EQ(describe(protocol->workflow_steps()), std::vector<std::string>{"R:A"});
    EXPECT_EQ(journal->entries(), then_marked_modified({"workflow_step_added(0)"}));
    EXPECT_EQ(log->count(spdlog::level::debug,
                         fmt::format("Adding initial workflowsteps to protocol {}", *protocol)),
              1);
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Adding workflow step to protocol {}.", *protocol)), 1);
    // The two messages counted above are the only ones, so creating the module reports nothing
    // beyond them.
    EXPECT_EQ(log->messages().size(), 2U);
}

TEST_F(WorkflowStepsTest, AddingInsertsBeforeTheIndexOrAppendsAtTheCount)
{
    store({readout("A"), timer("B")});
    protocol->add_workflow_step(1, custom("X"));
    // The first add has made the list A, X, B, so index 3 now equals the count and appends.
    protocol->add_workflow_step(3, readout("Y"));
    EXPECT_EQ(describe(protocol->workflow_steps()), (std::vector<std::string>{"R:A", "C:X", "T:B", "R:Y"}));
    EXPECT_EQ(journal->changes(), (Entries{"workflow_step_added(1)", "workflow_step_added(3)"}));
}

TEST_F(WorkflowStepsTest, AddingBeyondTheCountPadsWithDefaultCustomSteps)
{
    store({readout("A")});
    // With one step stored, index 3 leaves 1 and 2 open; both become custom steps and the timer
    // lands at 3.
    protocol->add_workflow_step(3, timer("T"));
    const auto& steps = protocol->workflow_steps();
    EXPECT_EQ(describe(steps), (std::vector<std::string>{"R:A", "C:", "C:", "T:T"}));
    EXPECT_EQ(std::get<Steps::Custom>(steps[1].as_variant()).name, Steps::Custom{}.name);
    // Each padding step is made anew: its image has an id of its own.
    EXPECT_NE(std::get<Steps::Custom>(steps[1].as_variant()).image.id,
              std::get<Steps::Custom>(steps[2].as_variant()).image.id);
    // The padding is not announced separately: one signal with index 3 covers three new steps.
    EXPECT_EQ(journal->entries(), then_marked_modified({"workflow_step_added(3)"}));
}

TEST_F(WorkflowStepsTest, AddingAStepOfTheListItselfCopiesIt)
{
    store({readout("A")});
    // The argument comes from the list that is about to grow from one step to six. Growing can
    // move the elements, so the step has to be copied before the padding goes in, or it would be
    // read from released storage.
    protocol->add_workflow_step(5, protocol->workflow_steps()[0]);
    EXPECT_EQ(describe(protocol->workflow_steps()).back(), "R:A");
}

TEST_F(WorkflowStepsTest, AnIndexFarBeyondTheCountIsRefused)
{
    protocol->add_workflow_step(SIZE_MAX, readout("A"));
    protocol->add_workflow_step(10'001, readout("A"));
    // The range is checked before the module is created, so a refused add leaves no empty module
    // behind.
    EXPECT_FALSE(protocol->state.common.workflow_steps.has_value());
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(log->count(spdlog::level::err, "Index for insertion is out of range. Nothing added!"), 2);
    // The largest gap still allowed.
    protocol->add_workflow_step(10'000, readout("A"));
    // Index 10000 on an empty list gives 10000 padding steps and the given one. One index higher
    // is refused, which keeps a wrong index from filling memory.
    EXPECT_EQ(protocol->workflow_steps().size(), 10'001U);
}

TEST_F(WorkflowStepsTest, RemovingAndUpdatingWithinTheList)
{
    store({readout("A"), timer("B"), custom("C")});
    protocol->remove_workflow_step(1);
    // The removal has moved C to index 1, so this replaces C. An update may change the kind of the
    // step, here from custom to readout.
    protocol->update_workflow_step(1, readout("Z"));
    EXPECT_EQ(describe(protocol->workflow_steps()), (std::vector<std::string>{"R:A", "R:Z"}));
    EXPECT_EQ(journal->entries(), then_marked_modified({"workflow_step_removed(1)"})
                                      + then_marked_modified({"workflow_step_changed(1)"}));
}

TEST_F(WorkflowStepsTest, RemovingOrUpdatingAtTheCountIsOutOfRange)
{
    store({readout("A"), timer("B")});
    // Index 2 equals the count. Adding there would append, but there is no step to remove or
    // update.
    protocol->remove_workflow_step(2);
    protocol->update_workflow_step(2, readout("Z"));
    protocol->remove_workflow_step(SIZE_MAX);
    EXPECT_EQ(describe(protocol->workflow_steps()), (std::vector<std::string>{"R:A", "T:B"}));
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(log->count(spdlog::level::err, "Index for removal is out of range. Nothing removed!"), 2);
    EXPECT_EQ(log->count(spdlog::level::err, "Index for update is out of range. Nothing updated!"), 1);
}

// A move on the steps A to E: the order afterwards, or a refusal.
struct MoveCase
{
    std::size_t start;
    // At least one step; an empty block is refused.
    std::size_t count;
    // The index the block is put in front of, counted before the move as in Qt's beginMoveRows().
    // Moving 0 to 3 puts A in front of D, so A ends up at index 2.
    std::size_t end;
    const char* order; // empty: refused
};

class WorkflowMoveTest : public WorkflowStepsTest, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(WorkflowMoveTest, MovesLikeQtRowMoves)
{
    const MoveCase& move = GetParam();
    store_five();
    const bool moved = protocol->move_workflow_steps(move.start, move.count, move.end);
    std::string order;
    for (const auto& text : describe(protocol->workflow_steps()))
        order += text.substr(2);
    if (std::string(move.order).empty()) {
        EXPECT_FALSE(moved);
        EXPECT_EQ(order, "ABCDE");
        // A refused move must not mark the protocol as modified.
        EXPECT_TRUE(journal->entries().empty());
    } else {
        EXPECT_TRUE(moved);
        EXPECT_EQ(order, move.order);
        EXPECT_EQ(journal->entries(), then_marked_modified({fmt::format("workflow_steps_moved({},{},{})", move.start,
                                                                        move.count, move.end)}));
    }
    // Refused moves are silent as well; move_workflow_steps() logs an error only when the module
    // is missing.
    EXPECT_TRUE(log->messages().empty());
}

// With five steps the largest end accepted is 4, in front of E, so E stays last. Case {1, 2, 4}
// lifts B and C and puts them in front of E, giving ADBCE; {3, 1, 1} reaches the same order by
// moving D up in front of B. An end equal to the start, or directly behind the block as in {1, 2,
// 3}, leaves the order alone. With SIZE_MAX as the count, start plus count wraps to 0, so a check
// on that sum alone would let it through.
INSTANTIATE_TEST_SUITE_P(Moves, WorkflowMoveTest,
                         ::testing::Values(MoveCase{0, 1, 3, "BCADE"}, MoveCase{3, 1, 1, "ADBCE"},
                                           MoveCase{1, 2, 4, "ADBCE"}, MoveCase{2, 2, 0, "CDABE"},
                                           // Onto itself: nothing moves, the move is still reported.
                                           MoveCase{0, 1, 1, "ABCDE"}, MoveCase{1, 2, 1, "ABCDE"},
                                           MoveCase{1, 2, 3, "ABCDE"},
                                           // The last step cannot move, nothing goes behind it.
                                           MoveCase{4, 1, 0, ""}, MoveCase{3, 2, 0, ""}, MoveCase{0, 1, 5, ""},
                                           MoveCase{5, 1, 0, ""}, MoveCase{0, 0, 2, ""},
                                           MoveCase{1, SIZE_MAX, 0, ""},
                                           // An end index strictly inside the block.
                                           MoveCase{0, 3, 1, ""}, MoveCase{1, 3, 3, ""}));

// set_base_workflow_steps: current steps, base, result and journal.
struct BaseCase
{
    // Becomes part of the test's name, so it has to be unique in the list and made of letters,
    // digits and underscores.
    const char* name;
    std::optional<std::vector<Step>> current; // empty: no module
    std::vector<Step> base;
    std::vector<std::string> result;
    // The announcements in the order they are sent. Left empty, it means that nothing at all may
    // be announced.
    Entries changes;
};

class BaseStepsTest : public WorkflowStepsTest, public ::testing::WithParamInterface<BaseCase>
{
};

TEST_P(BaseStepsTest, KeepsWhatFollowsTheBaseAndAppendsTheRest)
{
    const BaseCase& given = GetParam();
    if (given.current)
        store(*given.current);
    protocol->set_base_workflow_steps(given.base);
    EXPECT_EQ(describe(protocol->workflow_steps()), given.result);
    // The modified mark is expected only together with a change; an alignment that finds nothing
    // to do must leave the protocol unmarked.
    const Entries expected = given.changes.empty() ? Entries{} : then_marked_modified(given.changes);
    EXPECT_EQ(journal->entries(), expected);
}

// The current steps are matched in order against the kinds in the base, passing over custom steps.
// A readout or timer that does not fit the next base step is removed, and base steps left over are
// appended. In the first case R and T match b1 and b2, and b3 is added at index 3. Signals come as
// removals, then renames, then additions. Removals run from the back, so an index still to come
// stays valid: with an empty base the timer at 2 goes before the readout at 0.
INSTANTIATE_TEST_SUITE_P(
    Examples, BaseStepsTest,
    ::testing::Values(
        BaseCase{"readout_custom_timer_gets_a_readout",
                 std::vector<Step>{readout("1"), custom("c"), timer("1")},
                 {readout("b1"), timer("b2"), readout("b3")},
                 {"R:1", "C:c", "T:1", "R:b3"},
                 {"workflow_step_added(3)"}},
        BaseCase{"leading_timer_goes", std::vector<Step>{timer("1"), readout("1")}, {readout("b")}, {"R:1"},
                 {"workflow_step_removed(0)"}},
        BaseCase{"second_readout_goes", std::vector<Step>{readout("1"), readout("2")}, {readout("b")}, {"R:1"},
                 {"workflow_step_removed(1)"}},
        BaseCase{"empty_base_keeps_custom_steps", std::vector<Step>{readout("1"), custom("c"), timer("1")}, {},
                 {"C:c"}, {"workflow_step_removed(2)", "workflow_step_removed(0)"}},
        BaseCase{"no_module", std::nullopt, {readout("b1"), timer("b2")}, {"R:b1", "T:b2"},
                 {"workflow_step_added(0)", "workflow_step_added(1)"}},
        BaseCase{"equal_base_changes_nothing", std::vector<Step>{readout("1"), custom("c"), timer("1")},
                 {readout("b1"), timer("b2")}, {"R:1", "C:c", "T:1"}, {}},
        BaseCase{"removals_then_additions",
                 std::vector<Step>{timer("1"), custom("c"), timer("2"), readout("1")},
                 {readout("b1"), readout("b2")},
                 {"C:c", "R:1", "R:b2"},
                 {"workflow_step_removed(2)", "workflow_step_removed(0)", "workflow_step_added(2)"}},
        // A kept step named by the step rule ("Readout", "Timer #2", ...)
        // takes the name the rule gives it now; the user's names stay.
        BaseCase{"rule_names_follow_the_rule",
                 std::vector<Step>{readout("workflow-readout-step"), custom("c")},
                 {readout("workflow-readout-step #1"), timer("workflow-timer-step"),
                  readout("workflow-readout-step #2")},
                 {"R:workflow-readout-step #1", "C:c", "T:workflow-timer-step", "R:workflow-readout-step #2"},
                 {"workflow_step_changed(0)", "workflow_step_added(2)", "workflow_step_added(3)"}},
        BaseCase{"fewer_readouts_rename_after_removals",
                 std::vector<Step>{custom("c"), readout("workflow-readout-step #1"), timer("workflow-timer-step #1"),
                                   readout("workflow-readout-step #2"), timer("workflow-timer-step #2"),
                                   readout("workflow-readout-step #3")},
                 {readout("workflow-readout-step")},
                 {"C:c", "R:workflow-readout-step"},
                 {"workflow_step_removed(5)", "workflow_step_removed(4)", "workflow_step_removed(3)",
                  "workflow_step_removed(2)", "workflow_step_changed(1)"}},
        BaseCase{"user_names_stay",
                 std::vector<Step>{readout("First look"), timer("workflow-timer-step #1a"),
                                   readout("workflow-kinetic-readout-step #2"), timer("workflow-timer-step #2"),
                                   readout("Readout #3")},
                 {readout("workflow-readout-step #1"), timer("workflow-timer-step"),
                  readout("workflow-readout-step #2")},
                 {"R:First look", "T:workflow-timer-step #1a", "R:workflow-readout-step #2"},
                 {"workflow_step_removed(4)", "workflow_step_removed(3)", "workflow_step_changed(2)"}}),
    [](const ::testing::TestParamInfo<BaseCase>& info) { return std::string(info.param.name); });

TEST_F(WorkflowStepsTest, BaseStepsCreateTheModuleOnce)
{
    // An empty base on a protocol without a module still creates the module, but announces nothing
    // because no step was added.
    protocol->set_base_workflow_steps({});
    ASSERT_TRUE(protocol->state.common.workflow_steps);
    EXPECT_TRUE(journal->entries().empty());
    protocol->set_base_workflow_steps({readout("b")});
    EXPECT_EQ(protocol->state.common.workflow_steps->size(), 1U);
    // The second call finds the module made by the first, so the message about creating it appears
    // once over both.
    EXPECT_EQ(log->count(spdlog::level::debug, "Adding initial workflowsteps to protocol"), 1);
}

} // namespace
} // namespace protocol_test
