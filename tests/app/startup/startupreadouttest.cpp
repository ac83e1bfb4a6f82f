// A readout in the running application over loopback: start-up loads the
// real Pimrose plug-in from beside this program, and the plug-in finds a
// simulated network reader on 127.0.0.1. The readout controller takes the
// reader as its current device; a quick protocol runs through its workflow
// to the end while the test plays the user (the workflow's properties and
// slots) and the reader (the simulator's knobs). The result controller
// exports the assay as CSV and as a document; a second start with that
// document on the command line makes the imported copy the current assay.
#include "startupfixture.h"

#include "readoutcontroller.h"
#include "resultcontroller.h"

#include "app/pythoncsv.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/documentsortfiltermodel.h"
#include "devices/device.h"
#include "readout/baseworkflow.h"
#include "signalwait.h"
#include "timeouts.h"
#include "tools/readersim/program/simulatedreader.h"
#include "tools/readersim/readersimulator.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>

#include <cmath>
#include <optional>
#include <vector>

namespace startup_test {
namespace {

using orv::devices::Device;
using orv::test::wait_for;
using orv::tools::readersim::ReaderSimulator;
using orv::tools::readersim::SimulatedReader;
using PimroseAssay = data::assay::pimrose::PimroseAssay;

constexpr auto LOOPBACK_READER_SERIAL = "APP-LOOP-1";

// The readout values of the first readout, rounded to the reader's three
// decimals.
std::vector<double> values_of(const PimroseAssay& assay)
{
    std::vector<double> values;
    for (std::uint32_t i = 0; i < assay.measurement_count(0); ++i)
        values.push_back(std::round(assay.measurement(i, 0)->value * 1000.0) / 1000.0);
    return values;
}

// The reader is listed, opened and has told what an assay records of it.
bool ready(const Device* device)
{
    return device != nullptr && device->isOpen() && device->serial() == LOOPBACK_READER_SERIAL
           && device->descriptor(Device::DF_ReferenceNumber).isValid()
           && device->descriptor(Device::DF_FirmwareInfo).isValid();
}

std::string describe(const Device* device)
{
    if (device == nullptr)
        return "no current device";
    return QStringLiteral("%1 %2 open: %3 reference: %4 firmware: %5")
        .arg(device->name(), device->serial())
        .arg(device->isOpen())
        .arg(device->descriptor(Device::DF_ReferenceNumber).toString(),
             device->descriptor(Device::DF_FirmwareInfo).toString())
        .toStdString();
}

class StartupReadoutTest : public StartupTest
{
protected:
    // The reader's side of the quick readout: one sample, measured by the
    // reader itself when the cuvette goes in.
    void play_quick_readout(ReadoutController& readout)
    {
        readout.set_default_device_protocol();
        ASSERT_NE(readout.current_protocol_ptr(), nullptr);
        ASSERT_TRUE(readout.current_protocol_errors_list().isEmpty())
            << readout.current_protocol_errors_list().join(QStringLiteral("; ")).toStdString();
        readout.start_workflow();
        readout::BaseWorkflow* workflow = readout.current_workflow();
        ASSERT_NE(workflow, nullptr);
        auto assay = std::dynamic_pointer_cast<PimroseAssay>(workflow->assay_ptr()->shared_ptr());
        ASSERT_TRUE(assay);
        measured = assay;

        // The workflow hands the reader its automatic mode and waits for the
        // cuvette; every connection has a simulator of its own.
        ReaderSimulator* simulator = nullptr;
        ASSERT_TRUE(wait_for([&] {
            simulator = reader->currentSimulator();
            return simulator != nullptr && simulator->autoMode();
        }));
        simulator->queuePmrReadings({ReaderSimulator::readingOfOd(0.42, true)});
        simulator->insertCuvette();
        ASSERT_TRUE(wait_for([&] { return assay->measurement_count(0) == 1; }));
        simulator->removeCuvette();
        ASSERT_TRUE(wait_for([&] { return workflow->next_step_available(); }));
        workflow->next_step();
        ASSERT_TRUE(wait_for([&] { return readout.current_workflow() == nullptr; }));
        EXPECT_EQ(assay->workflow_state(), data::assay::BaseAssay::WorkflowState::Finished);
    }

