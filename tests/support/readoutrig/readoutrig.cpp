/*
 * Surrounds the reader rig with a database in a temporary folder, two registries of data managers
 * and a job manager. Construction runs from the folder to the database to the registries, and each
 * step uses the one before. Assays can be looked up in two ways: through the manager in the live
 * registry, or through a new manager on a second Database object over the same folder, which shows
 * what was really stored.
 */
#include "readoutrig.h"

#include "signalwait.h"

#include "devices/devicesenums.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "runui.h"

#include <gtest/gtest.h>

namespace orv::test {

namespace {

// The rig and reread_assays() both come through here, so the same name, modifier and folder lead
// both to the same stored documents.
std::shared_ptr<orv::foundation::data::Database> open_rig_database(const TempDir& folder)
{
    return std::make_shared<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"}, folder.fs_path());
}

} // namespace

ReadoutRig::ReadoutRig()
    : database(open_rig_database(temp))
    , protocol_registry(std::make_shared<orv::foundation::data::DataManagerRegistry>())
    , assay_registry(std::make_shared<orv::foundation::data::DataManagerRegistry>())
{
    run_ui_register_data_managers(*protocol_registry, *assay_registry, database);
    job_manager = std::make_shared<readout::JobManager>(assay_registry);
}

ReadoutRig::~ReadoutRig()
{
    // Runs before any member or the base class is destroyed, so the rig gives up its hold on the
    // job manager while registries, database and device still exist.
    job_manager.reset();
}

void ReadoutRig::openReader()
{
    using devices::Device;
    create();
    openAndInitialize();
    // openAndInitialize() returns as soon as the name is there; the other fields arrive on their
    // own, so each one is awaited here. The slot must also report Empty, so a test starts without
    // a plate.
    ASSERT_TRUE(wait_for([&] {
        return device->serial() == QStringLiteral("ORV12345") && device->hasFeature(Device::DF_AbsorbanceMeasurement) && device->hasFeature(Device::DF_PlateDetection)
            && device->descriptor(Device::DF_Calibration).toBool()
            && !device->descriptor(Device::DF_ReferenceNumber).toString().isEmpty()
            && !device->descriptor(Device::DF_FirmwareInfo).toString().isEmpty()
            && device->descriptor(Device::DF_PlateDetection).value<devices::SlotStatus>() == devices::SlotStatus::Empty;
    })) << "the reader never became ready to measure";
}

std::shared_ptr<::data::PimroseAssayDataManager> ReadoutRig::assay_manager() const
{
    return ::data::find_pimrose_assay_data_manager(*assay_registry);
}

std::shared_ptr<::data::PimroseProtocolDataManager> ReadoutRig::protocol_manager() const
{
    return ::data::find_pimrose_protocol_data_manager(*protocol_registry);
}

std::shared_ptr<::data::PimroseAssayDataManager> ReadoutRig::reread_assays() const
{
    return std::make_shared<::data::PimroseAssayDataManager>(open_rig_database(temp), ::data::assay_collection,
                                                             ::data::pimrose_scope);
}

std::shared_ptr<::data::assay::pimrose::PimroseAssay> ReadoutRig::reread(const ::data::assay::BaseAssay& assay) const
{
    const auto manager = reread_assays();
    const int row = manager->data_model().row_of(assay.id());
    // row_of() gives a negative row for an unknown id. The returned pointer shares ownership, so
    // the assay outlives the local manager.
    return row < 0 ? nullptr : manager->data_model().rows.at(row);
}

} // namespace orv::test
