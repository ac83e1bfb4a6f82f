/*
 * Checks the Formula object by itself: its starting values, the whitespace it removes from a text,
 * and change signals that fire only if the stored value really differs. Other code relies on these
 * defaults, for example a variable table that is given no formula.
 */
#include "data/protocol/formula/formula.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace formula_object_test {

using data::protocol::formula::Formula;

TEST(FormulaObject, StartsEmptyWithAutomaticBlankAndNoManualDilution)
{
    // Has to be owned by a shared_ptr, as shared_from_this() throws on an object that is not.
    const auto formula = std::make_shared<Formula>();
    EXPECT_TRUE(formula->text().isEmpty());
    EXPECT_TRUE(formula->unit().isEmpty());
    EXPECT_TRUE(formula->blank_auto_processing());
    EXPECT_FALSE(formula->dilution_manual_processing());
    EXPECT_EQ(formula->property("blankAutoProcessing").toBool(), true);
    EXPECT_EQ(formula.get(), formula->shared_from_this().get());
}

// Covers Unicode spaces and line separators besides the ASCII ones. Blanks inside a text vanish
// too, so separated letters join into one name, "abc".
TEST(FormulaObject, TextLosesEveryKindOfWhitespace)
{
    struct Case
    {
        QString given;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("1 + 2"), QStringLiteral("1+2")},
        {QStringLiteral("\tOD[0]\n*\r2"), QStringLiteral("OD[0]*2")},
        {QString::fromUtf8("1\u00A0+\u20032\u3000"), QStringLiteral("1+2")},
        {QString::fromUtf8("a\u2028b\u2029c"), QStringLiteral("abc")},
    };
    for (const Case& c : cases) {
        Formula formula;
        formula.set_text(c.given);
        EXPECT_EQ(formula.text(), c.stored) << c.given.toStdString();
    }
}

TEST(FormulaObject, TextSignalsOnlyAChange)
{
    Formula formula;
    QSignalSpy spy(&formula, &Formula::text_changed);
    formula.set_text(QStringLiteral("1 + 2"));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("1+2"));
    // Differs as typed but equals the stored "1+2" once stripped, so the comparison must come
    // after the stripping.
    formula.set_text(QStringLiteral("1+ 2"));
    EXPECT_EQ(spy.size(), 1);
    formula.set_text(QString());
    EXPECT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QString());
}

TEST(FormulaObject, FlagsAndUnitSignalOnlyAChange)
{
    Formula formula;
    QSignalSpy blank(&formula, &Formula::blank_auto_processing_changed);
    QSignalSpy dilution(&formula, &Formula::dilution_manual_processing_changed);
    QSignalSpy unit(&formula, &Formula::unit_changed);

    // These are the starting values, so none of the setters may signal.
    formula.set_blank_auto_processing(true);
    formula.set_dilution_manual_processing(false);
    formula.set_unit(QString());
    EXPECT_EQ(blank.size() + dilution.size() + unit.size(), 0);

    formula.set_blank_auto_processing(false);
    formula.set_dilution_manual_processing(true);
    formula.set_unit(QStringLiteral("mg/l"));
    formula.set_unit(QStringLiteral("mg/l"));
    EXPECT_EQ(blank.size(), 1);
    EXPECT_EQ(dilution.size(), 1);
    EXPECT_EQ(unit.size(), 1);
    EXPECT_FALSE(formula.blank_auto_processing());
    EXPECT_TRUE(formula.dilution_manual_processing());
    EXPECT_EQ(formula.unit(), QStringLiteral("mg/l"));
}

// Pins the numbers behind the enumerators, so reordering them fails here before it alters a value
// passed on as an int.
TEST(FormulaObject, ResultTypesMatchTheEvaluatorsValues)
{
    EXPECT_EQ(static_cast<int>(Formula::ResultType::Unknown), 0);
    EXPECT_EQ(static_cast<int>(Formula::ResultType::Numeric), 1);
    EXPECT_EQ(static_cast<int>(Formula::ResultType::Boolean), 2);
}

} // namespace formula_object_test
