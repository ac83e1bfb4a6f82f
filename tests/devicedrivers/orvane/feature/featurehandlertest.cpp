/*
 * Checks how the feature handler starts features, ends them and passes on their output, using a
 * hand-driven test feature in place of a real one. A start goes from the handler into the
 * feature's trigger, which keeps the callback until the test calls finish, or ends the run on the
 * spot. The end travels back through the handler, which emits its signal and then calls the
 * starter's callback. The fixture writes both into one event list, so a test can compare their
 * order as well as their content. Most of the tests never open the reader, since they need no
 * traffic with it.
 */
#include "featurefixture.h"

#include "tools/readersim/wire.h"

namespace orv::test::orvane {
namespace {

// A feature whose executions the test ends by hand, or at once inside
// trigger when `finishAtOnce` is set.
class TestFeature : public Feature
{
public:
    TestFeature(Device& device, Device::DeviceFeature type, FeatureHandler& handler)
        : Feature(device, handler)
        , m_type(type)
    {
    }

    Device::DeviceFeature type() const override { return m_type; }

    // Either ends the run through the callback it was handed, leaving pending untouched, or stores
    // the callback for a later finish.
    void trigger(FeatureCallback&& callback) override
    {
        ++triggered;
        // Sampled here because a run that ends inside trigger is already over when the test gets
        // control back.
        executingInsideTrigger = currentlyExecuting();
        if (finishAtOnce) {
            // The running count doubles as the result, so successive runs can be told apart by
            // their values 1, 2 and so on.
            finishFeatureExecution(QVariant(triggered), ReturnCode::Ok, callback);
            return;
        }
        pending = std::move(callback);
    }

    // Ends the run as if the reader had answered. It may also be called with no run started, in
    // which case pending is empty and the handler sees an end without a start.
    void finish(const QVariant& value, ReturnCode code)
    {
        // The callback is taken out and pending cleared before the feature is finished. A callback
        // that started the feature again could then store a new pending callback without losing it
        // to the reset.
        auto callback = std::move(pending);
        pending.reset();
        finishFeatureExecution(value, code, callback);
    }

    using Feature::emitActionRequired;
    using Feature::emitErrorOccured;
    using Feature::executeImpl;
    using Feature::setDataField;
    using Feature::setDescriptorValue;
    using Feature::setFeatureAvailable;
    using Feature::setTransientValue;

    int triggered = 0;
    bool executingInsideTrigger = false;
    bool finishAtOnce = false;
    FeatureCallback pending;

private:
    Device::DeviceFeature m_type;
};

// Registers one test feature as DF_Calibration and records what the handler reports about it. The
// log capture is a member, so it covers a test from its start to its end.
class FeatureHandlerTest : public FeatureTest
{
protected:
    void SetUp() override
    {
        FeatureTest::SetUp();
        calibration = handler->registerFeature<TestFeature>(device, Device::DF_Calibration);
        QObject::connect(handler.get(), &FeatureHandler::executed, handler.get(),
                         [this](Device::DeviceFeature feature, bool ok, const QVariant& result) {
                             // The flag prints as 1 or 0, and an invalid result prints as nothing,
                             // so a refused start reads "callback 0 " with a trailing space.
                             events.push_back(QStringLiteral("executed %1 %2 %3")
                                                  .arg(devices::featureName(feature))
                                                  .arg(ok)
                                                  .arg(result.toString()));
                         });
    }

    // Records the callback's call into the same event list as the signal.
    FeatureCallback recordEvent()
    {
        return [this](bool ok, const QVariant& result) {
            events.push_back(QStringLiteral("callback %1 %2").arg(ok).arg(result.toString()));
        };
    }

