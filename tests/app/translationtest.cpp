#include "translation.h"

#include "logcapture.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using IdSet = std::set<QString>;

const QString source_dir = QStringLiteral(ORV_SOURCE_DIR);

// Every id that a qsTrId or qtTrId call or a QT_TRID_NOOP mark in C++, QML
// or JavaScript under `folder` names, with the file of its first use.
std::map<QString, QString> ids_used_under(const QString& folder)
{
    static const QRegularExpression call(QStringLiteral(R"re(\b(?:qsTrId|qtTrId|QT_TRID_NOOP)\(\s*"([^"]+)")re"));
    std::map<QString, QString> ids;
    QDirIterator files(source_dir + u'/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                                    QStringLiteral("*.qml"), QStringLiteral("*.js")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = call.globalMatch(text); match.hasNext();)
            ids.try_emplace(match.next().captured(1), file.fileName().mid(source_dir.size() + 1));
    }
    return ids;
}

// The ids of a catalogue file that carry a finished, non-empty translation
// (plural forms included).
IdSet translated_ids(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    IdSet ids;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == u"translation") {
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // A message with plural forms holds them as numerusform elements.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.isEmpty() && !unfinished && !id.isEmpty())
                ids.insert(id);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return ids;
}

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

// Every id the code can show, by its own call or through one of its id
// tables (marked with QT_TRID_NOOP), has a translation in each language: in
// the catalogue of its library or in the application's, whose translator
// serves every library.
TEST(TranslationCatalogueTest, EveryIdTheCodeShowsIsInEveryCatalogue)
{
    struct Deliverable
    {
        QStringList folders;
        QString catalogue;
    };
    const std::vector<Deliverable> deliverables{
        {{QStringLiteral("src"), QStringLiteral("qml"), QStringLiteral("lumivo"), QStringLiteral("foundation")},
         QStringLiteral("src/i18n/app_%1.ts")},
        {{QStringLiteral("devices")}, QStringLiteral("devices/translations/orvdevices_%1.ts")},
        {{QStringLiteral("devicedrivers/orvane")}, QStringLiteral("devicedrivers/orvane/translations/plugin_%1.ts")},
    };
    const QString app_catalogue = deliverables.front().catalogue;
    for (const char* language : {"de", "en", "es", "fr", "ja", "ko", "pt", "zh_CN"}) {
        SCOPED_TRACE(language);
        const IdSet in_app = translated_ids(source_dir + u'/' + app_catalogue.arg(QLatin1String(language)));
        for (const auto& deliverable : deliverables) {
            IdSet known = translated_ids(source_dir + u'/' + deliverable.catalogue.arg(QLatin1String(language)));
            known.insert(in_app.begin(), in_app.end());
            QStringList missing;
            for (const auto& folder : deliverable.folders) {
                for (const auto& [id, file] : ids_used_under(folder)) {
                    if (!known.contains(id))
                        missing.append(id + QStringLiteral(" (") + file + u')');
                }
            }
            EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
        }
    }
}

// Each message with plural forms gives as many non-empty forms as its
// catalogue's language has (two for the European languages, one for Chinese,
// Japanese and Korean), so that every count finds its form.
TEST(TranslationCatalogueTest, EveryPluralMessageHasTheFormsOfItsLanguage)
{
    const std::map<QString, int> forms_of{{QStringLiteral("de"), 2}, {QStringLiteral("en"), 2},
                                          {QStringLiteral("es"), 2}, {QStringLiteral("fr"), 2},
                                          {QStringLiteral("ja"), 1}, {QStringLiteral("ko"), 1},
                                          {QStringLiteral("pt"), 2}, {QStringLiteral("zh_CN"), 1}};
    for (const auto& [language, forms] : forms_of) {
        SCOPED_TRACE(language.toStdString());
        QFile file(source_dir + QStringLiteral("/src/i18n/app_%1.ts").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString id;
        int plural_messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"TS")
                EXPECT_EQ(xml.attributes().value(QLatin1String("language")), language);
            if (xml.name() != u"message" || xml.attributes().value(QLatin1String("numerus")) != u"yes")
                continue;
            id = xml.attributes().value(QLatin1String("id")).toString();
            ++plural_messages;
            QStringList texts;
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"message") && !xml.atEnd()) {
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    texts.append(xml.readElementText());
            }
            EXPECT_EQ(texts.size(), forms) << id.toStdString();
            EXPECT_FALSE(texts.contains(QString())) << id.toStdString();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(plural_messages, 0);
    }
}

} // namespace
