// The home controller's device commands on the readout rig's real Pimrose
// device over the reader simulator: re-initialisation and the diagnostic
// report file.
#include "app/applog.h"
#include "filesizelimit.h"
#include "logcapture.h"
#include "readoutrig/readoutrig.h"
#include "scopedlogmanager.h"
#include "signalwait.h"

#include "devicediagnosticreport.h"
#include "devices/valuerecords.h"
#include "devices/version.h"
#include "foundation/version.h"
#include "foundation/device/devicemanager.h"
#include "homecontroller.h"
#include "tools/readersim/fault.h"
#include "tools/readersim/wire.h"
#include "update/softwareupdatehandler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace home_controller_rig_test {
namespace {

using orv::devices::AbsorbanceMeasurement_config;
using orv::devices::Device;
namespace sim = orv::tools::readersim;

// Each test gets its own rig, log manager, device manager and home controller, with the simulated
// reader opened in SetUp. Tests act through the controller and check what follows in three places:
// the device's signals, the frames the simulator received and the files in the rig's temporary
// folder.
class HomeControllerRigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orv::test::enable_app_log();
        rig.openReader();
        devices = std::make_shared<orv::foundation::device::DeviceManager>(
            orv::foundation::device::DeviceManager::Configuration{2, {}, QStringLiteral("ORV"), {}});
        controller = std::make_shared<HomeController>(devices, std::make_shared<update::SoftwareUpdateHandler>(),
                                                      *logs.manager, std::make_shared<data::ApplicationSettings>());
    }

    Device& device() const { return *rig.device; }

    QString path(const QString& name) const { return rig.temp.file(name); }

    // The marker text keeps a file that is missing or cannot be opened apart from an empty one in
    // the comparisons.
    static QByteArray read(const QString& file_path)
    {
        QFile file(file_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static void write(const QString& file_path, const QByteArray& content)
    {
        QFile file(file_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Waits for the end of the device's next execution of `feature`.
    bool wait_for_execution(QSignalSpy& executed, Device::DeviceFeature feature, int count = 1)
    {
        // Counts from the creation of the spy and skips other features, so the spy has to exist
        // before the command that starts the run; otherwise a quick execution could be missed and
        // the wait would fail.
        return orv::test::wait_for([&] {
            int seen = 0;
            for (const auto& arguments : executed)
                seen += arguments.at(0).value<Device::DeviceFeature>() == feature ? 1 : 0;
            return seen >= count;
        });
    }

    static bool last_ok(const QSignalSpy& executed, Device::DeviceFeature feature)
    {
        // Searches from the newest entry back, so a later run hides an earlier one. The result is
        // also false if the feature was not executed at all.
        for (auto it = executed.crbegin(); it != executed.crend(); ++it)
            if (it->at(0).value<Device::DeviceFeature>() == feature)
                return it->at(1).toBool();
        return false;
    }

    // The nine header lines of a report generated at `generated`.
    static QByteArray expected_header(const QString& generated)
    {
        // The comparisons cover every byte of this text: rules of 96 characters, CRLF line ends
        // and an empty ninth line before the report proper. Names and versions are read at run
        // time, so a new version does not break the tests.
        const QByteArray crlf("\r\n");
        return QByteArray(96, '=') + crlf + "Device Diagnostic Report" + crlf + QByteArray(96, '-') + crlf
            + "Generated:   " + generated.toLatin1() + crlf + "Application: "
            + QCoreApplication::applicationName().toLatin1() + " " + QCoreApplication::applicationVersion().toLatin1()
            + crlf + "Driver:      " + orv::devices::version().toLatin1() + crlf
            + "Foundation:      " + QByteArray(orv::foundation::version().data(),
                                                qsizetype(orv::foundation::version().size()))
            + crlf + QByteArray(96, '=') + crlf + crlf;
    }

    // The report's generation time, checked to be an ISO date-time of whole seconds.
    static QString generated_field(const QByteArray& report)
    {
        // Splitting at LF leaves the CR on each line. The time is on the fourth line, index 3,
        // after the 13 characters of the label and its padding.
        const QList<QByteArray> lines = report.split('\n');
        if (lines.size() < 4 || !lines.at(3).startsWith("Generated:   "))
            return {};
        QString text = QString::fromLatin1(lines.at(3).mid(13));
        text.chop(1); // the CR of the line end
        const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
        // Formatting the parsed time again must give the same text: a time that ends in
        // 10:20:30.123 comes back as 10:20:30, differs and yields an empty string, which the
        // callers assert against.
        return parsed.isValid() && parsed.toString(Qt::ISODate) == text ? text : QString();
    }

    // The rig comes first because logs is built from its temporary folder, and members are
    // destroyed in reverse order: the controller goes first, the rig with its device and folder
    // last.
    orv::test::ReadoutRig rig;
    orv::test::ScopedLogManager logs{rig.temp.fs_path() / "state"};
    std::shared_ptr<orv::foundation::device::DeviceManager> devices;
    std::shared_ptr<HomeController> controller;
};

// ---- Re-initialisation ----

TEST_F(HomeControllerRigTest, ReinitialisingKeepsAnExistingConfigurationAndCalibrates)
{
    AbsorbanceMeasurement_config chosen;
    // Rapid mode differs from what a run sets on an unconfigured device, as the next test shows,
    // so an overwritten configuration would be noticed.
    chosen.setWavelengths({device().descriptor(Device::DF_AbsorbanceMeasurement).value<QList<int>>().value(0)});
    chosen.setRapidModeEnabled(true);
    device().setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(chosen));
    const QVariant before = device().configuration(Device::DF_AbsorbanceMeasurement);
    // Calibrations are counted by trigger frames at the reader, so the last check shows that the
    // command reached it and not just that a signal was emitted.
    const auto calibrations = rig.received(sim::wire::AbsTrigger);
    QSignalSpy executed(&device(), &Device::executed);

    controller->reinitialize_device(&device());
    ASSERT_TRUE(wait_for_execution(executed, Device::DF_Calibration));
    EXPECT_TRUE(last_ok(executed, Device::DF_Calibration));
    EXPECT_EQ(device().configuration(Device::DF_AbsorbanceMeasurement), before);
    EXPECT_GT(rig.received(sim::wire::AbsTrigger), calibrations);
}

TEST_F(HomeControllerRigTest, ReinitialisingWithoutConfigurationOffersEveryWavelengthInAutoMode)
{
    // The run fills in a configuration only where there is none, so the device must start without
    // one.
    ASSERT_FALSE(device().configuration(Device::DF_AbsorbanceMeasurement).isValid());
    const QList<int> offered = device().descriptor(Device::DF_AbsorbanceMeasurement).value<QList<int>>();
    ASSERT_FALSE(offered.isEmpty());
    QSignalSpy executed(&device(), &Device::executed);

    controller->reinitialize_device(&device());
    // Read without waiting: the configuration has to be in place when the command returns, not
    // just when the calibration ends.
    const auto configuration =
        device().configuration(Device::DF_AbsorbanceMeasurement).value<AbsorbanceMeasurement_config>();
    EXPECT_EQ(configuration.wavelengths(), offered);
    EXPECT_TRUE(configuration.isAutoModeEnabled());
    EXPECT_FALSE(configuration.isRapidModeEnabled());
    ASSERT_TRUE(wait_for_execution(executed, Device::DF_Calibration));
    EXPECT_TRUE(last_ok(executed, Device::DF_Calibration));
}

// A person starts the re-initialisation with a cuvette still in the slot: the
// driver's request to empty the slot is declined, nothing is calibrated and
// the run ends with the request's text. With the cuvette taken out, the next
// run calibrates.
TEST_F(HomeControllerRigTest, CuvetteInsideStopsTheRunWithTheDriversRequestEmptySlotCalibrates)
{
    // The device learns of a change in the simulator through the reader's messages, so the test
    // waits for the device's view of the slot before it goes on.
    const auto slot_is = [&](orv::devices::SlotStatus status) {
        return orv::test::wait_for([&] {
            return device().descriptor(Device::DF_PlateDetection).value<orv::devices::SlotStatus>() == status;
        });
    };
    rig.simulator.insertCuvette();
    ASSERT_TRUE(slot_is(orv::devices::SlotStatus::Occupied));
    QSignalSpy asked(&device(), &Device::actionRequired);
    QSignalSpy confirmed(&device(), &Device::actionConfirmed);
    QSignalSpy executed(&device(), &Device::executed);
    QSignalSpy ended(controller.get(), &HomeController::device_reinitialized);
    const auto calibrations = rig.received(sim::wire::AbsTrigger);

    controller->reinitialize_device(&device());
    ASSERT_TRUE(orv::test::wait_for_count(ended));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().at(1).toString(), QStringLiteral("com.orvane-action-ensure-empty-slot"));
    EXPECT_EQ(ended.first().at(0).value<Device*>(), &device());
    EXPECT_FALSE(ended.first().at(1).toBool());
    EXPECT_EQ(ended.first().at(2).toString(), QStringLiteral("com.orvane-action-ensure-empty-slot"));
    EXPECT_FALSE(last_ok(executed, Device::DF_Calibration));
    // Absence can only be checked after a pause: a late confirmation, calibration frame or second
    // end signal would otherwise arrive after the checks.
    orv::test::settle_quietly();
    EXPECT_TRUE(confirmed.isEmpty());
    EXPECT_EQ(rig.received(sim::wire::AbsTrigger), calibrations);
    EXPECT_EQ(ended.size(), 1);

    rig.simulator.removeCuvette();
    ASSERT_TRUE(slot_is(orv::devices::SlotStatus::Empty));
    controller->reinitialize_device(&device());
    ASSERT_TRUE(orv::test::wait_for_count(ended, 2));
    EXPECT_TRUE(ended.at(1).at(1).toBool());
    EXPECT_EQ(ended.at(1).at(2).toString(), QString());
    EXPECT_TRUE(last_ok(executed, Device::DF_Calibration));
    EXPECT_EQ(asked.size(), 1);
    // The baseline dates from before the declined run, which left the count unchanged, so the
    // increase belongs to the second run alone.
    EXPECT_GT(rig.received(sim::wire::AbsTrigger), calibrations);
}

// A second start while one runs leaves one report of the end.
TEST_F(HomeControllerRigTest, StartingTwiceReportsTheEndOnce)
{
    QSignalSpy ended(controller.get(), &HomeController::device_reinitialized);
    controller->reinitialize_device(&device());
    controller->reinitialize_device(&device());
    ASSERT_TRUE(orv::test::wait_for_count(ended));
    EXPECT_TRUE(ended.first().at(1).toBool());
    orv::test::settle_quietly();
    EXPECT_EQ(ended.size(), 1);
}

TEST_F(HomeControllerRigTest, ReinitialisingNoDeviceDoesNothing)
{
    controller->reinitialize_device(nullptr);
    orv::test::settle_quietly();
    // An unconfigured device gets a configuration from a run, so one that is still unset shows
    // that no run began.
    EXPECT_FALSE(device().configuration(Device::DF_AbsorbanceMeasurement).isValid());
}

// ---- Diagnostic reports ----

TEST_F(HomeControllerRigTest, SuccessfulRunWritesTheHeaderAndTheReportBytes)
{
    QSignalSpy executed(&device(), &Device::executed);
    orv::test::LogCapture capture;
    ASSERT_TRUE(controller->run_device_diagnostics(&device(), QUrl::fromLocalFile(path(QStringLiteral("report.txt")))));
    ASSERT_TRUE(wait_for_execution(executed, Device::DF_Diagnostics));
    ASSERT_TRUE(last_ok(executed, Device::DF_Diagnostics));
    const QByteArray bytes = device().descriptor(Device::DF_Diagnostics).toByteArray();
    ASSERT_FALSE(bytes.isEmpty());

    const QByteArray written = read(path(QStringLiteral("report.txt")));
    // The generation time cannot be known beforehand, so it is taken from the file, checked for
    // its form and put into the expected header; the rest is then compared byte for byte.
    const QString generated = generated_field(written);
    ASSERT_FALSE(generated.isEmpty()) << written.left(600).toStdString();
    EXPECT_EQ(written, expected_header(generated) + bytes);
    EXPECT_EQ(capture.count(spdlog::level::info, "\n============= DEVICE DIAGNOSTIC REPORT =============\n"
                                                     + bytes.toStdString()
                                                     + "\n============= DEVICE DIAGNOSTIC REPORT ============="),
              1);
}

TEST_F(HomeControllerRigTest, FailedRunEndsWithTheErrorBlock)
{
    // The reader reports an error in its status and then refuses to read its fields.
    auto status = rig.simulator.status();
    status.error = 4;
    rig.simulator.setStatus(status);
    // The device has to know of the error before the run starts, since the expected block is built
    // from the code and ids it reports.
    ASSERT_TRUE(orv::test::wait_for([&] { return device().errorCode() != 0; }));
    rig.simulator.injectFault(sim::Fault::AckFailed, sim::wire::DataRead, -1);
    QSignalSpy executed(&device(), &Device::executed);
    orv::test::LogCapture capture;

    ASSERT_TRUE(controller->run_device_diagnostics(&device(), QUrl::fromLocalFile(path(QStringLiteral("failed")))));
    ASSERT_TRUE(wait_for_execution(executed, Device::DF_Diagnostics));
    ASSERT_FALSE(last_ok(executed, Device::DF_Diagnostics));

    const QByteArray written = read(path(QStringLiteral("failed.txt")));
    // The block begins with a line end of its own, has a rule of 98 characters where the header
    // has 96, and ends without a line end.
    const QByteArray block = "\r\n" + QByteArray(98, '=') + "\r\n"
        + "An error occurred while collecting the device diagnostics report.\r\n"
        + "Code:                  0x" + QByteArray::number(device().errorCode(), 16) + "\r\n"
        + "Error TrId:            " + device().errorTrId().toLatin1() + "\r\n"
        + "Additional Error TrId: " + device().errorAdditionalInfoTrId().toLatin1();
    const QString generated = generated_field(written);
    ASSERT_FALSE(generated.isEmpty());
    EXPECT_EQ(written, expected_header(generated) + device().descriptor(Device::DF_Diagnostics).toByteArray() + block);
    EXPECT_FALSE(written.endsWith("\r\n"));
    // Without this an empty id on both sides would also compare equal.
    EXPECT_FALSE(device().errorTrId().isEmpty());
    EXPECT_EQ(capture.count(spdlog::level::warn, "Failed to retrieve device diagnostics report."), 1);
    EXPECT_EQ(capture.count("DEVICE DIAGNOSTIC REPORT"), 0);
}

TEST(DiagnosticErrorBlock, LabelsLineUpTheirValues)
{
    const QByteArray block = diagnostic_error_block(0x8004, QStringLiteral("id"), QStringLiteral("more"));
    const QList<QByteArray> lines = block.split('\n');
    // Six pieces: the leading line end leaves a lone CR at index 0, then come the rule, the
    // sentence and the three labelled lines. No line end follows the last of them, which is why it
    // has no CR while the code line has one.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(3), "Code:                  0x8004\r");
    // The longest label, "Additional Error TrId:", has 22 characters and one space follows it, so
    // all three values start at column 23.
    EXPECT_EQ(lines.at(3).indexOf("0x"), 23);
    EXPECT_EQ(lines.at(4).indexOf("id"), 23);
    EXPECT_EQ(lines.at(5).indexOf("more"), 23);
    EXPECT_EQ(lines.at(5), "Additional Error TrId: more");
}

TEST_F(HomeControllerRigTest, ResultOfAnotherFeatureLeavesTheReportAlone)
{
    const QString target = path(QStringLiteral("pending.txt"));
    write(target, "earlier report");
    // The paused reader holds the diagnostics back, so the run is still waiting when the other
    // results are emitted.
    rig.simulator.setPaused(true);
    QSignalSpy executed(&device(), &Device::executed);
    ASSERT_TRUE(controller->run_device_diagnostics(&device(), QUrl::fromLocalFile(target)));
    // Emitted by hand, as if the device had finished something else, once with success and once
    // without. wait_for_execution further down filters by feature, so these two do not end its
    // wait.
    emit device().executed(Device::DF_Calibration, true, QVariant(true));
    emit device().executed(Device::DF_AbsorbanceMeasurement, false);
    EXPECT_EQ(read(target), "earlier report");

    rig.simulator.setPaused(false);
    ASSERT_TRUE(wait_for_execution(executed, Device::DF_Diagnostics));
    const QByteArray written = read(target);
    EXPECT_TRUE(written.startsWith(QByteArray(96, '=') + "\r\nDevice Diagnostic Report\r\n"));
    EXPECT_TRUE(written.endsWith(device().descriptor(Device::DF_Diagnostics).toByteArray()));
}

// A report that arrives when the file system is full is not written: an
// earlier report of that name keeps every byte, and no file is left beside it.
TEST_F(HomeControllerRigTest, ReportOnAFullFileSystemKeepsTheEarlierReport)
{
    const QString earlier_file = path(QStringLiteral("earlier.txt"));
    write(earlier_file, "earlier report");
    const QDir folder(rig.temp.path());
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& target : {path(QStringLiteral("new.txt")), earlier_file}) {
        SCOPED_TRACE(target.toStdString());
        // Pausing keeps the report from arriving until the file system is full; the run itself
        // starts while there is still room.
        rig.simulator.setPaused(true);
        QSignalSpy executed(&device(), &Device::executed);
        ASSERT_TRUE(controller->run_device_diagnostics(&device(), QUrl::fromLocalFile(target)));
        {
            // The scope ends before the files are checked, so the full state covers just the
            // arrival and writing of the report.
            const orv::test::FullFileSystem full;
            rig.simulator.setPaused(false);
            ASSERT_TRUE(wait_for_execution(executed, Device::DF_Diagnostics));
        }
        EXPECT_EQ(read(earlier_file), "earlier report");
        // For new.txt this shows that no file appeared, for earlier.txt that no temporary file,
        // hidden or not, was left behind.
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), before);
    }
}

