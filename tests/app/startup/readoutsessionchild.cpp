// One session of the application's storage and job manager on the profile
// of the environment's data folder, ended by a kill: it leaves one assay as
// the way named by its argument left it, prints the assay's id and kills
// itself (SIGKILL), so that nothing of its teardown runs. The start-up test
// then starts the program anew on that profile.
#include "appversion.h"
#include "fakedevice.h"
#include "runui.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "devices/devicesenums.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/util/locations.h"
#include "readout/jobmanager.h"

#include <QCoreApplication>

#include <boost/uuid/uuid_io.hpp>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using WorkflowState = data::assay::BaseAssay::WorkflowState;

std::shared_ptr<orv::test::FakeDevice> make_reader()
{
    auto reader = std::make_shared<orv::test::FakeDevice>(
        orv::test::fakeInfo(QStringLiteral("ORV-1"), QStringLiteral("Pimrose"), QStringLiteral("com.orvane.pimrose")));
    reader->open();
    reader->offer(orv::devices::Device::DF_ReferenceNumber, QStringLiteral("REF-7"));
    reader->offer(orv::devices::Device::DF_FirmwareInfo, QStringLiteral("3.1.4"));
    reader->offer(orv::devices::Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405, 450}));
    reader->offer(orv::devices::Device::DF_PlateDetection, QVariant::fromValue(orv::devices::SlotStatus::Empty));
    reader->offer(orv::devices::Device::DF_Calibration, true);
    return reader;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <how the readout ended>\n", argv[0]);
        return 2;
    }
    const std::string ending = argv[1];
    const auto database = std::make_shared<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", app_version},
        orv::foundation::util::data_location(app_folder_name));
    const auto protocols = std::make_shared<orv::foundation::data::DataManagerRegistry>();
    const auto assays = std::make_shared<orv::foundation::data::DataManagerRegistry>();
    run_ui_register_data_managers(*protocols, *assays, database);
    readout::JobManager jobs(assays);
    const auto reader = make_reader();

    data::protocol::pimrose::PimroseProtocol protocol;
    protocol.set_name(ending);
    protocol.set_wavelength(405);
    std::shared_ptr<data::assay::BaseAssay> assay;
    std::shared_ptr<readout::Job> job;
    if (ending == "imported without readings") {
        data::assay::pimrose::PimroseAssay source(protocol);
        source.set_name(ending);
        assay = data::find_pimrose_assay_data_manager(*assays)->data_model().insert_from_data(0, source.data());
    } else {
        // A reader that reports an error when the readout is made: its
        // machine never starts.
        if (ending == "never started")
            reader->set_device_error(0x8001);
        job = jobs.create(protocol, reader);
        if (!job)
            return 3;
        assay = job->assay()->shared_ptr();
        if (ending == "finished without a reading")
            assay->set_workflow_state(WorkflowState::Finished);
        else if (ending == "ended with an error before a reading")
            assay->set_workflow_state(WorkflowState::Error);
        else if (ending != "killed after its start" && ending != "never started")
            return 2;
    }
    std::printf("%s\n", boost::uuids::to_string(assay->id()).c_str());
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 4;
}
