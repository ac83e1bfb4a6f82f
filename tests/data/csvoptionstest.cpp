/*
 * Checks that CSV options take their defaults from the default locale, read stored values back,
 * and write a change to the settings store before signalling it. The settings tests share one
 * store through their fixture: they put values there or change the locale, then build a CsvOptions
 * and look at both sides. The last test needs no store and checks how one field is quoted for a
 * given delimiter.
 */
#include "data/csvoptions.h"
#include "settingstesthelpers.h"

#include <QSignalSpy>

#include <vector>

namespace {

using CsvOptionsTest = orv::test::SettingsStoreTest;

struct LocaleCase
{
    const char* name;
    QLocale::Language language;
    QString decimal_point;
    QString delimiter;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case prints its name
// and not the bytes of the struct.
void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvOptionsDefaultsTest : public orv::test::SettingsStoreTest, public ::testing::WithParamInterface<LocaleCase>
{
};

TEST_P(CsvOptionsDefaultsTest, EmptyStoreFollowsTheLocaleAndWritesNothing)
{
    QLocale::setDefault(QLocale(GetParam().language));
    const data::CsvOptions options;
    EXPECT_FALSE(options.custom_enabled());
    EXPECT_EQ(options.decimal_point(), GetParam().decimal_point);
    EXPECT_EQ(options.delimiter(), GetParam().delimiter);
    // Reading defaults must not store them: a stored value wins over the locale, so it would
    // outlast a later change of locale.
    EXPECT_TRUE(stored_keys().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locales, CsvOptionsDefaultsTest,
                         ::testing::Values(LocaleCase{"German", QLocale::German, ",", ";"},
                                           LocaleCase{"English", QLocale::English, ".", ","}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

TEST_F(CsvOptionsTest, StoredDecimalCommaGivesSemicolonWhateverTheLocale)
{
    // English alone would give a comma as delimiter, so the semicolon expected below can only
    // follow from the stored decimal comma.
    QLocale::setDefault(QLocale(QLocale::English));
    put("CsvOptions/decimal_point", ",");
    put("CsvOptions/custom_enabled", true);
    const data::CsvOptions options;
    EXPECT_TRUE(options.custom_enabled());
    EXPECT_EQ(options.decimal_point(), ",");
    EXPECT_EQ(options.delimiter(), ";");
}

TEST_F(CsvOptionsTest, SettersWriteOnlyOnAChangeBeforeSignalling)
{
    data::CsvOptions options;
    QSignalSpy spy(&options, &data::CsvOptions::delimiter_changed);
    QVariant stored_at_signal;
    QObject::connect(&options, &data::CsvOptions::delimiter_changed,
                     [&] { stored_at_signal = stored("CsvOptions/delimiter"); });

    options.set_delimiter(options.delimiter());
    EXPECT_EQ(spy.size(), 0);
    EXPECT_TRUE(stored_keys().isEmpty());

    options.set_delimiter("");
    EXPECT_EQ(spy.size(), 1);
    // An invalid QVariant also converts to "", so validity is what tells a stored empty delimiter
    // from a missing key.
    ASSERT_TRUE(stored_at_signal.isValid());
    EXPECT_EQ(stored_at_signal.toString(), "");

    options.set_decimal_point("|");
    options.set_custom_enabled(true);
    const data::CsvOptions reloaded;
    EXPECT_EQ(reloaded.delimiter(), "");
    EXPECT_EQ(reloaded.decimal_point(), "|");
    EXPECT_TRUE(reloaded.custom_enabled());
}

TEST(CsvField, QuotesOnlyFieldsThatWouldSplit)
{
    struct FieldCase
    {
        QString text;
        QString delimiter;
        QString field;
    };
    // A delimiter, a quote or a line break inside the text causes quoting, and inner quotes are
    // doubled. An empty delimiter must not count as found, although QString::contains("") is true
    // for any text.
    const std::vector<FieldCase> cases{
        {"plain", ",", "plain"},
        {"", ",", ""},
        {"sum(a,b)", ",", "\"sum(a,b)\""},
        {"sum(a,b)", ";", "sum(a,b)"},
        {"a;;b", ";;", "\"a;;b\""},
        {"say \"hi\"", ",", "\"say \"\"hi\"\"\""},
        {"two\rlines", ",", "\"two\rlines\""},
        {"two\nlines", ",", "\"two\nlines\""},
        {"a,b", "", "a,b"},
    };
    for (const auto& field_case : cases)
        EXPECT_EQ(data::csv_field(field_case.text, field_case.delimiter), field_case.field)
            << field_case.text.toStdString() << " with " << field_case.delimiter.toStdString();
}

} // namespace
