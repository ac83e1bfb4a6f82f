// The USB HID serial adapter: reports in and out, the 65-byte output reports,
// failed opens, and the adapter closing itself when the reader fails or
// disappears. Each case runs over the fake back end and over the socket back
// end against the simulator's virtual USB bus; the few that only the fake can
// express run over it alone.
#include "adaptertestbus.h"

#include "devicedrivers/orvane/hidserialadapter.h"

#include "logcapture.h"
#include "tempdir.h"
#include "signalwait.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <latch>

namespace {

using orv::devices::orvane::HidSerialAdapter;
using orv::test::adapterbus::AdapterTestBus;
using orv::test::adapterbus::BackEnd;
using orv::test::adapterbus::FakeAdapterBus;
using orv::test::wait_for;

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
    explicit HidSerialAdapterTest(BackEnd backEnd)
        : backEnd(backEnd)
        , bus(orv::test::adapterbus::makeAdapterTestBus(backEnd))
    {
        // readyRead comes from the reader thread; counted in this thread.
        QObject::connect(&adapter, &QIODevice::readyRead, &context, [this] { ++readyReads; });
    }

    void SetUp() override { ASSERT_TRUE(bus->isReady()) << bus->startError(); }

    QByteArray path() const { return bus->entry().path; }

    bool openAdapter()
    {
        adapter.setUsbDevice(QString::fromLatin1(path()));
        return adapter.open(QIODevice::ReadWrite);
    }

    // The bus learns of opens and closes from its socket, after the host's call.
    bool openHandlesBecome(int count)
    {
        return wait_for([&] { return bus->openHandles() == count; });
    }

    // The fake's own knobs, for the cases only it can express.
    FakeAdapterBus& fakeBus() const { return dynamic_cast<FakeAdapterBus&>(*bus); }

    const BackEnd backEnd;
    std::unique_ptr<AdapterTestBus> bus;
    HidSerialAdapter adapter;
    QObject context;
    int readyReads = 0;
};

class HidSerialAdapterOnEachBackEnd : public HidSerialAdapterTest, public ::testing::WithParamInterface<BackEnd>
{
public:
    HidSerialAdapterOnEachBackEnd()
        : HidSerialAdapterTest(GetParam())
    {
    }

    // Whether a case that only the fake can express is left out here.
    bool skipped(bool fakeOnly) const { return fakeOnly && backEnd != BackEnd::Fake; }
};

INSTANTIATE_TEST_SUITE_P(BackEnds, HidSerialAdapterOnEachBackEnd,
                         ::testing::Values(BackEnd::Fake, BackEnd::VirtualUsb),
                         [](const ::testing::TestParamInfo<BackEnd>& info) {
                             return info.param == BackEnd::Fake ? "Fake" : "VirtualUsbBus";
                         });

class HidSerialAdapterOnFake : public HidSerialAdapterTest
{
public:
    HidSerialAdapterOnFake()
        : HidSerialAdapterTest(BackEnd::Fake)
    {
    }
};

TEST_P(HidSerialAdapterOnEachBackEnd, FrameTravelsAsOutputReportAndComesBack)
{
    bus->answerWithEcho();
    ASSERT_TRUE(openAdapter());
    const QByteArray sent = frame('\x5a');

    EXPECT_EQ(adapter.write(sent), 64);

    ASSERT_TRUE(wait_for([&] { return adapter.bytesAvailable() >= 64 && readyReads > 0; }));
    EXPECT_EQ(adapter.read(64), sent);
    EXPECT_EQ(bus->written(), QList<QByteArray>{outputReport(sent)});
}

TEST_P(HidSerialAdapterOnEachBackEnd, InputWaitingAtOpenIsAnnounced)
{
    // The reader thread may pick this up before the adapter counts as open.
    bus->sendWhenOpened(frame('e'));
    ASSERT_TRUE(openAdapter());

    ASSERT_TRUE(wait_for([&] { return readyReads > 0; }));
    EXPECT_EQ(adapter.read(64), frame('e'));
}

