// Lifting stored Pimrose protocols from version 1 to version 8: what every
// step owes (its log lines, the untouched input, the migration mark, the
// star and the fresh mark), the workflow steps of 2 -> 3 with the bound on
// stored readout counts, the embedded steps, the line sequence of a whole
// lift, and odd documents.

#include "protocolmigrationfixtures.h"

#include "readout/pimrose/pimrosedirectworkflow.h"

#include "tests/data/scopedlanguage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace pimrose_protocol_migrations_test {

// Each block lifts the golden document of one version by a single step and compares the modules
// with those the common-data migration gives for the same input, so a change that the protocol
// step makes on its own shows up as a difference. The second argument of checked_step equals the
// number of common-data generations the step passes: two for 5 -> 6, none for 7 -> 8, one for the
// others.
TEST(PimroseProtocolMigrations, EveryStepKeepsWhatItDoesNotRewrite)
{
    // The 2 -> 3 step writes step names in the running language, so "Readout" below can be
    // expected only while English is set.
    orv::test::ScopedLanguage english("en");
    {
        const auto input = golden_protocol<1>();
        const auto lifted = checked_step(input, 1);
        EXPECT_EQ(lifted.common->modules, ::data::migrate_common_data_v1_to_v2(*input.common).modules);
    }
    {
        const auto input = golden_protocol<2>();
        const auto lifted = checked_step(input, 1);
        // Fatal on purpose: a list one longer than the input cannot be empty, which the back()
        // below relies on.
        ASSERT_EQ(lifted.common->modules.size(), input.common->modules.size() + 1);
        // The lifted list is one module longer than the input here, and the call passes true; the
        // 3 -> 4 block, where no module is added, leaves that argument out.
        EXPECT_TRUE(records::same_modules(input.common->modules, lifted.common->modules, true));
        const auto* added = std::get_if<modules::v1::WorkflowSteps>(&lifted.common->modules.back().as_variant());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->urn, steps_urn);
        ASSERT_EQ(added->steps.size(), 1u);
        // std::get throws if the step holds a timer instead of a readout, and that fails the test
        // as well.
        EXPECT_EQ(std::get<modules::v1::WorkflowSteps::Readout>(added->steps[0].as_variant()),
                  (modules::v1::WorkflowSteps::Readout{"Readout", "", false}));
    }
    {
        const auto input = golden_protocol<3>();
        const auto lifted = checked_step(input, 1);
        EXPECT_TRUE(records::same_modules(input.common->modules, lifted.common->modules));
    }
    {
        const auto input = golden_protocol<4>();
        const auto lifted = checked_step(input, 1);
        auto expected = ::data::migrate_common_data_v4_to_v5(*input.common).modules;
        // The common step gives each converted evaluation formula a new id.
        ASSERT_EQ(expected.size(), lifted.common->modules.size());
        // The id is copied only where both lists hold this kind of workflow at the same index. A
        // mismatch of kinds is left alone here and is reported by the comparison of the whole
        // lists after the loop.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            using Multi = modules::v3::CuvetteMultiReadoutWorkflow;
            auto* multi = std::get_if<Multi>(&expected[i].as_variant());
            const auto* got = std::get_if<Multi>(&lifted.common->modules[i].as_variant());
            if (multi && got)
                multi->evaluation_formula.id = got->evaluation_formula.id;
        }
        // This equality also says that the golden version 4 document holds nothing that the step's
        // own formula and lock rewrites would change; those need documents written for them.
        EXPECT_EQ(lifted.common->modules, expected);
    }
    {
        auto input = golden_protocol<5>();
        // Set in memory from version 5 on, so that the check of the fresh mark runs on a record
        // that carries it.
        input.fresh = true;
        const auto lifted = checked_step(input, 2);
        // One protocol step spans two common generations here. The inner call has to run first,
        // since its version 6 result is the input of the outer one.
        EXPECT_EQ(lifted.common->modules,
                  ::data::migrate_common_data_v6_to_v7(::data::migrate_common_data_v5_to_v6(*input.common)).modules);
    }
    {
        auto input = golden_protocol<6>();
        input.fresh = true;
        const auto lifted = checked_step(input, 1);
        EXPECT_EQ(lifted.common->modules, ::data::migrate_common_data_v7_to_v8(*input.common).modules);
    }
    {
        auto input = golden_protocol<7>();
        input.fresh = true;
        const auto lifted = checked_step(input, 0);
        // Version 8 no longer keeps its modules in one list, so the whole common part is compared
        // with what the kit's conversion makes of the version 7 data.
        EXPECT_EQ(*lifted.common, kit::to_common_protocol_data(*input.common));
    }
}

