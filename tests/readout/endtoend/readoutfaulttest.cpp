// Faults a readout meets on the readout rig: a reader unplugged while a
// measurement waits for its reading, a refused trigger, a status error, and
// an abort; each leaves the stored assay holding exactly the completed
// measurements. An abort also resets the reader: a feature error goes, a
// held request is abandoned, and auto mode comes back.
#include "readoutrunfixture.h"

#include "databaseinterference.h"
#include "devices/errorcodes.h"
#include "foundation/data/database.h"
#include "foundation/data/unstoreddocuments.h"

#include <algorithm>

namespace readout_run_test {
namespace {

namespace wire = orv::tools::readersim::wire;

class ReadoutFaultTest : public ReadoutRunTest
{
protected:
    // A manual direct readout of samples only, its first sample measured.
    void start_manual_with_one_sample(const std::string& name)
    {
        auto protocol = protocol_named(name);
        protocol->set_analysis(data::protocol::Analysis::Direct);
        protocol->set_readout_count(1);
        protocol->set_with_blank(false);
        protocol->set_with_standard(false);
        protocol->set_automatic_measurement(false);
        start(*protocol);
        ASSERT_TRUE(reach("waiting for measurement start"));
        ASSERT_TRUE(orv::test::wait_for([&] { return !simulator.autoMode(); }));
        ASSERT_TRUE(measure_sample(0.1, 1));
    }

    [[nodiscard]] bool measure_sample(double value, std::uint32_t count)
    {
        next_reading(value);
        workflow->measure();
        return orv::test::wait_for([&] {
            return assay->measurement_count(0) == count && in_state("waiting for measurement start");
        });
    }

    // Ends the readout with Next and checks what was kept.
    void finish_and_expect(const std::vector<double>& values)
    {
        ASSERT_TRUE(orv::test::wait_for([&] { return workflow->next_step_available(); }));
        workflow->next_step();
        expect_finished_and_released();
        EXPECT_EQ(values_of(*assay), values);
        const auto stored = expect_stored_as_in_memory(*assay);
        if (stored)
            EXPECT_EQ(values_of(*stored), values);
    }

    // Whether the host told the reader to abandon requests of `report_id`.
    [[nodiscard]] bool abort_sent_for(std::uint16_t report_id) const
    {
        const auto aborts = simulator.receivedFrames(wire::AbortReport);
        return std::any_of(aborts.begin(), aborts.end(),
                           [report_id](const auto& frame) { return frame.u16(2) == report_id; });
    }

    [[nodiscard]] bool error_shown(bool recoverable) const
    {
        return orv::test::wait_for([&] {
            return workflow->error() && workflow->error_recoverable() == recoverable
                && !workflow->error_description().isEmpty();
        });
    }
};

TEST_F(ReadoutFaultTest, UnpluggedWhileAMeasurementWaitsThenReopenedAndFinished)
{
    start_manual_with_one_sample("Unplugged");
    simulator.setPaused(true);
    simulator.setPmrReadings({ReaderSimulator::readingOfOd(0.3, true)});
    workflow->measure();
    ASSERT_TRUE(reach("measuring"));
    ASSERT_TRUE(orv::test::wait_for([&] { return simulator.pendingRequests() > 0; }));

    transport->unplug();
    ASSERT_TRUE(error_shown(false));
    EXPECT_EQ(device->errorCode(), orv::devices::ERROR_DEVICE_DISCONNECTED);
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Error);
    EXPECT_EQ(assay->measurement_count(0), 1u);

    // Plugged in again and reopened, as the device manager reopens devices:
    // the workflow goes back to the group's waiting state by itself.
    transport->replug();
    simulator.setPaused(false);
    ASSERT_TRUE(device->open());
    ASSERT_TRUE(orv::test::wait_for([&] { return !workflow->error() && in_state("waiting for measurement start"); }));
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Running);
    ASSERT_TRUE(measure_sample(0.3, 2));
    finish_and_expect({0.1, 0.3});
}

TEST_F(ReadoutFaultTest, RefusedTriggerIsRecoverable)
{
    start_manual_with_one_sample("Refused");
    simulator.injectFault(orv::tools::readersim::Fault::AckFailed, wire::AbsTrigger);
    workflow->measure();
    ASSERT_TRUE(error_shown(true));
    EXPECT_EQ(assay->measurement_count(0), 1u);

    workflow->retry();
    ASSERT_TRUE(orv::test::wait_for([&] { return !workflow->error() && in_state("waiting for measurement start"); }));
    ASSERT_TRUE(measure_sample(0.2, 2));
    finish_and_expect({0.1, 0.2});
}

TEST_F(ReadoutFaultTest, StatusErrorIsRecoverable)
{
    start_manual_with_one_sample("Status error");
    orv::tools::readersim::StatusValues status;
    status.error = 1;
    simulator.setStatus(status);
    ASSERT_TRUE(error_shown(true));
    EXPECT_EQ(assay->measurement_count(0), 1u);

    simulator.setStatus(orv::tools::readersim::StatusValues{});
    ASSERT_TRUE(orv::test::wait_for([&] { return device->errorCode() == 0; }));
    // The user retries once the machine has taken the error's change.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    workflow->retry();
    ASSERT_TRUE(orv::test::wait_for([&] { return !workflow->error() && in_state("waiting for measurement start"); }))
        << active_states();
    ASSERT_TRUE(measure_sample(0.2, 2));
    finish_and_expect({0.1, 0.2});
}

