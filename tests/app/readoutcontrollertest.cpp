// The readout controller with the device manager over the test driver
// plug-in, the real data managers on a database in a temporary folder and the
// real job manager: device and protocol selection, the error list, quick
// protocols, starting, finishing and aborting readouts, and its singleton.
#include "app/applog.h"
#include "logcapture.h"
#include "signalwait.h"
#include "tempdir.h"
#include "tests/device/testdevicelist.h"

#include "data/abstractwelldatatablemodel.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "devices/valuerecords.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "readout/jobmanager.h"
#include "readoutcontroller.h"
#include "runui.h"

#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace readout_controller_test {
namespace {

namespace fdata = orv::foundation::data;
using data::protocol::pimrose::PimroseProtocol;
using orv::devices::Device;
using orv::test::TestDeviceList;
using WorkflowState = data::assay::BaseAssay::WorkflowState;

// Builds the controller's surroundings but not the controller itself: each test first offers its
// devices and stores its protocols as needed, then calls make_controller(). Both registries share
// one database in the test's temporary folder, so no state passes from one test to the next.
class ReadoutControllerTest : public orv::test::TempDirTest
{
protected:
    ReadoutControllerTest()
    {
        orv::test::enable_app_log();
        run_ui_register_data_managers(*protocol_registry, *assay_registry, database);
        // A second protocol manager on the same database and collection, told apart by "kvt". The
        // device-change test counts on it starting empty: switching to the absorbance reader must
        // show 0 rows.
        fdata::register_data_manager<data::KelvantProtocolDataManager>(*protocol_registry, database,
                                                                      data::protocol_collection, "kvt");
    }

    ~ReadoutControllerTest() override
    {
        // The controller goes first, while everything it uses is still alive. Left to the implicit
        // order, `emitted` would be destroyed before the controller, and a signal sent during its
        // teardown would make a journal_signals() lambda write into a dead vector. Resetting an
        // already empty pointer, as after the singleton test, does nothing.
        controller.reset();
        jobs.reset();
    }

    void make_controller()
    {
        // Call this once the wanted devices are offered. With no ORV-1 in the list the selection
        // below is skipped and the controller keeps its own choice, which is null on an empty
        // list.
        controller = std::make_shared<ReadoutController>(list.manager, protocol_registry, jobs);
        // The list orders its rows itself; the tests start on the single-sample reader.
        if (auto* reader = list.device(QStringLiteral("ORV-1")); reader && list.row_of(QStringLiteral("ORV-1")) >= 0)
            controller->set_current_device(reader);
    }

    // Lists a single-sample reader offering `wavelengths` (row 0) and a
    // 96-well absorbance reader (row 1).
    void list_readers(const QList<int>& wavelengths = {405, 450})
    {
        ASSERT_TRUE(list.offer_absorbance_readers(wavelengths));
    }

    // A stored single-sample protocol at `wavelength`.
    PimroseProtocol* stored_protocol(int wavelength, const std::string& name = "Protein")
    {
        // Appends behind the existing rows: with two protocols stored, `row` is 2 and the new one
        // is the third. The returned pointer is borrowed; the model's row owns the protocol, so it
        // must not be deleted and is valid only while that row holds it.
        auto& rows = data::find_pimrose_protocol_data_manager(*protocol_registry)->data_model();
        const int row = rows.rowCount();
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(rows.insertRows(row, 1));
        PimroseProtocol* protocol = rows.rows.at(row).get();
        protocol->set_name(name);
        protocol->set_wavelength(wavelength);
        return protocol;
    }

    // The controller's signals, by name, in emission order.
    void journal_signals()
    {
        // Pairs each parameterless signal with a short name, so that a test can compare a whole
        // emission sequence with a plain list of strings.
        const std::vector<std::pair<void (ReadoutController::*)(), std::string>> signals_{
            {&ReadoutController::current_device_changed, "device"},
            {&ReadoutController::current_workflow_changed, "workflow"},
            {&ReadoutController::current_kinetic_plot_changed, "plot"},
            {&ReadoutController::current_protocol_changed, "protocol"},
            {&ReadoutController::current_protocol_errors_list_changed, "errors"},
            {&ReadoutController::plate_result_model_changed, "plate"},
        };
        // The controller is also the context object, so the connections end with it. `name` is
        // captured by value because the vector it comes from is gone when this function returns.
        // Each call adds another set of connections, and a second call on the same controller
        // would record every emission twice.
        for (const auto& [signal, name] : signals_)
            QObject::connect(controller.get(), signal, controller.get(), [this, name] { emitted.push_back(name); });
    }

