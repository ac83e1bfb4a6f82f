// The synopsis of the protocol base: parameter rows first, then the kinetic
// timing or the evaluation settings, row lists compared whole.
#include "protocolfixture.h"

#include <functional>
#include <ostream>

namespace data {
// Shows a row in failure messages.
inline void PrintTo(const MetaRow& row, std::ostream* out)
{
    *out << "{" << row.section << ", " << row.name << ", \"" << row.value << "\", " << static_cast<int>(row.kind)
         << "}";
}
} // namespace data

namespace protocol_test {
namespace {

using data::MetaRow;
using data::protocol::Analysis;
using data::protocol::BaseProtocol;
using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using orv::foundation::math::FittingAlgorithm;
using orv::foundation::math::FittingWeightMode;
using orv::test::TestProtocol;
using Rows = std::vector<MetaRow>;
using KineticUnit = BaseProtocol::KineticConfig::TimeUnit;

// Builds a text row in the "analysis" section. The section is fixed here, so rows of the
// "parameters" section, such as the wavelength or the measurement method, have to be written out
// in full by the tests that expect them.
MetaRow text(const char* name, std::string value)
{
    return {"analysis", name, std::move(value), MetaRow::Kind::Text};
}

// A check row says what it has to say by being in the list, so its value is empty. Rows are
// compared with all their fields, so a value such as "true" would not match.
MetaRow check(const char* name)
{
    return {"analysis", name, "", MetaRow::Kind::Check};
}

// "30 ", the unit separator and the unit's translation id.
std::string timed(const char* number, const char* unit)
{
    // For "30" and "unit-seconds" the result is "30 ", the character 0x1f and "unit-seconds". The
    // unit stays outside the literal because a hex escape takes in every hex digit that follows
    // it: a unit starting with a letter from a to f, written straight after \x1f, would change the
    // separator.
    return std::string(number) + " \x1f" + unit;
}

// Goes through the setter instead of writing the state, because the cases write through
// state.kinetic right afterwards and need the timing to exist by then.
std::shared_ptr<TestProtocol> kinetic()
{
    auto protocol = TestProtocol::create();
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    return protocol;
}

// Writes both values straight into the state, with no setter in between. A case can therefore pair
// values freely, such as Qualitative with NoAnalysis, and sees how the synopsis handles exactly
// that pair.
std::shared_ptr<TestProtocol> endpoint(Evaluation evaluation, Analysis analysis)
{
    auto protocol = TestProtocol::create();
    protocol->state.evaluation = evaluation;
    protocol->state.analysis = analysis;
    return protocol;
}

// The evaluation is set to Quantitative because regression_head starts with that row. Cases that
// change the weighting write through state.regression, so they have to start from this helper and
// not from endpoint().
std::shared_ptr<TestProtocol> regression(FittingAlgorithm algorithm)
{
    auto protocol = TestProtocol::with_regression(algorithm);
    protocol->state.evaluation = Evaluation::Quantitative;
    return protocol;
}

// Turns on blank, dilution and standard together, so that a case can show which of them its
// settings leave out. Whether the standards are predefined is a separate flag and stays as it was.
void with_every_switch(TestProtocol& protocol)
{
    protocol.state.meta_with_blank = protocol.state.meta_with_dilution = protocol.state.meta_with_standard = true;
}

// One row of the table below. `make` is a function, so the protocol is built inside the running
// test and no two tests share one.
struct SynopsisCase
{
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters and digits.
    const char* name;
    std::function<std::shared_ptr<TestProtocol>()> make;
    // The complete list in its order: a missing, additional or moved row fails the case.
    Rows expected;
};

class SynopsisTest : public ::testing::TestWithParam<SynopsisCase>
{
};

TEST_P(SynopsisTest, RowsFollowTheSettings)
{
    const auto protocol = GetParam().make();
    EXPECT_EQ(protocol->synopsis_meta(), GetParam().expected);
}

// The two rows that open each regression synopsis. The cases append the rest in this order:
// fitting method, forced intercept, weighting, standard, dilution, blank. Rows for settings that
// are off are left out, but the fitting method and the standard stay.
const Rows regression_head{text("evaluation-method", "evaluation-quantitative"),
                           text("analysis-method", "analysis-regression")};

// The function at the end names each test after its case, as in
// Cases/SynopsisTest.RowsFollowTheSettings/NoEvaluationWithBlank. Where a setting has no
// identifier to show, the expected row is still there with an empty value, as for a Qualitative
// evaluation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SynopsisTest,
    ::testing::Values(
        SynopsisCase{"KineticDefaultTimingWithBlank",
                     [] {
                         // Evaluation and analysis are set to values that give rows in an endpoint
                         // protocol. Under kinetic measurement neither shows, and of the three
                         // switches just the blank does. The timing is left at its defaults of 30
                         // seconds and 30 minutes.
                         auto protocol = kinetic();
                         protocol->state.evaluation = Evaluation::Quantitative;
                         protocol->state.analysis = Analysis::Direct;
                         with_every_switch(*protocol);
                         return protocol;
                     },
                     {text("protocol-kinetic-interval", timed("30", "unit-seconds")),
                      text("protocol-kinetic-duration", timed("30", "unit-minutes")), check("with-blank")}},
        SynopsisCase{"KineticInfiniteDurationInHours",
                     [] {
                         // 7300 seconds are 2 hours and 100 seconds, and the row shows a plain 2.
                         // An infinite duration keeps its row, but with an empty value and a kind
                         // of its own in place of a number and unit.
                         auto protocol = kinetic();
                         protocol->state.kinetic->interval_seconds = 7300;
                         protocol->state.kinetic->preferred_interval_unit = KineticUnit::Hours;
                         protocol->state.kinetic->is_infinite_duration = true;
                         return protocol;
                     },
                     {text("protocol-kinetic-interval", timed("2", "unit-hours")),
                      {"analysis", "protocol-kinetic-duration", "", MetaRow::Kind::Infinity}}},
        SynopsisCase{"KineticStoredUnitSevenShowsSeconds",
                     [] {
                         // The unit is cast from a bare number, as a stored record could hold it.
                         // The interval then falls back to seconds, so 90 shows as 90, while the
                         // duration keeps its own unit of minutes.
                         auto protocol = kinetic();
                         protocol->state.kinetic->interval_seconds = 90;
                         protocol->state.kinetic->preferred_interval_unit = static_cast<KineticUnit>(7);
                         return protocol;
                     },
                     {text("protocol-kinetic-interval", timed("90", "unit-seconds")),
                      text("protocol-kinetic-duration", timed("30", "unit-minutes"))}},
        SynopsisCase{"NoEvaluationWithBlank",
                     [] {
                         // The analysis is Direct, yet without an evaluation its row is dropped,
                         // and the dilution and standard switches go with it. The blank is the one
                         // switch that still shows.
                         auto protocol = endpoint(Evaluation::NoEvaluation, Analysis::Direct);
                         with_every_switch(*protocol);
                         return protocol;
                     },
                     {text("evaluation-method", "evaluation-none"), check("with-blank")}},
        SynopsisCase{"NoEvaluationWithoutBlank",
                     [] { return endpoint(Evaluation::NoEvaluation, Analysis::NoAnalysis); },
                     {text("evaluation-method", "evaluation-none")}},
        SynopsisCase{"QualitativeWithoutAnalysisHasAnEmptyEvaluation",
                     [] { return endpoint(Evaluation::Qualitative, Analysis::NoAnalysis); },
                     {text("evaluation-method", "")}},
        SynopsisCase{"NoAnalysisShowsOnlyTheEvaluation",
                     [] {
                         // Here even the blank is left out, unlike in a protocol without
                         // evaluation: with an evaluation but no analysis, none of the three
                         // switches adds a row.
                         auto protocol = endpoint(Evaluation::Quantitative, Analysis::NoAnalysis);
                         with_every_switch(*protocol);
                         return protocol;
                     },
                     {text("evaluation-method", "evaluation-quantitative")}},
        SynopsisCase{"DirectWithEverySwitch",
                     [] {
                         // For a direct analysis the switches follow the order dilution, blank,
                         // standard, and the standard is a check row.
                         auto protocol = endpoint(Evaluation::Quantitative, Analysis::Direct);
                         with_every_switch(*protocol);
                         return protocol;
                     },
                     {text("evaluation-method", "evaluation-quantitative"), text("analysis-method", "analysis-direct"),
                      check("with-dilution"), check("with-blank"), check("with-standard")}},
        SynopsisCase{"DirectWithoutSwitches",
                     [] { return endpoint(Evaluation::Qualitative, Analysis::Direct); },
                     {text("evaluation-method", ""), text("analysis-method", "analysis-direct")}},
        SynopsisCase{"DirectWithStandardOnly",
                     [] {
                         // A switch gives its row without needing the other two.
                         auto protocol = endpoint(Evaluation::Quantitative, Analysis::Direct);
                         protocol->state.meta_with_standard = true;
                         return protocol;
                     },
                     {text("evaluation-method", "evaluation-quantitative"), text("analysis-method", "analysis-direct"),
                      check("with-standard")}},
        SynopsisCase{"RegressionMeasuredStandardsDilutionAndBlankLast",
                     [] {
                         // The standard switch is on as well but adds no "with-standard" check: a
                         // regression names its standards in a text row, which comes before
                         // dilution and blank.
                         auto protocol = regression(FittingAlgorithm::FourPL);
                         with_every_switch(*protocol);
                         return protocol;
                     },
                     regression_head
                         + Rows{text("evaluation-fitting-method", "evaluation-fitting-method-4pl"),
                                text("standard", "standard-input-measure"), check("with-dilution"),
                                check("with-blank")}},
        SynopsisCase{"RegressionWithoutAlgorithmPredefined",
                     [] {
                         // Without an algorithm the fitting row stays, with an empty value. The
                         // predefined flag adds no row either; it changes the value of the
                         // standard row from measured to predefined.
                         auto protocol = regression(FittingAlgorithm::None);
                         protocol->state.meta_standard_predefined = true;
                         return protocol;
                     },
                     regression_head
                         + Rows{text("evaluation-fitting-method", ""), text("standard", "standard-input-predefined")}},
        SynopsisCase{"RegressionForcedInterceptAndInverseY",
                     [] {
                         // The intercept and the weighting each add a check row between the
                         // fitting method and the standard, the intercept first. A regression with
                         // neither set, as in the cases above, shows no row for them.
                         auto protocol = regression(FittingAlgorithm::Linear);
                         protocol->q_set_force_zero_intercept(true);
                         protocol->state.regression->weight_mode = FittingWeightMode::InverseY;
                         protocol->state.meta_with_blank = true;
                         return protocol;
                     },
                     regression_head
                         + Rows{text("evaluation-fitting-method", "evaluation-fitting-method-linear"),
                                check("synopsis-forced-zero-intercept"), check("synopsis-weight-inverse-y"),
                                text("standard", "standard-input-measure"), check("with-blank")}},
        SynopsisCase{"RegressionInverseYSquared",
                     [] {
                         // The weighting row does not depend on the forced intercept: it follows
                         // the fitting method directly when no intercept is forced.
                         auto protocol = regression(FittingAlgorithm::Cubic);
                         protocol->state.regression->weight_mode = FittingWeightMode::InverseYSquared;
                         protocol->state.meta_with_dilution = true;
                         return protocol;
                     },
                     regression_head
                         + Rows{text("evaluation-fitting-method", "evaluation-fitting-method-cubic"),
                                check("synopsis-weight-inverse-y-squared"), text("standard", "standard-input-measure"),
                                check("with-dilution")}},
        SynopsisCase{"ParameterRowsComeFirst",
                     [] {
                         // NoEvaluation leaves one row of the base's own, enough to show that the
                         // parameter rows are put in front of it, unchanged and in the order
                         // given.
                         auto protocol = endpoint(Evaluation::NoEvaluation, Analysis::NoAnalysis);
                         protocol->state.parameter_meta = {
                             {"parameters", "wavelength", "405 nm", MetaRow::Kind::Text},
                             {"parameters", "auto-measure", "", MetaRow::Kind::Check}};
                         return protocol;
                     },
                     {{"parameters", "wavelength", "405 nm", MetaRow::Kind::Text},
                      {"parameters", "auto-measure", "", MetaRow::Kind::Check},
                      text("evaluation-method", "evaluation-none")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fitting identifier of every mode.
struct FittingRowCase
{
    FittingAlgorithm algorithm;
    // The identifier expected as the row's value; empty for None, where the row still appears.
    const char* trid;
};

// A separate fixture, because a parameterised fixture takes one parameter type and this table has
// its own.
class SynopsisFittingTest : public ::testing::TestWithParam<FittingRowCase>
{
};

TEST_P(SynopsisFittingTest, NamesTheFittingMethod)
{
    const auto protocol = regression(GetParam().algorithm);
    const Rows expected = regression_head
                          + Rows{text("evaluation-fitting-method", GetParam().trid),
                                 text("standard", "standard-input-measure")};
    EXPECT_EQ(protocol->synopsis_meta(), expected);
}

// No naming function is given, so the tests are numbered by position, from 0 for P2P to 7 for
// None. A mode inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Modes, SynopsisFittingTest,
    ::testing::Values(FittingRowCase{FittingAlgorithm::P2P, "evaluation-fitting-method-point-to-point"},
                      FittingRowCase{FittingAlgorithm::Linear, "evaluation-fitting-method-linear"},
                      FittingRowCase{FittingAlgorithm::FourPL, "evaluation-fitting-method-4pl"},
                      FittingRowCase{FittingAlgorithm::FivePL, "evaluation-fitting-method-5pl"},
                      FittingRowCase{FittingAlgorithm::Quadratic, "evaluation-fitting-method-quadratic"},
                      FittingRowCase{FittingAlgorithm::Cubic, "evaluation-fitting-method-cubic"},
                      FittingRowCase{FittingAlgorithm::Spline, "evaluation-fitting-method-natural-spline"},
                      FittingRowCase{FittingAlgorithm::None, ""}));

TEST(SynopsisMeasurementMethod, NamesEndpointOrKinetic)
{
    const auto protocol = TestProtocol::create();
    // Both calls write to the same list, which shows that the method appends and does not clear
    // what is already there.
    Rows rows;
    protocol->append_measurement_method_meta(rows);
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    protocol->append_measurement_method_meta(rows);
    EXPECT_EQ(rows, (Rows{{"parameters", "measurement-method", "measurement-method-endpoint", MetaRow::Kind::Text},
                          {"parameters", "measurement-method", "measurement-method-kinetic", MetaRow::Kind::Text}}));
}

// A kind that calls itself kinetic without a kinetic module.
class KineticWithoutModule : public TestProtocol
{
public:
    // Overriding the getter reports kinetic without going through set_measurement_method, so
    // nothing sets up the timing that the synopsis then looks for.
    MeasurementMethod measurement_method() const override { return MeasurementMethod::Kinetic; }
};

TEST(SynopsisWithoutKineticModule, ShowsZeroSecondsAndLogs)
{
    orv::test::enable_app_log();
    // Has to exist before the synopsis is asked for, or the error would be logged with nothing
    // there to count it.
    const orv::test::LogCapture log;
    const auto protocol = std::make_shared<KineticWithoutModule>();
    // Both rows remain, with 0 seconds each: the missing timing counts neither as an infinite
    // duration nor as a reason to drop a row.
    EXPECT_EQ(protocol->synopsis_meta(), (Rows{text("protocol-kinetic-interval", timed("0", "unit-seconds")),
                                               text("protocol-kinetic-duration", timed("0", "unit-seconds"))}));
    // At least one, so that the synopsis may log the error more than once, for instance for the
    // interval and again for the duration.
    EXPECT_GE(log.count(spdlog::level::err, "Missing kinetic config module."), 1);
}

} // namespace
} // namespace protocol_test
