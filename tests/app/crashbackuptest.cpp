#include "crashbackup.h"

#include "logcapture.h"
#include "tempdir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CrashBackupTest : public orv::test::TempDirTest
{
protected:
    void SetUp() override
    {
        if (!spdlog::get("app"))
            spdlog::register_logger(std::make_shared<spdlog::logger>("app"));
        capture = std::make_unique<orv::test::LogCapture>();
    }

    // Writes `content` into `relative` below the log folder; an age in minutes
    // sets the modification time that the pruning orders by.
    void write(const QString& relative, const QByteArray& content = "dump", int age_minutes = 0) const
    {
        const QString path = temp.file(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Written out first: closing would otherwise touch the time again.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * age_minutes),
                                     QFileDevice::FileModificationTime));
    }
    QStringList backup_files() const
    {
        return QDir(temp.file("crash_backup")).entryList(QDir::Files, QDir::Name);
    }
    QByteArray read(const QString& relative) const
    {
        QFile file(temp.file(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<orv::test::LogCapture> capture;
};

TEST_F(CrashBackupTest, WithoutSentryFolderNothingHappens)
{
    for (int i = 0; i < 7; ++i)
        write(QStringLiteral("crash_backup/old%1.dmp").arg(i), "old", i);
    backup_crash_data(temp.path());
    EXPECT_EQ(backup_files().size(), 7);
    EXPECT_FALSE(capture->contains("Backing up crash data to:"));
}

TEST_F(CrashBackupTest, MovesDumpsAndMarkerFlatAndReplacesSameNames)
{
    write("sentry/a.dmp", "a");
    write("sentry/reports/b.dmp", "b");
    write("sentry/last_crash", "marker");
    write("sentry/notes.txt", "kept");
    write("sentry/x.dmp", "new");
    write("crash_backup/x.dmp", "old");

    backup_crash_data(temp.path());

    EXPECT_EQ(backup_files(), (QStringList{"a.dmp", "b.dmp", "last_crash", "x.dmp"}));
    EXPECT_EQ(read("crash_backup/x.dmp"), "new");
    EXPECT_EQ(read("crash_backup/b.dmp"), "b");
    EXPECT_TRUE(QDir(temp.file("sentry/reports")).exists());
    EXPECT_TRUE(QFile::exists(temp.file("sentry/notes.txt")));
    EXPECT_FALSE(QFile::exists(temp.file("sentry/a.dmp")));
    EXPECT_EQ(capture->count(spdlog::level::info, "Backing up crash data to: " + temp.file("crash_backup").toStdString()), 1);
}

TEST_F(CrashBackupTest, KeepsTheFiveNewestDumpsAndTheMarker)
{
    QDir().mkpath(temp.file("sentry"));
    for (int i = 0; i < 5; ++i)
        write(QStringLiteral("crash_backup/d%1.dmp").arg(i), "d", 10 + i);
    backup_crash_data(temp.path());
    EXPECT_EQ(backup_files().size(), 5);
    EXPECT_FALSE(capture->contains("dmp files in backup"));

    // Three more, newer than all: the three oldest (d2..d4 are older) go.
    for (int i = 0; i < 3; ++i)
        write(QStringLiteral("sentry/n%1.dmp").arg(i), "n", i);
    write("crash_backup/last_crash", "marker", 100);
    backup_crash_data(temp.path());
    EXPECT_EQ(capture->count(spdlog::level::info, "Found 8 dmp files in backup, removing oldest ones."), 1);
    EXPECT_EQ(backup_files(), (QStringList{"d0.dmp", "d1.dmp", "last_crash", "n0.dmp", "n1.dmp", "n2.dmp"}));
}

TEST_F(CrashBackupTest, BackupFolderThatCannotBeMadeMovesNothing)
{
    write("sentry/a.dmp");
    write("crash_backup", "a plain file");
    backup_crash_data(temp.path());
    EXPECT_EQ(capture->count(spdlog::level::err, "Could not create crash backup directory: "), 1);
    EXPECT_TRUE(QFile::exists(temp.file("sentry/a.dmp")));
    EXPECT_FALSE(capture->contains("Backing up crash data to:"));
}

// A move that fails keeps the dump where it was and also the earlier backup of
// the same name: nothing is deleted before the move succeeds.
TEST_F(CrashBackupTest, FailedMoveLosesNoDump)
{
    write("sentry/x.dmp", "new");
    // A folder of that name in the backup cannot be replaced by a file.
    QDir().mkpath(temp.file("crash_backup/x.dmp"));
    write("crash_backup/x.dmp/inside", "old");
    backup_crash_data(temp.path());
    EXPECT_EQ(capture->count(spdlog::level::err, "Could not move "), 1);
    EXPECT_EQ(read("sentry/x.dmp"), "new");
    EXPECT_EQ(read("crash_backup/x.dmp/inside"), "old");
}

} // namespace
