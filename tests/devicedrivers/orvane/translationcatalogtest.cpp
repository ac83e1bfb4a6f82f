// The plug-in's translation catalogue: loading the built plug-in registers
// one id-based catalogue per language below ":/orv/devices/com.orvane", in
// the form the device library looks for ("plugin" + "_" + language).
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

const char* const IDS[] = {
    "com.orvane-Kvt-ERROR_AMBIENT",
    "com.orvane-Kvt-ERROR_CALIB",
    "com.orvane-Kvt-ERROR_HARDWARE",
    "com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT",
    "com.orvane-Kvt-ERROR_TEMPERATURE",
    "com.orvane-Kvt-ERROR_USB",
    "com.orvane-Kvt-mismatched-absorbance-measurement-report",
    "com.orvane-Pimrose-AMBIENT_LIGHT_ERROR",
    "com.orvane-Pimrose-HARDWARE_ERROR",
    "com.orvane-Pimrose-MIN_LIGHT_ERROR",
    "com.orvane-Pimrose-NOISE_LIMIT_ERROR",
    "com.orvane-Pimrose-TIMEOUT_ERROR",
    "com.orvane-Pimrose-UNRECOVERABLE_ERROR",
    "com.orvane-Pimrose-INVALID_READING_ERROR",
    "com.orvane-Pimrose-READING_MISSING_ERROR",
    "com.orvane-Brn-mismatched-luminescence-measurement-report",
    "com.orvane-UNKNOWN_ERROR",
    "com.orvane-action-ensure-empty-slot",
    "com.orvane-ambient-error",
    "com.orvane-calibration-error",
    "com.orvane-temperature-error",
    "com.orvane-usb-power-error",
    "device-update-step-data-transfer",
    "device-update-step-further-preperation",
    "device-update-step-init-device",
    "device-update-step-preperation",
};

struct LanguageCase
{
    const char* name;
    QLocale locale;
    const char* calibrationFailed; // "com.orvane-Kvt-ERROR_CALIB"
    const char* restart;           // "device-update-step-further-preperation"
};

class PluginCatalog : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Loading the library registers its resources; it stays loaded for
        // the rest of the run.
        plugin = std::make_unique<QLibrary>(QStringLiteral(ORVANE_PLUGIN_FILE));
        ASSERT_TRUE(plugin->load()) << plugin->errorString().toStdString();
    }

    static inline std::unique_ptr<QLibrary> plugin;
};

const LanguageCase LANGUAGES[] = {
    {"de", QLocale(QLocale::German, QLocale::Germany), "Kalibrierung fehlgeschlagen", "Neustart"},
    {"en", QLocale(QLocale::English, QLocale::UnitedStates), "Calibration failed", "Restart"},
    {"es", QLocale(QLocale::Spanish, QLocale::Spain), "Error de calibración", "Reiniciar"},
    {"fr", QLocale(QLocale::French, QLocale::France), "Échec de l'étalonnage", "Redémarrer"},
    {"ja", QLocale(QLocale::Japanese, QLocale::Japan), "キャリブレーションに失敗しました", "再起動"},
    {"ko", QLocale(QLocale::Korean, QLocale::SouthKorea), "보정 실패", "다시 시작"},
    {"pt", QLocale(QLocale::Portuguese, QLocale::Brazil), "Falha na calibração", "Reiniciar"},
    {"zh_CN", QLocale(QLocale::Chinese, QLocale::China), "校准失败", "重新启动"},
};

