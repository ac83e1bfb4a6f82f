#pragma once

// A fake 96-well fluorescence reader (filter sets 3 and 5, orientation and
// plate detection), a real Fendrix protocol whose wells are labelled and
// its assay, a clock in virtual time, and a journal of the named states a
// workflow enters.
#include "logcapture.h"
#include "plateworkflowfixture.h"

#include "data/assay/fendrix/fendrixassay.h"
#include "data/platelayoutmodel.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "devices/devicesenums.h"
#include "devices/valuerecords.h"
#include "readoutcontroller.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fendrix_workflow_test {

using data::assay::fendrix::FendrixAssay;
using data::protocol::fendrix::FendrixProtocol;
using orv::devices::Device;
using orv::devices::SlotStatus;
using FilterSet = orv::foundation::data::module::v1::FluorescenceFilterSet;
using Orientation = orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation;
using Side = orv::devices::Orientation_result::Side;
using WorkflowState = data::assay::BaseAssay::WorkflowState;
using Names = std::vector<std::string>;

// Excitation lower-upper, emission lower-upper, as the quantity text reads them.
inline FilterSet filter_set(std::uint16_t ex_low, std::uint16_t ex_high, std::uint16_t em_low, std::uint16_t em_high)
{
    FilterSet set;
    set.excitation_wavelength_lower_bound = ex_low;
    set.excitation_wavelength_upper_bound = ex_high;
    set.measurement_wavelength_lower_bound = em_low;
    set.measurement_wavelength_upper_bound = em_high;
    return set;
}

inline const FilterSet set_a = filter_set(426, 498, 507, 584);
inline const FilterSet set_b = filter_set(470, 490, 515, 535);
inline const FilterSet set_c = filter_set(340, 360, 440, 460);

inline orv::devices::FluorescenceMeasurement_filterset offered(std::uint8_t index, const FilterSet& set)
{
    return {index, set.excitation_wavelength_lower_bound, set.excitation_wavelength_upper_bound,
            set.measurement_wavelength_lower_bound, set.measurement_wavelength_upper_bound};
}

inline QVariant offered_sets(const QList<orv::devices::FluorescenceMeasurement_filterset>& sets)
{
    orv::devices::FluorescenceMeasurement_descriptor descriptor;
    descriptor.setFilterSets(sets);
    return QVariant::fromValue(descriptor);
}

// One result set per (index, value), `wells` values each.
inline QVariant fluorescence_result(const std::vector<std::pair<std::uint8_t, float>>& sets, int wells = 96)
{
    QList<orv::devices::FluorescenceMeasurement_resultset> results;
    for (const auto& [index, value] : sets)
        results.append({index, QList<float>(wells, value)});
    orv::devices::FluorescenceMeasurement_result result;
    result.setResults(results);
    return QVariant::fromValue(result);
}

inline QVariant orientation(Side top_side)
{
    return QVariant::fromValue(orv::devices::Orientation_result(0.0F, 0.0F, 9.81F, top_side));
}

// Labels the first `wells` wells of the plate with sample rows, the rest none.
inline void label_first_wells(FendrixProtocol& protocol, int wells)
{
    ::detail::fill_plate_with_unknown_labels(&protocol);
    auto* layout = qobject_cast<data::PlateLayoutModel*>(protocol.q_plate_layout_model());
    std::vector<int> cleared;
    for (int well = wells; well < protocol.plate_layout_well_count(); ++well)
        cleared.push_back(well);
    layout->clear_assignments(cleared);
}

// Makes the fake a fluorescence reader: filter sets 3 (set B) and 5 (set A),
// orientation top side up, an empty slot, and results for both sets.
inline void make_fluorescence_reader(orv::test::FakeDevice& device)
{
    device.open();
    device.offer(Device::DF_ReferenceNumber, QStringLiteral("REF-FDX"));
    device.offer(Device::DF_FirmwareInfo, QStringLiteral("1.4.0"));
    device.offer(Device::DF_FluorescenceMeasurement, offered_sets({offered(3, set_b), offered(5, set_a)}));
    device.offer(Device::DF_Orientation, orientation(Side::Top));
    device.offer(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
    device.answer_with(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
    device.answer_with(Device::DF_Orientation, orientation(Side::Top));
    device.answer_with(Device::DF_FluorescenceMeasurement, fluorescence_result({{3, 300.0F}, {5, 500.0F}}));
}

class FendrixWorkflowTest : public plate_workflow_test::PlateWorkflowTest<FendrixProtocol, FendrixAssay>
{
public:
    FendrixWorkflowTest()
        : PlateWorkflowTest(orv::test::fakeInfo(QStringLiteral("FDX-96"), QStringLiteral("Fendrix"),
                                                QStringLiteral("com.orvane.fendrix")))
    {
        make_fluorescence_reader(device);
        protocol->set_filter_sets({set_a, set_b});
        protocol->set_integration_time_milliseconds(2000);
        protocol->set_automatic_measurement(true);
        protocol->set_orientation(Orientation::Auto);
        label_first_wells(*protocol, 96);
        deliver();
    }

    std::string meta_value(const std::string& name) const
    {
        for (const auto& [stored, value] : assay->meta_data())
            if (stored == name)
                return value;
        return {};
    }

    // The fluorescence configurations written, in order.
    std::vector<orv::devices::FluorescenceMeasurement_config> configurations() const
    {
        std::vector<orv::devices::FluorescenceMeasurement_config> written;
        for (const auto& [feature, value] : device.configurations) {
            if (feature == Device::DF_FluorescenceMeasurement)
                written.push_back(value.value<orv::devices::FluorescenceMeasurement_config>());
        }
        return written;
    }

    int executions(Device::DeviceFeature feature) const
    {
        return static_cast<int>(device.executedFeatures.count(feature));
    }
};

} // namespace fendrix_workflow_test