TEST_F(HomeControllerRigTest, WaitingRunKeepsTheEarlierReportAndLeavesNoTemporaryFile)
{
    const QString target = path(QStringLiteral("kept.txt"));
    write(target, "earlier report");
    const QDir folder(rig.temp.path());
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
    rig.simulator.setPaused(true);
    ASSERT_TRUE(controller->run_device_diagnostics(&device(), QUrl::fromLocalFile(target)));
    orv::test::settle_quietly();
    EXPECT_EQ(read(target), "earlier report");

    // The controller goes while the run is still waiting, which must neither touch the target nor
    // leave a file behind.
    controller.reset();
    EXPECT_EQ(read(target), "earlier report");
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), before);
    // The result that comes after the controller went finds no one to write it.
    QSignalSpy executed(&device(), &Device::executed);
    rig.simulator.setPaused(false);
    ASSERT_TRUE(wait_for_execution(executed, Device::DF_Diagnostics));
    EXPECT_EQ(read(target), "earlier report");
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), before);
}

TEST_F(HomeControllerRigTest, TxtSuffixIsAppendedUnlessThePathEndsInLowerCaseTxt)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    // The check is case-sensitive: lower.txt is kept as it is, while upper.TXT does not count as
    // having the suffix and becomes upper.TXT.txt.
    for (const auto& c : {Case{"plain", "plain.txt"}, Case{"lower.txt", "lower.txt"},
                          Case{"upper.TXT", "upper.TXT.txt"}}) {
        SCOPED_TRACE(c.chosen);
        QSignalSpy executed(&device(), &Device::executed);
        ASSERT_TRUE(controller->run_device_diagnostics(
            &device(), QUrl::fromLocalFile(path(QString::fromLatin1(c.chosen)))));
        ASSERT_TRUE(wait_for_execution(executed, Device::DF_Diagnostics));
        EXPECT_TRUE(read(path(QString::fromLatin1(c.written))).startsWith(QByteArray(96, '=')));
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("upper.TXT"))));
}

