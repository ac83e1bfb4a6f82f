#include "utility/languagechange.h"

#include <QCoreApplication>
#include <QEvent>

namespace utility {
namespace {

// An application-wide event filter that merges a burst of LanguageChange
// events into one queued call.
class LanguageChangeWatcher final : public QObject
{
public:
    LanguageChangeWatcher(QObject* context, std::function<void()> callback)
        : QObject(context)
        , m_callback(std::move(callback))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && !m_pending) {
            m_pending = true;
            // The application passes the change on to its windows by posting
            // further LanguageChange events. A low-priority event runs after
            // them, so the whole burst ends in one call. Qt drops the event if
            // the watcher is destroyed first.
            QCoreApplication::postEvent(this, new QEvent(run_event_type()), Qt::LowEventPriority);
        }
        return QObject::eventFilter(watched, event);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != run_event_type())
            return QObject::event(event);
        m_pending = false;
        if (m_callback)
            m_callback();
        return true;
    }

private:
    static QEvent::Type run_event_type()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    std::function<void()> m_callback;
    bool m_pending = false;
};

} // namespace

void on_language_change(QObject* context, std::function<void()> callback)
{
    auto* watcher = new LanguageChangeWatcher(context, std::move(callback));
    if (auto* application = QCoreApplication::instance())
        application->installEventFilter(watcher);
}

} // namespace utility
