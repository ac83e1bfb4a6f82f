// The home controller over the device manager with the test driver plug-in:
// its singleton and properties, the protocol types of newly listed readers and
// the welcome options; the export of a log folder laid out in a temporary
// state folder.
#include "app/applog.h"
#include "scopedlogmanager.h"
#include "signalwait.h"
#include "tempdir.h"
#include "tests/device/testdevicelist.h"

#include "data/applicationsettings.h"
#include "homecontroller.h"
#include "update/softwareupdatehandler.h"

#include "foundation/util/ziphelper.h"
#include "filesizelimit.h"
#include "logcapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>


#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace home_controller_test {
namespace {

using orv::test::TestDeviceList;
using ProtocolType = data::ApplicationSettings::ProtocolType;

// The members are built in declaration order from the base class's temporary folder, and
// make_controller() then joins them into one controller. They are destroyed in reverse, so the
// controller, declared last, goes before the list, settings, update handler and log manager it was
// given.
class HomeControllerTest : public orv::test::TempDirTest
{
protected:
    // Runs after the member initialisers, so the scoped log manager already exists when the
    // application log is enabled.
    HomeControllerTest() { orv::test::enable_app_log(); }

    // Left to the tests instead of being done in the constructor, because some of them must
    // prepare the settings or list readers before the controller exists. A test that skips this
    // call works on a null controller.
    void make_controller()
    {
        controller = std::make_shared<HomeController>(list.manager, update_handler, *logs.manager, settings);
    }

    orv::test::ScopedLogManager logs{temp.fs_path() / "state"};
    TestDeviceList list;
    std::shared_ptr<data::ApplicationSettings> settings = std::make_shared<data::ApplicationSettings>();
    std::shared_ptr<update::SoftwareUpdateHandler> update_handler = std::make_shared<update::SoftwareUpdateHandler>();
    std::shared_ptr<HomeController> controller;
};

// The controller is reachable through create() only between its registration and its destruction.
TEST_F(HomeControllerTest, SingletonHandsOutTheRegisteredInstanceWhileItLives)
{
    make_controller();
    controller->register_qml_instance();
    QJSEngine engine;
    EXPECT_EQ(HomeController::create(nullptr, &engine), controller.get());
    // With C++ ownership the script engine's garbage collector leaves the object alone. Otherwise
    // it could delete what the shared pointer still owns.
    EXPECT_EQ(QJSEngine::objectOwnership(controller.get()), QJSEngine::CppOwnership);
    // The fixture's pointer is expected to be the last owner, so this destroys the controller.
    // create() must then give null and not the old address.
    controller.reset();
    EXPECT_EQ(HomeController::create(nullptr, &engine), nullptr);
}

// The properties are read by name through Qt's meta-object system. A renamed property or one of
// another pointer type converts to null and fails the comparison with the fixture's object.
TEST_F(HomeControllerTest, PropertiesShowTheSharedObjects)
{
    make_controller();
    EXPECT_EQ(controller->property("settings").value<data::ApplicationSettings*>(), settings.get());
    EXPECT_EQ(controller->property("update_handler").value<update::SoftwareUpdateHandler*>(), update_handler.get());
    EXPECT_EQ(controller->property("app_version").toString(), QCoreApplication::applicationVersion());
    auto* devices = controller->property("devices").value<device::TypedDeviceModel*>();
    // A fatal check, since the next line dereferences the pointer.
    ASSERT_NE(devices, nullptr);
    // The exposed list is a proxy, and it has to sit on the device manager's own model, not on a
    // copy.
    EXPECT_EQ(devices->sourceModel(), list.manager->device_model());
}

TEST_F(HomeControllerTest, WelcomeOptionsOfferOnlyTheSingleSampleReader)
{
    make_controller();
    const QVariantList options = controller->property("welcome_device_options").toList();
    // Fatal on a wrong size, because first() must not be called on an empty list.
    ASSERT_EQ(options.size(), 1);
    const QVariantMap option = options.first().toMap();
    EXPECT_EQ(option.value(QStringLiteral("name")), QVariant(QStringLiteral("Pimrose")));
    EXPECT_EQ(option.value(QStringLiteral("protocolType")).toInt(), 0);
    // Pins the shape of the option: a further key beside the name and the protocol type fails
    // here.
    EXPECT_EQ(option.size(), 2);
}

TEST_F(HomeControllerTest, HighlightRequestNamesTheDevice)
{
    // The second argument matches the number of readers that should be listed once the offer is
    // taken in. Without a listed reader, device_at(0) below would have nothing to return.
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-1"))}, 1));
    make_controller();
    QSignalSpy spy(controller.get(), &HomeController::device_highlight_requested);
    controller->highlight_device(list.device_at(0));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<orv::devices::Device*>(), list.device_at(0));
}


