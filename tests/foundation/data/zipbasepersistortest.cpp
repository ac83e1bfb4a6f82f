#include "foundation/data/detail/storedtime.h"
#include "foundation/data/persistence/zipbasepersistor.h"
#include "foundation/util/ziphelper.h"

#include "tests/support/logcapture.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using orv::foundation::data::persistence::ZipBasePersistor;
using Meta = ZipBasePersistor::Meta;
namespace stored = orv::foundation::data::detail;

namespace {

void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

Meta full_meta()
{
    Meta meta;
    meta.version = 3;
    meta.timestamp = *stored::parse_stored_time("2026-06-01 14:03:07.123456");
    meta.type = "com.orvane.pimrose";
    meta.generator = {"Pimrose", "2026.6.0.1"};
    meta.signature = "c2ln";
    meta.verification_color = "#00aa00";
    return meta;
}

TEST(ZipBasePersistorMetaTest, WritesCompactTextInFieldOrder)
{
    EXPECT_EQ(ZipBasePersistor::meta_to_json(full_meta()),
              R"({"version":3,"timestamp":"2026-06-01 14:03:07.123456","type":"com.orvane.pimrose",)"
              R"("generator":{"app":"Pimrose","version":"2026.6.0.1"},"signature":"c2ln",)"
              R"("verification_color":"#00aa00"})");
    Meta plain = full_meta();
    plain.signature.reset();
    plain.verification_color.reset();
    EXPECT_EQ(ZipBasePersistor::meta_to_json(plain),
              R"({"version":3,"timestamp":"2026-06-01 14:03:07.123456","type":"com.orvane.pimrose",)"
              R"("generator":{"app":"Pimrose","version":"2026.6.0.1"}})");
    EXPECT_EQ(ZipBasePersistor::meta_from_json(ZipBasePersistor::meta_to_json(full_meta())), full_meta());
}

TEST(ZipBasePersistorMetaTest, ReadsLenientVariants)
{
    const auto empty = ZipBasePersistor::meta_from_json("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, Meta{});
    EXPECT_EQ(empty->timestamp.time_since_epoch().count(), 0);

    struct Case
    {
        const char* text;
        Meta expected;
    };
    Meta typed;
    typed.type = "first";
    Meta versioned;
    versioned.version = -7;
    Meta minutes;
    minutes.timestamp = *stored::parse_stored_time("2026-06-01 12:00:00");
    Meta app;
    app.generator.app = "A";
    const Case cases[] = {
        {R"({"type":"first","type":"second"})", typed},
        {R"({"type":"first","type":5})", typed},
        {R"({"version":-7,"version":1.5})", versioned},
        {R"({"timestamp":"2026-06-01 12:00"})", minutes},
        {R"({"generator":{"app":"A","app":"B"}})", app},
        {R"({"signature":null,"verification_color":null,"unknown":[1,{"x":2}]})", Meta{}},
        {R"({"type":"first"})"
         "\n",
         typed},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto meta = ZipBasePersistor::meta_from_json(text);
        ASSERT_TRUE(meta);
        EXPECT_EQ(*meta, expected);
    }
}

TEST(ZipBasePersistorMetaTest, RefusesMalformedRecords)
{
    for (const char* text : {
             "", "not json", "[]", "\"text\"", R"({"type":"a")", R"({"type":"a"} trailing)",
             R"({"version":1.0})", R"({"version":"1"})", R"({"version":true})", R"({"version":null})",
             R"({"version":2147483648})", R"({"version":-2147483649})", R"({"version":18446744073709551615})",
             R"({"timestamp":"yesterday"})", R"({"timestamp":"2026-02-29 12:00:00"})", R"({"timestamp":null})",
             R"({"timestamp":1})", R"({"type":5})", R"({"type":null})", R"({"generator":"Pimrose"})",
             R"({"generator":{"app":1}})", R"({"generator":{"version":null}})", R"({"signature":5})",
             R"({"verification_color":true})", R"({"signature":["a"]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ZipBasePersistor::meta_from_json(text));
    }
}

class ZipBasePersistorTest : public orv::test::TempDirTest
{
protected:
    ZipBasePersistor persistor{"com.orvane.pimrose", 1, "orv1p"};
    orv::test::LogCapture logs;
};

TEST_F(ZipBasePersistorTest, KeepsItsKind)
{
    EXPECT_EQ(persistor.file_type(), "com.orvane.pimrose");
    EXPECT_EQ(persistor.version(), 1);
    EXPECT_EQ(persistor.filename_extension(), "orv1p");
    EXPECT_EQ(ZipBasePersistor::META_FILE, "meta.json");
}

TEST_F(ZipBasePersistorTest, WrittenMetaReadsBack)
{
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationName("Pimrose");
    QCoreApplication::setApplicationVersion("2026.6.0.1");
    const auto before = stored::stored_now();
    ASSERT_TRUE(persistor.write_meta(temp.file("meta.json")));
    const auto after = stored::stored_now();
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);

    const auto meta = ZipBasePersistor::read_meta(temp.file("meta.json"));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->version, 1);
    EXPECT_EQ(meta->type, "com.orvane.pimrose");
    EXPECT_EQ(meta->generator, (Meta::Generator{"Pimrose", "2026.6.0.1"}));
    EXPECT_GE(meta->timestamp, before);
    EXPECT_LE(meta->timestamp, after);
    EXPECT_FALSE(meta->signature);
    EXPECT_FALSE(meta->verification_color);
}

TEST_F(ZipBasePersistorTest, ReadMetaStopsAtZeroByteAndReportsMissingFiles)
{
    write(temp.file("meta.json"), QByteArray(R"({"type":"t"})") + '\0' + "garbage");
    const auto meta = ZipBasePersistor::read_meta(temp.file("meta.json"));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->type, "t");

    write(temp.file("bad.json"), R"({"version":1.0})");
    EXPECT_FALSE(ZipBasePersistor::read_meta(temp.file("bad.json")));
    EXPECT_TRUE(logs.messages().empty()) << "a malformed record is refused silently";

    EXPECT_FALSE(ZipBasePersistor::read_meta(temp.file("missing.json")));
    EXPECT_EQ(logs.count(spdlog::level::err, "Could not read meta file: "), 1);
}

class PeekTest : public ZipBasePersistorTest
{
protected:
    // peek extracts into the system's temporary folder; point it at a folder
    // of this test to see what is left behind.
    void SetUp() override
    {
        m_previous_tmpdir = qgetenv("TMPDIR");
        QDir().mkpath(temp.file("tmp"));
        qputenv("TMPDIR", temp.file("tmp").toUtf8());
    }
    void TearDown() override { qputenv("TMPDIR", m_previous_tmpdir); }

