// Jobs for the plate readers: with the production registry a Kelvant or
// Fendrix protocol gets no job; with a registry holding their assay data
// managers the workflow follows the measurement method, the graph is the
// plate evaluation graph, empty assays go on abort or failed construction,
// and a Fendrix kinetic readout runs from creation to its stored results.
#include "fendrixworkflowfixture.h"
#include "signalwait.h"
#include "tempdir.h"

#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/plateevaluationgraph.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "readout/jobmanager.h"
#include "runui.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <cmath>
#include <functional>

namespace plate_job_test {
namespace {

namespace fdata = orv::foundation::data;
using data::assay::fendrix::FendrixAssay;
using data::assay::kelvant::KelvantAssay;
using data::protocol::Analysis;
using data::protocol::MeasurementMethod;
using data::protocol::fendrix::FendrixProtocol;
using data::protocol::kelvant::KelvantProtocol;
using orv::devices::Device;
using readout::JobManager;

// The managers are registered with these two strings, and the counts and reads of the store pass
// the same ones, so a test looks at exactly the entries its managers write into the shared assay
// collection.
const std::string kelvant_scope = "kvt";
const std::string fendrix_scope = "fdx";

// Several rounds are run because what one event sets off can queue further events, and the
// assertions that follow read the settled state. The count is a fixed bound, not a wait: work that
// needs time to pass is awaited with wait_for_count instead.
void run_plate_job_queued_calls()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A fluorescence reader whose driver throws while it checks a fluorescence
// configuration, so that a workflow fails while it is being built.
class RefusingFluorescenceReader : public orv::test::FakeDevice
{
public:
    using FakeDevice::FakeDevice;
    bool validateConfiguration(DeviceFeature feature, const QVariant& configuration) override
    {
        // This text is expected word for word as the first error line in
        // AFailedConstructionLeavesNoAssay. Other features go to the fake's own check, so nothing
        // but the fluorescence step is refused.
        if (feature == DF_FluorescenceMeasurement)
            throw std::runtime_error("configuration refused by the driver");
        return FakeDevice::validateConfiguration(feature, configuration);
    }
};

// Each test gets a fresh database, an empty assay registry and two fake readers. The manager is
// built while the registry is still empty; a test fills the registry afterwards and create() has
// to find the new entries, which works because both hold the same registry object.
class PlateJobTest : public orv::test::TempDirTest
{
protected:
    PlateJobTest()
    {
        orv::test::enable_app_log();
        fendrix_workflow_test::make_fluorescence_reader(*fendrix_reader);
        kelvant_reader->open();
        // The offered wavelengths include the 450 that kelvant_protocol asks for.
        kelvant_reader->offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{450, 620}));
        // The slot starts empty, so a job aborted straight after its creation still has an assay
        // without measurements.
        kelvant_reader->offer(Device::DF_PlateDetection, QVariant::fromValue(orv::devices::SlotStatus::Empty));
        kelvant_reader->offer(Device::DF_Calibration, true);
        // Events posted during the set-up are delivered here, before a test opens its log capture
        // or counts entries.
        run_plate_job_queued_calls();
    }
    // Releases the manager while the readers, registry and database still exist. Members go in
    // reverse order of declaration, so it would be first anyway; the explicit reset keeps that
    // true if a member is added below it.
    ~PlateJobTest() override { manager.reset(); }

    // Must run before create() in each test that expects a job. Both managers write to one
    // database and one collection and are told apart by their scope alone.
    void register_plate_assay_managers()
    {
        fdata::register_data_manager<data::KelvantAssayDataManager>(*assay_registry, database, data::assay_collection,
                                                                    kelvant_scope);
        fdata::register_data_manager<data::FendrixAssayDataManager>(*assay_registry, database, data::assay_collection,
                                                                    fendrix_scope);
    }

    // Returns a new protocol on each call, so a test can change it freely. The name matters: it is
    // compared with the assay's name and appears in the expected error text.
    std::shared_ptr<KelvantProtocol> kelvant_protocol(MeasurementMethod method, Analysis analysis) const
    {
        auto protocol = std::make_shared<KelvantProtocol>();
        protocol->set_name("Absorbance plate");
        protocol->set_wavelengths({450});
        protocol->set_analysis(analysis);
        protocol->set_measurement_method(method);
        return protocol;
    }

