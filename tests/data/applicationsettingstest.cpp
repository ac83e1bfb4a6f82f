/*
 * Checks what ApplicationSettings makes of the persistent settings: the defaults, how stored texts
 * are read, and what is written back. A test that plants raw values does so with put() before it
 * constructs an instance, then compares the getters with the store as it stands afterwards. The
 * setter tests watch signals with QSignalSpy and construct further instances to tell what was
 * really stored from what merely lives in the object. Older keys of the form
 * "data.ApplicationSettings.x" take part as well and are removed once read.
 */
#include "data/applicationsettings.h"
#include "data/csvoptions.h"
#include "settingstesthelpers.h"

#include <QSignalSpy>

namespace {

using data::ApplicationSettings;
using Type = ApplicationSettings::ProtocolType;
using ApplicationSettingsTest = orv::test::SettingsStoreTest;

// Reading the defaults must not store them. A value that sits in the store is one that was set or
// converted, so an untouched setting keeps following the built-in default.
TEST_F(ApplicationSettingsTest, FirstStartWritesOnlyTheInstallationId)
{
    const ApplicationSettings settings;
    EXPECT_EQ(settings.custom_application(), ApplicationSettings::CustomApplication::None);
    EXPECT_EQ(settings.theme(), ApplicationSettings::Theme::Light);
    EXPECT_FALSE(settings.auto_update());
    EXPECT_EQ(settings.telemetry_consent(), ApplicationSettings::TelemetryConsent::NoTelemetry);
    EXPECT_EQ(settings.locale(), QLocale(QStringLiteral("en_US")));
    EXPECT_TRUE(settings.known_protocol_types().isEmpty());
    EXPECT_TRUE(settings.show_welcome_page());
    EXPECT_FALSE(settings.preview_app());
    ASSERT_NE(settings.csv_options_raw(), nullptr);

    // Compares the whole list of keys, so that any default written by the constructor or by one of
    // the getters above makes the test fail.
    EXPECT_EQ(stored_keys(), QStringList{"ApplicationSettings/installation_id"});
    // Needed before the next comparison: toUuid() gives a null id for a missing or unreadable
    // value, so two null ids would compare equal there.
    EXPECT_FALSE(settings.installation_id().isNull());
    EXPECT_EQ(stored("ApplicationSettings/installation_id").toUuid(), settings.installation_id());
    // The id is kept, not made anew on the next start.
    EXPECT_EQ(ApplicationSettings().installation_id(), settings.installation_id());
}

// An id is made only when the key is missing. Here the key exists, its text converts to the null
// id, and neither a new id nor a null one replaces the text.
TEST_F(ApplicationSettingsTest, StoredIdThatIsNoUuidStaysNull)
{
    put("ApplicationSettings/installation_id", "not a uuid");
    const ApplicationSettings settings;
    EXPECT_TRUE(settings.installation_id().isNull());
    EXPECT_EQ(stored("ApplicationSettings/installation_id").toString(), "not a uuid");
}

// One row of the table below: the text planted in the store, the theme it must be read as, and the
// text the store must hold afterwards.
struct ThemeCase
{
    const char* name;
    const char* stored;
    ApplicationSettings::Theme expected;
    // Differs from the planted text only when the theme was given as a number: "1" becomes "Dark".
    // Texts that end up as the default Light stay as they were, even unreadable ones.
    const char* stored_after;
};

// GoogleTest finds this overload through the namespace of ThemeCase, so the two must stay in the
// same one. Without it a failing case is printed as raw bytes.
void PrintTo(const ThemeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The store fixture is already a test class, so only WithParamInterface is added; TestWithParam
// would bring in a second Test base.
class ThemeReadingTest : public orv::test::SettingsStoreTest, public ::testing::WithParamInterface<ThemeCase>
{
};

// Names are matched exactly; anything else is read as a leading number,
// and a value that differs from the default is written back by name.
TEST_P(ThemeReadingTest, ReadsNamesAndNumbers)
{
    put("ApplicationSettings/theme", QString::fromUtf8(GetParam().stored));
    const ApplicationSettings settings;
    EXPECT_EQ(settings.theme(), GetParam().expected);
    EXPECT_EQ(stored("ApplicationSettings/theme").toString(), QString::fromUtf8(GetParam().stored_after));
}

// " +1 and more" shows the number rule: blanks are skipped, the sign is accepted, reading stops
// after the 1, and 1 is Dark. "dark" is no exact name and has no leading digits, so Light applies.
// "99999999999" does not fit a 32-bit int and also falls back to Light. The case names become part
// of the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(Texts, ThemeReadingTest,
                         ::testing::Values(
                             ThemeCase{"Name", "Dark", ApplicationSettings::Theme::Dark, "Dark"},
                             ThemeCase{"Number", "1", ApplicationSettings::Theme::Dark, "Dark"},
                             ThemeCase{"LeadingNumber", " +1 and more", ApplicationSettings::Theme::Dark, "Dark"},
                             ThemeCase{"NameInOtherCase", "dark", ApplicationSettings::Theme::Light, "dark"},
                             ThemeCase{"UnknownName", "Blue", ApplicationSettings::Theme::Light, "Blue"},
                             ThemeCase{"Empty", "", ApplicationSettings::Theme::Light, ""},
                             ThemeCase{"NumberOutOfRange", "99999999999", ApplicationSettings::Theme::Light,
                                       "99999999999"}),
                         [](const ::testing::TestParamInfo<ThemeCase>& info) { return std::string(info.param.name); });

// A number is not checked against the enumerators. The 7 is kept in memory, and as it differs from
// the default it is written back by name; having no name, it turns into empty text.
TEST_F(ApplicationSettingsTest, NumberWithoutEnumeratorIsTakenAndWrittenAsEmptyText)
{
    put("ApplicationSettings/telemetry_consent", "7");
    const ApplicationSettings settings;
    EXPECT_EQ(static_cast<int>(settings.telemetry_consent()), 7);
    EXPECT_EQ(stored("ApplicationSettings/telemetry_consent").toString(), "");
}

// A legacy value that differs from the default beats the one in the group: legacy "Dark" wins over
// "Light" and replaces it there.
TEST_F(ApplicationSettingsTest, LegacyValueMovesIntoTheGroup)
{
    put("data.ApplicationSettings.theme", "Dark");
    put("data.ApplicationSettings.auto_update", true);
    put("ApplicationSettings/theme", "Light");
    const ApplicationSettings settings;
    EXPECT_EQ(settings.theme(), ApplicationSettings::Theme::Dark);
    EXPECT_TRUE(settings.auto_update());
    EXPECT_EQ(stored("ApplicationSettings/theme").toString(), "Dark");
    // The old keys have to go. If they stayed, they would win again at the next start and undo a
    // choice made in the meantime.
    EXPECT_FALSE(QSettings().contains("data.ApplicationSettings.theme"));
    EXPECT_FALSE(QSettings().contains("data.ApplicationSettings.auto_update"));
}

// The counterpart of the test above: a legacy "None" is the default, so it does not overwrite
// "Morlace", yet its key is removed all the same.
TEST_F(ApplicationSettingsTest, LegacyValueEqualToDefaultIsDroppedAndGroupValueApplies)
{
    put("data.ApplicationSettings.custom_application", "None");
    put("ApplicationSettings/custom_application", "Morlace");
    const ApplicationSettings settings;
    EXPECT_EQ(settings.custom_application(), ApplicationSettings::CustomApplication::Morlace);
    EXPECT_FALSE(QSettings().contains("data.ApplicationSettings.custom_application"));
}

// Only the number of the language is stored, never the territory, so a locale is rebuilt with the
// territory Qt assigns to that language.
TEST_F(ApplicationSettingsTest, LanguageNumberGivesTheLanguagesDefaultTerritory)
{
    put("ApplicationSettings/language", QString::number(QLocale::German));
    EXPECT_EQ(ApplicationSettings().locale(), QLocale(QLocale::German));
    EXPECT_EQ(ApplicationSettings().locale().territory(), QLocale::Germany);

    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::locale_changed);
    // The territory is lost on the way through the store: en_GB is saved as the number for
    // English, and the next instance comes up as en_US.
    settings.set_locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(stored("ApplicationSettings/language").toInt(), static_cast<int>(QLocale::English));
    EXPECT_EQ(ApplicationSettings().locale(), QLocale(QStringLiteral("en_US")));
}

