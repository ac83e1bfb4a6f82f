#pragma once

#include "readout/basesignalhelper.h"
#include "utility/signaltransition.h"

class QAbstractState;

namespace readout::pimrose {
class PimroseWorkflow;
}

namespace readout::detail {

// Takes back the last readouts entry (the current entry and the newest
// measurement of the round) and enters its target, on one of the signal
// helper's signals.
class RemoveLastEntryTransition : public utility::SignalTransition
{
public:
    using HelperSignal = void (BaseSignalHelper::*)();

    RemoveLastEntryTransition(pimrose::PimroseWorkflow* workflow, HelperSignal signal, QAbstractState* target);
    ~RemoveLastEntryTransition() override;

private:
    static const BaseSignalHelper* helper_of(pimrose::PimroseWorkflow* workflow);
};

} // namespace readout::detail
