// The USB HID serial adapter over the fake back end: reports in and out, the
// 65-byte output reports, failed opens, and the adapter closing itself when
// the reader fails or disappears.
#include "fakehidbackend.h"

#include "devicedrivers/orvane/hidserialadapter.h"

#include "logcapture.h"
#include "tempdir.h"
#include "signalwait.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <latch>

namespace {

using orv::devices::orvane::HidDeviceEntry;
using orv::devices::orvane::HidSerialAdapter;
using orv::test::wait_for;

const char* const PATH = "/dev/hidraw-test";

QByteArray frame(char fill, qsizetype size = 64)
{
    QByteArray bytes(size, fill);
    bytes[0] = 0x10; // a report id byte, so frames differ from padding
    return bytes;
}

QByteArray outputReport(const QByteArray& slice)
{
    QByteArray report(65, '\0');
    report.replace(1, slice.size(), slice);
    return report;
}

class HidSerialAdapterTest : public ::testing::Test
{
public:
    HidSerialAdapterTest()
    {
        device = fake->plug({PATH, 0x0483, 0xAB12, "PMR-1", "Orvane GmbH", "Pimrose"});
        // readyRead comes from the reader thread; counted in this thread.
        QObject::connect(&adapter, &QIODevice::readyRead, &context, [this] { ++readyReads; });
    }

    bool openAdapter()
    {
        adapter.setUsbDevice(QString::fromLatin1(PATH));
        return adapter.open(QIODevice::ReadWrite);
    }

    orv::test::ScopedFakeHidBackend fake;
    std::shared_ptr<orv::test::FakeHidDevice> device;
    HidSerialAdapter adapter;
    QObject context;
    int readyReads = 0;
};

TEST_F(HidSerialAdapterTest, FrameTravelsAsOutputReportAndComesBack)
{
    device->setPeer(orv::test::FakeHidBackend::echoPeer());
    ASSERT_TRUE(openAdapter());
    const QByteArray sent = frame('\x5a');

    EXPECT_EQ(adapter.write(sent), 64);

    ASSERT_TRUE(wait_for([&] { return adapter.bytesAvailable() >= 64 && readyReads > 0; }));
    EXPECT_EQ(adapter.read(64), sent);
    EXPECT_EQ(device->written(), QList<QByteArray>{outputReport(sent)});
}

TEST_F(HidSerialAdapterTest, InputWaitingAtOpenIsAnnounced)
{
    // The reader thread may pick this up before the adapter counts as open.
    device->pushInput(frame('e'));
    ASSERT_TRUE(openAdapter());

    ASSERT_TRUE(wait_for([&] { return readyReads > 0; }));
    EXPECT_EQ(adapter.read(64), frame('e'));
}

TEST_F(HidSerialAdapterTest, WritesAreCutIntoZeroPaddedReports)
{
    ASSERT_TRUE(openAdapter());
    const QByteArray data = frame('\x01', 65);

    EXPECT_EQ(adapter.write(QByteArray()), 0);
    EXPECT_EQ(adapter.write(data), 65);

    ASSERT_TRUE(wait_for([&] { return device->writtenCount() == 2; }));
    const auto written = device->written();
    EXPECT_EQ(written.at(0), outputReport(data.left(64)));
    EXPECT_EQ(written.at(1), outputReport(data.mid(64)));
    EXPECT_EQ(written.at(1).size(), 65);
    EXPECT_EQ(written.at(1).count('\0'), 64); // report number and 63 padding bytes
}

TEST_F(HidSerialAdapterTest, PartialReadsKeepTheRestInOrder)
{
    ASSERT_TRUE(openAdapter());
    EXPECT_EQ(adapter.read(64), QByteArray()); // nothing buffered yet
    const QByteArray first = frame('a');
    const QByteArray second = frame('b');
    device->pushInput(first);
    device->pushInput(second);

    ASSERT_TRUE(wait_for([&] { return adapter.bytesAvailable() == 128; }));
    EXPECT_EQ(adapter.read(10), first.left(10));
    EXPECT_EQ(adapter.bytesAvailable(), 118);
    EXPECT_EQ(adapter.read(200), first.mid(10) + second);
}

TEST_F(HidSerialAdapterTest, OpensTheDeviceWithTheGivenIdsAndSerial)
{
    auto other = fake->plug({"/dev/hidraw-other", 0x0483, 0xAB12, "PMR-2", "Orvane GmbH", "Pimrose"});

    adapter.setUsbDevice(0x0483, 0xAB12, L"PMR-2");
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));

    EXPECT_EQ(other->openHandles(), 1);
    EXPECT_EQ(device->openHandles(), 0);
    adapter.close();
    EXPECT_EQ(other->openHandles(), 0);
}

