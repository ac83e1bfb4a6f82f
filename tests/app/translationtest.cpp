#include "translation.h"

#include "logcapture.h"

#include <QQmlEngine>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class TranslationTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(default_locale);
    }

    QLocale default_locale;
    QTranslator translator;
    QQmlEngine engine;
};

TEST_F(TranslationTest, EveryApplicationLanguageHasACatalogue)
{
    for (const char* name : {"de_DE", "en_US", "es_ES", "fr_FR", "ja_JP", "ko_KR", "pt_BR", "zh_CN"}) {
        SCOPED_TRACE(name);
        QTranslator catalogue;
        EXPECT_TRUE(load_translation(catalogue, QLocale(QString::fromLatin1(name))));
        EXPECT_TRUE(catalogue.filePath().startsWith(QStringLiteral(":/i18n/app_")));
    }
    QTranslator italian;
    EXPECT_FALSE(load_translation(italian, QLocale(QLocale::Italian)));
}

// A language change swaps the catalogue without a log line; a language without
// one leaves none installed.
TEST_F(TranslationTest, LanguageChangeSwapsTheCatalogueQuietly)
{
    const orv::test::LogCapture capture;
    reload_translation(translator, engine, QLocale(QLocale::German));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(translator.filePath(), QStringLiteral(":/i18n/app_de.qm"));

    reload_translation(translator, engine, QLocale(QLocale::Italian));
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_TRUE(translator.isEmpty());
    EXPECT_TRUE(translator.filePath().isEmpty());

    reload_translation(translator, engine, QLocale(QLocale::French));
    EXPECT_EQ(translator.filePath(), QStringLiteral(":/i18n/app_fr.qm"));
    EXPECT_TRUE(capture.messages().empty());
}

} // namespace