// Each offer repeats the readers already present and adds to them, so only the additions should
// reach the settings.
TEST_F(HomeControllerTest, ReadersListedLaterRecordTheirProtocolTypesOnce)
{
    // Set before the spy is attached, so that a change caused by this setup cannot enter the
    // signal count checked at the end.
    data::detail::use_available_protocol_types_for_tests(
        *settings, {ProtocolType::Pimrose, ProtocolType::Kelvant, ProtocolType::Fendrix});
    make_controller();
    QSignalSpy changes(settings.get(), &data::ApplicationSettings::known_protocol_types_changed);
    // Two readers listed in one insertion.
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-K")),
                            TestDeviceList::info(orv::test::testFendrixDriverUri, QStringLiteral("ORV-F"))},
                           2));
    // In the order the list inserted them.
    const QList<ProtocolType> first = settings->known_protocol_types();
    // Both orders are accepted for the pair. What was found is kept in "first", so the later check
    // can still demand that the order stays as it was.
    EXPECT_TRUE(first == (QList<ProtocolType>{ProtocolType::Kelvant, ProtocolType::Fendrix})
                || first == (QList<ProtocolType>{ProtocolType::Fendrix, ProtocolType::Kelvant}));
    // A single-sample reader adds its type; a second one of a kind adds nothing.
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-K")),
                            TestDeviceList::info(orv::test::testFendrixDriverUri, QStringLiteral("ORV-F")),
                            TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-P"))},
                           3));
    // ORV-K2 is a new reader of a kind already recorded, so the list grows to four while the known
    // types stay at three.
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-K")),
                            TestDeviceList::info(orv::test::testFendrixDriverUri, QStringLiteral("ORV-F")),
                            TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-P")),
                            TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-K2"))},
                           4));
    EXPECT_EQ(settings->known_protocol_types(), first + QList<ProtocolType>{ProtocolType::Pimrose});
    // One signal for each new type, even for two readers inserted together: Kelvant 1, Fendrix 1,
    // Pimrose 1 and the second Kelvant 0 make 3.
    EXPECT_EQ(changes.size(), 3);
}

// The counterpart of the test above with the order swapped: the reader is offered first and the
// controller is made afterwards. Kelvant is an available type here, so the empty result comes from
// the order alone.
TEST_F(HomeControllerTest, ReadersListedBeforeTheControllerAreNotRecorded)
{
    data::detail::use_available_protocol_types_for_tests(*settings, {ProtocolType::Pimrose, ProtocolType::Kelvant});
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-K"))}, 1));
    make_controller();
    EXPECT_TRUE(settings->known_protocol_types().isEmpty());
}

TEST(HomeControllerTypes, ReaderFamiliesMapToTheProtocolTypesTheyRun)
{
    using DeviceType = device::TypedDeviceModel::DeviceType;
    // The mapping is not one to one: Kelvant and KelvantAuto readers both run the Kelvant protocol
    // type. A new reader family needs its own row here to be covered.
    const std::vector<std::pair<DeviceType, ProtocolType>> cases{
        {DeviceType::Pimrose, ProtocolType::Pimrose},
        {DeviceType::Kelvant, ProtocolType::Kelvant},
        {DeviceType::KelvantAuto, ProtocolType::Kelvant},
        {DeviceType::Fendrix, ProtocolType::Fendrix},
    };
    // The streamed number tells which device type failed, as the loop shares one check between the
    // rows.
    for (const auto& [device_type, protocol_type] : cases)
        EXPECT_EQ(detail::protocol_type_of_device_type(device_type), protocol_type) << static_cast<int>(device_type);
}

// ---- Log export ----

class LogExportTest : public HomeControllerTest
{
protected:
    // The export tests need no preparation before the controller is made, so it is built here for
    // all of them.
    LogExportTest() { make_controller(); }

    // Maps a path relative to the log folder, such as "dumps/1234.dmp", to a full path. It does
    // not create anything.
    QString log_file(const QString& relative) const
    {
        return QDir(QString::fromStdString(logs.log_folder().string())).filePath(relative);
    }

