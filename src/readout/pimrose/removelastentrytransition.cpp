/*
 * Ties a signal of the workflow's signal helper to remove_last_entry() on its measurement model.
 */
#include "readout/pimrose/removelastentrytransition.h"

#include "readout/pimrose/pimroseworkflow.h"

namespace readout::detail {

// The action keeps the raw workflow pointer and follows it whenever it runs, so the workflow has
// to outlive this transition.
RemoveLastEntryTransition::RemoveLastEntryTransition(pimrose::PimroseWorkflow* workflow, HelperSignal emitted,
                                                     QAbstractState* target)
    : utility::SignalTransition(helper_of(workflow), emitted,
                                [workflow] { workflow->measurement_model()->remove_last_entry(); })
{
    setTargetState(target);
}

RemoveLastEntryTransition::~RemoveLastEntryTransition() = default;

// Static, because it supplies an argument for the base constructor, before the base object exists.
const BaseSignalHelper* RemoveLastEntryTransition::helper_of(pimrose::PimroseWorkflow* workflow)
{
    return workflow->signal_helper();
}

} // namespace readout::detail
