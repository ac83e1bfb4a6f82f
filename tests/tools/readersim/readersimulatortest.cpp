/*
 * Sends single frames to a ReaderSimulator and checks the frames it gives back, the state it keeps
 * and the faults it can be told to play. Most tests go through exchange(), which writes one frame
 * and then lets collect() gather output, so a normal data request yields an acknowledgement first
 * and its data after it. The later tests install whole images, once by writing an A/B partition
 * and once through the bootloader, and reboot to see which firmware and version result. Those
 * depend on the order of steps: start frame, blocks at rising offsets, confirmation, reboot. The
 * helpers at the top build requests and image bytes for both ways.
 */
#include "tools/readersim/imageversion.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "signalwait.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QtEndian>

namespace orv::tools::readersim {
namespace {

using namespace std::chrono_literals;

// The default request info is an ordinary value that the simulator echoes; tests pass their own
// where they must tell two requests apart or see a changed bit.
Frame request(std::uint16_t id, std::uint16_t info = 0x4080)
{
    Frame frame(id);
    frame.setRequestInfo(info);
    return frame;
}

// `size` bytes that start with the version line of `version`, then 'x'.
QByteArray versionedBytes(const QByteArray& version, qsizetype size)
{
    // The mark is copied by pointer and length, so it needs no terminating zero. The filler counts
    // against `size`: a version line of n bytes is followed by size - n times 'x'. If the line
    // alone is longer than `size`, no filler is added and the result is the longer line.
    QByteArray bytes = QByteArray(ImageVersionMark.data(), qsizetype(ImageVersionMark.size())) + version + '\n';
    return bytes + QByteArray(size - bytes.size(), 'x');
}

// The 32-bit word that makes the words of `bytes` (a multiple of four long)
// sum to zero, as the checksum word of a transferred image does.
QByteArray closingWord(const QByteArray& bytes)
{
    // Unsigned arithmetic wraps at 2^32, which the closing word relies on. For the words 1 and 2
    // the sum is 3, the closing word is 0xFFFFFFFD, and it is stored as FD FF FF FF; adding it to
    // 3 gives zero again.
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4)
        sum += qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
    // The four bytes must exist before the next line writes the word into them through data().
    QByteArray word(4, '\0');
    qToLittleEndian<std::uint32_t>(0u - sum, word.data());
    return word;
}

class ReaderSimulatorTest : public ::testing::Test
{
protected:
    // Writes one frame and collects what the reader sends until `count` frames
    // arrived.
    std::vector<Frame> exchange(const Frame& frame, std::size_t count)
    {
        // Writing alone produces no output yet; the answers turn up while collect() waits.
        sim.write(frame);
        return collect(count);
    }

    std::vector<Frame> collect(std::size_t count)
    {
        std::vector<Frame> out;
        // Each pass drains all the output there is, so the result can hold more than `count`
        // frames. The outcome of the wait is dropped, so after a timeout it can also hold fewer.
        // Callers therefore assert the exact size before they index into it.
        orv::test::wait_for([&] {
            while (sim.hasOutput())
                out.push_back(sim.takeOutput());
            return out.size() >= count;
        });
        return out;
    }

    // GoogleTest builds a new fixture for each test, so API version, faults and flash contents set
    // in one test don't reach the next.
    ReaderSimulator sim;
};

TEST_F(ReaderSimulatorTest, AnswersFromTheEventLoopAndRecordsEveryFrame)
{
    sim.write(request(wire::ApiVersion));
    // Nothing may come out inside write() itself, although the frame is already recorded. A caller
    // can thus finish its own bookkeeping before an answer arrives.
    EXPECT_FALSE(sim.hasOutput());
    ASSERT_EQ(sim.receivedFrames().size(), 1u);
    EXPECT_EQ(sim.receivedFrames().front(), request(wire::ApiVersion));

    const auto out = collect(2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].reportId(), wire::Ack);
    // An acknowledgement names the acknowledged report at byte 2 and gives its code at byte 4; the
    // other tests read it the same way.
    EXPECT_EQ(out[0].u16(2), wire::ApiVersion);
    EXPECT_EQ(out[0].u16(4), wire::AckOk);
    EXPECT_EQ(out[1].reportId(), wire::ApiVersion);
    // A fresh simulator speaks API version 3, the lowest one that echoes the request info.
    EXPECT_EQ(out[1].u32(2), 3u);
}

