// The firmware update feature end to end on a Pimrose over the fake HID back
// end: the configured package updates the reader, steps come as translated
// transient values with raw counters, and the run's failures end the
// execution with their error number. The step filter on its own, from a table.
#include "firmwareupdatefeaturefixture.h"

#include "fakedecompressors.h"

#include "devicedrivers/orvane/hid/feature/updatestepfilter.h"

namespace orv::test::orvane {
namespace {

using fw::UpdateStepFilter;

// ---- The step filter ----

struct StepFilterRow
{
    // The step is given as the raw enum value, so a row can also hold a number outside the named
    // steps, such as 9.
    StepType type;
    std::optional<FwProgress> progress;
    // Whether accept returns a value here. The answer depends on the rows before this one, because
    // one filter sees them all.
    bool published;
};

// The rows form one sequence, not independent cases: each is judged against the step and
// percentage that the filter last let through. Moving or inserting a row can change what the later
// ones expect.
TEST(UpdateStepFilterTest, PublishesNewStepsAndChangedPercentagesWithTheRawCounters)
{
    // The percentage is current * 100 / total: 1 of 480 is about 0.2 and still counts as 0, while
    // 5 of 480 is about 1.04 and counts as 1, so the third row is published.
    const std::vector<StepFilterRow> rows{
        {StepType::DataTransfer, FwProgress{0, 480}, true},   // new step, 0 %
        {StepType::DataTransfer, FwProgress{1, 480}, false},  // still 0 %
        {StepType::DataTransfer, FwProgress{5, 480}, true},   // 1 %
        {StepType::DataTransfer, std::nullopt, false},        // same step, no progress
        {StepType::FurtherPreparation, std::nullopt, true},   // new step without progress
        {StepType::FurtherPreparation, FwProgress{0, 10}, true}, // its first percentage
        {StepType::FurtherPreparation, FwProgress{0, 10}, false},
        {StepType::SecondDataTransfer, FwProgress{3, 0}, true},  // total 0: 0 %, no fault
        {StepType::SecondDataTransfer, FwProgress{7, 0}, false},
        {StepType::InitDevice, std::nullopt, true},
        {StepType(9), std::nullopt, true}, // unknown step: published without a name
    };
    UpdateStepFilter filter;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Called once for each row, withheld ones included, because the call itself may move the
        // filter's state on.
        const auto value = filter.accept({rows[i].type, rows[i].progress});
        // Stops the test at the first mismatch, since the later rows rest on the state that this
        // one should have left.
        ASSERT_EQ(value.has_value(), rows[i].published);
        if (!value)
            continue;
        // For step 9 both sides are empty, so this comparison alone would not show that the name
        // is missing; the check after the loop does.
        EXPECT_EQ(value->stepName(), UpdateStepFilter::stepName(rows[i].type));
        // The counters must come back as they went in, not as a percentage: 3 of 0 stays 3 and 0.
        // A status without progress must not turn into one with 0 of 0.
        if (rows[i].progress)
            EXPECT_EQ(value->progress(),
                      (FirmwareUpdate_transient::Progress{rows[i].progress->current, rows[i].progress->total}));
        else
            EXPECT_FALSE(value->progress().has_value());
    }
    // A new run publishes its first status even when it repeats the last step.
    filter.reset();
    EXPECT_TRUE(filter.accept({StepType(9), std::nullopt}).has_value());
    EXPECT_TRUE(UpdateStepFilter::stepName(StepType(9)).isEmpty());
    // Two different steps share one name, so a list of names cannot tell them apart:
    // FeatureRun::stepNames would merge them if they followed each other directly.
    EXPECT_EQ(UpdateStepFilter::stepName(StepType::SecondDataTransfer),
              UpdateStepFilter::stepName(StepType::DataTransfer));
}

TEST_F(FirmwareUpdateFeatureTest, ConfiguredPackageUpdatesTheReaderWithTranslatedSteps)
{
    // Whether the reader takes an image in its bootloader, as it changes.
    std::vector<QVariant> descriptors;
    QObject::connect(device.get(), &Device::descriptorChanged, device.get(), [&](Device::DeviceFeature f) {
        if (f == Device::DF_FirmwareUpdate)
            descriptors.push_back(device->descriptor(f));
    });

    const auto run = execute(configFor(writePackage()));

    // execute waits for the first result and then 50 ms more, so a second result for the same run
    // would be counted here.
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    // Success also carries a number, 0, rather than an empty variant.
    EXPECT_EQ(run->executed.front().second, QVariant(0));
    EXPECT_EQ(run->stepNames(), (std::vector<QString>{"Prepare Update", "Transfer Data To Device", "Restart",
                                                      "Initialize device"}));
    // The transfer's statuses carry the raw block counters, one per whole percent at most.
    const quint32 blocks = (900 + 55) / 48;
    // For the 900 bytes, blocks is 955 / 48 in integer division, which is 19. One block is then
    // more than 5 percent, so each new count is also a new percentage and the filter has no reason
    // to drop it.
    std::vector<FirmwareUpdate_transient::Progress> counters;
    for (const auto& step : run->steps) {
        // Steps such as the preparation may come without counters and are left out.
        if (const auto progress = step.progress())
            counters.push_back(*progress);
    }
    // front and back below are undefined on an empty vector, so the test must end here if no
    // counters came.
    ASSERT_FALSE(counters.empty());
    EXPECT_EQ(counters.front(), (FirmwareUpdate_transient::Progress{0, blocks}));
    EXPECT_EQ(counters.back(), (FirmwareUpdate_transient::Progress{blocks, blocks}));
    // The counts 0 to 19 make 20 values at most; a longer list would mean that some count was
    // published twice.
    EXPECT_LE(counters.size(), std::size_t(blocks) + 1);
    // The reader runs the new firmware.
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
    // writePackage puts the version into the image as well as the manifest, and the reader takes
    // it from the image that it runs.
    EXPECT_EQ(simulator().info().versions.stm, 7u);
    EXPECT_EQ(simulator().info().versions.sys, 7u);
    EXPECT_EQ(simulator().mode(), sim::ReaderMode::Firmware);
    EXPECT_TRUE(device->isOpen());
    EXPECT_TRUE(device->hasFeature(Device::DF_FirmwareUpdate));
    // In the bootloader and out of it again, twice (the transfer and the ending).
    EXPECT_EQ(descriptors, (std::vector<QVariant>{QVariant(true), QVariant(false), QVariant(true), QVariant(false)}));
}

TEST_F(FirmwareUpdateFeatureTest, PackageUpdatesTheReaderWithoutStartingAnyDecompressor)
{
    // Set up before the run and kept until the end of the test, so the whole update falls within
    // its lifetime.
    const FakeDecompressors decompressors(temp.path());

    const auto run = execute(configFor(writePackage()));

    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    // Gives the empty list below its meaning: an update that never ran would not have started a
    // program either.
    EXPECT_EQ(simulator().info().versions.stm, 7u);
    EXPECT_EQ(decompressors.startedPrograms(), QStringList{});
}

struct FeatureFailureRow
{
    std::string name;
    // Runs right before the execution, on the device already open, so a row can write its package
    // or inject a fault at that moment. What it returns becomes the configuration.
    std::function<QVariant(FirmwareUpdateFeatureTest&)> arrange;
    FwError error;
    // Counted as a difference, because all rows share one reader. It is 0 throughout: these runs
    // end before the reader is sent to its bootloader.
    int reboots = 0;
};

// The rows run one after another on the same device, so each also shows that the run before it
// left the feature usable.
TEST_F(FirmwareUpdateFeatureTest, FailuresEndTheExecutionWithTheirNumber)
{
    const std::vector<FeatureFailureRow> rows{
        {"missing package", [](FirmwareUpdateFeatureTest& t) { return configFor(t.temp.fs_path() / "none.zip"); },
         FwError::CannotOpenFile, 0},
        {"non-local URL",
         [](FirmwareUpdateFeatureTest&) {
             // QUrl gives no local path for a scheme other than file, and the run ends with the
             // same error as for a missing package.
             return QVariant::fromValue(FirmwareUpdate_config{QUrl("https://example.invalid/u.zip"), false, false});
         },
         FwError::CannotOpenFile, 0},
        {"configuration of another type", [](FirmwareUpdateFeatureTest&) { return QVariant(42); },
         FwError::CannotOpenFile, 0},
        {"versions refused",
         [](FirmwareUpdateFeatureTest& t) {
             // This run has to use up the fault: the next row needs the versions answered again to
             // find that its image is already running.
             t.simulator().injectFault(sim::Fault::AckFailed, wire::Versions);
             return configFor(t.writePackage());
         },
         FwError::DeviceRequestFailed, 0},
        {"image the reader runs already",
         [](FirmwareUpdateFeatureTest& t) { return configFor(t.writePackage(2, "same.zip")); }, FwError::NoError,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int rebootsBefore = reader.reboots();
        const QVariant configuration = row.arrange(*this);

        const auto run = execute(configuration);

        ASSERT_EQ(run->executed.size(), 1u);
        // The flag is true exactly when the number is NoError. The last row therefore counts as a
        // success although nothing is transferred.
        EXPECT_EQ(run->executed.front().first, row.error == FwError::NoError);
        EXPECT_EQ(run->executed.front().second, QVariant(int(row.error)));
        EXPECT_EQ(reader.reboots() - rebootsBefore, row.reboots);
        // Checked without waiting, because a run that ends this early never closed the device for
        // a reboot.
        EXPECT_TRUE(device->isOpen());
        EXPECT_TRUE(device->hasFeature(Device::DF_FirmwareUpdate));
    }
    // The next good package then updates the reader.
    const auto run = execute(configFor(writePackage(9, "good.zip")));
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    // The count covers the whole test, so 1 also proves that none of the rows above transferred an
    // image.
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
}

TEST_F(FirmwareUpdateFeatureTest, HostilePackagesSendNothingAndTheNextGoodOneUpdates)
{
    struct HostileRow
    {
        std::string name;
        // Writes the faulty archive into the test's temporary directory and returns its path; each
        // row uses a file name of its own.
        std::function<std::filesystem::path(FirmwareUpdateFeatureTest&)> package;
        FwError error;
    };
    const std::vector<HostileRow> rows{
        {"cut short",
         [](FirmwareUpdateFeatureTest& t) {
             const auto path = t.writePackage(7, "cut.zip");
             // The fixed part of a ZIP local file header is 30 bytes long, so a file of 20 bytes
             // ends within it.
             EXPECT_TRUE(truncatePackage(path, 20)); // inside the first header
             return path;
         },
         FwError::InvalidPackage},
        {"image with another checksum",
         [](FirmwareUpdateFeatureTest& t) {
             // The manifest gets this image's checksum with the lowest bit flipped, which differs
             // from the real one whatever the bytes are. Revision and version suit the reader, so
             // the run gets as far as the checksum.
             const PackageBytes image = directImageBytes(900);
             FirmwarePackage package;
             package.manifest(
                 pimroseManifest({stmImage("STM", Revision, 7, "stm.bin", packageCrc32(image) ^ 1u)}));
             package.file("stm.bin", image);
             const auto path = t.temp.fs_path() / "crc.zip";
             EXPECT_TRUE(package.write(path));
             return path;
         },
         FwError::CrcMismatch},
        {"no manifest",
         [](FirmwareUpdateFeatureTest& t) {
             FirmwarePackage package;
             package.file("stm.bin", directImageBytes(900));
             const auto path = t.temp.fs_path() / "bare.zip";
             EXPECT_TRUE(package.write(path));
             return path;
         },
         FwError::InvalidPackage},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Forgets the frames of the opening and of earlier rows, so the two frame checks below
        // speak of this run alone.
        simulator().clearReceivedFrames();
        const auto run = execute(configFor(row.package(*this)));
        ASSERT_EQ(run->executed.size(), 1u);
        EXPECT_FALSE(run->executed.front().first);
        EXPECT_EQ(run->executed.front().second, QVariant(int(row.error)));
        // Neither a reboot request nor the start of a transfer went out: the package was rejected
        // while the reader was still running its firmware.
        EXPECT_TRUE(simulator().receivedFrames(wire::Reboot).empty());
        EXPECT_TRUE(simulator().receivedFrames(wire::BootloaderStart).empty());
        EXPECT_TRUE(device->isOpen());
        EXPECT_TRUE(device->hasFeature(Device::DF_FirmwareUpdate));
    }
    const auto run = execute(configFor(writePackage(7, "good.zip")));
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
}

TEST_F(FirmwareUpdateFeatureTest, FailedTransferLeavesTheBootloaderForTheNextUpdate)
{
    // Faults the checksum answer, which belongs to the end of a transfer. The image is sent but
    // never confirmed, and the reader stays in its bootloader.
    simulator().injectFault(sim::Fault::WrongChecksum, wire::BootloaderChecksum);
    auto run = execute(configFor(writePackage()));
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_EQ(run->executed.front().second, QVariant(int(FwError::FlashFailed)));
    EXPECT_EQ(simulator().mode(), sim::ReaderMode::Bootloader);
    // The next run needs an open device that offers the feature, and after the reboot into the
    // bootloader both may take a moment to return.
    ASSERT_TRUE(wait_for([&] { return device->isOpen() && device->hasFeature(Device::DF_FirmwareUpdate); }));

    // execute disconnects its listeners after each run, so the new object collects only this run's
    // steps and result.
    run = execute(configFor(writePackage()));

    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    // Already in the bootloader: no preparation step.
    EXPECT_EQ(run->stepNames(), (std::vector<QString>{"Transfer Data To Device", "Restart", "Initialize device"}));
    // Only the second run counts, as the first transfer was not confirmed.
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
    EXPECT_EQ(simulator().mode(), sim::ReaderMode::Firmware);
}

TEST_F(FirmwareUpdateFeatureTest, ReaderWithoutVersionsIsTakenAsRunningVersionZero)
{
    // The image of the version the reader runs (2) is no update for it...
    const auto same = configFor(writePackage(2, "same.zip"));
    // The same configuration serves both runs; between them only the reader's list of reports
    // changes.
    auto run = execute(same);
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    EXPECT_EQ(simulator().confirmedTransfers(), 0);

    // ...but is one for a reader that does not tell its versions.
    device->close();
    // Changed while the device is closed, so that the next opening meets the shorter list.
    auto reports = simulator().supportedReports();
    reports.removeAll(wire::Versions);
    simulator().setSupportedReports(reports);
    ASSERT_TRUE(device->open());
    // An empty list does not contain the versions report either. Without the isEmpty check the
    // wait could end before the reader's new list has arrived.
    ASSERT_TRUE(wait_for([&] {
        return device->hasFeature(Device::DF_FirmwareUpdate) && !device->supportedReportIds().isEmpty()
            && !device->supportedReportIds().contains(wire::Versions);
    }));
    // With the running version taken as 0, the image's version 2 is now newer and gets
    // transferred.
    run = execute(same);
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
}

TEST_F(FirmwareUpdateFeatureTest, RevisionChangingAtEveryBootEndsAfterThreeRepeatedRuns)
{
    // The image names no version, so the reader's versions stay as they were
    // and every repeated run takes the image again.
    simulator().setRevisionChange(sim::RevisionChange::ChangedEveryBoot);

    // The reader's revision gains a mark at every boot; the package has an
    // image for each.
    const auto run = execute(configFor(
        writePackage(7, "update.zip", {Revision, "STM32F411CE+", "STM32F411CE++", "STM32F411CE+++"}, false)));

    ASSERT_EQ(run->executed.size(), 1u);
    // The fourth run finds the revision changed once more but has no repeat left, so it fails like
    // a run that was given no repeatRun.
    EXPECT_EQ(run->executed.front().second, QVariant(int(FwError::RebootToBootloaderFailed)));
    // The first run and three repeated runs, each into the bootloader and back.
    EXPECT_EQ(simulator().confirmedTransfers(), 4);
    // Four runs with two reboots each make 8. The two closing reboots of a finished update are
    // missing, because every run ends at its revision check.
    EXPECT_EQ(reader.reboots(), 8);
}

TEST_F(FirmwareUpdateFeatureTest, PackageDeletedBeforeTheRepeatedRunEndsIt)
{
    // The changed revision is what causes a second run, and with it a second look at the package.
    simulator().setRevisionChange(sim::RevisionChange::ChangedOnce);
    const auto package = writePackage();
    // Gone by the time the reader is back from its bootloader.
    QObject::connect(&reader, &SimulatedHidReader::rebootStarted, &reader, [&] {
        // The first reboot leads into the bootloader and the second back out. By then the first
        // run has transferred its image, but the revision has not been compared yet.
        if (reader.reboots() == 2)
            std::filesystem::remove(package);
    });

    const auto run = execute(configFor(package));

    ASSERT_EQ(run->executed.size(), 1u);
    // The repeated run opens the package again by its path instead of reusing what the first run
    // read.
    EXPECT_EQ(run->executed.front().second, QVariant(int(FwError::CannotOpenFile)));
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
    // The first run stops at the revision check without its closing reboots, and the repeated one
    // fails before its own first reboot.
    EXPECT_EQ(reader.reboots(), 2);
}

} // namespace
} // namespace orv::test::orvane

