// Fitting settings of the protocol base: algorithm and weight mode through
// the view's enumerations, the parameter template, the forced zero intercept
// and the accessor's changes marking the document modified.
#include "protocolfixture.h"

#include "data/fittingsparametersaccessor.h"
#include "foundation/math/fittingdispatch.h"

namespace protocol_test {
namespace {

using data::protocol::FittingMode;
using data::protocol::WeightMode;
using orv::foundation::math::FittingAlgorithm;
using orv::foundation::math::FittingWeightMode;
using orv::test::TestProtocol;

using FittingSettingsTest = ProtocolTest;

TEST_F(FittingSettingsTest, WithoutRegressionSettingsNothingIsOfferedOrChanged)
{
    // Without regression settings the getters have nothing to read and answer with neutral values:
    // no fitting, unit weight, no formula, no forced intercept.
    EXPECT_EQ(protocol->q_fitting_mode(), FittingMode::NoFitting);
    EXPECT_EQ(protocol->q_fitting_weight_mode(), WeightMode::Unit);
    EXPECT_TRUE(protocol->q_fitting_formula_source().isEmpty());
    EXPECT_FALSE(protocol->q_force_zero_intercept());
    // There is no place to store any of these three values. The setters must return without a
    // journal entry, because an announcement would tell the views of a change that the getters
    // then deny.
    protocol->q_set_fitting_mode(FittingMode::LinearRegression);
    protocol->q_set_fitting_weight_mode(WeightMode::InverseY);
    protocol->q_set_force_zero_intercept(true);
    EXPECT_TRUE(journal->entries().empty());
    // The accessor exists even without settings and reports an empty list, so callers get a usable
    // pointer.
    EXPECT_EQ(protocol->fitting_parameters()->count(), 0);
}

// The view-side mode and formula picture of every algorithm.
struct AlgorithmCase
{
    FittingAlgorithm algorithm;
    FittingMode mode;
    // Empty for the algorithms without a formula picture, here P2P and Spline.
    const char* formula_source;
};

// Joins the protocol fixture with the parameter interface that TEST_P needs, so each case runs on
// a protocol of its own.
class FittingAlgorithmTest : public ProtocolTest, public ::testing::WithParamInterface<AlgorithmCase>
{
};

TEST_P(FittingAlgorithmTest, ChangingTheModeStoresTheTemplateAndAnnouncesIt)
{
    const AlgorithmCase& given = GetParam();
    // Starts from None so that each mode in the table is a real change; setting the current mode
    // would store and announce nothing.
    use(TestProtocol::with_regression(FittingAlgorithm::None));
    protocol->q_set_fitting_mode(given.mode);
    EXPECT_EQ(protocol->fitting_algorithm(), given.algorithm);
    EXPECT_EQ(protocol->q_fitting_mode(), given.mode);
    EXPECT_EQ(protocol->q_fitting_formula_source(), QString::fromLatin1(given.formula_source));
    EXPECT_EQ(protocol->fitting_parameters()->parameters(), orv::foundation::math::parameter_template(given.algorithm));
    // The template arrives first (the accessor marks the document modified),
    // then the announcements.
    const Entries expected = then_marked_modified(
        then_marked_modified({})
        + Entries{fmt::format("fitting_mode_changed({})", static_cast<int>(given.mode)),
                  fmt::format("fitting_formula_source_changed({})", given.formula_source),
                  "force_zero_intercept_changed(false)"});
    // The whole journal is compared, so an additional entry or another order fails as well. The
    // intercept is announced with false although it was not forced before, and for P2P the formula
    // entry has empty parentheses.
    EXPECT_EQ(journal->entries(), expected);
}

// None has no case here because the test starts from it and would see no change; a test of its own
// covers it.
INSTANTIATE_TEST_SUITE_P(
    Algorithms, FittingAlgorithmTest,
    ::testing::Values(AlgorithmCase{FittingAlgorithm::Linear, FittingMode::LinearRegression, "poly1"},
                      AlgorithmCase{FittingAlgorithm::Quadratic, FittingMode::QuadraticRegression, "poly2"},
                      AlgorithmCase{FittingAlgorithm::Cubic, FittingMode::CubicRegression, "poly3"},
                      AlgorithmCase{FittingAlgorithm::FourPL, FittingMode::FourPLRegression, "4pl"},
                      AlgorithmCase{FittingAlgorithm::FivePL, FittingMode::FivePLRegression, "5pl"},
                      AlgorithmCase{FittingAlgorithm::P2P, FittingMode::PointToPoint, ""},
                      AlgorithmCase{FittingAlgorithm::Spline, FittingMode::NaturalSplineInterpolation, ""}));

TEST_F(FittingSettingsTest, TheCurrentAlgorithmChangesNothing)
{
    use(TestProtocol::with_regression(FittingAlgorithm::Linear));
    // These bounds on the first parameter serve as a marker: loading the template again would wipe
    // them out. The journal is cleared next because setting them marks the document modified.
    protocol->fitting_parameters()->set_parameter_bounds(0, 1.0, 2.0);
    journal->clear();
    const auto before = protocol->fitting_parameters()->module_parameters();
    // Both ways in are tried, the algorithm itself and the view's mode that stands for it.
    protocol->set_fitting_algorithm(FittingAlgorithm::Linear);
    protocol->q_set_fitting_mode(FittingMode::LinearRegression);
    EXPECT_EQ(protocol->fitting_parameters()->module_parameters(), before);
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(FittingSettingsTest, NoFittingStoresNoneWithAnEmptyTemplate)
{
    use(TestProtocol::with_regression(FittingAlgorithm::FourPL));
    protocol->q_set_fitting_mode(FittingMode::NoFitting);
    EXPECT_EQ(protocol->fitting_algorithm(), FittingAlgorithm::None);
    EXPECT_EQ(protocol->q_fitting_mode(), FittingMode::NoFitting);
    // The number matters as well as the name, since the journal, like a view that receives the
    // signal's value, sees -1.
    EXPECT_EQ(static_cast<int>(protocol->q_fitting_mode()), -1);
    EXPECT_EQ(protocol->fitting_parameters()->count(), 0);
    EXPECT_EQ(journal->count("fitting_mode_changed(-1)"), 1);
}

TEST_F(FittingSettingsTest, ForcedInterceptBindsTheConstantTermOfPolynomials)
{
    // Linear: parameters slope, intercept.
    use(TestProtocol::with_regression(FittingAlgorithm::Linear));
    // Forcing the intercept is not a flag of its own. It is stored as a lower and an upper bound
    // of 0 on the constant term, and the getter reads it back from these bounds.
    protocol->q_set_force_zero_intercept(true);
    EXPECT_TRUE(protocol->q_force_zero_intercept());
    // For a straight line the constant term is the second parameter, index 1.
    const auto intercept = protocol->fitting_parameters()->parameter(1);
    ASSERT_TRUE(intercept);
    EXPECT_EQ(intercept->lower_bound, std::optional<double>(0.0));
    EXPECT_EQ(intercept->upper_bound, std::optional<double>(0.0));
    // The accessor marks modified; forcing it again changes nothing.
    protocol->q_set_force_zero_intercept(true);
    // One mark from the accessor and one announcement. The setter adds no second mark of its own,
    // unlike a change of the algorithm, which ends with another one.
    const Entries once = then_marked_modified({}) + Entries{"force_zero_intercept_changed(true)"};
    EXPECT_EQ(journal->entries(), once);

    journal->clear();
    protocol->q_set_force_zero_intercept(false);
    EXPECT_FALSE(protocol->q_force_zero_intercept());
    // Releasing the intercept removes the bound altogether; a bound left at some other number
    // would still limit the fit.
    EXPECT_FALSE(protocol->fitting_parameters()->parameter(1)->lower_bound);
    // changes() leaves out the entries for the modified mark, so just the announcement has to be
    // listed.
    EXPECT_EQ(journal->changes(), Entries{"force_zero_intercept_changed(false)"});
}

TEST_F(FittingSettingsTest, ForcedInterceptIndexFollowsTheDegree)
{
    for (const auto algorithm : {FittingAlgorithm::Quadratic, FittingAlgorithm::Cubic}) {
        // Fresh settings for each round, so that bounds from the quadratic round cannot show up in
        // the cubic one.
        use(TestProtocol::with_regression(algorithm));
        protocol->q_set_force_zero_intercept(true);
        // The constant term comes last, behind the higher powers, so its index equals the degree.
        // The algorithm's number is used as that degree, and renumbering the enumeration would
        // break this line.
        const auto index = static_cast<std::size_t>(algorithm);
        EXPECT_EQ(protocol->fitting_parameters()->parameter(index)->upper_bound, std::optional<double>(0.0));
        // The terms in front of the constant one must stay unbounded: forcing the intercept may
        // not pin a slope or a curvature.
        for (std::size_t other = 0; other < index; ++other)
            EXPECT_FALSE(protocol->fitting_parameters()->parameter(other)->upper_bound);
        EXPECT_TRUE(protocol->q_force_zero_intercept());
    }
}

TEST_F(FittingSettingsTest, OnlyBothBoundsAtZeroForceTheIntercept)
{
    use(TestProtocol::with_regression(FittingAlgorithm::Linear));
    auto* accessor = protocol->fitting_parameters();
    // A lower bound alone leaves the intercept free to rise, and so does the range from 0 to 1
    // below; neither counts as forced.
    accessor->set_parameter_bounds(1, 0.0, std::nullopt);
    EXPECT_FALSE(protocol->q_force_zero_intercept());
    accessor->set_parameter_bounds(1, 0.0, 1.0);
    EXPECT_FALSE(protocol->q_force_zero_intercept());
    // Negative zero compares equal to zero, so this pair still counts as forced.
    accessor->set_parameter_bounds(1, -0.0, 0.0);
    EXPECT_TRUE(protocol->q_force_zero_intercept());
    // An intercept beyond a damaged, shorter list.
    protocol->state.regression->parameters.resize(1);
    // With one parameter left there is no index 1. The getter has to answer false instead of
    // reading past the end of the list.
    EXPECT_FALSE(protocol->q_force_zero_intercept());
}

TEST_F(FittingSettingsTest, OtherAlgorithmsHaveNoInterceptToForce)
{
    use(TestProtocol::with_regression(FittingAlgorithm::FourPL));
    const auto before = protocol->fitting_parameters()->module_parameters();
    // FourPL is not a polynomial with a constant term, so the request is dropped: no bounds are
    // set, nothing is announced and the document is not marked modified.
    protocol->q_set_force_zero_intercept(true);
    EXPECT_FALSE(protocol->q_force_zero_intercept());
    EXPECT_EQ(protocol->fitting_parameters()->module_parameters(), before);
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(FittingSettingsTest, ANewAlgorithmDropsTheForcedIntercept)
{
    use(TestProtocol::with_regression(FittingAlgorithm::Linear));
    protocol->q_set_force_zero_intercept(true);
    // Clears the entries made by forcing the intercept, so that what follows belongs to the change
    // of algorithm alone.
    journal->clear();
    // The new algorithm brings its own template, which replaces the parameters together with their
    // bounds, and the forced intercept goes with them.
    protocol->set_fitting_algorithm(FittingAlgorithm::Quadratic);
    EXPECT_FALSE(protocol->q_force_zero_intercept());
    EXPECT_EQ(protocol->fitting_parameters()->parameters(),
              orv::foundation::math::parameter_template(FittingAlgorithm::Quadratic));
    // 4 is the number of the quadratic mode in the view's enumeration. It is not the degree, which
    // the algorithm's own enumeration is used for elsewhere.
    EXPECT_EQ(journal->changes(), (Entries{"fitting_mode_changed(4)", "fitting_formula_source_changed(poly2)",
                                           "force_zero_intercept_changed(false)"}));
}

TEST_F(FittingSettingsTest, WeightModeChangesAreAnnouncedOnce)
{
    use(TestProtocol::with_regression(FittingAlgorithm::FourPL));
    protocol->q_set_fitting_weight_mode(WeightMode::InverseYSquared);
    EXPECT_EQ(protocol->fitting_weight_mode(), FittingWeightMode::InverseYSquared);
    // A change of weight leaves the parameters alone, so unlike a change of algorithm it causes
    // one mark and no template.
    EXPECT_EQ(journal->entries(), then_marked_modified({"fitting_weight_mode_changed(2)"}));
    journal->clear();
    // The same mode again, this time through the setter that takes the math enumeration: nothing
    // may be announced.
    protocol->set_fitting_weight_mode(FittingWeightMode::InverseYSquared);
    EXPECT_TRUE(journal->entries().empty());
    // A number without a name from the views counts as Unit.
    protocol->q_set_fitting_weight_mode(static_cast<WeightMode>(7));
    EXPECT_EQ(protocol->fitting_weight_mode(), FittingWeightMode::Unit);
    EXPECT_EQ(journal->entries(), then_marked_modified({"fitting_weight_mode_changed(0)"}));
}

TEST_F(FittingSettingsTest, TheAccessorIsMadeOnceAndLivesWithTheProtocol)
{
    use(TestProtocol::with_regression(FittingAlgorithm::Linear));
    auto* accessor = protocol->fitting_parameters();
    // The const and the plain getter must return the same object, otherwise changes made through
    // one would pass by whoever listens to the other.
    EXPECT_EQ(std::as_const(*protocol).fitting_parameters(), accessor);
    // The accessor is handed out as a weak pointer. lock() makes a temporary owner that is gone at
    // the end of this statement, so it does not prolong the accessor's life.
    EXPECT_EQ(protocol->fitting_parameters_ptr().lock().get(), accessor);
    EXPECT_TRUE(accessor->measurement_unit().empty());
    EXPECT_TRUE(accessor->concentration_unit().empty());

    // Its changes mark the document modified.
    accessor->set_parameter_value(0, 2.5);
    // A changed value marks the document but is not announced by the protocol itself.
    EXPECT_EQ(journal->entries(), marked_modified());

    const std::weak_ptr<const data::FittingsParametersAccessor> weak = std::as_const(*protocol).fitting_parameters_ptr();
    // The journal is given up first, so it no longer watches the protocol when that is destroyed.
    // The weak pointer then expires, which shows that nothing but the protocol kept the accessor
    // alive.
    journal.reset();
    protocol.reset();
    EXPECT_TRUE(weak.expired());
}

} // namespace
} // namespace protocol_test
