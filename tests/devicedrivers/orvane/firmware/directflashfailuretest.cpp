// Every way the direct update path can fail, one row each: the scripted
// outcome of each reboot, refused blocks and checksums, the network module's
// clear and files failing once or always, a boot never reported, an empty
// file and a reader without the network module's transfer. Each row ends
// exactly once, with its error and the path's own critical lines.
#include "directflashfixture.h"

#include <functional>

namespace orv::test::orvane {
namespace {

namespace wire = sim::wire;
using sim::Fault;

enum class DirectReaderKind { Pimrose, WithEsp };

struct DirectFailureRow
{
    std::string name;
    DirectReaderKind reader = DirectReaderKind::Pimrose;
    bool stm = true;      // an image for the main controller
    int espFiles = 0;     // files of a network module image set
    bool emptyEspFile = false;
    bool forceEsp = false;
    std::function<void(DirectFlashTest&)> arrange;
    FwError error;
    std::vector<std::string> lines; // the path's critical lines, in order
};

std::string directFailed(FwError error)
{
    return "Flashing failed with error " + std::to_string(int(error));
}

class DirectFlashFailures : public DirectFlashTest, public ::testing::WithParamInterface<DirectFailureRow>
{
};

void directScripted(DirectFlashTest& test, int reboot, ScriptedReboot outcome)
{
    test.reader.scriptReboot(reboot, outcome);
}

void directFault(DirectFlashTest& test, Fault what, std::uint16_t reportId, int times, int skip = 0)
{
    test.simulator().injectFault(what, reportId, times, skip);
}

constexpr const char* DIRECT_TOO_MANY = "Failed to flash STM: Too many devices.";
constexpr const char* DIRECT_NOT_IN_BOOTLOADER = "Failed to flash STM: Reboot to bootloader failed.";
constexpr const char* DIRECT_NOT_BACK = "Failed to flash STM: Unable to reconnect in bootloader.";

// Each outcome of a reboot at each of the four reboots of a main controller update.
std::vector<DirectFailureRow> directRebootRows()
{
    const std::vector<std::pair<std::string, ScriptedReboot>> outcomes{{"NeverBack", ScriptedReboot::NeverBack},
                                                                {"BackAsTwo", ScriptedReboot::BackAsTwo},
                                                                {"RefusesOpen", ScriptedReboot::RefusesOpen},
                                                                {"StartUpFails", ScriptedReboot::StartUpFails}};
    std::vector<DirectFailureRow> rows;
    for (const auto& [name, outcome] : outcomes) {
        const bool two = outcome == ScriptedReboot::BackAsTwo;
        DirectFailureRow intoBootloader{"IntoBootloader" + name};
        intoBootloader.arrange = [outcome](DirectFlashTest& t) { directScripted(t, 1, outcome); };
        intoBootloader.error = two ? FwError::TooManyDevices : FwError::RebootToBootloaderFailed;
        intoBootloader.lines = {two ? DIRECT_TOO_MANY : DIRECT_NOT_IN_BOOTLOADER, directFailed(intoBootloader.error)};
        rows.push_back(intoBootloader);

        DirectFailureRow backFromBootloader{"BackFromBootloader" + name};
        backFromBootloader.arrange = [outcome](DirectFlashTest& t) { directScripted(t, 2, outcome); };
        backFromBootloader.error = two ? FwError::TooManyDevices : FwError::FlashFailed;
        backFromBootloader.lines = {two ? DIRECT_TOO_MANY : DIRECT_NOT_BACK, directFailed(backFromBootloader.error)};
        rows.push_back(backFromBootloader);

        // The closing reboots fail without any line of the path.
        for (int reboot : {3, 4}) {
            DirectFailureRow closing{"Closing" + std::to_string(reboot - 2) + name};
            closing.arrange = [outcome, reboot](DirectFlashTest& t) { directScripted(t, reboot, outcome); };
            closing.error = two ? FwError::TooManyDevices : FwError::ReconnectFailed;
            rows.push_back(closing);
        }
    }
    return rows;
}

std::vector<DirectFailureRow> directTransferRows()
{
    std::vector<DirectFailureRow> rows;
    DirectFailureRow block{"BlockRefused"};
    block.arrange = [](DirectFlashTest& t) { directFault(t, Fault::AckFailed, wire::BulkData, 1, 3); };
    block.error = FwError::FlashFailed;
    block.lines = {directFailed(FwError::FlashFailed)};
    rows.push_back(block);

    DirectFailureRow checksum{"WrongChecksum"};
    checksum.arrange = [](DirectFlashTest& t) { directFault(t, Fault::WrongChecksum, wire::BootloaderChecksum, 1); };
    checksum.error = FwError::FlashFailed;
    checksum.lines = {directFailed(FwError::FlashFailed)};
    rows.push_back(checksum);

    DirectFailureRow start{"StartRefused"};
    start.arrange = [](DirectFlashTest& t) { directFault(t, Fault::AckFailed, wire::BootloaderStart, 1); };
    start.error = FwError::FlashFailed;
    start.lines = {directFailed(FwError::FlashFailed)};
    rows.push_back(start);
    return rows;
}

// The network module's steps on the reader that has one. The announcement
// 0x111 is the clear with forceEsp, and the start of every file's write.
std::vector<DirectFailureRow> directEspRows()
{
    auto espRow = [](std::string name) {
        DirectFailureRow row{std::move(name)};
        row.reader = DirectReaderKind::WithEsp;
        row.stm = false;
        row.espFiles = 2;
        return row;
    };
    std::vector<DirectFailureRow> rows;

    DirectFailureRow clearOnce = espRow("ClearFailsOnce");
    clearOnce.forceEsp = true;
    clearOnce.arrange = [](DirectFlashTest& t) { directFault(t, Fault::AckFailed, wire::EspFlash, 1); };
    clearOnce.error = FwError::NoError;
    rows.push_back(clearOnce);

    DirectFailureRow clearAlways = espRow("ClearFailsAlways");
    clearAlways.forceEsp = true;
    clearAlways.arrange = [](DirectFlashTest& t) { directFault(t, Fault::AckFailed, wire::EspFlash, -1); };
    clearAlways.error = FwError::EspFlashFailed;
    clearAlways.lines = {directFailed(FwError::EspFlashFailed)};
    rows.push_back(clearAlways);

    DirectFailureRow fileOnce = espRow("FileFailsOnce");
    fileOnce.arrange = [](DirectFlashTest& t) { directFault(t, Fault::AckFailed, wire::EspFlash, 1); };
    fileOnce.error = FwError::NoError;
    rows.push_back(fileOnce);

    DirectFailureRow fileAlways = espRow("FileFailsAlways");
    fileAlways.arrange = [](DirectFlashTest& t) { directFault(t, Fault::AckFailed, wire::EspFlash, -1); };
    fileAlways.error = FwError::EspFlashFailed;
    fileAlways.lines = {directFailed(FwError::EspFlashFailed)};
    rows.push_back(fileAlways);

    DirectFailureRow blockOnce = espRow("FileBlockRefusedOnce");
    blockOnce.arrange = [](DirectFlashTest& t) { directFault(t, Fault::AckFailed, wire::BulkData, 1, 5); };
    blockOnce.error = FwError::NoError;
    rows.push_back(blockOnce);

    // The recovery's reboots fail: the first or the second of the double reboot.
    for (const auto& [name, outcome] : std::vector<std::pair<std::string, ScriptedReboot>>{
             {"NeverBack", ScriptedReboot::NeverBack}, {"BackAsTwo", ScriptedReboot::BackAsTwo}}) {
        for (int reboot : {1, 2}) {
            DirectFailureRow row = espRow("DoubleReboot" + std::to_string(reboot) + name);
            row.arrange = [outcome, reboot](DirectFlashTest& t) {
                directFault(t, Fault::AckFailed, wire::EspFlash, 1);
                directScripted(t, reboot, outcome);
            };
            row.error = outcome == ScriptedReboot::BackAsTwo ? FwError::TooManyDevices : FwError::EspRebootFailed;
            row.lines = {directFailed(row.error)};
            rows.push_back(row);
        }
    }

    DirectFailureRow neverBooted = espRow("BootNeverReported");
    neverBooted.arrange = [](DirectFlashTest& t) {
        t.simulator().setBootDoneFromStatusReply(std::nullopt);
        // An idle device handler sends the boot wait's delayed status polls
        // on its next processing pass, which each heartbeat brings. No reboot
        // follows in this row, so a busy heartbeat cannot get in its way.
        t.device->deviceHandler().setHeartbeatInterval(20ms);
    };
    neverBooted.error = FwError::EspFlashFailed;
    neverBooted.lines = {directFailed(FwError::EspFlashFailed)};
    rows.push_back(neverBooted);

    DirectFailureRow bootLate = espRow("BootReportedAtTheThirdReply");
    bootLate.arrange = [](DirectFlashTest& t) {
        t.simulator().setBootDoneFromStatusReply(3);
    };
    bootLate.error = FwError::NoError;
    rows.push_back(bootLate);

    DirectFailureRow empty = espRow("EmptyFile");
    empty.emptyEspFile = true;
    empty.error = FwError::CannotOpenFile;
    empty.lines = {"Can't open file: esp-1.bin", directFailed(FwError::CannotOpenFile)};
    rows.push_back(empty);

    // A Pimrose has no network module transfer: its steps end at once.
    DirectFailureRow noReport{"NoEspTransferReport"};
    noReport.espFiles = 1;
    noReport.error = FwError::EspFlashFailed;
    noReport.lines = {directFailed(FwError::EspFlashFailed)};
    rows.push_back(noReport);
    return rows;
}

std::vector<DirectFailureRow> directAllRows()
{
    std::vector<DirectFailureRow> rows = directRebootRows();
    for (auto more : {directTransferRows(), directEspRows()})
        rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

TEST_P(DirectFlashFailures, EndsOnceWithItsErrorAndLines)
{
    const DirectFailureRow& row = GetParam();
    if (row.reader == DirectReaderKind::WithEsp) {
        simulator().setSupportedReports(sim::ReaderSimulator::espFirmwareReports());
        openDevice<EspTestDevice>(true);
    } else {
        openDevice<devices::orvane::hid::device::PimroseDevice>();
    }
    DirectFlash::ValidUpdates updates;
    if (row.stm)
        updates.stm = directStmImage(300);
    if (row.espFiles > 0) {
        updates.esp.emplace();
        for (int i = 0; i < row.espFiles; ++i) {
            const bool empty = row.emptyEspFile && i == row.espFiles - 1;
            updates.esp->files.push_back(directEspFile("esp-" + std::to_string(i) + ".bin", empty ? 0 : 700,
                                                       0x10000u * quint32(i + 1), quint8(i + 3)));
        }
    }
    if (row.arrange)
        row.arrange(*this);

    const auto run = execute(std::move(updates), row.forceEsp);

    ASSERT_TRUE(ended(run));
    EXPECT_EQ(run->completions, 1);
    EXPECT_EQ(run->repeats, 0);
    EXPECT_EQ(run->error, row.error);
    EXPECT_EQ(pathFailureLines(), row.lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, DirectFlashFailures, ::testing::ValuesIn(directAllRows()),
                         [](const ::testing::TestParamInfo<DirectFailureRow>& info) { return info.param.name; });

} // namespace
} // namespace orv::test::orvane
