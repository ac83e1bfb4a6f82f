// The reader's measurement reports: absorbance readings and calibrations of
// the cuvette readers, their wavelength table and status, and the pages of
// the plate readers' luminescence and fluorescence measurements. The first
// byte picks the measurement the driver started; the rest are frames.

#include "devicedrivers/orvane/hid/report/request/abswavelength.h"
#include "devicedrivers/orvane/hid/report/request/brntriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/fdxtriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/kvttriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/pmrstatus.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/svktriggermeasurement.h"
#include "hidfuzzrig.h"

using namespace std::chrono_literals;
using namespace orv::devices::orvane::hid::report::request;

namespace {

template <std::size_t N>
std::array<bool, N> every_other_well()
{
    std::array<bool, N> wells{};
    for (std::size_t well = 0; well < wells.size(); well += 2)
        wells[well] = true;
    return wells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    orv::fuzz::HidFuzzRig rig;
    // Each reader model registers one trigger report under the interface name
    // they share, as its device does.
    auto& registry = rig.handler().requestHandler();
    auto& handler = rig.handler();
    const unsigned char flags = data[0] & 0xF0;
    switch (data[0] & 0x07) {
    case 0:
        registry.registerReport<AbsWavelength>(handler)->request();
        break;
    case 1:
        registry.registerReport<PmrStatus>(handler);
        registry.registerReport<PmrTriggerMeasurement>(handler)->measure(405, 630, flags);
        break;
    case 2:
        registry.registerReport<PmrStatus>(handler);
        registry.registerReport<PmrTriggerMeasurement>(handler)->calibrate(405, 630, flags);
        break;
    case 3:
        registry.registerReport<KvtTriggerMeasurement>(handler)->measure(450, 0, flags);
        break;
    case 4:
        registry.registerReport<KvtTriggerMeasurement>(handler)->calibrate(450, 0, flags);
        break;
    case 5:
        registry.registerReport<BrnTriggerMeasurement>(handler)->measure(1000us, flags, every_other_well<96>());
        break;
    case 6:
        registry.registerReport<SvkTriggerMeasurement>(handler)->measure(1000us, flags, every_other_well<384>());
        break;
    default:
        registry.registerReport<FdxTriggerMeasurement>(handler)->measure(1000us, {0, 1}, flags, every_other_well<96>());
        break;
    }
    rig.receive({data + 1, size - 1});
    return 0;
}
