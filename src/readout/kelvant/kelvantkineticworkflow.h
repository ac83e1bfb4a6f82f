#pragma once

#include "readout/kelvant/kelvantworkflow.h"

#include <memory>

namespace readout::kelvant {

namespace detail {
class KelvantKineticWorkflowPrivate;
}

// The kinetic readout of the 96-well absorbance reader: the front of the
// endpoint readout (empty slot, calibration, plate insertion), then the plate
// read at every protocol wavelength once per cycle on the protocol's interval
// grid, each reading a kinetic readout stored under its cycle's scheduled start.
class KelvantKineticWorkflow : public KelvantWorkflow<KineticPlateWorkflow>
{
    Q_OBJECT

public:
    // Builds and starts the machine; throws like BaseWorkflow.
    KelvantKineticWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::kelvant::KelvantAssay> assay,
                           std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~KelvantKineticWorkflow() override;

protected:
    // The protocol's setting, read at every call.
    bool automatic_measurement() const override;

private:
    friend class detail::KelvantKineticWorkflowPrivate;

    std::unique_ptr<detail::KelvantKineticWorkflowPrivate> d;
};

} // namespace readout::kelvant
