/*
 * Runs the diagnostics feature against a simulated reader and checks the report text, the progress
 * steps and the log. The fixture fills the reader's data fields before the reader is opened; a
 * test then starts the feature through the handler and compares the callback's outcome with the
 * expected table. Progress arrives separately, as transient values that the fixture collects in a
 * list. A plain reader gives three steps and the table alone, while one that lists the analysis
 * report gives five steps and, if both extra steps succeed, a file section after the table.
 */
#include "featurefixture.h"

#include "devicedrivers/orvane/hid/feature/diagnostics.h"
#include "devicedrivers/orvane/hid/report/request/devicediagnosticreport.h"
#include "devicedrivers/orvane/hid/report/request/files.h"
#include "tools/readersim/fault.h"
#include "tools/readersim/wire.h"

namespace orv::test::orvane {
namespace {

using devices::orvane::hid::feature::Diagnostics;

// The field lines of the simulated reader's table below, by id.
const QByteArray FieldLines = "index,name,value\n"
                              "DD_DEVICE_NAME [0x0001],device name,\"Pimrose simulator\"\n"
                              "DD_SERIAL_NO [0x0003],Serial,\"ABC\"\n"
                              "DD_QUEUE_DEPTH [0x0007],queue depth,8\n"
                              "DD_REF_NUMBER [0x0008],reference number,\"PMR-SIM\"\n"
                              "0x1002,Auto,true\n"
                              "0x1003,Gain,1.500000\n"
                              "0x1006,Counter,4294967295\n";

class DiagnosticsTest : public FeatureTest
{
protected:
    void SetUp() override
    {
        // The base call creates the handler that the connection below needs. The fields are set
        // before a test opens the reader, so they are already in the table it reads.
        FeatureTest::SetUp();
        simulator.setDataField(DD_SERIAL_NO, sim::DataField::text("Serial", "ABC"));
        simulator.setDataField(0x1002, sim::DataField::boolean("Auto", true));
        simulator.setDataField(0x1003, sim::DataField::real("Gain", 1.5f));
        simulator.setDataField(0x1006, sim::DataField::integer("Counter", 4294967295u));
        auto reports = simulator.supportedReports();
        // Tests start from a reader that does not list the analysis report; withAnalysis puts it
        // back.
        reports.removeAll(sim::wire::TriggerDiagnosticAnalysis);
        simulator.setSupportedReports(reports);
        QObject::connect(handler.get(), &FeatureHandler::transientValue, handler.get(),
                         [this](Device::DeviceFeature, const QVariant& value) {
                             // A transient value is a pair of current step and maximum, for
                             // example {1, 3}.
                             progress.append(value.value<QList<int>>());
                         });
    }

    // The driver registers the analysis and file reports on every reader;
    // only a reader that lists them runs its self-analysis.
    void withAnalysis()
    {
        simulator.setSupportedReports(simulator.supportedReports() << sim::wire::TriggerDiagnosticAnalysis);
    }

    // Returns once the callback has run. The checks inside use EXPECT because gtest's ASSERT
    // macros return without a value and so cannot be used in a method that returns the outcome.
    std::shared_ptr<FeatureOutcome> runDiagnostics()
    {
        handler->registerFeature<Diagnostics>(device);
        openReader();
        EXPECT_TRUE(device.hasFeature(Device::DF_Diagnostics));
        auto outcome = std::make_shared<FeatureOutcome>();
        handler->executeImpl(Device::DF_Diagnostics, recordFeature(outcome));
        EXPECT_TRUE(wait_for([&] { return outcome->calls > 0; }));
        return outcome;
    }

    // The loop includes both ends, so steps(3, 3) gives four pairs: {0, 3}, {1, 3}, {2, 3} and {3,
    // 3}.
    static QList<QList<int>> steps(int count, int maximum)
    {
        QList<QList<int>> values;
        for (int i = 0; i <= count; ++i)
            values.append({i, maximum});
        return values;
    }

