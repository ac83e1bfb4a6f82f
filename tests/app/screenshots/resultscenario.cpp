/*
 * Plays three complete readouts on the simulated reader and waits for the results page to show
 * each one. A readout step configures a fresh protocol, then `run_readout` starts it, hands the
 * running workflow to a callback that takes the readings, and ends it. The step's condition then
 * looks for the assay by name, so the name a readout gives its protocol must match the one in
 * `result_steps`. The steps share the application's controllers, the reader and the open results
 * page, so their order matters.
 */
#include "resultscenario.h"

#include "data/assay/baseassay.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/standardsmodel.h"
#include "pimrosescenario.h"
#include "protocolcontroller.h"
#include "readout/baseworkflow.h"
#include "readout/pimrose/pimroseworkflow.h"
#include "readoutcontroller.h"
#include "resultcontroller.h"
#include "singlesamplereadout.h"
#include "tools/readersim/readersimulator.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QtCore/qtestsupport_core.h>

#include <functional>

namespace screenshots {
namespace {

using data::protocol::pimrose::PimroseProtocol;
using orv::tools::readersim::ReaderSimulator;

// Callers fetch the controller anew each time and expect earlier changes to still be there, so
// `create` has to hand back the same object on every call.
ProtocolController& protocols()
{
    return *ProtocolController::create(nullptr, nullptr);
}

ReadoutController& readouts()
{
    return *ReadoutController::create(nullptr, nullptr);
}

// Reads the device list once, without waiting: the reader must already be listed when a readout
// starts, or the step fails here.
orv::devices::Device* simulated_device()
{
    const QAbstractItemModel* devices = readouts().devices();
    // Roles are looked up by name, with -1 for a name the model does not have.
    const int serial_role = devices->roleNames().key("serial", -1);
    const int device_role = devices->roleNames().key("device", -1);
    for (int row = 0; row < devices->rowCount(); ++row) {
        const QModelIndex index = devices->index(row, 0);
        if (index.data(serial_role).toString() == QLatin1String(simulated_reader_serial))
            return index.data(device_role).value<orv::devices::Device*>();
    }
    throw StepFailure(QStringLiteral("the simulated reader is not listed"));
}

// Runs the current protocol on the simulated reader; `measurements` takes
// the readings, then the readout ends and the workspace shows its result.
void run_readout(const std::function<void(readout::pimrose::PimroseWorkflow&)>& measurements)
{
    // A workflow left from the previous readout would satisfy the next wait at once, and the
    // callback would then measure into the wrong one.
    wait_for_readout([] { return readouts().current_workflow() == nullptr; }, QStringLiteral("no readout runs"));
    protocols().run_current_protocol(simulated_device());
    wait_for_readout([] { return readouts().current_workflow() != nullptr; }, QStringLiteral("the readout starts"));
    auto* workflow = qobject_cast<readout::pimrose::PimroseWorkflow*>(readouts().current_workflow());
    if (workflow == nullptr)
        throw StepFailure(QStringLiteral("no single-sample workflow runs"));
    // The reference is good only for this readout, so the callback must not keep it.
    measurements(*workflow);
    wait_for_readout([workflow] { return workflow->next_step_available(); }, QStringLiteral("the readout may end"));
    workflow->next_step();
    // Asks the controller, not `workflow`, which may no longer exist once the readout has ended.
    wait_for_readout([] { return readouts().current_workflow() == nullptr; }, QStringLiteral("the readout ends"));
}

void direct_readout()
{
    PimroseProtocol& protocol = new_single_sample_protocol(QStringLiteral("Total protein"));
    protocol.set_analysis(data::protocol::Analysis::Direct);
    protocol.set_with_blank(true);
    protocol.set_readout_count(1);
    // An OD[0] of 0.31, for instance, gives 3.1 mg/l.
    protocol.set_evaluation_formula("OD[0]*10");
    protocol.set_evaluation_unit("mg/l");
    run_readout([](auto& workflow) {
        for (const double od : {0.05, 0.31, 0.42, 0.27})
            measure_waiting_entry(workflow, od);
    });
}

void regression_readout()
{
    PimroseProtocol& protocol = new_single_sample_protocol(QStringLiteral("Phosphate standard curve"));
    protocol.set_analysis(data::protocol::Analysis::Regression);
    protocol.set_with_blank(false);
    protocol.q_set_fitting_mode(data::protocol::FittingMode::LinearRegression);
    auto* standards = protocol.q_standards_model_raw();
    for (const double concentration : {0.5, 1.0, 2.0}) {
        standards->append();
        // The value goes to the row just appended, the last one: with two rows before,
        // `rowCount()` is now 3 and the index is row 2.
        standards->setData(standards->index(standards->rowCount() - 1, 1), concentration,
                           data::protocol::StandardsModel::ValueRole);
    }
    // A copy of the default, so what is not set here keeps its default value; the protocol learns
    // of the changes only through `add_validation_criteria`.
    auto criterion = protocol.default_validation_criterion();
    criterion.name = "Sample above zero";
    criterion.formula.text = "OD[0]>0";
    protocol.add_validation_criteria(0, criterion);
    run_readout([](auto& workflow) {
        // Set against the concentrations 0.5, 1 and 2 in order, the first three readings give
        // 0.22, 0.21 and 0.215 OD per unit, close to a straight line.
        for (const double od : {0.11, 0.21, 0.43, 0.3, 0.15})
            measure_waiting_entry(workflow, od);
    });
}

void kinetic_readout()
{
    PimroseProtocol& protocol = new_single_sample_protocol(QStringLiteral("Enzyme kinetics"));
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_kinetic_interval_value(1);
    // The run has no end of its own, so the callback below decides when enough has been measured.
    protocol.set_kinetic_infinite_duration(true);
    run_readout([](auto& workflow) {
        wait_for_readout([&workflow] { return workflow.is_kinetic_startable(); },
                   QStringLiteral("the kinetic run may start"));
        // Queued before the run starts, so that its measurements find their readings waiting.
        for (const double od : {0.1, 0.14, 0.19, 0.25})
            reader().queuePmrReadings({ReaderSimulator::readingOfOd(od, true)});
        workflow.measure();
        // Waits for the whole queue to empty, so readings left over from an earlier step would
        // count too.
        wait_for_readout([] { return reader().queuedPmrReadingSets() == 0; }, QStringLiteral("four kinetic readings"));
        // Paused, the run moves on to its next interval once no measurement
        // is under way: the reader is free for the next readout.
        workflow.set_skip_measurements(true);
        // Read after the pause is set, so an interval that began earlier does not pass for the
        // move awaited below.
        const QDateTime start = workflow.sub_timer_start_time();
        wait_for_readout([&workflow, start] { return workflow.sub_timer_start_time() != start; },
                   QStringLiteral("the kinetic interval moves on"));
    });
}

// The results page shows the assay named `name`.
Condition result_shown(const QString& name)
{
    // The page and its area may still be showing the previous step's assay; only the name tells
    // the new result from the old. `allOf` stops at the first condition that fails, so a time-out
    // reports that one.
    return allOf({waitFor(QStringLiteral("mainViewStack"), "currentIndex", 2),
                  waitFor(QStringLiteral("resultArea"), "visible", true),
                  condition(QStringLiteral("the current assay is \"") + name + QLatin1Char('"'), [name] {
                      // Without a current assay the condition is merely not met yet, and the step
                      // goes on waiting.
                      const auto* assay = ResultController::create(nullptr, nullptr)->current_assay();
                      return assay != nullptr && assay->property("name").toString() == name;
                  })});
}

} // namespace

std::vector<Step> result_steps()
{
    // The formula is pinned in the table that the direct assay leaves on the page, so that step
    // must follow directly; the export pop-up opens over the kinetic assay. Steps that run a
    // readout get 60 s in place of the default 10 s.
    return {
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("direct-assay"),
         .act = direct_readout,
         .until = allOf({result_shown(QStringLiteral("Total protein")),
                         waitFor(QStringLiteral("resultTable2"), "visible", true)}),
         .timeout = 60s},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("formula-pinned"),
         .act = [] { click(QStringLiteral("resultTable2/resultFormulaIcon")); },
         .until = allOf({waitFor(QStringLiteral("resultTable2/resultFormulaIcon"), "checked", true),
                         waitFor(QStringLiteral("resultTable2/resultFormulaIcon/formulaPopup"), "opened", true)})},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("regression-assay"),
         .act = regression_readout,
         .until = allOf({result_shown(QStringLiteral("Phosphate standard curve")),
                         waitFor(QStringLiteral("regressionSection"), "visible", true),
                         waitFor(QStringLiteral("validationSection"), "visible", true)}),
         .timeout = 60s},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("kinetic-assay"),
         .act = kinetic_readout,
         .until = allOf({result_shown(QStringLiteral("Enzyme kinetics")),
                         waitFor(QStringLiteral("kineticSection"), "visible", true)}),
         .timeout = 60s},
        {.page = QStringLiteral("results"),
         .state = QStringLiteral("export-formats"),
         .act = [] { click(QStringLiteral("resultSaveAs")); },
         .until = waitFor(QStringLiteral("exportPopup"), "opened", true)},
    };
}

} // namespace screenshots
