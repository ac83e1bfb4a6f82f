// The job manager over a fake reader and the real data managers on a
// database in a temporary folder: the workflow each protocol gets, failures
// that leave nothing behind, replacement, abort, the clean-up of a finished
// readout and the job's evaluation.
#include "app/applog.h"
#include "fakedevice.h"
#include "logcapture.h"
#include "tempdir.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/assay/pimrose/pimroseevaluationgraph.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "devices/devicesenums.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "readout/jobmanager.h"
#include "readout/pimrose/pimrosedirectworkflow.h"
#include "runui.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace job_manager_test {
namespace {

namespace fdata = orv::foundation::data;
using data::assay::pimrose::PimroseAssay;
using data::protocol::pimrose::PimroseProtocol;
using orv::devices::Device;
using readout::Job;
using readout::JobManager;
using WorkflowState = data::assay::BaseAssay::WorkflowState;
using Steps = orv::foundation::data::module::v1::WorkflowSteps;

// Runs a job manager against fake readers and a real database and checks what each way of ending a
// job leaves behind. Creating a job stores a new assay and ties it to the device; abort,
// replacement, a finished readout or a restart then decide whether that assay stays. The fixture
// keeps a journal of the manager's signals, and the tests compare it with the rows in the assay
// list and the documents in the store, which must agree. Part of the clean-up is posted to the
// event loop, so tests call the function below to let it happen, or hold the call back to see the
// state before it.
void run_queued_calls()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Builds an open reader with an empty slot. It offers 405 and 450, so the wavelength of 405 set by
// protocol_named can be measured. The serial tells readers apart and shows up in the signal
// journal and in the log.
std::shared_ptr<orv::test::FakeDevice> make_reader(const QString& serial)
{
    auto reader = std::make_shared<orv::test::FakeDevice>(
        orv::test::fakeInfo(serial, QStringLiteral("Pimrose"), QStringLiteral("com.orvane.pimrose")));
    reader->open();
    reader->offer(Device::DF_ReferenceNumber, QStringLiteral("REF-7"));
    reader->offer(Device::DF_FirmwareInfo, QStringLiteral("3.1.4"));
    reader->offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405, 450}));
    reader->offer(Device::DF_PlateDetection, QVariant::fromValue(orv::devices::SlotStatus::Empty));
    reader->offer(Device::DF_Calibration, true);
    return reader;
}

// Holds one reader, one manager and a database in the temporary folder. Members are built in the
// order they are declared, so the database and the registries exist before the manager.
class JobManagerTest : public orv::test::TempDirTest
{
protected:
    JobManagerTest()
    {
        orv::test::enable_app_log();
        // The manager was built with the registry while it was still empty. Both share the same
        // registry object, so data managers registered here are there for the jobs created later.
        run_ui_register_data_managers(*protocol_registry, *assay_registry, database);
        // One lambda serves three signals, each with its own name, which gives entries such as
        // "created(ORV-1)" in the order the signals arrive.
        for (auto signal : {&JobManager::job_created, &JobManager::job_finished, &JobManager::has_job_changed}) {
            const std::string name = signal == &JobManager::job_created    ? "created"
                                     : signal == &JobManager::job_finished ? "finished"
                                                                           : "has_job";
            // Connected after the manager's own signal-to-signal connections:
            // has_job_changed reaches this journal just before the signal it follows.
            QObject::connect(manager.get(), signal, manager.get(), [this, name](Device* device) {
                emitted.push_back(name + "(" + device->serial().toStdString() + ")");
            });
        }
        // Calls queued during set-up run here, so that they can't turn up in a test's journal.
        run_queued_calls();
    }
    // The journal is declared after the manager and would be destroyed before it. Letting go of
    // the manager here keeps the journal and the reader alive for signals sent while its jobs end.
    ~JobManagerTest() override { manager.reset(); }

    std::shared_ptr<PimroseProtocol> protocol_named(const std::string& name)
    {
        auto protocol = std::make_shared<PimroseProtocol>();
        protocol->set_name(name);
        protocol->set_wavelength(405);
        return protocol;
    }

