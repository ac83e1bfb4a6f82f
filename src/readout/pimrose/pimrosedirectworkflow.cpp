/*
 * Builds, in the constructor, the state machine of a readout that measures entries one by one and
 * can repeat the set in timed rounds. create_workflow() takes the protocol's step list from the
 * front and chains an initial measurement step, then a timer and an additional measurement step
 * for each further round, with custom steps in between. The initial step takes samples until
 * next_step() arrives; a later round stops by itself once it has as many rows as the round before.
 * The steps share expected_row_count, which together with the model's row count drives the
 * progress and the end of a later round.
 */
#include "readout/pimrose/pimrosedirectworkflow.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/pimrose/pimrosereadoutsteps.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "readout/basesignalhelper.h"
#include "readout/pimrose/pimrosedirectworkflowprivate.h"
#include "readout/pimrose/removelastentrytransition.h"

#include <QFinalState>
#include <QtGlobal>

#include <fmt/format.h>

#include <list>
#include <stdexcept>
#include <string>
#include <variant>

namespace readout::pimrose {

namespace direct_workflow_detail {

// A step list that cannot give the protocol's readout rounds: logged, then thrown.
[[noreturn]] void fail_missing_timer(std::size_t index)
{
    // `index` counts the steps already placed, so it gives the position in the whole step list
    // although the list itself has been shortened by then.
    orv::foundation::logging::detail::logger(log_c_app())
        ->error("Found non timer step where a timer step was expected, while constructing the state machine.");
    throw std::runtime_error(fmt::format("Step: {} is not a timer step!", index));
}

} // namespace direct_workflow_detail

namespace detail {

PimroseDirectWorkflowPrivate::PimroseDirectWorkflowPrivate(PimroseDirectWorkflow* owner)
    : q(owner)
{
}

// The extra 1 in the divisor keeps the progress below 1 while the rows do not exceed the expected
// count, leaving 1 to the final states, and avoids a division by zero when no rows are expected.
// With 3 expected rows the values are 0, 1/4, 2/4 and 3/4.
void PimroseDirectWorkflowPrivate::update_progress()
{
    const int rows = q->measurement_model()->rowCount();
    orv::foundation::logging::detail::logger(log_c_app())
        ->debug("updateProgress: rowcount={}, expected={}", rows, expected_row_count);
    q->set_progress(static_cast<float>(rows) / static_cast<float>(expected_row_count + 1));
}

void PimroseDirectWorkflowPrivate::add_update_progress_on_enter(QState* state)
{
    QObject::connect(state, &QState::entered, q, [this] { update_progress(); });
}

void PimroseDirectWorkflowPrivate::add_reset_progress_on_enter(QAbstractState* state)
{
    QObject::connect(state, &QAbstractState::entered, q, [this] { q->set_progress(0.0F); });
}

// Works from back to front: each new entry gets the current head as its successor and becomes the
// head itself. The standard is put in front before the blank, so with both the order of the run is
// Substraction, Standard, samples. With neither, the sample states come back unchanged as the
// start of the step.
std::pair<QState*, QState*> PimroseDirectWorkflowPrivate::make_standard_blank_chain(
    QState* parent, QState* first_sample_group, QState* first_sample_waiting, const InputConfiguration& configuration)
{
    QState* group = first_sample_group;
    QState* waiting = first_sample_waiting;
    const auto put_in_front = [&](ReadoutsModel::WellLabelType label) {
        const auto states = q->make_wait_measure_wait_states(label, parent, group, configuration.automatic);
        // Sits on the following group and leads back to the entry just made: delete_non_sample
        // goes from the standard to the blank, or from the first sample to the entry before it.
        // The state owns the transition.
        group->addTransition(new readout::detail::RemoveLastEntryTransition(
            q, &readout::detail::BaseSignalHelper::delete_non_sample, states.group));
        add_update_progress_on_enter(states.waiting);
        q->add_set_next_available_on_enter(states.waiting, false);
        group = states.group;
        waiting = states.waiting;
    };
    if (configuration.standard)
        put_in_front(ReadoutsModel::Standard);
    if (configuration.blank)
        put_in_front(ReadoutsModel::Substraction);
    return {group, waiting};
}

// The step is made without a parent and belongs to the machine once add_step() has added it. The
// subsequent group is built before the first one, which needs it as its successor.
QState* PimroseDirectWorkflowPrivate::make_initial_measurement_step(const InputConfiguration& configuration)
{
    using readout::detail::BaseSignalHelper;
    using readout::detail::RemoveLastEntryTransition;
    auto* step = new QState();
    const auto subsequent = q->make_wait_measure_wait_states(ReadoutsModel::Sample, step, nullptr,
                                                             configuration.automatic);
    const auto first = q->make_wait_measure_wait_states(ReadoutsModel::Sample, step, subsequent.group,
                                                        configuration.automatic);
    auto* done = new QFinalState(step);

    // The next step is closed on entering the first sample group and opens in that group's removal
    // state, if there is one, or in the subsequent group.
    q->add_set_next_available_on_enter(subsequent.group, true);
    // The number of samples is open, so the target is kept one row ahead: 4 rows give an expected
    // count of 5 and a progress of 4/6. The count must be set before update_progress() reads it.
    QObject::connect(subsequent.group, &QState::entered, q, [this] {
        expected_row_count = q->measurement_model()->rowCount() + 1;
        update_progress();
    });
    add_update_progress_on_enter(subsequent.waiting);
    q->add_set_next_available_on_enter(first.group, false);
    if (first.removal)
        q->add_set_next_available_on_enter(first.removal, true);
    add_update_progress_on_enter(first.waiting);

    const auto [initial, initial_waiting] = make_standard_blank_chain(step, first.group, first.waiting, configuration);
    step->setInitialState(initial);
    // With a standard and a blank this is 2, so the first target is 3 rows: both of them and one
    // sample.
    const int entries_before_samples = (configuration.standard ? 1 : 0) + (configuration.blank ? 1 : 0);
    QObject::connect(initial, &QState::entered, q, [this, entries_before_samples] {
        q->set_progress(0.0F);
        expected_row_count = entries_before_samples + 1;
        update_progress();
    });
    // The start time is noted when the first waiting state is left, not when the step opens, so
    // the wait before it is not counted.
    QObject::connect(initial_waiting, &QState::exited, q, [this] { q->add_start_time_meta(); });
    // next_step() can arrive while an entry is still open. Removing such entries here also matters
    // for the next round, which takes the remaining row count as its target.
    QObject::connect(done, &QState::entered, q, [this] {
        q->measurement_model()->remove_unfinished_entries();
        q->set_progress(1.0F);
    });

    // The two delete signals differ in their target: one stays among the subsequent samples, the
    // other returns to the first sample group, which closes the next step again.
    subsequent.group->addTransition(
        new RemoveLastEntryTransition(q, &BaseSignalHelper::delete_subsequent_sample, subsequent.group));
    subsequent.group->addTransition(
        new RemoveLastEntryTransition(q, &BaseSignalHelper::delete_first_sample, first.group));
    subsequent.group->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    // A removal state may be absent, hence the null tests. Where it exists it needs its own way to
    // `done`, because next_step() can arrive there too.
    if (subsequent.removal)
        subsequent.removal->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    if (first.removal)
        first.removal->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    return step;
}

// Has a single sample group that loops through `decide` until the round is full. If the round
// before had 6 rows, the decision after the fifth row leads back to the samples and the one after
// the sixth to `done`.
QState* PimroseDirectWorkflowPrivate::make_aditional_measurement_step(const InputConfiguration& configuration)
{
    using readout::detail::BaseSignalHelper;
    using readout::detail::RemoveLastEntryTransition;
    auto* step = new QState();
    auto* decide = new QState(step);
    decide->setObjectName(QStringLiteral("decide if readout round has finished"));
    const auto samples = q->make_wait_measure_wait_states(ReadoutsModel::Sample, step, decide,
                                                          configuration.automatic);
    add_update_progress_on_enter(samples.waiting);
    if (samples.removal)
        q->add_set_next_available_on_enter(samples.removal, true);
    const auto [initial, initial_waiting] =
        make_standard_blank_chain(step, samples.group, samples.waiting, configuration);
    step->setInitialState(initial);
    add_reset_progress_on_enter(initial);
    auto* done = new QFinalState(step);
    QObject::connect(done, &QState::entered, q, [this] {
        q->set_progress(1.0F);
        q->measurement_model()->remove_unfinished_entries();
    });

    // Emitted while the decision is entered; the machine handles them afterwards.
    QObject::connect(decide, &QState::entered, q, [this] {
        // Opened at each decision, so a later round can also be ended early: next_step() leads
        // from the sample group straight to `done`.
        q->set_next_step_available(true);
        if (q->measurement_model()->rowCount() < expected_row_count)
            emit q->signal_helper()->need_more_samples();
        else
            emit q->signal_helper()->next_step();
    });

    // With only one sample group in this step, both delete signals lead back to it.
    samples.group->addTransition(
        new RemoveLastEntryTransition(q, &BaseSignalHelper::delete_subsequent_sample, samples.group));
    samples.group->addTransition(
        new RemoveLastEntryTransition(q, &BaseSignalHelper::delete_first_sample, samples.group));
    samples.group->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    if (samples.removal)
        samples.removal->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    decide->addTransition(q->signal_helper(), &BaseSignalHelper::need_more_samples, samples.group);
    decide->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    return step;
}

// `steps` is used up from the front while `index` counts what has been placed, and the two must
// advance together. add_step() moves only the index, so its caller pops the list; a custom chain
// takes its own steps and reports how many.
std::unique_ptr<QStateMachine> PimroseDirectWorkflowPrivate::create_workflow(
    const data::protocol::pimrose::PimroseProtocol& protocol)
{
    namespace helpers = direct_workflow_detail;
    using Timer = orv::foundation::data::module::v1::WorkflowSteps::Timer;

    auto machine = std::make_unique<QStateMachine>();
    QFinalState* finished = q->add_finished_state(machine.get());

    // Only the direct analysis measures a standard and repeats its readout; with another analysis
    // the machine has one round and no standard.
    const bool direct = protocol.analysis() == data::protocol::Analysis::Direct;
    const InputConfiguration configuration{protocol.with_blank(), direct && protocol.with_standard(),
                                           protocol.automatic_measurement()};
    PimroseWorkflow::StepList steps = PimroseWorkflow::step_list(protocol);
    std::size_t index = 0;
    QState* last = nullptr;

    // Links `state` after the last step, or makes it the machine's first.
    const auto append = [&](QState* state) {
        if (last)
            last->addTransition(last, &QState::finished, state);
        else
            machine->setInitialState(state);
        last = state;
    };
    const auto append_chain = [&] {
        const auto chain = q->make_custom_chain_and_take_steps(steps, machine.get(), index);
        // append() links the chain by its first state, but what follows must hang on its last one,
        // so `last` is corrected afterwards. Without a chain nothing is linked.
        if (chain.first) {
            append(chain.first);
            last = chain.last;
        }
        index += chain.count;
    };
    const auto add_step = [&](QState* state, const QString& name) {
        state->setObjectName(name);
        // The state has to be a child of the machine before append() can make it the initial
        // state.
        machine->addState(state);
        machine->addState(q->make_error_state_for(state, "device-error"));
        // The index is copied now, because it has moved on long before the state is entered.
        QObject::connect(state, &QState::entered, q,
                         [this, step_index = static_cast<int>(index)] { q->set_step(step_index); });
        append(state);
        ++index;
    };

    append_chain();
    QState* last_readout = make_initial_measurement_step(configuration);
    add_step(last_readout, QStringLiteral("initial_measurement"));
    if (!steps.empty())
        steps.pop_front();
    append_chain();

    // The initial measurement counts as the first round: a readout count of 3 runs the loop twice.
    const int rounds = direct ? protocol.readout_count() : 1;
    for (int round = 1; round < rounds; ++round) {
        // The empty test comes first, because front() must not be called on an empty list.
        if (steps.empty() || !std::holds_alternative<Timer>(steps.front().as_variant()))
            helpers::fail_missing_timer(index);
        const auto wait = std::chrono::seconds(std::get<Timer>(steps.front().as_variant()).wait_time_seconds);
        QState* timer = q->make_timer_step(wait);
        add_reset_progress_on_enter(timer->initialState());
        // The number in the name is the position in the step list, not the round. Without custom
        // steps the initial measurement has index 0, followed by "timer 1",
        // "additional_measurement 2", "timer 3" and "additional_measurement 4".
        add_step(timer, QStringLiteral("timer %1").arg(index));
        steps.pop_front();
        append_chain();

        if (steps.empty())
            helpers::fail_missing_timer(index);
        QState* additional = make_aditional_measurement_step(configuration);
        // The round opens once: a retry after an error enters the step again
        // through its history and must stay in the same round.
        auto opened = std::make_shared<bool>(false);
        // The flag lives behind a shared pointer because the lambda's own captures are read-only
        // and its value has to last from one entry to the next.
        QObject::connect(additional, &QState::entered, q, [this, opened] {
            if (*opened)
                return;
            *opened = true;
            // Read before set_next_readout() opens the round, so that it is the row count of the
            // round before. The parent is entered before its children, so `decide` already
            // compares with the new target.
            expected_row_count = q->measurement_model()->rowCount();
            q->measurement_model()->set_next_readout();
        });
        add_step(additional, QStringLiteral("additional_measurement %1").arg(index));
        steps.pop_front();
        append_chain();
        last_readout = additional;
    }
    // Tied to the last measurement step rather than to the end of the machine, so custom steps
    // after it do not move the end time.
    QObject::connect(last_readout, &QState::finished, q, [this] { q->add_end_time_meta(); });
    // `last` may be the end of a custom chain, so it can differ from last_readout.
    last->addTransition(last, &QState::finished, finished);
    return machine;
}

} // namespace detail

// The machine is built in the body, when the base class is complete, since create_workflow() calls
// the owner's methods throughout. An exception for a step list that does not fit the rounds leaves
// this constructor.
PimroseDirectWorkflow::PimroseDirectWorkflow(orv::devices::Device& device,
                                             std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                                             std::shared_ptr<const WorkflowClock> clock)
    : PimroseWorkflow(device, assay, std::move(clock))
    , d(std::make_unique<detail::PimroseDirectWorkflowPrivate>(this))
{
    // The explicit `this->` is needed, because the parameter `assay` hides the method of the same
    // name.
    set_workflow(d->create_workflow(*this->assay()->protocol()));
}

PimroseDirectWorkflow::~PimroseDirectWorkflow() = default;

std::vector<PimroseDirectWorkflow::Step> PimroseDirectWorkflow::workflow_steps(std::size_t count,
                                                                               const std::chrono::seconds& wait)
{
    return data::protocol::pimrose::direct_readout_steps(count, wait);
}

} // namespace readout::pimrose