    // Creates missing parent folders and replaces an existing file. The file is closed on return,
    // so the content is on disk before an export starts. A failed assertion leaves only this
    // helper, and the calling test runs on.
    static void write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    // An unreadable file gives a marker text instead of an empty array, so it cannot pass for an
    // empty file in a comparison.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // The archive's entries, unpacked into a new folder: relative path -> content.
    std::map<QString, QByteArray> unpacked(const QString& archive)
    {
        // The counter gives every call its own folder, "unpacked-1", then "unpacked-2", so entries
        // of an earlier archive cannot mix with those of a later one.
        const QString folder = temp.file(QStringLiteral("unpacked-%1").arg(++m_unpacks));
        QDir().mkpath(folder);
        // A non-fatal check, as fatal ones need a function returning void. If unpacking fails, the
        // map holds whatever reached the folder.
        EXPECT_TRUE(orv::foundation::util::ZipHelper(folder.toStdString()).inflate(archive.toStdString()));
        std::map<QString, QByteArray> entries;
        // Hidden files and subfolders are included so that an entry which should not be in the
        // archive shows up. A dump stored with its folder would appear as "dumps/1234.dmp".
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            entries[QDir(folder).relativeFilePath(path)] = read(path);
        }
        return entries;
    }

    // Returns the path as chosen, without a suffix the controller may append, and drops the
    // export's result. Callers judge by the files and the log.
    QString export_to(const QString& chosen)
    {
        const QString path = temp.file(chosen);
        controller->export_log_file(QUrl::fromLocalFile(path));
        return path;
    }

private:
    int m_unpacks = 0;
};

// On a full file system the export reports its failure, to a new name and
// over an earlier archive alike; the earlier archive keeps every byte and
// nothing is left beside it. With room again the export is whole.
TEST_F(LogExportTest, ExportToAFullFileSystemFailsAndKeepsTheEarlierArchive)
{
    write(log_file(QStringLiteral("last_crash")), "1");
    const QString earlier_file = temp.file(QStringLiteral("earlier.zip"));
    ASSERT_TRUE(controller->export_log_file(QUrl::fromLocalFile(earlier_file)));
    orv::test::expect_full_file_system_keeps_earlier_file(
        temp.path(), temp.file(QStringLiteral("new.zip")), earlier_file,
        [&](const QString& target) { return controller->export_log_file(QUrl::fromLocalFile(target)); });
    ASSERT_TRUE(controller->export_log_file(QUrl::fromLocalFile(temp.file(QStringLiteral("new.zip")))));
    EXPECT_EQ(unpacked(temp.file(QStringLiteral("new.zip"))).at(QStringLiteral("last_crash")), QByteArray("1"));
}

// Six files are laid out beside the live Pimrose.log, and four entries are expected. The text
// file, the hidden log and the file with the upper-case suffix stay out.
TEST_F(LogExportTest, ArchiveHoldsTheLogsDumpsAndCrashMarkerFlat)
{
    write(log_file(QStringLiteral("Pimrose.1.log")), "older log\n");
    write(log_file(QStringLiteral("last_crash")), "1");
    write(log_file(QStringLiteral("notes.txt")), "not a log");
    write(log_file(QStringLiteral(".hidden.log")), "hidden");
    write(log_file(QStringLiteral("dumps/1234.dmp")), "dump");
    write(log_file(QStringLiteral("dumps/readme.LOG")), "upper-case suffix");
    spdlog::get("orv.foundation")->info("marker line of this export");

    orv::test::LogCapture capture;
    const QString target = export_to(QStringLiteral("export"));
    // The chosen name "export" has no suffix, so the archive is found at "export.zip".
    const auto entries = unpacked(target + QStringLiteral(".zip"));
    std::set<QString> names;
    for (const auto& [name, content] : entries)
        names.insert(name);
    EXPECT_EQ(names, (std::set<QString>{QStringLiteral("Pimrose.log"), QStringLiteral("Pimrose.1.log"),
                                        QStringLiteral("last_crash"), QStringLiteral("1234.dmp")}));
    EXPECT_EQ(entries.at(QStringLiteral("1234.dmp")), QByteArray("dump"));
    EXPECT_EQ(entries.at(QStringLiteral("Pimrose.1.log")), QByteArray("older log\n"));
    // The loggers were flushed first: the live log holds what was logged just before.
    EXPECT_TRUE(entries.at(QStringLiteral("Pimrose.log")).contains("marker line of this export"));
    // One message per entry: two logs, the crash marker and the dump make 4. A skipped file must
    // not be announced either.
    EXPECT_EQ(capture.count(spdlog::level::info, "Adding to log export: "), 4);
    EXPECT_EQ(capture.count(spdlog::level::info,
                            "Adding to log export: " + log_file(QStringLiteral("dumps/1234.dmp")).toStdString()),
              1);
    EXPECT_EQ(capture.count(spdlog::level::warn, "Failed"), 0);
}

