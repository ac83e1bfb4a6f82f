/*
 * Pins the building blocks that the fitting methods share: the parameter layout of each model,
 * enumeration names and numbers, text formatting, numeric access, fit quality, sample weights and
 * the padding of short lists. Layouts are compared entry by entry because results and stored lists
 * are read by position. The quality and weight tests use small samples whose results can be worked
 * out by hand, including the zero and empty cases where the arithmetic ends in NaN or infinity.
 */
#include "foundation/math/algorithm/fivepl.h"
#include "foundation/math/algorithm/fourpl.h"
#include "foundation/math/algorithm/polynomial.h"
#include "foundation/math/fitting.h"
#include "foundation/math/fittingalgorithm.h"
#include "fittingtesthelpers.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace orv::foundation::math;
using Type = FittingParameter::Type;
using Axis = FittingParameter::Axis;
namespace poly = algorithm::polynomial;

using orv::test::nan;
using orv::test::inf;

// Typographic apostrophe and superscript two, spelled as their UTF-8 bytes.
const std::string hill = "b (Hill\xE2\x80\x99s slope)";
const std::string r2 = "R\xC2\xB2";

using Layout = std::vector<std::tuple<std::string, Type, Axis>>;

// Keeps only name, type and axis of each entry, in order. Values and bounds are left out here and
// checked separately, so a mismatch reported by the layout test concerns the structure alone.
Layout layout_of(const std::vector<FittingParameter>& parameters)
{
    Layout layout;
    for (const auto& p : parameters)
        layout.emplace_back(p.name, p.type, p.axis);
    return layout;
}

TEST(FittingTemplates, HoldTheLayoutOfEachMethod)
{
    // The position in each list matters as much as its content: m is entry 0 and c entry 1, and
    // the fitted SSE is read at entry 2.
    const Layout linear{{"m", Type::Base, Axis::NoAxis},
                        {"c", Type::Base, Axis::YAxis},
                        {"SSE", Type::Internal, Axis::YAxisSquare},
                        {r2, Type::Derived, Axis::NoAxis}};
    const Layout quadratic{{"a", Type::Base, Axis::NoAxis},
                           {"b", Type::Base, Axis::NoAxis},
                           {"c", Type::Base, Axis::NoAxis},
                           {"SSE", Type::Internal, Axis::YAxisSquare},
                           {r2, Type::Derived, Axis::NoAxis},
                           {"Lower Conc. Limit", Type::Limit, Axis::XAxis},
                           {"Upper Conc. Limit", Type::Limit, Axis::XAxis}};
    const Layout cubic{{"a", Type::Base, Axis::NoAxis},
                       {"b", Type::Base, Axis::NoAxis},
                       {"c", Type::Base, Axis::NoAxis},
                       {"d", Type::Base, Axis::NoAxis},
                       {"SSE", Type::Internal, Axis::YAxisSquare},
                       {r2, Type::Derived, Axis::NoAxis},
                       {"Lower Conc. Limit", Type::Limit, Axis::XAxis},
                       {"Upper Conc. Limit", Type::Limit, Axis::XAxis}};
    const Layout four{{"a (minimum)", Type::Base, Axis::YAxis},
                      {hill, Type::Base, Axis::NoAxis},
                      {"c (inflection)", Type::Base, Axis::XAxis},
                      {"d (maximum)", Type::Base, Axis::YAxis},
                      {"SSE", Type::Internal, Axis::YAxisSquare},
                      {r2, Type::Derived, Axis::NoAxis},
                      {"IC50", Type::Derived, Axis::XAxis}};
    // The asymmetry g goes in at index 4, after the four shared coefficients. SSE, R² and IC50
    // therefore move from 4, 5 and 6 to 5, 6 and 7, and code that reads a logistic result must use
    // the indexes of its own model.
    Layout five(four.begin(), four.begin() + 4);
    five.emplace_back("g (asymmetry)", Type::Base, Axis::NoAxis);
    five.insert(five.end(), four.begin() + 4, four.end());

    EXPECT_EQ(layout_of(poly::parameter_template<1>()), linear);
    EXPECT_EQ(layout_of(poly::parameter_template<2>()), quadratic);
    EXPECT_EQ(layout_of(poly::parameter_template<3>()), cubic);
    EXPECT_EQ(layout_of(algorithm::fourpl::parameter_template()), four);
    EXPECT_EQ(layout_of(algorithm::fivepl::parameter_template()), five);
}

