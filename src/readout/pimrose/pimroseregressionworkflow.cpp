/*
 * Runs a regression readout as a Qt state machine that measures an optional blank, the protocol's
 * standards and then samples until the user moves on. Each group of states needs its successor
 * when it is built, so the machine is put together from back to front: samples, standards, blank.
 * An Entry passes the group that currently comes first from one builder to the next, and the last
 * one becomes the initial state. Transitions in the opposite direction take back the latest entry
 * and return to the group that measured it.
 */
#include "readout/pimrose/pimroseregressionworkflow.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/pimrose/pimrosereadoutsteps.h"
#include "readout/basesignalhelper.h"
#include "readout/pimrose/removelastentrytransition.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>
#include <QtGlobal>

#include <utility>

namespace readout::pimrose::detail {

// The machine of the regression workflow.
class PimroseRegressionWorkflowPrivate
{
public:
    using Protocol = data::protocol::pimrose::PimroseProtocol;
    // A group to measure and its waiting state.
    using Entry = std::pair<QState*, QState*>;

    explicit PimroseRegressionWorkflowPrivate(PimroseRegressionWorkflow* owner)
        : q(owner)
    {
    }

    std::unique_ptr<QStateMachine> create_workflow(const Protocol& protocol);
    Entry make_sample_states(QState* parent, QAbstractState* done, const Protocol& protocol);
    Entry make_standards_states(QState* parent, QState* first_sample_group, QState* first_sample_waiting,
                                const Protocol& protocol);
    Entry make_blank_states(QState* parent, QState* next_group, const Protocol& protocol);

    // `group` takes the entry before it back on delete_non_sample.
    void add_take_back(QState* group, QState* previous_group)
    {
        group->addTransition(new readout::detail::RemoveLastEntryTransition(
            q, &readout::detail::BaseSignalHelper::delete_non_sample, previous_group));
    }

