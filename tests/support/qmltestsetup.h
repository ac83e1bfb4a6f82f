#pragma once

#include <QQmlEngine>

#include <functional>
#include <utility>
#include <vector>

namespace orv::test {

// The running QML test program's name and the folder of its tst_*.qml files,
// defined in a source generated for each program (orv_add_qml_test).
extern const char* const qml_test_name;
extern const char* const qml_test_folder;

// Work a QML test program does on every QML engine the Qt Quick Test main
// makes, before the test files load: typically context properties with real
// objects for the tests to use. Register it with a static QmlEngineSetup in
// the program's own sources.
using QmlEngineHook = std::function<void(QQmlEngine&)>;

inline std::vector<QmlEngineHook>& qml_engine_hooks()
{
    static std::vector<QmlEngineHook> hooks;
    return hooks;
}

struct QmlEngineSetup
{
    explicit QmlEngineSetup(QmlEngineHook hook) { qml_engine_hooks().push_back(std::move(hook)); }
};

} // namespace orv::test