    // Two filter sets are chosen, and the kinetic test expects two entries in each cycle. The
    // wells are labelled here too, so the protocol can go to create() as it is returned.
    std::shared_ptr<FendrixProtocol> fendrix_protocol(MeasurementMethod method, Analysis analysis) const
    {
        auto protocol = std::make_shared<FendrixProtocol>();
        protocol->set_name("Fluorescence plate");
        protocol->set_filter_sets({fendrix_workflow_test::set_a, fendrix_workflow_test::set_b});
        protocol->set_analysis(analysis);
        protocol->set_measurement_method(method);
        fendrix_workflow_test::label_first_wells(*protocol, 96);
        return protocol;
    }

    // Asks the database directly rather than a manager, so the store is checked independently of
    // the rows a manager holds in memory.
    std::uint64_t stored_in(const std::string& scope) const
    {
        return database->count(data::assay_collection, scope);
    }

    // Keeps the order of the log and takes only lines of exactly the error level from the "app"
    // logger. The tests compare the whole list, so one additional or missing error fails them,
    // while warnings do not matter.
    std::vector<std::string> error_lines(const orv::test::LogCapture& log) const
    {
        std::vector<std::string> errors;
        for (const auto& line : log.messages())
            if (line.level == spdlog::level::err && line.logger == "app")
                errors.push_back(line.text);
        return errors;
    }

