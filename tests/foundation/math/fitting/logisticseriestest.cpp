// Four- and five-parameter fits of laboratory standard series end at the
// least-squares minimum. The series and their minima are frozen in
// data/logistic_series.txt (written by logistic_series.py, a multi-start
// Levenberg-Marquardt search independent of the library).
#include "foundation/math/algorithm/fivepl.h"
#include "foundation/math/algorithm/fourpl.h"
#include "foundation/math/fittingdispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace logistic_series {

using namespace orv::foundation::math;

// One least-squares solution of a series, identified by the pair of parameter count and weight
// mode. The objective is the weighted one for that mode, so it compares only with a sum formed
// under the same weights.
struct ReferenceFit
{
    std::size_t parameters = 0;
    int weight_mode = 0;
    double objective = 0.0;
    std::vector<double> coefficients;
    std::vector<double> backfit; // per standard, ascending concentration
};

struct Series
{
    // Holds the whole "series" line, keyword included, since it serves only to label failures.
    std::string name;
    std::vector<Point2D> points;
    std::vector<ReferenceFit> fits;
};

// Consumes whatever is left on the line, so callers must first extract the leading fields. Tokens
// go through strtod because stream extraction into a double does not reliably accept "nan".
std::vector<double> numbers(std::istringstream& line)
{
    std::vector<double> values;
    std::string token;
    while (line >> token)
        values.push_back(std::strtod(token.c_str(), nullptr)); // reads "nan" too
    return values;
}

// Builds the table in file order: "point" and "fit" lines attach to the latest series, and
// "backfit" to the latest fit of that series. A "series" line must therefore come before its
// points, and a "fit" line before its backfit.
std::vector<Series> read_table()
{
    std::ifstream file(ORV_FITTING_DATA_DIR "/logistic_series.txt");
    std::vector<Series> table;
    std::string text;
    // A file that cannot be opened ends this loop at once and leaves the table empty; the size
    // assertion in the test turns that into a failure.
    while (std::getline(file, text)) {
        std::istringstream line(text);
        std::string kind;
        line >> kind;
        if (kind == "series") {
            table.push_back({text, {}, {}});
        } else if (kind == "point") {
            const auto xy = numbers(line);
            table.back().points.push_back({xy.at(0), xy.at(1)});
        } else if (kind == "fit") {
            ReferenceFit fit;
            line >> fit.parameters >> fit.weight_mode;
            // Once the two integers are extracted, the first remaining number is the objective and
            // the others are the coefficients.
            const auto values = numbers(line);
            fit.objective = values.at(0);
            fit.coefficients.assign(values.begin() + 1, values.end());
            table.back().fits.push_back(fit);
        } else if (kind == "backfit") {
            table.back().fits.back().backfit = numbers(line);
        }
    }
    return table;
}

const std::vector<Series>& table()
{
    // A function-local static, so the file is parsed on the first call and then shared by the six
    // test instances.
    static const std::vector<Series> series = read_table();
    return series;
}

// The weights of the least-squares objective, written out here on their own.
double weight(int mode, double y)
{
    // A zero reading has no finite inverse weight and counts with weight 1. For y = 4, mode 1
    // gives 0.25 and mode 2 gives 0.0625.
    if (mode == 0 || y == 0.0)
        return 1.0;
    return mode == 1 ? 1.0 / std::abs(y) : 1.0 / (y * y);
}

double weighted_objective(const std::vector<Point2D>& points, int mode, const CurveFunction& curve)
{
    double sum = 0.0;
    for (const Point2D& p : points) {
        const double residual = p.y - curve(p.x);
        sum += weight(mode, p.y) * residual * residual;
    }
    return sum;
}

// The mean reading of each standard, in ascending concentration.
std::vector<Point2D> mean_readings(const std::vector<Point2D>& points)
{
    // The map merges replicates with an equal concentration and iterates in ascending order, which
    // lines the means up with the backfit list. Readings (1, 10) and (1, 12) become the mean (1,
    // 11).
    std::map<double, std::pair<double, int>> sums;
    for (const Point2D& p : points) {
        sums[p.x].first += p.y;
        ++sums[p.x].second;
    }
    std::vector<Point2D> means;
    for (const auto& [x, sum] : sums)
        means.push_back({x, sum.first / sum.second});
    return means;
}