    // Shared with the handler, which hands out this pointer on registration; tests use it to drive
    // the feature directly.
    QSharedPointer<TestFeature> calibration;
    QStringList events;
    LogCapture logs;
};

TEST_F(FeatureHandlerTest, SecondStartWhileRunningIsRefusedAndTheFirstRunEndsOnce)
{
    handler->executeImpl(Device::DF_Calibration, recordEvent());
    EXPECT_TRUE(handler->currentlyExecuting(Device::DF_Calibration));

    handler->executeImpl(Device::DF_Calibration, recordEvent());
    // The refusal reaches the second starter's callback at once, without an executed signal, and
    // the first run goes on undisturbed.
    EXPECT_EQ(events, QStringList{"callback 0 "});
    EXPECT_EQ(calibration->triggered, 1);
    EXPECT_EQ(logs.qt_count(QtWarningMsg, "Feature execution requested, but execution of this feature is already "
                                          "underway: DF_Calibration"),
              1);

    // Only the first starter's callback is called here; the second one had its answer when it was
    // refused.
    calibration->finish(QVariant(7), ReturnCode::Ok);
    // The device sees the signal before the starter's callback runs.
    EXPECT_EQ(events, (QStringList{"callback 0 ", "executed DF_Calibration 1 7", "callback 1 7"}));
    EXPECT_FALSE(handler->currentlyExecuting(Device::DF_Calibration));
}

TEST_F(FeatureHandlerTest, FeatureEndingInsideTriggerIsIdleAgainAtOnce)
{
    // Ending inside trigger is the hard case: the feature must count as running before trigger is
    // called, and the handler must not mark it as running again after trigger returns. The second
    // start below would otherwise be refused.
    calibration->finishAtOnce = true;
    handler->execute(Device::DF_Calibration);
    EXPECT_TRUE(calibration->executingInsideTrigger);
    EXPECT_FALSE(handler->currentlyExecuting(Device::DF_Calibration));

    handler->execute(Device::DF_Calibration);
    EXPECT_EQ(calibration->triggered, 2);
    EXPECT_EQ(events, (QStringList{"executed DF_Calibration 1 1", "executed DF_Calibration 1 2"}));
}

TEST_F(FeatureHandlerTest, UnregisteredFeatureIsRefusedWithoutSignal)
{
    // The fixture registers no diagnostics feature, so there is nothing to start. The callback
    // still gets its false answer, which keeps a starter from waiting forever.
    handler->executeImpl(Device::DF_Diagnostics, recordEvent());
    EXPECT_EQ(events, QStringList{"callback 0 "});
    EXPECT_EQ(logs.qt_count(QtCriticalMsg,
                            "The requested feature is not available: orv::devices::Device::DF_Diagnostics"),
              1);
    EXPECT_FALSE(handler->currentlyExecuting(Device::DF_Diagnostics));
    // Without a callback nothing is called at all.
    handler->execute(Device::DF_Diagnostics);
    EXPECT_EQ(events.size(), 1);
}

TEST_F(FeatureHandlerTest, OnlyOkCountsAsSuccessAndTheValuePassesUnchanged)
{
    // Pairs a return code with the success flag expected in both the signal and the callback.
    struct Case
    {
        ReturnCode code;
        bool ok;
    };
    for (const auto& c : {Case{ReturnCode::Ok, true}, Case{ReturnCode::NotSupported, false},
                          Case{ReturnCode::Timeout, false}, Case{ReturnCode::ReportError, false}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        auto outcome = std::make_shared<FeatureOutcome>();
        // A new spy in each round keeps the count at one. The round also has to finish its run, or
        // the next start would be refused as already underway.
        QSignalSpy executed(handler.get(), &FeatureHandler::executed);
        handler->executeImpl(Device::DF_Calibration, recordFeature(outcome));
        calibration->finish(QVariant(QStringLiteral("value")), c.code);
        ASSERT_EQ(executed.count(), 1);
        EXPECT_EQ(executed.at(0).at(1).toBool(), c.ok);
        // The value is passed on for failures too; the flag alone tells a receiver whether the run
        // succeeded.
        EXPECT_EQ(executed.at(0).at(2), QVariant(QStringLiteral("value")));
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_EQ(outcome->ok, c.ok);
        EXPECT_EQ(outcome->result, QVariant(QStringLiteral("value")));
    }
}

TEST_F(FeatureHandlerTest, EndsAreLoggedWithFeatureCodeAndValue)
{
    handler->execute(Device::DF_Calibration);
    // The log prints the code as a number, and Timeout appears as 7.
    calibration->finish(QVariant(3), ReturnCode::Timeout);
    EXPECT_EQ(logs.qt_count(QtInfoMsg, "Feature execution finished: \n\tFeature: DF_Calibration \n\tReturnCode: 7 "
                                       "\n\tValue: QVariant(int, 3)"),
              1);

    // An end without a start: the reader ran the feature by itself.
    calibration->finish(QVariant(), ReturnCode::Ok);
    EXPECT_EQ(logs.qt_count(QtInfoMsg, "Device triggered feature execution finished: \n\tFeature: DF_Calibration "
                                       "\n\tReturnCode: 0"),
              1);
    EXPECT_EQ(events.size(), 2) << "executed is emitted for both ends";
}

TEST_F(FeatureHandlerTest, ResetForgetsRunningExecutions)
{
    handler->execute(Device::DF_Calibration);
    auto first = std::move(calibration->pending);
    // After the reset the feature counts as idle although its first run never finished, so the
    // start below is accepted instead of refused.
    handler->resetExecution();
    EXPECT_FALSE(handler->currentlyExecuting(Device::DF_Calibration));

    handler->execute(Device::DF_Calibration);
    EXPECT_EQ(calibration->triggered, 2);
    EXPECT_TRUE(handler->currentlyExecuting(Device::DF_Calibration));

    // The second run ends; the first run's late end is the device's own.
    calibration->finish(QVariant(2), ReturnCode::Ok);
    calibration->finish(QVariant(1), ReturnCode::Ok);
    // Of the two ends only the later one is logged as the device's own, because the earlier one
    // has already closed the run in progress. Both still emit executed, in the order in which they
    // arrive.
    EXPECT_EQ(logs.qt_count(QtInfoMsg, "Device triggered feature execution finished:"), 1);
    EXPECT_EQ(events, (QStringList{"executed DF_Calibration 1 2", "executed DF_Calibration 1 1"}));
}

TEST_F(FeatureHandlerTest, AvailabilityIsSignalledOnlyOnChange)
{
    // A feature starts out unavailable, so the first call with false changes nothing and emits
    // nothing. Of the two calls with true only the first counts, which gives one signal, and the
    // last call with false makes it two.
    QSignalSpy availability(handler.get(), &FeatureHandler::featureAvailabilityChanged);
    calibration->setFeatureAvailable(false);
    EXPECT_EQ(availability.count(), 0);
    calibration->setFeatureAvailable(true);
    calibration->setFeatureAvailable(true);
    ASSERT_EQ(availability.count(), 1);
    EXPECT_EQ(availability.at(0).at(0).value<Device::DeviceFeature>(), Device::DF_Calibration);
    EXPECT_TRUE(availability.at(0).at(1).toBool());
    calibration->setFeatureAvailable(false);
    EXPECT_EQ(availability.count(), 2);
    EXPECT_FALSE(calibration->available());
}

TEST_F(FeatureHandlerTest, ValuesErrorsAndActionsReachTheSignals)
{
    QSignalSpy descriptor(handler.get(), &FeatureHandler::descriptorValue);
    QSignalSpy transient(handler.get(), &FeatureHandler::transientValue);
    QSignalSpy error(handler.get(), &FeatureHandler::errorOccured);
    // Stays empty until the callback runs, so a missing answer can be told from a refusal. The
    // answer is there as soon as emitActionRequired returns, because the connected lambda runs
    // directly in the same thread.
    std::optional<bool> answer;
    QObject::connect(handler.get(), &FeatureHandler::actionRequired, handler.get(),
                     [](const QString& action, const std::function<void(bool)>& callback) {
                         EXPECT_EQ(action, QStringLiteral("insert-cuvette"));
                         callback(true);
                     });

    // Descriptors go out on every call; the device drops repeats.
    calibration->setDescriptorValue(QVariant(true));
    calibration->setDescriptorValue(QVariant(true));
    calibration->setTransientValue(QVariant(0.5));
    calibration->emitErrorOccured(0x8008, QStringLiteral("not-calibrated"));
    calibration->emitActionRequired(QStringLiteral("insert-cuvette"), [&](bool confirmed) { answer = confirmed; });

    ASSERT_EQ(descriptor.count(), 2);
    EXPECT_EQ(descriptor.at(0).at(0).value<Device::DeviceFeature>(), Device::DF_Calibration);
    ASSERT_EQ(transient.count(), 1);
    EXPECT_EQ(transient.at(0).at(1), QVariant(0.5));
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toInt(), 0x8008);
    EXPECT_EQ(error.at(0).at(1).toString(), QStringLiteral("not-calibrated"));
    EXPECT_EQ(answer, true);
}

TEST_F(FeatureHandlerTest, FeatureStartsAnotherFeatureUnderTheSameRules)
{
    auto temperature = handler->registerFeature<TestFeature>(device, Device::DF_AmbientTemperature);
    // The temperature feature ends inside trigger, so the outcome below is complete when
    // executeImpl returns and no waiting is needed.
    temperature->finishAtOnce = true;

    auto outcome = std::make_shared<FeatureOutcome>();
    calibration->executeImpl(Device::DF_AmbientTemperature, recordFeature(outcome));
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(outcome->ok);

    // A running feature is refused to its fellow feature as to the device.
    handler->execute(Device::DF_Calibration);
    auto refused = std::make_shared<FeatureOutcome>();
    temperature->executeImpl(Device::DF_Calibration, recordFeature(refused));
    EXPECT_EQ(refused->calls, 1);
    EXPECT_FALSE(refused->ok);
    // A refusal carries an invalid QVariant as its result.
    EXPECT_FALSE(refused->result.isValid());
}

TEST_F(FeatureHandlerTest, FirstRegisteredFeatureOfATypeIsTheOneStarted)
{
    // A second registration for the same type is kept, as the size of two shows, but it does not
    // replace the first when the type is started.
    auto second = handler->registerFeature<TestFeature>(device, Device::DF_Calibration);
    handler->execute(Device::DF_Calibration);
    EXPECT_EQ(calibration->triggered, 1);
    EXPECT_EQ(second->triggered, 0);
    EXPECT_EQ(handler->features().size(), 2);
}

TEST_F(FeatureHandlerTest, DataFieldWritesGoOnlyToFieldsTheReaderLists)
{
    // The field has to be set before openReader, which reads the table that later writes are
    // checked against.
    simulator.setDataField(DD_REF_NUMBER, sim::DataField::text("Reference", "XR KTV 416", true));
    openReader();
    // Drops the frames from opening the reader, so the count at the end covers just the writes
    // made below.
    simulator.clearReceivedFrames();

    calibration->setDataField(DD_FIRMWARE_MAINTENANCE_MODE, true);
    EXPECT_EQ(logs.qt_count(QtWarningMsg,
                            "Write request for unavailable field \"DD_FIRMWARE_MAINTENANCE_MODE [0x0005]\""),
              1);

    calibration->setDataField(DD_REF_NUMBER, std::string("XR KTV 417"));
    // The write is asynchronous, so the test waits until the simulator holds the new value before
    // it counts frames.
    ASSERT_TRUE(wait_for([&] { return simulator.dataField(DD_REF_NUMBER)->value == "XR KTV 417"; }));
    EXPECT_EQ(simulator.receivedFrames(sim::wire::DataWrite).size(), 1u)
        << "only the listed field is written";
}

TEST_F(FeatureHandlerTest, DataFieldWritesAreDroppedSilentlyWithoutDataFieldSupport)
{
    // Before the reader said what it supports, the data-field report is not
    // supported: nothing is written and nothing is logged.
    calibration->setDataField(DD_REF_NUMBER, std::string("XR KTV 417"));
    // A warning here would mean that the field table was consulted although the report is not
    // supported; the empty queue shows that nothing is waiting to be sent either.
    EXPECT_EQ(logs.qt_count(QtWarningMsg, "Write request for unavailable field"), 0);
    EXPECT_TRUE(protocolHandler->sendQueueEmpty());
}

} // namespace
} // namespace orv::test::orvane