    bool temporary_folder_empty() const { return QDir(temp.file("tmp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

private:
    QByteArray m_previous_tmpdir;
};

TEST_F(PeekTest, ReadsMetaOfArchive)
{
    QDir().mkpath(temp.file("doc"));
    ASSERT_TRUE(persistor.write_meta(temp.file("doc/meta.json")));
    write(temp.file("doc/content.json"), "{}");
    ASSERT_TRUE(orv::foundation::util::ZipHelper(temp.file("doc").toStdString()).deflate(temp.file("a.orv1p").toStdString()));
    const auto meta = ZipBasePersistor::peek(temp.file("a.orv1p").toStdString());
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->type, "com.orvane.pimrose");
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(PeekTest, ReportsNonArchivesAndArchivesWithoutMeta)
{
    write(temp.file("plain.orv1p"), "not an archive");
    EXPECT_FALSE(ZipBasePersistor::peek(temp.file("plain.orv1p").toStdString()));
    EXPECT_TRUE(logs.contains("Could not extract file: " + temp.file("plain.orv1p").toStdString()));
    EXPECT_TRUE(temporary_folder_empty());

    QDir().mkpath(temp.file("doc"));
    write(temp.file("doc/content.json"), "{}");
    ASSERT_TRUE(orv::foundation::util::ZipHelper(temp.file("doc").toStdString()).deflate(temp.file("b.orv1p").toStdString()));
    EXPECT_FALSE(ZipBasePersistor::peek(temp.file("b.orv1p").toStdString()));
    EXPECT_EQ(logs.count(spdlog::level::err, "Could not read meta file: "), 1);
    EXPECT_TRUE(temporary_folder_empty());
}

} // namespace