// ---------------------------------------------------------------------------
// Step 2 -> 3: the workflow steps

struct ReadoutCase
{
    std::string what;
    // Module objects as JSON text, joined by commas; an empty string gives a protocol without
    // modules.
    std::string modules;
    std::vector<std::string> names; // of the added steps, in order
    std::int64_t wait = 0;          // of every timer among them
};

// The steps added by 2 -> 3: the module list keeps the input's modules in
// front, exactly one module is added at the end.
modules::v1::WorkflowSteps added_steps(const ProtocolV<2>& input)
{
    const auto lifted = checked_step(input, 1);
    // The checks here cannot be the fatal ASSERT kind, because googletest allows those only in
    // functions that return void.
    EXPECT_EQ(lifted.common->modules.size(), input.common->modules.size() + 1);
    EXPECT_TRUE(records::same_modules(input.common->modules, lifted.common->modules, true));
    // The size check above does not stop the function, so back() must be guarded against an empty
    // list.
    const auto* added = lifted.common->modules.empty()
                            ? nullptr
                            : std::get_if<modules::v1::WorkflowSteps>(&lifted.common->modules.back().as_variant());
    EXPECT_NE(added, nullptr);
    // After a failure the caller gets an empty module instead of a null pointer to follow; its own
    // comparisons then fail too.
    return added ? *added : modules::v1::WorkflowSteps{};
}

// The generic lambda is compiled once for each kind of step, so a new kind without a name member
// would break the build here.
std::string step_name(const modules::v1::WorkflowSteps::Step& step)
{
    return std::visit([](const auto& held) { return held.name; }, step.as_variant());
}

// A count of N above one becomes N readouts with a timer between neighbours, 2N - 1 steps in all:
// 3 gives five steps, numbered from 1. With 2 readouts the single timer is called "Timer" without
// a number. A count of one, zero or less, like a missing workflow, gives the one unnumbered
// "Readout".
TEST(PimroseProtocolMigrations, WorkflowStepsFollowTheFirstMultiReadoutWorkflow)
{
    orv::test::ScopedLanguage english("en");
    // The usual urn with a suffix, so that a match by prefix instead of by equality would be
    // noticed.
    const std::string other_urn = multi_urn + ".other";
    const std::vector<std::string> single{"Readout"};
    const std::vector<std::string> three{"Readout #1", "Timer #1", "Readout #2", "Timer #2", "Readout #3"};
    // In "two with the urn" the workflows differ in both count and wait (3 and 60 against 2 and
    // 5), so names and timers both show which one was used. The capitals case pins that urns are
    // compared with regard to case. The count of 5000 stands under another urn and must not
    // trigger the bound, which applies to the workflow that is used.
    const std::vector<ReadoutCase> cases{
        {"no multi-readout workflow", module_text("Text", R"("urn":"t")"), single},
        {"no modules at all", "", single},
        {"three readouts", multi_v2(multi_urn, 3, 60), three, 60},
        {"two readouts", multi_v2(multi_urn, 2, 45), {"Readout #1", "Timer", "Readout #2"}, 45},
        {"one readout", multi_v2(multi_urn, 1), single},
        {"no readout", multi_v2(multi_urn, 0), single},
        {"a negative count", multi_v2(multi_urn, -1), single},
        {"the lowest count", multi_v2(multi_urn, std::numeric_limits<std::int32_t>::min()), single},
        {"two with the urn", multi_v2(multi_urn, 3, 60) + "," + multi_v2(multi_urn, 2, 5), three, 60},
        {"one under another urn", multi_v2(other_urn, 3, 60), single},
        {"the urn in capitals", multi_v2("ORV.PMR.PROTOCOL.WORKFLOW.MULTI", 3, 60), single},
        {"another urn first", multi_v2(other_urn, 2, 5) + "," + multi_v2(multi_urn, 3, 60), three, 60},
        {"another urn with a count beyond the bound", multi_v2(other_urn, 5000) + "," + multi_v2(multi_urn, 1),
         single},
    };
    for (const ReadoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto added = added_steps(read_protocol<2>(c.modules));
        EXPECT_EQ(added.urn, steps_urn);
        std::vector<std::string> names;
        for (const auto& step : added.steps) {
            names.push_back(step_name(step));
            std::visit(
                [&](const auto& held) {
                    EXPECT_EQ(held.description, "");
                    EXPECT_FALSE(held.description_enabled);
                    using Held = std::remove_cvref_t<decltype(held)>;
                    // held is a const reference, so comparing its plain decltype with Timer would
                    // never match and the timer checks would silently drop out; Held has reference
                    // and const removed. The if constexpr keeps the timer members out of the code
                    // compiled for the other kinds.
                    if constexpr (std::is_same_v<Held, modules::v1::WorkflowSteps::Timer>) {
                        EXPECT_EQ(held.wait_time_seconds, c.wait);
                        // The unit is stored beside the seconds and does not convert them: a wait
                        // of 45 stays 45 and still gets Minutes.
                        EXPECT_EQ(held.preferred_time_unit, modules::v1::WorkflowSteps::TimeUnit::Minutes);
                    }
                },
                step.as_variant());
        }
        EXPECT_EQ(names, c.names);
    }
}

