// The application's firmware updater over a Pimrose on the fake HID back
// end: the update service on 127.0.0.1 offers "info.json" and a package, the
// updater checks, downloads and runs the device's firmware update feature.
#include "firmwareupdatefeaturefixture.h"
#include "httpsserver.h"

#include "foundation/device/firmwareupdatecache.h"
#include "foundation/device/firmwareupdater.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace orv::test::orvane {
namespace {

using foundation::device::FirmwareUpdateCache;
using updateservice::HttpsServer;
using foundation::device::FirmwareUpdater;
using UpdaterStatus = FirmwareUpdater::Status;

// Drives an update from catalogue lookup to the reader's restart and judges it by the updater's
// status, the server's request log and the reader's counters. SetUp publishes the catalogue and
// builds a cache on the server's origin, then an updater on that cache and the open device. A test
// must call servePackage before execute(), because SetUp routes the index alone. It then goes
// through checkAndWait, execute() and waitForEnd, and reads the results after the last of these.
// The catalogue offers version 7 throughout, while the package behind the fixed path decides what
// really reaches the reader.
const QString UpdaterIndexPath = QStringLiteral("/device-updates/info.json");
const QString UpdaterPackagePath = QStringLiteral("/device-updates/pimrose/fw-7.zip");

class FirmwareUpdaterEndToEndTest : public FirmwareUpdateFeatureTest
{
public:
    void SetUp() override
    {
        FirmwareUpdateFeatureTest::SetUp();
        ASSERT_TRUE(server.ready());
        // The catalogue offers the version the package's image names: the
        // reader reports its firmware as the Versions report's system version.
        const QJsonObject entry{{QStringLiteral("version"), QStringLiteral("7")},
                                {QStringLiteral("file"), QStringLiteral("pimrose/fw-7.zip")},
                                {QStringLiteral("release_notes"), QStringLiteral("Steadier readings")}};
        // The entry's file is relative to the index's folder: "pimrose/fw-7.zip" next to
        // /device-updates/info.json gives UpdaterPackagePath, the path servePackage fills.
        server.route(UpdaterIndexPath, QJsonDocument(QJsonObject{{QStringLiteral("pimRose"), entry}}).toJson());
        cache = std::make_unique<FirmwareUpdateCache>(server.origin());
        updater = std::make_unique<FirmwareUpdater>(*cache, *device);
    }

    void TearDown() override
    {
        // The updater was built on the cache and the device, so it goes first, then the cache, and
        // the base class takes down the device last.
        updater.reset();
        cache.reset();
        FirmwareUpdateFeatureTest::TearDown();
    }