TEST_F(ReaderSimulatorTest, EchoesRequestInfoFromApiThreeOnAndSendsLegacyBelow)
{
    // One simulator runs through all four versions, so a version set later must take effect on the
    // next request. Versions 1 and 2 give 0 in both the acknowledgement and the data, 3 and 4 give
    // back 0x4185.
    for (auto [api, expected] : {std::pair{1u, 0x0000}, {2u, 0x0000}, {3u, 0x4185}, {4u, 0x4185}}) {
        SCOPED_TRACE(api);
        sim.setApiVersion(api);
        const auto out = exchange(request(wire::Status, 0x4185), 2);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].requestInfo(), expected);
        EXPECT_EQ(out[1].requestInfo(), expected);
    }
}

TEST_F(ReaderSimulatorTest, ListsSupportedReportsPageByPage)
{
    QList<std::uint16_t> ids;
    for (std::uint16_t i = 1; i <= 40; ++i)
        ids.append(i);
    // The new list replaces the old one, and a report that is not listed is refused. The report
    // being asked for must therefore be in its own list, here as the 41st id.
    sim.setSupportedReports(ids + QList<std::uint16_t>{wire::SupportedReports});
    const auto out = exchange(request(wire::SupportedReports), 3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].u8(2), 0);
    EXPECT_EQ(out[1].u8(3), 2);
    EXPECT_EQ(out[1].u16(4), 1);
    EXPECT_EQ(out[2].u8(2), 1);
    // Page one holds the ids 1 to 29, so page two starts at 30. It carries 30 to 40, which are
    // eleven ids, and then the appended one at index 11.
    EXPECT_EQ(out[2].u16(4), 30);
    EXPECT_EQ(out[2].u16(4 + 2 * 11), wire::SupportedReports);   // 41 ids: page two holds 12
    EXPECT_EQ(out[2].u16(4 + 2 * 12), 0);
}

TEST_F(ReaderSimulatorTest, RefusesUnlistedReportsWithNotSupported)
{
    const auto out = exchange(request(0x0320), 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].u16(2), 0x0320);
    EXPECT_EQ(out[0].u16(4), wire::AckNotSupported);
    // exchange() returned as soon as the one frame was there. This wait gives a data frame time to
    // follow, so that its absence means something.
    orv::test::settle_quietly(20ms);
    EXPECT_FALSE(sim.hasOutput());
}

TEST_F(ReaderSimulatorTest, AcknowledgementFaultsSendTheirCodeAndNoData)
{
    // The codes are written as plain numbers, so the test also pins the values sent on the wire.
    for (auto [fault, code] : {std::pair{Fault::AckNotSupported, 1}, {Fault::AckAborted, 2},
                               {Fault::AckFailed, 3}, {Fault::AckNoData, 4},
                               {Fault::AckUndefinedCode, 9}}) {
        sim.injectFault(fault, wire::Status);
        const auto out = exchange(request(wire::Status), 1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].u16(4), code);
    }
    // The faults were one-shot: the next request is answered normally.
    EXPECT_EQ(exchange(request(wire::Status), 2).size(), 2u);
}

TEST_F(ReaderSimulatorTest, TimingFaults)
{
    // The data is due after 30 ms, so the first check at 20 ms speaks of the acknowledgement
    // alone. The later wait of 60 ms outlasts the delay and would show a data frame that should
    // have been withheld.
    sim.setDataDelay(30ms);
    sim.injectFault(Fault::NoAcknowledge, wire::Status);
    sim.write(request(wire::Status));
    orv::test::settle_quietly(20ms);
    EXPECT_FALSE(sim.hasOutput());

    sim.injectFault(Fault::DataMissing, wire::Status);
    auto out = exchange(request(wire::Status), 1);
    orv::test::settle_quietly(60ms);
    EXPECT_FALSE(sim.hasOutput());
    EXPECT_EQ(out.size(), 1u);

    sim.injectFault(Fault::ExtendTimeout, wire::Status);
    sim.setExtendSeconds(7);
    // The extension comes between acknowledgement and data, which makes three frames. It repeats
    // the report id and the request info of the request it prolongs, followed by the seconds as a
    // 32-bit value at byte 6.
    out = exchange(request(wire::Status, 0x4203), 3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].reportId(), wire::ExtendTimeout);
    EXPECT_EQ(out[1].u16(2), wire::Status);
    EXPECT_EQ(out[1].u16(4), 0x4203);
    EXPECT_EQ(out[1].u32(6), 7u);
    EXPECT_EQ(out[2].reportId(), wire::Status);
}

