#pragma once

#include "data/assay/fendrix/fendrixassay.h"
#include "data/assay/platemeasurement.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "devices/device.h"
#include "foundation/data/module/v1/fendrixreadoutconfig.h"
#include "foundation/util/timepoint.h"
#include "readout/plateworkflow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractState;
class QState;
class QStateMachine;

namespace readout::fendrix {

using FluorescenceFilterSet = orv::foundation::data::module::v1::FluorescenceFilterSet;
// A protocol filter set with the index of the equal device filter set.
using FilterSetMatch = std::pair<std::uint8_t, FluorescenceFilterSet>;

namespace detail {

// One entry per protocol filter set, in protocol order, each with the index
// of the first equal device filter set. All or nothing: empty when one
// protocol set has no partner, the device offers none, it cannot measure
// fluorescence or the protocol has no filter set.
std::vector<FilterSetMatch> device_filter_set_indices(const orv::devices::Device& device,
                                                      const data::protocol::fendrix::FendrixProtocol& protocol);

// Configures fluorescence measuring for the one filter set `device_index`,
// with the protocol's integration time and its assigned wells.
void write_filter_set_configuration(orv::devices::Device& device,
                                    const data::protocol::fendrix::FendrixProtocol& protocol,
                                    std::uint8_t device_index);

// The plate readout of the result set `device_index` of a device result, one
// well per value, each stamped with `time` and the quantity
// "Ex {}-{} nm, Em {}-{} nm" of the filter set. Empty when the result holds
// no such set.
data::assay::PlateMeasurement make_filter_set_measurement(const FluorescenceFilterSet& filter_set,
                                                          std::uint8_t device_index, const QVariant& result,
                                                          orv::foundation::util::timepoint time =
                                                              orv::foundation::util::current_timepoint());

// Sets every well without a label (or past the labels) to NaN.
void mask_unassigned_wells(data::assay::PlateMeasurement& measurement,
                           const std::vector<data::assay::PlateAssay::WellLabel>& labels);

// Whether the result of an orientation execution shows the side the
// protocol asks for; Auto never matches.
bool orientation_matches(orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation orientation,
                         const QVariant& result);

// The text that asks the user to turn the device: the expected and the
// detected readout side.
QString orientation_mismatch_text(orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation expected,
                                  const QVariant& detected);

// The three sub-steps of both Fendrix readouts, translated when made.
PlateSubSteps fendrix_sub_steps();

} // namespace detail

// What both Fendrix readouts share, between a concrete workflow and its base
// `Base` (BaseWorkflow for the endpoint readout, KineticPlateWorkflow for the
// kinetic one): the measurement chain over the matched filter sets, the
// orientation check, error states that retry while the reader can measure
// fluorescence, and the conversion of device results into plate readouts.
template <typename Base>
class FendrixWorkflow : public PlateWorkflow<Base>
{
public:
    using Orientation = orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation;
    using Record = std::function<void(const FluorescenceFilterSet&, std::uint8_t, const QVariant&)>;

    FendrixWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::fendrix::FendrixAssay> assay,
                    std::shared_ptr<const WorkflowClock> clock)
        : PlateWorkflow<Base>(device, std::move(assay), std::move(clock))
    {
    }

protected:
    // The top states before the measuring one, each with its error state.
    struct Front
    {
        QState* await_plate = nullptr;
        QState* check_orientation = nullptr;
        QState* fix_orientation = nullptr;
    };

    void reset_device_configuration() override {}
    // The first matched filter set, so that the device holds it before anything is measured.
    void set_initial_device_configuration() override;
    QString meta_device_configuration() const override;
    // While the reader offers fluorescence measuring.
    bool can_retry_readout() const override;

    // Inside `parent`, one state per matched filter set executing `feature`,
    // named "<feature key>-FS<device index>", each configuring its set before
    // the execution, handing its result to `on_result` and leading to the
    // next, the last to `after`; transient values go to `on_transient`
    // without leaving the state. Returns the chain's state.
    QState* make_measurement_chain(orv::devices::Device::DeviceFeature feature, QState* parent,
                                   QAbstractState* after, Record on_result, Record on_transient);

    // "await-plate" (the initial state), "check-device-orientation" and
    // "fix-device-orientation" as top states of `machine`; sets the sub-step texts.
    Front make_front(QStateMachine* machine);
    // Leads "await-plate" to the orientation check when it is used, else to
    // `measuring`; wires the check and the fix.
    void connect_front(const Front& front, QState* measuring, bool automatic);
    // The banner of a protocol without usable filter sets.
    void add_invalid_configuration_state(QStateMachine* machine);

    // The device result as the assay stores it: unassigned wells masked.
    data::assay::PlateMeasurement masked_measurement(const FluorescenceFilterSet& filter_set,
                                                     std::uint8_t device_index, const QVariant& result) const;
    // Shows the masked readout as the assay's transient readout.
    void record_transient(const FluorescenceFilterSet& filter_set, std::uint8_t device_index,
                          const QVariant& result);

    data::assay::fendrix::FendrixAssay* fendrix_assay() const;
    std::shared_ptr<data::protocol::fendrix::FendrixProtocol> fendrix_protocol() const;
    std::vector<FilterSetMatch> filter_set_matches() const;

private:
    void add_orientation_check(const Front& front, QState* measuring, Orientation orientation);
};

extern template class FendrixWorkflow<BaseWorkflow>;
extern template class FendrixWorkflow<KineticPlateWorkflow>;

} // namespace readout::fendrix
