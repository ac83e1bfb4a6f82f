/*
 * Checks the translated error texts in two ways. The catalogue tests load .qm resources into
 * translators that are never installed, so the default locale plays no part. The watcher tests go
 * through the application: they set the default locale, send a language change event and read the
 * texts back by id. One id belongs to the library's catalogue and one to the test plug-in's, so
 * each can be seen to load or go missing separately.
 */
#include "tests/devices/testplugin.h"

#include "devices/devicebroker.h"
#include "devices/languagewatcher.h"

#include "logcapture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct CatalogueCase
{
    // Both the suffix of the .qm resource and the name of the test: zh_CN loads
    // orvdevices_zh_CN.qm.
    const char* language;
    const char* notCalibrated; // the text of "liborvdevices-ERROR_DEVICE_NOT_CALIBRATED"
};

// Names the case in test output.
void PrintTo(const CatalogueCase& value, std::ostream* out)
{
    *out << value.language;
}

class CatalogueTest : public ::testing::TestWithParam<CatalogueCase>
{
};

const char* const allIds[] = {
    "liborvdevices-NO_DEVICE_ERROR",
    "liborvdevices-ERROR_DEVICE_UNKNOWN",
    "liborvdevices-ERROR_DEVICE_VENDOR_SPECIFIC",
    "liborvdevices-ERROR_DEVICE_CANT_OPEN",
    "liborvdevices-ERROR_DEVICE_NOT_READY",
    "liborvdevices-ERROR_DEVICE_TIMEOUT",
    "liborvdevices-ERROR_DEVICE_CANT_WRITE",
    "liborvdevices-ERROR_DEVICE_CHECKSUM_MISMATCH",
    "liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION",
    "liborvdevices-ERROR_DEVICE_NOT_CALIBRATED",
    "liborvdevices-ERROR_DEVICE_DISCONNECTED",
    "liborvdevices-ERROR_DEVICE_BOOT_FAIL",
    "liborvdevices-ERROR_DEVICE_API_TOO_NEW",
};

TEST_P(CatalogueTest, ResolvesEveryErrorIdInItsLanguage)
{
    const auto& [language, notCalibrated] = GetParam();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/orv/devices/orvdevices_en.qm")));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/orv/devices/orvdevices_%1.qm").arg(QLatin1String(language))));

    EXPECT_EQ(translator.translate(nullptr, "liborvdevices-ERROR_DEVICE_NOT_CALIBRATED"),
              QString::fromUtf8(notCalibrated));
    for (const char* id : allIds) {
        // Id-based entries have no context, hence the null. translate() gives an empty string for
        // an unknown id, while qtTrId would give the id back and hide the gap.
        const QString text = translator.translate(nullptr, id);
        EXPECT_FALSE(text.isEmpty()) << language << " " << id;
        // Catches a catalogue that still carries the English text. English is left out because it
        // would be compared with itself.
        if (QLatin1String(language) != QLatin1String("en")) {
            EXPECT_NE(text, english.translate(nullptr, id)) << language << " " << id;
        }
    }
}