TEST_F(ReaderSimulatorTest, RequestInfoFaults)
{
    sim.injectFault(Fault::WrongRequestInfo, wire::Status);
    auto out = exchange(request(wire::Status, 0x4100), 2);
    ASSERT_EQ(out.size(), 2u);
    // The wrong value differs from the 0x4100 that was sent in one bit, 0x80.
    EXPECT_EQ(out[0].requestInfo(), 0x4180);
    sim.injectFault(Fault::LegacyRequestInfo, wire::Status);
    out = exchange(request(wire::Status, 0x4100), 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].requestInfo(), 0);
}

TEST_F(ReaderSimulatorTest, LongFieldValuesTravelInBulkChunksBothWays)
{
    const QByteArray text(60, 'x');
    // A field frame holds 52 bytes of the value. Of these 60 bytes the first 52 travel in the
    // answer, which sets the more-data flag, and the last 8 in one bulk frame with offset 52 and
    // total 60.
    sim.setDataField(0x0008, DataField::text("ref", text, true));
    Frame read = request(wire::DataRead);
    read.setU16(2, 0x0008);
    auto out = exchange(read, 3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].u8(4) & wire::FieldMoreData, wire::FieldMoreData);
    EXPECT_EQ(out[2].reportId(), wire::BulkData);
    EXPECT_EQ(out[2].u32(2), 52u);
    EXPECT_EQ(out[2].u32(6), 60u);
    EXPECT_EQ(out[2].requestInfo(), 0x4080);

    // The write and its chunk carry different request infos, 0x4100 and 0x4101, so that the second
    // acknowledgement can be matched to the chunk.
    Frame write = request(wire::DataWrite, 0x4100);
    write.setU16(2, 0x0008);
    write.setU8(4, wire::FieldMoreData);
    write.setBytes(5, QByteArray(52, 'a'), 52);
    Frame chunk = request(wire::BulkData, 0x4101);
    // The chunk continues where the field frame stopped: offset 52, and a total of 54 for 52 plus
    // 2 bytes.
    chunk.setU32(2, 52);
    chunk.setU32(6, 54);
    chunk.setBytes(10, "bc", 2);
    sim.write(write);
    out = exchange(chunk, 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].u16(2), wire::BulkData);   // every chunk is acknowledged
    EXPECT_EQ(out[1].requestInfo(), 0x4101);
    // The field ends up with 54 bytes, so the new value replaces the earlier 60 bytes and no tail
    // of them remains.
    EXPECT_EQ(sim.dataField(0x0008)->value, QByteArray(52, 'a') + "bc");
}

TEST_F(ReaderSimulatorTest, PushedFramesCarryTheConfiguredRequester)
{
    sim.pushLogLine(2, QByteArray(120, 'l'));
    auto out = collect(3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].requestInfo() & wire::RequesterMask, wire::RequesterMain);
    // A log line of 120 bytes takes three frames. The last one starts at offset 100 and carries
    // the remaining 20 bytes.
    EXPECT_EQ(out[2].u32(3), 100u);
    EXPECT_EQ(out[2].u32(7), 120u);

    sim.setApiVersion(2);
    sim.pushBulkLog("hello");
    out = collect(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].requestInfo(), 0);

    // The API version is still 2 here, where the push before went out with request info 0. A
    // requester that was set explicitly is sent all the same.
    sim.setPushRequester(wire::RequesterNetwork);
    sim.pushLogLine(2, "x");
    out = collect(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].requestInfo() & wire::RequesterMask, wire::RequesterNetwork);
}

TEST_F(ReaderSimulatorTest, ChangedFiltersAreAnnouncedUnaskedAndAnsweredFromThenOn)
{
    // Announcing needs no request, but the request further down would be refused if the report
    // were not listed.
    sim.setSupportedReports(sim.supportedReports() << wire::AbsWavelengths);
    // The old list starts with 405 and the new one with 450, so the first place already tells
    // which list was sent.
    sim.setWavelengths({405, 450});
    sim.announceWavelengths({450, 620, 690});
    auto out = collect(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].reportId(), wire::AbsWavelengths);
    EXPECT_EQ(out[0].requestInfo(), wire::RequesterLegacy) << "nobody asked for it";
    EXPECT_EQ(out[0].u16(2), 450);
    EXPECT_EQ(out[0].u16(4), 620);
    EXPECT_EQ(out[0].u16(6), 690);
    EXPECT_EQ(out[0].u16(8), 0) << "the places after the list stay empty";

    out = exchange(request(wire::AbsWavelengths), 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].reportId(), wire::AbsWavelengths);
    EXPECT_EQ(out[1].u16(2), 450);
    EXPECT_EQ(out[1].u16(6), 690);
}

