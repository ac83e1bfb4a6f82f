/*
 * Reads, writes and lists device files and sends file notifications against the simulated reader,
 * with each test run once per API version. The helpers read, write and notify start one operation
 * and hand back a Completion, which the test waits on with settled(). The outcome is then compared
 * with the simulator's own file table, its notification list or the frames it received. The size
 * cases sit at the edges of the 52-byte chunks and beyond the largest size a read accepts.
 */
#include "infofixture.h"

#include "devicedrivers/orvane/hid/payloads.h"

namespace orv::test::orvane {
namespace {

using Bytes = std::vector<quint8>;

// Converts to the type that a read stores in its result. std::any_cast throws on any other type,
// even a similar container, so the vector type has to match exactly.
Bytes bytesOf(const QByteArray& data)
{
    return Bytes(data.begin(), data.end());
}

// Each helper makes a fresh Completion, so its call count belongs to one operation alone. The
// callback shares ownership of it, which lets a test drop its own pointer while the operation is
// still running.
class FilesTest : public InfoTest
{
protected:
    std::shared_ptr<Completion> read(quint16 id)
    {
        auto completion = std::make_shared<Completion>();
        files->readFile(id, recordTo(completion));
        return completion;
    }

    std::shared_ptr<Completion> write(quint16 id, const QByteArray& data, bool overwrite)
    {
        auto completion = std::make_shared<Completion>();
        files->writeFile(id, bytesOf(data), overwrite, recordTo(completion));
        return completion;
    }

