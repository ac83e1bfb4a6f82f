/*
 * Sets up the common ground for the plate readout tests: a fake reader that answers by itself,
 * with an empty slot and 96 equal values, and a protocol of two wavelengths with automatic
 * measurement. Tests change the protocol or the device's answers first and then start a workflow,
 * which runs against these defaults until it needs a plate or a confirmation. Afterwards they
 * compare the assay, the journal and what the device recorded.
 */
#pragma once

// A fake 96-well absorbance reader, a real Kelvant protocol and assay, a
// clock in virtual time, and a journal of the named states a workflow enters.
#include "logcapture.h"
#include "plateworkflowfixture.h"

#include "data/assay/kelvant/kelvantassay.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "devices/devicesenums.h"
#include "devices/valuerecords.h"

#include <chrono>
#include <string>
#include <vector>

namespace kelvant_workflow_test {

using data::assay::kelvant::KelvantAssay;
using data::protocol::kelvant::KelvantProtocol;
using orv::devices::Device;
using orv::devices::SlotStatus;
using WorkflowState = data::assay::BaseAssay::WorkflowState;
using Names = std::vector<std::string>;

// Gives all 96 wells the same value, so one number tells which answer a stored reading came from.
inline QVariant plate_result(float value)
{
    return QVariant::fromValue(QList<float>(96, value));
}

class KelvantWorkflowTest : public plate_workflow_test::PlateWorkflowTest<KelvantProtocol, KelvantAssay>
{
public:
    KelvantWorkflowTest()
        : PlateWorkflowTest(orv::test::fakeInfo(QStringLiteral("ORV-96"), QStringLiteral("Kelvant"),
                                                QStringLiteral("com.orvane.kelvant")))
    {
        device.open();
        device.offer(Device::DF_ReferenceNumber, QStringLiteral("REF-96"));
        device.offer(Device::DF_FirmwareInfo, QStringLiteral("2.0.1"));
        device.offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405, 450, 620}));
        // What the device offers is its descriptor, the state a workflow can read without
        // executing anything. The answers set below are what an executed feature returns, and a
        // test may let the two differ.
        device.offer(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
        device.offer(Device::DF_Calibration, true);
        device.answer_with(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
        device.answer_with(Device::DF_AbsorbanceMeasurement, plate_result(0.25F));
        protocol->set_wavelengths({450, 620});
        protocol->set_automatic_measurement(true);
        deliver();
    }

    // Wavelength pairs written to absorbance measuring, in order.
    std::vector<QList<int>> configured_pairs() const
    {
        std::vector<QList<int>> pairs;
        // Calibration writes its pairs to this same feature, so they are included: a run with two
        // wavelengths yields four pairs, two for calibrating and two for measuring.
        for (const auto& [feature, value] : device.configurations) {
            if (feature == Device::DF_AbsorbanceMeasurement)
                pairs.push_back(value.value<orv::devices::AbsorbanceMeasurement_config>().wavelengths());
        }
        return pairs;
    }
};

} // namespace kelvant_workflow_test
