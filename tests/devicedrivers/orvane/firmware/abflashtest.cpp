// The A/B partition path: its decisions from tables, and whole updates of a
// Pimrose whose simulated reader has two image partitions, through the
// firmware update feature and through the engine, with every failure the
// reader can show.
#include "firmwareupdatefeaturefixture.h"

#include "devicedrivers/orvane/hid/feature/fwupdateabflash.h"
#include "devicedrivers/orvane/hid/feature/fwupdateabflash_p.h"
#include "devicedrivers/orvane/hid/report/request/flash.h"
#include "devicedrivers/orvane/hid/report/request/flashblob.h"

namespace orv::test::orvane {
namespace {

using AbPrivate = fw::FwUpdateABFlashPrivate;
using AbCode = devices::orvane::hid::report::Report::ReturnCode;
using FieldValue = devices::orvane::hid::report::request::DataFields::Value;
using devices::orvane::hid::report::request::FlashBlob;

// ---- Decisions ----

struct CounterRow
{
    // Shown by SCOPED_TRACE, so a failing row can be told from the others.
    std::string name;
    AbCode readCode;
    // What the field read delivered. It can hold a value even when the read code says the read
    // failed, and the code must win then.
    std::optional<FieldValue> value;
    // The quint32 type matters here, since both the largest value and 0 are valid counters, so
    // only an empty optional can mean that there is none.
    std::optional<quint32> counter; // empty: the run ends
    // Compared only when the row expects no counter; it stays empty in the rows that yield one.
    std::string warning;
};

// The read code is judged before the value: a failed read ends the run even though it carries a 5.
// An acknowledged read without a value counts as 0, while an acknowledged value of another type
// than integer is a parse failure and is not converted, not even the text "7" or the float 7.0.
TEST(AbFlashDecisionTest, UpdateCounterFromTheFieldRead)
{
    const std::vector<CounterRow> rows{
        {"integer", AbCode::Ok, FieldValue(quint32(5)), 5u, ""},
        {"largest integer", AbCode::Ok, FieldValue(quint32(4294967295u)), 4294967295u, ""},
        {"field not listed, read acknowledged", AbCode::Ok, std::nullopt, 0u, ""},
        {"read refused", AbCode::Failed, FieldValue(quint32(5)), std::nullopt, "Failed to read update counter."},
        {"read timed out", AbCode::Timeout, std::nullopt, std::nullopt, "Failed to read update counter."},
        {"text", AbCode::Ok, FieldValue(std::string("7")), std::nullopt, "Failed to parse update counter."},
        {"float", AbCode::Ok, FieldValue(7.0f), std::nullopt, "Failed to parse update counter."},
        {"bool", AbCode::Ok, FieldValue(true), std::nullopt, "Failed to parse update counter."},
        {"bytes", AbCode::Ok, FieldValue(std::vector<quint8>{7}), std::nullopt, "Failed to parse update counter."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto counter = AbPrivate::updateCounter(row.readCode, row.value);
        // Stops here when one side is empty, because the branches below dereference both optionals
        // or ask for the error.
        ASSERT_EQ(counter.has_value(), row.counter.has_value());
        if (counter)
            EXPECT_EQ(*counter, *row.counter);
        else
            EXPECT_EQ(counter.error(), row.warning);
    }
    // The next counter is the old one plus one in 32 bits, so 5 gives 6 and 4294967295 rolls over
    // to 0 instead of failing.
    EXPECT_EQ(AbPrivate::nextUpdateCounter(5), 6u);
    EXPECT_EQ(AbPrivate::nextUpdateCounter(4294967295u), 0u);
}

// The path reads a partition's running state from needs_reboot_to_bootloader, so `active` is
// stored there. The members not set here play no part in the decisions tested below.
AbPrivate::Location abLocation(quint8 slot, devices::orvane::hid::flash_location_type type, bool active)
{
    AbPrivate::Location location;
    location.slot_index = slot;
    location.type = type;
    location.needs_reboot_to_bootloader = active;
    return location;
}

TEST(AbFlashDecisionTest, ActiveAndDormantLocations)
{
    using namespace devices::orvane::hid;
    // The first entry is the image for partition A and the second the one for partition B, as
    // onlyA and its row show. The third stays empty in both sets.
    fw::FwUpdateABFlash::ValidUpdates both{fw::FwUpdate::STMUpdate{}, fw::FwUpdate::STMUpdate{}, std::nullopt};
    fw::FwUpdateABFlash::ValidUpdates onlyA{fw::FwUpdate::STMUpdate{}, std::nullopt, std::nullopt};
    // Flagged like a running partition on purpose: only locations of an image type may be chosen,
    // so slot 0 must not turn up in a result.
    const auto boot = abLocation(0, FLASH_LOCATION_BOOTLOADER, true);
    const auto misc = abLocation(3, FLASH_LOCATION_MISC, false);

    struct Row
    {
        std::string name;
        AbPrivate::Locations locations;
        // A reference, so `both` and `onlyA` have to outlive the rows.
        const fw::FwUpdateABFlash::ValidUpdates& updates;
        std::optional<quint8> active;
        // Empty when no unflagged image location exists, and also when one exists but the package
        // has no image for it.
        std::optional<quint8> dormant;
    };
    const auto runningA = abLocation(1, FLASH_LOCATION_IMAGE_A, true);
    const auto dormantA = abLocation(1, FLASH_LOCATION_IMAGE_A, false);
    const auto runningB = abLocation(2, FLASH_LOCATION_IMAGE_B, true);
    const auto dormantB = abLocation(2, FLASH_LOCATION_IMAGE_B, false);
    // When two image locations are flagged, the later one in the list is the active one and the
    // earlier is not taken as dormant. With slots 1 and 2 flagged the result is active 2 and no
    // dormant; an added unflagged slot 4 then becomes the dormant one. With only an STM_A image,
    // dormant slot 2 is of type B and finds no image, so the result is empty.
    const std::vector<Row> rows{
        {"A runs, B dormant", {boot, runningA, dormantB, misc}, both, 1, 2},
        {"B runs, A dormant", {boot, dormantA, runningB}, both, 2, 1},
        {"A runs, only an STM_A image", {runningA, dormantB}, onlyA, 1, std::nullopt},
        {"both flagged: the later counts", {runningA, runningB}, both, 2, std::nullopt},
        {"a third image location", {runningA, runningB, abLocation(4, FLASH_LOCATION_IMAGE_B, false)}, both, 2, 4},
        {"no image locations", {boot, misc}, both, std::nullopt, std::nullopt},
        {"empty map", {}, both, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto active = AbPrivate::activeImageLocation(row.locations);
        // Ends the test before an empty optional could be dereferenced.
        ASSERT_EQ(active.has_value(), row.active.has_value());
        if (active)
            EXPECT_EQ(active->slot_index, *row.active);
        // Takes the whole map rather than the active location found above, so the two decisions
        // are checked independently of each other.
        const auto dormant = AbPrivate::dormantLocation(row.locations, row.updates);
        ASSERT_EQ(dormant.has_value(), row.dormant.has_value());
        if (dormant)
            EXPECT_EQ(dormant->slot_index, *row.dormant);
    }
}

// ---- Updates of a reader with two partitions ----

constexpr std::uint32_t AbImageBytes = 900;
// Larger than the image with its padding, so a written location ends in bytes that still read
// 0xFF.
constexpr std::uint32_t AbLocationBytes = 4096;

// The last argument differs by partition as well as by version: version 7 gives 8 for A and 107
// for B, version 8 gives 9 and 108. An image written to the wrong partition, or left from the
// update before, can thus be told apart by its bytes.
PackageBytes abImage(bool partitionB, std::uint32_t version)
{
    return versionedImage(version, AbImageBytes, quint8((partitionB ? 100 : 1) + version));
}

// Runs updates against a simulated reader that starts with slot 1 active, slot 2 dormant and an
// update counter of 5. The helpers are public because the failure rows call them through a plain
// AbFlashTest reference, which protected access would not allow from a derived test class.
class AbFlashTest : public FirmwareUpdateFeatureTest
{
public:
    void arrangeReader() override
    {
        simulator().setFlashLocations(sim::ReaderSimulator::abFlashLocations(AbLocationBytes));
        // The first successful update therefore has to send and store 6.
        simulator().setDataField(sim::wire::UpdateCounterField, sim::DataField::integer("Firmware/Update counter", 5));
        // Rebooting into the other partition keeps the firmware's ids.
        reader.setRebootPause(20ms);
    }

    // A package with an image per partition (as asked) of `version`.
    std::filesystem::path writeAbPackage(std::uint32_t version, const std::string& name, bool withA = true,
                                         bool withB = true, nlohmann::json extraImages = nlohmann::json::array(),
                                         std::vector<std::pair<std::string, PackageBytes>> extraFiles = {})
    {
        // Built from scratch on each call, so calling again with the same name replaces the
        // earlier package.
        FirmwarePackage package;
        for (auto& [file, bytes] : extraFiles)
            package.file(file, std::move(bytes));
        // The extra images come first in the manifest, ahead of STM_A and STM_B.
        nlohmann::json images = std::move(extraImages);
        if (withA) {
            // abImage gives the same bytes for the same arguments, so the checksum in the manifest
            // fits the file added next.
            images.push_back(stmImage("STM_A", Revision, version, "a.bin", packageCrc32(abImage(false, version))));
            package.file("a.bin", abImage(false, version));
        }
        if (withB) {
            images.push_back(stmImage("STM_B", Revision, version, "b.bin", packageCrc32(abImage(true, version))));
            package.file("b.bin", abImage(true, version));
        }
        package.manifest(pimroseManifest(images, version));
        const auto path = temp.fs_path() / name;
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(package.write(path));
        return path;
    }

    // Searches the copy made by takeLocations(), not the simulator, so takeLocations() has to run
    // after an update and before the checks. An unknown slot gives a default location.
    const sim::FlashLocation& location(std::uint8_t slot) const
    {
        // Static, so that the reference returned for an unknown slot stays valid after the call.
        static sim::FlashLocation none;
        for (const auto& l : locations) {
            if (l.slot == slot)
                return l;
        }
        return none;
    }

    // Replaces the whole copy; a reference obtained from location() earlier must not be used after
    // this.
    void takeLocations() { locations = simulator().flashLocations(); }

    // The location's bytes as the reader holds them after a transfer of `image`.
    static QByteArray writtenLocation(const PackageBytes& image)
    {
        QByteArray bytes;
        // The blocks come from the same FlashBlob code that the update uses, so this checks which
        // image reached the location and that it is complete, not how an image is cut into blocks.
        for (const auto& block : FlashBlob::fromImage(std::vector<char>(image.begin(), image.end())).blocks)
            bytes.append(block.data(), qsizetype(block.size()));
        // Fills the rest up to 4096 bytes with 0xFF, the value of flash that was not written. The
        // blocks must not be longer than the location.
        bytes.append(QByteArray(qsizetype(AbLocationBytes) - bytes.size(), char(0xFF)));
        return bytes;
    }

    // The warnings of the A/B path.
    std::vector<std::string> warnings() const
    {
        // Only lines beginning with one of these count, which keeps warnings of other code out of
        // the comparison. A warning added to the path needs its beginning here, or no test will
        // notice it. "Flashed partition" covers both the "not found" and the "not active" message.
        static const std::vector<std::string> starts{
            "ESP update in AB",          "Failed to read update counter.", "Failed to parse update counter.",
            "Failed to get flash locations.", "Failed to verify partition after reboot.", "No active",
            "No dormant",                "STM partition",                  "Prepare partition",
            "Flashed partition"};
        std::vector<std::string> lines;
        for (const auto& [type, text] : logs.qt_typed_messages()) {
            if (type != QtWarningMsg || !text.starts_with(HidPrefix))
                continue;
            // Cuts the prefix off, so the rows can hold the bare text.
            const std::string line = text.substr(std::string(HidPrefix).size());
            if (std::any_of(starts.begin(), starts.end(), [&](const std::string& s) { return line.starts_with(s); }))
                lines.push_back(line);
        }
        return lines;
    }

    // Empty until takeLocations() is called.
    std::vector<sim::FlashLocation> locations;
};

// Three updates in a row on one reader: version 7 goes to slot 2 while slot 1 runs, version 8 goes
// back to slot 1, and version 8 once more changes nothing. Each part relies on the state that the
// one before left.
TEST_F(AbFlashTest, DormantPartitionIsWrittenVerifiedAndStarted)
{
    const auto run = execute(configFor(writeAbPackage(7, "ab7.zip")));

    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    // The result carries the FwError as an int, and 0 is NoError.
    EXPECT_EQ(run->executed.front().second, QVariant(0));
    EXPECT_EQ(run->stepNames(), (std::vector<QString>{"Restart", "Transfer Data To Device", "Initialize device"}));
    // The transfer starts with the image's bytes as its total, then the blocks.
    std::vector<FirmwareUpdate_transient::Progress> counters;
    for (const auto& step : run->steps) {
        if (const auto progress = step.progress())
            counters.push_back(*progress);
    }
    // (900 + 55) / 48 = 955 / 48 = 19 in integer division, which is 908 bytes rounded up to whole
    // blocks of 48.
    const quint32 blocks = (AbImageBytes + 55) / 48;
    ASSERT_GE(counters.size(), 2u);
    // The unit changes during the step: the first pair counts bytes, 0 of 900, and the last counts
    // blocks, 19 of 19.
    EXPECT_EQ(counters.front(), (FirmwareUpdate_transient::Progress{0, AbImageBytes}));
    EXPECT_EQ(counters.back(), (FirmwareUpdate_transient::Progress{blocks, blocks}));

    takeLocations();
    // Slot 2 must hold the B image; the A image of the same package has other bytes.
    EXPECT_EQ(location(2).memory, writtenLocation(abImage(true, 7)));
    EXPECT_TRUE(location(2).active);
    EXPECT_FALSE(location(1).active);
    // The partition that was running during the update keeps its erased content, so not one byte
    // was written to it.
    EXPECT_EQ(location(1).memory, QByteArray(AbLocationBytes, char(0xFF)));
    // The counter grew by one; the reader stayed in its firmware and runs the new one.
    EXPECT_EQ(simulator().dataField(sim::wire::UpdateCounterField)->integerValue(), 6u);
    // One switch request per update: byte 2 names the target and the four bytes from 3 hold the
    // new counter, here 5 + 1 = 6.
    const auto switches = simulator().receivedFrames(sim::wire::FlashPreparePartition);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches.front().u8(2), 0u); // the main controller
    EXPECT_EQ(switches.front().u32(3), 6u);
    EXPECT_EQ(reader.reboots(), 1);
    EXPECT_EQ(simulator().mode(), sim::ReaderMode::Firmware);
    EXPECT_EQ(simulator().info().versions.stm, 7u);
    EXPECT_TRUE(device->isOpen());
    // The feature has to be back after the reboot before the next update can be executed.
    ASSERT_TRUE(wait_for([&] { return device->hasFeature(Device::DF_FirmwareUpdate); }));

    // A newer package writes the other partition, and the reader reports the
    // version its image names.
    const auto second = execute(configFor(writeAbPackage(8, "ab8.zip")));
    ASSERT_EQ(second->executed.size(), 1u);
    EXPECT_TRUE(second->executed.front().first);
    takeLocations();
    // Slot 2 runs now, so the same rule picks slot 1 and with it the A image.
    EXPECT_EQ(location(1).memory, writtenLocation(abImage(false, 8)));
    EXPECT_TRUE(location(1).active);
    EXPECT_FALSE(location(2).active);
    EXPECT_EQ(simulator().dataField(sim::wire::UpdateCounterField)->integerValue(), 7u);
    EXPECT_EQ(simulator().info().versions.stm, 8u);

    // The same package again is no update: nothing is written.
    simulator().clearReceivedFrames();
    // The file has a new name but the same version, and the version is what counts. The run still
    // ends as a success, only without steps.
    const auto third = execute(configFor(writeAbPackage(8, "ab8again.zip")));
    ASSERT_EQ(third->executed.size(), 1u);
    EXPECT_TRUE(third->executed.front().first);
    EXPECT_TRUE(third->steps.empty());
    EXPECT_TRUE(simulator().receivedFrames(sim::wire::FlashWrite).empty());
}

// How one failing update is arranged and how it must end.
struct AbFailureRow
{
    std::string name;
    // Called by the loop after the reader was reset: it sets up the one failure on the fixture it
    // is given and returns the configuration to execute.
    std::function<QVariant(AbFlashTest&)> arrange;
    // NoError for the row whose odd flash map must not stop the update.
    FwError error;
    std::vector<std::string> warnings; // of the A/B path, in order
    int reboots = 0;
    bool written = false; // a transfer was started
};

// All rows share one reader, so the loop restores whatever an earlier row could have changed. The
// rows follow the course of an update: package, versions, counter, flash map, choice of partition,
// transfer, switch, and the check after the reboot. That is why `written` turns true at the
// refused transfer and `reboots` becomes 1 after the refused switch.
TEST_F(AbFlashTest, EachFailureEndsWithItsErrorAndWarning)
{
    const auto package = [](AbFlashTest& t) { return configFor(t.writeAbPackage(7, "ab.zip")); };
    // The inner lambda copies the locations, since it runs in the loop, long after this call's
    // parameter is gone.
    const auto withLocations = [package](std::vector<sim::FlashLocation> locations) {
        return [package, locations](AbFlashTest& t) {
            t.simulator().setFlashLocations(locations);
            return package(t);
        };
    };
    const auto withFault = [package](sim::PartitionFault fault) {
        return [package, fault](AbFlashTest& t) {
            t.simulator().setPartitionFault(fault);
            return package(t);
        };
    };
    auto inactive = sim::ReaderSimulator::abFlashLocations(AbLocationBytes);
    // Entry 1 is the running image partition; without its flag neither image location is active.
    inactive[1].active = false;
    auto bootAndMisc = sim::ReaderSimulator::abFlashLocations(AbLocationBytes);
    // Drops entries 1 and 2, the two image partitions, and keeps what lies on either side of them.
    bootAndMisc.erase(bootAndMisc.begin() + 1, bootAndMisc.begin() + 3);

    const std::vector<AbFailureRow> rows{
        {"missing package (nothing sent)", [](AbFlashTest& t) { return configFor(t.temp.fs_path() / "none.zip"); },
         FwError::CannotOpenFile, {}},
        {"versions refused",
         [package](AbFlashTest& t) {
             t.simulator().injectFault(sim::Fault::AckFailed, sim::wire::Versions);
             return package(t);
         },
         FwError::DeviceRequestFailed, {}},
        {"counter field not listed: its read is refused",
         [package](AbFlashTest& t) {
             // The simulator refuses the read of a field it doesn't have, so this is a failed read
             // and not the acknowledged read without a value, which would count as 0.
             t.simulator().removeDataField(sim::wire::UpdateCounterField);
             return package(t);
         },
         FwError::DeviceRequestFailed, {"Failed to read update counter."}},
        {"counter field holds text",
         [package](AbFlashTest& t) {
             // Text is not converted, even when it spells a number.
             t.simulator().setDataField(sim::wire::UpdateCounterField,
                                        sim::DataField::text("Firmware/Update counter", "6"));
             return package(t);
         },
         FwError::DeviceRequestFailed, {"Failed to parse update counter."}},
        {"flash map refused",
         [package](AbFlashTest& t) {
             t.simulator().injectFault(sim::Fault::AckFailed, sim::wire::FlashLocationData);
             return package(t);
         },
         FwError::DeviceRequestFailed, {"Failed to get flash locations."}},
        {"no active partition", withLocations(inactive), FwError::DeviceRequestFailed,
         {"No active STM partition found."}},
        {"no image locations", withLocations(bootAndMisc), FwError::DeviceRequestFailed,
         {"No active STM partition found."}},
        {"no image for the dormant partition",
         [](AbFlashTest& t) { return configFor(t.writeAbPackage(7, "onlyA.zip", true, false)); },
         FwError::NoStmUpdateFound, {"No dormant partition or matching image for STM_B."}},
        {"transfer refused",
         [package](AbFlashTest& t) {
             t.simulator().injectFault(sim::Fault::AckFailed, sim::wire::FlashWrite);
             return package(t);
         },
         FwError::FlashFailed, {"STM partition flashing failed."}, 0, true},
        {"partition switch refused",
         [package](AbFlashTest& t) {
             // The transfer is complete by then, so blocks were written, but without an accepted
             // switch there must be no reboot.
             t.simulator().injectFault(sim::Fault::AckFailed, sim::wire::FlashPreparePartition);
             return package(t);
         },
         FwError::DeviceRequestFailed, {"Prepare partition for reboot failed."}, 0, true},
        {"switch ignored", withFault(sim::PartitionFault::SwitchIgnored), FwError::FlashFailed,
         {"Flashed partition is not active after reboot (slot 2)."}, 1, true},
        {"flashed slot missing after the reboot", withFault(sim::PartitionFault::FlashedSlotMissing),
         FwError::FlashFailed, {"Flashed partition not found after reboot."}, 1, true},
        {"no active location after the reboot", withFault(sim::PartitionFault::NoActiveImage), FwError::FlashFailed,
         {"Flashed partition is not active after reboot (slot 2)."}, 1, true},
        {"two active locations after the reboot: the flashed one is active",
         withFault(sim::PartitionFault::TwoActiveImages), FwError::NoError, {}, 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An earlier row may have replaced the map, written to a partition or switched the active
        // one.
        simulator().setFlashLocations(sim::ReaderSimulator::abFlashLocations(AbLocationBytes));
        // Also puts the field back after the rows that remove it, turn it into text or let it
        // grow.
        simulator().setDataField(sim::wire::UpdateCounterField, sim::DataField::integer("Firmware/Update counter", 5));
        simulator().setPartitionFault(sim::PartitionFault::None);
        simulator().info().versions = sim::VersionValues{}; // the package is new to the reader
        simulator().clearFaults();
        simulator().clearReceivedFrames();
        // The reader counts reboots over the whole test, so a row is judged by the difference.
        const int rebootsBefore = reader.reboots();
        // Must follow the resets above, which would undo what the row arranges.
        const QVariant configuration = row.arrange(*this);
        // Cleared last, so that warnings() sees only lines from this row's update.
        logs.clear();

        const auto run = execute(configuration);

        ASSERT_EQ(run->executed.size(), 1u);
        EXPECT_EQ(run->executed.front().first, row.error == FwError::NoError);
        EXPECT_EQ(run->executed.front().second, QVariant(int(row.error)));
        EXPECT_EQ(warnings(), row.warnings);
        EXPECT_EQ(reader.reboots() - rebootsBefore, row.reboots);
        // A refused FlashWrite has still been received, so the refused transfer counts as started.
        EXPECT_EQ(simulator().receivedFrames(sim::wire::FlashWrite).empty(), !row.written);
        EXPECT_TRUE(device->isOpen());
        // Some rows reboot the reader, and the next row can only execute once the feature is there
        // again.
        ASSERT_TRUE(wait_for([&] { return device->hasFeature(Device::DF_FirmwareUpdate); }));
    }
}

// 4294967295 + 1 is 0 in 32 bits. The reader has to receive that 0 and store it, and the update
// counts as a success like any other.
TEST_F(AbFlashTest, CounterAtItsLargestWrapsToZero)
{
    simulator().setDataField(sim::wire::UpdateCounterField,
                             sim::DataField::integer("Firmware/Update counter", 4294967295u));
    const auto run = execute(configFor(writeAbPackage(7, "ab.zip")));
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    const auto switches = simulator().receivedFrames(sim::wire::FlashPreparePartition);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches.front().u32(3), 0u);
    EXPECT_EQ(simulator().dataField(sim::wire::UpdateCounterField)->integerValue(), 0u);
}

TEST_F(AbFlashTest, ReaderThatDoesNotComeBackEndsWithReconnectFailed)
{
    // Scripted before the update starts, because the reboot happens inside execute().
    reader.scriptReboot(1, ScriptedReboot::NeverBack);
    const auto run = execute(configFor(writeAbPackage(7, "ab.zip")));
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_EQ(run->executed.front().second, QVariant(int(FwError::ReconnectFailed)));
    // The reboot and the device handler say why; the path adds nothing.
    EXPECT_TRUE(warnings().empty());
}

// With two readers present the update ends with an error instead of going on with one of them.
TEST_F(AbFlashTest, TwoReadersAfterTheRebootEndWithTooManyDevices)
{
    reader.scriptReboot(1, ScriptedReboot::BackAsTwo);
    const auto run = execute(configFor(writeAbPackage(7, "ab.zip")));
    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_EQ(run->executed.front().second, QVariant(int(FwError::TooManyDevices)));
}

// The engine on the same reader: its relays, and the network module's images
// that this path refuses.
TEST_F(AbFlashTest, EngineRelaysBothPathsToItsListenersInOrder)
{
    // The engine is used without the feature around it, so its callbacks can be watched one by
    // one. It gets only the main controller's revision field.
    fw::FwUpdate engine(device->requestHandler(), devices::orvane::hid::DD_REVISION_NAME);
    // One list for all four listeners, which makes the order between them visible. They are
    // registered in alternation, progress 1, step 1, progress 2, step 2, yet the step listeners
    // must be called before the progress listeners.
    std::vector<std::string> calls;
    std::vector<StepStatus> statuses;
    engine.addFlashProgressChangedCallback([&](const FwProgress&) { calls.push_back("progress 1"); });
    engine.addFlashStepStatusChangedCallback([&](const StepStatus& s) {
        calls.push_back("step 1");
        // Only the first step listener records, so each status is in the list once.
        statuses.push_back(s);
    });
    engine.addFlashProgressChangedCallback([&](const FwProgress&) { calls.push_back("progress 2"); });
    engine.addFlashStepStatusChangedCallback([&](const StepStatus&) { calls.push_back("step 2"); });
    std::optional<FwError> outcome;

    engine.flash(writeAbPackage(7, "ab.zip").string(), [&](FwError error) { outcome = error; }, false, false);

    ASSERT_TRUE(wait_for([&] { return outcome.has_value(); }, 30s));
    EXPECT_EQ(*outcome, FwError::NoError);
    // Each block: the status with its pair first (to both step listeners), then both progress listeners.
    const quint32 blocks = (AbImageBytes + 55) / 48;
    // 19 + 1 + 3 = 23: one for the preparation, one with the byte total, twenty for the block
    // counts 0 to 19, and one for the device's initialization.
    ASSERT_EQ(statuses.size(), std::size_t(blocks) + 1 + 3);
    EXPECT_EQ(statuses[0], (StepStatus{StepType::FurtherPreparation, std::nullopt}));
    EXPECT_EQ(statuses[1], (StepStatus{StepType::DataTransfer, FwProgress{0, AbImageBytes}}));
    EXPECT_EQ(statuses[2], (StepStatus{StepType::DataTransfer, FwProgress{0, blocks}}));
    EXPECT_EQ(statuses.back(), (StepStatus{StepType::InitDevice, std::nullopt}));
    // The first two statuses reach the step listeners alone, even though the second carries 0 of
    // 900. The third, 0 of 19 blocks, is the first that the progress listeners hear of too.
    const std::vector<std::string> start{"step 1", "step 2", "step 1", "step 2", "step 1", "step 2", "progress 1",
                                         "progress 2"};
    ASSERT_GE(calls.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + std::ptrdiff_t(start.size())), start);
}

TEST_F(AbFlashTest, EngineGoneDuringTheTransferDoesNothing)
{
    // Held by pointer so that it can be destroyed in mid-transfer. The counter and the outcome are
    // captured by reference and outlive it.
    auto engine = std::make_unique<fw::FwUpdate>(device->requestHandler(), devices::orvane::hid::DD_REVISION_NAME);
    int calls = 0;
    engine->addFlashProgressChangedCallback([&](const FwProgress&) { ++calls; });
    engine->addFlashStepStatusChangedCallback([&](const StepStatus&) { ++calls; });
    std::optional<FwError> outcome;
    engine->flash(writeAbPackage(7, "ab.zip").string(), [&](FwError error) { outcome = error; }, false, false);
    // Makes sure that the transfer has begun; destroying the engine earlier would test something
    // else.
    ASSERT_TRUE(wait_for([&] { return !simulator().receivedFrames(sim::wire::FlashWrite).empty(); }));
    const int callsBefore = calls;

    engine.reset();

    // The blocks' acknowledgements, the flash map and every later answer find it gone.
    settle_quietly(400ms);
    // Not even the final callback is called: whoever destroys the engine gets no result from it.
    EXPECT_FALSE(outcome.has_value());
    EXPECT_EQ(calls, callsBefore);
    // With the engine gone nobody asks for the switch, so the reader goes on running its old
    // partition.
    EXPECT_TRUE(simulator().receivedFrames(sim::wire::FlashPreparePartition).empty());
    EXPECT_EQ(reader.reboots(), 0);
}

TEST_F(AbFlashTest, NetworkModuleImagesAreRefusedBeforeAnythingIsWritten)
{
    // Gives the reader a network module whose revision matches the ESP image in the package.
    simulator().setDataField(devices::orvane::hid::DD_ESP_REVISION_NAME,
                             sim::DataField::text("Network/Revision", "ESP32S3"));
    // Opened again after the field was added, so the device is initialized with the module
    // present.
    device->close();
    ASSERT_TRUE(device->open());
    ASSERT_TRUE(wait_for([&] { return device->hasFeature(Device::DF_FirmwareUpdate); }));
    const PackageBytes app = directImageBytes(1200, 80);
    // The checksum fits app.bin, so the refusal is due to the kind of image and not to a broken
    // package.
    nlohmann::json esp =
        nlohmann::json::array({espImage("ESP32S3", 9, {espFile("app.bin", packageCrc32(app), 0x10000)})});
    // Holds usable STM_A and STM_B images as well; the ESP image alone is enough to refuse the
    // whole update.
    const auto path = writeAbPackage(7, "abesp.zip", true, true, esp, {{"app.bin", app}});
    fw::FwUpdate engine(device->requestHandler(), devices::orvane::hid::DD_REVISION_NAME,
                        devices::orvane::hid::DD_ESP_REVISION_NAME);
    std::vector<StepStatus> statuses;
    engine.addFlashStepStatusChangedCallback([&](const StepStatus& s) { statuses.push_back(s); });
    std::optional<FwError> outcome;
    simulator().clearReceivedFrames();
    logs.clear();

    engine.flash(path.string(), [&](FwError error) { outcome = error; }, false, false);

    ASSERT_TRUE(wait_for([&] { return outcome.has_value(); }, 30s));
    EXPECT_EQ(*outcome, FwError::EspUpdateNotSupported);
    // Not even the preparation step is reported, so the refusal comes before the first step.
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(simulator().receivedFrames(sim::wire::FlashWrite).empty());
    EXPECT_EQ(warnings(), (std::vector<std::string>{"ESP update in AB flash is not yet implemented."}));
}

} // namespace
} // namespace orv::test::orvane

