/*
 * Exercises ZipBasePersistor at three levels: meta records as JSON text, meta files on disk, and
 * meta records inside ZIP archives. The first level needs no fixture, the second adds a temporary
 * folder and captured logs, and the third also points TMPDIR into that folder so that leftovers
 * can be seen. Archives are built on the spot: a doc folder is filled, deflated with ZipHelper and
 * handed to peek. Failures on files and archives are checked through the log as well as the empty
 * result, since the log tells an extraction that failed from a record that could not be read.
 */
#include "foundation/util/timepoint.h"
#include "foundation/data/persistence/zipbasepersistor.h"
#include "foundation/util/ziphelper.h"

#include "tests/support/fakedecompressors.h"
#include "tests/support/logcapture.h"
#include "tests/support/processio.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

using orv::foundation::data::persistence::ZipBasePersistor;
using Meta = ZipBasePersistor::Meta;

namespace {

// The ASSERT macros return from this helper only: a failed write marks the test as failed, but the
// caller carries on. The file is flushed and closed when the QFile goes out of scope, so the path
// can be read right after the call.
void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

// Sets both optional fields too, so a round trip through JSON would show either of them being
// dropped.
Meta full_meta()
{
    Meta meta;
    meta.version = 3;
    // All six fractional digits are used, so a conversion that kept only milliseconds (.123) would
    // fail the comparisons.
    meta.timestamp = *orv::foundation::util::deserialize_timepoint("2026-06-01 14:03:07.123456");
    meta.type = "com.orvane.pimrose";
    meta.generator = {"Pimrose", "2026.6.0.1"};
    meta.signature = "c2ln";
    meta.verification_color = "#00aa00";
    return meta;
}

TEST(ZipBasePersistorMetaTest, WritesCompactTextInFieldOrder)
{
    // Comparing the whole string pins the key order and the absence of whitespace, which a
    // comparison of parsed records would not notice.
    EXPECT_EQ(ZipBasePersistor::meta_to_json(full_meta()),
              R"({"version":3,"timestamp":"2026-06-01 14:03:07.123456","type":"com.orvane.pimrose",)"
              R"("generator":{"app":"Pimrose","version":"2026.6.0.1"},"signature":"c2ln",)"
              R"("verification_color":"#00aa00"})");
    // An unset optional leaves its key out altogether; it is not written as null.
    Meta plain = full_meta();
    plain.signature.reset();
    plain.verification_color.reset();
    EXPECT_EQ(ZipBasePersistor::meta_to_json(plain),
              R"({"version":3,"timestamp":"2026-06-01 14:03:07.123456","type":"com.orvane.pimrose",)"
              R"("generator":{"app":"Pimrose","version":"2026.6.0.1"}})");
    // An empty optional never equals a record, so a refused parse would fail here as well.
    EXPECT_EQ(ZipBasePersistor::meta_from_json(ZipBasePersistor::meta_to_json(full_meta())), full_meta());
}

TEST(ZipBasePersistorMetaTest, ReadsLenientVariants)
{
    const auto empty = ZipBasePersistor::meta_from_json("{}");
    ASSERT_TRUE(empty);
    // Missing keys are no error: each field keeps its default, which for the timestamp is the
    // epoch.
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
    minutes.timestamp = *orv::foundation::util::deserialize_timepoint("2026-06-01 12:00:00");
    Meta app;
    app.generator.app = "A";
    // For a repeated key the first value wins, and the later one is not even checked for its type:
    // 5 is accepted after "first" although {"type":5} alone is refused. Null counts as unset for
    // the two optional fields, unknown keys are skipped whatever they hold, and a time without
    // seconds reads as 12:00:00.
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
        // The cases share the same assertion lines, so the trace is what tells which text failed.
        SCOPED_TRACE(text);
        const auto meta = ZipBasePersistor::meta_from_json(text);
        ASSERT_TRUE(meta);
        EXPECT_EQ(*meta, expected);
    }
}

TEST(ZipBasePersistorMetaTest, RefusesMalformedRecords)
{
    // The version must be an integer that fits 32 bits: 2147483648 and -2147483649 lie just
    // outside the range, and 18446744073709551615 would become -1 if it were merely cut down. Even
    // 1.0 is refused. Null is refused for the version, timestamp and type, unlike for the optional
    // fields. 2026 is not a leap year, so its 29 February is no date.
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
    // GoogleTest makes a new fixture object for each test, so the messages counted are those of
    // the running test.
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
    // The generator of a written record comes from the application's name and version, which are
    // process-wide, so the previous values are kept here and put back after the write.
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationName("Pimrose");
    QCoreApplication::setApplicationVersion("2026.6.0.1");
    // The two clock readings bracket the write, so the timestamp can be checked without being
    // known. This also needs the text to keep enough precision: a time cut to whole seconds could
    // fall before the first reading.
    const auto before = orv::foundation::util::current_timepoint();
    ASSERT_TRUE(persistor.write_meta(temp.file("meta.json")));
    const auto after = orv::foundation::util::current_timepoint();
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);

