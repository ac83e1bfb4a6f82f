// The reader's answers to the driver's information requests: data fields
// (their table and values, also pushed as notifications), versions, file
// names and files, RPC endpoints, environment, ESP status, flash locations
// and progress, and the protocol start-up (supported reports, API version).
// The first byte picks the requests the driver has out; the rest are frames.

#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/environment.h"
#include "devicedrivers/orvane/hid/report/request/espstatus.h"
#include "devicedrivers/orvane/hid/report/request/files.h"
#include "devicedrivers/orvane/hid/report/request/flashlocations.h"
#include "devicedrivers/orvane/hid/report/request/progress.h"
#include "devicedrivers/orvane/hid/report/request/supportedrpcs.h"
#include "devicedrivers/orvane/hid/report/request/versions.h"
#include "hidfuzzrig.h"

using namespace orv::devices::orvane::hid::report::request;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    orv::fuzz::HidFuzzRig rig;
    const std::uint8_t pick = data[0];
    if (pick & 0x01)
        rig.handler().initialize();
    if (pick & 0x02)
        rig.report<DataFields>().readDataFieldIds();
    if (pick & 0x04)
        rig.report<DataFields>().readDataFieldValues();
    if (pick & 0x08)
        rig.report<Versions>().request();
    if (pick & 0x10)
        rig.report<Files>().readFilenames();
    if (pick & 0x20)
        rig.report<Files>().readFile(1);
    if (pick & 0x40) {
        rig.report<SupportedRpcs>().sendRead();
        rig.report<Environment>().request();
    }
    if (pick & 0x80) {
        rig.report<EspStatus>().request();
        rig.report<FlashLocations>().request();
        rig.report<Progress>().request();
    }
    rig.receive({data + 1, size - 1});
    return 0;
}
