/*
 * Plays a device whose results are scripted by the test. An execution is recorded, takes its
 * answer from the script at once, and then either waits in `m_held` or is posted to the event
 * loop, where the signals go out. `m_generation` ties each posted answer to the session it was
 * sent in, so `reset` and `close` can cancel what is still under way. The scripted answers
 * themselves survive both.
 */
#include "fakedevice.h"

#include <QMetaObject>

#include <utility>

namespace orv::test {

FakeDevice::FakeDevice(const orv::devices::DeviceInfo& info, QObject* parent)
    : Device(info, parent)
{
    // The value is read while the signal is handled, so the list keeps each configuration as it
    // was then, even if the feature is configured again later.
    connect(this, &Device::configurationChanged, this,
            [this](DeviceFeature feature) { configurations.append({feature, configuration(feature)}); });
}

FakeDevice::~FakeDevice() = default;

bool FakeDevice::open()
{
    setOpen(true);
    return true;
}

void FakeDevice::close()
{
    // Raising the generation cancels answers already posted; held ones carry no generation yet and
    // would get the new one on release, so they are cleared separately.
    ++m_generation;
    m_held.clear();
    setOpen(false);
}

void FakeDevice::reset()
{
    ++resetCount;
    ++m_generation;
    m_held.clear();
}

void FakeDevice::offer(DeviceFeature feature, const QVariant& descriptor)
{
    setDescriptor(feature, descriptor);
    addFeature(feature);
}

// Replaces any earlier standing answer of the feature, a failing one included; queued answers stay
// in front of it.
void FakeDevice::answer_with(DeviceFeature feature, const QVariant& value)
{
    m_standing.insert(feature, Answer{true, value, {}, {}, {}});
}

void FakeDevice::fail_with(DeviceFeature feature, const QVariant& value)
{
    m_standing.insert(feature, Answer{false, value, {}, {}, {}});
}

void FakeDevice::queue_answer(DeviceFeature feature, Answer answer)
{
    m_queued[feature].push_back(std::move(answer));
}

void FakeDevice::hold_answers(bool hold)
{
    m_hold = hold;
}

void FakeDevice::release_answers()
{
    // The list is emptied before sending, so a second release sends nothing twice. Holding itself
    // stays on until `hold_answers(false)`.
    auto held = std::exchange(m_held, {});
    for (const auto& [feature, answer] : held)
        send_later(feature, answer);
}

void FakeDevice::set_device_error(int code, const QString& additional_info)
{
    setError(code, additional_info);
}

int FakeDevice::request_action(const QString& text)
{
    return emitActionRequired(QString(text));
}

void FakeDevice::executeImpl(DeviceFeature feature)
{
    executedFeatures.append(feature);
    // Chosen now, not at delivery: a held execution has already used up its queued answer, and
    // scripting a new one does not alter it.
    const Answer answer = next_answer(feature);
    if (m_hold)
        m_held.emplace_back(feature, answer);
    else
        send_later(feature, answer);
}

void FakeDevice::confirmActionImpl(int actionId)
{
    confirmedActions.append(actionId);
    // The base still reports that no driver handles it.
    Device::confirmActionImpl(actionId);
}

void FakeDevice::abortActionImpl(int actionId)
{
    abortedActions.append(actionId);
}

// With A and B queued and S standing, four executions get A, B, S and S. A feature with no script
// at all gets a default `Answer`.
FakeDevice::Answer FakeDevice::next_answer(DeviceFeature feature)
{
    auto queued = m_queued.find(feature);
    if (queued != m_queued.end() && !queued->empty()) {
        Answer answer = std::move(queued->front());
        queued->pop_front();
        return answer;
    }
    return m_standing.value(feature, Answer{});
}

void FakeDevice::send_later(DeviceFeature feature, const Answer& answer)
{
    const int generation = m_generation;
    // Queued even on the same thread, so the caller returns from its execute call before any
    // result arrives. With `this` as context, the call is dropped if the device is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this, feature, answer, generation] {
            if (generation != m_generation)
                return;
            for (const QVariant& transient : answer.transients)
                emit transientValue(feature, transient);
            // Set before `executed`, so that a slot handling the result already finds the error on
            // the device.
            if (answer.error_code)
                setError(*answer.error_code, answer.error_info);
            emit executed(feature, answer.ok, answer.value);
        },
        Qt::QueuedConnection);
}

orv::devices::DeviceInfo fakeInfo(const QString& serial, const QString& name, const QString& driver)
{
    return orv::devices::DeviceInfo(orv::devices::DeviceInfo::UsbHid, driver, QStringLiteral("usb-1"),
                                    QStringLiteral("Orvane"), name, serial);
}

} // namespace orv::test