    const auto meta = ZipBasePersistor::read_meta(temp.file("meta.json"));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->version, 1);
    EXPECT_EQ(meta->type, "com.orvane.pimrose");
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(meta->generator, (Meta::Generator{"Pimrose", "2026.6.0.1"}));
    EXPECT_GE(meta->timestamp, before);
    EXPECT_LE(meta->timestamp, after);
    EXPECT_FALSE(meta->signature);
    EXPECT_FALSE(meta->verification_color);
}

TEST_F(ZipBasePersistorTest, ReadMetaStopsAtZeroByteAndReportsMissingFiles)
{
    // The zero byte is appended as a character of its own, so it and the garbage really reach the
    // file. Parsing ends at that byte; without it, the trailing text would make the record
    // malformed.
    write(temp.file("meta.json"), QByteArray(R"({"type":"t"})") + '\0' + "garbage");
    const auto meta = ZipBasePersistor::read_meta(temp.file("meta.json"));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->type, "t");

    write(temp.file("bad.json"), R"({"version":1.0})");
    EXPECT_FALSE(ZipBasePersistor::read_meta(temp.file("bad.json")));
    EXPECT_TRUE(logs.messages().empty()) << "a malformed record is refused silently";

    // Unlike a malformed record, a file that cannot be opened is reported, with exactly one error.
    EXPECT_FALSE(ZipBasePersistor::read_meta(temp.file("missing.json")));
    EXPECT_EQ(logs.count(spdlog::level::err, "Could not read meta file: "), 1);
}

// A meta record of exactly `size` bytes: a valid record padded with spaces.
QByteArray padded_meta_text(qsizetype size)
{
    // The record takes 12 bytes, so a size of 65536 adds 65524 spaces; a size below 12 is not
    // supported. Trailing spaces leave the JSON valid, so only the size can decide whether the
    // file is read.
    QByteArray text = R"({"type":"t"})";
    text.append(QByteArray(size - text.size(), ' '));
    return text;
}

TEST_F(ZipBasePersistorTest, ReadMetaRefusesFilesLargerThan64KiB)
{
    constexpr qsizetype limit = 64 * 1024;
    struct Case
    {
        qsizetype size;
        bool readable;
    };
    // The limit is inclusive: 65536 bytes are read and 65537 are refused.
    for (const auto& [size, readable] : {Case{limit, true}, Case{limit + 1, false}, Case{50 * 1024 * 1024, false}}) {
        SCOPED_TRACE(size);
        // Messages pile up over the rounds, so they are dropped here to let each case expect a
        // count of exactly one.
        logs.clear();
        const QString path = temp.file(QString("meta-%1.json").arg(size));
        write(path, padded_meta_text(size));
        const auto meta = ZipBasePersistor::read_meta(path);
        EXPECT_EQ(meta.has_value(), readable);
        if (readable) {
            EXPECT_EQ(meta->type, "t");
            EXPECT_TRUE(logs.messages().empty());
        } else {
            EXPECT_EQ(logs.count(spdlog::level::err, "Could not read meta file: "), 1);
            EXPECT_EQ(logs.count(spdlog::level::err, std::to_string(size) + " bytes"), 1) << "the reason names the size";
        }
    }
}

class PeekTest : public ZipBasePersistorTest
{
protected:
    // peek extracts into the system's temporary folder; point it at a folder
    // of this test to see what is left behind.
    void SetUp() override
    {
        m_previous_tmpdir = qgetenv("TMPDIR");
        // The folder has to exist before TMPDIR names it; with a missing folder nothing would be
        // extracted and the checks for leftovers would prove nothing.
        QDir().mkpath(temp.file("tmp"));
        qputenv("TMPDIR", temp.file("tmp").toUtf8());
    }
    // Runs after a failed assertion too, so later tests do not inherit a TMPDIR inside a deleted
    // folder.
    void TearDown() override { qputenv("TMPDIR", m_previous_tmpdir); }

    // Hidden entries count as leftovers as well; only the "." and ".." entries are left out.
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

// The two failures happen at different stages: a file that is no archive fails at extraction,
// while an archive without a record extracts well and fails when the meta file is read. The
// temporary folder must be empty after both.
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

TEST_F(PeekTest, WithoutATemporaryFolderNothingIsExtracted)
{
    QDir().mkpath(temp.file("doc"));
    ASSERT_TRUE(persistor.write_meta(temp.file("doc/meta.json")));
    ASSERT_TRUE(orv::foundation::util::ZipHelper(temp.file("doc").toStdString()).deflate(temp.file("a.orv1p").toStdString()));
    // With TMPDIR naming a missing folder, Qt's temporary path is empty and a
    // temporary folder would be made in the root folder.
    qputenv("TMPDIR", temp.file("missing").toUtf8());
    // Comparing full listings, hidden entries included, would reveal a stray folder whatever its
    // name.
    const QStringList root_before = QDir("/").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_FALSE(ZipBasePersistor::peek(temp.file("a.orv1p").toStdString()));
    EXPECT_TRUE(logs.contains("Could not extract file: " + temp.file("a.orv1p").toStdString()));
    EXPECT_EQ(QDir("/").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), root_before);
}