TEST(FittingTemplates, AreBuiltOnceWithoutValuesOrBounds)
{
    // Compares addresses, not contents: both calls must return a reference to one object.
    // Returning by value would not even compile here.
    EXPECT_EQ(&algorithm::fourpl::parameter_template(), &algorithm::fourpl::parameter_template());
    EXPECT_EQ(&poly::parameter_template<2>(), &poly::parameter_template<2>());
    for (const auto* layout : {&poly::parameter_template<1>(), &poly::parameter_template<3>(),
                               &algorithm::fivepl::parameter_template()}) {
        for (const auto& p : *layout) {
            EXPECT_FALSE(p.value) << p.name;
            EXPECT_FALSE(p.lower_bound) << p.name;
            EXPECT_FALSE(p.upper_bound) << p.name;
        }
    }
}

TEST(FittingEnumerations, KeepTheirNumbersAndNamesForStoredRecords)
{
    using boost::describe::enum_to_string;
    // Spline being 7 fixes the end of the numbering, so an enumerator inserted before it without
    // an explicit number would shift it and fail here.
    EXPECT_EQ(static_cast<int>(FittingAlgorithm::Spline), 7);
    EXPECT_STREQ(enum_to_string(FittingAlgorithm::FourPL, nullptr), "FourPL");
    EXPECT_STREQ(enum_to_string(FittingAlgorithm::P2P, nullptr), "P2P");
    EXPECT_STREQ(enum_to_string(FittingWeightMode::InverseYSquared, nullptr), "InverseYSquared");
    EXPECT_STREQ(enum_to_string(Type::Limit, nullptr), "Limit");
    EXPECT_STREQ(enum_to_string(Axis::YAxisSquare, nullptr), "YAxisSquare");
    EXPECT_EQ(static_cast<int>(Axis::YAxisSquare), 4);
    FittingAlgorithm parsed{};
    // The reverse direction, from name to enumerator. The function reports an unknown name by
    // returning false, so its result is checked before the parsed value counts.
    EXPECT_TRUE(boost::describe::enum_from_string("Cubic", parsed));
    EXPECT_EQ(parsed, FittingAlgorithm::Cubic);
}

TEST(FittingParameterText, FormatsEachKindOfValue)
{
    struct Case
    {
        std::optional<FittingParameter::Value> value;
        std::string text;
    };
    // Doubles print in their shortest form, so 2.0 becomes "2". Vector elements print with six
    // decimals and run together without a separator: 1.5 and 2.0 give "1.5000002.000000". An empty
    // vector prints nothing, which keeps it apart from a missing value, shown as "<>".
    const std::vector<Case> cases{
        {std::nullopt, "m=<>"},
        {2.0, "m=2"},
        {0.5, "m=0.5"},
        {0.1, "m=0.1"},
        {-inf, "m=-inf"},
        {true, "m=true"},
        {false, "m=false"},
        {std::string("ok"), "m=ok"},
        {std::vector<double>{1.5, 2.0}, "m=1.5000002.000000"},
        {std::vector<double>{}, "m="},
    };
    for (const auto& c : cases) {
        const FittingParameter parameter{"m", Type::Base, Axis::NoAxis, c.value};
        EXPECT_EQ(format_as(parameter), c.text);
        // The same text must come out through fmt, which finds format_as by argument-dependent
        // lookup, so the function has to stay in the namespace of FittingParameter.
        EXPECT_EQ(fmt::format("{}", parameter), c.text);
    }
}

TEST(FittingParameterValue, IsNumericOnlyForDoubles)
{
    FittingParameter p{"x"};
    // No value at all reads as NaN, the same answer as for a value of another type below.
    EXPECT_TRUE(std::isnan(numeric_value(p)));
    p.value = 3.25;
    EXPECT_EQ(numeric_value(p), 3.25);
    // Wrapping each one in Value makes the variant alternative explicit. None is converted: the
    // string "3" and a vector holding the single number 3 both read as NaN.
    for (const FittingParameter::Value& other :
         {FittingParameter::Value(true), FittingParameter::Value(std::string("3")),
          FittingParameter::Value(std::vector<double>{3.0})}) {
        p.value = other;
        EXPECT_TRUE(std::isnan(numeric_value(p)));
    }
}