TEST_F(HomeControllerRigTest, RefusedRunsReturnFalse)
{
    write(path(QStringLiteral("a-file")), "x");
    orv::test::LogCapture capture;
    // These frames serve as the sign of a started run; their number must not change for any of the
    // three refused calls.
    const auto starts = rig.received(sim::wire::DataFields);
    EXPECT_FALSE(controller->run_device_diagnostics(nullptr, QUrl::fromLocalFile(path(QStringLiteral("r.txt")))));
    EXPECT_FALSE(controller->run_device_diagnostics(&device(), QUrl(QStringLiteral("https://example.invalid/r.txt"))));
    // The null device and the URL that is not a local file are refused before a file is opened, so
    // the warning is logged for the third call alone.
    EXPECT_EQ(capture.count(spdlog::level::warn, "Failed to open device diagnostic export file."), 0);
    // Below a regular file no file can be made.
    EXPECT_FALSE(controller->run_device_diagnostics(
        &device(), QUrl::fromLocalFile(path(QStringLiteral("a-file/report.txt")))));
    EXPECT_EQ(capture.count(spdlog::level::warn, "Failed to open device diagnostic export file."), 1);
    orv::test::settle_quietly();
    EXPECT_EQ(rig.received(sim::wire::DataFields), starts);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("r.txt"))));
}

} // namespace
} // namespace home_controller_rig_test
