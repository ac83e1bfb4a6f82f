#pragma once

#include <QList>

#include <functional>

namespace orv::devices::orvane::hid::report::detail {

// Calls every listener in the order added. A listener may add listeners, so
// each is copied out by index before it runs.
template <typename... Params, typename... Args>
void callListeners(const QList<std::function<void(Params...)>>& listeners, const Args&... args)
{
    for (qsizetype i = 0; i < listeners.size(); ++i) {
        const auto listener = listeners.at(i);
        listener(args...);
    }
}

} // namespace orv::devices::orvane::hid::report::detail