    data::assay::pimrose::PimroseAssayModel& assays() const
    {
        return data::find_pimrose_assay_data_manager(*assay_registry)->data_model();
    }
    // Counts the documents in the database, not the rows of the list, so the two can be checked
    // against each other.
    std::uint64_t stored_assays() const { return database->count(data::assay_collection, data::pimrose_scope); }
    // A document that is missing may show as an empty load or as an exception; both count as not
    // stored.
    bool stored(const data::assay::BaseAssay& assay) const
    {
        try {
            return !database->load(fdata::datastorage_detail::id_text(assay.id()), data::assay_collection,
                                   data::pimrose_scope)
                        .empty();
        } catch (const std::exception&) {
            return false;
        }
    }

    // Adds one reading for "Sample 1", after which the assay no longer counts as empty. The cast
    // to a reference throws if the assay is of another kind, so wrong use ends the test at once.
    static void add_sample(data::assay::BaseAssay& assay, double value)
    {
        auto& pimrose = dynamic_cast<PimroseAssay&>(assay);
        data::UnknownLabel label;
        label.name = "Sample 1";
        label.short_name = "S1";
        data::assay::WellMeasurement measurement;
        measurement.value = value;
        // The system clock's own resolution may be finer than that of the stored time point, so
        // the conversion has to be explicit.
        measurement.timestamp = std::chrono::time_point_cast<orv::foundation::util::timepoint::duration>(
            std::chrono::system_clock::now());
        pimrose.add_measurement(measurement, label);
    }

    std::shared_ptr<fdata::Database> database = std::make_shared<fdata::Database>(
        "pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, temp.fs_path());
    std::shared_ptr<fdata::DataManagerRegistry> protocol_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<fdata::DataManagerRegistry> assay_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<orv::test::FakeDevice> reader = make_reader(QStringLiteral("ORV-1"));
    std::shared_ptr<JobManager> manager = std::make_shared<JobManager>(assay_registry);
    // The signals seen so far. Tests clear it just before the step they look at.
    std::vector<std::string> emitted;
};

// Declared ahead because a case's protocol function takes the fixture, while the fixture's run
// takes a case.
class JobManagerCreateTest;

struct CreateCase
{
    const char* name;
    // Builds the protocol only when the case runs, because it needs the fixture's helpers and so a
    // live fixture.
    std::function<std::shared_ptr<data::protocol::BaseProtocol>(JobManagerCreateTest&)> protocol;
    // The workflow's class, or empty when no job results.
    std::string workflow;
    // Error lines expected in order (none for a job).
    std::vector<std::string> errors;
    // The default lets the cases that use a reader leave this out.
    bool null_device = false;
};

class JobManagerCreateTest : public JobManagerTest
{
public:
    std::shared_ptr<PimroseProtocol> shaped(data::protocol::MeasurementMethod method, data::protocol::Analysis analysis)
    {
        auto protocol = protocol_named("Shaped");
        protocol->set_analysis(analysis);
        protocol->set_measurement_method(method);
        return protocol;
    }

