// The CSV export of the result controller over hand-built assays: the header,
// the synopsis with its section breaks and value kinds, the titled table
// blocks, the separators of the language and of the user's options, the
// fallback for delimiters a reader cannot split by, quoting, the UTC date,
// the file name's suffix and replacing an earlier file. Each file with a
// one-character delimiter is read back with Python's csv module.
#include "resultcontrollerfixture.h"

#include "filesizelimit.h"
#include "logcapture.h"
#include "app/pythoncsv.h"
#include "scopedenv.h"

#include "data/csvoptions.h"
#include "data/numberspecs.h"
#include "translation.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTimeZone>
#include <QTranslator>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <vector>

namespace result_controller_test {
namespace {

using Rows = orv::test::CsvRows;
using orv::test::python_csv_rows;
using data::LabelType;
using data::MetaRow;

// The fields are read as UTC, so the instant is the same on every machine; it reaches the record's
// clock as milliseconds since the epoch. utc_time(2026, 3, 1, 23, 30) is what the export's third
// line shows as "2026-03-01 23:30".
orv::foundation::data::record::TimePoint utc_time(int year, int month, int day, int hour, int minute)
{
    // Without the explicit zone the fields would count as local time, and the expected date lines
    // would hold only on a machine set to UTC.
    const QDateTime time(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
    return orv::foundation::data::record::TimePoint(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

// Makes a cell that holds a number rather than a text. Only such cells take the chosen decimal
// point, always with three decimals in the expected files: 1.5 becomes "1.500" or "1,500".
orv::foundation::data::v2::DoubleValue absorbance(double value)
{
    return {value, data::number_specs::ABSORBANCE_SPEC};
}

// The names and values that need quoting, all section breaks, each value
// kind, an empty blank table, a sample table and a validation table.
const std::string assay_name = "Run; \"7\", B\nC";

// Each call builds a new assay, so a test may change its own freely. hand_built_fields() and the
// byte-for-byte texts describe this same content, so a change here has to be made in both as well.
std::shared_ptr<orv::test::TestAssay> hand_built_assay()
{
    auto assay = orv::test::TestAssay::create();
    assay->set_name(assay_name);
    assay->test_protocol().set_name("Protocol, A");
    // The order counts: an empty line is expected wherever the section changes, here twice. Keys
    // known to the catalogue come out translated, the others as they stand. The parts between \x1F
    // are translated one by one and joined without a gap, giving "BlankSample". In these literals
    // the letter after \x1F must not be a hexadecimal digit, or it would become part of the
    // escape.
    assay->add_meta_data({
        MetaRow{data::META_SECTION_PARAMETERS, "well-label-sample", "405 nm", MetaRow::Kind::Text},
        MetaRow{data::META_SECTION_PARAMETERS, "syn-enabled", "false", MetaRow::Kind::Check},
        MetaRow{data::META_SECTION_ANALYSIS, "syn-range", "", MetaRow::Kind::Infinity},
        MetaRow{data::META_SECTION_INFO, "syn-labels", "well-label-blank\x1F\x1Fwell-label-sample", MetaRow::Kind::Text},
        MetaRow{data::META_SECTION_INFO, "device-type", "Reader; \"X\", 2", MetaRow::Kind::Text},
        MetaRow{data::META_SECTION_INFO, "syn-number", "1.5", MetaRow::Kind::Text},
    });
    // Columns without rows: the expected file has no block for this table, not even its title.
    assay->set_result(LabelType::Blank, {"name", "result"}, {});
    // The column ids become the headings "Name" and "Result". The first cell is a text and the
    // second a number, so just the second follows the decimal point.
    assay->set_result(LabelType::Sample, {"name", "result"}, {{std::string("S1"), absorbance(1.5)}});
    // The status "pass" and the switch "off" come out as "Pass" and "Off", while the criterion's
    // name and formula are written as given.
    assay->set_validation_result({"status", "name", "formula", "blank_correction"}, {{"pass", "c1", "A>1", "off"}});
    // Last: every change above moves the time.
    assay->record_data.last_user_modified = utc_time(2026, 3, 1, 23, 30);
    return assay;
}

// What the hand-built assay's file holds, field by field.
Rows hand_built_fields(const std::string& decimal_point)
{
    // The shape is what Python's reader yields: an empty line is a row without fields, and the
    // assay name with its quotes and line break is one field. The decimal point enters at S1
    // alone; the "1.5" of syn-number is a text and stays the same in every language.
    return {{assay_name},
            {"Protocol, A"},
            {"2026-03-01 23:30"},
            {"Sample", "405 nm"},
            {"syn-enabled", "Yes"},
            {},
            {"syn-range", "\u221E"},
            {},
            {"syn-labels", "BlankSample"},
            {"Device type", "Reader; \"X\", 2"},
            {"syn-number", "1.5"},
            {},
            {"Sample"},
            {"Name", "Result"},
            {"S1", "1" + decimal_point + "500"},
            {},
            {"Assay Validation"},
            {"Status", "Name", "Formula", "Blank correction"},
            {"Pass", "c1", "A>1", "Off"}};
}

// The separators set in the options and the locale, and those the file takes.
struct SeparatorCase
{
    // Names the case in the trace of a failure.
    const char* name;
    // Becomes the process's default locale before the export; the texts stay English, as no
    // catalogue is loaded for it.
    const char* locale;
    // When false, the two separators below are still set but must have no effect on the file.
    bool custom;
    QString delimiter;
    QString decimal_point;
    // Also handed to the Python reader as its delimiter, so it has to be a single character.
    QString expected_delimiter;
    std::string expected_point;
    // Whether the export must log its warning once. The message looked for is chosen by the test
    // that uses the case: one for an unusable delimiter, one for an empty decimal point.
    bool warned;
};

// Adds the CSV options and a one-call export to the controller fixture. Tests that set no locale
// count on en_US, thus on "," between fields and "." in numbers.
class ResultControllerCsvTest : public ResultControllerTest
{
protected:
    // The default locale belongs to the whole process. Resetting it in the destructor covers a
    // test that an ASSERT ended early, so no later test starts with German separators.
    ~ResultControllerCsvTest() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    // Looked up on each call, so it follows `settings` when a test puts a new object there.
    data::CsvOptions& options() const { return *settings->csv_options_raw(); }

    // Exports the current assay as CSV to `name`; the file's text.
    QByteArray export_csv(const QString& name = QStringLiteral("results.csv"))
    {
        // An EXPECT, because ASSERT can't be used in a function that returns a value. After a
        // failed export the code goes on and reads whatever is at the path. `name` must end in
        // ".csv", or the export would add the suffix and this would read a different path.
        EXPECT_TRUE(controller->export_current_assay(url_of(name), ExportFormat::CSV));
        return contents(temp.file(name));
    }
};

// Compares whole files, so line ends, quoting and empty lines are all pinned. "Protocol, A" is
// quoted under en_US, where the comma separates, but not under de_DE, where ";" does; for the same
// reason "1,500" needs no quotes there. The assay name is quoted in both for its quotes and line
// break, with inner quotes doubled.
TEST_F(ResultControllerCsvTest, FilesOfBothLocalesByteForByte)
{
    // Only fields that hold the delimiter, a quote or a line break are quoted.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"en_US", "\"Run; \"\"7\"\", B\nC\"\n"
                  "\"Protocol, A\"\n"
                  "2026-03-01 23:30\n"
                  "Sample,405 nm\n"
                  "syn-enabled,Yes\n"
                  "\n"
                  "syn-range,\u221E\n"
                  "\n"
                  "syn-labels,BlankSample\n"
                  "Device type,\"Reader; \"\"X\"\", 2\"\n"
                  "syn-number,1.5\n"
                  "\n"
                  "Sample\n"
                  "Name,Result\n"
                  "S1,1.500\n"
                  "\n"
                  "Assay Validation\n"
                  "Status,Name,Formula,Blank correction\n"
                  "Pass,c1,A>1,Off\n"},
        {"de_DE", "\"Run; \"\"7\"\", B\nC\"\n"
                  "Protocol, A\n"
                  "2026-03-01 23:30\n"
                  "Sample;405 nm\n"
                  "syn-enabled;Yes\n"
                  "\n"
                  "syn-range;\u221E\n"
                  "\n"
                  "syn-labels;BlankSample\n"
                  "Device type;\"Reader; \"\"X\"\", 2\"\n"
                  "syn-number;1.5\n"
                  "\n"
                  "Sample\n"
                  "Name;Result\n"
                  "S1;1,500\n"
                  "\n"
                  "Assay Validation\n"
                  "Status;Name;Formula;Blank correction\n"
                  "Pass;c1;A>1;Off\n"},
    };
    for (const auto& [locale, expected] : cases) {
        SCOPED_TRACE(locale);
        // The locale alone: the catalogue stays English.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        // A new assay for each locale, exported over the same results.csv.
        controller->set_current_assay(hand_built_assay());
        EXPECT_EQ(export_csv().toStdString(), expected);
    }
}

// The separators come from the locale unless the options are enabled and usable. An unusable
// delimiter discards the custom pair as a whole: the quote case asks for "," as decimal point
// under en_US, yet "." is expected.
TEST_F(ResultControllerCsvTest, SeparatorsByLanguageAndOptions)
{
    // A decimal point equal to the delimiter is accepted: "1,500" is then quoted and still comes
    // back as one field. In the last case the carriage return makes ";\r" unusable, not its
    // length; "||" is kept in a test below.
    const std::vector<SeparatorCase> cases{
        {"point locale", "en_US", false, "\t", ",", ",", ".", false},
        {"comma locale", "de_DE", false, "\t", ".", ";", ",", false},
        {"custom tab and point", "de_DE", true, "\t", ".", "\t", ".", false},
        {"custom semicolon and comma", "en_US", true, ";", ",", ";", ",", false},
        {"point equal to the delimiter", "en_US", true, ",", ",", ",", ",", false},
        {"empty delimiter", "de_DE", true, "", ".", ";", ",", true},
        {"quote delimiter", "en_US", true, "\"", ",", ",", ".", true},
        {"line feed delimiter", "en_US", true, "\n", ",", ",", ".", true},
        {"carriage return in the delimiter", "de_DE", true, ";\r", ".", ";", ",", true},
    };
    for (const auto& separator_case : cases) {
        SCOPED_TRACE(separator_case.name);
        QLocale::setDefault(QLocale(QString::fromLatin1(separator_case.locale)));
        // All three options are set in every pass, as the fixture's settings live through the loop
        // and would otherwise carry over values from the case before.
        options().set_custom_enabled(separator_case.custom);
        options().set_delimiter(separator_case.delimiter);
        options().set_decimal_point(separator_case.decimal_point);
        controller->set_current_assay(hand_built_assay());
        // Created for each pass and after the options are set, so the count covers this export
        // alone.
        orv::test::LogCapture log;
        const QByteArray text = export_csv();
        EXPECT_EQ(log.count(spdlog::level::warn, "cannot be read back"), separator_case.warned ? 1 : 0);
        // Neither field of this row needs quotes, so the delimiter stands bare between them. The
        // line breaks on both sides tie the match to a whole line.
        EXPECT_TRUE(text.contains(("\nsyn-enabled" + separator_case.expected_delimiter + "Yes\n").toUtf8()));
        const auto rows = python_csv_rows(temp.file(QStringLiteral("results.csv")), separator_case.expected_delimiter);
        // Ends the test before an empty result is dereferenced below.
        ASSERT_TRUE(rows);
        EXPECT_EQ(*rows, hand_built_fields(separator_case.expected_point));
    }
}

// Spreadsheets run a field that begins with "=", "+", "-" or "@" as a
// formula (and drop a leading tab or CR before one), quoted or not. Every
// text of the file here holds the name: assay, protocol, synopsis value,
// sample name, criterion name and formula; the sample's number is negative.
TEST_F(ResultControllerCsvTest, TextsThatSpreadsheetsWouldRunGetAnApostropheNumbersDoNot)
{
    // One text, and whether it must come back with an apostrophe in front.
    struct GuardCase
    {
        std::string name;
        bool guarded;
    };
    // The first character alone decides. " =1+1" begins with a space and "5-3" has its minus
    // inside, so both stay as they are; "-5" is guarded because here it is a name, not a number.
    const std::vector<GuardCase> cases{
        {"=HYPERLINK(\"http://x.invalid\",\"y\")", true},
        {"+1+2", true},
        {"-5", true},
        {"@SUM(A1)", true},
        {"\t=1+1", true},
        {"\r=1+1", true},
        {" =1+1", false},
        {"Plain name", false},
        {"5-3", false},
    };
    for (const auto& guard_case : cases) {
        SCOPED_TRACE(guard_case.name);
        const std::string& name = guard_case.name;
        auto assay = orv::test::TestAssay::create();
        assay->set_name(name);
        assay->test_protocol().set_name(name);
        assay->add_meta_data({MetaRow{data::META_SECTION_INFO, "device-type", name, MetaRow::Kind::Text}});
        // The number is written as "-0.500" without an apostrophe although it begins with "-": the
        // kind of the cell decides, not its text.
        assay->set_result(LabelType::Sample, {"name", "result"}, {{name, absorbance(-0.5)}});
        assay->set_validation_result({"status", "name", "formula", "blank_correction"}, {{"pass", name, name, "off"}});
        assay->record_data.last_user_modified = utc_time(2026, 3, 1, 23, 30);
        controller->set_current_assay(assay);
        export_csv();

        // The apostrophe is part of the field's content, inside any quotes, so the reader hands it
        // back: "=..." is read as "'=...".
        const std::string field = guard_case.guarded ? "'" + name : name;
        const auto rows = python_csv_rows(temp.file(QStringLiteral("results.csv")), QStringLiteral(","));
        ASSERT_TRUE(rows);
        // The guarded text is expected in all six places it was put, while the headings, the date
        // and the number stay bare.
        EXPECT_EQ(*rows, (Rows{{field},
                               {field},
                               {"2026-03-01 23:30"},
                               {"Device type", field},
                               {},
                               {"Sample"},
                               {"Name", "Result"},
                               {field, "-0.500"},
                               {},
                               {"Assay Validation"},
                               {"Status", "Name", "Formula", "Blank correction"},
                               {"Pass", field, field, "Off"}}));
    }
}

// Names holding points, commas, the delimiter and quotes come back as they
// are in every separator setting; only numbers take the chosen decimal point.
// The options are read from the settings store, as after a restart.
TEST_F(ResultControllerCsvTest, NamesComeBackUnchangedAndNumbersTakeTheChosenPoint)
{
    // In the last case the empty decimal point discards the stored "," delimiter too, and German
    // gives ";" and ",". The first two cases store the opposite of what the locale uses, to show
    // that disabled options are ignored.
    const std::vector<SeparatorCase> cases{
        {"English defaults", "en_US", false, ";", ",", ",", ".", false},
        {"German defaults", "de_DE", false, ",", ".", ";", ",", false},
        {"custom comma point and semicolon", "en_US", true, ";", ",", ";", ",", false},
        {"custom full stop and comma", "de_DE", true, ",", ".", ",", ".", false},
        {"custom tab", "en_US", true, "\t", ",", "\t", ",", false},
        {"empty stored decimal point", "de_DE", true, ",", "", ";", ",", true},
    };
    // Each name holds something a separator setting could damage: a point, a delimiter of one of
    // the cases, or quotes. The text "1.5" must not turn into "1,5" when the decimal point is a
    // comma.
    const std::vector<std::string> names{"Sample 1.5", "http://x.invalid", "a,b", "a;b", "say \"hi\"", "1.5",
                                         "tab\there"};
    // The "_" marks where the case's decimal point goes: "-0_250" is expected as "-0,250" or
    // "-0.250".
    const std::vector<std::pair<double, std::string>> numbers{{1.5, "1_500"}, {-0.25, "-0_250"}, {12.0, "12_000"}};
    for (const auto& separator_case : cases) {
        SCOPED_TRACE(separator_case.name);
        QLocale::setDefault(QLocale(QString::fromLatin1(separator_case.locale)));
        {
            // The block ends the store's life before the settings are constructed, and its
            // destructor writes out pending changes. The group and key names must be those that
            // ApplicationSettings reads, or the custom cases would get the locale's separators.
            QSettings store;
            store.beginGroup(QStringLiteral("CsvOptions"));
            store.setValue(QStringLiteral("custom_enabled"), separator_case.custom);
            store.setValue(QStringLiteral("delimiter"), separator_case.delimiter);
            store.setValue(QStringLiteral("decimal_point"), separator_case.decimal_point);
        }
        // The settings come first, since the controller is built on them. The controller made by
        // the fixture was given the earlier object and would not see the stored values.
        settings = std::make_shared<data::ApplicationSettings>();
        controller = std::make_shared<ResultController>(assay_registry, settings, persistence);

        auto assay = orv::test::TestAssay::create();
        assay->set_name("Run 1.5, a;b");
        assay->test_protocol().set_name("Protocol 2.5");
        data::ResultRows rows;
        std::vector<std::vector<std::string>> criteria;
        for (std::size_t index = 0; index < names.size(); ++index) {
            // Three numbers are shared by seven names in turn: "a;b" at index 3 takes 1.5 again.
            // The expected rows below repeat the same remainder.
            const auto& [value, text] = numbers[index % numbers.size()];
            rows.push_back({names[index], absorbance(value)});
            // The formula holds a point that must survive a decimal comma, as it is text.
            criteria.push_back({"pass", names[index], "X[0] > 1.5", "on"});
        }
        assay->set_result(LabelType::Sample, {"name", "result"}, rows);
        assay->set_validation_result({"status", "name", "formula", "blank_correction"}, criteria);
        assay->record_data.last_user_modified = utc_time(2026, 3, 1, 23, 30);
        controller->set_current_assay(assay);
        orv::test::LogCapture log;
        export_csv();
        EXPECT_EQ(log.count(spdlog::level::warn, "decimal point is empty"), separator_case.warned ? 1 : 0);

        Rows expected{{"Run 1.5, a;b"}, {"Protocol 2.5"}, {"2026-03-01 23:30"}, {}, {"Sample"}, {"Name", "Result"}};
        for (std::size_t index = 0; index < names.size(); ++index) {
            // A copy, because the replacement changes it in place and `numbers` is needed again.
            // Every text there must hold a "_"; without one, find() gives npos and replace()
            // throws.
            std::string number = numbers[index % numbers.size()].second;
            number.replace(number.find('_'), 1, separator_case.expected_point);
            expected.push_back({names[index], number});
        }
        expected.push_back({});
        expected.push_back({"Assay Validation"});
        expected.push_back({"Status", "Name", "Formula", "Blank correction"});
        for (const auto& name : names)
            expected.push_back({"Pass", name, "X[0] > 1.5", "On"});
        const auto read = python_csv_rows(temp.file(QStringLiteral("results.csv")), separator_case.expected_delimiter);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, expected);
    }
}

// Python's reader takes one-character delimiters only, so this test looks for pieces of the text
// instead of reading the file back.
TEST_F(ResultControllerCsvTest, ADelimiterOfTwoCharactersIsKept)
{
    options().set_custom_enabled(true);
    options().set_delimiter(QStringLiteral("||"));
    options().set_decimal_point(QStringLiteral(","));
    controller->set_current_assay(hand_built_assay());
    const std::string text = export_csv().toStdString();
    // Spans a section break, which shows that the empty line carries no delimiter.
    EXPECT_NE(text.find("\nsyn-enabled||Yes\n\nsyn-range||\u221E\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nName||Result\nS1||1,500\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nStatus||Name||Formula||Blank correction\n"), std::string::npos) << text;
    // Only a field holding the delimiter itself is quoted.
    EXPECT_EQ(text.find("\"Protocol"), std::string::npos) << text;
}

TEST_F(ResultControllerCsvTest, WithoutSynopsisAndBlocksTheHeaderEndsTheFile)
{
    // Each expected text below is the whole file, so an extra line anywhere fails the test.
    const auto bare = orv::test::TestAssay::create();
    bare->set_name("Bare");
    bare->test_protocol().set_name("P");
    bare->record_data.last_user_modified = utc_time(2026, 1, 2, 3, 4);
    // Makes sure that a new assay brings no synopsis rows of its own; they would follow the header
    // and spoil the comparison.
    ASSERT_TRUE(bare->synopsis_meta().empty());
    controller->set_current_assay(bare);
    EXPECT_EQ(export_csv().toStdString(), "Bare\nP\n2026-01-02 03:04\n");

    // A table alone follows one empty line; an empty name gives an empty line.
    bare->set_name("");
    // The assay stays current and is changed in place; the second export must show the change
    // without another set_current_assay().
    bare->set_result(LabelType::Standard, {"name"}, {{std::string("St")}});
    // Set once more, as the new name and table have moved the time.
    bare->record_data.last_user_modified = utc_time(2026, 1, 2, 3, 4);
    EXPECT_EQ(export_csv().toStdString(), "\nP\n2026-01-02 03:04\n\nStandard\nName\nSt\n");
}

// A time unit after its number takes the singular or plural form of the
// language's catalogue for that count: French counts 0 as singular, English
// as plural; Japanese has one form.
TEST_F(ResultControllerCsvTest, ATimeUnitTakesTheFormOfItsCountInTheLanguage)
{
    // The stored value is the count with a space, then \x1F and the unit's key. The expected text
    // is the complete synopsis line, label included.
    struct CountCase
    {
        const char* language;
        const char* value;
        const char* expected;
    };
    // "1 \x1Funit-minutes" gives "1 minute", and a unit key without a count gives the plain
    // "minutes". The comma separates the fields in French too, because the test changes the
    // catalogue but not the default locale.
    const std::vector<CountCase> cases{
        {"en_US", "0 \x1Funit-minutes", "Duration,0 minutes"},
        {"en_US", "1 \x1Funit-minutes", "Duration,1 minute"},
        {"en_US", "2 \x1Funit-minutes", "Duration,2 minutes"},
        {"en_US", "5 \x1Funit-hours", "Duration,5 hours"},
        {"en_US", "1 \x1Funit-seconds", "Duration,1 second"},
        {"en_US", "unit-minutes", "Duration,minutes"},
        {"fr_FR", "0 \x1Funit-minutes", "Durée,0 minute"},
        {"fr_FR", "1 \x1Funit-hours", "Durée,1 heure"},
        {"fr_FR", "2 \x1Funit-minutes", "Durée,2 minutes"},
        {"fr_FR", "21 \x1Funit-seconds", "Durée,21 secondes"},
        {"ja_JP", "5 \x1Funit-minutes", "継続時間,5 分"},
    };
    for (const CountCase& count_case : cases) {
        SCOPED_TRACE(std::string(count_case.language) + " " + count_case.value);
        QTranslator catalogue;
        // Without its catalogue a language has nothing to check, so the test ends here rather than
        // compare untranslated texts.
        ASSERT_TRUE(load_translation(catalogue, QLocale(QString::fromLatin1(count_case.language))));
        // Installed before the assay becomes current and kept until the file is written, so label
        // and unit are both looked up in this language.
        QCoreApplication::installTranslator(&catalogue);
        const auto assay = orv::test::TestAssay::create();
        assay->add_meta_data({MetaRow{data::META_SECTION_ANALYSIS, "protocol-kinetic-duration", count_case.value,
                                      MetaRow::Kind::Text}});
        controller->set_current_assay(assay);
        const std::string text = export_csv().toStdString();
        // Taken out as soon as the text is there, so that the next language isn't laid over this
        // one.
        QCoreApplication::removeTranslator(&catalogue);
        // The closing line break matters: "Duration,1 minute" is also the beginning of "Duration,1
        // minutes" and would match the wrong form without it.
        EXPECT_NE(text.find("\n" + std::string(count_case.expected) + "\n"), std::string::npos) << text;
    }
}

TEST_F(ResultControllerCsvTest, TheDateLineIsUtcAcrossADayBoundary)
{
    // Nine hours ahead of UTC: 08:30 on the next day there.
    {
        // POSIX counts the offset westward, so "JST-9" lies nine hours ahead of UTC.
        const orv::test::ScopedEnv zone("TZ", "JST-9");
        // Makes the C library read TZ again after the change.
        tzset();
        const auto assay = hand_built_assay();
        // Shows that the zone has taken effect: the local date is 2 March while UTC still has 1
        // March. Otherwise the date line below would prove nothing.
        EXPECT_EQ(assay->q_last_modified().toLocalTime().date(), QDate(2026, 3, 2));
        controller->set_current_assay(assay);
        const QByteArray text = export_csv();
        EXPECT_TRUE(text.contains("\n2026-03-01 23:30\n")) << text.toStdString();
    }
    // Has to come after the block, where `zone` has ended; inside it the call would read the
    // Japanese zone again.
    tzset();
}

// The comparison is case-sensitive and looks at the end of the name alone, so "report.CSV" and
// "report.csv.txt" both get a further ".csv".
TEST_F(ResultControllerCsvTest, TheSuffixIsAddedUnlessTheNameEndsInLowerCaseCsv)
{
    controller->set_current_assay(hand_built_assay());
    const std::vector<std::pair<QString, QString>> cases{
        {"report", "report.csv"},
        {"report.csv", "report.csv"},
        {"report.CSV", "report.CSV.csv"},
        {"report.csv.txt", "report.csv.txt.csv"},
    };
    for (const auto& [given, written] : cases) {
        SCOPED_TRACE(given.toStdString());
        ASSERT_TRUE(controller->export_current_assay(url_of(given), ExportFormat::CSV));
        EXPECT_TRUE(QFileInfo::exists(temp.file(written)));
        // Where a suffix was added, no second file may appear under the name as given.
        if (given != written)
            EXPECT_FALSE(QFileInfo::exists(temp.file(given)));
    }
}

TEST_F(ResultControllerCsvTest, ASecondExportReplacesTheFileWhole)
{
    const auto assay = hand_built_assay();
    controller->set_current_assay(assay);
    const QByteArray first = export_csv();
    assay->set_name("Short");
    // Without columns and rows the validation block disappears, so the second file is shorter and
    // ends with the sample table.
    assay->set_validation_result({}, {});
    const QByteArray second = export_csv();
    EXPECT_LT(second.size(), first.size());
    EXPECT_TRUE(second.startsWith("Short\n"));
    EXPECT_TRUE(second.endsWith("S1,1.500\n")) << second.toStdString();
    EXPECT_EQ(contents(temp.file(QStringLiteral("results.csv"))), second);
}

TEST_F(ResultControllerCsvTest, APlateAssayWritesItsPlateBlockFirst)
{
    // The assay is filled through the stored handle but made current through its entry in the
    // list, and the export must show the sample table set here.
    const auto assay = stored_plate_assay("Plate");
    assay->set_result(LabelType::Sample, {"name", "result"}, {{std::string("S1"), absorbance(0.25)}});
    controller->set_current_assay(listed_assay(QStringLiteral("Plate")));
    // Ends the test for an assay without a plate model, which is dereferenced below.
    ASSERT_NE(controller->plate_result_model(), nullptr);
    const QString text = QString::fromUtf8(export_csv());
    // The expected block comes from the model itself, with the separators of en_US. The test thus
    // pins where the block stands and how it is joined to its neighbours, not the value in each
    // well.
    const QString plate = controller->plate_result_model()->to_csv(QStringLiteral("."), QStringLiteral(","));
    ASSERT_TRUE(plate.startsWith(QStringLiteral(",1,2,3,4,5,6,7,8,9,10,11,12\nA,")));
    // The block must follow an empty line after the header and synopsis, and the sample table must
    // come straight after it.
    const auto plate_at = text.indexOf(QStringLiteral("\n\n") + plate + QStringLiteral("\nSample\nName,Result\nS1,0.250\n"));
    EXPECT_GE(plate_at, 0) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("S1,0.250\n")));
    const auto rows = python_csv_rows(temp.file(QStringLiteral("results.csv")), QStringLiteral(","));
    ASSERT_TRUE(rows);
    // The two grids' headers.
    const std::vector<std::string> header{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    EXPECT_EQ(std::count(rows->begin(), rows->end(), header), 2);
}

TEST_F(ResultControllerCsvTest, RefusedExportsWriteNothing)
{
    const QUrl target = url_of(QStringLiteral("refused.csv"));
    // No assay is current yet, so both formats are refused for that reason alone; the calls after
    // set_current_assay() are refused for their format value.
    EXPECT_FALSE(controller->export_current_assay(target, ExportFormat::CSV));
    EXPECT_FALSE(controller->export_current_assay(target, ExportFormat::ORVX));
    controller->set_current_assay(hand_built_assay());
    EXPECT_FALSE(controller->export_current_assay(target, static_cast<ExportFormat>(2)));
    EXPECT_FALSE(controller->export_current_assay(target, static_cast<ExportFormat>(-1)));
    // The name already ends in ".csv", so a CSV export would have landed at exactly this path.
    EXPECT_FALSE(QFileInfo::exists(temp.file(QStringLiteral("refused.csv"))));
}

TEST_F(ResultControllerCsvTest, UnwritableAndNonLocalTargetsFailForBothFormats)
{
    controller->set_current_assay(stored_assay("Stored"));
    // A regular file used as a folder in the path makes the write fail for any user, whereas a
    // read-only folder would not stop a privileged one.
    QFile plain(temp.file(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Nothing may land in the working folder.
    const QDir working = QDir::current();
    // An empty folder becomes the working folder, so a relative target taken for a path would
    // leave a visible file there.
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("work")));
    ASSERT_TRUE(QDir::setCurrent(temp.file(QStringLiteral("work"))));
    for (const auto format : {ExportFormat::CSV, ExportFormat::ORVX}) {
        SCOPED_TRACE(static_cast<int>(format));
        orv::test::LogCapture log;
        // A path below a regular file.
        EXPECT_FALSE(controller->export_current_assay(url_of(QStringLiteral("plain/out.csv")), format));
        EXPECT_EQ(log.count(spdlog::level::warn, "The file could not be written."), 1);
        // URLs that name no local file.
        log.clear();
        // A web address, an empty URL and a relative one without a scheme: none is a file URL, so
        // each must add one warning to the count of three.
        for (const QUrl& url : {QUrl(QStringLiteral("https://example.invalid/out.csv")), QUrl(),
                                QUrl(QStringLiteral("out.csv"))}) {
            EXPECT_FALSE(controller->export_current_assay(url, format)) << url.toString().toStdString();
        }
        EXPECT_EQ(log.count(spdlog::level::warn, "is not a local file"), 3);
    }
    // The working folder is shared by the whole process, so it is put back before the checks.
    // `working` holds an absolute path and still leads back.
    QDir::setCurrent(working.path());
    EXPECT_TRUE(QDir(temp.file(QStringLiteral("work"))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(temp.file(QStringLiteral("plain/out.csv"))));
}

TEST_F(ResultControllerCsvTest, AnExportOverAnExistingFileReplacesIt)
{
    controller->set_current_assay(stored_assay("Stored"));
    for (const auto& [name, format] : {std::pair{QStringLiteral("over.csv"), ExportFormat::CSV},
                                       std::pair{QStringLiteral("over.orv1a"), ExportFormat::ORVX}}) {
        QFile old(temp.file(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // 65536 bytes of filler, meant to outlast the export: if the old file were overwritten
        // without being cut, a run of "x" would remain at its end.
        old.write(QByteArray(1 << 16, 'x'));
        old.close();
        ASSERT_TRUE(controller->export_current_assay(url_of(name), format));
        EXPECT_FALSE(contents(temp.file(name)).contains("xxxx")) << name.toStdString();
    }
    // The replaced document still imports.
    EXPECT_TRUE(controller->import_assay(url_of(QStringLiteral("over.orv1a"))));
}

// On a full file system both exports fail, to a new name and over an
// earlier file of the same name alike: the earlier file keeps every byte and
// nothing is left beside it. With room again the same export is whole.
TEST_F(ResultControllerCsvTest, ExportsToAFullFileSystemFailAndKeepTheEarlierFile)
{
    // Each format is taken through the same steps: an earlier file written while there is room,
    // the attempts on the full file system, then a good export to the new name.
    controller->set_current_assay(stored_assay("Stored"));
    for (const auto& [format, suffix] : {std::pair{ExportFormat::CSV, QStringLiteral(".csv")},
                                         std::pair{ExportFormat::ORVX, QStringLiteral(".orv1a")}}) {
        const QString earlier_name = QStringLiteral("earlier") + suffix;
        ASSERT_TRUE(controller->export_current_assay(url_of(earlier_name), format));
        const QByteArray earlier = contents(temp.file(earlier_name));
        // The helper gets the folder, a target that doesn't exist yet, the earlier file and the
        // export as a callable that reports success.
        orv::test::expect_full_file_system_keeps_earlier_file(
            temp.path(), temp.file(QStringLiteral("new") + suffix), temp.file(earlier_name),
            [&, format = format](const QString& target) {
                // `format` is captured by a copy of its own, since a structured binding can't be
                // captured directly before C++20.
                return controller->export_current_assay(QUrl::fromLocalFile(target), format);
            });
        ASSERT_TRUE(controller->export_current_assay(url_of(QStringLiteral("new") + suffix), format));
        // The CSV's only change is the time of the export, in a text of fixed width.
        if (format == ExportFormat::CSV)
            EXPECT_EQ(contents(temp.file(QStringLiteral("new") + suffix)).size(), earlier.size());
    }
    // Reading the document back shows that the export made after the failures is complete, not
    // merely present.
    EXPECT_TRUE(controller->import_assay(url_of(QStringLiteral("new.orv1a"))));
}

} // namespace
} // namespace result_controller_test
