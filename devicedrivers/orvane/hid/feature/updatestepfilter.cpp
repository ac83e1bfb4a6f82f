#include "devicedrivers/orvane/hid/feature/updatestepfilter.h"

namespace orv::devices::orvane::hid::feature {

void UpdateStepFilter::reset()
{
    m_lastType.reset();
    m_lastPercentage.reset();
}

std::optional<orv::devices::FirmwareUpdate_transient> UpdateStepFilter::accept(const FwUpdate::UpdateStepStatus& status)
{
    const bool changed = !m_lastType || *m_lastType != status.type;
    if (changed)
        m_lastPercentage.reset();
    m_lastType = status.type;
    if (status.progress) {
        const quint32 total = status.progress->total;
        const quint32 percentage = total == 0 ? 0u : quint32(status.progress->current * 100u) / total;
        const bool percentageChanged = !m_lastPercentage || *m_lastPercentage != percentage;
        m_lastPercentage = percentage;
        if (!percentageChanged && !changed)
            return std::nullopt;
    } else if (!changed) {
        return std::nullopt;
    }
    orv::devices::FirmwareUpdate_transient value;
    value.setStepName(stepName(status.type));
    if (status.progress)
        value.setProgress(orv::devices::FirmwareUpdate_transient::Progress{status.progress->current,
                                                                           status.progress->total});
    return value;
}

QString UpdateStepFilter::stepName(FwUpdate::UpdateStepType type)
{
    switch (type) {
    case FwUpdate::UpdateStepType::Preparation: return qtTrId("device-update-step-preperation");
    case FwUpdate::UpdateStepType::DataTransfer:
    case FwUpdate::UpdateStepType::SecondDataTransfer: return qtTrId("device-update-step-data-transfer");
    case FwUpdate::UpdateStepType::FurtherPreparation: return qtTrId("device-update-step-further-preperation");
    case FwUpdate::UpdateStepType::InitDevice: return qtTrId("device-update-step-init-device");
    }
    return {};
}

} // namespace orv::devices::orvane::hid::feature