    std::shared_ptr<fdata::Database> database = std::make_shared<fdata::Database>(
        "pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, temp.fs_path());
    std::shared_ptr<fdata::DataManagerRegistry> assay_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<orv::test::FakeDevice> fendrix_reader = std::make_shared<orv::test::FakeDevice>(
        orv::test::fakeInfo(QStringLiteral("FDX-1"), QStringLiteral("Fendrix"), QStringLiteral("com.orvane.fendrix")));
    std::shared_ptr<orv::test::FakeDevice> kelvant_reader = std::make_shared<orv::test::FakeDevice>(
        orv::test::fakeInfo(QStringLiteral("KVT-1"), QStringLiteral("Kelvant"), QStringLiteral("com.orvane.kelvant")));
    // Has to stay below assay_registry: members are initialised in the order of their declaration,
    // and this initialiser reads that pointer.
    std::shared_ptr<JobManager> manager = std::make_shared<JobManager>(assay_registry);
};

// Two error lines are expected per protocol, in this order: one from the attempt to make the
// assay, then one from the manager giving up on the job.
TEST_F(PlateJobTest, TheProductionRegistryGivesPlateProtocolsNoJob)
{
    auto protocol_registry = std::make_shared<fdata::DataManagerRegistry>();
    run_ui_register_data_managers(*protocol_registry, *assay_registry, database);
    const std::vector<std::pair<std::shared_ptr<data::protocol::BaseProtocol>, std::shared_ptr<orv::test::FakeDevice>>>
        cases{{kelvant_protocol(MeasurementMethod::Endpoint, Analysis::NoAnalysis), kelvant_reader},
              {fendrix_protocol(MeasurementMethod::Kinetic, Analysis::NoAnalysis), fendrix_reader}};
    // The capture lives inside the loop, so each case sees its own lines and not those of the case
    // before.
    for (const auto& [protocol, reader] : cases) {
        SCOPED_TRACE(protocol->name());
        orv::test::LogCapture log;
        EXPECT_FALSE(manager->create(*protocol, reader));
        run_plate_job_queued_calls();
        EXPECT_EQ(error_lines(log), (std::vector<std::string>{"Failed to generate assay from protocol",
                                                               "JobManager failed to generate job from protocol " +
                                                                   protocol->name()}));
        EXPECT_FALSE(manager->has_job(*reader));
        // The refusal comes before the reader is asked to execute anything.
        EXPECT_TRUE(reader->executedFeatures.isEmpty());
    }
    // The Pimrose manager is registered and stays empty, so a plate assay is not filed there as a
    // substitute; the other two lookups find nothing.
    EXPECT_EQ(data::find_pimrose_assay_data_manager(*assay_registry)->data_model().rowCount(), 0);
    EXPECT_FALSE(data::find_kelvant_assay_data_manager(*assay_registry));
    EXPECT_FALSE(data::find_fendrix_assay_data_manager(*assay_registry));
}

// One row of the table: fendrix selects the reader, scope and protocol builder together, and
// workflow is the class name with its namespaces, as the meta object reports it.
struct PlateJobCase
{
    const char* name;
    bool fendrix;
    MeasurementMethod method;
    Analysis analysis;
    const char* workflow;
};

// The endpoint method is tried with and without regression and must give the same workflow class.
// The cases share one manager and one store, so each has to clean up after itself: if the first
// Kelvant assay stayed, the second case would count 2 stored entries instead of 1.
TEST_F(PlateJobTest, TheWorkflowFollowsTheMethodWhateverTheAnalysis)
{
    register_plate_assay_managers();
    const std::vector<PlateJobCase> cases{
        {"kelvant endpoint", false, MeasurementMethod::Endpoint, Analysis::NoAnalysis,
         "readout::kelvant::KelvantEndpointWorkflow"},
        {"kelvant endpoint regression", false, MeasurementMethod::Endpoint, Analysis::Regression,
         "readout::kelvant::KelvantEndpointWorkflow"},
        {"kelvant kinetic", false, MeasurementMethod::Kinetic, Analysis::NoAnalysis,
         "readout::kelvant::KelvantKineticWorkflow"},
        {"fendrix endpoint", true, MeasurementMethod::Endpoint, Analysis::NoAnalysis,
         "readout::fendrix::FendrixEndpointWorkflow"},
        {"fendrix endpoint regression", true, MeasurementMethod::Endpoint, Analysis::Regression,
         "readout::fendrix::FendrixEndpointWorkflow"},
        {"fendrix kinetic", true, MeasurementMethod::Kinetic, Analysis::NoAnalysis,
         "readout::fendrix::FendrixKineticWorkflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& reader = c.fendrix ? fendrix_reader : kelvant_reader;
        const std::string& scope = c.fendrix ? fendrix_scope : kelvant_scope;
        std::shared_ptr<data::protocol::BaseProtocol> protocol;
        // A conditional expression would not compile here, since the builders return pointers to
        // two different classes; each branch converts to the base pointer on its own.
        if (c.fendrix)
            protocol = fendrix_protocol(c.method, c.analysis);
        else
            protocol = kelvant_protocol(c.method, c.analysis);
        orv::test::LogCapture log;
        auto job = manager->create(*protocol, reader);
        ASSERT_TRUE(job);
        EXPECT_TRUE(error_lines(log).empty());
        // The name comes from the object's meta object, so it is that of the actual class behind
        // the base pointer.
        EXPECT_STREQ(job->workflow()->metaObject()->className(), c.workflow);
        EXPECT_NE(dynamic_cast<data::assay::PlateEvaluationGraph*>(job->evaluation()), nullptr);
        EXPECT_EQ(job->assay()->name(), protocol->name());
        if (c.fendrix) {
            auto& rows = data::find_fendrix_assay_data_manager(*assay_registry)->data_model().rows;
            // Stops the test before first() is called on an empty list, which Qt does not allow.
            // The comparison after it is by address: the manager's list and the job must share one
            // assay object.
            ASSERT_FALSE(rows.isEmpty());
            EXPECT_EQ(rows.first().get(), job->assay());
        } else {
            auto& rows = data::find_kelvant_assay_data_manager(*assay_registry)->data_model().rows;
            ASSERT_FALSE(rows.isEmpty());
            EXPECT_EQ(rows.first().get(), job->assay());
        }
        // The assay is in the store from creation on, before it has any measurement.
        EXPECT_EQ(stored_in(scope), 1U);

        // Aborted while empty: gone from its list and from the store.
        manager->abort(*job);
        // Lets go of the test's own reference before the queued calls run, so it cannot be what
        // keeps the job alive.
        job.reset();
        run_plate_job_queued_calls();
        EXPECT_EQ(stored_in(scope), 0U);
        // Both lists are checked whichever reader the case used.
        EXPECT_EQ(data::find_kelvant_assay_data_manager(*assay_registry)->data_model().rowCount(), 0);
        EXPECT_EQ(data::find_fendrix_assay_data_manager(*assay_registry)->data_model().rowCount(), 0);
    }
}

// The workflow fails after the assay has been made, so the zero counts at the end show that the
// assay was taken back, not that it never existed.
TEST_F(PlateJobTest, AFailedConstructionLeavesNoAssay)
{
    register_plate_assay_managers();
    auto refusing = std::make_shared<RefusingFluorescenceReader>(
        orv::test::fakeInfo(QStringLiteral("FDX-2"), QStringLiteral("Fendrix"), QStringLiteral("com.orvane.fendrix")));
    fendrix_workflow_test::make_fluorescence_reader(*refusing);
    const auto protocol = fendrix_protocol(MeasurementMethod::Endpoint, Analysis::NoAnalysis);
    orv::test::LogCapture log;
    // The driver's exception must not leave create(); the caller gets an empty job.
    EXPECT_FALSE(manager->create(*protocol, refusing));
    run_plate_job_queued_calls();
    // The exception's text comes first, then the manager's own line. The line about a failed
    // assay, seen with the production registry, is absent because that step succeeded.
    EXPECT_EQ(error_lines(log), (std::vector<std::string>{"configuration refused by the driver",
                                                           "JobManager failed to generate job from protocol " +
                                                               protocol->name()}));
    EXPECT_FALSE(manager->has_job(*refusing));
    EXPECT_EQ(data::find_fendrix_assay_data_manager(*assay_registry)->data_model().rowCount(), 0);
    EXPECT_EQ(stored_in(fendrix_scope), 0U);
}

TEST_F(PlateJobTest, AFendrixKineticReadoutRunsFromCreationToItsStoredResults)
{
    register_plate_assay_managers();
    auto protocol = fendrix_protocol(MeasurementMethod::Kinetic, Analysis::NoAnalysis);
    // An interval of 1 s over a duration of 1 s gives two cycles, at 0 s and at 1 s. The run is
    // awaited in real time, so larger values would lengthen the test.
    protocol->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_interval_value(1);
    protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_duration_value(1);
    // With this set, the occupied slot reported further down is all the test does to get the
    // measurement going.
    protocol->set_automatic_measurement(true);
    auto job = manager->create(*protocol, fendrix_reader);
    ASSERT_TRUE(job);
    // Holds the assay beyond the life of its job, because it is read after the manager has dropped
    // the job. The cast gives null for any other assay type.
    const auto assay = std::dynamic_pointer_cast<FendrixAssay>(job->assay()->shared_ptr());
    ASSERT_TRUE(assay);
    // The spy is connected before the plate appears; a signal sent earlier would not be counted.
    QSignalSpy finished(manager.get(), &JobManager::job_finished);
    fendrix_reader->setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(orv::devices::SlotStatus::Occupied));
    ASSERT_TRUE(orv::test::wait_for_count(finished));
    EXPECT_EQ(assay->workflow_state(), data::assay::BaseAssay::WorkflowState::Finished);
    EXPECT_FALSE(manager->has_job(*fendrix_reader));

    const auto cycles = assay->kinetic_measurements();
    ASSERT_EQ(cycles.size(), 2U);
    for (const auto& cycle : cycles)
        EXPECT_EQ(cycle.size(), 2U);
    // Evaluated: one row per well in the per-well results.
    EXPECT_GT(assay->plate_well_result_measurement_count(), 0U);

    // Stored: a fresh read of the store finds the cycles.
    data::FendrixAssayStorage storage(database, data::assay_collection, fendrix_scope);
    const auto stored = storage.load_entries();
    // Creation and results end up in one entry: the assay stored while empty is updated, not
    // stored a second time.
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored.front().id(), assay->id());
    EXPECT_EQ(stored.front().kinetic_measurements(), cycles);
}

} // namespace
} // namespace plate_job_test
