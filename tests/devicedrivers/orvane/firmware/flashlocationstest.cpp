/*
 * Checks how flash-map pages sent by the reader become one list of locations. page() builds a raw
 * frame, requestWith() scripts a series of them as the reply to a single request and returns the
 * list from the outcome. The callback registered in SetUp notes the size of each announced list,
 * so tests see how often a list is announced as well as what it holds.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/report/request/flashlocations.h"

#include <string>
#include <vector>

namespace orv::test::orvane {
namespace {

using request::FlashLocations;

// One flash-map page as the reader sends it.
sim::Frame page(std::uint8_t seq, std::uint8_t seqLen, std::uint8_t slot, const QByteArray& name,
                std::uint32_t crc = 0)
{
    // Fields lie back to back from byte 2: the name takes 5 to 34, so the address starts at 35,
    // the size at 39 and the checksum at 46. Moving one field shifts what the parser reads for the
    // others.
    sim::Frame frame(REP_FLASH_LOCATION_DATA_IN);
    frame.setU8(2, seq);
    frame.setU8(3, seqLen);
    frame.setU8(4, slot);
    frame.setBytes(5, name, 30);
    // Slots adjoin, each 0x10000 bytes long: slot 2 starts at 0x08000000 + 0x20000 = 0x08020000.
    frame.setU32(35, 0x08000000u + slot * 0x10000u);
    frame.setU32(39, 0x10000u);
    frame.setU8(43, slot == 0 ? 1 : 0);
    frame.setU8(44, 0);
    frame.setU8(45, 2); // any byte but 0 reads as true
    frame.setU32(46, crc);
    // The slot number doubles as the location type, so slot 2 must read as FLASH_LOCATION_IMAGE_B.
    frame.setU8(50, slot);
    return frame;
}

class FlashLocationsTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        simulator.setSupportedReports(simulator.supportedReports() << REP_FLASH_LOCATION_DATA_IN);
        report = registeredReport<FlashLocations>(*handler);
        report->addFlashLocationDataChangedCallback([this](const FlashLocations::Locations& list) {
            announced.push_back(list.size());
        });
        ASSERT_EQ(initialize(), 0);
        // Lets the start-up requests finish, so that their replies do not mix with the scripted
        // pages.
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    }

    FlashLocations::Locations requestWith(std::vector<sim::Frame> pages)
    {
        simulator.scriptReplies(REP_FLASH_LOCATION_DATA_IN, std::move(pages));
        auto outcome = std::make_shared<Outcome>();
        report->request(recordInto(outcome));
        EXPECT_TRUE(settled(outcome));
        EXPECT_EQ(outcome->code, ReturnCode::Ok);
        // The pointer form of any_cast gives null for a missing or different result, so the caller
        // gets an empty list and fails on its size instead of on an exception.
        const auto* list = std::any_cast<FlashLocations::Locations>(&outcome->result);
        return list ? *list : FlashLocations::Locations{};
    }

    std::shared_ptr<FlashLocations> report;
    std::vector<std::size_t> announced;
};

TEST_F(FlashLocationsTest, PagesAssembleIntoTheFlashMap)
{
    const auto list = requestWith({page(0, 3, 0, "bootloader", 11), page(1, 3, 1, "image A", 22),
                                   page(2, 3, 2, "image B", 0xdeadbeef)});
    ASSERT_EQ(list.size(), 3u);
    // One announcement for three pages: the list is told when complete, not page by page.
    EXPECT_EQ(announced, std::vector<std::size_t>{3});

    EXPECT_EQ(list[0].location_name, "bootloader");
    EXPECT_TRUE(list[0].is_dangerous_to_flash);
    EXPECT_EQ(list[2].slot_index, 2);
    EXPECT_EQ(list[2].location_name, "image B");
    EXPECT_EQ(list[2].flash_address, 0x08020000u);
    EXPECT_EQ(list[2].size_in_bytes, 0x10000u);
    EXPECT_FALSE(list[2].is_dangerous_to_flash);
    EXPECT_FALSE(list[2].needs_reboot_to_bootloader);
    EXPECT_TRUE(list[2].is_empty);
    EXPECT_EQ(list[2].crc32, 0xdeadbeefu);
    EXPECT_EQ(list[2].type, FLASH_LOCATION_IMAGE_B);
}

TEST_F(FlashLocationsTest, FirstPageRestartsTheListAndShortListsEndAtOnce)
{
    // Sequence number 0 drops what was collected, so "stale" goes although its list of 3 was
    // unfinished. The new list ends with page 1 of 2.
    const auto restarted =
        requestWith({page(0, 3, 0, "stale"), page(0, 2, 1, "image A"), page(1, 2, 2, "image B")});
    ASSERT_EQ(restarted.size(), 2u);
    EXPECT_EQ(restarted[0].location_name, "image A");

    // A stated length of 0 still yields the one page received, and the list replaces the two
    // entries of the request before.
    const auto single = requestWith({page(0, 0, 1, "image A")});
    EXPECT_EQ(single.size(), 1u);
    EXPECT_EQ(announced, (std::vector<std::size_t>{2, 1}));
}

TEST_F(FlashLocationsTest, NameFillingItsWholeFieldIsKept)
{
    // All 30 bytes are used and no terminator follows, so the parser has to stop at the field's
    // width.
    const QByteArray name(30, 'n');
    const auto list = requestWith({page(0, 1, 1, name)});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].location_name, std::string(30, 'n'));
}

} // namespace
} // namespace orv::test::orvane