TEST_F(ReadoutFaultTest, AbortWithoutMeasurementsLeavesNoAssay)
{
    auto protocol = protocol_named("Aborted empty");
    protocol->set_analysis(data::protocol::Analysis::Direct);
    protocol->set_readout_count(1);
    protocol->set_with_blank(false);
    protocol->set_automatic_measurement(false);
    start(*protocol);
    ASSERT_TRUE(reach("waiting for measurement start"));
    ASSERT_TRUE(orv::test::wait_for([&] { return !simulator.autoMode(); }));
    ASSERT_TRUE(reread(*assay));

    // The reader lost its calibration: the measurement fails with a feature
    // error, which the device still shows when the user aborts.
    orv::tools::readersim::StatusValues uncalibrated;
    uncalibrated.initialized = false;
    simulator.setStatus(uncalibrated);
    ASSERT_TRUE(orv::test::wait_for([&] { return !device->descriptor(Device::DF_Calibration).toBool(); }));
    workflow->measure();
    ASSERT_TRUE(orv::test::wait_for([&] { return workflow->error(); }));
    ASSERT_EQ(device->errorCode(), orv::devices::ERROR_DEVICE_NOT_CALIBRATED);
    EXPECT_EQ(assay->measurement_count(0), 0u);

    workflow = nullptr;
    job.reset();
    EXPECT_TRUE(job_manager->abort(*device));
    EXPECT_EQ(assay_manager()->data_model().row_of(assay->id()), -1);
    EXPECT_FALSE(database->contains(orv::foundation::data::datastorage_detail::id_text(assay->id()),
                                    data::assay_collection, data::pimrose_scope));
    EXPECT_EQ(device->errorCode(), 0);
    EXPECT_TRUE(orv::test::wait_for([&] { return simulator.autoMode(); }));
}

TEST_F(ReadoutFaultTest, AbortKeepsExactlyTheMeasurements)
{
    start_manual_with_one_sample("Aborted measured");
    ASSERT_TRUE(measure_sample(0.2, 2));
    // A third measurement the reader holds unanswered when the abort comes.
    simulator.setPaused(true);
    next_reading(0.3);
    const auto triggers = simulator.receivedFrames(wire::AbsTrigger).size();
    workflow->measure();
    ASSERT_TRUE(orv::test::wait_for([&] { return simulator.receivedFrames(wire::AbsTrigger).size() > triggers; }));

    workflow = nullptr;
    job.reset();
    EXPECT_TRUE(job_manager->abort(*device));
    // Once the reader answers again, the reset tells it to abandon the
    // trigger; the reading it still sends belongs to no readout.
    simulator.setPaused(false);
    EXPECT_TRUE(orv::test::wait_for([&] { return abort_sent_for(wire::AbsTrigger); }));
    ASSERT_TRUE(orv::test::wait_for([&] { return simulator.queuedPmrReadingSets() == 0; }));
    expect_aborted_and_kept({0.1, 0.2}, {"Sample #1", "Sample #2"});
}

// Another connection holds the database's write lock through a whole
// one-cuvette readout: the readout runs as on a free database, its assay is
// reported as locked and waits in memory, and it is stored once the lock is
// gone.
TEST_F(ReadoutFaultTest, ReadoutWhileAnotherConnectionHoldsTheWriteLockIsStoredOnceTheLockIsGone)
{
    using orv::foundation::data::UnstoredDocument;
    using orv::foundation::data::UnstoredDocuments;
    const auto unstored = assay_manager()->unstored_documents();
    std::vector<UnstoredDocument> reported;
    QObject::connect(unstored.get(), &UnstoredDocuments::document_failed, unstored.get(),
                     [&reported](const UnstoredDocument& document) { reported.push_back(document); });
    auto lock = std::make_unique<orv::test::DatabaseWriteLock>(database->file().string());

    start_manual_with_one_sample("Locked");
    ASSERT_TRUE(orv::test::wait_for([&] { return workflow->next_step_available(); }));
    workflow->next_step();
    expect_finished_and_released();
    EXPECT_EQ(values_of(*assay), std::vector<double>{0.1});

    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.front().id, orv::foundation::data::datastorage_detail::id_text(assay->id()));
    EXPECT_EQ(reported.front().cause, orv::foundation::data::StoreFailureCause::Locked) << reported.front().reason;
    EXPECT_EQ(unstored->count(), 1u);
    EXPECT_FALSE(database->contains(orv::foundation::data::datastorage_detail::id_text(assay->id()),
                                    data::assay_collection, data::pimrose_scope));

    lock.reset();
    EXPECT_TRUE(unstored->retry());
    const auto stored = expect_stored_as_in_memory(*assay);
    ASSERT_TRUE(stored);
    EXPECT_EQ(values_of(*stored), std::vector<double>{0.1});
}

} // namespace
} // namespace readout_run_test
