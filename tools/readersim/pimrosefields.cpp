/*
 * Builds a fixed table of eight data fields keyed by id and hands them one by one to a simulator.
 */
#include "tools/readersim/pimrosefields.h"

#include "tools/readersim/readersimulator.h"

namespace orv::tools::readersim {

// Builds a new map on each call, so a caller may alter its copy freely. The initial values have
// auto mode on and manual mode off.
std::map<std::uint16_t, DataField> pimroseDataFields()
{
    using namespace pimrose;
    return {
        {DeviceName, DataField::text("Device/Name", "Pimrose", true)},
        {SerialNumber, DataField::text("Device/Serial number", "PMR-000123")},
        {FirmwareVersion, DataField::text("Firmware/Version", "3.2.1")},
        {QueueDepth, DataField::integer("Protocol/Queue depth", 8)},
        {ReferenceNumber, DataField::text("Device/Reference number", "PMR-100-200", true)},
        {RevisionName, DataField::text("Firmware/Revision", "rev-C")},
        {ManualMode, DataField::boolean("Measurement/Manual mode", false, true)},
        {AutoMode, DataField::boolean("Measurement/Auto mode", true, true)},
    };
}

void loadPimroseDataFields(ReaderSimulator& simulator)
{
    // Fields are set in ascending id order, because std::map iterates by key.
    for (const auto& [id, field] : pimroseDataFields())
        simulator.setDataField(id, field);
}

} // namespace orv::tools::readersim
