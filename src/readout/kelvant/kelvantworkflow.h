#pragma once

#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/platemeasurement.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "devices/device.h"
#include "devices/devicesenums.h"
#include "foundation/util/timepoint.h"
#include "readout/baseworkflow.h"
#include "readout/kineticplateworkflow.h"
#include "readout/plateworkflow.h"
#include "readout/workflowclock.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractState;
class QState;
class QStateMachine;

namespace readout::kelvant {

// Configures the reader's absorbance measurement for one wavelength: the pair
// [wavelength, the protocol's reference], rapid and auto mode off. Also before
// a calibration, which calibrates for the pair configured there.
void write_absorbance_configuration(orv::devices::Device& device,
                                    const data::protocol::kelvant::KelvantProtocol& protocol, int wavelength);

// A plate readout from a device result (a list of floats, one per well in the
// device's order; anything unconvertible gives no wells), every well stamped
// with `time` and the quantity "OD@{}nm", or "OD@{}nm-OD@{}nm" with a reference.
data::assay::PlateMeasurement make_plate_measurement(const data::protocol::kelvant::KelvantProtocol& protocol,
                                                     int wavelength, const QVariant& value,
                                                     orv::foundation::util::timepoint time);

// The name of a chain state: the feature's key and the wavelength, "DF_Calibration-450nm".
QString measurement_state_name(orv::devices::Device::DeviceFeature feature, int wavelength);

// The four sub-steps of both Kelvant readouts, translated when made.
PlateSubSteps kelvant_sub_steps();

// What both Kelvant readouts share, between a concrete workflow and its base
// `T` (BaseWorkflow for the endpoint readout, KineticPlateWorkflow for the
// kinetic one): the measurement chain over the protocol's wavelengths, error
// states that retry once the reader is calibrated again, the front of the
// machine (empty slot, calibration, plate insertion) and the device's action
// requests.
template <typename T>
class KelvantWorkflow : public PlateWorkflow<T>
{
public:
    using Record = std::function<void(int, const QVariant&)>;

    KelvantWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::kelvant::KelvantAssay> assay,
                    std::shared_ptr<const WorkflowClock> clock)
        : PlateWorkflow<T>(device, std::move(assay), std::move(clock))
    {
    }

protected:
    // The front of a machine: its three first top states, each with its error state.
    struct Front
    {
        QState* ensure_empty_slot = nullptr;
        QState* calibration = nullptr;
        QState* await_plate = nullptr;
    };

    void reset_device_configuration() override {}
    void set_initial_device_configuration() override {}
    QString meta_device_configuration() const override;
    void update_error_message() override;
    // Once the reader is calibrated and measures again.
    bool can_retry_readout() const override;

    // Inside `parent`, one state per protocol wavelength executing `feature`
    // (named after the feature's key), each calling `record` (if any) with its
    // result and leading to the next, the last to `next`. Returns the chain's
    // state, or null without wavelengths (`next` then starts `parent`).
    QState* make_measurement_chain(orv::devices::Device::DeviceFeature feature, QState* parent,
                                   QAbstractState* next, Record record);

    // "ensure-empty-slot" (the initial state), "calibration" with its chain
    // recorded by `calibration_record`, and "await-plate" with the entries
    // both readouts share.
    Front make_front(QStateMachine* machine, Record calibration_record);
    // The only state of a machine without wavelengths: a banner that cannot be retried.
    void add_invalid_configuration_state(QStateMachine* machine);

    data::assay::kelvant::KelvantAssay* kelvant_assay() const;
    std::shared_ptr<data::protocol::kelvant::KelvantProtocol> kelvant_protocol() const;
};

extern template class KelvantWorkflow<BaseWorkflow>;
extern template class KelvantWorkflow<KineticPlateWorkflow>;

} // namespace readout::kelvant
