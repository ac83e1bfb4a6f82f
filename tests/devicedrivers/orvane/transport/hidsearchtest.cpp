// Finding USB HID readers: which enumerated devices become records, the exact
// location text they carry, and reading the search criteria back from it.
#include "fakehidbackend.h"

#include "devicedrivers/orvane/hidsearch.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using orv::devices::DeviceInfo;
using orv::devices::orvane::HidDeviceEntry;
using orv::devices::orvane::HidSearchInfo;
using orv::devices::orvane::availableHidDevices;
using orv::devices::orvane::toSearchInfo;

// The location text writes the ids in decimal, so these values show up there as 1155 and 43794,
// and the boot loader's two as 5840 and 4202.
constexpr quint16 VID = 0x0483;
constexpr quint16 PID = 0xAB12;
constexpr quint16 BOOT_VID = 0x16D0;
constexpr quint16 BOOT_PID = 0x106A;
const QString DRIVER = QStringLiteral("com.orvane.pimrose");

// The blanks around the manufacturer are there on purpose: the search must hand that text on
// untouched, while it trims the product name.
HidDeviceEntry reader(const char* path, const QString& serial, const QString& product = "Pimrose",
                      quint16 vid = VID, quint16 pid = PID)
{
    return {path, vid, pid, serial, QStringLiteral(" Orvane GmbH "), product};
}

// Serves both as the search itself and, with the boot loader's ids, as the alternative. The tests
// also compare it with what toSearchInfo() reads back, so the driver and the partial name have to
// match too.
HidSearchInfo pimroseSearch(quint16 vid = VID, quint16 pid = PID)
{
    return {vid, pid, DRIVER, QStringLiteral("Pimrose")};
}

class HidSearchTest : public ::testing::Test
{
protected:
    // Installed before each test body runs, so availableHidDevices() sees only the readers the
    // test plugs in.
    orv::test::ScopedFakeHidBackend fake;
};

TEST_F(HidSearchTest, ReaderRecordCarriesTheFullLocation)
{
    fake->plug(reader("/dev/hidraw3", "PMR-0042", "  Pimrose Reader \t"));

    // The search is passed as its own alternative, so the same ids and name have to appear twice
    // in the location.
    const auto found = availableHidDevices(pimroseSearch(), true, pimroseSearch());

    ASSERT_EQ(found.size(), 1);
    const DeviceInfo& info = found.first();
    EXPECT_EQ(info.interface(), DeviceInfo::UsbHid);
    EXPECT_EQ(info.driver(), DRIVER);
    // Compared as exact text, so key order and spacing count: QJsonObject keeps its keys sorted,
    // and the compact form has no blanks. The driver is not part of the text; it travels in the
    // record's own field.
    EXPECT_EQ(info.location(),
              R"({"partialProductName":"Pimrose","path":"/dev/hidraw3","pid":43794,)"
              R"("reconnectAlternative":{"partialProductName":"Pimrose","pid":43794,"vid":1155},)"
              R"("uniqueForReconnect":true,"vid":1155})");
    EXPECT_EQ(info.manufacturer(), " Orvane GmbH "); // as the device reports it
    EXPECT_EQ(info.name(), "Pimrose Reader");
    EXPECT_EQ(info.serial(), "PMR-0042");
}

TEST_F(HidSearchTest, LocationLeavesOutWhatTheSearchDidNotHave)
{
    // The search below gives no partial name, so a product called "Other" is accepted: without a
    // name there is no filter on the product.
    fake->plug(reader("/dev/hidraw0", "S1", "Other"));

    const auto found = availableHidDevices({VID, PID, DRIVER, std::nullopt}, false);

    ASSERT_EQ(found.size(), 1);
    // A missing name and a missing alternative leave their keys out altogether, but
    // uniqueForReconnect is written even when it is false.
    EXPECT_EQ(found.first().location(),
              R"({"path":"/dev/hidraw0","pid":43794,"uniqueForReconnect":false,"vid":1155})");
}

