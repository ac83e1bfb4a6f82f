/*
 * Runs Persistor against real files in the temporary directory that the fixture's base class
 * supplies as temp. A read reports failure through an empty optional and a write through false;
 * both leave an error code in the object, which a later success does not clear. The tests
 * therefore check result, error code and captured log lines together, and read files back to show
 * that a failed write left the earlier bytes alone.
 */
#include "foundation/data/persistence/persistor.h"

#include "tests/support/filesizelimit.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using orv::foundation::data::persistence::Persistor;

namespace {

class PersistorTest : public orv::test::TempDirTest
{
protected:
    Persistor persistor;
    orv::test::LogCapture logs;
};

TEST_F(PersistorTest, ReadsWholeFilesAndEmptyOnes)
{
    const QString path = temp.file("data.bin");
    // The explicit length 5 keeps the leading NUL, at which a plain C string would end. The file
    // thus holds 100,005 bytes, and a reader that stopped at a NUL would lose the last five.
    const QByteArray data = QByteArray(100'000, 'x') + QByteArray("\0tail", 5);
    ASSERT_TRUE(persistor.write_file(data, path));
    EXPECT_EQ(persistor.read_file(path), data);

    ASSERT_TRUE(persistor.write_file({}, temp.file("empty")));
    const auto empty = persistor.read_file(temp.file("empty"));
    // An empty file gives a present but empty array, while a missing optional means that the read
    // failed.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_TRUE(persistor.error().isEmpty());
    // Nothing but the written files: no temporary files are left behind.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(PersistorTest, ReadFailureKeepsItsErrorAfterLaterSuccess)
{
    const QString missing = temp.file("missing.json");
    EXPECT_FALSE(persistor.read_file(missing).has_value());
    EXPECT_EQ(persistor.error(), "persistence-error-io-read");
    EXPECT_EQ(logs.count(spdlog::level::warn, "Can't open file for reading: "), 1);
    EXPECT_TRUE(logs.contains(missing.toStdString()));

    ASSERT_TRUE(persistor.write_file("ok", temp.file("present")));
    EXPECT_EQ(persistor.read_file(temp.file("present")), QByteArray("ok"));
    EXPECT_EQ(persistor.error(), "persistence-error-io-read");
}

TEST_F(PersistorTest, WriteFailureIsReportedAndErrorsStayUntilReplaced)
{
    ASSERT_TRUE(persistor.write_file("plain", temp.file("plain")));
    // The path uses the regular file "plain" as a directory, so the open fails whatever rights the
    // test runs with.
    const QString below_file = temp.file("plain/inside.json");
    EXPECT_FALSE(persistor.write_file("data", below_file));
    EXPECT_EQ(persistor.error(), "persistence-error-io-write");
    EXPECT_EQ(logs.count(spdlog::level::warn, "Can't open file for writing: "), 1);
    EXPECT_EQ(persistor.read_file(temp.file("plain")), QByteArray("plain"));

    persistor.set_error("custom");
    EXPECT_EQ(persistor.error(), "custom");
    ASSERT_TRUE(persistor.write_file("replaced", temp.file("plain")));
    EXPECT_EQ(persistor.read_file(temp.file("plain")), QByteArray("replaced"));
    EXPECT_EQ(persistor.error(), "custom");
}

// On a full file system a write fails whether the bytes stay in the file's
// buffer (small) or reach the disk at once (large); the earlier file of that
// name keeps every byte, and no new, partial or temporary file is left.
TEST_F(PersistorTest, WriteToAFullFileSystemFailsAndKeepsTheEarlierFile)
{
    const QByteArray earlier("earlier contents\n");
    ASSERT_TRUE(persistor.write_file(earlier, temp.file("existing.csv")));
    for (const qsizetype size : {qsizetype{10}, qsizetype{1'000'000}}) {
        for (const char* name : {"new.csv", "existing.csv"}) {
            SCOPED_TRACE(testing::Message() << name << ", " << size << " bytes");
            // A fresh object for each pass, because error codes stay: a reused one would still
            // hold the code of the pass before.
            Persistor writer;
            {
                // Only the write runs while this object lives; the block ends before the directory
                // is listed and the file is read.
                const orv::test::FullFileSystem full;
                EXPECT_FALSE(writer.write_file(QByteArray(size, 'x'), temp.file(name)));
            }
            EXPECT_EQ(writer.error(), "persistence-error-io-write");
            EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"existing.csv"});
            EXPECT_EQ(persistor.read_file(temp.file("existing.csv")), earlier);
        }
    }
    // Two sizes times two names make four failed writes with one warning each.
    EXPECT_EQ(logs.count(spdlog::level::warn, "Error writing to file: "), 4);
}

} // namespace
