#include "devices/handoverreceiver.h"

#include "devices/threadsanitizer.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace orv::devices {

namespace {

class HandOverEvent final : public QEvent
{
public:
    explicit HandOverEvent(std::function<void()> call)
        : QEvent(type())
        , m_call(std::move(call))
    {
    }
    // Also a call that never ran is destroyed in another thread than the one
    // that made it.
    ~HandOverEvent() override { ORV_TSAN_ACQUIRE(this); }
    HandOverEvent(const HandOverEvent&) = delete;
    HandOverEvent& operator=(const HandOverEvent&) = delete;

    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }

    // Runs the call and destroys it, in the receiver's thread: what is left
    // for Qt, which deletes the event, is the event itself.
    void run()
    {
        const std::function<void()> call = std::exchange(m_call, nullptr);
        if (call)
            call();
    }

private:
    std::function<void()> m_call;
};

} // namespace

HandOverReceiver::HandOverReceiver(QObject* parent)
    : QObject(parent)
{
    // Registered here, in one thread, before any call is posted.
    (void)HandOverEvent::type();
}

void HandOverReceiver::post(std::function<void()> call)
{
    auto* event = new HandOverEvent(std::move(call));
    ORV_TSAN_RELEASE(event);
    QCoreApplication::postEvent(this, event);
}

bool HandOverReceiver::event(QEvent* event)
{
    // Before the event's first byte is read: its type is the posting thread's too.
    ORV_TSAN_ACQUIRE(event);
    if (event->type() != HandOverEvent::type())
        return QObject::event(event);
    static_cast<HandOverEvent*>(event)->run();
    return true;
}

} // namespace orv::devices