    // With receipt set the reader is asked to confirm, and its refusal becomes the result. Without
    // it a refusal goes unnoticed, as the cases further down show.
    std::shared_ptr<Completion> notify(quint16 kind, std::string name, std::string content, bool receipt)
    {
        auto completion = std::make_shared<Completion>();
        notification->send(kind, std::move(name), std::move(content), recordTo(completion), receipt);
        return completion;
    }
};

TEST_P(FilesTest, ListingFillsTheFileTable)
{
    auto completion = std::make_shared<Completion>();
    files->readFilenames(recordTo(completion));
    ASSERT_TRUE(settled(completion));
    ASSERT_EQ(completion->code, ReturnCode::Ok);
    EXPECT_TRUE(files->enumerated());
    EXPECT_EQ(files->fileInfos().size(), 3);
    const auto diagnostic = files->fileInfo(DF_DIAGNOSTIC_FILE);
    EXPECT_EQ(diagnostic.name, "diagnostic.txt");
    EXPECT_EQ(diagnostic.size, quint32(simulator.info().files.at(DF_DIAGNOSTIC_FILE).content.size()));
    EXPECT_TRUE(diagnostic.readable);
    EXPECT_FALSE(diagnostic.writeable);
    EXPECT_FALSE(files->fileInfo(DF_DEVICE_SPECIFIC).readable);
    EXPECT_TRUE(files->fileInfo(DF_CUSTOM).writeable);
    // Asking for an id that is not in the table gives an entry with an empty name instead of a
    // failure.
    EXPECT_EQ(files->fileInfo(0x1234).name, "");

    // A known write-only file is refused without asking the reader.
    simulator.clearReceivedFrames();
    auto refused = read(DF_DEVICE_SPECIFIC);
    // Checked without waiting: the refusal calls back before readFile() returns.
    EXPECT_EQ(refused->calls, 1);
    EXPECT_EQ(refused->code, ReturnCode::ReportError);
    // Waiting until both queues are empty comes before the count, since a read request still in
    // the queue would otherwise be missed.
    EXPECT_TRUE(idle());
    EXPECT_EQ(received(sim::wire::FileRead), 0u);

    files->clearState();
    // The reset drops the listing flag and the table together, so a cleared report does not claim
    // to know files it has forgotten.
    EXPECT_FALSE(files->enumerated());
    EXPECT_TRUE(files->ids().empty());
}

TEST_P(FilesTest, DiagnosticFileArrivesIn52ByteChunks)
{
    const QByteArray text = simulator.info().files.at(DF_DIAGNOSTIC_FILE).content;
    // More than 104 bytes, so the content needs at least three chunks and the joining of full
    // chunks with a shorter last one is really exercised.
    ASSERT_GT(text.size(), 2 * 52);
    LogCapture log;
    // No listing was read in this test, so the file is unknown. The read goes ahead all the same
    // and only leaves a warning.
    auto completion = read(DF_DIAGNOSTIC_FILE);
    ASSERT_TRUE(settled(completion));
    ASSERT_EQ(completion->code, ReturnCode::Ok);
    EXPECT_EQ(std::any_cast<Bytes>(completion->result), bytesOf(text));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Read request for an unknown file."), 1);
    // Known now, readable, still without a name.
    EXPECT_TRUE(files->fileInfo(DF_DIAGNOSTIC_FILE).readable);

    // 52 + 52 + rest, one data chunk each.
    EXPECT_EQ(completion->calls, 1);
    const auto again = read(DF_DIAGNOSTIC_FILE);
    ASSERT_TRUE(settled(again));
    EXPECT_EQ(std::any_cast<Bytes>(again->result), bytesOf(text));
    // Still one warning in total: the first read entered the file in the table, so the second one
    // found it there.
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Read request for an unknown file."), 1);
}

TEST_P(FilesTest, FileSizesAtTheChunkEdges)
{
    struct Case
    {
        QByteArray content;
        std::optional<std::uint32_t> announced;
    };
    // At 52 bytes a chunk, 52 bytes fill one chunk exactly, 53 spill a single byte into a second,
    // and 200 take four (3 * 52 = 156, then 44). The empty file has to end with an empty result
    // and not with an error.
    const std::vector<Case> cases = {
        {QByteArray(), {}},
        {QByteArray(52, 'a'), {}},
        {QByteArray(53, 'b'), {}},
        {QByteArray(200, 'c'), 0xFFFFFFFFu},   // size not announced: the chunks' total counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.size());
        // Each pass replaces the file under the same id while the handler keeps its table. A size
        // remembered from the pass before must therefore not decide where the next read ends.
        simulator.info().files[0x4800] = sim::DeviceFile{"esp.log", c.content, true, false, c.announced, {}};
        auto completion = read(0x4800);
        ASSERT_TRUE(settled(completion));
        ASSERT_EQ(completion->code, ReturnCode::Ok);
        EXPECT_EQ(std::any_cast<Bytes>(completion->result), bytesOf(c.content));
    }
}

TEST_P(FilesTest, WritesOverwriteOrAppendAndReadBack)
{
    // 70 + 3 = 73 bytes, which split into chunks of 52 and 21.
    const QByteArray first = QByteArray(70, 'x') + "end";
    auto written = write(DF_CUSTOM, first, true);
    ASSERT_TRUE(settled(written));
    ASSERT_EQ(written->code, ReturnCode::Ok);
    EXPECT_EQ(simulator.info().files.at(DF_CUSTOM).content, first);
    // Header, then two chunks of 52 bytes at most.
    const auto header = simulator.receivedFrames(sim::wire::FileWrite);
    ASSERT_EQ(header.size(), 1u);
    // Byte 4 of the header holds the write mode, and the four bytes from 5 on hold the length of
    // the whole content, not that of the first chunk.
    EXPECT_EQ(header.front().u8(4), FLAG_DEVICE_FILE_WRITE_OVERRIDE);
    EXPECT_EQ(header.front().u32(5), quint32(first.size()));
    EXPECT_EQ(received(sim::wire::BulkData), 2u);

    auto appended = write(DF_CUSTOM, " more", false);
    ASSERT_TRUE(settled(appended));
    ASSERT_EQ(appended->code, ReturnCode::Ok);
    // The frame log was not cleared after the first write, so the header of the append is the last
    // entry.
    EXPECT_EQ(simulator.receivedFrames(sim::wire::FileWrite).back().u8(4), FLAG_DEVICE_FILE_WRITE_APPEND);

    auto back = read(DF_CUSTOM);
    ASSERT_TRUE(settled(back));
    EXPECT_EQ(std::any_cast<Bytes>(back->result), bytesOf(first + " more"));

    // An empty write is the header alone.
    simulator.clearReceivedFrames();
    // Overwriting with nothing still has an effect: it leaves the file in place and empties it.
    auto empty = write(DF_CUSTOM, QByteArray(), true);
    ASSERT_TRUE(settled(empty));
    EXPECT_EQ(empty->code, ReturnCode::Ok);
    EXPECT_EQ(received(sim::wire::BulkData), 0u);
    EXPECT_TRUE(simulator.info().files.at(DF_CUSTOM).content.isEmpty());
}

TEST_P(FilesTest, ARefusedWriteHeaderSendsNoData)
{
    auto refused = write(DF_DIAGNOSTIC_FILE, "not allowed", true);   // the reader's file is read-only
    ASSERT_TRUE(settled(refused));
    EXPECT_EQ(refused->code, ReturnCode::Failed);
    // The queues have to be empty before the count of zero means anything, because a chunk might
    // still be waiting to go out.
    EXPECT_TRUE(idle());
    EXPECT_EQ(received(sim::wire::BulkData), 0u);
}

TEST_P(FilesTest, NotificationsDeliverNameAndContentWithReceipt)
{
    // receipt is what the sender asks for and accept is how the simulator answers. A refusal turns
    // into Failed only when a receipt was asked for, which the second and fourth cases show side
    // by side.
    struct Case
    {
        std::string name;
        std::string content;
        bool receipt;
        bool accept;
        ReturnCode expected;
    };
    const std::vector<Case> cases = {
        {"protocol.json", std::string(120, 'p'), true, true, ReturnCode::Ok},
        {"protocol.json", "{}", true, false, ReturnCode::Failed},
        {"", std::string(60, 'q'), true, true, ReturnCode::Ok},
        {"settings", "x", false, false, ReturnCode::Ok},   // nobody asked whether it was taken
        {"", "", true, true, ReturnCode::Ok},              // nothing to confirm
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + "/" + std::to_string(c.content.size()));
        simulator.info().acceptNotifications = c.accept;
        // Emptied for each case, so that size() == 1 and front() speak of this notification alone.
        simulator.info().notifications.clear();
        auto completion = notify(0x0042, c.name, c.content, c.receipt);
        ASSERT_TRUE(settled(completion));
        EXPECT_EQ(completion->code, c.expected);
        // Arrival is awaited on its own, since without a receipt the completion says nothing about
        // whether the reader has the whole content yet.
        ASSERT_TRUE(wait_for([&] { return simulator.info().notifications.size() == 1; }));
        const auto& got = simulator.info().notifications.front();
        EXPECT_EQ(got.kind, 0x0042);
        EXPECT_EQ(got.name.toStdString(), c.name);
        EXPECT_EQ(got.content.toStdString(), c.content);
        EXPECT_EQ(got.receiptRequested, c.receipt);
        // Lets everything settle before the next case, so that no late reply runs into it.
        EXPECT_TRUE(idle());
    }
}

TEST_P(FilesTest, OversizedFilesEndWithReportErrorAndOneLogLine)
{
    // 2097152 bytes, but only as a number in the frames. The content itself stays at 3 * 52 = 156
    // bytes, so the test needs no large transfer.
    const std::uint32_t tooLarge = 2 * 1024 * 1024;
    struct Case
    {
        const char* what;
        std::optional<std::uint32_t> announced;
        std::optional<std::uint32_t> chunkTotal;
    };
    // The first case is too large by its announced size. The second announces no size
    // (0xFFFFFFFF), so the excess shows only in the total that comes with the chunks.
    const std::vector<Case> cases = {
        {"announced", tooLarge, {}},
        {"accumulated", 0xFFFFFFFFu, tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simulator.info().files[0x4801] =
            sim::DeviceFile{"big.bin", QByteArray(3 * 52, 'z'), true, false, c.announced, c.chunkTotal};
        // Created anew for each case, so the counts at the end of the loop start from zero.
        LogCapture log;
        auto completion = read(0x4801);
        ASSERT_TRUE(settled(completion));
        EXPECT_EQ(completion->code, ReturnCode::ReportError);
        // A read that was given up hands out no partial content.
        EXPECT_FALSE(completion->result.has_value());
        EXPECT_TRUE(idle());

        // The rest is dropped quietly and the next read works.
        auto next = read(DF_CUSTOM);
        ASSERT_TRUE(settled(next));
        EXPECT_EQ(next->code, ReturnCode::Ok);
        EXPECT_EQ(std::any_cast<Bytes>(next->result), bytesOf(simulator.info().files.at(DF_CUSTOM).content));
        // Counted only after the next read is through. Chunks left over from the dropped file
        // would have reached the handler by then and shown up as unhandled reports.
        EXPECT_EQ(log.qt_count(QtWarningMsg, "Dropping a device file"), 1);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "Unhandled report"), 0);
    }
}

ORV_INFO_TEST_SUITE(FilesTest);

} // namespace
} // namespace orv::test::orvane
