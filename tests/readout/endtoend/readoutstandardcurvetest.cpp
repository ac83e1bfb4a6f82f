// Regression readouts on the readout rig, standards first and samples after,
// shown on the results page while they run, when they have finished, after
// the stored assay is read again from the database file and in its CSV: the
// concentrations shown are always those of a single evaluation of the
// readings so far, and none comes from the curve of an earlier settle when
// the current standards give no curve.
#include "readoutrunfixture.h"

#include "app/pythoncsv.h"
#include "tests/data/assay/pimrose/shownconcentrations.h"

#include "data/applicationsettings.h"
#include "data/persistence/assaypersistencemanager.h"
#include "foundation/math/fitting.h"
#include "foundation/math/fittingdispatch.h"
#include "resultcontroller.h"
#include "tempdir.h"

#include <QUrl>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace readout_run_test {
namespace {

namespace shown = orv::test::shown_concentrations;
using orv::foundation::math::FittingAlgorithm;
using Texts = std::vector<std::string>;

struct CurveCase
{
    const char* name;
    FittingAlgorithm algorithm;
    std::vector<double> standards; // concentrations in measuring order
    std::optional<std::int32_t> error;
};

void PrintTo(const CurveCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadoutStandardCurveTest : public ReadoutRunTest, public ::testing::WithParamInterface<CurveCase>
{
protected:
    void TearDown() override
    {
        ReadoutRunTest::TearDown();
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The reading of a concentration on a saturating curve.
    static double response(double concentration) { return 2.0 * concentration / (concentration + 100.0); }

    void start_regression(const CurveCase& c)
    {
        auto protocol = protocol_named("Standard curve");
        protocol->set_analysis(data::protocol::Analysis::Regression);
        protocol->set_with_blank(false);
        protocol->set_with_standard(true);
        protocol->set_automatic_measurement(false);
        protocol->set_evaluation_unit("mg/l");
        protocol->set_fitting_algorithm(c.algorithm);
        for (const double concentration : c.standards) {
            data::KnownLabel label;
            label.name = fmt::format("S{}", concentration);
            label.short_name = label.name;
            label.concentration = static_cast<float>(concentration);
            protocol->add_new_standard(label);
        }
        start(*protocol);
        ASSERT_TRUE(reach("waiting for measurement start"));
        ASSERT_TRUE(orv::test::wait_for([&] { return !simulator.autoMode(); }));
    }

    [[nodiscard]] bool measure(double value)
    {
        const auto count = assay->measurement_count(0) + 1;
        next_reading(value);
        workflow->measure();
        return orv::test::wait_for(
            [&] { return assay->measurement_count(0) == count && in_state("waiting for measurement start"); });
    }

    orv::test::TempDir files;
    std::shared_ptr<data::persistence::AssayPersistenceManager> persistence =
        data::persistence::create_assay_persistence_manager(assay_registry);
    std::shared_ptr<ResultController> controller =
        std::make_shared<ResultController>(assay_registry, std::make_shared<data::ApplicationSettings>(), persistence);
};

TEST_P(ReadoutStandardCurveTest, ConcentrationsComeFromTheCurveOfTheReadingsSoFar)
{
    const auto& c = GetParam();
    start_regression(c);
    controller->set_current_assay(assay);
    const std::vector<double> samples{3, 20, 50, 200, 500};
    std::vector<double> readings;
    for (const double concentration : c.standards)
        readings.push_back(response(concentration));
    for (const double concentration : samples)
        readings.push_back(response(concentration));
    // While the readout runs.
    for (const double reading : readings) {
        ASSERT_TRUE(measure(reading)) << active_states();
        shown::expect_shown_as_evaluated_once(assay);
    }
    EXPECT_EQ(assay->fitting_error(), c.error);
    const auto running = controller->samples_result_model()->to_csv(QStringLiteral("."), QStringLiteral(","));
    ASSERT_TRUE(orv::test::wait_for([&] { return workflow->next_step_available(); }));
    workflow->next_step();
    expect_finished_and_released();
    shown::expect_shown_as_evaluated_once(assay);
    const auto finished = shown::shown(assay, data::LabelType::Sample);
    ASSERT_EQ(finished.size(), samples.size());
    for (const auto& text : finished)
        EXPECT_EQ(text == shown::failed_text(), c.error.has_value()) << text;

    // After a restart: the stored assay as the results page reads it.
    const auto stored = reread(*assay);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->fitting_error(), c.error);
    EXPECT_EQ(shown::shown(stored, data::LabelType::Sample), finished);
    shown::expect_shown_as_evaluated_once(stored);
    controller->set_current_assay(stored);
    EXPECT_EQ(controller->samples_result_model()->to_csv(QStringLiteral("."), QStringLiteral(",")), running);

    // In the CSV, read back as another program reads it.
    ASSERT_TRUE(controller->export_current_assay(QUrl::fromLocalFile(files.file(QStringLiteral("curve"))),
                                                 ResultController::ExportFormat::CSV));
    const auto rows = orv::test::python_csv_rows(files.file(QStringLiteral("curve.csv")), QStringLiteral(","));
    ASSERT_TRUE(rows);
    Texts exported;
    for (const auto& row : *rows) {
        if (row.size() == 4 && row.front().starts_with("Sample #"))
            exported.push_back(row.back());
    }
    // The CSV writes numbers without their unit.
    Texts numbers = finished;
    for (auto& text : numbers) {
        if (text.ends_with(" mg/l"))
            text.resize(text.size() - 5);
    }
    EXPECT_EQ(exported, numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ReadoutStandardCurveTest,
    ::testing::Values(CurveCase{"SplineOverATenfoldSeriesReadBottomFirst", FittingAlgorithm::Spline, {1, 10, 100, 1000},
                                orv::foundation::math::fitting_error::not_a_function},
                      CurveCase{"SplineOverATenfoldSeriesReadTopFirst", FittingAlgorithm::Spline, {1000, 100, 10, 1},
                                orv::foundation::math::fitting_error::not_a_function},
                      CurveCase{"PointToPointThatFits", FittingAlgorithm::P2P, {1, 10, 100, 1000}, std::nullopt}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace readout_run_test