    // The order of these members matters: initializers run from top to bottom, so the job manager
    // finds its assay registry ready, and the device list, declared first, is the last of them to
    // be destroyed.
    TestDeviceList list;
    // `temp` belongs to the base class, so the folder exists before the database is opened in it
    // and is still there when the database is destroyed.
    std::shared_ptr<fdata::Database> database = std::make_shared<fdata::Database>(
        "pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, temp.fs_path());
    std::shared_ptr<fdata::DataManagerRegistry> protocol_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<fdata::DataManagerRegistry> assay_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<readout::JobManager> jobs = std::make_shared<readout::JobManager>(assay_registry);
    std::shared_ptr<ReadoutController> controller;
    // Filled by the lambdas of journal_signals() and not cleared by it; a test that wants to look
    // at a later step on its own clears it first.
    std::vector<std::string> emitted;
};

TEST_F(ReadoutControllerTest, TheFirstListedDeviceBecomesCurrentAndStays)
{
    // Made on an empty list on purpose, so that the device offered afterwards is the one that
    // triggers the selection.
    make_controller();
    EXPECT_EQ(controller->current_device(), nullptr);
    EXPECT_EQ(controller->protocols()->rowCount(), 0);
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-1"))}, 1));
    EXPECT_EQ(controller->current_device(), list.device(QStringLiteral("ORV-1")));
    // Offers a new set of readers while ORV-1 is current; the change of the list must not move the
    // selection.
    list_readers();
    EXPECT_EQ(controller->current_device(), list.device(QStringLiteral("ORV-1")));

    // A controller made over a filled list picks its first device at once.
    ReadoutController later(list.manager, protocol_registry, jobs);
    EXPECT_EQ(later.current_device(), list.device_at(0)); // row 0, whichever device it is
}

TEST_F(ReadoutControllerTest, ADeviceChangeClearsTheProtocolAndSwitchesTheList)
{
    list_readers();
    stored_protocol(405);
    stored_protocol(450, "Nucleic");
    make_controller();
    ASSERT_EQ(controller->current_device(), list.device(QStringLiteral("ORV-1")));
    EXPECT_EQ(controller->protocols()->rowCount(), 2);
    // Stored after the controller was made, so the list has to pick it up by itself: it showed 2
    // rows above and shows 3 when ORV-1 is selected again below.
    controller->set_current_protocol(stored_protocol(405, "Third"));
    ASSERT_NE(controller->current_protocol_ptr(), nullptr);

    journal_signals();
    // Selecting the device that is already current must emit nothing and, in particular, must not
    // clear the protocol.
    controller->set_current_device(list.device(QStringLiteral("ORV-1")));
    EXPECT_TRUE(emitted.empty());

    controller->set_current_device(list.device(QStringLiteral("ORV-2")));
    EXPECT_EQ(controller->current_protocol_ptr(), nullptr);
    // The controller's own reaction to the workflow change is connected first.
    const std::vector<std::string> order{"protocol", "device", "plate", "workflow"};
    // The protocol is cleared before the device is announced, so a listener to the device change
    // never sees the old protocol with the new device. "errors" is missing because the error list
    // did not change, and "plot" because there was no kinetic plot to lose.
    EXPECT_EQ(emitted, order);
    EXPECT_EQ(controller->protocols()->rowCount(), 0); // the Kelvant list is empty

    controller->set_current_device(list.device(QStringLiteral("ORV-1")));
    EXPECT_EQ(controller->protocols()->rowCount(), 3);
    controller->set_current_device(nullptr);
    EXPECT_EQ(controller->current_device(), nullptr);
    // Without a device there is no type to choose a list by, and the one last shown, here the
    // three protocols of ORV-1, stays.
    EXPECT_EQ(controller->protocols()->rowCount(), 3);
}

TEST_F(ReadoutControllerTest, TheProtocolFilterMatchesNameDescriptionSupplierAndManual)
{
    list_readers();
    stored_protocol(405, "Protein")->q_set_supplier(QStringLiteral("Acme Labs"));
    stored_protocol(405, "Nucleic")->q_set_manual_link(QUrl(QStringLiteral("https://example.org/MANUAL")));
    stored_protocol(405, "Lipid")->q_set_description(QStringLiteral("Total lipids"));
    make_controller();
    auto* protocols = controller->protocols();
    // Each filter is aimed at one field and ignores case: "PROT" finds the name Protein, "acme"
    // the supplier, "manual" the end of the link, and "LIPIDS" the description, since the name
    // Lipid lacks the final s. "i" occurs in all three names, and the empty filter lets everything
    // through.
    const std::vector<std::pair<QString, int>> cases{
        {QString(), 3}, {"PROT", 1}, {"acme", 1}, {"manual", 1}, {"LIPIDS", 1}, {"xyz", 0}, {"i", 3}};
    for (const auto& [filter, rows] : cases) {
        SCOPED_TRACE(filter.toStdString());
        protocols->set_filter(filter);
        EXPECT_EQ(protocols->rowCount(), rows);
    }
}

TEST_F(ReadoutControllerTest, TheErrorListIsRecomputedOnEditsAndOnlyAnnouncedWhenItChanges)
{
    list_readers({405});
    make_controller();
    // A regression without fitting method, at a wavelength the reader lacks.
    auto* protocol = stored_protocol(450);
    protocol->set_analysis(data::protocol::Analysis::Regression);
    protocol->set_with_standard(false);
    // Connected before the protocol is selected, so the selection itself is the first
    // announcement. It brings two errors at once but is announced once.
    QSignalSpy errors(controller.get(), &ReadoutController::current_protocol_errors_list_changed);
    controller->set_current_protocol(protocol);
    EXPECT_EQ(errors.size(), 1);
    const QString own_error = qtTrId("protocol-error-no-fitting-method");
    // The protocol's own errors come first, then the device's.
    EXPECT_EQ(controller->current_protocol_errors_list(),
              QStringList({own_error, qtTrId("device-error-incompatible-wavelength")}));

    orv::test::LogCapture log;
    // A protocol with errors is refused with a log line at info level and no job, unlike a missing
    // protocol, which is logged as an error.
    controller->start_workflow();
    EXPECT_EQ(log.count(spdlog::level::info, "ReadoutController::start_workflow was called with an error-laden protocol"),
              1);
    EXPECT_EQ(jobs->job(*list.device(QStringLiteral("ORV-1"))), nullptr);

    // The reader offers 405, so this edit removes the device's error and leaves the protocol's
    // own. The list shrinks from two entries to one, which is the second announcement.
    protocol->set_wavelength(405);
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(controller->current_protocol_errors_list(), QStringList{own_error});
    // Direct analysis needs no fitting method, so the last error goes as well: the third
    // announcement, now with an empty list.
    protocol->set_analysis(data::protocol::Analysis::Direct);
    EXPECT_EQ(errors.size(), 3);
    EXPECT_TRUE(controller->current_protocol_errors_list().isEmpty());
    // Neither a rename nor selecting the same protocol again alters the list, so the count has to
    // stay at 3.
    protocol->set_name("Renamed");
    controller->set_current_protocol(protocol);
    EXPECT_EQ(errors.size(), 3);
}

TEST_F(ReadoutControllerTest, StartingWithoutAProtocolIsRefused)
{
    list_readers();
    make_controller();
    orv::test::LogCapture log;
    controller->start_workflow();
    // The job check below matters as well as the log line: a refused start must not leave a job
    // behind on the reader.
    EXPECT_EQ(log.count(spdlog::level::err, "ReadoutController::start_workflow was called with a nullptr protocol!"), 1);
    EXPECT_EQ(jobs->job(*list.device(QStringLiteral("ORV-1"))), nullptr);
}

TEST_F(ReadoutControllerTest, AProtocolNoSharedPointerOwnsIsHeldAsACopy)
{
    list_readers();
    make_controller();
    PimroseProtocol loose;
    loose.set_wavelength(405);
    // `loose` lives on the stack and has no shared owner the controller could join. Keeping its
    // address would leave a dangling pointer once it goes out of scope, hence the different
    // address and the equal wavelength expected below.
    controller->set_current_protocol(&loose);
    ASSERT_NE(controller->current_protocol_ptr(), nullptr);
    EXPECT_NE(controller->current_protocol_ptr(), &loose);
    EXPECT_EQ(qobject_cast<PimroseProtocol*>(controller->current_protocol_ptr())->wavelength(), 405);
}

TEST_F(ReadoutControllerTest, QuickProtocolsFollowTheDeviceType)
{
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-1")),
                            TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-2")),
                            TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-3")),
                            TestDeviceList::info(orv::test::testFendrixDriverUri, QStringLiteral("ORV-4")),
                            TestDeviceList::info(orv::test::testFendrixDriverUri, QStringLiteral("ORV-5"))},
                           5));
    // 450 comes before the smaller 405, so the check below can tell the first wavelength offered
    // from the lowest one.
    list.script(QStringLiteral("ORV-1"))->setFeatureDescriptor(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{450, 405}));
    // An empty list, as opposed to a missing one: the quick protocol has no wavelength to start
    // from and must be refused.
    list.script(QStringLiteral("ORV-2"))->setFeatureDescriptor(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{}));
    orv::devices::FluorescenceMeasurement_descriptor filters;
    // Two filter sets with different bounds, of which the quick protocol is to take only the
    // first: excitation 480 to 490, measurement 520 to 530.
    filters.setFilterSets({orv::devices::FluorescenceMeasurement_filterset(0, 480, 490, 520, 530),
                           orv::devices::FluorescenceMeasurement_filterset(1, 530, 540, 580, 590)});
    list.script(QStringLiteral("ORV-4"))->setFeatureDescriptor(Device::DF_FluorescenceMeasurement, QVariant(QVariantHash(filters)));
    make_controller();

    orv::test::LogCapture log;
    // make_controller() has selected ORV-1, so the case without a device has to be set up
    // explicitly.
    controller->set_current_device(nullptr);
    controller->set_default_device_protocol();
    EXPECT_EQ(log.count(spdlog::level::err,
                        "ReadoutController::set_default_device_protocol was called while current_device is a nullptr!"),
              1);

    controller->set_current_device(list.device(QStringLiteral("ORV-1")));
    controller->set_default_device_protocol();
    auto* single = qobject_cast<PimroseProtocol*>(controller->current_protocol_ptr());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->wavelength(), 450);

    controller->set_current_device(list.device(QStringLiteral("ORV-2")));
    controller->set_default_device_protocol();
    // The device change already dropped ORV-1's protocol, and the refused request must not put
    // anything in its place.
    EXPECT_EQ(controller->current_protocol_ptr(), nullptr);
    EXPECT_EQ(log.count(spdlog::level::err, "ReadoutController::set_default_device_protocol: device has no wavelengths!"),
              1);

    // The 96-well absorbance protocol is made current whatever its check says.
    controller->set_current_device(list.device(QStringLiteral("ORV-3")));
    controller->set_default_device_protocol();
    auto* absorbance = qobject_cast<data::protocol::kelvant::KelvantProtocol*>(controller->current_protocol_ptr());
    ASSERT_NE(absorbance, nullptr);
    // One unknown component spans the whole plate, with one table entry for each of the 96 wells.
    ASSERT_EQ(absorbance->unknown_components().size(), 1u);
    EXPECT_EQ(absorbance->unknown_components().front()->table.items.size(), 96u);

    controller->set_current_device(list.device(QStringLiteral("ORV-4")));
    controller->set_default_device_protocol();
    auto* fluorescence = qobject_cast<data::protocol::fendrix::FendrixProtocol*>(controller->current_protocol_ptr());
    ASSERT_NE(fluorescence, nullptr);
    ASSERT_EQ(fluorescence->filter_sets().size(), 1u);
    const auto filter_set = fluorescence->filter_sets().front();
    EXPECT_EQ(filter_set.excitation_wavelength_lower_bound, 480);
    EXPECT_EQ(filter_set.excitation_wavelength_upper_bound, 490);
    EXPECT_EQ(filter_set.measurement_wavelength_lower_bound, 520);
    EXPECT_EQ(filter_set.measurement_wavelength_upper_bound, 530);
    EXPECT_EQ(fluorescence->unknown_components().front()->table.items.size(), 96u);

    controller->set_current_device(list.device(QStringLiteral("ORV-5")));
    controller->set_default_device_protocol();
    EXPECT_EQ(controller->current_protocol_ptr(), nullptr);
    // The capture has been running since the start of the test, so this is ORV-2's message plus
    // the one for ORV-5, which was given no filter sets. The wording is the same for both reader
    // types.
    EXPECT_EQ(log.count(spdlog::level::err, "ReadoutController::set_default_device_protocol: device has no wavelengths!"),
              2);
}

