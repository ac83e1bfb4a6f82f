/*
 * Checks load_fonts() through the log alone: each test points it at a folder and counts the
 * messages caught by the capture that SetUp() installs.
 */
#include "runui.h"

#include "logcapture.h"
#include "tempdir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

class LoadFontsTest : public orv::test::TempDirTest
{
protected:
    void SetUp() override
    {
        // Registering a name twice makes spdlog throw, so the logger is added only when absent,
        // and before the capture starts.
        if (!spdlog::get("app"))
            spdlog::register_logger(std::make_shared<spdlog::logger>("app"));
        capture = std::make_unique<orv::test::LogCapture>();
    }

    std::unique_ptr<orv::test::LogCapture> capture;
};

TEST_F(LoadFontsTest, MissingFolderAddsNothingAndLogsNothing)
{
    load_fonts(temp.file(QStringLiteral("nothing-here")));
    load_fonts(QStringLiteral(":/fonts"));
    EXPECT_FALSE(capture->contains("fonts"));
}

// Every file is tried; one that is no font is reported and the rest still load.
TEST_F(LoadFontsTest, FileThatIsNoFontIsReportedAndTheOthersAreTried)
{
    for (const char* name : {"a.ttf", "b.otf"}) {
        QFile file(temp.file(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no font");
    }
    // A subfolder is no font file. The total of 2 below shows that it is passed over without a
    // report.
    QDir().mkpath(temp.file(QStringLiteral("sub")));
    load_fonts(temp.path());
    EXPECT_EQ(capture->count(spdlog::level::err, "Failed to load fonts from " + temp.file("a.ttf").toStdString()), 1);
    EXPECT_EQ(capture->count(spdlog::level::err, "Failed to load fonts from " + temp.file("b.otf").toStdString()), 1);
    EXPECT_EQ(capture->count(spdlog::level::err, "Failed to load fonts from"), 2);
}

} // namespace