    QList<QList<int>> progress;
    LogCapture logs;
};

TEST_F(DiagnosticsTest, ReaderWithoutAnalysisReportsItsDataFields)
{
    const auto outcome = runDiagnostics();
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->result.toString(), QString::fromLatin1(FieldLines));
    // The report goes out twice, as the callback's result and as the device's descriptor, and both
    // must hold the same value.
    EXPECT_EQ(device.descriptor(Device::DF_Diagnostics), outcome->result);
    EXPECT_EQ(progress, steps(3, 3));
    EXPECT_EQ(logs.qt_count(QtWarningMsg, "Device type specific diagnostics yielded no data"), 1);
}

TEST_F(DiagnosticsTest, ByteValuesAreUpperCaseHexPairs)
{
    simulator.setDataField(0x1004, sim::DataField::bytes("Raw", QByteArray("\x0a\xff", 2)));
    const auto outcome = runDiagnostics();
    ASSERT_TRUE(outcome->ok);
    // The leading newline ties the match to the start of a row, and the expected text includes the
    // space that follows the last pair.
    EXPECT_TRUE(outcome->result.toByteArray().contains("\n0x1004,Raw,0A FF ")) << outcome->result.toByteArray().data();
}

TEST_F(DiagnosticsTest, ReaderAnalysisFileFollowsTheFields)
{
    withAnalysis();
    simulator.info().diagnostic.fileText = "self test passed\n";
    const auto outcome = runDiagnostics();
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->result.toString(),
              QString::fromLatin1(FieldLines + "\n\n--- device diagnostic file ---\nself test passed\n"));
    // The analysis and the file download add two steps to the plain reader's three, so six pairs
    // run from {0, 5} to {5, 5}.
    EXPECT_EQ(progress, steps(5, 5));
}

TEST_F(DiagnosticsTest, FailedAnalysisStepsLeaveTheFileOutButSucceed)
{
    withAnalysis();
    handler->registerFeature<Diagnostics>(device);
    openReader();
    struct Case
    {
        const char* name;
        quint16 reportId;
        const char* warning;
    };
    // Both cases share one open reader. The second passes only if the analysis succeeds again,
    // because a failed trigger would skip the download and its warning.
    for (const auto& c : {Case{"analysis", sim::wire::TriggerDiagnosticAnalysis,
                               "Device diagnostic trigger failed; skipping diagnostic file download."},
                          Case{"file", sim::wire::FileRead, "Diagnostic file download failed."}}) {
        SCOPED_TRACE(c.name);
        simulator.injectFault(sim::Fault::AckFailed, c.reportId);
        progress.clear();
        logs.clear();
        auto outcome = std::make_shared<FeatureOutcome>();
        handler->executeImpl(Device::DF_Diagnostics, recordFeature(outcome));
        ASSERT_TRUE(wait_for([&] { return outcome->calls > 0; }));
        EXPECT_TRUE(outcome->ok);
        EXPECT_EQ(outcome->result.toString(), QString::fromLatin1(FieldLines));
        // A failed step still counts as done, so progress reaches its maximum in both cases.
        EXPECT_EQ(progress, steps(5, 5));
        EXPECT_EQ(logs.qt_count(QtWarningMsg, c.warning), 1);
    }
}

TEST_F(DiagnosticsTest, FailedValueReadEndsWithAnEmptyReport)
{
    handler->registerFeature<Diagnostics>(device);
    openReader();
    // The short timeout lets the run give up quickly on the missing acknowledgement. The fault
    // follows openReader, which itself waits until the readable values have been read.
    protocolHandler->setAckTimeout(REP_DEVICE_DATA_READ_IN, 100ms);
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::DataRead, -1);
    auto outcome = std::make_shared<FeatureOutcome>();
    handler->executeImpl(Device::DF_Diagnostics, recordFeature(outcome));
    ASSERT_TRUE(wait_for([&] { return outcome->calls > 0; }));
    EXPECT_FALSE(outcome->ok);
    // The result is a variant holding an empty byte array, which differs from an invalid QVariant.
    EXPECT_EQ(outcome->result, QVariant(QByteArray()));
    EXPECT_EQ(device.descriptor(Device::DF_Diagnostics), QVariant(QByteArray()));
    EXPECT_EQ(progress.last(), (QList<int>{3, 3}));
}

} // namespace
} // namespace orv::test::orvane