TEST(FittingQuality, SseIsUnweightedAndR2FollowsIeee)
{
    // The samples lie on y = 2x + 1 and have mean 3. Against the flat curve at 3 the residuals are
    // −2, 0 and 2, so SSE = 4 + 0 + 4 = 8, which is also the total sum of squares used for R²
    // below.
    const std::vector<Point2D> samples{{0, 1}, {1, 3}, {2, 5}};
    const CurveFunction line = [](double x) { return 2 * x + 1; };
    const CurveFunction flat = [](double) { return 3.0; };
    EXPECT_EQ(detail::calculate_sse(samples, line), 0.0);
    EXPECT_EQ(detail::calculate_sse(samples, flat), 8.0);
    EXPECT_EQ(detail::calculate_sse({}, flat), 0.0);

    EXPECT_EQ(detail::calculate_r2(samples, 0.0), 1.0);
    // 1 − 2 / 8 = 0.75.
    EXPECT_EQ(detail::calculate_r2(samples, 2.0), 0.75); // SST = 8
    // Equal responses have a total sum of squares of 0. R² is then 1 − 0/0 = NaN for a perfect fit
    // and 1 − 1/0 = −infinity otherwise. No special case replaces these by 0 or 1, and an empty
    // sample list behaves alike.
    const std::vector<Point2D> equal{{0, 2}, {1, 2}};
    EXPECT_TRUE(std::isnan(detail::calculate_r2(equal, 0.0)));
    EXPECT_EQ(detail::calculate_r2(equal, 1.0), -inf);
    EXPECT_TRUE(std::isnan(detail::calculate_r2({}, 0.0)));
    EXPECT_EQ(detail::calculate_r2({}, 1.0), -inf);
}

TEST(FittingQuality, Ic50IsTheInverseAtTheMidResponse)
{
    const auto inverse = algorithm::fourpl::make_inverse_image_function({0.1, 1.0, 10.0, 2.0});
    // The response halfway between 0.1 and 2.0 is 1.05, which a four-parameter curve reaches at
    // its inflection c = 10.
    EXPECT_NEAR(detail::calculate_ic50(0.1, 2.0, inverse), 10.0, 1e-12);
    // An empty function is not checked for; calling it throws, so callers must pass a usable
    // inverse.
    EXPECT_THROW(detail::calculate_ic50(0.0, 1.0, CurveFunction{}), std::bad_function_call);
}

TEST(FittingWeights, InverseWeightsFallBackToOneForZeroResponses)
{
    struct Case
    {
        FittingWeightMode mode;
        double y;
        double weight;
    };
    // Weights use the size of the response, so −4 gives 1/4 and −2 squared gives 1/4. Zero of
    // either sign would give an infinite weight that swamps the other samples, hence 1. A mode
    // number without an enumerator counts as unweighted.
    const std::vector<Case> cases{
        {FittingWeightMode::Unit, 4.0, 1.0},
        {FittingWeightMode::InverseY, -4.0, 0.25},
        {FittingWeightMode::InverseY, 0.0, 1.0},
        {FittingWeightMode::InverseY, -0.0, 1.0},
        {FittingWeightMode::InverseYSquared, -2.0, 0.25},
        {FittingWeightMode::InverseYSquared, 0.0, 1.0},
        {static_cast<FittingWeightMode>(7), 4.0, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detail::sample_weight(c.mode, c.y), c.weight) << static_cast<int>(c.mode) << " " << c.y;
}

TEST(FittingLayout, ShortListsArePaddedFromTheLayoutAndLongOnesKept)
{
    const auto& layout = poly::parameter_template<1>();
    // Named "slope" although the layout calls this entry "m": padding goes by position, so the
    // caller's entry is kept whole with its name, value and bounds.
    FittingParameter m{"slope", Type::Base, Axis::NoAxis, 2.0, -1.0, 5.0};
    const auto padded = detail::complete_layout({m}, layout);
    ASSERT_EQ(padded.size(), layout.size());
    EXPECT_EQ(padded[0], m);
    EXPECT_EQ(padded[1], layout[1]);
    EXPECT_EQ(padded[3], layout[3]);

    auto longer = layout;
    // An entry beyond the layout is neither cut off nor changed, so callers can carry extra data
    // through.
    longer.push_back({"note", Type::Internal, Axis::NoAxis, std::string("kept")});
    EXPECT_EQ(detail::complete_layout(longer, layout), longer);
}

} // namespace
