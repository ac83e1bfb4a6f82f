/*
 * Stores a callback beside Qt's signal transition and runs it when the transition is taken; an
 * empty one is skipped, since calling it would throw.
 */
#include "utility/signaltransition.h"

namespace utility {

SignalTransition::SignalTransition(const QObject* sender, const char* signal, Callback&& callback)
    : QSignalTransition(sender, signal)
    , m_callback(std::move(callback))
{
}

SignalTransition::~SignalTransition() = default;

void SignalTransition::onTransition(QEvent* /*event*/)
{
    if (m_callback)
        m_callback();
}

} // namespace utility
