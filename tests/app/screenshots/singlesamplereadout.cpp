/*
 * Drives a single-sample readout from the scenario's side, partly by clicks in the pages and
 * partly by direct calls on the controllers and the workflow. A protocol is made current first,
 * the run button then starts its readout, and the waiting entry is measured last. Each stage ends
 * in the same bounded wait, so a stage that stalls fails its step instead of letting the next one
 * act too early.
 */
#include "singlesamplereadout.h"

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "protocolcontroller.h"
#include "readoutcontroller.h"
#include "readout/pimrose/pimroseworkflow.h"
#include "tools/readersim/readersimulator.h"

#include <QAbstractItemModel>
#include <QTest>

namespace screenshots {
namespace {

// A measurement goes to the reader and back over loopback; a kinetic run
// takes a reading every second.
constexpr int readout_timeout_ms = 20000;

int first_entry_status(readout::pimrose::PimroseWorkflow& workflow)
{
    // An empty list gives -1, so a caller can poll before the first entry exists.
    const QAbstractItemModel* model = workflow.measurement_model();
    return model->rowCount() > 0 ? model->index(0, 0).data(readout::ReadoutsModel::StatusRole).toInt() : -1;
}

} // namespace

void wait_for_readout(const std::function<bool()>& holds, const QString& what)
{
    // qWaitFor keeps processing events between its checks, which lets work queued on this thread
    // go on during the wait.
    if (!QTest::qWaitFor(holds, readout_timeout_ms))
        throw StepFailure(QStringLiteral("the readout did not reach: %1").arg(what));
}

data::protocol::pimrose::PimroseProtocol& new_single_sample_protocol(const QString& name)
{
    ProtocolController& protocols = *ProtocolController::create(nullptr, nullptr);
    protocols.create_protocol();
    auto* protocol = qobject_cast<data::protocol::pimrose::PimroseProtocol*>(protocols.current_protocol());
    if (protocol == nullptr)
        throw StepFailure(QStringLiteral("no single-sample protocol was created"));
    protocol->set_name(name.toStdString());
    protocol->set_wavelength(405);
    protocol->set_automatic_measurement(false);
    return *protocol;
}

void run_current_protocol()
{
    click(QStringLiteral("navProtocols"));
    wait_for_readout([] { return itemShown(QStringLiteral("runButton/runButton")); },
                     QStringLiteral("the setup page shows its run button"));
    // Looked up once, after the page shows its button; if it is null, the wait below runs its full
    // 20 seconds and then throws.
    const QObject* run = object(QStringLiteral("setupView/runButton"));
    wait_for_readout([run] { return run != nullptr && run->property("currentIndex").toInt() >= 0; },
                     QStringLiteral("the simulated reader is the run button's choice"));
    click(QStringLiteral("runButton/runButton"));
    wait_for_readout([] { return ReadoutController::create(nullptr, nullptr)->current_workflow() != nullptr; },
                     QStringLiteral("the readout starts"));
}

void measure_waiting_entry(readout::pimrose::PimroseWorkflow& workflow, double od)
{
    using orv::tools::readersim::ReaderSimulator;
    wait_for_readout(
        [&] { return first_entry_status(workflow) == readout::ReadoutsModel::WaitingForMeasurementTrigger; },
        QStringLiteral("an entry waits for its measurement"));
    // Counted before measuring, because a stored reading is recognised by the list growing: with 1
    // row now, the wait ends at 2.
    const int rows = workflow.measurement_model()->rowCount();
    // Queued ahead of measure(), so the reading is there when the reader is asked for it.
    reader().queuePmrReadings({ReaderSimulator::readingOfOd(od, true)});
    workflow.measure();
    wait_for_readout([&] { return workflow.measurement_model()->rowCount() > rows; },
                     QStringLiteral("the reading is stored"));
}

} // namespace screenshots