TEST_P(HidSerialAdapterOnEachBackEnd, WritesAreCutIntoZeroPaddedReports)
{
    ASSERT_TRUE(openAdapter());
    const QByteArray data = frame('\x01', 65);

    EXPECT_EQ(adapter.write(QByteArray()), 0);
    EXPECT_EQ(adapter.write(data), 65);

    ASSERT_TRUE(wait_for([&] { return bus->written().size() == 2; }));
    const auto written = bus->written();
    EXPECT_EQ(written.at(0), outputReport(data.left(64)));
    EXPECT_EQ(written.at(1), outputReport(data.mid(64)));
    EXPECT_EQ(written.at(1).size(), 65);
    EXPECT_EQ(written.at(1).count('\0'), 64); // report number and 63 padding bytes
}

TEST_P(HidSerialAdapterOnEachBackEnd, PartialReadsKeepTheRestInOrder)
{
    ASSERT_TRUE(openAdapter());
    EXPECT_EQ(adapter.read(64), QByteArray()); // nothing buffered yet
    const QByteArray first = frame('a');
    const QByteArray second = frame('b');
    bus->sendInput(first);
    bus->sendInput(second);

    ASSERT_TRUE(wait_for([&] { return adapter.bytesAvailable() == 128; }));
    EXPECT_EQ(adapter.read(10), first.left(10));
    EXPECT_EQ(adapter.bytesAvailable(), 118);
    EXPECT_EQ(adapter.read(200), first.mid(10) + second);
}

// Fake only: the virtual bus carries a single reader, so there is no second
// reader of the same ids for the serial number to tell apart.
TEST_F(HidSerialAdapterOnFake, OpensTheDeviceWithTheGivenIdsAndSerial)
{
    auto other = fakeBus().fake().plug({"/dev/hidraw-other", 0x0483, 0xAB12, "PMR-2", "Orvane GmbH", "Pimrose"});

    adapter.setUsbDevice(0x0483, 0xAB12, L"PMR-2");
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));

    EXPECT_EQ(other->openHandles(), 1);
    EXPECT_EQ(bus->openHandles(), 0);
    adapter.close();
    EXPECT_EQ(other->openHandles(), 0);
}

TEST_P(HidSerialAdapterOnEachBackEnd, FailedOpenLeavesTheAdapterClosed)
{
    struct Case
    {
        const char* what;
        QString path;
        bool refuses;
    };
    for (const Case& c : {Case{"unknown path", "/dev/hidraw-missing", false},
                          Case{"device refuses", QString::fromLatin1(path()), true}}) {
        // Fake only: the virtual bus refuses to open only a reader that is off
        // it, which the unknown path already shows; a listed reader that
        // refuses to open is the fake's.
        if (skipped(c.refuses))
            continue;
        SCOPED_TRACE(c.what);
        orv::test::LogCapture log;
        if (c.refuses)
            fakeBus().fake().setFailOpens(true);
        adapter.setUsbDevice(c.path);

        EXPECT_FALSE(adapter.open(QIODevice::ReadWrite));

        EXPECT_FALSE(adapter.isOpen());
        EXPECT_EQ(bus->openHandles(), 0);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "HidSerialAdapter::setDevice called with nullptr."), 1);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "HidSerialAdapter::open called without a valid USB device"), 1);
        if (c.refuses)
            fakeBus().fake().setFailOpens(false);
    }
    EXPECT_TRUE(openAdapter());
}

