#pragma once

#include <functional>

class QQmlApplicationEngine;
class QQuickWindow;

// What a program built around the application (the screenshot player of the
// test build) does with the running application: called once with the QML
// engine and the loaded main window, before the event loop runs.
using MainWindowHook = std::function<void(QQmlApplicationEngine& engine, QQuickWindow& main_window)>;
