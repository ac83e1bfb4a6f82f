/*
 * Stands in for a real workflow in view tests, with traffic in two directions. A test pushes state
 * in through set(), which hands each value to the matching base class setter. Requests come back
 * as signals of the signal helper, and each one raises a counter and then emits
 * requests_changed(), so QML bindings on the counts update.
 */
#include "fakeworkflow.h"

#include "readout/basesignalhelper.h"

#include <QDebug>

namespace orv::test {

FakeWorkflow::FakeWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> assay)
    : BaseWorkflow(device, std::move(assay))
{
    // Makes one slot per counter. The inner lambda's reference is bound to the member itself and
    // not to the parameter, so it stays valid after this call returns.
    const auto count = [this](int& counter) {
        return [this, &counter] {
            ++counter;
            emit requests_changed();
        };
    };
    using readout::detail::BaseSignalHelper;
    // Passing this as the context object ends the connection together with the workflow, so no
    // slot touches a counter that is gone.
    connect(signal_helper(), &BaseSignalHelper::confirm, this, count(m_confirms));
    connect(signal_helper(), &BaseSignalHelper::measure, this, count(m_measures));
    connect(signal_helper(), &BaseSignalHelper::retry, this, count(m_retries));
    connect(signal_helper(), &BaseSignalHelper::next_step, this, count(m_next_steps));
}

FakeWorkflow::~FakeWorkflow() = default;

bool FakeWorkflow::set(const QString& name, const QVariant& value)
{
    // Names are compared with case. The value is converted by QVariant without a check: text such
    // as "abc" for "step" sets 0 and still returns true.
    if (name == QLatin1String("step"))
        set_step(value.toInt());
    else if (name == QLatin1String("currentSubStep"))
        set_current_sub_step(value.toInt());
    else if (name == QLatin1String("subSteps"))
        set_sub_steps(value.toStringList());
    else if (name == QLatin1String("currentSubStepDescription"))
        set_current_sub_step_description(value.toString());
    else if (name == QLatin1String("nextStepAvailable"))
        set_next_step_available(value.toBool());
    else if (name == QLatin1String("progress"))
        set_progress(value.toFloat());
    else if (name == QLatin1String("needsConfirmation"))
        set_needs_confirmation(value.toBool());
    else if (name == QLatin1String("timerStartTime"))
        set_timer_start_time(value.toDateTime());
    else if (name == QLatin1String("timerEndTime"))
        set_timer_end_time(value.toDateTime());
    else if (name == QLatin1String("timerTotalSeconds"))
        set_timer_total_seconds(value.toULongLong());
    else if (name == QLatin1String("isKineticStartable"))
        set_kinetic_startable(value.toBool());
    else if (name == QLatin1String("error"))
        set_error(value.toBool());
    else if (name == QLatin1String("errorTitle"))
        set_error_title(value.toString());
    else if (name == QLatin1String("errorDescription"))
        set_error_description(value.toString());
    else if (name == QLatin1String("errorRecoverable"))
        set_error_recoverable(value.toBool());
    else if (name == QLatin1String("isTimerInfinite"))
        set_timer_infinite(value.toBool());
    else {
        // Besides returning false, a misspelt name logs a warning, which also fails a test that is
        // set to fail on warnings.
        qWarning().noquote() << "fake workflow: no property named" << name;
        return false;
    }
    return true;
}

} // namespace orv::test
