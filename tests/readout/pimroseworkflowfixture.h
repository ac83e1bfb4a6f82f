/*
 * Runs a single-sample workflow against a fake reader and records what it exposes at the moment
 * each named state is entered. A test configures the protocol, calls start() to build the assay
 * and the workflow, and then drives them with measure_entry() and next(). These helpers deliver
 * pending events before they return, so the journal and the assay can be checked right away. The
 * protocol has to be configured before start(), and next() and manual measurements need a started
 * workflow because they use its pointer.
 */
#pragma once

// A fake cuvette reader, a real Pimrose protocol and assay, a clock in virtual
// time, and a journal of the states a single-sample workflow enters.
#include "app/applog.h"
#include "tests/data/scopedlanguage.h"
#include "fakedevice.h"
#include "fakeworkflowclock.h"
#include "logcapture.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "devices/devicesenums.h"
#include "readout/pimrose/pimrosedirectworkflow.h"

#include <QAbstractState>
#include <QStateMachine>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace pimrose_workflow_test {

using data::assay::pimrose::PimroseAssay;
using data::protocol::pimrose::PimroseProtocol;
using orv::devices::Device;
using orv::devices::SlotStatus;
using readout::ReadoutsModel;
using readout::pimrose::PimroseDirectWorkflow;
using Steps = orv::foundation::data::module::v1::WorkflowSteps;
using Names = std::vector<std::string>;

// What the view saw when a named state was entered.
struct Entered
{
    // These are copies taken on entry, so a test can still check a past state after the workflow
    // has moved on.
    std::string name;
    int step;
    float progress;
    bool next_available;
};

// A negative wait, the default, leaves the step's own wait settings untouched. Zero counts as a
// wait: it enables the waiting time with 0 seconds.
inline Steps::Custom custom_step(const std::string& name, std::int64_t wait_seconds = -1)
{
    Steps::Custom step;
    step.name = name;
    if (wait_seconds >= 0) {
        step.wait_time_enabled = true;
        step.wait_time_seconds = wait_seconds;
    }
    return step;
}