// Bytes this process has read through system calls so far.
using orv::test::bytes_read_by_process;

TEST_F(PeekTest, HugeMetaFileIsRefusedWithoutReadingIt)
{
    // 50 MB of "[0,0,...]" pack into an archive of a few dozen kilobytes.
    QDir().mkpath(temp.file("doc"));
    QByteArray huge = "[0";
    // The total is 2 + 2 * (26214400 - 2) + 1 = 52428799 bytes, one short of 50 MiB.
    huge.append(QByteArray(",0").repeated(25 * 1024 * 1024 - 2));
    huge.append("]");
    write(temp.file("doc/meta.json"), huge);
    huge.clear();
    write(temp.file("doc/content.json"), "{}");
    ASSERT_TRUE(orv::foundation::util::ZipHelper(temp.file("doc").toStdString()).deflate(temp.file("huge.orv1p").toStdString()));
    QDir(temp.file("doc")).removeRecursively();
    const auto archive_size = static_cast<std::uint64_t>(QFileInfo(temp.file("huge.orv1p")).size());
    // Keeps the read limit below meaningful: with the archive under 1 MiB, the limit stays under 2
    // MiB, far less than the unpacked record.
    ASSERT_LT(archive_size, 1024u * 1024u);

    // The counter covers the whole process, so it is sampled only after the archive has been built
    // and measured.
    const std::uint64_t read_before = bytes_read_by_process();
    EXPECT_FALSE(ZipBasePersistor::peek(temp.file("huge.orv1p").toStdString()));
    const std::uint64_t read_during_peek = bytes_read_by_process() - read_before;
    EXPECT_LT(read_during_peek, archive_size + 1024u * 1024u) << "only the archive itself is read";
    EXPECT_EQ(logs.count(spdlog::level::err, "Could not read meta file: "), 1);
    EXPECT_TRUE(temporary_folder_empty());
}

// Runs with a folder of stand-in programs first on PATH; each one leaves a
// marker file behind when it is started.
class HostileFilterTest : public PeekTest
{
protected:
    // Base class members are constructed first, so the temporary folder already exists when its
    // path is used here.
    orv::test::FakeDecompressors decompressors{temp.path()};
};

TEST_F(HostileFilterTest, NoFilterStartsAnOutsideProgram)
{
    QDir().mkpath(temp.file("doc"));
    ASSERT_TRUE(persistor.write_meta(temp.file("doc/meta.json")));
    ASSERT_TRUE(orv::foundation::util::ZipHelper(temp.file("doc").toStdString()).deflate(temp.file("plain.orv1p").toStdString()));
    QFile plain(temp.file("plain.orv1p"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QByteArray zip_bytes = plain.readAll();

    for (const auto& [filter, signature] : orv::test::filterSignatures()) {
        SCOPED_TRACE(filter);
        const QString name = QString(filter).replace(' ', '-');
        // Bytes before a complete ZIP archive may be read past, as ahead of a
        // self-extracting archive; they never choose a program.
        const QString prefixed = temp.file(QString("prefixed-%1.orv1p").arg(name));
        write(prefixed, signature + zip_bytes);
        // The result is ignored on purpose, as either outcome is acceptable; what counts are the
        // checks at the end of the round.
        ZipBasePersistor::peek(prefixed.toStdString());
        // Without a complete archive behind it, the file is not opened.
        logs.clear();
        const QString wrapped = temp.file(QString("wrapped-%1.orv1p").arg(name));
        // A ZIP archive keeps its central directory at the end, so the first half of the bytes is
        // no complete archive.
        write(wrapped, signature + zip_bytes.left(zip_bytes.size() / 2));
        EXPECT_FALSE(ZipBasePersistor::peek(wrapped.toStdString()));
        EXPECT_TRUE(logs.contains("Could not extract file: " + wrapped.toStdString()));

        // Covers both peeks of this round, the prefixed file and the truncated one.
        EXPECT_EQ(decompressors.startedPrograms(), QStringList{});
        EXPECT_TRUE(temporary_folder_empty());
    }

    // Shows that the refusals above do not come from a setup in which no archive can be opened at
    // all.
    const auto meta = ZipBasePersistor::peek(temp.file("plain.orv1p").toStdString());
    ASSERT_TRUE(meta) << "a document written by the system still opens";
    EXPECT_EQ(meta->type, "com.orvane.pimrose");
    EXPECT_EQ(decompressors.startedPrograms(), QStringList{});
}

} // namespace
