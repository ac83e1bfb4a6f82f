#pragma once

#include <memory>
#include <utility>

namespace orv::devices::orvane::hid::feature {

// Wraps callbacks so that they do nothing once their owner is gone: reports
// keep the listeners and completions handed to them, and outlive the
// features and update paths when a device is torn down. Held by value as a
// member of the owner; copying gives a guard of its own.
class LifetimeGuard
{
public:
    LifetimeGuard() = default;
    LifetimeGuard(const LifetimeGuard&) : LifetimeGuard() {}
    LifetimeGuard& operator=(const LifetimeGuard&) { return *this; }

    template <typename F>
    auto guarded(F&& function) const
    {
        return [alive = std::weak_ptr<const void>(m_alive), function = std::forward<F>(function)](
                   auto&&... args) mutable {
            if (!alive.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const void> m_alive = std::make_shared<int>(0);
};

} // namespace orv::devices::orvane::hid::feature
