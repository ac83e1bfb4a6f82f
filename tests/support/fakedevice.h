#pragma once

#include "devices/device.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVariant>

#include <deque>
#include <optional>

namespace orv::test {

// A driver device that the tests play the driver for. It opens and closes at
// once; the driver-side operations are public. Executions are answered on a
// later turn of the event loop: first any scripted transient values, then the
// scripted result (by default success with an empty value). The device
// records what it was asked to do: executions, configurations,
// confirmations, aborts and resets.
class FakeDevice : public orv::devices::Device
{
public:
    // One scripted answer to an execution.
    struct Answer
    {
        bool ok = true;
        QVariant value;
        // Emitted as transientValue, in order, before the result.
        QList<QVariant> transients;
        // Set as the device's error (with its additional information) just
        // before the result, as a driver reports a failure.
        std::optional<int> error_code;
        QString error_info;
    };

    explicit FakeDevice(const orv::devices::DeviceInfo& info, QObject* parent = nullptr);
    ~FakeDevice() override;

    using Device::addFeature;
    using Device::emitActionRequired;
    using Device::removeAllFeatures;
    using Device::removeFeature;
    using Device::setBusy;
    using Device::setDescriptor;
    using Device::setDeviceInfo;
    using Device::setError;
    using Device::setOpen;
    using Device::setSerial;
    using Device::setStatus;

    bool open() override;
    void close() override;
    void update() override {}
    // Counts the reset and drops the answers still on their way.
    void reset() override;

    // Offers the feature with the descriptor (descriptor first, so that a
    // watcher of the feature finds it).
    void offer(DeviceFeature feature, const QVariant& descriptor = QVariant());
    // The standing answer of every execution of the feature.
    void answer_with(DeviceFeature feature, const QVariant& value);
    void fail_with(DeviceFeature feature, const QVariant& value = QVariant());
    // An answer for the next execution of the feature only; queued answers
    // come before the standing one.
    void queue_answer(DeviceFeature feature, Answer answer);
    // While held, executions wait until release_answers() sends them.
    void hold_answers(bool hold);
    void release_answers();
    // Error code and additional information (an id or a text), as a driver sets them.
    void set_device_error(int code, const QString& additional_info = QString());
    // Asks the user for an action; returns its id.
    int request_action(const QString& text);

    // What the device was asked to do.
    QList<DeviceFeature> executedFeatures;
    QList<QPair<DeviceFeature, QVariant>> configurations;
    QList<int> confirmedActions;
    QList<int> abortedActions;
    int resetCount = 0;

protected:
    void executeImpl(DeviceFeature feature) override;
    void confirmActionImpl(int actionId) override;
    void abortActionImpl(int actionId) override;

private:
    Answer next_answer(DeviceFeature feature);
    void send_later(DeviceFeature feature, const Answer& answer);

    QMap<DeviceFeature, Answer> m_standing;
    QMap<DeviceFeature, std::deque<Answer>> m_queued;
    bool m_hold = false;
    std::deque<QPair<DeviceFeature, Answer>> m_held;
    // Raised by reset and close; answers sent under an older value are dropped.
    int m_generation = 0;
};

// A device record of the fake driver (or of `driver`, for tests that need a
// reader family).
orv::devices::DeviceInfo fakeInfo(const QString& serial = QStringLiteral("ORV-0001"),
                                  const QString& name = QStringLiteral("Pimrose"),
                                  const QString& driver = QStringLiteral("com.orvane.fake"));

} // namespace orv::test