// The names become part of the lifted record, so the language at the time of the lift decides the
// stored text. An empty module list is enough, since it falls back to the single readout.
TEST(PimroseProtocolMigrations, WorkflowStepsAreNamedInTheRunningLanguage)
{
    orv::test::ScopedLanguage german("de");
    const auto added = added_steps(read_protocol<2>(""));
    ASSERT_EQ(added.steps.size(), 1u);
    EXPECT_EQ(step_name(added.steps[0]), "Messung");
}

TEST(PimroseProtocolMigrations, ReadoutCountsUpToTheBoundAreLifted)
{
    orv::test::ScopedLanguage english("en");
    const int bound = readout::pimrose::PimroseDirectWorkflow::max_readout_count;
    // Ties the literals of these tests, such as "Readout #1000" and the 1000 in the refusal
    // message, to the constant. If the bound changes, this line fails first and points to them.
    ASSERT_EQ(bound, 1000);
    const auto added = added_steps(read_protocol<2>(multi_v2(multi_urn, bound, 30)));
    // 1000 readouts with 999 timers between them make 1999 steps, so the last timer is #999 and
    // stands just before the last readout.
    ASSERT_EQ(added.steps.size(), 2u * bound - 1);
    EXPECT_EQ(step_name(added.steps.back()), "Readout #1000");
    EXPECT_EQ(step_name(added.steps[added.steps.size() - 2]), "Timer #999");
}

// A count beyond the bound would make two steps per readout: the step refuses
// it before making any, names the protocol, the count and the bound, and
// returns no record.
TEST(PimroseProtocolMigrations, ReadoutCountsBeyondTheBoundAreRefused)
{
    orv::test::ScopedLanguage english("en");
    // 1001 is the first count that is refused. The largest 32-bit count would ask for 2 *
    // 2147483647 - 1 = 4294967293 steps, so a refusal that came after making them would not go
    // unnoticed. Both values are spelled as int64_t because the braced list needs one common type.
    for (const std::int64_t count : {std::int64_t{1001}, std::int64_t{std::numeric_limits<std::int32_t>::max()}}) {
        SCOPED_TRACE(count);
        const auto input = read_protocol<2>(multi_v2(multi_urn, count));
        // A copy from before the attempt, to show that a refused step leaves its input as it was.
        const auto kept = input;
        MigrationLogs logs;
        // Caught by hand instead of with EXPECT_THROW, because the text of the failure is compared
        // as well.
        try {
            (void)kit::Migrator<ProtocolV<2>>::migrate(input);
            // Reached only when nothing was thrown. It records a failure without throwing, so the
            // handler below does not see it.
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Protocol " + protocol_id + " stores a readout count of "
                                                     + std::to_string(count) + ", above the limit of 1000.");
        }
        EXPECT_EQ(input, kept);
        // Through the whole lift the failure passes on the same way.
        EXPECT_THROW((void)kit::migrate_to<ProtocolV<8>>(input), std::runtime_error);
    }
}

