// The default step lists of the single-sample readout workflows.
#include "pimrosefixture.h"

#include "readout/pimrose/pimrosedirectworkflow.h"
#include "readout/pimrose/pimrosekineticworkflow.h"
#include "readout/pimrose/pimroseregressionworkflow.h"
#include "tests/data/scopedlanguage.h"

#include <stdexcept>

namespace pimrose_test {
namespace {

using readout::pimrose::PimroseDirectWorkflow;
using WorkflowSteps = data::protocol::BaseProtocol::WorkflowSteps;

// The expected texts have the form type:name, and for timers also wait seconds and unit. A count
// of n gives n readouts with n - 1 timers between them, and 0 is treated like 1. A number is added
// to a name only when its kind occurs more than once, so a count of 2 numbers the readouts but not
// the single timer.
TEST(DirectDefaultStepsTest, ReadoutsWithTimersBetween)
{
    const std::chrono::seconds wait(300);
    const std::vector<std::pair<std::size_t, std::vector<std::string>>> cases{
        {0, {"readout:workflow-readout-step"}},
        {1, {"readout:workflow-readout-step"}},
        {2, {"readout:workflow-readout-step #1", "timer:workflow-timer-step:300:1", "readout:workflow-readout-step #2"}},
        {3,
         {"readout:workflow-readout-step #1", "timer:workflow-timer-step #1:300:1", "readout:workflow-readout-step #2",
          "timer:workflow-timer-step #2:300:1", "readout:workflow-readout-step #3"}},
    };
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(step_texts(PimroseDirectWorkflow::workflow_steps(count, wait)), expected) << count;

    // Index 1 is the timer between the two readouts. The wait is passed through in seconds, and
    // the unit stays 1 for 45 seconds just as for 300.
    EXPECT_EQ(step_texts(PimroseDirectWorkflow::workflow_steps(2, std::chrono::seconds(45)))[1],
              "timer:workflow-timer-step:45:1");
}

TEST(DirectDefaultStepsTest, DescriptionsAreEmptyAndOff)
{
    for (const auto& step : PimroseDirectWorkflow::workflow_steps(3, std::chrono::seconds(300))) {
        // A list of three readouts holds both readouts and timers, so the generic lambda checks
        // the two description fields on both record types.
        std::visit(
            [](const auto& record) {
                EXPECT_TRUE(record.description.empty());
                EXPECT_FALSE(record.description_enabled);
            },
            step.as_variant());
    }
}

TEST(DirectDefaultStepsTest, TheBoundIsTheLongestList)
{
    // 1000 is the last accepted count: 1000 readouts plus 999 timers make 1999 steps.
    const auto steps = PimroseDirectWorkflow::workflow_steps(1000, std::chrono::seconds(300));
    EXPECT_EQ(steps.size(), 1999U);
    EXPECT_EQ(step_texts(steps).back(), "readout:workflow-readout-step #1000");

    // Besides the first rejected count, the largest std::size_t is tried, because a size computed
    // as 2 * count - 1 would wrap around for it. The message must still show the count as it was
    // passed in.
    for (const std::size_t count : {std::size_t{1001}, static_cast<std::size_t>(-1)}) {
        try {
            PimroseDirectWorkflow::workflow_steps(count, std::chrono::seconds(300));
            ADD_FAILURE() << "no exception for " << count;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), fmt::format("Readout count {} exceeds the limit of 1000.", count));
        }
    }
}

TEST(SingleStepDefaultsTest, RegressionAndKineticHaveOneReadout)
{
    EXPECT_EQ(step_texts(readout::pimrose::PimroseRegressionWorkflow::workflow_steps()),
              (std::vector<std::string>{"readout:workflow-readout-step"}));
    EXPECT_EQ(step_texts(readout::pimrose::PimroseKineticWorkflow::workflow_steps()),
              (std::vector<std::string>{"readout:workflow-kinetic-readout-step"}));
}

TEST(SingleStepDefaultsTest, NamesAreTranslatedWhenBuilt)
{
    // Outside such a scope the tests see the text ids as names. The names are fixed when a list is
    // built, so each expectation builds a new list under the language then in use.
    orv::test::ScopedLanguage english("en");
    EXPECT_EQ(step_texts(PimroseDirectWorkflow::workflow_steps(3, std::chrono::seconds(60))),
              (std::vector<std::string>{"readout:Readout #1", "timer:Timer #1:60:1", "readout:Readout #2",
                                        "timer:Timer #2:60:1", "readout:Readout #3"}));
    EXPECT_EQ(step_texts(readout::pimrose::PimroseKineticWorkflow::workflow_steps()),
              (std::vector<std::string>{"readout:Kinetic"}));
    english.use("de");
    EXPECT_EQ(step_texts(readout::pimrose::PimroseRegressionWorkflow::workflow_steps()),
              (std::vector<std::string>{"readout:Messung"}));
}

} // namespace
} // namespace pimrose_test
