// The protocol base: measurement method, flags, translation ids, log text,
// shared ownership and the reactions to analysis and evaluation changes.
#include "protocolfixture.h"

#include "data/fittingsparametersaccessor.h"
#include "foundation/data/record/uuidtext.h"

#include <fmt/format.h>

#include <QUuid>

#include <functional>
#include <utility>

namespace protocol_test {
namespace {

using data::protocol::Analysis;
using data::protocol::BaseProtocol;
using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using orv::foundation::math::FittingAlgorithm;
using orv::test::TestProtocol;

using MeasurementMethodTest = ProtocolTest;

// A fresh protocol is already set to Endpoint, so this call changes nothing and must leave both
// the signal journal and the log empty.
TEST_F(MeasurementMethodTest, SettingTheMethodItHasDoesNothing)
{
    protocol->set_measurement_method(MeasurementMethod::Endpoint);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(log->messages().empty());
}

TEST_F(MeasurementMethodTest, KineticResetsTheAnalysisBeforeAnnouncingTheMethod)
{
    // Written to the state directly, so the journal holds only what the method change causes.
    // Direct is used because a reset to NoAnalysis would not show from NoAnalysis.
    protocol->state.analysis = Analysis::Direct;
    protocol->state.evaluation = Evaluation::Quantitative;
    protocol->set_measurement_method(MeasurementMethod::Kinetic);

    EXPECT_EQ(protocol->measurement_method(), MeasurementMethod::Kinetic);
    EXPECT_TRUE(protocol->is_kinetic());
    // Only the analysis is reset. The evaluation stays Quantitative, yet evaluation_changed(1) is
    // in the journal, as a change of analysis announces the evaluation again.
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    // The reactions to analysis_changed are recorded before it (see the journal).
    EXPECT_EQ(journal->entries(), then_marked_modified({"evaluation_trid_changed()", "evaluation_changed(1)",
                                                        "analysis_trid_changed()", "analysis_changed(0)",
                                                        "measurement_method_changed(1)"}));
    EXPECT_EQ(log->count(spdlog::level::debug,
                         fmt::format("Setting measurement method of protocol {} to Kinetic.", *protocol)),
              1);
}

TEST_F(MeasurementMethodTest, EndpointDropsTheModuleAndKeepsTheAnalysis)
{
    // The order matters: going to Kinetic resets the analysis, so Direct can only be set
    // afterwards, and the journal is cleared last to leave just the entries of the way back.
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    protocol->state.analysis = Analysis::Direct;
    journal->clear();

    protocol->set_measurement_method(MeasurementMethod::Endpoint);
    EXPECT_FALSE(protocol->state.kinetic.has_value());
    EXPECT_EQ(protocol->analysis(), Analysis::Direct);
    // No analysis or evaluation entries, unlike on the way to Kinetic, because the analysis is
    // left alone here.
    EXPECT_EQ(journal->entries(), then_marked_modified({"measurement_method_changed(0)"}));
    EXPECT_EQ(log->count(fmt::format("Setting measurement method of protocol {} to Endpoint.", *protocol)), 1);
}

TEST_F(MeasurementMethodTest, KineticWritesTheDefaultModuleEveryTime)
{
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    // A copy, not a reference: the protocol drops its module on the change to Endpoint below, and
    // the comparison after it still needs these values.
    const auto first = *protocol->kinetic_config();
    EXPECT_EQ(first.urn, "orv.test.protocol.kinetic");
    EXPECT_EQ(first.interval_seconds, 30);
    // Times are kept in seconds whatever the preferred unit: 1800 is the 30 minutes that a display
    // in minutes would show.
    EXPECT_EQ(first.duration_seconds, 1800);
    EXPECT_EQ(first.preferred_interval_unit, BaseProtocol::KineticConfig::TimeUnit::Seconds);
    EXPECT_EQ(first.preferred_duration_unit, BaseProtocol::KineticConfig::TimeUnit::Minutes);
    EXPECT_FALSE(first.is_infinite_duration);

    // This edit must be lost. Leaving Kinetic drops the module and coming back writes the default,
    // so the interval is 30 again and not 45.
    protocol->set_kinetic_interval_value(45);
    protocol->set_measurement_method(MeasurementMethod::Endpoint);
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_EQ(*protocol->kinetic_config(), first);

    // One default module per run: every protocol gets the same module id.
    const auto other = TestProtocol::create("orv.other.protocol");
    // The two modules share an id but not a urn, which is the type key followed by ".kinetic". The
    // id alone therefore does not tell whose module it is.
    other->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_EQ(other->kinetic_config()->id, first.id);
    EXPECT_EQ(other->kinetic_config()->urn, "orv.other.protocol.kinetic");
}

TEST_F(MeasurementMethodTest, AnUnnamedMethodIsRefused)
{
    // A cast can produce a value the enum has no name for. It must be turned away before anything
    // is logged, announced or stored.
    protocol->set_measurement_method(static_cast<MeasurementMethod>(5));
    EXPECT_EQ(log->count(fmt::format("Setting measurement method of protocol {} to 5.", *protocol)), 0);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(protocol->measurement_method(), MeasurementMethod::Endpoint);
}

// Each flag setter: the entries a change gives, and none for the same value.
struct FlagCase
{
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(TestProtocol&, bool)> set;
    std::function<bool(const TestProtocol&)> get;
    Entries entries_for_true;
};

// Joins the protocol fixture with the parameter, so each case starts with a protocol and journal
// of its own.
class FlagTest : public ProtocolTest, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(FlagTest, AChangeIsAnnouncedAndTheSameValueIsNot)
{
    const FlagCase& flag = GetParam();
    // The flags start as false, so this first call is already a call with the same value. The last
    // call repeats the check for true, after clearing the journal of the real change.
    flag.set(*protocol, false);
    EXPECT_TRUE(journal->entries().empty());
    flag.set(*protocol, true);
    EXPECT_TRUE(flag.get(*protocol));
    EXPECT_EQ(journal->entries(), flag.entries_for_true);
    journal->clear();
    flag.set(*protocol, true);
    EXPECT_TRUE(journal->entries().empty());
}

// The closing lambda names each test after its case, such as
// Flags/FlagTest.AChangeIsAnnouncedAndTheSameValueIsNot/starred, instead of by its index.
INSTANTIATE_TEST_SUITE_P(
    Flags, FlagTest,
    ::testing::Values(
        FlagCase{"starred", [](TestProtocol& p, bool v) { p.set_starred(v); },
                 [](const TestProtocol& p) { return p.starred() && p.state.starred; },
                 then_marked_modified({"starred_changed(true)"})},
        // The new flag is no stored change: nothing is marked modified.
        FlagCase{"is_new", [](TestProtocol& p, bool v) { p.q_set_new(v); },
                 [](const TestProtocol& p) { return p.q_is_new() && p.state.fresh; }, {"is_new_changed()"}},
        FlagCase{"infinite_duration",
                 [](TestProtocol& p, bool v) {
                     // The flag lives in the kinetic module, which is created directly because
                     // set_measurement_method would add journal entries. It is created only if
                     // absent: a new one on each call would forget the true set before, and the
                     // repeated call would count as a change.
                     if (!p.state.kinetic)
                         p.state.kinetic.emplace();
                     p.set_kinetic_infinite_duration(v);
                 },
                 [](const TestProtocol& p) { return p.kinetic_infinite_duration(); },
                 then_marked_modified({"kinetic_infinite_duration_changed(true)"})}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST(TranslationIds, FollowTheAnalysisAndTheEvaluation)
{
    const auto protocol = TestProtocol::create();
    const std::vector<std::pair<int, QString>> analyses{
        {0, "analysis-none"}, {1, "analysis-direct"}, {2, "analysis-regression"}, {3, ""}, {-1, ""}};
    // The state is written directly, so values without a name, such as 3 and -1, reach the lookup
    // too; they give an empty id.
    for (const auto& [value, trid] : analyses) {
        protocol->state.analysis = static_cast<Analysis>(value);
        EXPECT_EQ(protocol->analysis_trid(), trid) << value;
    }
    // The value 2 is Qualitative, a named evaluation, and has an empty id just like the unnamed 9.
    const std::vector<std::pair<int, QString>> evaluations{
        {0, "evaluation-none"}, {1, "evaluation-quantitative"}, {2, ""}, {9, ""}};
    for (const auto& [value, trid] : evaluations) {
        protocol->state.evaluation = static_cast<Evaluation>(value);
        EXPECT_EQ(protocol->evaluation_trid(), trid) << value;
    }
}

using AnalysisReactionTest = ProtocolTest;

TEST_F(AnalysisReactionTest, RegressionAlsoAnnouncesTheFittingSettings)
{
    use(TestProtocol::with_regression(FittingAlgorithm::Linear));
    // Put back directly, so that set_analysis below is a real change to Regression and the journal
    // starts empty.
    protocol->state.analysis = Analysis::NoAnalysis;
    protocol->state.evaluation = Evaluation::Quantitative;
    protocol->set_analysis(Analysis::Regression);
    // Emitted in the order analysis_changed, evaluation_changed,
    // evaluation_trid_changed, fitting_mode_changed,
    // fitting_formula_source_changed, analysis_trid_changed; a listener
    // connected later sees each signal after the reactions it caused.
    EXPECT_EQ(journal->entries(),
              (Entries{"evaluation_trid_changed()", "evaluation_changed(1)", "fitting_mode_changed(1)",
                       "fitting_formula_source_changed(poly1)", "analysis_trid_changed()", "analysis_changed(2)"}));
}

TEST_F(AnalysisReactionTest, OtherAnalysesAnnounceOnlyTheEvaluation)
{
    // The evaluation was not touched, but its signals are sent along with the analysis. The
    // fitting signals are absent, as they belong to Regression.
    protocol->set_analysis(Analysis::Direct);
    EXPECT_EQ(journal->entries(), (Entries{"evaluation_trid_changed()", "evaluation_changed(0)",
                                           "analysis_trid_changed()", "analysis_changed(1)"}));
    journal->clear();
    // The link runs one way: a new evaluation announces nothing about the analysis.
    protocol->set_evaluation(Evaluation::Qualitative);
    EXPECT_EQ(journal->entries(), (Entries{"evaluation_trid_changed()", "evaluation_changed(2)"}));
}

TEST(ProtocolLogText, IsTheNameABlankAndTheIdInBraces)
{
    const auto protocol = TestProtocol::create();
    const std::string id = orv::foundation::data::record::uuid_text(protocol->id());
    // Without a name the blank before the brace remains, so the text starts with a space.
    EXPECT_EQ(data::protocol::format_as(*protocol), " {" + id + "}");
    protocol->set_name("Total protein");
    EXPECT_EQ(data::protocol::format_as(*protocol), "Total protein {" + id + "}");
    // Through fmt, as a BaseProtocol and as a kind.
    const BaseProtocol& base = *protocol;
    EXPECT_EQ(fmt::format("[{}]", base), "[Total protein {" + id + "}]");
    EXPECT_EQ(fmt::format("{}", *protocol), "Total protein {" + id + "}");
    EXPECT_EQ(id, QUuid(protocol->q_id()).toString(QUuid::WithoutBraces).toStdString());
}

TEST(ProtocolOwnership, SharedPointersComeFromTheOwner)
{
    const auto protocol = TestProtocol::create();
    EXPECT_EQ(protocol->shared_ptr().get(), protocol.get());
    EXPECT_EQ(std::as_const(*protocol).shared_ptr_const().get(), protocol.get());

    // Lives on the stack with no shared_ptr owning it, so there is no ownership to share and the
    // call throws instead of returning null.
    TestProtocol unowned;
    EXPECT_THROW(unowned.shared_ptr(), std::bad_weak_ptr);
    EXPECT_THROW(std::as_const(unowned).shared_ptr_const(), std::bad_weak_ptr);
}

TEST(ProtocolModules, UrnsFollowTheTypeKey)
{
    const auto protocol = TestProtocol::create("orv.pmr.protocol");
    EXPECT_EQ(protocol->workflow_steps_urn(), "orv.pmr.protocol.workflow.steps");
    EXPECT_EQ(protocol->default_workflow_steps_module().urn, "orv.pmr.protocol.workflow.steps");
}

TEST(ProtocolBaseAnswers, AddNoRowsAndSayFalse)
{
    const auto protocol = TestProtocol::create();
    // All flags of the state are true, so the false answers below can only come from the base
    // class itself.
    protocol->state.meta_with_blank = protocol->state.meta_with_dilution = true;
    protocol->state.meta_with_standard = protocol->state.meta_standard_predefined = true;
    const BaseProtocol& base = *protocol;
    // Starts with one row, so that both an added row and a cleared list would show in the size.
    std::vector<data::MetaRow> rows{{"parameters", "wavelength", "405 nm", data::MetaRow::Kind::Text}};
    // The qualified name switches off virtual dispatch; a plain call through base would run the
    // override of the test protocol if it has one.
    base.BaseProtocol::append_parameter_meta(rows);
    EXPECT_EQ(rows.size(), 1U);
    EXPECT_FALSE(base.BaseProtocol::meta_with_blank());
    EXPECT_FALSE(base.BaseProtocol::meta_with_dilution());
    EXPECT_FALSE(base.BaseProtocol::meta_with_standard());
    EXPECT_FALSE(base.BaseProtocol::meta_standard_predefined());
    // Pins the numbers of the kinds, so reordering them or putting a new one in front fails here.
    EXPECT_EQ(static_cast<int>(data::MetaRow::Kind::Text), 0);
    EXPECT_EQ(static_cast<int>(data::MetaRow::Kind::Check), 1);
    EXPECT_EQ(static_cast<int>(data::MetaRow::Kind::Infinity), 2);
}

TEST(ProtocolClone, CopiesTheStateWithTheSameId)
{
    const auto protocol = TestProtocol::create();
    protocol->set_name("Copy me");
    protocol->set_starred(true);
    const auto copy = protocol->clone();
    EXPECT_NE(copy.get(), protocol.get());
    // Original and copy cannot be told apart by id, only by address.
    EXPECT_EQ(copy->id(), protocol->id());
    EXPECT_EQ(copy->name(), "Copy me");
    EXPECT_TRUE(copy->starred());
    // The copy must belong to its own owner. Handing out a pointer to the original here would tie
    // the two lifetimes together.
    EXPECT_EQ(copy->shared_ptr(), copy);
}

} // namespace
} // namespace protocol_test