// Unlike the theme, the language is not matched by name. "German" yields no number, so the
// fallback applies and the text stays untouched.
TEST_F(ApplicationSettingsTest, LanguageThatIsNoNumberGivesEnglishOfTheUnitedStates)
{
    put("ApplicationSettings/language", "German");
    const ApplicationSettings settings;
    EXPECT_EQ(settings.locale(), QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(stored("ApplicationSettings/language").toString(), "German");
}

// Reading drops the unknown "x" but does not remove duplicates, so three stored names give two
// equal entries.
TEST_F(ApplicationSettingsTest, KnownTypesKeepOrderAndDuplicatesAndHideUnofferedTypes)
{
    put("ApplicationSettings/known_protocol_types", QStringList{"Pimrose", "x", "Pimrose"});
    const ApplicationSettings settings;
    EXPECT_EQ(settings.known_protocol_types(), (QList<Type>{Type::Pimrose, Type::Pimrose}));
    EXPECT_FALSE(settings.show_welcome_page());
}

// The welcome page depends on what is stored, not on what the getter offers: "Kelvant" is filtered
// out of the list, yet it counts as a known type.
TEST_F(ApplicationSettingsTest, KnownTypeNotOfferedStillHidesTheWelcomePage)
{
    put("ApplicationSettings/known_protocol_types", QStringList{"Kelvant"});
    const ApplicationSettings settings;
    EXPECT_TRUE(settings.known_protocol_types().isEmpty());
    EXPECT_FALSE(settings.show_welcome_page());
}

TEST_F(ApplicationSettingsTest, RegisterTakesOnlyReaderTypesOnce)
{
    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::known_protocol_types_changed);
    // Numbers that are not accepted are ignored without a signal, and the key is not created, not
    // even with an empty list.
    for (const int ignored : {2, 3, 5, 6, -1})
        settings.register_protocol_type(ignored);
    EXPECT_EQ(spy.size(), 0);
    EXPECT_FALSE(QSettings().contains("ApplicationSettings/known_protocol_types"));

    settings.register_protocol_type(0);
    // The type is known by now, so this call neither signals nor adds a second entry.
    settings.register_protocol_type(0);
    EXPECT_EQ(spy.size(), 1);
    // Kelvant is stored and signalled like Pimrose, although known_protocol_types() leaves it out
    // below. Listeners may thus get the signal while the visible list is unchanged.
    settings.register_protocol_type(1);
    EXPECT_EQ(spy.size(), 2);
    EXPECT_EQ(stored("ApplicationSettings/known_protocol_types").toStringList(), (QStringList{"Pimrose", "Kelvant"}));
    EXPECT_EQ(settings.known_protocol_types(), QList<Type>{Type::Pimrose});
}

