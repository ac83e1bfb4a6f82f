#pragma once

#include <QJSEngine>

#include <memory>

namespace utility {

// The weak reference to the one instance of a controller class that its QML
// singleton hands out; register_qml_instance() fills it.
template <typename Controller>
std::weak_ptr<Controller>& registered_controller()
{
    static std::weak_ptr<Controller> instance;
    return instance;
}

// The registered controller while it lives, owned by C++ so that the script
// engine never deletes it; null once it is gone.
template <typename Controller>
Controller* registered_controller_for_qml()
{
    const auto instance = registered_controller<Controller>().lock();
    if (!instance)
        return nullptr;
    QJSEngine::setObjectOwnership(instance.get(), QJSEngine::CppOwnership);
    return instance.get();
}

} // namespace utility