TEST_F(LogExportTest, ZipSuffixIsAppendedUnlessThePathEndsInLowerCaseZip)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    // Only the exact ending ".zip" is left as it is: "lower.zip" stays, while "upper.ZIP" becomes
    // "upper.ZIP.zip".
    for (const auto& c : {Case{"plain", "plain.zip"}, Case{"lower.zip", "lower.zip"},
                          Case{"upper.ZIP", "upper.ZIP.zip"}, Case{"mixed.Zip", "mixed.Zip.zip"}}) {
        SCOPED_TRACE(c.chosen);
        export_to(QString::fromLatin1(c.chosen));
        EXPECT_TRUE(QFileInfo(temp.file(QString::fromLatin1(c.written))).isFile());
        EXPECT_EQ(unpacked(temp.file(QString::fromLatin1(c.written))).count(QStringLiteral("Pimrose.log")), 1u);
    }
    // The archive must not also be left under the name without the appended suffix.
    EXPECT_FALSE(QFileInfo::exists(temp.file(QStringLiteral("upper.ZIP"))));
}

// The archive is flat, so a/crash.dmp and b/crash.dmp compete for the single name crash.dmp.
TEST_F(LogExportTest, SecondDumpOfOneNameIsLoggedAndSkipped)
{
    write(log_file(QStringLiteral("a/crash.dmp")), "first");
    write(log_file(QStringLiteral("b/crash.dmp")), "second");
    write(log_file(QStringLiteral("z/after.log")), "after");
    orv::test::LogCapture capture;
    const QString target = export_to(QStringLiteral("dumps.zip"));
    const auto entries = unpacked(target);
    ASSERT_EQ(entries.count(QStringLiteral("crash.dmp")), 1u);
    // Either content is right, because the order in which the folders are visited is not fixed.
    EXPECT_TRUE(entries.at(QStringLiteral("crash.dmp")) == "first" || entries.at(QStringLiteral("crash.dmp")) == "second");
    // The export went on after the failed copy.
    EXPECT_EQ(entries.count(QStringLiteral("after.log")), 1u);
    EXPECT_EQ(capture.count(spdlog::level::warn, "Failed to export log file."), 1);
    // The file error's number and text follow.
    EXPECT_EQ(capture.count(spdlog::level::warn, std::to_string(static_cast<int>(QFileDevice::CopyError)) + " "), 1);
}

using orv::test::ScopedFileSizeLimit;

TEST_F(LogExportTest, FailedArchiveWriteKeepsTheEarlierArchive)
{
    const QString target = export_to(QStringLiteral("kept.zip"));
    const QByteArray earlier = read(target);
    ASSERT_FALSE(earlier.isEmpty());

    // Two logs that do not compress, each small enough to be copied, together
    // too large for the archive.
    QByteArray noise(48 * 1024, Qt::Uninitialized);
    // Random bytes keep deflate from shrinking the logs. Writing the same bytes to both files does
    // not help it, since a ZIP archive compresses each entry on its own.
    for (auto& byte : noise)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    write(log_file(QStringLiteral("noise-1.log")), noise);
    write(log_file(QStringLiteral("noise-2.log")), noise);
    orv::test::LogCapture capture;
    {
        // Each log of 48 KiB stays below the limit of 64 KiB, but the two together need 96 KiB, so
        // copying succeeds and writing the archive fails. The inner scope lifts the limit before
        // the results are read.
        const ScopedFileSizeLimit limit(64 * 1024);
        export_to(QStringLiteral("kept.zip"));
    }
    EXPECT_EQ(capture.count(spdlog::level::warn, "Failed to deflate log file export directory."), 1);
    // No copy failed, which shows that the archive step was the one that hit the limit.
    EXPECT_EQ(capture.count(spdlog::level::warn, "Failed to export log file."), 0);
    EXPECT_EQ(read(target), earlier);
    // The wildcard also catches a partly written file left beside the archive under a longer name.
    EXPECT_EQ(QDir(temp.path()).entryList({QStringLiteral("kept.zip*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.zip")});
}

TEST_F(LogExportTest, UrlWithoutALocalFileWritesNothing)
{
    const QDir working = QDir::current();
    // Neither URL has a local path. Appending ".zip" to an empty path would create a file of that
    // name in the working folder, and Hidden is needed to see it.
    const QStringList before = working.entryList(QDir::Files | QDir::Hidden);
    orv::test::LogCapture capture;
    controller->export_log_file(QUrl(QStringLiteral("https://example.invalid/logs.zip")));
    controller->export_log_file(QUrl());
    EXPECT_EQ(working.entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(capture.count(spdlog::level::warn, "Log export needs a local file"), 2);
    // Both URLs are turned down before a single log is collected.
    EXPECT_EQ(capture.count(spdlog::level::info, "Adding to log export"), 0);
}

} // namespace
} // namespace home_controller_test
