#pragma once

// The reader rig with the application around it: a document database in a
// temporary folder, the protocol and assay registries with the data managers
// registered as start-up registers them, and the job manager over the assay
// registry. Jobs run on the rig's real Pimrose device.
#include "readerrig.h"
#include "tempdir.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/documentdatamanagers.h"
#include "readout/jobmanager.h"

#include <memory>

namespace orv::foundation::data {
class Database;
class DataManagerRegistry;
} // namespace orv::foundation::data

namespace orv::test {

class ReadoutRig : public ReaderRig
{
public:
    ReadoutRig();
    ~ReadoutRig() override;

    // Makes the device, opens it and waits until it can measure: name and serial read,
    // wavelengths offered, calibrated, slot detection available.
    void openReader();

    std::shared_ptr<::data::PimroseAssayDataManager> assay_manager() const;
    std::shared_ptr<::data::PimroseProtocolDataManager> protocol_manager() const;
    // The stored Pimrose assays as a fresh data manager reads them from the
    // database file, on a connection of its own.
    std::shared_ptr<::data::PimroseAssayDataManager> reread_assays() const;
    // The stored assay with `assay`'s id, read back as above; empty when the
    // database holds none.
    std::shared_ptr<::data::assay::pimrose::PimroseAssay> reread(const ::data::assay::BaseAssay& assay) const;

    TempDir temp;
    std::shared_ptr<orv::foundation::data::Database> database;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry;
    // Declared last: its jobs go before the registries and the device.
    std::shared_ptr<readout::JobManager> job_manager;
};

} // namespace orv::test
