#pragma once

// Readouts run end to end on the readout rig: a job made by the job manager
// for the rig's real Pimrose device, played through the reader simulator and
// the workflow's slots, and the stored assay read back from the database file.
#include "app/applog.h"
#include "logcapture.h"
#include "readoutrig/readoutrig.h"
#include "tools/readersim/wire.h"
#include "signalwait.h"
#include "tests/data/scopedlanguage.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/assay/pimrose/pimroseassayserializer.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "readout/pimrose/pimroseworkflow.h"

#include <QAbstractState>
#include <QCoreApplication>
#include <QStateMachine>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace readout_run_test {

using data::assay::pimrose::PimroseAssay;
using data::protocol::pimrose::PimroseProtocol;
using orv::devices::Device;
using orv::tools::readersim::ReaderSimulator;
using readout::pimrose::PimroseWorkflow;
using WorkflowState = data::assay::BaseAssay::WorkflowState;
using Names = std::vector<std::string>;

class ReadoutRunTest : public ::testing::Test, public orv::test::ReadoutRig
{
protected:
    void SetUp() override
    {
        orv::test::enable_app_log();
        openReader();
    }
    void TearDown() override
    {
        workflow = nullptr;
        job.reset();
    }

    static std::shared_ptr<PimroseProtocol> protocol_named(const std::string& name)
    {
        auto protocol = std::make_shared<PimroseProtocol>();
        protocol->set_name(name);
        protocol->set_wavelength(405);
        return protocol;
    }

    // Creates the job and follows its workflow's live text.
    void start(const PimroseProtocol& protocol)
    {
        job = job_manager->create(protocol, device);
        ASSERT_TRUE(job);
        assay = std::dynamic_pointer_cast<PimroseAssay>(job->assay()->shared_ptr());
        workflow = qobject_cast<PimroseWorkflow*>(job->workflow());
        ASSERT_TRUE(assay && workflow);
        QObject::connect(workflow, &PimroseWorkflow::transient_measurement_value_changed, workflow,
                         [this, watched = workflow] { live.push_back(watched->transient_measurement_value().toStdString()); });
    }

    bool in_state(const QString& name) const
    {
        if (!workflow || !workflow->state_machine())
            return false;
        const auto active = workflow->state_machine()->configuration();
        return std::any_of(active.begin(), active.end(),
                           [&](const QAbstractState* state) { return state->objectName() == name; });
    }
    // The names of the machine's active states, for failure messages.
    std::string active_states() const
    {
        std::string names;
        if (workflow && workflow->state_machine())
            for (const QAbstractState* state : workflow->state_machine()->configuration())
                names += "[" + state->objectName().toStdString() + "]";
        return names;
    }
    // Waits until the machine is in the named state.
    [[nodiscard]] bool reach(const char* name) const
    {
        return orv::test::wait_for([&] { return in_state(QString::fromUtf8(name)); });
    }

    // The reading sets of the next measurement: a transient and a final one.
    void next_readings(double transient, double final)
    {
        simulator.queuePmrReadings(
            {ReaderSimulator::readingOfOd(transient, false), ReaderSimulator::readingOfOd(final, true)});
    }
    void next_reading(double final) { simulator.queuePmrReadings({ReaderSimulator::readingOfOd(final, true)}); }

    // Readout values rounded to the reader's three decimals, readout-0 labels.
    static std::vector<double> values_of(const PimroseAssay& measured, std::size_t readout = 0)
    {
        std::vector<double> result;
        for (std::uint32_t i = 0; i < measured.measurement_count(readout); ++i)
            result.push_back(std::round(measured.measurement(i, readout)->value * 1000.0) / 1000.0);
        return result;
    }
    static Names labels_of(const PimroseAssay& measured)
    {
        Names result;
        for (std::uint32_t i = 0; i < measured.measurement_count(0); ++i)
            result.push_back(std::visit([](const auto& label) { return label.name; }, *measured.label(i)));
        return result;
    }
    static std::string meta_value(const PimroseAssay& measured, const std::string& name)
    {
        for (const auto& [stored, value] : measured.meta_data())
            if (stored == name)
                return value;
        return {};
    }

    // The stored document of the assay as a fresh data manager reads it from
    // the database file equals the assay in memory; answers the one read.
    std::shared_ptr<PimroseAssay> expect_stored_as_in_memory(const PimroseAssay& in_memory)
    {
        const auto stored = reread(in_memory);
        EXPECT_TRUE(stored) << "no stored document";
        if (!stored)
            return stored;
        using Serializer = orv::foundation::data::Serializer<PimroseAssay::Record>;
        auto read_back = nlohmann::json::parse(Serializer::serialize(stored->data()));
        auto kept = nlohmann::json::parse(Serializer::serialize(in_memory.data()));
        // The store stamps the document at each write.
        read_back.erase("last_modified");
        kept.erase("last_modified");
        EXPECT_EQ(read_back.dump(1), kept.dump(1));
        EXPECT_EQ(labels_of(*stored), labels_of(in_memory));
        for (std::uint32_t readout = 0; readout < in_memory.current_readout_count(); ++readout)
            EXPECT_EQ(values_of(*stored, readout), values_of(in_memory, readout)) << "readout " << readout;
        EXPECT_EQ(stored->synopsis_meta(), in_memory.synopsis_meta());
        // The result tables travel in the record compared above.
        for (const auto type : {data::LabelType::Blank, data::LabelType::Standard, data::LabelType::Sample})
            EXPECT_EQ(stored->result(type).size(), in_memory.result(type).size()) << static_cast<int>(type);
        return stored;
    }

    // Waits until the job is gone and released, the device idle again.
    void expect_finished_and_released()
    {
        EXPECT_TRUE(orv::test::wait_for([&] { return assay->workflow_state() == WorkflowState::Finished; }))
            << active_states() << " error: " << (workflow ? workflow->error_description().toStdString() : "");
        EXPECT_FALSE(job_manager->has_job(*device));
        const std::weak_ptr<readout::Job> released = job;
        workflow = nullptr;
        job.reset();
        EXPECT_TRUE(orv::test::wait_for([&] { return released.expired(); }));
        // Auto mode is back on in the reader.
        EXPECT_TRUE(orv::test::wait_for([&] { return simulator.autoMode(); }));
    }

    // After an abort: the assay stored with exactly `values` under `labels`
    // and no end time, the device without error, the reader in automatic mode.
    void expect_aborted_and_kept(const std::vector<double>& values, const Names& labels)
    {
        EXPECT_EQ(assay->workflow_state(), WorkflowState::Aborted);
        EXPECT_TRUE(meta_value(*assay, "measurements-end-time").empty());
        EXPECT_EQ(assay_manager()->data_model().row_of(assay->id()), 0);
        const auto stored = reread(*assay);
        ASSERT_TRUE(stored);
        EXPECT_EQ(values_of(*stored), values);
        EXPECT_EQ(labels_of(*stored), labels);
        EXPECT_TRUE(meta_value(*stored, "measurements-end-time").empty());
        EXPECT_EQ(device->errorCode(), 0);
        EXPECT_TRUE(orv::test::wait_for([&] { return simulator.autoMode(); }));
    }

    orv::test::ScopedLanguage english{"en_US"};
    std::shared_ptr<readout::Job> job;
    std::shared_ptr<PimroseAssay> assay;
    PimroseWorkflow* workflow = nullptr;
    // The live text after each change.
    Names live;
};

} // namespace readout_run_test