TEST_F(ReaderSimulatorTest, PausedRequestsWaitUntilResumed)
{
    sim.setPaused(true);
    sim.write(request(wire::Heartbeat));
    orv::test::settle_quietly(20ms);
    EXPECT_FALSE(sim.hasOutput());
    // The paused request is kept and counted, not dropped, and is answered after resuming without
    // being written again.
    EXPECT_EQ(sim.pendingRequests(), 1);
    sim.setPaused(false);
    EXPECT_EQ(collect(1).size(), 1u);
}

// ---- A/B partitions ----

TEST(ReaderSimulatorPartitionCrcTest, WordsAreFedMostSignificantByteFirst)
{
    EXPECT_EQ(ReaderSimulator::locationCrc(QByteArray("\x01\x02\x03\x04", 4)), 0x1DABE74Fu);
    // Five bytes cover a length that doesn't fill its last 32-bit word.
    EXPECT_EQ(ReaderSimulator::locationCrc(QByteArray("\x01\x02\x03\x04\x05", 5)), 0xC1FE79C8u);
}

TEST_F(ReaderSimulatorTest, PartitionWriteSwitchAndRebootIntoTheWrittenImage)
{
    // This gives four locations; slot 1 is image A and runs, slot 2 is image B and is empty. It
    // also makes the flash reports supported, which the next line makes sure of.
    sim.setFlashLocations(ReaderSimulator::abFlashLocations(96));
    ASSERT_TRUE(sim.supportedReports().contains(wire::FlashWrite));

    // The flash map: one page per location, in slot order, with the reader's CRC.
    auto pages = exchange(request(wire::FlashLocationData), 5);
    ASSERT_EQ(pages.size(), 5u);
    for (std::uint8_t i = 0; i < 4; ++i) {
        const Frame& page = pages[i + 1];
        EXPECT_EQ(page.u8(2), i);
        EXPECT_EQ(page.u8(3), 4u);
        EXPECT_EQ(page.u8(4), i);
        EXPECT_EQ(page.u32(46), ReaderSimulator::locationCrc(sim.flashLocations()[i].memory));
    }
    EXPECT_EQ(pages[2].bytes(5, 7), QByteArray("Image A"));
    EXPECT_EQ(pages[2].u8(44), 1u); // A runs
    EXPECT_EQ(pages[3].u8(44), 0u);
    EXPECT_EQ(pages[3].u8(45), 1u); // B is empty
    EXPECT_EQ(pages[3].u8(50), wire::LocationImageB);

    // A write into B: two blocks at their offsets, the rest stays erased. The
    // image names its version in its first bytes.
    Frame start = request(wire::FlashWrite);
    // Byte 2 selects the slot to write, here slot 2, the empty image B.
    start.setU8(2, 2);
    start.setU8(8, 1);
    ASSERT_EQ(exchange(start, 2).size(), 2u);
    const QByteArray written = versionedBytes("9", 96);
    for (std::uint32_t block = 0; block < 2; ++block) {
        Frame chunk = request(wire::BulkData);
        // The offsets are 0 and 48 in a total of 96, so the two blocks fill the location exactly.
        chunk.setU32(2, block * 48);
        chunk.setU32(6, 96);
        chunk.setBytes(10, written.mid(block * 48, 48), 48);
        ASSERT_EQ(exchange(chunk, 1).size(), 1u);
    }
    EXPECT_EQ(sim.flashLocations()[2].memory, written);

    Frame prepare = request(wire::FlashPreparePartition);
    // The counter value sits at byte 3 while byte 2 stays 0, which gives the switch {0, 42}. Until
    // the reboot it is merely pending.
    prepare.setU32(3, 42);
    ASSERT_EQ(exchange(prepare, 1).size(), 1u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    ASSERT_EQ(sim.partitionSwitch(), (PartitionSwitch{0, 42}));

    // With a switch pending, the reboot goes straight to the firmware. It uses the switch up,
    // moves the active mark from slot 1 to slot 2, stores the 42 in the counter field and takes
    // version 9 from the written bytes.
    sim.reboot();

    EXPECT_EQ(sim.mode(), ReaderMode::Firmware);
    EXPECT_FALSE(sim.partitionSwitch().has_value());
    EXPECT_FALSE(sim.flashLocations()[1].active);
    EXPECT_TRUE(sim.flashLocations()[2].active);
    EXPECT_EQ(sim.dataField(wire::UpdateCounterField)->integerValue(), 42u);
    EXPECT_EQ(sim.info().versions.stm, 9u);
    EXPECT_EQ(sim.info().versions.sys, 9u);
    // A reboot without a switch is the ordinary one, into the bootloader.
    sim.reboot();
    EXPECT_EQ(sim.mode(), ReaderMode::Bootloader);
}

// ---- The version an installed image names ----

struct ImageVersionRow
{
    const char* name;
    QByteArray image;
    std::optional<std::uint32_t> version;
};

TEST(ImageVersionTest, OnlyAWholeVersionLineAtTheStartNamesAVersion)
{
    const QByteArray mark(ImageVersionMark.data(), qsizetype(ImageVersionMark.size()));
    // The limits are those of 32 bits: 4294967295 is accepted and one more is not. Eleven digits
    // are refused even when their value is as small as 7, and the digits must be followed directly
    // by the line end.
    const ImageVersionRow rows[] = {
        {"plain", mark + "7\nrest", 7u},
        {"largest", mark + "4294967295\n", 4294967295u},
        {"zero", mark + "0\n", 0u},
        {"too large", mark + "4294967296\n", std::nullopt},
        {"too many digits", mark + "00000000007\n", std::nullopt},
        {"no digits", mark + "\n", std::nullopt},
        {"sign", mark + "+7\n", std::nullopt},
        {"letters", mark + "7a\n", std::nullopt},
        {"no line end", mark + "7", std::nullopt},
        {"not at the start", "x" + mark + "7\n", std::nullopt},
        {"no mark", QByteArray("\x01\x02\x03\x04"), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(imageVersion(row.image), row.version) << row.name;
}

// The bootloader takes `image` in 48-byte blocks, confirms it through the
// checksum request and boots it.
class BootloaderInstallTest : public ReaderSimulatorTest
{
protected:
    // Expects a simulator that runs firmware with no partition switch pending, since its first
    // reboot must reach the bootloader. GoogleTest's ASSERT macros need a function returning void,
    // and a failed one leaves this function, not the calling test.
    void install(const QByteArray& image)
    {
        sim.reboot(); // into the bootloader
        ASSERT_EQ(sim.mode(), ReaderMode::Bootloader);
        ASSERT_EQ(exchange(request(wire::BootloaderStart), 2).size(), 2u);
        // The closing word is computed over the image alone, whose length must be a multiple of
        // four. A 96-byte image becomes 100 bytes and goes out as blocks of 48, 48 and 4; mid()
        // shortens the last one.
        const QByteArray blob = image + closingWord(image);
        for (qsizetype at = 0; at < blob.size(); at += 48) {
            Frame chunk = request(wire::BulkData);
            chunk.setU32(2, std::uint32_t(at));
            chunk.setU32(6, std::uint32_t(blob.size()));
            const QByteArray block = blob.mid(at, 48);
            chunk.setBytes(10, block, std::size_t(block.size()));
            ASSERT_EQ(exchange(chunk, 1).size(), 1u);
        }
        // The transfer counts as confirmed after this request, and the reboot below then starts
        // firmware instead of staying in the bootloader.
        ASSERT_EQ(exchange(request(wire::BootloaderChecksum), 2).size(), 2u);
        ASSERT_EQ(sim.confirmedTransfers(), 1);
        sim.reboot(); // into the new firmware
        ASSERT_EQ(sim.mode(), ReaderMode::Firmware);
    }
};

TEST_F(BootloaderInstallTest, BootedImageReportsTheVersionItNames)
{
    install(versionedBytes("12", 96));
    EXPECT_EQ(sim.info().versions.sys, 12u);
    EXPECT_EQ(sim.info().versions.stm, 12u);
    // The other versions are the network module's and the bootloader's.
    EXPECT_EQ(sim.info().versions.esp, VersionValues{}.esp);
    // A default VersionValues holds what the simulator starts with, so equality means the install
    // left these two alone.
    EXPECT_EQ(sim.info().versions.stmBoot, VersionValues{}.stmBoot);
}

TEST_F(BootloaderInstallTest, ImageWithoutAVersionKeepsTheVersions)
{
    // Two different values are set, so the test also notices if one version were copied over the
    // other.
    sim.info().versions.sys = 4;
    sim.info().versions.stm = 6;
    install(QByteArray(96, 'x'));
    EXPECT_EQ(sim.info().versions.sys, 4u);
    EXPECT_EQ(sim.info().versions.stm, 6u);
}

} // namespace
} // namespace orv::tools::readersim
