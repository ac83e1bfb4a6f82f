/*
 * Checks the label texts, fonts, label selection and extent of LabelOnlyScale. The labels follow
 * the default QLocale, which is shared by the whole process, so tests that depend on it hold a
 * ScopedLocale that puts the old one back. Expected extents are computed from the scale's own font
 * metrics and thus do not depend on the font installed.
 */
#include "foundation/plot/detail/croppedplot.h"
#include "foundation/plot/detail/labelonlyscale.h"

#include <QGuiApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

namespace plot = orv::foundation::plot::detail;

// Sets the default locale while it lives.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale copies the current default, and members are initialised before
    // the constructor body runs. This therefore holds the old locale by the time setDefault()
    // replaces it.
    QLocale m_previous;
};

struct LabelCase
{
    std::string name;
    QLocale::Language language;
    QLocale::Territory territory;
    double value;
    const char* text;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// LabelCase; without it a failing case would be printed as raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}

class Labels : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(Labels, FollowTheDefaultLocale)
{
    const LabelCase& c = GetParam();
    const ScopedLocale locale(QLocale(c.language, c.territory));
    EXPECT_EQ(plot::LabelOnlyScale::label(c.value), QString::fromUtf8(c.text));
}

// The name of a case becomes part of the test name, so it has to be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Locales, Labels,
    ::testing::Values(
        LabelCase{"EnglishFraction", QLocale::English, QLocale::UnitedStates, 2.5, "2.5"},
        LabelCase{"EnglishThousands", QLocale::English, QLocale::UnitedStates, 1000, "1,000"},
        LabelCase{"EnglishNegative", QLocale::English, QLocale::UnitedStates, -0.25, "-0.25"},
        LabelCase{"EnglishSmall", QLocale::English, QLocale::UnitedStates, 1e-7, "1E-07"},
        LabelCase{"GermanFraction", QLocale::German, QLocale::Germany, 2.5, "2,5"},
        LabelCase{"GermanThousands", QLocale::German, QLocale::Germany, 1000, "1.000"},
        LabelCase{"GermanNegative", QLocale::German, QLocale::Germany, -0.25, "-0,25"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

TEST(LabelOnlyScale, UsesTheApplicationFontFamilyAtTenPoints)
{
    const plot::LabelOnlyScale scale(Qt::Vertical);
    EXPECT_EQ(scale.font().family(), QGuiApplication::font().family());
    EXPECT_EQ(scale.font().pointSizeF(), 10.0);
    EXPECT_FALSE(scale.font().bold());

    const plot::CroppedPlot chart;
    EXPECT_EQ(chart.axis_title_font().family(), QGuiApplication::font().family());
    EXPECT_EQ(chart.axis_title_font().pointSizeF(), 12.0);
    EXPECT_TRUE(chart.axis_title_font().bold());
}

TEST(LabelOnlyScale, LabelsOnlyMajorsInsideTheBounds)
{
    const plot::LabelOnlyScale scale(Qt::Horizontal);
    // 0 and 10 lie outside 0.5 to 9.5 and are dropped, while 9.5 sits on the bound and counts. The
    // values 1 and 3 in the second list get no label although they are inside.
    const plot::ScaleDiv division(0.5, 9.5, {0, 2, 4, 9.5, 10}, {1, 3});
    EXPECT_EQ(scale.label_values(division), (QList<double>{2, 4, 9.5}));
    // inverted bounds count as well
    const plot::ScaleDiv inverted(9.5, 0.5, {10, 4, 2, 0});
    // The values keep the order of the division, so an inverted axis gives 4 before 2.
    EXPECT_EQ(scale.label_values(inverted), (QList<double>{4, 2}));
}

TEST(LabelOnlyScale, ExtentIsTheWidestLabelPlusTheFixedParts)
{
    const ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const plot::ScaleDiv division(0, 1000, {0, 200, 400, 600, 800, 1000});

    plot::LabelOnlyScale vertical(Qt::Vertical);
    const QFontMetricsF& metrics = vertical.metrics();
    double widest = 0;
    for (const char* text : {"0", "200", "400", "600", "800", "1,000"})
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(text)));
    // A vertical scale needs room for its widest text, here including the group separator of
    // "1,000", plus 13 pixels.
    EXPECT_DOUBLE_EQ(vertical.extent(division), widest + 4 + 8 + 1);

    const plot::LabelOnlyScale horizontal(Qt::Horizontal);
    // A horizontal scale needs only the line height, whatever its labels say.
    EXPECT_DOUBLE_EQ(horizontal.extent(division), horizontal.metrics().height() + 4 + 8 + 1);

    vertical.set_labels_enabled(false);
    // Without labels both the text and the 4 drop out, which leaves 8 + 1 = 9.
    EXPECT_DOUBLE_EQ(vertical.extent(division), 9.0);
    // labels on, but none inside the bounds
    const plot::LabelOnlyScale no_majors(Qt::Vertical);
    EXPECT_DOUBLE_EQ(no_majors.extent(plot::ScaleDiv(0, 1)), 9.0);
}

TEST(LabelOnlyScale, ExtentFollowsTheLocale)
{
    const plot::ScaleDiv division(0, 2, {0, 0.5, 1, 1.5, 2});
    // The scale is built before the locale changes, so this passes only if the labels are
    // formatted when extent() is called.
    const plot::LabelOnlyScale scale(Qt::Vertical);
    const ScopedLocale locale(QLocale(QLocale::German, QLocale::Germany));
    // The fractions have the longest texts; the check relies on "0,5" being at least as wide as
    // "1,5" in the font used. The 13 is 4 + 8 + 1 again.
    EXPECT_DOUBLE_EQ(scale.extent(division),
                     scale.metrics().horizontalAdvance(QStringLiteral("0,5")) + 13);
}

} // namespace