// ---------------------------------------------------------------------------
// Whole lifts

std::string kit_line(const std::string& from, const std::string& to)
{
    // The prefix differs from the "app info" of the protocol step's own line, so the two kinds of
    // line cannot stand in for each other in the comparisons below.
    return "orv.foundation debug Migrate " + from + " -> " + to;
}

// Version 3, for example, gives "data::protocol::pimrose::v3::PimroseProtocolData". Unlike the
// common types these names have no leading "orv::", which the count in expect_embedded_step
// depends on.
std::string protocol_type(int version)
{
    return "data::protocol::pimrose::v" + std::to_string(version) + "::PimroseProtocolData";
}

std::string common_type(int version)
{
    return "orv::foundation::data::common::v" + std::to_string(version) + "::CommonData";
}

// The complete list of lines is compared, so a missing, repeated or misplaced line fails. Seven
// protocol steps with two lines each and seven common generations make 21 lines.
TEST(PimroseProtocolMigrations, AWholeLiftWritesEachLineOnce)
{
    orv::test::ScopedLanguage english("en");
    const auto input = golden_protocol<1>();
    const std::string id = kit::record::uuid_text(input.common->id);
    // Has to exist before the lift starts, since its lines are compared with all that the lift is
    // expected to write.
    MigrationLogs logs;
    const auto lifted = kit::migrate_to<ProtocolV<8>>(input);
    EXPECT_TRUE(lifted.was_migrated());

    std::vector<std::string> expected;
    // Indexed by protocol version minus one, with the common generations each step passes. The
    // step from 5 takes generations 5 and 6, so the step from 6 starts at 7, and the step from 7
    // has none left.
    const std::vector<std::vector<int>> common_steps{{1}, {2}, {3}, {4}, {5, 6}, {7}, {}};
    for (int version = 1; version <= 7; ++version) {
        // The order matters: the kit announces the link, the step then writes its own line, and
        // the common data is migrated inside the step after that.
        expected.push_back(kit_line(protocol_type(version), protocol_type(version + 1)));
        expected.push_back("app info Migrating protocol " + id + " from version " + stored_base_version(version));
        for (const int generation : common_steps[version - 1])
            expected.push_back(kit_line(common_type(generation), common_type(generation + 1)));
    }
    EXPECT_EQ(logs.lines(), expected);
}

// Each embedded step is one link of the chain: the kit's "Migrate" line for
// the protocol records, then the step's own lines.
template <int Version, typename Step>
void expect_embedded_step(Step step)
{
    SCOPED_TRACE(Version);
    const auto input = golden_protocol<Version>();
    MigrationLogs logs;
    const auto lifted = step(input);
    // Pins at compile time that the step stops at the next version and does not return the current
    // record.
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(lifted)>, ProtocolV<Version + 1>>);
    EXPECT_TRUE(lifted.was_migrated());
    const auto lines = logs.lines();
    // Fatal, because the two lines are read by index below.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], kit_line(protocol_type(Version), protocol_type(Version + 1)));
    EXPECT_EQ(lines[1], "app info Migrating protocol " + kit::record::uuid_text(input.common->id)
                            + " from version " + stored_base_version(Version));
    // Lines about common data continue with "orv::" after "Migrate" and are not counted. A count
    // of 1 therefore means that no further protocol link ran.
    EXPECT_EQ(logs.capture().count("Migrate data::protocol::"), 1);
}

