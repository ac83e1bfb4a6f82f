// The kinetic and regression plots of the Pimrose assay, read through the
// plot item: the wrong kinds of protocol, the kinetic points per duration
// unit, the curves of the regression plot and what they follow, several
// plots at once and a destroyed plot.
#include "tests/data/assay/durationunitcases.h"
#include "tests/data/assay/pimrose/pimroseassayfixture.h"

#include "data/fittingsparametersaccessor.h"
#include "foundation/math/fittingdispatch.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"
#include "tests/data/scopedlanguage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pimrose_assay_test {
namespace {

using orv::foundation::math::FittingAlgorithm;
using orv::foundation::plot::Plot;
using orv::foundation::plot::PlotCurve;
using data::protocol::TimeUnit;

// Both helpers first change the fixture's protocol and then build a new assay from it. The order
// matters because an assay copies its protocol when constructed and does not see later changes to
// the original.
class PimroseAssayPlotTest : public PimroseAssayTest
{
protected:
    // Titles and curve names are compared as English text, so the language has to be in place
    // before a plot is made.
    orv::test::ScopedLanguage language{"en"};

    void use_kinetic(TimeUnit unit)
    {
        protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
        protocol->set_kinetic_duration_unit(unit);
        use(std::make_shared<PimroseAssay>(*protocol));
    }

    // Settings stay on the shared protocol between calls, so each one is set again here, which
    // lets a test call this repeatedly with different arguments.
    void use_regression(bool with_standard, FittingAlgorithm algorithm = FittingAlgorithm::Linear)
    {
        protocol->set_analysis(data::protocol::Analysis::Regression);
        protocol->set_with_standard(with_standard);
        protocol->set_evaluation_unit("mg/l");
        protocol->set_fitting_algorithm(algorithm);
        use(std::make_shared<PimroseAssay>(*protocol));
    }