TEST_F(ReadoutControllerTest, AJobOnAnotherDeviceMakesItCurrent)
{
    list_readers();
    make_controller();
    auto* protocol = stored_protocol(405);
    ASSERT_EQ(controller->current_device(), list.device(QStringLiteral("ORV-1")));
    controller->set_current_device(list.device(QStringLiteral("ORV-2")));
    journal_signals();
    // The job is created on the job manager directly, not through the controller, which has to
    // notice it, leave ORV-2 and take over both the device and its workflow.
    jobs->create(*protocol, list.device(QStringLiteral("ORV-1"))->shared_from_this());
    EXPECT_EQ(controller->current_device(), list.device(QStringLiteral("ORV-1")));
    ASSERT_NE(controller->current_workflow(), nullptr);
    EXPECT_EQ(controller->current_workflow(), jobs->job(*list.device(QStringLiteral("ORV-1")))->workflow_ptr());
    // A single-sample endpoint job has neither a curve over time nor a plate, so both stay null
    // although a workflow is current.
    EXPECT_EQ(controller->current_kinetic_plot(), nullptr);
    EXPECT_EQ(controller->plate_result_model(), nullptr);
}

TEST_F(ReadoutControllerTest, OnlyAKineticJobHasAKineticPlot)
{
    list_readers();
    make_controller();
    auto* kinetic = stored_protocol(405, "Kinetic");
    kinetic->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    controller->set_current_protocol(kinetic);
    // Connected after the protocol was selected, so that it counts only what starting the job and
    // its course bring about. The check below asks for at least one emission, not for an exact
    // number.
    QSignalSpy plot(controller.get(), &ReadoutController::current_kinetic_plot_changed);
    controller->start_workflow();
    ASSERT_NE(controller->current_workflow(), nullptr);
    const auto* kinetic_plot = controller->current_kinetic_plot();
    ASSERT_NE(kinetic_plot, nullptr);
    EXPECT_EQ(kinetic_plot->count(), 1);
    EXPECT_GE(plot.size(), 1);

    // The job ends: the plot goes with it.
    controller->abort_current_workflow();
    EXPECT_EQ(controller->current_kinetic_plot(), nullptr);

    // An endpoint job gets none.
    controller->set_current_protocol(stored_protocol(405, "Endpoint"));
    // Aborting also cleared the current protocol, so without the new selection above this start
    // would be refused.
    controller->start_workflow();
    ASSERT_NE(controller->current_workflow(), nullptr);
    EXPECT_EQ(controller->current_kinetic_plot(), nullptr);
}