TEST_F(HidSerialAdapterTest, FailedOpenLeavesTheAdapterClosed)
{
    struct Case
    {
        const char* what;
        QString path;
        bool failOpens;
    };
    for (const Case& c : {Case{"unknown path", "/dev/hidraw-missing", false},
                          Case{"device refuses", QString::fromLatin1(PATH), true}}) {
        SCOPED_TRACE(c.what);
        orv::test::LogCapture log;
        fake->setFailOpens(c.failOpens);
        adapter.setUsbDevice(c.path);

        EXPECT_FALSE(adapter.open(QIODevice::ReadWrite));

        EXPECT_FALSE(adapter.isOpen());
        EXPECT_EQ(device->openHandles(), 0);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "HidSerialAdapter::setDevice called with nullptr."), 1);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "HidSerialAdapter::open called without a valid USB device"), 1);
    }
    fake->setFailOpens(false);
    adapter.setUsbDevice(QString::fromLatin1(PATH));
    EXPECT_TRUE(adapter.open(QIODevice::ReadWrite));
}

TEST_F(HidSerialAdapterTest, FailingReaderClosesTheAdapterOnce)
{
    struct Case
    {
        const char* what;
        std::function<void(HidSerialAdapterTest&)> fail;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"read fails", [](auto& t) { t.device->failReads("bus error"); },
         "Error while reading from USB device: bus error"},
        {"write fails",
         [](auto& t) {
             t.device->failWrites("pipe broken");
             t.adapter.write(frame('w'));
         },
         "Error while writing to USB device: pipe broken"},
        {"reader unplugged", [](auto& t) { t.fake->unplug(t.device); },
         "Error while reading from USB device: device disconnected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HidDeviceEntry entry = device->entry();
        fake->unplug(device);
        device = fake->plug(entry);
        orv::test::LogCapture log;
        ASSERT_TRUE(openAdapter());
        QSignalSpy closing(&adapter, &QIODevice::aboutToClose);

        c.fail(*this);

        ASSERT_TRUE(wait_for([&] { return !adapter.isOpen(); }));
        EXPECT_EQ(closing.size(), 1);
        EXPECT_EQ(adapter.errorString().toStdString(), c.expected);
        EXPECT_EQ(log.qt_count(QtWarningMsg, c.expected), 1);
        EXPECT_EQ(device->openHandles(), 0);
    }
}

TEST_F(HidSerialAdapterTest, ReaderThatComesBackCanBeOpenedAgain)
{
    ASSERT_TRUE(openAdapter());
    fake->unplug(device);
    ASSERT_TRUE(wait_for([&] { return !adapter.isOpen(); }));
    EXPECT_FALSE(adapter.open(QIODevice::ReadWrite));

    device = fake->plug(device->entry());
    device->setPeer(orv::test::FakeHidBackend::echoPeer());
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));
    adapter.write(frame('r'));
    ASSERT_TRUE(wait_for([&] { return adapter.bytesAvailable() >= 64; }));
    EXPECT_EQ(adapter.read(64), frame('r'));
}

TEST_F(HidSerialAdapterTest, ReportsNotSentBeforeCloseAreDropped)
{
    // The reader holds the first report until the adapter starts closing, so
    // the next two are still queued when it closes.
    std::latch release(1);
    bool released = false;
    device->setPeer([&](orv::test::FakeHidDevice&, const QByteArray& report) {
        if (report.at(2) == 'A')
            release.wait();
    });
    QObject::connect(&adapter, &QIODevice::aboutToClose, &context, [&] {
        if (!std::exchange(released, true))
            release.count_down();
    });
    ASSERT_TRUE(openAdapter());
    adapter.write(frame('A'));
    ASSERT_TRUE(wait_for([&] { return device->writtenCount() == 1; }));
    adapter.write(frame('B'));
    adapter.write(frame('C'));

    adapter.close();
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));
    adapter.write(frame('D'));

    ASSERT_TRUE(wait_for([&] { return device->writtenCount() == 2; }));
    EXPECT_EQ(device->written().at(1), outputReport(frame('D')));
}

TEST_F(HidSerialAdapterTest, DestroyingAnOpenAdapterReleasesTheDeviceQuietly)
{
    auto owned = std::make_unique<HidSerialAdapter>();
    owned->setUsbDevice(PATH);
    ASSERT_TRUE(owned->open(QIODevice::ReadWrite));
    QSignalSpy closing(owned.get(), &QIODevice::aboutToClose);
    EXPECT_EQ(device->openHandles(), 1);

    owned.reset();

    EXPECT_EQ(device->openHandles(), 0);
    EXPECT_EQ(closing.size(), 0);
}

} // namespace

namespace {

TEST(HidSerialAdapterOnHidapi, PathThatIsNoDeviceFailsToOpen)
{
    orv::devices::orvane::setHidBackend(nullptr);
    orv::test::TempDir dir;
    const QString file = dir.path() + "/not-a-device";
    QFile(file).open(QIODevice::WriteOnly);
    orv::test::LogCapture log;
    HidSerialAdapter adapter;
    adapter.setUsbDevice(file + "/hidraw0");

    EXPECT_FALSE(adapter.open(QIODevice::ReadWrite));
    EXPECT_FALSE(adapter.isOpen());
    EXPECT_EQ(log.qt_count(QtWarningMsg, "HidSerialAdapter::open called without a valid USB device"), 1);
}

} // namespace