TEST_F(HidSearchTest, ListsOnlyNamedReadersWithSerialsInEnumerationOrder)
{
    struct Case
    {
        const char* what;
        std::vector<HidDeviceEntry> attached;
        QStringList expectedSerials;
    };
    // The partial name must occur somewhere in the product in the same letter case, and a reader
    // without a serial is skipped. In "two readers", /b is plugged first and stays first, so the
    // result is not sorted by path or serial.
    const std::vector<Case> cases = {
        {"no reader", {}, {}},
        {"one reader", {reader("/a", "S1")}, {"S1"}},
        {"two readers", {reader("/b", "S2"), reader("/a", "S1")}, {"S2", "S1"}},
        {"hidden serial", {reader("/a", ""), reader("/b", "S2")}, {"S2"}},
        {"blank product", {reader("/a", "S1", "  \t ")}, {}},
        {"product without the name", {reader("/a", "S1", "Kvt Reader")}, {}},
        {"name in other letter case", {reader("/a", "S1", "PIMROSE")}, {}},
        {"name inside the product", {reader("/a", "S1", "Orvane Pimrose II")}, {"S1"}},
        {"other ids", {reader("/a", "S1", "Pimrose", BOOT_VID, BOOT_PID)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A back end of its own for each case, so that readers plugged for one case are not listed
        // in the next.
        orv::test::ScopedFakeHidBackend backend;
        for (const auto& entry : c.attached)
            backend->plug(entry);
        QStringList serials;
        for (const DeviceInfo& info : availableHidDevices(pimroseSearch(), true))
            serials.append(info.serial());
        EXPECT_EQ(serials, c.expectedSerials);
    }
}

TEST_F(HidSearchTest, ReaderFoundAgainUnderItsAlternativeIdsAfterReenumeration)
{
    auto device = fake->plug(reader("/dev/hidraw0", "PMR-1"));
    const auto before = availableHidDevices(pimroseSearch(), true,
                                            pimroseSearch(BOOT_VID, BOOT_PID));
    ASSERT_EQ(before.size(), 1);

    // The reader restarts into its boot loader: other ids, no serial yet, then
    // a serial again.
    fake->unplug(device);
    fake->plug(reader("/dev/hidraw1", "", "Pimrose", BOOT_VID, BOOT_PID));
    // The criteria come from the record taken before the restart, as they would for a reconnect
    // that only has the old location to go by.
    const auto [search, unique, alternative] = toSearchInfo(before.first());
    ASSERT_TRUE(alternative.has_value());
    // Nothing carries the normal ids any more, so this search is empty; the next one is empty
    // because the boot loader shows no serial yet.
    EXPECT_TRUE(availableHidDevices(search, unique, alternative).isEmpty());
    EXPECT_TRUE(availableHidDevices(*alternative, unique, search).isEmpty());

    fake->plug(reader("/dev/hidraw2", "BL-7", "Pimrose", BOOT_VID, BOOT_PID));
    // The two searches swap places: the boot loader's ids are now looked for, and the normal ids
    // become the alternative recorded with the new reader.
    const auto again = availableHidDevices(*alternative, unique, search);
    // The entry without a serial on /dev/hidraw1 is still plugged in, so a count of one also shows
    // that it is still skipped.
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.first().serial(), "BL-7");
    EXPECT_TRUE(again.first().location().contains(R"("path":"/dev/hidraw2")"));
}

TEST_F(HidSearchTest, SearchCriteriaReadBackFromLocations)
{
    struct Case
    {
        const char* what;
        QString location;
        HidSearchInfo search;
        bool unique;
        std::optional<HidSearchInfo> alternative;
    };
    // Damaged or missing parts fall back to zero ids, no name, not unique and no alternative,
    // never to an error. For the 16-bit case, 66691 is 0x10483, whose low 16 bits are 0x0483. An
    // alternative takes its driver from the record, as its JSON holds none.
    const std::vector<Case> cases = {
        {"empty location", "", {0, 0, "", std::nullopt}, false, std::nullopt},
        {"not JSON", "hid://nowhere", {0, 0, DRIVER, std::nullopt}, false, std::nullopt},
        {"ids only", R"({"vid":1155,"pid":43794})", {VID, PID, DRIVER, std::nullopt}, false,
         std::nullopt},
        {"ids as text count as missing", R"({"vid":"1155","pid":true})",
         {0, 0, DRIVER, std::nullopt}, false, std::nullopt},
        {"ids cut to 16 bits", R"({"vid":66691,"pid":43794})", {0x0483, PID, DRIVER, std::nullopt},
         false, std::nullopt},
        {"full location",
         R"({"partialProductName":"Pimrose","path":"/p","pid":43794,"reconnectAlternative":)"
         R"({"partialProductName":"Boot","pid":4202,"vid":5840},"uniqueForReconnect":true,"vid":1155})",
         {VID, PID, DRIVER, "Pimrose"}, true, HidSearchInfo{BOOT_VID, BOOT_PID, DRIVER, "Boot"}},
        {"alternative without a name", R"({"vid":1,"pid":2,"reconnectAlternative":{"vid":3,"pid":4}})",
         {1, 2, DRIVER, std::nullopt}, false, HidSearchInfo{3, 4, DRIVER, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DeviceInfo info(DeviceInfo::UsbHid, DRIVER, c.location, {}, {}, {});
        const auto [search, unique, alternative] = toSearchInfo(info);
        // With an empty location the driver is not taken over either, although the record was
        // built with DRIVER. Text that is not JSON does keep it.
        if (c.location.isEmpty())
            EXPECT_EQ(search, (HidSearchInfo{0, 0, QString(), std::nullopt}));
        else
            EXPECT_EQ(search, c.search);
        EXPECT_EQ(unique, c.unique);
        EXPECT_EQ(alternative, c.alternative);
    }
}

TEST_F(HidSearchTest, RecordedLocationRoundTrips)
{
    fake->plug(reader("/dev/hidraw5", "S9"));
    // The alternative has other ids than the search, so a mix-up of the two while writing or
    // reading the location would fail the checks below.
    const auto found = availableHidDevices(pimroseSearch(), true, pimroseSearch(BOOT_VID, BOOT_PID));
    ASSERT_EQ(found.size(), 1);

    const auto [search, unique, alternative] = toSearchInfo(found.first());
    EXPECT_EQ(search, pimroseSearch());
    EXPECT_TRUE(unique);
    EXPECT_EQ(alternative, pimroseSearch(BOOT_VID, BOOT_PID));
}

TEST(HidBackendFactory, InstalledBackEndServesEveryThreadUntilRemoved)
{
    // The test keeps its own reference, so the pointer comparisons stay valid after the back end
    // has been removed.
    auto fake = std::make_shared<orv::test::FakeHidBackend>();
    orv::devices::orvane::setHidBackend(fake);
    std::vector<std::thread> threads;
    std::atomic<int> sawFake{0};
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int n = 0; n < 200; ++n) {
                if (orv::devices::orvane::hidBackend() == fake)
                    ++sawFake;
            }
        });
    }
    // All threads must be done before the back end is removed below; a late call would get another
    // one and lower the count.
    for (auto& thread : threads)
        thread.join();
    // Four threads with 200 calls each make 800, so a single call that got another back end would
    // show.
    EXPECT_EQ(sawFake.load(), 800);

    // Passing null removes the fake. The next call then supplies a different, non-null back end,
    // and later calls return that same object instead of a new one each time.
    orv::devices::orvane::setHidBackend(nullptr);
    const auto real = orv::devices::orvane::hidBackend();
    ASSERT_NE(real, nullptr);
    EXPECT_NE(real, fake);
    EXPECT_EQ(orv::devices::orvane::hidBackend(), real);
}

} // namespace