    // Runs one case in full: create the job, check it or its failure, then abort it, so that the
    // next case finds the reader free and the store as it was.
    void run(const CreateCase& c)
    {
        SCOPED_TRACE(c.name);
        const auto protocol = c.protocol(*this);
        // Rows and documents are counted before the create, so a failure can be shown to leave
        // both numbers unchanged.
        const int rows_before = assays().rowCount();
        const auto stored_before = stored_assays();
        emitted.clear();
        orv::test::LogCapture log;

        auto job = manager->create(*protocol, c.null_device ? nullptr : reader);
        run_queued_calls();

        std::vector<std::string> errors;
        // Only error lines of the "app" logger count; other levels and other loggers may write
        // without failing a case.
        for (const auto& line : log.messages())
            if (line.level == spdlog::level::err && line.logger == "app")
                errors.push_back(line.text);
        if (c.workflow.empty()) {
            EXPECT_FALSE(job);
            // The error texts are compared as a whole list, so an extra line or a changed order
            // fails too.
            EXPECT_EQ(errors, c.errors);
            // The reader must stay free after a failure, and no signal may have announced a job
            // that never came to be.
            EXPECT_FALSE(manager->has_job(*reader));
            EXPECT_TRUE(emitted.empty());
            // Nothing of the failed readout stays: no row, no stored document.
            EXPECT_EQ(assays().rowCount(), rows_before);
            EXPECT_EQ(stored_assays(), stored_before);
            return;
        }
        ASSERT_TRUE(job);
        EXPECT_TRUE(errors.empty()) << errors.front();
        // The meta object gives the class of the object itself, namespace included, although the
        // job hands out a base pointer.
        EXPECT_STREQ(job->workflow()->metaObject()->className(), c.workflow.c_str());
        EXPECT_EQ(manager->job(*reader), job);
        EXPECT_TRUE(manager->has_job(*reader));
        EXPECT_EQ(job->device(), reader.get());
        // The job shows the assay's own copy of the protocol.
        EXPECT_NE(job->protocol(), protocol.get());
        EXPECT_EQ(job->protocol(), job->assay()->protocol_ptr());
        EXPECT_EQ(job->assay()->name(), protocol->name());
        EXPECT_EQ(job->assay()->workflow_state(), WorkflowState::Running);
        ASSERT_GE(assays().rowCount(), 1);
        // A new assay goes in at the top of the list, so the first row is the one that belongs to
        // this job.
        EXPECT_EQ(assays().rows.first().get(), job->assay());
        EXPECT_TRUE(stored(*job->assay()));
        EXPECT_EQ(emitted, (std::vector<std::string>{"has_job(ORV-1)", "created(ORV-1)"}));
        EXPECT_EQ(log.count(spdlog::level::info, "JobManager created job for " + protocol->name() + " on Pimrose (ORV-1)"),
                  1);
        // Keeps the assay alive beyond its job, because its id is still needed to show that row
        // and document are gone.
        const auto assay = job->assay()->shared_ptr();
        manager->abort(*job);
        // Abort only makes the manager let go; the job itself ends with this last pointer. The
        // checks come afterwards, so they also catch anything the job might write on its way out.
        job.reset();
        run_queued_calls();
        // The aborted job's empty assay is gone from list and store, also
        // once the job itself is released.
        EXPECT_FALSE(stored(*assay));
        EXPECT_EQ(stored_assays(), stored_before);
        EXPECT_EQ(assays().row_of(assay->id()), -1);
    }
};

TEST_F(JobManagerCreateTest, WorkflowByMethodAndAnalysisAndFailuresThatLeaveNothingBehind)
{
    using data::protocol::Analysis;
    using data::protocol::MeasurementMethod;
    const std::string no_job = "JobManager failed to generate job from protocol ";
    // Kinetic is decided before the analysis: Regression gives a regression workflow only for an
    // endpoint protocol. Without analysis, an endpoint protocol gets the direct workflow, as with
    // Direct.
    const std::vector<CreateCase> cases{
        {"endpoint without analysis: direct",
         [](auto& t) { return t.shaped(MeasurementMethod::Endpoint, Analysis::NoAnalysis); },
         "readout::pimrose::PimroseDirectWorkflow", {}},
        {"endpoint direct", [](auto& t) { return t.shaped(MeasurementMethod::Endpoint, Analysis::Direct); },
         "readout::pimrose::PimroseDirectWorkflow", {}},
        {"endpoint regression",
         [](auto& t) { return t.shaped(MeasurementMethod::Endpoint, Analysis::Regression); },
         "readout::pimrose::PimroseRegressionWorkflow", {}},
        {"kinetic wins over regression",
         [](auto& t) { return t.shaped(MeasurementMethod::Kinetic, Analysis::Regression); },
         "readout::pimrose::PimroseKineticWorkflow", {}},
        {"kinetic without analysis",
         [](auto& t) { return t.shaped(MeasurementMethod::Kinetic, Analysis::NoAnalysis); },
         "readout::pimrose::PimroseKineticWorkflow", {}},
        {"a step list the direct workflow refuses",
         [](auto& t) {
             // Two readouts need a timer step between them, at index 1. Putting a Readout in its
             // place gives a list that the workflow can't build its state machine from, so the
             // create fails after it has begun and has to undo its work.
             auto protocol = t.shaped(MeasurementMethod::Endpoint, Analysis::Direct);
             protocol->set_readout_count(2);
             protocol->remove_workflow_step(1);
             protocol->add_workflow_step(1, Steps::Readout{});
             return protocol;
         },
         "",
         {"Found non timer step where a timer step was expected, while constructing the state machine.",
          "Step: 1 is not a timer step!", no_job + "Shaped"}},
        {"undecided protocol",
         [](auto&) {
             // No workflow exists for this kind of protocol, so only the manager's own error is
             // logged.
             auto protocol = std::make_shared<data::protocol::undecided::UndecidedProtocol>();
             protocol->set_name("Undecided");
             return protocol;
         },
         "", {no_job + "Undecided"}},
        {"no device", [](auto& t) { return t.shaped(MeasurementMethod::Endpoint, Analysis::Direct); }, "",
         {"JobManager::create was called with a nullptr device!"}, true},
    };
    // All cases share one fixture, so anything left behind by one would show in the counts of the
    // next.
    for (const auto& c : cases)
        run(c);
    // Every successful job was aborted while its assay was empty.
    EXPECT_EQ(assays().rowCount(), 0);
    EXPECT_EQ(stored_assays(), 0u);
}

TEST_F(JobManagerTest, ReplacementFinishesTheOldJobFirstAndRemovesItsEmptyAssay)
{
    // This pointer is held to the end of the test, so the old job outlives its replacement.
    const auto first = manager->create(*protocol_named("First"), reader);
    ASSERT_TRUE(first);
    const std::weak_ptr<Job> first_job = first;
    data::assay::BaseAssay* const first_assay = first->assay();
    const auto first_id = first_assay->id();
    // Owning the assay separately keeps it readable after the manager has removed it from list and
    // store.
    const auto kept_assay = first->assay()->shared_ptr();
    emitted.clear();
    orv::test::LogCapture log;

    const auto second = manager->create(*protocol_named("Second"), reader);
    ASSERT_TRUE(second);
    // The old job is announced as gone and finished before the new one appears, so a listener
    // never has two jobs for one reader. The has_job signal comes once for each of the two
    // changes.
    EXPECT_EQ(emitted, (std::vector<std::string>{"has_job(ORV-1)", "finished(ORV-1)", "has_job(ORV-1)",
                                                 "created(ORV-1)"}));
    EXPECT_EQ(log.count(spdlog::level::info, "JobManager will replace current job"), 1);
    EXPECT_EQ(manager->job(*reader), second);
    EXPECT_EQ(assays().rowCount(), 1);
    EXPECT_EQ(assays().rows.first().get(), second->assay());
    // The old assay had no reading, so replacement removes it from the list just as an abort
    // would.
    EXPECT_EQ(assays().row_of(first_id), -1);
    EXPECT_FALSE(stored(*kept_assay));
    EXPECT_EQ(stored_assays(), 1u);
    // The replaced job is released once the caller lets go; its running
    // readout ended as aborted.
    const auto still_held = first_job.lock();
    EXPECT_EQ(still_held, first);
    // The caller's pointer still keeps the old job and its workflow alive at this point, so the
    // assay reads Running even though the manager has dropped the job.
    EXPECT_EQ(kept_assay->workflow_state(), WorkflowState::Running);
}

TEST_F(JobManagerTest, AbortTwiceAndAbortKeepingMeasurements)
{
    auto job = manager->create(*protocol_named("Kept"), reader);
    ASSERT_TRUE(job);
    const auto assay = job->assay()->shared_ptr();
    const std::weak_ptr<Job> watched = job;
    // The reading is what makes the difference here: with it, the abort keeps the assay.
    add_sample(*assay, 0.25);
    const int resets = reader->resetCount;
    emitted.clear();
    orv::test::LogCapture log;

    EXPECT_TRUE(manager->abort(*job));
    EXPECT_EQ(emitted, (std::vector<std::string>{"has_job(ORV-1)", "finished(ORV-1)"}));
    EXPECT_FALSE(manager->has_job(*reader));
    // The job is no longer registered, so a second abort returns false and logs an error, even
    // though the object is still alive in this test.
    EXPECT_FALSE(manager->abort(*job));
    EXPECT_EQ(log.count(spdlog::level::err, "JobManager::abort called, but Job does not exist"), 1);
    EXPECT_FALSE(manager->abort(*reader));
    // The two failed aborts send no signals, so the journal still holds the two entries of the
    // first.
    EXPECT_EQ(emitted.size(), 2u);

    // The measured assay stays, listed and stored; dropping the last holder
    // of the job ends its readout.
    job.reset();
    // The test held the last pointer, which shows that the manager kept none after the abort.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Aborted);
    // The end of the workflow also resets the reader, which leaves it ready for another readout.
    EXPECT_GT(reader->resetCount, resets);
    EXPECT_EQ(assays().row_of(assay->id()), 0);
    EXPECT_TRUE(stored(*assay));
    EXPECT_EQ(assay->name(), "Kept");
}

TEST_F(JobManagerTest, FinishedAssayDropsTheJobAtOnceAndReleasesItFromTheEventLoop)
{
    std::weak_ptr<Job> watched;
    data::assay::BaseAssay* assay = nullptr;
    {
        // The inner scope drops the test's own pointer, so from here on only the manager's side
        // keeps the job alive.
        const auto job = manager->create(*protocol_named("Done"), reader);
        ASSERT_TRUE(job);
        watched = job;
        assay = job->assay();
    }
    // Starts as true so that the check fails if the signal never comes, and not only if it comes
    // too early.
    bool had_job_at_finish = true;
    QObject::connect(manager.get(), &JobManager::job_finished, manager.get(),
                     [&](Device* device) { had_job_at_finish = manager->has_job(*device); });
    emitted.clear();
    orv::test::LogCapture log;

    // The change of state is handled within this call: the signals are sent and the job is dropped
    // before it returns.
    assay->set_workflow_state(WorkflowState::Finished);
    EXPECT_FALSE(had_job_at_finish);
    EXPECT_EQ(emitted, (std::vector<std::string>{"has_job(ORV-1)", "finished(ORV-1)"}));
    EXPECT_FALSE(manager->has_job(*reader));
    // Still alive: released only once control is back in the event loop.
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(log.count("Cleaning up finished job"), 0);

    run_queued_calls();
    // One run of the event loop releases the job, and only then is the clean-up logged.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(log.count(spdlog::level::info, "Cleaning up finished job: 'Done' on Pimrose (ORV-1)"), 1);
    // A finished assay is kept, even without measurements.
    EXPECT_EQ(assays().row_of(assay->id()), 0);
    EXPECT_TRUE(stored(*assay));
}

TEST_F(JobManagerTest, StaleFinishedChangesNothing)
{
    const auto first = manager->create(*protocol_named("Old"), reader);
    ASSERT_TRUE(first);
    // Held so that the old assay can still send its signal after its job has been cleaned up.
    const auto old_assay = first->assay()->shared_ptr();
    add_sample(*old_assay, 0.5);
    old_assay->set_workflow_state(WorkflowState::Finished);
    // Lets the first clean-up finish, so that the log capture and the journal below see only what
    // the stale signal causes.
    run_queued_calls();
    const auto second = manager->create(*protocol_named("New"), reader);
    ASSERT_TRUE(second);
    emitted.clear();
    orv::test::LogCapture log;

    // The old assay finishes once more, after its job was cleaned up and
    // another readout started on the device.
    old_assay->set_workflow_state(WorkflowState::Running);
    // The step back to Running makes this a real change of state and not a repeat of the one
    // already set.
    old_assay->set_workflow_state(WorkflowState::Finished);
    run_queued_calls();
    EXPECT_TRUE(emitted.empty());
    // The clean-up goes by the job that finished and not just by the reader; otherwise the old
    // assay would end the new readout on the same device.
    EXPECT_EQ(manager->job(*reader), second);
    EXPECT_EQ(log.count("Cleaning up finished job"), 0);
}

TEST_F(JobManagerTest, JobsOfTwoDevicesAreIndependent)
{
    const auto other = make_reader(QStringLiteral("ORV-2"));
    const auto first = manager->create(*protocol_named("One"), reader);
    const auto second = manager->create(*protocol_named("Two"), other);
    // Jobs are kept per device: a second create replaces a job only on the same reader, so here
    // both stay and the list has two rows.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(manager->job(*reader), first);
    EXPECT_EQ(manager->job(*other), second);
    EXPECT_EQ(assays().rowCount(), 2);
    // Aborting one reader's job must leave the other's in place.
    EXPECT_TRUE(manager->abort(*other));
    EXPECT_EQ(manager->job(*reader), first);
    EXPECT_FALSE(manager->has_job(*other));
}

TEST_F(JobManagerTest, EvaluationFollowsTheAssayWhileTheJobLives)
{
    auto protocol = protocol_named("Evaluated");
    // The analysis has to be set before the create, since the assay works on its own copy of the
    // protocol.
    protocol->set_analysis(data::protocol::Analysis::Direct);
    auto job = manager->create(*protocol, reader);
    ASSERT_TRUE(job);
    const auto assay = job->assay()->shared_ptr();
    EXPECT_TRUE(assay->result(data::LabelType::Sample).empty());

    // The result is read straight after the reading is added, without running queued calls, so the
    // evaluation has to happen within the add.
    add_sample(*assay, 0.25);
    const auto evaluated = assay->result(data::LabelType::Sample);
    EXPECT_EQ(evaluated.size(), 1u);

    // The connection ends with the job: a later change is not evaluated.
    manager->abort(*job);
    job.reset();
    add_sample(*assay, 0.75);
    EXPECT_EQ(assay->result(data::LabelType::Sample).size(), evaluated.size());
}

// An evaluation graph that notes its destruction.
class JournaledGraph : public data::assay::pimrose::PimroseEvaluationGraph
{
public:
    JournaledGraph(std::shared_ptr<PimroseAssay> assay, std::vector<std::string>& journal)
        : PimroseEvaluationGraph(std::move(assay))
        , m_journal(journal)
    {
    }
    // The body of a derived destructor runs before the base class lets go of its assay, so "graph"
    // is noted ahead of anything that this release sets off.
    ~JournaledGraph() override { m_journal.push_back("graph"); }

private:
    // Only a reference is held, so the journal has to outlive the graph.
    std::vector<std::string>& m_journal;
};

TEST_F(JobManagerTest, JobReleasesGraphThenWorkflowThenAssayThenDevice)
{
    // Declared first and so destroyed last: each lambda below and the graph write to it.
    std::vector<std::string> journal;
    auto device = make_reader(QStringLiteral("ORV-9"));
    auto assay = std::make_shared<PimroseAssay>(*protocol_named("Order"));
    auto workflow = std::make_shared<readout::pimrose::PimroseDirectWorkflow>(*device, assay);
    auto graph = std::make_shared<JournaledGraph>(assay, journal);
    // Qt sends destroyed from the base destructor of the object, so an entry appears once the
    // object's own destructor body has run.
    QObject::connect(device.get(), &QObject::destroyed, [&journal] { journal.push_back("device"); });
    QObject::connect(assay.get(), &QObject::destroyed, [&journal] { journal.push_back("assay"); });
    QObject::connect(workflow.get(), &QObject::destroyed, [&journal] { journal.push_back("workflow"); });
    // The workflow's destructor still finds its assay (and device) alive.
    QObject::connect(assay.get(), &data::assay::BaseAssay::workflow_state_changed, [&journal](WorkflowState state) {
        if (state == WorkflowState::Aborted)
            journal.push_back("assay aborted");
    });
    // Moving all four pointers leaves the job as the only owner that the test has set up. A
    // pointer kept here would delay one of the entries and change the order under test.
    auto job = std::make_shared<Job>(std::move(assay), std::move(device), std::move(graph), std::move(workflow));
    EXPECT_EQ(job->device()->serial(), QStringLiteral("ORV-9"));
    EXPECT_EQ(job->protocol()->name(), "Order");

    job.reset();
    // The workflow's destructor sets the assay to Aborted before the workflow itself is reported
    // gone, so it still needs the assay then. The device goes last, after all that may refer to
    // it.
    EXPECT_EQ(journal, (std::vector<std::string>{"graph", "assay aborted", "workflow", "assay", "device"}));
}

// At start, an assay whose readout is still marked running and that never
// received a measurement (the program was killed during that readout) is
// removed as an abort would have removed it. Every other assay stays: one
// whose readout ended, however, before a reading, and one that came in
// without a readout (an import). The first session here never ends, as a
// killed program does not: its readouts stay marked.
TEST_F(JobManagerTest, StartRemovesOnlyAssaysOfReadoutsThatWereKilledBeforeTheirFirstMeasurement)
{
    // How each assay's first session goes. NeverStarted has a job whose reader reports an error
    // from the outset; Imported has no job at all.
    enum class Ending { Finished, Failed, Imported, Running, NeverStarted, MeasuredAndRunning };
    struct Stored
    {
        const char* name;
        Ending ending;
        bool removed;
    };
    // Six assays, of which two are removed and four stay. An empty assay alone is no reason for
    // removal, as the first three rows show; the readout must also still be marked as running.
    const std::vector<Stored> rows{
        {"finished without a reading", Ending::Finished, false},
        {"ended with an error before a reading", Ending::Failed, false},
        {"imported without readings", Ending::Imported, false},
        {"killed after its start", Ending::Running, true},
        {"never started", Ending::NeverStarted, true},
        {"killed after a measurement", Ending::MeasuredAndRunning, false},
    };
    std::vector<std::shared_ptr<orv::test::FakeDevice>> readers;
    std::vector<std::shared_ptr<Job>> running;
    for (const Stored& row : rows) {
        const auto protocol = protocol_named(row.name);
        if (row.ending == Ending::Imported) {
            // An import puts an assay's data straight into the list without a job, so no running
            // mark is ever set for it.
            PimroseAssay source(*protocol);
            source.set_name(row.name);
            assays().insert_from_data(0, source.data());
            continue;
        }
        // Each row gets a reader of its own, because a second job on the same reader would replace
        // the first and remove its empty assay.
        readers.push_back(make_reader(QString::fromLatin1(row.name)));
        // The error is set before the create, so the readout meets it at its very start.
        if (row.ending == Ending::NeverStarted)
            readers.back()->set_device_error(0x8001);
        const auto job = manager->create(*protocol, readers.back());
        ASSERT_TRUE(job) << row.name;
        // Holding the jobs keeps their workflows alive; released, they would set their assays to
        // Aborted and so end the readouts that are meant to look killed.
        running.push_back(job);
        if (row.ending == Ending::Finished)
            job->assay()->set_workflow_state(WorkflowState::Finished);
        else if (row.ending == Ending::Failed)
            job->assay()->set_workflow_state(WorkflowState::Error);
        else if (row.ending == Ending::MeasuredAndRunning)
            add_sample(*job->assay(), 0.25);
    }
    // All six must be in the store before the restart, or the counts below would prove nothing.
    ASSERT_EQ(stored_assays(), rows.size());

    // The next start on the same database.
    const auto restarted = std::make_shared<fdata::DataManagerRegistry>();
    run_ui_register_assay_manager(*restarted, database);
    orv::test::LogCapture log;
    JobManager(restarted).remove_interrupted_assays();

    const auto& listed = data::find_pimrose_assay_data_manager(*restarted)->data_model().rows;
    std::size_t kept = 0;
    for (const Stored& row : rows) {
        SCOPED_TRACE(row.name);
        // Names are unique among the rows, so they are enough to find an assay again after it has
        // been loaded anew.
        const bool is_listed = std::any_of(listed.begin(), listed.end(),
                                           [&row](const auto& assay) { return assay->name() == row.name; });
        EXPECT_EQ(is_listed, !row.removed);
        // The log has one line for each removed assay and none for one that stays. The open
        // bracket ends the match right after the name.
        EXPECT_EQ(log.count(spdlog::level::info, fmt::format("Removing assay '{}' (", row.name)), row.removed ? 1 : 0);
        kept += row.removed ? 0 : 1;
    }
    // Store and list must both come down to four, so nothing is dropped from one of them alone.
    EXPECT_EQ(stored_assays(), kept);
    EXPECT_EQ(static_cast<std::size_t>(listed.size()), kept);

    // The marks went with that start: a later start removes nothing more.
    const auto later = std::make_shared<fdata::DataManagerRegistry>();
    run_ui_register_assay_manager(*later, database);
    JobManager(later).remove_interrupted_assays();
    EXPECT_EQ(stored_assays(), kept);
}

} // namespace
} // namespace job_manager_test
