#pragma once

#include <QObject>

#include <functional>

namespace utility {

// Runs `callback` once after each burst of language changes (installing or
// removing a translator sends one LanguageChange event to the application and
// one to each window), on the next turn of the event loop. The watcher is a
// child of `context` and ends with it; a call still queued then is dropped.
// Made while no application object exists, it never calls back.
void on_language_change(QObject* context, std::function<void()> callback);

} // namespace utility