// Test names may hold only letters, digits and underscores, so zh_CN works as a language here
// while zh-CN would not.
INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest,
                         ::testing::Values(CatalogueCase{"en", "The device is not calibrated."},
                                           CatalogueCase{"de", "Das Gerät ist nicht kalibriert."},
                                           CatalogueCase{"es", "El dispositivo no está calibrado."},
                                           CatalogueCase{"fr", "L'appareil n'est pas étalonné."},
                                           CatalogueCase{"ja", "デバイスはキャリブレーションされていません。"},
                                           CatalogueCase{"ko", "장치가 보정되지 않았습니다."},
                                           CatalogueCase{"pt", "O dispositivo não está calibrado."},
                                           CatalogueCase{"zh_CN", "设备未校准。"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(CatalogueTest, EnglishTextsAreExactlyTheListedOnes)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/orv/devices/orvdevices_en.qm")));
    EXPECT_EQ(english.translate(nullptr, "liborvdevices-ERROR_DEVICE_BOOT_FAIL"),
              "Bootloader can't start the firmwware.");
    EXPECT_EQ(english.translate(nullptr, "liborvdevices-ERROR_DEVICE_API_TOO_NEW"),
              "The device has a unsupported, newer api version.");
}

// Runs a language watcher of its own over the loaded test plug-in's catalogues
// and restores the default locale afterwards.
class LanguageWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orv::test::ensureDevicesInitialised();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // This event precedes the fixture's own watcher, which therefore never receives it and has
        // to pick up German when it is constructed.
        changeLanguage();
        watcher = new orv::devices::LanguageWatcher(QCoreApplication::instance());
    }

    void TearDown() override
    {
        // The watcher goes first, so the switch back to the previous locale no longer reaches it.
        delete watcher;
        QLocale::setDefault(previous);
        changeLanguage();
    }

    // What the application does when the user picks another language.
    static void changeLanguage()
    {
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack and the texts can be checked straight afterwards.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }

    // qtTrId gives the id itself when no installed catalogue has it; the tests below use that to
    // see that a text is gone.
    static QString bootFail() { return qtTrId("liborvdevices-ERROR_DEVICE_BOOT_FAIL"); }
    static QString transferStep() { return qtTrId("device-update-step-data-transfer"); }

    // A default-constructed QLocale is a copy of the current default. This member is initialised
    // with the fixture, before SetUp sets German, so it holds the locale to go back to.
    QLocale previous;
    orv::devices::LanguageWatcher* watcher = nullptr;
};

TEST_F(LanguageWatcherTest, LoadsLibraryAndPluginCataloguesForTheLocale)
{
    EXPECT_EQ(bootFail(), "Der Bootloader kann die Firmware nicht starten.");
    EXPECT_EQ(transferStep(), "Daten werden übertragen");
}

TEST_F(LanguageWatcherTest, LanguageChangeReloadsBothCatalogues)
{
    orv::test::LogCapture log;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    changeLanguage();

    EXPECT_EQ(bootFail(), "Le chargeur d'amorçage ne peut pas démarrer le firmware.");
    EXPECT_EQ(transferStep(), "Transfert des données");
    EXPECT_GE(log.qt_count(QtInfoMsg, "orv.devices: Successfully loaded common device driver translations."), 1);
    EXPECT_GE(log.qt_count(QtInfoMsg,
                           "orv.devices: Successfully loaded device plugin translations from \":/orv/devices\""),
              1);
}

// The default locale is still the German one from SetUp: the event alone must not cause a reload.
TEST_F(LanguageWatcherTest, LanguageChangeWithTheSameLocaleReloadsNothing)
{
    orv::test::LogCapture log;
    changeLanguage();
    EXPECT_EQ(log.qt_count(QtInfoMsg, "Loading translations for locale"), 0);
}

// The library has Japanese and the plug-in does not: a catalogue missing in one must not stop the
// other from loading.
TEST_F(LanguageWatcherTest, FoldersWithoutACatalogueAreDroppedWithAWarning)
{
    orv::test::LogCapture log;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    changeLanguage();

    EXPECT_EQ(bootFail(), "ブートローダーがファームウェアを起動できません。");
    // The test plug-in has no Japanese catalogue: its German one is gone too.
    EXPECT_EQ(transferStep(), "device-update-step-data-transfer");
    EXPECT_GE(log.qt_count(QtWarningMsg,
                           "Failed to load device plugin translations from \":/orv/devices/com.orvane.test\""),
              1);
}

// There is no fallback language: the German texts from SetUp must not stay, and English does not
// take their place.
TEST_F(LanguageWatcherTest, ALanguageWithoutCatalogueShowsTheIds)
{
    orv::test::LogCapture log;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    changeLanguage();

    EXPECT_GE(log.qt_count(QtWarningMsg, "Failed to load common device driver translations."), 1);
    EXPECT_EQ(bootFail(), "liborvdevices-ERROR_DEVICE_BOOT_FAIL");
}

} // namespace
