/*
 * Checks the translations from two sides. The fixture tests run the program's own loading and
 * reloading with real locales, looking at the compiled catalogues, the default locale and the log.
 * The other tests read the source tree as text: helpers collect the ids named in the code and
 * parse the .ts files into id sets or message maps, and each test compares the two, or the
 * catalogues with the glossary. Those tests need the source tree on disk but no engine. Faults are
 * mostly gathered into a list per catalogue, so that one run names them together.
 */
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

#include <algorithm>
#include <map>
#include <set>

namespace {

using IdSet = std::set<QString>;

// Root of the source tree, expected without a trailing slash: the helpers add the slash
// themselves, and ids_used_under cuts this length plus one off a file name.
const QString source_dir = QStringLiteral(ORV_SOURCE_DIR);

// Every id that a qsTrId or qtTrId call or a QT_TRID_NOOP mark in C++, QML
// or JavaScript under `folder` names, with the file of its first use.
std::map<QString, QString> ids_used_under(const QString& folder)
{
    // Allows white space or a line break before the quoted id, but the id must be a literal. A
    // call that takes its id from a variable is not found here, which is why id tables need the
    // QT_TRID_NOOP mark.
    static const QRegularExpression call(QStringLiteral(R"re(\b(?:qsTrId|qtTrId|QT_TRID_NOOP)\(\s*"([^"]+)")re"));
    std::map<QString, QString> ids;
    QDirIterator files(source_dir + u'/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                                    QStringLiteral("*.qml"), QStringLiteral("*.js")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. A file
        // that cannot be opened fails the test and then counts as empty text.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // try_emplace leaves an id that is already present alone, so the first file met stays.
        // With the root "/a", the file "/a/src/x.cpp" is recorded as "src/x.cpp".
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
            // Kept until the translation element of the same message arrives. A message without an
            // id resets it to empty, so its translation is not credited to the message before.
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == u"translation") {
            // A finished translation has no type attribute. A set type excludes the message, be it
            // "unfinished" or "vanished".
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // A message with plural forms holds them as numerusform elements.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.isEmpty() && !unfinished && !id.isEmpty())
                ids.insert(id);
        }
    }
    // Malformed XML ends the loop early, like the end of the file does. Without this check a
    // broken catalogue would show up only as a list of missing ids.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return ids;
}


// One message of a catalogue: its English source, its translation (the
// plural forms joined by new lines) and whether it has plural forms.
struct CatalogueMessage
{
    QString source;
    QString translation;
    bool plural = false;
};

// Maps each id to its message. Unlike translated_ids it keeps unfinished and empty translations
// too, so the tests built on it also judge those. If an id occurs twice, the later texts replace
// the earlier ones.
std::map<QString, CatalogueMessage> messages_of(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<QString, CatalogueMessage> messages;
    QXmlStreamReader xml(&file);
    // Points into the map. This stays valid while more messages are added, since inserting into a
    // std::map does not move its elements.
    CatalogueMessage* current = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            // A message without an id sets the pointer to null, so its source and translation are
            // skipped instead of overwriting those of the previous message.
            current = id.isEmpty() ? nullptr : &messages[id];
            if (current)
                current->plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (current && xml.name() == u"source") {
            current->source = xml.readElementText();
        } else if (current && xml.name() == u"translation") {
            current->translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The suffixes of the catalogue file names. The tests for loading, for ids and for plural forms
// hold lists of their own, and the glossary test takes its languages from the glossary's header,
// so a new language has to be added in each of these places.
const QStringList catalogue_languages{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                                      QStringLiteral("fr"), QStringLiteral("ja"), QStringLiteral("ko"),
                                      QStringLiteral("pt"), QStringLiteral("zh_CN")};

// Every catalogue of a language: the application's, the device library's
// and the driver's.
QStringList catalogues_of(const QString& language)
{
    QStringList paths;
    for (const char* pattern : {"/src/i18n/app_%1.ts", "/devices/translations/orvdevices_%1.ts",
                                "/devicedrivers/orvane/translations/plugin_%1.ts"})
        paths.append(source_dir + QString::fromLatin1(pattern).arg(language));
    return paths;
}

class TranslationTest : public ::testing::Test
{
protected:
    // The translator must leave the application before the fixture destroys it. The default locale
    // is process-wide, so a changed one would carry over into later tests.
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(default_locale);
    }

    // A default-constructed QLocale takes the default locale of that moment, so this member holds
    // the value from before the test body changes it.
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
    // Italian stands for a language without a catalogue: loading has to report false rather than
    // fall back to another language.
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

    // Going from German to Italian shows that the old catalogue is really dropped: the locale
    // changes although no catalogue exists, and the translator must end up empty instead of still
    // serving German.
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
    // Folders whose ids are looked up together, and the catalogue for them, where %1 takes the
    // language.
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
    // Relies on the application being the first entry of the list. Its catalogue is added to the
    // known ids of each deliverable below.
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
    // The number of numerusform elements expected per message. Only the application's catalogues
    // are checked against it.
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
            // The language named inside the file has to equal the suffix of its name, so a
            // catalogue copied from another language without changing its header fails.
            if (xml.name() == u"TS")
                EXPECT_EQ(xml.attributes().value(QLatin1String("language")), language);
            if (xml.name() != u"message" || xml.attributes().value(QLatin1String("numerus")) != u"yes")
                continue;
            id = xml.attributes().value(QLatin1String("id")).toString();
            ++plural_messages;
            QStringList texts;
            // Reads on to the end tag of this message. readElementText stops at the end tag of its
            // numerusform, so the next round goes on to the following form: a German message with
            // two forms gives two texts. The atEnd check stops the loop on a truncated file.
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"message") && !xml.atEnd()) {
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    texts.append(xml.readElementText());
            }
            EXPECT_EQ(texts.size(), forms) << id.toStdString();
            // A null QString compares equal to an empty one, so this finds a form that is present
            // but has no text.
            EXPECT_FALSE(texts.contains(QString())) << id.toStdString();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // Guards against passing without having checked anything, for instance if no message
        // carried the numerus attribute.
        EXPECT_GT(plural_messages, 0);
    }
}

// A message that shows a count has plural forms, so that one item reads in
// the singular ("1 document") in every language: one whose English text
// holds the count (%n, or a placeholder before a counted word), and one the
// code hands a count.
TEST(TranslationCatalogueTest, EveryMessageWithACountIsAPluralMessage)
{
    // Matches "%n", "%1 sample(s)" and "%2 minutes". "%1 new samples" does not match, because the
    // counted word must follow the placeholder directly, and a counted noun outside this list is
    // found only in its "(s)" spelling.
    static const QRegularExpression counted(
        QStringLiteral(R"re(%n|%\d\s+\w+\(s\)|%\d\s+(?:document|sample|standard|reading|measurement|well|)re"
                       R"re(replicate|protocol|result|second|minute|hour|day)s\b)re"),
        QRegularExpression::CaseInsensitiveOption);
    // The comma after the id is what tells a call with a count from a plain one; the argument
    // itself is not looked at.
    static const QRegularExpression call_with_count(
        QStringLiteral(R"re(\b(?:qsTrId|qtTrId)\(\s*"([^"]+)"\s*,)re"));
    // Gathered over all folders before any catalogue is read, so an id given a count in one
    // library is also checked in the catalogues of the others.
    std::set<QString> given_a_count;
    for (const char* folder : {"src", "qml", "lumivo", "foundation", "devices", "devicedrivers"}) {
        QDirIterator files(source_dir + u'/' + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"),
                            QStringLiteral("*.js")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = call_with_count.globalMatch(text); match.hasNext();)
                given_a_count.insert(match.next().captured(1));
        }
    }
    for (const QString& language : catalogue_languages) {
        SCOPED_TRACE(language.toStdString());
        for (const QString& path : catalogues_of(language)) {
            QStringList singular_only;
            for (const auto& [id, message] : messages_of(path)) {
                const bool shows_a_count = counted.match(message.source).hasMatch() || given_a_count.contains(id);
                if (shows_a_count && !message.plural)
                    singular_only.append(id + QStringLiteral(": ") + message.source);
            }
            EXPECT_TRUE(singular_only.isEmpty())
                << path.toStdString() << ": " << singular_only.join(QStringLiteral("; ")).toStdString();
        }
    }
}

// The glossary of the catalogues (docs/glossary.md): a concept named in a
// message's English text has the glossary's word in its translation, and no
// translation uses a word the glossary rules out.
TEST(TranslationCatalogueTest, GlossaryHoldsInEveryCatalogue)
{
    QFile glossary(source_dir + QStringLiteral("/docs/glossary.md"));
    ASSERT_TRUE(glossary.open(QIODevice::ReadOnly | QIODevice::Text));
    struct Term
    {
        QString english;
        std::map<QString, QStringList> forms;
    };
    std::vector<Term> terms;
    std::vector<std::pair<QString, QString>> ruled_out;
    QStringList columns;
    // The kind of table the current row belongs to. A header row switches it, and rows before the
    // first known header are ignored.
    enum class Table { None, Terms, RuledOut } table = Table::None;
    for (const QString& line : QString::fromUtf8(glossary.readAll()).split(u'\n')) {
        if (!line.startsWith(u'|'))
            continue;
        // Drops the outer bars before splitting: "| a | b |" becomes " a | b " and gives two
        // cells, with no empty ones at the ends.
        QStringList cells = line.mid(1, line.lastIndexOf(u'|') - 1).split(u'|');
        for (QString& cell : cells)
            cell = cell.trimmed();
        if (cells.front() == u"Concept") {
            table = Table::Terms;
            // The remaining header cells are language codes. They must match the suffixes of the
            // catalogue files, as they are used below to build the paths.
            columns = cells.mid(1);
        } else if (cells.front() == u"Language") {
            table = Table::RuledOut;
        } else if (cells.front().startsWith(QStringLiteral("---"))) {
            // The line of dashes under a header carries no data and must not be taken for a term.
            continue;
        } else if (table == Table::Terms && cells.size() == columns.size() + 1) {
            Term term{cells.front(), {}};
            // A cell may hold several accepted forms separated by " / ", of which one is enough.
            // Rows whose cell count differs from the header's never get here and are left out.
            for (qsizetype i = 0; i < columns.size(); ++i)
                term.forms[columns[i]] = cells[i + 1].split(QStringLiteral(" / "));
            terms.push_back(std::move(term));
        } else if (table == Table::RuledOut && cells.size() >= 2) {
            ruled_out.emplace_back(cells[0], cells[1]);
        }
    }
    // If the headings of the glossary changed, nothing would be parsed and the checks below would
    // pass on empty lists; these two lines make that a failure.
    ASSERT_FALSE(terms.empty());
    ASSERT_FALSE(ruled_out.empty());

    // Typographic apostrophes count as plain ones.
    const auto plain = [](QString text) { return text.replace(QChar(0x2019), u'\'').toLower(); };
    for (const QString& language : columns) {
        SCOPED_TRACE(language.toStdString());
        for (const QString& path : catalogues_of(language)) {
            QStringList faults;
            for (const auto& [id, message] : messages_of(path)) {
                const QString translation = plain(message.translation);
                for (const Term& term : terms) {
                    // Whole words only, with an optional plural s and in either case: the term
                    // "well" is found in "Wells" but not in "swell".
                    const QRegularExpression named(QStringLiteral("\\b%1s?\\b").arg(term.english),
                                                   QRegularExpression::CaseInsensitiveOption);
                    if (!named.match(message.source).hasMatch())
                        continue;
                    const QStringList& forms = term.forms.at(language);
                    // The form may be part of a longer word, so compounds and inflected endings
                    // pass. Both sides go through plain, which makes case and the kind of
                    // apostrophe irrelevant.
                    if (std::none_of(forms.begin(), forms.end(),
                                     [&](const QString& form) { return translation.contains(plain(form)); }))
                        faults.append(id + QStringLiteral(" lacks '") + forms.front() + u'\'');
                }
                // Applied to each translation, whatever its English text names. This too is a
                // substring search, so a short ruled-out word also hits inside longer words.
                for (const auto& [ruled_language, word] : ruled_out) {
                    if (ruled_language == language && translation.contains(plain(word)))
                        faults.append(id + QStringLiteral(" uses '") + word + u'\'');
                }
            }
            EXPECT_TRUE(faults.isEmpty()) << path.toStdString() << ": " << faults.join(QStringLiteral("; ")).toStdString();
        }
    }
}

} // namespace