struct Method
{
    const char* name;
    FittingAlgorithm algorithm;
    std::size_t parameters;
    int weight_mode;
};

// GoogleTest finds this overload through the namespace of Method and prints the name instead of
// the raw bytes.
void PrintTo(const Method& method, std::ostream* out)
{
    *out << method.name;
}

class LogisticSeries : public testing::TestWithParam<Method>
{};

TEST_P(LogisticSeries, FitsEndAtTheLeastSquaresMinimum)
{
    const Method& method = GetParam();
    // Without this check an empty table would skip the loop and the test would pass having fitted
    // nothing.
    ASSERT_GE(table().size(), 100u);
    int off_minimum = 0;
    for (const Series& series : table()) {
        SCOPED_TRACE(series.name);
        const auto reference = std::find_if(series.fits.begin(), series.fits.end(), [&](const ReferenceFit& fit) {
            return fit.parameters == method.parameters && fit.weight_mode == method.weight_mode;
        });
        ASSERT_NE(reference, series.fits.end());
        // The empty third argument passes no stored parameter list, so no bounds are supplied by
        // the test.
        const auto result = optimize(method.algorithm, series.points, {},
                                     {static_cast<FittingWeightMode>(method.weight_mode)});
        ASSERT_TRUE(result.has_value());
        const auto image = make_image_function(method.algorithm, *result);
        const auto inverse = make_inverse_image_function(method.algorithm, *result);

        // A five-parameter curve through five standards read once meets them
        // exactly: its minimum is 0 up to rounding, which the floor allows.
        const double objective = weighted_objective(series.points, method.weight_mode, image);
        // The zero curve leaves each reading as its own residual, so this scales with the weighted
        // sum of y². Under mode 2 a nonzero reading adds 1: ten of them give a floor of 1e-19.
        const double rounding = 1e-20 * weighted_objective(series.points, method.weight_mode, [](double) { return 0.0; });
        const bool at_minimum = std::abs(objective - reference->objective) <= 1e-6 * reference->objective + rounding;
        EXPECT_TRUE(at_minimum) << "objective " << objective << ", least squares " << reference->objective;
        // Off-minimum fits are counted rather than asserted, so one run reports how many series
        // miss the minimum.
        off_minimum += at_minimum ? 0 : 1;

        // Back-fitted standards inside the series, where the curve reads them.
        const auto means = mean_readings(series.points);
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(means.size(), reference->backfit.size());
        for (std::size_t i = 0; i < means.size(); ++i) {
            const double expected = reference->backfit[i];
            // Written as a negated range check so that a NaN reference is skipped too: both
            // comparisons with NaN are false.
            if (!(expected >= means.front().x && expected <= means.back().x))
                continue;
            EXPECT_NEAR(inverse(means[i].y), expected, 1e-4 * expected) << "standard " << means[i].x;
        }
    }
    EXPECT_EQ(off_minimum, 0) << "series whose fit stopped above the least-squares minimum";
}

// The last two fields of each Method select the reference fit and must agree with the algorithm
// and the table. The names become test name suffixes, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(EveryWeighting, LogisticSeries,
                         testing::Values(Method{"FourPLUnit", FittingAlgorithm::FourPL, 4, 0},
                                         Method{"FourPLInverseY", FittingAlgorithm::FourPL, 4, 1},
                                         Method{"FourPLInverseYSquared", FittingAlgorithm::FourPL, 4, 2},
                                         Method{"FivePLUnit", FittingAlgorithm::FivePL, 5, 0},
                                         Method{"FivePLInverseY", FittingAlgorithm::FivePL, 5, 1},
                                         Method{"FivePLInverseYSquared", FittingAlgorithm::FivePL, 5, 2}),
                         [](const testing::TestParamInfo<Method>& info) { return std::string(info.param.name); });

} // namespace logistic_series