// In the list a type without a name is written as its number, where a single enum setting would
// turn into empty text. A new instance does not offer the 9.
TEST_F(ApplicationSettingsTest, TypeWithoutNameIsStoredAsNumberAndSurvives)
{
    ApplicationSettings settings;
    settings.add_protocol_type(static_cast<Type>(9));
    settings.add_protocol_type(Type::Pimrose);
    EXPECT_EQ(stored("ApplicationSettings/known_protocol_types").toStringList(), (QStringList{"9", "Pimrose"}));
    EXPECT_EQ(ApplicationSettings().known_protocol_types(), QList<Type>{Type::Pimrose});
}

TEST_F(ApplicationSettingsTest, SetterWritesOnlyOnAChangeBeforeSignalling)
{
    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::theme_changed);
    // Light is already the current value, so the setter must do nothing at all: no signal and no
    // key.
    settings.set_theme(ApplicationSettings::Theme::Light);
    EXPECT_EQ(spy.size(), 0);
    EXPECT_FALSE(QSettings().contains("ApplicationSettings/theme"));

    QString stored_at_signal;
    // The lambda runs directly inside set_theme(), so it sees the store as it is at the moment of
    // the signal. It would record an empty text if the signal came before the write.
    QObject::connect(&settings, &ApplicationSettings::theme_changed,
                     [&] { stored_at_signal = stored("ApplicationSettings/theme").toString(); });
    settings.set_theme(ApplicationSettings::Theme::Dark);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(stored_at_signal, "Dark");

    settings.set_telemetry_consent(ApplicationSettings::TelemetryConsent::CrashLogsOnly);
    settings.set_auto_update(true);
    settings.set_custom_application(ApplicationSettings::CustomApplication::Morlace);
    // Built while the first instance is still alive, so the values must have reached the store
    // through the setters and not through its destructor.
    const ApplicationSettings reloaded;
    EXPECT_EQ(reloaded.theme(), ApplicationSettings::Theme::Dark);
    EXPECT_EQ(reloaded.telemetry_consent(), ApplicationSettings::TelemetryConsent::CrashLogsOnly);
    EXPECT_TRUE(reloaded.auto_update());
    EXPECT_EQ(reloaded.custom_application(), ApplicationSettings::CustomApplication::Morlace);
    EXPECT_EQ(stored("ApplicationSettings/telemetry_consent").toString(), "CrashLogsOnly");
}

// The second call with false changes nothing and does not signal. A new instance shows the page
// again because the flag is not saved and no protocol type is stored.
TEST_F(ApplicationSettingsTest, WelcomePageLivesInMemoryOnly)
{
    ApplicationSettings settings;
    QSignalSpy spy(&settings, &ApplicationSettings::show_welcome_page_changed);
    settings.set_show_welcome_page(false);
    settings.set_show_welcome_page(false);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_TRUE(ApplicationSettings().show_welcome_page());
}

} // namespace