// The step from version 7 carries no "embedded" in its name but is held to the same rules as the
// rest.
TEST(PimroseProtocolMigrations, EmbeddedStepsAreOneLinkEach)
{
    orv::test::ScopedLanguage english("en");
    expect_embedded_step<1>(protocols::migrate_embedded_pimrose_protocol_v1_step);
    expect_embedded_step<2>(protocols::migrate_embedded_pimrose_protocol_v2_step);
    expect_embedded_step<3>(protocols::migrate_embedded_pimrose_protocol_v3_step);
    expect_embedded_step<4>(protocols::migrate_embedded_pimrose_protocol_v4_step);
    expect_embedded_step<5>(protocols::migrate_embedded_pimrose_protocol_v5_step);
    expect_embedded_step<6>(protocols::migrate_embedded_pimrose_protocol_v6_step);
    expect_embedded_step<7>(protocols::migrate_pimrose_protocol_v7_step);
}

struct OddDocument
{
    std::string what;
    std::string text;
    // True where the lift has to end in std::runtime_error.
    bool refused = false;
};

// Odd but readable documents lift to version 8 without a failure, except a
// readout count beyond the bound.
TEST(PimroseProtocolMigrations, OddDocumentsLiftWithoutFailures)
{
    orv::test::ScopedLanguage english("en");
    // The name is the column at index 1, so a short name belongs at index 2. That lies past the
    // end of both rows, which hold no cell and one cell.
    const std::string short_rows = regression_v2(R"("concentration","name")", "[],[null]");
    // The first argument of protocol_text is the stored version and decides where a document
    // enters the chain. The 1001 readouts stored in version 1 have to pass 1 -> 2 before 2 -> 3
    // refuses them.
    const std::vector<OddDocument> cases{
        {"no multi-readout workflow", protocol_text(2, "")},
        {"two with the urn", protocol_text(2, multi_v2(multi_urn, 2) + "," + multi_v2(multi_urn, 3))},
        {"one under another urn", protocol_text(2, multi_v2("other", 3))},
        {"no readout", protocol_text(2, multi_v2(multi_urn, 0))},
        {"one readout", protocol_text(2, multi_v2(multi_urn, 1))},
        {"two readouts", protocol_text(2, multi_v2(multi_urn, 2))},
        {"three readouts", protocol_text(2, multi_v2(multi_urn, 3))},
        {"a negative count", protocol_text(2, multi_v2(multi_urn, -7))},
        {"the bound", protocol_text(2, multi_v2(multi_urn, 1000))},
        {"beyond the bound", protocol_text(2, multi_v2(multi_urn, 1001)), true},
        {"beyond the bound from version 1", protocol_text(1, multi_v2(multi_urn, 1001)), true},
        {"standards rows shorter than the name", protocol_text(5, short_rows)},
        {"standards with short names", protocol_text(5, regression_v2(R"("name","short_name")", "[]"))},
        {"standards without a name", protocol_text(5, regression_v2(R"("concentration")", "[null]"))},
        {"no validation or policy", protocol_text(4, multi_v2(multi_urn, 1, 0, "standard"))},
        {"validation and policy under other urns",
         protocol_text(4, validation("v", {"standard"}) + "," + policy("p", ""))},
        {"several modules of one kind",
         protocol_text(7, module_text("KineticConfig", R"("urn":"a")") + ","
                              + module_text("KineticConfig", R"("urn":"b")") + "," + multi_v3("a", "") + ","
                              + multi_v3("b", ""))},
        {"nothing at all", protocol_text(1, "")},
    };
    for (const OddDocument& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = protocols::read_pimrose_protocol_json(c.text);
        // A document that cannot be read is a mistake in the table and not a refused lift, so it
        // ends the test here instead of counting as an expected failure.
        ASSERT_TRUE(read.has_value()) << read.error();
        MigrationLogs logs;
        const auto lift = [&] {
            // The visit picks the record type of the stored version, and with it the length of the
            // chain. The result is dropped, since only success or failure matters.
            std::visit([](const auto& record) { (void)kit::migrate_to<ProtocolV<8>>(record); }, read->as_variant());
        };
        if (c.refused)
            EXPECT_THROW(lift(), std::runtime_error);
        else
            EXPECT_NO_THROW(lift());
    }
}

} // namespace pimrose_protocol_migrations_test