    void export_results(ResultController& results)
    {
        results.set_current_assay(measured.lock());
        ASSERT_NE(results.current_assay(), nullptr);
        const QString csv = exports.filePath(QStringLiteral("quick.csv"));
        ASSERT_TRUE(results.export_current_assay(QUrl::fromLocalFile(csv), ResultController::ExportFormat::CSV));
        csv_rows = orv::test::python_csv_rows(csv, QStringLiteral(","));
        ASSERT_TRUE(results.export_current_assay(QUrl::fromLocalFile(document_path()),
                                                 ResultController::ExportFormat::ORVX));
    }

    QString document_path() const { return exports.filePath(QStringLiteral("quick.orv1a")); }

    QTemporaryDir exports;
    std::unique_ptr<SimulatedReader> reader;
    std::weak_ptr<PimroseAssay> measured;
    std::optional<orv::test::CsvRows> csv_rows;
};

TEST_F(StartupReadoutTest, QuickReadoutOverLoopbackIsExportedAndOpensInASecondStart)
{
    ASSERT_TRUE(exports.isValid());
    std::vector<double> first_values;
    when_main_window_shown([&](QWindow&) {
        // The reader's sockets belong to the program's event loop, which
        // start-up makes; the reader goes before the loop ends.
        reader = std::make_unique<SimulatedReader>(
            SimulatedReader::Identity{LOOPBACK_READER_SERIAL, QStringLiteral("app-loopback-reader"), 7311});
        const auto stop_reader = qScopeGuard([&] { reader.reset(); });
        ASSERT_TRUE(reader->start()) << reader->errorString().toStdString();
        ReadoutController* readout = ReadoutController::create(nullptr, nullptr);
        ResultController* results = ResultController::create(nullptr, nullptr);
        ASSERT_TRUE(readout && results);
        // Start-up polls the drivers every two seconds: the reader is listed
        // after a few polls and the controller takes the first one listed.
        ASSERT_TRUE(wait_for([&] { return ready(readout->current_device()); }, orv::test::program_timeout))
            << describe(readout->current_device()) << "\n"
            << log_lines().join(QLatin1Char('\n')).toStdString();
        ASSERT_NO_FATAL_FAILURE(play_quick_readout(*readout));
        first_values = values_of(*measured.lock());
        ASSERT_NO_FATAL_FAILURE(export_results(*results));
    });
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(first_values, (std::vector<double>{0.42}));
    EXPECT_TRUE(has_line(log_lines(), QStringLiteral("Application terminating with return code 0")));

    // The CSV file is one that another program reads, and it carries the
    // sample's value.
    ASSERT_TRUE(csv_rows.has_value());
    const auto has_field = [&](const std::string& text) {
        for (const auto& row : *csv_rows)
            for (const auto& field : row)
                if (field.find(text) != std::string::npos)
                    return true;
        return false;
    };
    EXPECT_TRUE(has_field("0.42")) << "no field holds the sample's value";
    EXPECT_TRUE(has_field("Sample #1"));

    // A second start on the same folders with the document file named: the
    // stored assay is listed, and the imported copy is the current one.
    int listed = -1;
    std::vector<double> imported_values;
    when_main_window_shown([&](QWindow&) {
        ResultController* results = ResultController::create(nullptr, nullptr);
        ASSERT_NE(results, nullptr);
        listed = results->assays()->rowCount();
        const auto* current = dynamic_cast<const PimroseAssay*>(results->current_assay());
        ASSERT_NE(current, nullptr) << "the document named on the command line is not the current assay";
        imported_values = values_of(*current);
    });
    ASSERT_EQ(run({document_path()}), 0);
    EXPECT_GE(listed, 1);
    EXPECT_EQ(imported_values, first_values);
}

} // namespace
} // namespace startup_test