// One row of the table in the test below: a reader, a protocol to run on it, and whether the job
// is expected to have a kinetic plot and a plate model.
struct JobKindCase
{
    const char* name;
    // The reader the job runs on.
    const char* serial;
    // A factory instead of a finished protocol, so that each protocol is built only when its case
    // runs.
    std::function<std::shared_ptr<data::protocol::BaseProtocol>()> protocol;
    bool kinetic_plot;
    bool plate_model;
};

// Sets just a name and the method, which is enough for the two plate protocols here. The
// single-sample cases build their own because they also need a wavelength, 405.
template <typename Protocol>
std::shared_ptr<data::protocol::BaseProtocol> job_kind_protocol(data::protocol::MeasurementMethod method)
{
    auto protocol = std::make_shared<Protocol>();
    protocol->set_name("Job kind");
    protocol->set_measurement_method(method);
    return protocol;
}

TEST_F(ReadoutControllerTest, EveryJobKindAnnouncesItsPlotAndPlateModel)
{
    using data::protocol::MeasurementMethod;
    using data::protocol::fendrix::FendrixProtocol;
    using data::protocol::kelvant::KelvantProtocol;
    // Plate readouts get as far as a job only with their assay managers.
    fdata::register_data_manager<data::KelvantAssayDataManager>(*assay_registry, database, data::assay_collection,
                                                                "kvt");
    fdata::register_data_manager<data::FendrixAssayDataManager>(*assay_registry, database, data::assay_collection,
                                                                "fdx");
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-1")),
                            TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-2")),
                            TestDeviceList::info(orv::test::testFendrixDriverUri, QStringLiteral("ORV-3"))},
                           3));
    make_controller();
    const std::vector<JobKindCase> cases{
        {"single-sample endpoint", "ORV-1",
         [] {
             auto protocol = std::make_shared<PimroseProtocol>();
             protocol->set_wavelength(405);
             return protocol;
         },
         false, false},
        {"single-sample kinetic", "ORV-1",
         [] {
             auto protocol = std::make_shared<PimroseProtocol>();
             protocol->set_wavelength(405);
             protocol->set_measurement_method(MeasurementMethod::Kinetic);
             return protocol;
         },
         true, false},
        {"absorbance plate endpoint", "ORV-2", [] { return job_kind_protocol<KelvantProtocol>(MeasurementMethod::Endpoint); },
         false, true},
        {"absorbance plate kinetic", "ORV-2", [] { return job_kind_protocol<KelvantProtocol>(MeasurementMethod::Kinetic); },
         true, true},
        {"fluorescence plate endpoint", "ORV-3",
         [] { return job_kind_protocol<FendrixProtocol>(MeasurementMethod::Endpoint); }, false, true},
        {"fluorescence plate kinetic", "ORV-3",
         [] { return job_kind_protocol<FendrixProtocol>(MeasurementMethod::Kinetic); }, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* device = list.device(QString::fromLatin1(c.serial));
        ASSERT_NE(device, nullptr);
        controller->set_current_device(device);
        const auto protocol = c.protocol();
        // The spies are made after the device change, whose own announcements would otherwise be
        // counted with those of the job.
        QSignalSpy plot(controller.get(), &ReadoutController::current_kinetic_plot_changed);
        QSignalSpy plate(controller.get(), &ReadoutController::plate_result_model_changed);
        QSignalSpy workflow(controller.get(), &ReadoutController::current_workflow_changed);
        // Creating the job here bypasses start_workflow() and its refusal of protocols with
        // errors, so these sparsely filled protocols need not pass that check.
        const auto job = jobs->create(*protocol, device->shared_from_this());
        ASSERT_TRUE(job);
        EXPECT_EQ(controller->current_workflow(), job->workflow_ptr());
        EXPECT_EQ(workflow.size(), 1);
        // The plate model is announced for every job, even a single-sample one that has none,
        // whereas the plot is announced only when there is one.
        EXPECT_EQ(plate.size(), 1);
        EXPECT_EQ(plot.size(), c.kinetic_plot ? 1 : 0);
        EXPECT_EQ(controller->current_kinetic_plot() != nullptr, c.kinetic_plot);
        ASSERT_EQ(controller->plate_result_model() != nullptr, c.plate_model);

        // The job ends: plot and plate model go with it.
        controller->abort_current_workflow();
        // Three emissions: one from creating the job, one directly from the abort and one that
        // arrives later through the event loop. Without waiting for the last, it could fall into
        // the next case and break the exact counts there.
        ASSERT_TRUE(orv::test::wait_for_count(workflow, 3));
        EXPECT_EQ(controller->current_kinetic_plot(), nullptr);
        EXPECT_EQ(controller->plate_result_model(), nullptr);
    }
}