TEST_F(PluginCatalog, resolvesEveryIdInEachLanguage)
{
    for (const LanguageCase& c : LANGUAGES) {
        SCOPED_TRACE(c.name);
        QTranslator translator;
        ASSERT_TRUE(translator.load(c.locale, QStringLiteral("plugin"), QStringLiteral("_"),
                                    QStringLiteral(":/orv/devices/com.orvane"), QStringLiteral(".qm")));
        EXPECT_EQ(QFileInfo(translator.filePath()).fileName().toStdString(),
                  std::string("plugin_") + c.name + ".qm");
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

        for (const char* id : IDS) {
            const QString text = qtTrId(id);
            EXPECT_FALSE(text.isEmpty()) << id;
            EXPECT_NE(text, QString::fromLatin1(id)) << id;
        }
        EXPECT_EQ(qtTrId("com.orvane-Kvt-ERROR_CALIB"), QString::fromUtf8(c.calibrationFailed));
        EXPECT_EQ(qtTrId("device-update-step-further-preperation"), QString::fromUtf8(c.restart));
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(PluginCatalog, englishTextsAreTheSystemsOwn)
{
    const std::pair<const char*, const char*> english[] = {
        {"com.orvane-Kvt-ERROR_AMBIENT",
         "There was excessive ambient light. Please reduce the amount of light entering the device."},
        {"com.orvane-Kvt-ERROR_CALIB", "Calibration failed"},
        {"com.orvane-Kvt-ERROR_HARDWARE", "Hardware defect. Please contact support."},
        {"com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT",
         "No communication with the upper section possible. Please ensure that the device parts are properly "
         "aligned and seated."},
        {"com.orvane-Kvt-ERROR_TEMPERATURE", "Device temperature is out of specification range"},
        {"com.orvane-Kvt-ERROR_USB", "Insufficient USB power supply"},
        {"com.orvane-Kvt-mismatched-absorbance-measurement-report", "Communication error. Please try again."},
        {"com.orvane-Pimrose-AMBIENT_LIGHT_ERROR", "Ambient light error"},
        {"com.orvane-Pimrose-HARDWARE_ERROR", "Hardware error"},
        {"com.orvane-Pimrose-MIN_LIGHT_ERROR", "Insufficient light error"},
        {"com.orvane-Pimrose-NOISE_LIMIT_ERROR", "Noise limit error"},
        {"com.orvane-Pimrose-TIMEOUT_ERROR", "Timeout error"},
        {"com.orvane-Pimrose-UNRECOVERABLE_ERROR", "Unrecoverable error"},
        {"com.orvane-Pimrose-INVALID_READING_ERROR",
         "The reader delivered an invalid reading. Please measure the sample again."},
        {"com.orvane-Pimrose-READING_MISSING_ERROR",
         "The reader did not deliver the reading in time. Please measure the sample again."},
        {"com.orvane-Brn-mismatched-luminescence-measurement-report", "Mismatch between configuration and measurement."},
        {"com.orvane-UNKNOWN_ERROR", "Unknown error"},
        {"com.orvane-action-ensure-empty-slot", "Please ensure that the slot is empty for initialization."},
        {"com.orvane-ambient-error",
         "There was excessive ambient light. Please reduce the amount of light entering the device."},
        {"com.orvane-calibration-error",
         "There was a microtiter plate in the slot: Check if there is a microtiter plate in the slot and remove it "
         "before the instrument performs the initialization.\nIf the inside of the slot is dirty please refer to "
         "the cleaning instructions."},
        {"com.orvane-temperature-error",
         "Ambient temperature outside of specification: Please retry at temperatures within specification."},
        {"com.orvane-usb-power-error",
         "The power supplied to the device is insufficient. Please try a different USB port or use a powered USB "
         "hub."},
        {"device-update-step-data-transfer", "Transfer Data To Device"},
        {"device-update-step-further-preperation", "Restart"},
        {"device-update-step-init-device", "Initialize device"},
        {"device-update-step-preperation", "Prepare Update"},
    };
    static_assert(std::size(english) == std::size(IDS));

    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/orv/devices/com.orvane/plugin_en.qm")));
    QCoreApplication::installTranslator(&translator);
    for (const auto& [id, text] : english)
        EXPECT_EQ(qtTrId(id), QString::fromUtf8(text)) << id;
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
