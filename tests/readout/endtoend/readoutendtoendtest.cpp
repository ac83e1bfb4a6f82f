// Single-sample readouts end to end on the readout rig: the job manager's
// job on a real Pimrose device over the reader simulator, the readings the
// reader sends by itself or when asked, the evaluation graph's results, and
// the stored assay read back from the database file.
#include "readoutrunfixture.h"

#include "foundation/math/fittingdispatch.h"
#include "readout/pimrose/pimroseregressionworkflow.h"

namespace readout_run_test {
namespace {

// One cuvette at a time is put in and taken out while the reader measures by itself. State names
// are the synchronisation points, and where the same name occurs before and after a step, the wait
// also checks a count or a value.
TEST_F(ReadoutRunTest, AutomaticDirectReadoutWithABlank)
{
    auto protocol = protocol_named("Direct run");
    protocol->set_analysis(data::protocol::Analysis::Direct);
    protocol->set_readout_count(1);
    protocol->set_with_blank(true);
    protocol->set_with_standard(false);
    protocol->set_automatic_measurement(true);
    start(*protocol);
    ASSERT_TRUE(reach("waiting for cuvette"));
    // Awaited apart from the workflow state: a cuvette put in before the reader is in auto mode
    // would not be measured by itself.
    ASSERT_TRUE(orv::test::wait_for([&] { return simulator.autoMode(); }));

    // The blank: the live text follows the transient reading.
    next_readings(0.02, 0.05);
    simulator.insertCuvette();
    ASSERT_TRUE(reach("waiting for cuvette removal or remasure"));
    // The live text has three decimals, so the transient 0.02 shows up as "0.020"; the final 0.05
    // is what gets stored.
    EXPECT_NE(std::find(live.begin(), live.end(), "0.020"), live.end());
    simulator.removeCuvette();
    // The workflow was in this same state before the blank, so only the count of 1 proves that the
    // blank has been taken.
    ASSERT_TRUE(orv::test::wait_for([&] { return in_state("waiting for cuvette") && assay->measurement_count(0) == 1; }));
    // A blank alone does not allow the next step; it becomes available below, once a sample is
    // measured.
    EXPECT_FALSE(workflow->next_step_available());

    // The first sample, read before the status shows it, then measured once
    // more before it is taken out: the second reading replaces the first.
    next_readings(0.25, 0.3);
    simulator.insertCuvette(ReaderSimulator::SelfMeasurement::BeforeStatus);
    ASSERT_TRUE(reach("waiting for cuvette removal or remasure"));
    EXPECT_NE(std::find(live.begin(), live.end(), "0.250"), live.end());
    next_reading(0.31);
    workflow->measure();
    // The state already holds before the repeat, so the wait also needs the reading queue drained
    // and the sample's 0.3 replaced by 0.31. The blank's 0.05 must stay as it was.
    ASSERT_TRUE(orv::test::wait_for([&] {
        return in_state("waiting for cuvette removal or remasure") && simulator.queuedPmrReadingSets() == 0
            && values_of(*assay) == std::vector<double>{0.05, 0.31};
    }));
    simulator.removeCuvette();
    ASSERT_TRUE(orv::test::wait_for([&] { return in_state("waiting for cuvette") && workflow->next_step_available(); }));

    // The capture has to exist before the next step, because the cleanup message is logged while
    // the job finishes.
    orv::test::LogCapture log;
    workflow->next_step();
    expect_finished_and_released();
    EXPECT_EQ(log.count(spdlog::level::info, "Cleaning up finished job: 'Direct run' on Pimrose (ORV12345)"), 1);

    EXPECT_EQ(labels_of(*assay), (Names{"Blank", "Sample #1"}));
    EXPECT_EQ(values_of(*assay), (std::vector<double>{0.05, 0.31}));
    EXPECT_EQ(assay->name(), "Direct run");
    EXPECT_EQ(meta_value(*assay, "device-type"), "Pimrose (PMR-100-200)");
    EXPECT_EQ(meta_value(*assay, "device-serial-number"), "ORV12345");
    EXPECT_FALSE(meta_value(*assay, "csv-export-meta-configuration").empty());
    EXPECT_FALSE(meta_value(*assay, "measurements-start-time").empty());
    EXPECT_FALSE(meta_value(*assay, "measurements-end-time").empty());
    EXPECT_FALSE(assay->result(data::LabelType::Sample).empty());
    const auto stored = expect_stored_as_in_memory(*assay);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name(), "Direct run");
    // Application and firmware versions travel in the stored record.
    const auto document = orv::foundation::data::Serializer<PimroseAssay::Record>::serialize(stored->data());
    // Only the presence of the keys is checked, not the versions they carry.
    EXPECT_NE(document.find("app-version"), std::string::npos);
    EXPECT_NE(document.find("device-firmware-version"), std::string::npos);
}

// Measurements are assigned by order: first the standards as they were added, then samples. A
// straight line through 0.1 at 1 mg/l and 0.2 at 2 mg/l would put the samples' 0.15 and 0.05 at
// 1.5 and 0.5 mg/l; the test itself only asks that results exist.
TEST_F(ReadoutRunTest, ManualRegressionWithTwoStandards)
{
    auto protocol = protocol_named("Regression run");
    protocol->set_analysis(data::protocol::Analysis::Regression);
    protocol->set_with_blank(false);
    protocol->set_with_standard(true);
    protocol->set_automatic_measurement(false);
    protocol->set_evaluation_unit("mg/l");
    protocol->set_fitting_algorithm(orv::foundation::math::FittingAlgorithm::Linear);
    for (const auto& [name, concentration] : {std::pair{"S1", 1.0F}, std::pair{"S2", 2.0F}}) {
        data::KnownLabel label;
        label.name = name;
        label.short_name = name;
        label.concentration = concentration;
        protocol->add_new_standard(label);
    }
    start(*protocol);
    // The protocol's analysis decides which workflow class is created, and the meta object names
    // the actual class behind the pointer.
    ASSERT_STREQ(workflow->metaObject()->className(), "readout::pimrose::PimroseRegressionWorkflow");
    ASSERT_TRUE(reach("waiting for measurement start"));
    // Manual mode: the reader does not measure by itself.
    ASSERT_TRUE(orv::test::wait_for([&] { return !simulator.autoMode(); }));

    // The reading is queued before the trigger so that the reader has it ready. `count` is the
    // total expected afterwards; the state alone would already match before the measurement
    // begins.
    const auto measure = [&](double value, std::uint32_t count) {
        next_reading(value);
        workflow->measure();
        return orv::test::wait_for([&] {
            return assay->measurement_count(0) == count && in_state("waiting for measurement start");
        });
    };
    ASSERT_TRUE(measure(0.1, 1));
    ASSERT_TRUE(measure(0.25, 2));
    // The second standard is taken back and measured again.
    workflow->delete_last_measurement();
    // Without this wait, the next call's count of 2 could still be met by the old 0.25.
    ASSERT_TRUE(orv::test::wait_for([&] { return assay->measurement_count(0) == 1; }));
    ASSERT_TRUE(measure(0.2, 2));
    ASSERT_TRUE(measure(0.15, 3));
    ASSERT_TRUE(measure(0.05, 4));
    ASSERT_TRUE(orv::test::wait_for([&] { return workflow->next_step_available(); }));
    workflow->next_step();
    expect_finished_and_released();

    EXPECT_EQ(labels_of(*assay), (Names{"S1", "S2", "Sample #1", "Sample #2"}));
    EXPECT_EQ(values_of(*assay), (std::vector<double>{0.1, 0.2, 0.15, 0.05}));
    // Each measurement was triggered; the taken-back one too.
    const auto triggers = simulator.receivedFrames(orv::tools::readersim::wire::AbsTrigger);
    // Five triggers for four kept values: 0.1, 0.25, 0.2, 0.15 and 0.05. Frames with another value
    // in byte 6 are left out of the count.
    EXPECT_EQ(std::count_if(triggers.begin(), triggers.end(), [](const auto& frame) { return frame.u8(6) == 0; }), 5);
    EXPECT_FALSE(assay->result(data::LabelType::Standard).empty());
    EXPECT_FALSE(assay->result(data::LabelType::Sample).empty());
    EXPECT_FALSE(assay->fitting_result(data::LabelType::Standard).empty());
    expect_stored_as_in_memory(*assay);
}

TEST_F(ReadoutRunTest, KineticRunInRealTime)
{
    auto protocol = protocol_named("Kinetic run");
    protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol->set_automatic_measurement(false);
    protocol->set_with_blank(false);
    protocol->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    // An interval of 1 s over a duration of 2 s gives 2 / 1 + 1 = 3 readouts, as the start itself
    // counts.
    protocol->set_kinetic_interval_value(1);
    protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol->set_kinetic_duration_value(2);
    start(*protocol);
    ASSERT_STREQ(workflow->metaObject()->className(), "readout::pimrose::PimroseKineticWorkflow");
    ASSERT_TRUE(orv::test::wait_for([&] { return workflow->is_kinetic_startable(); }));
    // None of the expected values is 0.4, so this reading turning up in the results would mean
    // that the queued ones were not used.
    simulator.setPmrReadings({ReaderSimulator::readingOfOd(0.4, true)});
    next_reading(0.1);
    next_reading(0.2);
    next_reading(0.3);

    // One call starts the whole series; the run then reaches its finished state without a next
    // step. The limit of 20 s leaves ample room for the 2 s it takes in real time.
    workflow->measure();
    ASSERT_TRUE(orv::test::wait_for([&] { return assay->workflow_state() == WorkflowState::Finished; },
                                    std::chrono::seconds(20)));
    expect_finished_and_released();

    // A value at each grid point: 0, 1 and 2 seconds after the start.
    ASSERT_EQ(assay->current_readout_count(), 3u);
    std::vector<double> read;
    std::vector<double> offsets;
    const auto first = assay->measurement(0, 0)->timestamp;
    for (std::uint32_t readout = 0; readout < 3; ++readout) {
        const auto measured = assay->measurement(0, readout);
        ASSERT_TRUE(measured);
        // Rounding to three decimals lets the values be compared exactly with the literals.
        read.push_back(std::round(measured->value * 1000.0) / 1000.0);
        // Rounded to whole seconds, so a readout may be off by less than half a second: 1.3 s
        // still counts as 1.
        offsets.push_back(std::round(std::chrono::duration<double>(measured->timestamp - first).count()));
    }
    EXPECT_EQ(read, (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(offsets, (std::vector<double>{0, 1, 2}));
    EXPECT_FALSE(meta_value(*assay, "measurements-end-time").empty());
    expect_stored_as_in_memory(*assay);
}

} // namespace
} // namespace readout_run_test