TEST_P(HidSerialAdapterOnEachBackEnd, FailingReaderClosesTheAdapterOnce)
{
    struct Case
    {
        const char* what;
        // Fake only: the virtual bus cannot make one read or write fail with
        // a text of the test's choosing; a reader leaving it is its failure.
        bool fakeOnly;
        std::function<void(HidSerialAdapterOnEachBackEnd&)> fail;
        std::function<QString(const AdapterTestBus&)> expected;
    };
    const std::vector<Case> cases = {
        {"read fails", true, [](auto& t) { t.fakeBus().device().failReads("bus error"); },
         [](auto&) { return QStringLiteral("Error while reading from USB device: bus error"); }},
        {"write fails", true,
         [](auto& t) {
             t.fakeBus().device().failWrites("pipe broken");
             t.adapter.write(frame('w'));
         },
         [](auto&) { return QStringLiteral("Error while writing to USB device: pipe broken"); }},
        {"reader unplugged", false, [](auto& t) { t.bus->unplug(); },
         [](auto& b) { return "Error while reading from USB device: " + b.disconnectedText(); }},
    };
    for (const Case& c : cases) {
        if (skipped(c.fakeOnly))
            continue;
        SCOPED_TRACE(c.what);
        bus->plugBack();
        orv::test::LogCapture log;
        ASSERT_TRUE(openAdapter());
        QSignalSpy closing(&adapter, &QIODevice::aboutToClose);
        const std::string expected = c.expected(*bus).toStdString();

        c.fail(*this);

        ASSERT_TRUE(wait_for([&] { return !adapter.isOpen(); }));
        EXPECT_EQ(closing.size(), 1);
        EXPECT_EQ(adapter.errorString().toStdString(), expected);
        EXPECT_EQ(log.qt_count(QtWarningMsg, expected), 1);
        EXPECT_TRUE(openHandlesBecome(0));
    }
}

TEST_P(HidSerialAdapterOnEachBackEnd, ReaderThatComesBackCanBeOpenedAgain)
{
    ASSERT_TRUE(openAdapter());
    bus->unplug();
    ASSERT_TRUE(wait_for([&] { return !adapter.isOpen(); }));
    EXPECT_FALSE(adapter.open(QIODevice::ReadWrite));

    bus->plugBack();
    bus->answerWithEcho();
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));
    adapter.write(frame('r'));
    ASSERT_TRUE(wait_for([&] { return adapter.bytesAvailable() >= 64; }));
    EXPECT_EQ(adapter.read(64), frame('r'));
}

// Fake only: a write to the bus's socket returns at once, so nothing there can
// hold the reader thread inside a write while more reports queue behind it.
TEST_F(HidSerialAdapterOnFake, ReportsNotSentBeforeCloseAreDropped)
{
    // The reader holds the first report until the adapter starts closing, so
    // the next two are still queued when it closes.
    std::latch release(1);
    bool released = false;
    fakeBus().device().setPeer([&](orv::test::FakeHidDevice&, const QByteArray& report) {
        if (report.at(2) == 'A')
            release.wait();
    });
    QObject::connect(&adapter, &QIODevice::aboutToClose, &context, [&] {
        if (!std::exchange(released, true))
            release.count_down();
    });
    ASSERT_TRUE(openAdapter());
    adapter.write(frame('A'));
    ASSERT_TRUE(wait_for([&] { return bus->written().size() == 1; }));
    adapter.write(frame('B'));
    adapter.write(frame('C'));

    adapter.close();
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));
    adapter.write(frame('D'));

    ASSERT_TRUE(wait_for([&] { return bus->written().size() == 2; }));
    EXPECT_EQ(bus->written().at(1), outputReport(frame('D')));
}

TEST_P(HidSerialAdapterOnEachBackEnd, DestroyingAnOpenAdapterReleasesTheDeviceQuietly)
{
    auto owned = std::make_unique<HidSerialAdapter>();
    const QByteArray devicePath = path();
    owned->setUsbDevice(devicePath.constData());
    ASSERT_TRUE(owned->open(QIODevice::ReadWrite));
    QSignalSpy closing(owned.get(), &QIODevice::aboutToClose);
    EXPECT_TRUE(openHandlesBecome(1));

    owned.reset();

    EXPECT_TRUE(openHandlesBecome(0));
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