namespace orv::test::orvane {
namespace {

// The feature of a reader with a network module: the main controller's image
// and the module's files of one package.
class EspFirmwareUpdateFeatureTest : public DirectFlashTest
{
public:
    void SetUp() override
    {
        // Replaces the report list that the base constructor set. This and the module's revision
        // field must be in place before openDevice, which reads the reader as it is then.
        simulator().setSupportedReports(sim::ReaderSimulator::espFirmwareReports());
        simulator().setDataField(devices::orvane::hid::DD_ESP_REVISION_NAME,
                                 sim::DataField::text("Network/Revision", "ESP32S3"));
        openDevice<EspTestDevice>(true);
        for (const auto& candidate : device->featureHandler().features()) {
            if (auto* update = dynamic_cast<fw::FirmwareUpdate*>(candidate.get())) {
                // The feature has an engine of its own, so the short pauses that openDevice gave
                // to the fixture's path do not reach it.
                update->engine().setFinishingPause(1ms);
                update->engine().setBootPollInterval(5ms);
            }
        }
        ASSERT_TRUE(wait_for([&] { return device->hasFeature(Device::DF_FirmwareUpdate); }));
    }

    TempDir temp;
};

TEST_F(EspFirmwareUpdateFeatureTest, ImageAndModuleFilesOfOnePackage)
{
    // The three files start at 1, 40 and 80 and count upwards, wrapping after 255, so exchanged
    // contents would show in the comparisons at the end.
    const PackageBytes image = directImageBytes(600);
    const PackageBytes boot = directImageBytes(300, 40);
    const PackageBytes app = directImageBytes(1200, 80);
    FirmwarePackage package;
    package.manifest(pimroseManifest({stmImage("STM", Revision, 7, "stm.bin", packageCrc32(image)),
                                      espImage("ESP32S3", 9,
                                               {espFile("boot.bin", packageCrc32(boot), 0x0),
                                                espFile("app.bin", packageCrc32(app), 0x10000)})}));
    package.file("stm.bin", image).file("boot.bin", boot).file("app.bin", app);
    const auto path = temp.fs_path() / "esp.zip";
    ASSERT_TRUE(package.write(path));
    std::optional<std::pair<bool, QVariant>> outcome;
    QObject::connect(device.get(), &Device::executed, device.get(),
                     [&](Device::DeviceFeature f, bool ok, const QVariant& result) {
                         if (f == Device::DF_FirmwareUpdate)
                             outcome.emplace(ok, result);
                     });

    device->setConfiguration(Device::DF_FirmwareUpdate,
                             QVariant::fromValue(devices::FirmwareUpdate_config{
                                 QUrl::fromLocalFile(QString::fromStdString(path.string())), false, false}));
    device->execute(Device::DF_FirmwareUpdate);

    // The optional stays empty until the device reports the end, whether that is a success or a
    // failure.
    ASSERT_TRUE(wait_for([&] { return outcome.has_value(); }, 30s));
    EXPECT_TRUE(outcome->first);
    EXPECT_EQ(outcome->second, QVariant(0));
    // Counts the main controller's image alone; the module's two files show in the announcements
    // below.
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
    // The regions come in the reverse of the manifest's order, the application before the boot
    // file. Their sizes are rounded up to multiples of 1024: 1200 bytes become 2048 and 300 become
    // 1024.
    EXPECT_EQ(simulator().espAnnouncements(),
              (std::vector<sim::EspRegion>{{0x10000, 2048}, {0x0, 1024}}));
    // Compares only the file's own length; what fills the rest of the announced region is left
    // open.
    EXPECT_EQ(simulator().espFlash(0x10000, 1200), QByteArray(reinterpret_cast<const char*>(app.data()), 1200));
    EXPECT_EQ(simulator().espFlash(0x0, 300), QByteArray(reinterpret_cast<const char*>(boot.data()), 300));
}

} // namespace
} // namespace orv::test::orvane