    // The fitting parameters of a line y = slope x + intercept.
    static std::vector<orv::foundation::math::FittingParameter> line(double slope, double intercept)
    {
        // The template supplies the parameters of the linear fit, and only the values are filled
        // in: index 0 is the slope and 1 the intercept. line(2.0, 1.0) therefore gives 7 at x = 3.
        auto parameters = orv::foundation::math::parameter_template(FittingAlgorithm::Linear);
        parameters[0].value = slope;
        parameters[1].value = intercept;
        return parameters;
    }
};

TEST_F(PimroseAssayPlotTest, WrongKindsOfProtocolGiveNoPlotAndAnErrorLine)
{
    // The fixture's protocol measures an endpoint with a direct analysis.
    EXPECT_EQ(assay->make_kinetic_plot(), nullptr);
    EXPECT_EQ(assay->make_regression_plot(), nullptr);
    // Each refused call leaves exactly one line of its own. The counts are taken before the
    // further attempt below, which would otherwise add to them.
    EXPECT_EQ(log->count(spdlog::level::err, "Cannot make a kinetic plot for an endpoint assay."), 1);
    EXPECT_EQ(log->count(spdlog::level::err, "Cannot make a regression plot for a non-regression assay."), 1);

    // A missing analysis is refused just like a direct one. The assay has to be rebuilt, since the
    // old one holds its own copy of the protocol.
    protocol->set_analysis(data::protocol::Analysis::NoAnalysis);
    use(std::make_shared<PimroseAssay>(*protocol));
    EXPECT_EQ(assay->make_regression_plot(), nullptr);
}

TEST_F(PimroseAssayPlotTest, KineticPointsAreDividedByTheDurationUnit)
{
    for (const auto& unit : assay_test::duration_unit_cases()) {
        SCOPED_TRACE(unit.text.toStdString());
        // Each pass works on a fresh assay, so no points are left over from the previous unit.
        use_kinetic(unit.unit);
        // The result is set before the plot is made, so this part checks the initial filling; the
        // later call checks the refresh.
        assay->set_kinetic_result({{0, 0.1}, {60, 0.2}});
        const auto plot = assay->make_kinetic_plot();
        ASSERT_NE(plot, nullptr);

        // Without a parent item the returned pointer is the plot's owner, and the plot lives as
        // long as that pointer.
        EXPECT_EQ(plot->parentItem(), nullptr);
        EXPECT_EQ(plot->x_title(), "Time");
        EXPECT_EQ(plot->x_unit(), unit.text);
        EXPECT_EQ(plot->y_title(), "Absorbance");
        EXPECT_EQ(plot->y_unit(), "OD");
        ASSERT_EQ(plot->count(), 1);
        // The curve belongs to the plot. The pointer stays usable over the refresh below, which
        // changes the curve's points and does not replace the curve.
        const PlotCurve* curve = plot->curve(0);
        EXPECT_EQ(curve->color(), QColor(0, 15, 160));
        EXPECT_EQ(curve->symbol(), PlotCurve::Circle);
        EXPECT_EQ(curve->symbol_size(), 7);
        EXPECT_EQ(curve->pen_style(), Qt::SolidLine);
        EXPECT_EQ(curve->name(), "");
        EXPECT_FALSE(curve->skip_model());
        // Only x is divided, y stays as measured. With a divisor of 60, the point at 60 moves to
        // 1.
        EXPECT_EQ(curve->sample_vector(), (std::vector<QPointF>{{0, 0.1}, {60 / unit.divisor, 0.2}}));

        // A new result replaces the points: one point remains, not three. With a divisor of 60 it
        // lies at 60.
        assay->set_kinetic_result({{3600, 0.5}});
        EXPECT_EQ(curve->sample_vector(), (std::vector<QPointF>{{3600 / unit.divisor, 0.5}}));
    }
}

TEST_F(PimroseAssayPlotTest, RegressionPlotHasStandardsOnlyWithStandards)
{
    for (bool with_standard : {true, false}) {
        SCOPED_TRACE(with_standard);
        use_regression(with_standard);
        const auto plot = assay->make_regression_plot();
        ASSERT_NE(plot, nullptr);

        EXPECT_EQ(plot->x_title(), "Concentration");
        EXPECT_EQ(plot->x_unit(), "mg/l");
        EXPECT_EQ(plot->y_title(), "Absorbance");
        EXPECT_EQ(plot->y_unit(), "OD");
        // The standards come last, so leaving them out does not shift the fitted curve at 0 or the
        // samples at 1.
        ASSERT_EQ(plot->count(), with_standard ? 3 : 2);
        const PlotCurve* fitted = plot->curve(0);
        EXPECT_EQ(fitted->name(), "Concentration Curve");
        EXPECT_EQ(fitted->color(), QColor(175, 43, 43));
        // The fitted curve is the one that sets skip_model, and it has a line without symbols;
        // samples and standards are the opposite, symbols without a line.
        EXPECT_TRUE(fitted->skip_model());
        EXPECT_EQ(fitted->symbol(), PlotCurve::NoSymbol);
        const PlotCurve* samples = plot->curve(1);
        EXPECT_EQ(samples->name(), "Samples");
        EXPECT_EQ(samples->color(), QColor(Qt::black));
        EXPECT_EQ(samples->pen_style(), Qt::NoPen);
        EXPECT_EQ(samples->symbol(), PlotCurve::Circle);
        EXPECT_EQ(samples->symbol_size(), 7);
        if (with_standard) {
            // Index 2 exists only in this case.
            const PlotCurve* standards = plot->curve(2);
            EXPECT_EQ(standards->name(), "Standards");
            EXPECT_EQ(standards->color(), QColor(175, 43, 43));
            EXPECT_EQ(standards->pen_style(), Qt::NoPen);
            EXPECT_EQ(standards->symbol(), PlotCurve::Circle);
            EXPECT_EQ(standards->symbol_size(), 7);
        }
    }
}

TEST_F(PimroseAssayPlotTest, LabelCurvesFollowTheirFittingResultsOnly)
{
    use_regression(true);
    // The sample result is there before the plot, the standard result comes after it, so one test
    // covers the initial filling and the later update.
    assay->set_fitting_result(data::LabelType::Sample, {{1.0, 0.5}});
    const auto plot = assay->make_regression_plot();
    const PlotCurve* samples = plot->curve(1);
    const PlotCurve* standards = plot->curve(2);
    EXPECT_EQ(samples->sample_vector(), (std::vector<QPointF>{{1.0, 0.5}}));
    EXPECT_TRUE(standards->sample_vector().empty());

    assay->set_fitting_result(data::LabelType::Standard, {{2.0, 1.0}, {4.0, 2.0}});
    // Blank and B0 have no curve in this plot. Their points, 9 and 8, occur nowhere else, so they
    // would stand out if they reached one of the curves.
    assay->set_fitting_result(data::LabelType::Blank, {{9.0, 9.0}});
    assay->set_fitting_result(data::LabelType::B0, {{8.0, 8.0}});
    EXPECT_EQ(standards->sample_vector(), (std::vector<QPointF>{{2.0, 1.0}, {4.0, 2.0}}));
    EXPECT_EQ(samples->sample_vector(), (std::vector<QPointF>{{1.0, 0.5}}));
    EXPECT_EQ(plot->count(), 3);
}

TEST_F(PimroseAssayPlotTest, FittedCurveFollowsTheAccessorAndIsEmptyWithoutAFit)
{
    use_regression(false);
    assay->fitting_parameters()->set_parameters(line(2.0, 1.0));
    const auto plot = assay->make_regression_plot();
    const PlotCurve* fitted = plot->curve(0);
    // This is an assertion that ends the test, because the next line calls a function that is
    // there only for this kind of data.
    ASSERT_EQ(fitted->sample_data_type(), PlotCurve::function_samples);
    // 2 * 3 + 1 = 7.
    EXPECT_DOUBLE_EQ(fitted->sample_function()(3.0), 7.0);

    // The change is made on the accessor alone, with no call on the assay or the plot, and the
    // existing plot must still follow: -1 * 3 + 0 = -3.
    assay->fitting_parameters()->set_parameters(line(-1.0, 0.0));
    EXPECT_DOUBLE_EQ(plot->curve(0)->sample_function()(3.0), -3.0);

    use_regression(false, FittingAlgorithm::None);
    const auto unfitted = assay->make_regression_plot();
    // Two checks are needed for an empty curve: it holds no function, and it has no points either.
    EXPECT_NE(unfitted->curve(0)->sample_data_type(), PlotCurve::function_samples);
    EXPECT_TRUE(unfitted->curve(0)->sample_vector().empty());
}

// After a failed fit the plot draws no curve and no sample, whatever
// parameters and sample points the assay still holds (a stored assay of an
// earlier version kept those of an earlier curve); the standards stay, and
// the next fit brings the curve back.
TEST_F(PimroseAssayPlotTest, AFailedFitDrawsNoCurveAndNoSample)
{
    use_regression(true);
    assay->fitting_parameters()->set_parameters(line(2.0, 1.0));
    // The sample and the standard both lie on y = 2x + 1, at (1, 3) and (2, 5), so the data fit
    // the parameters and only the error set next can hide the curve.
    assay->set_fitting_result(data::LabelType::Sample, {{1.0, 3.0}});
    assay->set_fitting_result(data::LabelType::Standard, {{2.0, 5.0}});
    // The error is set before the plot is made, so the plot has to respect it from its first
    // filling on.
    assay->set_fitting_error(orv::foundation::math::fitting_error::not_a_function);
    const auto stored = assay->make_regression_plot();
    EXPECT_NE(stored->curve(0)->sample_data_type(), PlotCurve::function_samples);
    EXPECT_TRUE(stored->curve(1)->sample_vector().empty());
    EXPECT_EQ(stored->curve(2)->sample_vector(), (std::vector<QPointF>{{2.0, 5.0}}));

    // Clearing the error is enough to bring back curve and sample, without setting either again:
    // the error hides the data and does not delete them.
    assay->set_fitting_error(std::nullopt);
    ASSERT_EQ(stored->curve(0)->sample_data_type(), PlotCurve::function_samples);
    EXPECT_DOUBLE_EQ(stored->curve(0)->sample_function()(3.0), 7.0);
    EXPECT_EQ(stored->curve(1)->sample_vector(), (std::vector<QPointF>{{1.0, 3.0}}));

    // While the plot shows: the curve goes with the fit.
    assay->set_fitting_error(orv::foundation::math::fitting_error::too_few_samples);
    EXPECT_NE(stored->curve(0)->sample_data_type(), PlotCurve::function_samples);
    EXPECT_TRUE(stored->curve(1)->sample_vector().empty());
}

TEST_F(PimroseAssayPlotTest, EveryLiveKineticPlotIsRefreshedAndADestroyedOneIsLeftAlone)
{
    use_kinetic(TimeUnit::Seconds);
    // Not const, so that this plot can be destroyed while the assay and the second plot live on.
    auto first = assay->make_kinetic_plot();
    const auto second = assay->make_kinetic_plot();
    assay->set_kinetic_result({{1, 0.1}});
    EXPECT_EQ(first->curve(0)->sample_vector(), second->curve(0)->sample_vector());

    first.reset();
    // This refresh comes after the first plot is gone. It must reach the second one and must not
    // touch the memory of the destroyed one.
    assay->set_kinetic_result({{2, 0.2}});
    EXPECT_EQ(second->curve(0)->sample_vector(), (std::vector<QPointF>{{2, 0.2}}));
}

TEST_F(PimroseAssayPlotTest, EveryLiveRegressionPlotIsRefreshedAndADestroyedOneIsLeftAlone)
{
    use_regression(true);
    auto first = assay->make_regression_plot();
    const auto second = assay->make_regression_plot();
    assay->set_fitting_result(data::LabelType::Sample, {{1.0, 0.5}});
    EXPECT_EQ(first->curve(1)->sample_vector(), second->curve(1)->sample_vector());

    first.reset();
    // Sample points and fitted curve are updated by separate calls, so both are tried after the
    // first plot is destroyed.
    assay->set_fitting_result(data::LabelType::Sample, {{2.0, 1.0}});
    assay->fitting_parameters()->set_parameters(line(1.0, 0.0));
    EXPECT_EQ(second->curve(1)->sample_vector(), (std::vector<QPointF>{{2.0, 1.0}}));
    // With slope 1 and intercept 0 the value equals x, so 2 gives 2.
    EXPECT_DOUBLE_EQ(second->curve(0)->sample_function()(2.0), 2.0);
}

} // namespace
} // namespace pimrose_assay_test
