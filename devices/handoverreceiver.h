#pragma once

#include "devices/orvdevices_global.h"

#include <QObject>

#include <functional>

namespace orv::devices {

// Runs calls that other threads hand over in the thread of its parent, one
// after the other in the order they came, as QMetaObject::invokeMethod with
// Qt::QueuedConnection does; calls still waiting when the receiver is
// destroyed are dropped. Unlike a queued call, the call and everything it
// holds are made and destroyed by this code only, and each hand-over is
// annotated for ThreadSanitizer (devices/threadsanitizer.h), which cannot see
// the order that Qt's own queue gives.
class ORVDEVICES_EXPORT HandOverReceiver final : public QObject
{
public:
    explicit HandOverReceiver(QObject* parent);

    // Thread-safe, from any thread while the receiver lives.
    void post(std::function<void()> call);

protected:
    bool event(QEvent* event) override;
};

} // namespace orv::devices