namespace orv::test::orvane {
namespace {

// A reader that lists no partition reports: the engine takes the direct path
// and the "STM" image, though the device registers FlashLocations.
TEST_F(FirmwareUpdateFeatureTest, FlashLocationsRegisteredButUnsupportedTakesTheDirectPath)
{
    const PackageBytes stm = directImageBytes(900);
    // Offered in the same version as the "STM" image, so only the choice of path decides which of
    // the two is used.
    const PackageBytes a = abImage(false, 7);
    FirmwarePackage package;
    package.manifest(pimroseManifest({stmImage("STM", Revision, 7, "stm.bin", packageCrc32(stm)),
                                      stmImage("STM_A", Revision, 7, "a.bin", packageCrc32(a))}));
    package.file("stm.bin", stm).file("a.bin", a);
    const auto path = temp.fs_path() / "mixed.zip";
    ASSERT_TRUE(package.write(path));
    // Without this the test could pass merely because the report was not registered; being
    // registered must not be enough for the A/B path.
    ASSERT_TRUE(device->requestHandler().reportAvailable<devices::orvane::hid::report::request::FlashLocations>());

    const auto run = execute(configFor(path));

    ASSERT_EQ(run->executed.size(), 1u);
    EXPECT_TRUE(run->executed.front().first);
    // The direct path's own transfer ran once, and the next check shows that no A/B block was
    // sent.
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
    EXPECT_TRUE(simulator().receivedFrames(sim::wire::FlashWrite).empty());
}

} // namespace
} // namespace orv::test::orvane