TEST_F(ReadoutControllerTest, AFinishedJobIsAnnouncedAfterTheFinishingEmission)
{
    fdata::register_data_manager<data::KelvantAssayDataManager>(*assay_registry, database, data::assay_collection,
                                                                "kvt");
    list_readers();
    make_controller();
    // A kinetic plate job has both a kinetic plot and a plate model.
    auto* plate_reader = list.device(QStringLiteral("ORV-2"));
    controller->set_current_device(plate_reader);
    const auto protocol =
        job_kind_protocol<data::protocol::kelvant::KelvantProtocol>(data::protocol::MeasurementMethod::Kinetic);
    QSignalSpy workflow(controller.get(), &ReadoutController::current_workflow_changed);
    const auto job = jobs->create(*protocol, plate_reader->shared_from_this());
    ASSERT_TRUE(job);
    ASSERT_EQ(workflow.size(), 1);
    ASSERT_NE(controller->current_kinetic_plot(), nullptr);
    ASSERT_NE(controller->plate_result_model(), nullptr);

    // Made after the job was created, so they start at 0 and the single emission expected at the
    // end is the one that comes with the announcement.
    QSignalSpy plot(controller.get(), &ReadoutController::current_kinetic_plot_changed);
    QSignalSpy plate(controller.get(), &ReadoutController::plate_result_model_changed);
    job->assay()->set_workflow_state(WorkflowState::Finished);
    // The workflow is already gone when the state change returns, but its signal is still at 1,
    // the emission from creating the job. The second comes from the event loop, after the objects
    // that are just reacting to the finished state are done.
    EXPECT_EQ(controller->current_workflow(), nullptr);
    EXPECT_EQ(workflow.size(), 1);
    // The views keep what they show until the announcement.
    EXPECT_NE(controller->current_kinetic_plot(), nullptr);
    EXPECT_NE(controller->plate_result_model(), nullptr);
    ASSERT_TRUE(orv::test::wait_for_count(workflow, 2));
    EXPECT_EQ(plot.size(), 1);
    EXPECT_EQ(plate.size(), 1);
    EXPECT_EQ(controller->current_kinetic_plot(), nullptr);
    EXPECT_EQ(controller->plate_result_model(), nullptr);
}