class PimroseWorkflowTest : public ::testing::Test
{
public:
    PimroseWorkflowTest()
    {
        orv::test::enable_app_log();
        device.open();
        device.offer(Device::DF_ReferenceNumber, QStringLiteral("REF-7"));
        device.offer(Device::DF_FirmwareInfo, QStringLiteral("3.1.4"));
        device.offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405, 450}));
        device.offer(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
        device.offer(Device::DF_Calibration, true);
        device.answer_with(Device::DF_AbsorbanceMeasurement, 0.5);
        // 405 is one of the two wavelengths the reader offers above; a test that wants 450 sets it
        // before start().
        protocol->set_wavelength(405);
        deliver();
    }
    // Members are destroyed in reverse order of declaration, so the journal would go before the
    // workflow whose states write to it. Resetting the workflow here ends it while the journal,
    // the clock and the device still exist.
    ~PimroseWorkflowTest() override { workflow.reset(); }

    // State transitions run from the event loop, so after any trigger the events must be delivered
    // before results are read.
    static void deliver() { workflow_test::FakeWorkflowClock::deliver_events(); }

    // A direct analysis with the switches and `readouts` rounds.
    void configure(bool blank, bool standard, bool automatic, int readouts = 1)
    {
        protocol->set_analysis(data::protocol::Analysis::Direct);
        protocol->set_with_blank(blank);
        protocol->set_with_standard(standard);
        protocol->set_automatic_measurement(automatic);
        protocol->set_readout_count(readouts);
    }

    template <typename Workflow = PimroseDirectWorkflow>
    Workflow& start()
    {
        assay = std::make_shared<PimroseAssay>(*protocol);
        deliver();
        auto made = std::make_unique<Workflow>(device, assay, clock);
        // The reference is taken before ownership moves to the base-class pointer. The object
        // itself does not move, so the reference stays valid and keeps the concrete type for the
        // caller.
        Workflow& started = *made;
        // Connected before the events below are delivered, so that the states entered by that
        // delivery are already journaled.
        watch(started);
        // On a second start() in one test the previous workflow is destroyed here, after the new
        // one was built. The journal is not cleared and keeps the earlier entries.
        workflow = std::move(made);
        deliver();
        return started;
    }

    // Journals every named state of the machine (connected after the
    // workflow's own reactions, so it sees their effects).
    void watch(readout::pimrose::PimroseWorkflow& watched)
    {
        const QStateMachine* machine = watched.state_machine();
        // A failure returns from watch() alone; start() would still carry on, with the test marked
        // as failed.
        ASSERT_NE(machine, nullptr);
        // The search is recursive, so states nested inside other states are journaled too.
        for (QAbstractState* state : machine->findChildren<QAbstractState*>()) {
            if (state->objectName().isEmpty())
                continue;
            // The state is also the context object, so the connection ends with it. The lambda
            // keeps references to the journal and the workflow, which therefore have to outlive
            // the states' signals.
            QObject::connect(state, &QAbstractState::entered, state, [this, state, &watched] {
                journal.push_back({state->objectName().toStdString(), watched.step(), watched.progress(),
                                   watched.next_step_available()});
            });
        }
    }

    // Joins name and step index, so \"measuring\" entered in step 1 reads \"measuring#1\".
    Names names() const
    {
        Names result;
        for (const auto& entry : journal)
            result.push_back(entry.name + "#" + std::to_string(entry.step));
        return result;
    }

    // Progress and next-step availability at each entry of a waiting state.
    std::vector<std::string> waits() const
    {
        std::vector<std::string> result;
        for (const auto& entry : journal) {
            // rfind() with position 0 tests for a prefix. The timer's waiting state shares that
            // prefix and is left out by name.
            if (entry.name.rfind("waiting for", 0) == 0 && entry.name != "waiting for timer end") {
                char text[32];
                // Progress 0.5 with Next available gives \"0.500+\"; without Next it gives
                // \"0.500\".
                std::snprintf(text, sizeof text, "%.3f%s", entry.progress, entry.next_available ? "+" : "");
                result.emplace_back(text);
            }
        }
        return result;
    }

    // The reader measures by itself when a cuvette goes in.
    void insert_cuvette(double value)
    {
        device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
        // The workflow has to see the occupied slot before the result arrives, hence a delivery
        // between the two signals.
        deliver();
        emit device.executed(Device::DF_AbsorbanceMeasurement, true, value);
        deliver();
    }
    void take_out_cuvette()
    {
        device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
        deliver();
    }
    void measure_by_hand(double value)
    {
        // The answer is queued first, so that it is ready when measure() triggers the reader.
        device.queue_answer(Device::DF_AbsorbanceMeasurement, {true, value, {}, {}, {}});
        workflow->measure();
        deliver();
    }
    // One cuvette, as the protocol's measurement mode takes it.
    void measure_entry(double value)
    {
        if (protocol->automatic_measurement()) {
            insert_cuvette(value);
            // Taking the cuvette out belongs to the entry, so the next one starts with an empty
            // slot.
            take_out_cuvette();
        } else {
            measure_by_hand(value);
        }
    }
    // Does not check whether Next is available, which lets tests call it when it should have no
    // effect.
    void next()
    {
        workflow->next_step();
        deliver();
    }

    // Values of a readout, newest last.
    std::vector<double> values(std::size_t readout) const
    {
        std::vector<double> result;
        // Stored in double, measured in single precision: compared at 6 decimals.
        for (std::uint32_t i = 0; i < assay->measurement_count(readout); ++i)
            result.push_back(std::round(assay->measurement(i, readout)->value * 1e6) / 1e6);
        return result;
    }
    // Covers readout 0 alone, in measuring order; the visit works for each label type because they
    // share a `name` member.
    Names labels() const
    {
        Names result;
        for (std::uint32_t i = 0; i < assay->measurement_count(0); ++i) {
            result.push_back(std::visit([](const auto& label) { return label.name; }, *assay->label(i)));
        }
        return result;
    }
    // Counts rows instead of looking one up, so a value stored twice shows as 2 and a missing one
    // as 0.
    int meta_rows(const std::string& name) const
    {
        int found = 0;
        for (const auto& [stored, value] : assay->meta_data())
            found += stored == name ? 1 : 0;
        return found;
    }

    // Declared first, so the language is set before the device and the workflow exist; the tests
    // compare English texts and number formats such as \"1,234.568\".
    orv::test::ScopedLanguage english{"en_US"};
    orv::test::FakeDevice device{orv::test::fakeInfo(QStringLiteral("ORV-42"), QStringLiteral("Pimrose"),
                                                     QStringLiteral("com.orvane.pimrose"))};
    std::shared_ptr<PimroseProtocol> protocol = std::make_shared<PimroseProtocol>();
    std::shared_ptr<workflow_test::FakeWorkflowClock> clock = std::make_shared<workflow_test::FakeWorkflowClock>();
    std::shared_ptr<PimroseAssay> assay;
    std::unique_ptr<readout::pimrose::PimroseWorkflow> workflow;
    std::vector<Entered> journal;
};

} // namespace pimrose_workflow_test
