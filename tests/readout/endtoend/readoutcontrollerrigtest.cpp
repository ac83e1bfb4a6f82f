// The readout controller on the readout rig: a readout started through the
// controller on the rig's real Pimrose device runs to its end, and an abort
// through the controller in the middle of a readout keeps what was measured
// and hands the reader back to its automatic mode.
#include "readoutrunfixture.h"

#include "foundation/device/devicemanager.h"
#include "readoutcontroller.h"

#include <QSignalSpy>

namespace readout_run_test {
namespace {

class ReadoutControllerRigTest : public ReadoutRunTest
{
protected:
    void SetUp() override
    {
        ReadoutRunTest::SetUp();
        // The controller's device list stays empty (never polled): the rig's
        // device is made current by hand.
        devices = std::make_shared<orv::foundation::device::DeviceManager>(
            orv::foundation::device::DeviceManager::Configuration{2, {}, QStringLiteral("ORV"), {}});
        controller = std::make_shared<ReadoutController>(devices, protocol_registry, job_manager);
        controller->set_current_device(device.get());
        ASSERT_EQ(controller->current_device(), device.get());
        for (const auto& [signal, name] :
             std::vector<std::pair<void (ReadoutController::*)(), std::string>>{
                 {&ReadoutController::current_workflow_changed, "workflow"},
                 {&ReadoutController::current_protocol_changed, "protocol"},
                 {&ReadoutController::plate_result_model_changed, "plate"}})
            QObject::connect(controller.get(), signal, controller.get(), [this, name] { emitted.push_back(name); });
    }
    void TearDown() override
    {
        ReadoutRunTest::TearDown();
        controller.reset();
    }

    // Starts a manual direct readout of samples through the controller and
    // follows its job as the fixture's own start() does.
    void start_through_controller(const std::string& name)
    {
        protocol = protocol_named(name);
        protocol->set_analysis(data::protocol::Analysis::Direct);
        protocol->set_readout_count(1);
        protocol->set_with_blank(false);
        protocol->set_with_standard(false);
        protocol->set_automatic_measurement(false);
        controller->set_current_protocol(protocol.get());
        ASSERT_NE(controller->current_protocol_ptr(), nullptr);
        ASSERT_TRUE(controller->current_protocol_errors_list().isEmpty())
            << controller->current_protocol_errors_list().join(QStringLiteral("; ")).toStdString();
        controller->start_workflow();
        job = job_manager->job(*device);
        ASSERT_TRUE(job);
        workflow = qobject_cast<PimroseWorkflow*>(controller->current_workflow());
        ASSERT_NE(workflow, nullptr);
        EXPECT_EQ(workflow, job->workflow());
        assay = std::dynamic_pointer_cast<PimroseAssay>(job->assay()->shared_ptr());
        ASSERT_TRUE(assay);
        ASSERT_TRUE(reach("waiting for measurement start")) << active_states();
        ASSERT_TRUE(orv::test::wait_for([&] { return !simulator.autoMode(); }));
    }

    [[nodiscard]] bool measure_through_workflow(double value, std::uint32_t count)
    {
        next_reading(value);
        workflow->measure();
        return orv::test::wait_for([&] {
            return assay->measurement_count(0) == count && in_state("waiting for measurement start");
        });
    }

    std::shared_ptr<orv::foundation::device::DeviceManager> devices;
    std::shared_ptr<ReadoutController> controller;
    std::shared_ptr<PimroseProtocol> protocol;
    std::vector<std::string> emitted;
};

TEST_F(ReadoutControllerRigTest, AReadoutStartedByTheControllerRunsToFinished)
{
    start_through_controller("Controller run");
    ASSERT_TRUE(measure_through_workflow(0.12, 1));
    ASSERT_TRUE(measure_through_workflow(0.34, 2));
    ASSERT_TRUE(orv::test::wait_for([&] { return workflow->next_step_available(); }));

    QSignalSpy announced(controller.get(), &ReadoutController::current_workflow_changed);
    bool null_at_finish = false;
    QObject::connect(job_manager.get(), &readout::JobManager::job_finished, controller.get(),
                     [&] { null_at_finish = controller->current_workflow() == nullptr; });
    workflow->next_step();
    ASSERT_TRUE(orv::test::wait_for_count(announced, 1));
    // The workflow read null as soon as the job finished, and is announced after.
    EXPECT_TRUE(null_at_finish);
    EXPECT_EQ(controller->current_workflow(), nullptr);
    EXPECT_EQ(controller->plate_result_model(), nullptr);
    expect_finished_and_released();

    EXPECT_EQ(labels_of(*assay), (Names{"Sample #1", "Sample #2"}));
    EXPECT_EQ(values_of(*assay), (std::vector<double>{0.12, 0.34}));
    EXPECT_EQ(assay->name(), "Controller run");
    EXPECT_FALSE(meta_value(*assay, "measurements-end-time").empty());
    const auto stored = expect_stored_as_in_memory(*assay);
    ASSERT_TRUE(stored);
    EXPECT_EQ(values_of(*stored), (std::vector<double>{0.12, 0.34}));
}

TEST_F(ReadoutControllerRigTest, AbortMidReadoutKeepsTheMeasurementsAndResetsTheReader)
{
    start_through_controller("Controller abort");
    ASSERT_TRUE(measure_through_workflow(0.1, 1));
    ASSERT_TRUE(measure_through_workflow(0.2, 2));

    workflow = nullptr;
    job.reset();
    emitted.clear();
    QSignalSpy announced(controller.get(), &ReadoutController::current_workflow_changed);
    controller->abort_current_workflow();
    EXPECT_EQ(controller->current_workflow(), nullptr);
    EXPECT_EQ(controller->current_protocol_ptr(), nullptr);
    EXPECT_FALSE(job_manager->has_job(*device));
    const Names order{"plate", "workflow", "protocol"};
    EXPECT_EQ(emitted, order);
    // The job manager's finish is announced once more, later.
    EXPECT_TRUE(orv::test::wait_for_count(announced, 2));

    // The stored data are those of the job manager's own abort; the device is
    // reset and the reader back in its automatic mode.
    expect_aborted_and_kept({0.1, 0.2}, {"Sample #1", "Sample #2"});

    // A second abort finds no job and says nothing.
    emitted.clear();
    controller->abort_current_workflow();
    EXPECT_TRUE(emitted.empty());
}

} // namespace
} // namespace readout_run_test