TEST_F(ReadoutControllerTest, AbortClearsTheProtocolAndIsAnnouncedTwice)
{
    list_readers();
    make_controller();
    controller->abort_current_workflow(); // no job: nothing
    controller->set_current_protocol(stored_protocol(405));
    controller->start_workflow();
    ASSERT_NE(controller->current_workflow(), nullptr);
    // Started only now, so that the journal holds the abort alone and not the selection and start
    // before it.
    journal_signals();
    controller->abort_current_workflow();
    EXPECT_EQ(controller->current_workflow(), nullptr);
    EXPECT_EQ(controller->current_protocol_ptr(), nullptr);
    const std::vector<std::string> order{"plate", "workflow", "protocol"};
    // The workflow is announced before the protocol is cleared, so a listener to the workflow
    // change can still see the protocol. "plot" is missing because this endpoint job never had
    // one.
    EXPECT_EQ(emitted, order);
    // A new spy starts at 0, so the one emission it waits for is the second, delayed announcement
    // and not the one already in the journal.
    QSignalSpy workflow(controller.get(), &ReadoutController::current_workflow_changed);
    EXPECT_TRUE(orv::test::wait_for_count(workflow, 1));

    // Drops what both announcements left in the journal. With the job gone, another abort must add
    // nothing.
    emitted.clear();
    controller->abort_current_workflow();
    EXPECT_TRUE(emitted.empty());
}