    PimroseRegressionWorkflow* q;
};

// Splits the samples into a first group, passed once, and a subsequent group for all further
// samples, so that the machine's state alone tells whether a sample exists. The subsequent group
// is built first because the first one needs it as its successor.
PimroseRegressionWorkflowPrivate::Entry
PimroseRegressionWorkflowPrivate::make_sample_states(QState* parent, QAbstractState* done, const Protocol& protocol)
{
    using readout::detail::BaseSignalHelper;
    using readout::detail::RemoveLastEntryTransition;
    const bool automatic = protocol.automatic_measurement();
    const auto subsequent = q->make_wait_measure_wait_states(ReadoutsModel::Sample, parent, nullptr, automatic);
    const auto first = q->make_wait_measure_wait_states(ReadoutsModel::Sample, parent, subsequent.group, automatic);
    // Going on is offered only when there is a sample: the subsequent group follows a stored one,
    // while the first group has none yet.
    q->add_set_next_available_on_enter(subsequent.group, true);
    q->add_set_next_available_on_enter(first.group, false);
    // The removal state may be absent, hence the test. When it is entered, the first sample is
    // already measured, so going on is allowed although the first group is still active.
    if (first.removal)
        q->add_set_next_available_on_enter(first.removal, true);

    // With two samples stored, delete_subsequent_sample drops one and re-enters this group. With
    // one stored, delete_first_sample leads back to the first group, whose entry makes the next
    // step unavailable again.
    subsequent.group->addTransition(
        new RemoveLastEntryTransition(q, &BaseSignalHelper::delete_subsequent_sample, subsequent.group));
    subsequent.group->addTransition(
        new RemoveLastEntryTransition(q, &BaseSignalHelper::delete_first_sample, first.group));
    // In the first group next_step is handled by the removal state alone, so the signal cannot
    // finish the readout while the first sample is still awaited.
    subsequent.group->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    if (subsequent.removal)
        subsequent.removal->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    if (first.removal)
        first.removal->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    return {first.group, first.waiting};
}

// Puts the standards in front of the first sample group and gives the new front. For standards A,
// B, C it builds C before the samples, then B before C, then A before B, and returns A. Without
// standards the sample entry comes back unchanged.
PimroseRegressionWorkflowPrivate::Entry PimroseRegressionWorkflowPrivate::make_standards_states(
    QState* parent, QState* first_sample_group, QState* first_sample_waiting, const Protocol& protocol)
{
    Entry next{first_sample_group, first_sample_waiting};
    // Kept in a local so that rbegin and rend belong to the same container.
    const auto standards = protocol.standards();
    // Built from the last to the first, so they are measured in the protocol's order.
    for (auto standard = standards.rbegin(); standard != standards.rend(); ++standard) {
        const auto states = q->make_wait_measure_wait_states(ReadoutsModel::EntryLabel(*standard), parent,
                                                             next.first, protocol.automatic_measurement());
        // Must run before `next` is replaced: the group behind gets the way back to the standard
        // just built. The first standard gets none here; make_blank_states adds it if there is a
        // blank.
        add_take_back(next.first, states.group);
        next = {states.group, states.waiting};
    }
    return next;
}

// Works for either successor, the first standard or the first sample group, whichever is in front
// at that point.
PimroseRegressionWorkflowPrivate::Entry
PimroseRegressionWorkflowPrivate::make_blank_states(QState* parent, QState* next_group, const Protocol& protocol)
{
    const auto states = q->make_wait_measure_wait_states(ReadoutsModel::Substraction, parent, next_group,
                                                         protocol.automatic_measurement());
    add_take_back(next_group, states.group);
    return {states.group, states.waiting};
}

std::unique_ptr<QStateMachine> PimroseRegressionWorkflowPrivate::create_workflow(const Protocol& protocol)
{
    auto machine = std::make_unique<QStateMachine>();
    auto* readout = new QState(machine.get());
    readout->setObjectName(QStringLiteral("regression workflow"));
    // Made before the readout's children: a retry goes back into the child
    // that failed.
    machine->addState(q->make_error_state_for(readout, "device-error"));

    PimroseWorkflow::StepList steps = PimroseWorkflow::step_list(protocol);
    const auto before = q->make_custom_chain_and_take_steps(steps, machine.get(), 0);
    // The custom steps in front take the indices from 0, so their count is the index of the
    // readout. The steps behind it start one higher.
    const auto readout_index = static_cast<int>(before.count);
    QObject::connect(readout, &QState::entered, q, [this, readout_index] { q->set_step(readout_index); });
    // Drops the readout's own step, so that the second chain takes the steps that follow it.
    if (!steps.empty())
        steps.pop_front();
    PimroseWorkflow::start_with_chain(machine.get(), before, readout);

    QFinalState* finished = q->add_finished_state(machine.get());
    const auto after = q->make_custom_chain_and_take_steps(steps, machine.get(), before.count + 1);
    readout->addTransition(readout, &QState::finished, PimroseWorkflow::continue_with_chain(after, finished));

    auto* done = new QFinalState(readout);
    // From here `first` is the current front of the readout. With a blank and two standards it
    // moves from the first sample to the first standard and then to the blank.
    Entry first = make_sample_states(readout, done, protocol);
    if (protocol.with_standard())
        first = make_standards_states(readout, first.first, first.second, protocol);
    if (protocol.with_blank())
        first = make_blank_states(readout, first.first, protocol);
    readout->setInitialState(first.first);
    // The start time is noted when the first waiting state is left, so the time spent waiting for
    // the first cuvette does not count.
    QObject::connect(first.second, &QState::exited, q, [this] { q->add_start_time_meta(); });
    QObject::connect(readout, &QState::finished, q, [this] { q->add_end_time_meta(); });
    return machine;
}

} // namespace readout::pimrose::detail

namespace readout::pimrose {

PimroseRegressionWorkflow::PimroseRegressionWorkflow(orv::devices::Device& device,
                                                     std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                                                     std::shared_ptr<const WorkflowClock> clock)
    : PimroseWorkflow(device, assay, std::move(clock))
    , d(std::make_unique<detail::PimroseRegressionWorkflowPrivate>(this))
{
    // The base class and `d` are ready at this point, as create_workflow calls into both. The
    // assay must already have a protocol, since it is dereferenced untested.
    set_workflow(d->create_workflow(*this->assay()->protocol()));
}

PimroseRegressionWorkflow::~PimroseRegressionWorkflow() = default;

std::vector<PimroseRegressionWorkflow::Step> PimroseRegressionWorkflow::workflow_steps()
{
    return data::protocol::pimrose::regression_readout_steps();
}

} // namespace readout::pimrose