    void servePackage(const std::filesystem::path& package)
    {
        QFile file(QString::fromStdString(package.string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Routing the same path again replaces the package for later downloads, which the table
        // test relies on for its rows.
        server.route(UpdaterPackagePath, file.readAll());
    }

    // Returns once the check has left CheckInProgress, whatever its result, so callers still
    // compare the status with CheckDone. The acknowledge() comes first so that a result left from
    // an earlier run is not taken for this one's.
    void checkAndWait()
    {
        updater->acknowledge();
        updater->check();
        ASSERT_TRUE(wait_for([&] { return updater->status() != UpdaterStatus::CheckInProgress; }));
    }

    // Gives false when neither end state is reached within 30 seconds. Success and Error both
    // count as an end, so a failing update shows at once instead of running into the timeout.
    bool waitForEnd() const
    {
        return wait_for([&] {
            return updater->status() == UpdaterStatus::Success || updater->status() == UpdaterStatus::Error;
        }, 30s);
    }

    QStringList stepNames() const
    {
        QStringList names;
        // Role 257 is Qt::UserRole + 1, under which this model gives a step's name; 258, read in
        // the success test, gives a flag that is true for the last step after a finished update.
        auto* steps = updater->steps_model_ptr();
        for (int row = 0; row < steps->rowCount(); ++row)
            names.append(steps->index(row).data(257).toString());
        return names;
    }

    HttpsServer server;
    std::unique_ptr<FirmwareUpdateCache> cache;
    std::unique_ptr<FirmwareUpdater> updater;
};

TEST_F(FirmwareUpdaterEndToEndTest, CheckDownloadAndUpdateEndInSuccess)
{
    servePackage(writePackage(7, "service.zip"));

    checkAndWait();
    EXPECT_EQ(updater->status(), UpdaterStatus::CheckDone);
    EXPECT_TRUE(updater->new_version_available());
    EXPECT_EQ(updater->version_no(), "7");
    EXPECT_EQ(updater->release_note(), "Steadier readings");

    updater->execute();
    // Read without waiting: execute() must have set the status before it returns, or waitForEnd
    // could see a state from before the run.
    EXPECT_EQ(updater->status(), UpdaterStatus::UpdateInProgress);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(updater->status(), UpdaterStatus::Success);
    EXPECT_EQ(updater->error(), FirmwareUpdater::NoError);
    // The exact list proves the order and that nothing is fetched twice: one index request by the
    // check, one package request by the update.
    EXPECT_EQ(server.requests(), (QStringList{UpdaterIndexPath, UpdaterPackagePath}));
    EXPECT_EQ(stepNames(), (QStringList{"Prepare Update", "Transfer Data To Device", "Restart", "Initialize device"}));
    auto* steps = updater->steps_model_ptr();
    EXPECT_TRUE(steps->index(steps->rowCount() - 1).data(258).toBool());
    // The reader runs the new firmware, and the updater sees that.
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
    // Polled, because the new version may reach the updater after the status has already turned to
    // Success.
    ASSERT_TRUE(wait_for([&] { return !updater->new_version_available(); }));
}

TEST_F(FirmwareUpdaterEndToEndTest, PackageForAnotherReferenceNumberEndsInUpdateFailed)
{
    // The checksum in the manifest is taken from these very bytes, so the package is consistent in
    // itself and the foreign reference number is left as the reason for refusal.
    const PackageBytes image = directImageBytes(900);
    FirmwarePackage package;
    package.manifest(
        pimroseManifest({stmImage("STM", Revision, 7, "stm.bin", packageCrc32(image))}, 7, "PMR-999-999"));
    package.file("stm.bin", image);
    const auto path = temp.fs_path() / "other.zip";
    ASSERT_TRUE(package.write(path));
    servePackage(path);

    checkAndWait();
    ASSERT_EQ(updater->status(), UpdaterStatus::CheckDone);
    updater->execute();
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(updater->status(), UpdaterStatus::Error);
    // UpdateFailed, not the NoFirmwareForDevice that the table test expects when no listed image
    // suits the reader.
    EXPECT_EQ(updater->error(), FirmwareUpdater::UpdateFailed);
    EXPECT_EQ(simulator().confirmedTransfers(), 0);
    EXPECT_EQ(reader.reboots(), 0);
    EXPECT_TRUE(device->isOpen());
}

TEST_F(FirmwareUpdaterEndToEndTest, EachPackageEndsWithItsOutcomeAndRebootsOnlyWhereItWrites)
{
    // A row holds a function rather than a finished package, since building one needs the
    // fixture's folder and may change the simulator. It runs when the row's turn comes, so the
    // revision change of the last row cannot touch the rows before it.
    struct PackageRow
    {
        std::string name;
        std::function<std::filesystem::path(FirmwareUpdaterEndToEndTest&)> package;
        UpdaterStatus status;
        FirmwareUpdater::UpdateError error;
        int transfers;
        int reboots;
    };
    // Puts stm.bin into the package even if the image list is empty, so such a row differs in its
    // manifest and not by a missing file.
    const auto packageOf = [](FirmwareUpdaterEndToEndTest& t, nlohmann::json images, const std::string& name) {
        const PackageBytes image = directImageBytes(900);
        FirmwarePackage package;
        package.manifest(pimroseManifest(std::move(images)));
        package.file("stm.bin", image);
        const auto path = t.temp.fs_path() / name;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(package.write(path));
        return path;
    };
    // The order of the rows matters, as they share one reader. Version 2 must come while the
    // reader still runs it; version 7 is then newer, and the last row needs 9 because the reader
    // has run 7 since the row before.
    const std::vector<PackageRow> rows{
        {"partition images only, for a reader without partitions",
         [&](FirmwareUpdaterEndToEndTest& t) {
             // Must be the same size that packageOf uses, or the checksum would not fit stm.bin
             // and the row would fail for another reason.
             const auto crc = packageCrc32(directImageBytes(900));
             return packageOf(t, {stmImage("STM_A", Revision, 9, "stm.bin", crc),
                                  stmImage("STM_B", Revision, 9, "stm.bin", crc)},
                              "partitions.zip");
         },
         UpdaterStatus::Error, FirmwareUpdater::NoFirmwareForDevice, 0, 0},
        {"empty image list",
         [&](FirmwareUpdaterEndToEndTest& t) { return packageOf(t, nlohmann::json::array(), "empty.zip"); },
         UpdaterStatus::Error, FirmwareUpdater::NoFirmwareForDevice, 0, 0},
        // Up to date: nothing is written, the reader keeps running, and the
        // update ends as a success.
        {"the image the reader runs", [](FirmwareUpdaterEndToEndTest& t) { return t.writePackage(2, "same.zip"); },
         UpdaterStatus::Success, FirmwareUpdater::NoError, 0, 0},
        // Into the bootloader and back, then the two closing reboots.
        {"a newer image", [](FirmwareUpdaterEndToEndTest& t) { return t.writePackage(7, "newer.zip"); },
         UpdaterStatus::Success, FirmwareUpdater::NoError, 1, 4},
        // The changed revision repeats the run, which finds the reader up to
        // date; the write before it keeps the closing reboots.
        {"a newer image after which the revision changes once",
         [](FirmwareUpdaterEndToEndTest& t) {
             t.simulator().setRevisionChange(sim::RevisionChange::ChangedOnce);
             return t.writePackage(9, "changing.zip", {Revision, std::string(Revision) + "+"});
         },
         UpdaterStatus::Success, FirmwareUpdater::NoError, 1, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The old updater goes before the cache it was built on is replaced. New objects for both
        // keep status and catalogue data held by them from carrying over into the next row.
        updater.reset();
        servePackage(row.package(*this));
        cache = std::make_unique<FirmwareUpdateCache>(server.origin());
        updater = std::make_unique<FirmwareUpdater>(*cache, *device);
        checkAndWait();
        ASSERT_EQ(updater->status(), UpdaterStatus::CheckDone);
        // The counters run on over the whole test, so each row is judged by the difference: the
        // last row starts 4 reboots and 1 transfer above the row before it and must add the same
        // again.
        const int rebootsBefore = reader.reboots();
        const int transfersBefore = simulator().confirmedTransfers();

        updater->execute();
        ASSERT_TRUE(waitForEnd());

        EXPECT_EQ(updater->status(), row.status);
        EXPECT_EQ(updater->error(), row.error);
        EXPECT_EQ(simulator().confirmedTransfers() - transfersBefore, row.transfers);
        EXPECT_EQ(reader.reboots() - rebootsBefore, row.reboots);
        // The closing reboots may still be under way when the update has ended, and the next row
        // needs an open device that offers the update feature again.
        ASSERT_TRUE(wait_for([&] { return device->isOpen() && device->hasFeature(Device::DF_FirmwareUpdate); }));
    }
}

} // namespace
} // namespace orv::test::orvane