TEST_F(ReadoutControllerTest, TheSingletonFactoryHandsOutTheRegisteredInstanceWhileItLives)
{
    make_controller();
    // Constructing a controller does not register it; the factory has nothing to hand out before
    // register_qml_instance().
    EXPECT_EQ(ReadoutController::create(nullptr, nullptr), nullptr);
    controller->register_qml_instance();
    EXPECT_EQ(ReadoutController::create(nullptr, nullptr), controller.get());
    // The shared pointer owns the controller. Under JavaScript ownership the engine's garbage
    // collector could delete it a second time.
    EXPECT_EQ(QJSEngine::objectOwnership(controller.get()), QJSEngine::CppOwnership);
    // The fixture holds the only shared pointer, so this destroys the controller. The factory must
    // then return null and not the address it handed out before.
    controller.reset();
    EXPECT_EQ(ReadoutController::create(nullptr, nullptr), nullptr);
}

TEST_F(ReadoutControllerTest, TheDeviceManagerRequestOnlyPassesTheDeviceOn)
{
    make_controller();
    QSignalSpy requested(controller.get(), &ReadoutController::device_manager_requested);
    // No device is listed and null is passed: the request is still emitted exactly once, so
    // receivers must be ready for a null device.
    controller->request_device_manager(nullptr);
    ASSERT_EQ(requested.size(), 1);
}

} // namespace
} // namespace readout_controller_test
